#pragma once

#include "Canvas.h"
#include "SweetShapes.h"

// Japanese sweets with a shape of their own: bracken starch cakes, bean-covered rice balls,
// rice cakes under edamame paste, glazed dumplings on a skewer and chestnut buns.
class WagashiShapes {
public:
    // Draws the shape when it is one of these; false for any other shape.
    static bool draw(const Canvas& c, SweetShape shape, const SweetLook& look);
};
