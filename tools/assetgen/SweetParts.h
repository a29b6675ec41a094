#pragma once

#include "Canvas.h"
#include "Color.h"
#include "SweetShapes.h"

// Pieces the sweet pictures share: shadows and plates, cream, toppings, glasses and the fruits
// a sweet's name calls for. Coordinates are the 400-unit space of SweetShapes.
namespace SweetParts {

inline const Color kOutline = Color::parse("outline");

void shadow(const Canvas& c, const SweetLook& l);
// A round plate in one of five colours by ID under the sweet's foot.
void plateUnder(const Canvas& c, const SweetLook& l);
// A fruit or topping blob in the given colour with a shine; variant picks the kind.
void topping(const Canvas& c, double x, double y, double r, const Color& color, int variant);
// Whipped cream swirl centred at (x, y) of radius r.
void cream(const Canvas& c, double x, double y, double r, const Color& color);
void sprinkles(const Canvas& c, double x0, double y0, double w, double h, int seed);
// Whether (x, y), in the current drawing space, lands on what is drawn so far (a mostly opaque
// pixel): dust, seeds and flakes scattered over a sweet keep to it, none hangs in the air.
bool onDrawing(const Canvas& c, double x, double y);
// The path of a glass that narrows a little towards its foot.
void glassBody(const Canvas& c, double x0, double x1, double top, double bottom);
// One piece of the named fruit (or other topping) centred at (x, y), about r in radius, drawn
// so that it reads as that fruit at window size: a strawberry with its calyx, a banana or kiwi
// round, a citrus wheel, a cherry on its stem, a bunch of grapes and so on.
void fruit(const Canvas& c, Fruit f, double x, double y, double r);
// The colour of a drink or cream made of the fruit; `fallback` for none.
Color fruitColor(Fruit f, const Color& fallback);
// The sweet's finishing fruit: the fruit of its name, or a topping in its accent colour.
void accent(const Canvas& c, const SweetLook& l, double x, double y, double r, int variant);
// The outline of a chestnut centred at (x, y), pointed at the top (a path, not drawn).
void chestnutPath(const Canvas& c, double x, double y, double r);
// A leaf pair (mint) at (x, y).
void leaves(const Canvas& c, double x, double y, double r);
// A zigzag of sauce across [x0, x1] around y.
void drizzle(const Canvas& c, double x0, double x1, double y, double amplitude, const Color& color,
             double width);

}  // namespace SweetParts
