#pragma once

#include "Canvas.h"
#include "SweetShapes.h"

// Fruit served as it is (the "as-is" method): bowls, platters, jars and fruit on sticks, each
// dish in a shape of its own so that the fruit reads at window size.
class FruitDishShapes {
public:
    // Draws the shape when it is one of the fruit dishes; false for any other shape.
    static bool draw(const Canvas& c, SweetShape shape, const SweetLook& look);
};
