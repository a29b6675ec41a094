#include "ImagePainter.h"

#include "FarmPainter.h"
#include "IngredientPainter.h"
#include "ScenePainter.h"
#include "SweetPainter.h"
#include "WidgetPainter.h"

bool ImagePainter::paint(const Canvas& c, const ImageSpec& spec, PaintContext& context) {
    return WidgetPainter::paint(c, spec, context) || ScenePainter::paint(c, spec, context) ||
           FarmPainter::paint(c, spec, context) || SweetPainter::paint(c, spec, context) ||
           IngredientPainter::paint(c, spec, context);
}
