#pragma once

#include "Canvas.h"
#include "ImageEntry.h"
#include "PaintContext.h"

// The farm: "farmbg" is the large draggable farm picture, laid out so that the farm screen's
// objects sit in sensible places (the animal pen at the top left, the fields at the bottom left,
// the orchard in the middle, the flour mill at the top right, the spice gardens and the truck
// road at the bottom right); "farmobj" draws one harvest object or decoration by name.
class FarmPainter {
public:
    static bool paint(const Canvas& c, const ImageEntry& entry, PaintContext& context);
};
