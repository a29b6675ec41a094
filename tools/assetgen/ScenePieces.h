#pragma once

#include <string>

#include "Canvas.h"
#include "ImageEntry.h"
#include "TextBox.h"

// Drawing pieces the scenery painters share: stripes, wallpaper, floor boards and the title
// text style, and the name of an image for messages.
class ScenePieces {
public:
    static std::string where(const ImageEntry& s);
    static TextStyle titleStyle(const ImageEntry& s, double size, const Color& outline);
    static void stripes(const Canvas& c, double x, double y, double w, double h, double step,
                        const Color& a, const Color& b);
    static void wallpaper(const Canvas& c, const Color& base);
    static void floorBoards(const Canvas& c, double top, const Color& wood);
};
