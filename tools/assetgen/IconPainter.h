#pragma once

#include <string>

#include "Canvas.h"

// Small pictograms drawn into a square of side `size` centred on (cx, cy): the pictures on
// buttons, tabs and tiles. Unknown names draw a star so nothing is ever blank.
class IconPainter {
public:
    static void draw(const Canvas& c, const std::string& name, double cx, double cy, double size);
};
