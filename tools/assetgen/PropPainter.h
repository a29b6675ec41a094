#pragma once

#include "Canvas.h"
#include "ImageEntry.h"
#include "PaintContext.h"

// Props and small scenery: store headers and footers, townspeople, tools, the failed-cooking
// picture, the app icon and share header, the town-voice field, the farm's shade and the
// promotion pictures.
class PropPainter {
public:
    static bool paint(const Canvas& c, const ImageEntry& entry, PaintContext& context);
};
