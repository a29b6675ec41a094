#pragma once

#include "Canvas.h"
#include "ImageEntry.h"
#include "PaintContext.h"

// Chooses the painter for an image's kind: widgets, scenes and farm objects, sweets,
// ingredients. False when no painter knows the kind.
class ImagePainter {
public:
    static bool paint(const Canvas& c, const ImageEntry& entry, PaintContext& context);
};
