#pragma once

#include "Canvas.h"
#include "SweetShapes.h"

// Chilled sweets with a shape of their own beyond the common pudding, jelly and ice cream:
// gelato heaped in a cup, soft serve swirled on a cone, pudding set in a glass jar.
class ChilledShapes {
public:
    // Draws the shape when it is one of these; false for any other shape.
    static bool draw(const Canvas& c, SweetShape shape, const SweetLook& look);
};
