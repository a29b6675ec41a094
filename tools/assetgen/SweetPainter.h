#pragma once

#include "Canvas.h"
#include "ImageEntry.h"
#include "PaintContext.h"

// The 211 sweets, drawn from the catalog: the kind of sweet from its name (or, without a name,
// its cooking method), its colours from its main ingredients, details varied by its ID. Every
// picture stands on the bottom edge of its canvas and is as tall as the game's display offset
// for that sweet allows, so that the screens that raise a sweet by its offset centre it.
// Kind "sweet"; drawn in a 400-unit square scaled to the image size.
class SweetPainter {
public:
    static bool paint(const Canvas& c, const ImageEntry& entry, PaintContext& context);
    // The sweet `id` drawn in two layers of one size: the sweet itself into `body` and its
    // garnish (leaves, a chocolate heart, a star; none for some sweets) into `garnish`, placed
    // on the body as paint() places it. The same canvas twice gives paint()'s picture.
    static void paintLayers(const Canvas& body, const Canvas& garnish, int id,
                            PaintContext& context);
    // The game's vertical display offset of a sweet, in big-picture pixels.
    static int displayOffset(int id);
};
