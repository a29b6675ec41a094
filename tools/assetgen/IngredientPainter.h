#pragma once

#include "Canvas.h"
#include "ImageEntry.h"
#include "PaintContext.h"

// The 72 ingredients: "ingredient" draws the picture (any size; drawn in a 300-unit square)
// from the ingredient's name and category in the catalog, "matplate" its name plate in the
// image's language.
class IngredientPainter {
public:
    static bool paint(const Canvas& c, const ImageEntry& entry, PaintContext& context);
};
