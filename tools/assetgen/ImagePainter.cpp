/*
 * Offers an image to six painters in a fixed order and stops at the first that returns true; the
 * result is false when none of them takes it.
 */
#include "ImagePainter.h"

#include "FarmPainter.h"
#include "IngredientPainter.h"
#include "PropPainter.h"
#include "ScenePainter.h"
#include "SweetPainter.h"
#include "WidgetPainter.h"

bool ImagePainter::paint(const Canvas& c, const ImageEntry& entry, PaintContext& context) {
    return WidgetPainter::paint(c, entry, context) || ScenePainter::paint(c, entry, context) ||
           PropPainter::paint(c, entry, context) || FarmPainter::paint(c, entry, context) ||
           SweetPainter::paint(c, entry, context) || IngredientPainter::paint(c, entry, context);
}
