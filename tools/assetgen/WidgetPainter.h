#pragma once

#include "Canvas.h"
#include "ImageEntry.h"
#include "PaintContext.h"

// Interface pieces: buttons, tabs, tiles, title ribbons, panels, text pages, number plates,
// character-map sheets, lines, icons, stamps, list rows, price tags and stencils. Each kind reads
// its colours, icon and text keys from the image's parameters.
class WidgetPainter {
public:
    // False when the kind is not a widget kind.
    static bool paint(const Canvas& c, const ImageEntry& entry, PaintContext& context);
};
