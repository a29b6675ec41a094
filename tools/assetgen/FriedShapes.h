#pragma once

#include "Canvas.h"
#include "SweetShapes.h"

// Fried sweets: rings, balls, sticks and chips, each kind in a shape of its own.
class FriedShapes {
public:
    // Draws the shape when it is one of these; false for any other shape.
    static bool draw(const Canvas& c, SweetShape shape, const SweetLook& look);
};
