#pragma once

#include "Canvas.h"
#include "SweetShapes.h"

// Baked sweets that have a shape of their own beyond the common cake, tart and cookie: the
// kinds of cookie, tiered, ring, loaf and cheese cakes, the opera slice and the king's galette.
class BakedShapes {
public:
    // Draws the shape when it is one of these; false for any other shape.
    static bool draw(const Canvas& c, SweetShape shape, const SweetLook& look);
};
