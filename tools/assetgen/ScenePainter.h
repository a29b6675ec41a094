#pragma once

#include "Canvas.h"
#include "ImageEntry.h"
#include "PaintContext.h"

// Full-screen backgrounds and scenery: the shop window, kitchen, town street, stores, office,
// opening and splash pictures, the awning, footer and shelf covers. Backgrounds are drawn for
// the game's bottom-anchored layouts: a design height y maps to image row (height - y).
class ScenePainter {
public:
    static bool paint(const Canvas& c, const ImageEntry& entry, PaintContext& context);
};
