#pragma once

#include "Canvas.h"
#include "SweetShapes.h"

// Drinks: glasses, cups, mugs, jars and bowls, each kind of drink in a vessel of its own.
class DrinkShapes {
public:
    // Draws the shape when it is one of these; false for any other shape.
    static bool draw(const Canvas& c, SweetShape shape, const SweetLook& look);
};
