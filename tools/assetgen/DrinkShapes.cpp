/*
 * Paints the drinks: draw() picks a painter by shape, and the painter builds its vessel on the
 * canvas's cairo context from the box given in the SweetLook. Sizes hang mainly on one width w,
 * the smaller of a share of the box's width and a share of its height, so that a drink fits a wide
 * box as well as a narrow one. Painting runs from back to front. The cairo path is state shared by
 * painters and helpers, and strokeKeep() leaves it in place for a second stroke, so it has to be
 * cleared before an unrelated part begins.
 */
#include "DrinkShapes.h"

#include <algorithm>
#include <cmath>

#include "IconPainter.h"
#include "SweetParts.h"

using namespace SweetParts;

namespace {

// The edge colour of clear glass. glass() writes the same mix out by itself, so a change here
// should be made there too.
const Color kGlass = Color::parse("sea").shade(-0.2);

// The fruit of the drink's name on the rim of its glass; a drink of several fruits gets a
// skewer of them.
void rimFruit(const Canvas& c, const SweetLook& l, double x, double y, double r) {
    if (l.myFruit != Fruit::None) {
        fruit(c, l.myFruit, x, y, r);
        return;
    }
    // The skewer stays within the picture's height.
    const double span = std::min(r * 3.2, y - l.top() - 4.0);
    cairo_t* cr = c.cr();
    // The stick's tip is at y - span, so it never rises above l.top() + 4. For glass() in a box of
    // 200 by 200, r is 18.4 and the full span would be 58.9, but y lies only 42 below l.top(), so
    // the span is cut to 38.
    cairo_move_to(cr, x - r * 0.6, y + r * 1.2);
    cairo_line_to(cr, x + r * 0.6, y - span);
    // Both strokes follow one path: the wide dark one goes first and the narrower wood over it,
    // which leaves 1.5 of outline along each side. In the other order the outline would hide the
    // wood. The straws, handles and sticks below are drawn in the same way.
    c.strokeKeep(kOutline, 6.0);
    c.strokeKeep(Color::parse("wood"), 3.0);
    cairo_new_path(cr);
    // The fruits sit at 0, 0.4 and 0.7 of the span, so they move closer together on a shortened
    // stick instead of sliding off it. They get smaller towards the tip.
    fruit(c, Fruit::Orange, x - r * 0.3, y, r * 0.9);
    fruit(c, Fruit::Banana, x, y - span * 0.4, r * 0.7);
    fruit(c, Fruit::Cherry, x + r * 0.3, y - span * 0.7, r * 0.5);
}

// Curls of steam rising from (x, y) up to `top`.
void steam(const Canvas& c, double x, double y, double top, double spread) {
    cairo_t* cr = c.cr();
    for (int i = -1; i <= 1; ++i) {
        const double sx = x + i * spread;
        cairo_move_to(cr, sx, y);
        // Each curl is an S: it is pulled 14 to the left at about a third of the way up and 14 to
        // the right at about two thirds, and ends straight above its start. The two outer curls
        // stop 12 lower than the middle one.
        cairo_curve_to(cr, sx - 14.0, y - (y - top) * 0.35, sx + 14.0, y - (y - top) * 0.7, sx,
                       top + (i == 0 ? 0.0 : 12.0));
    }
    // Faint enough that the garnish, which looks for the first solid pixel, sits on the cup.
    c.strokeKeep(Color::parse("grey").withAlpha(0.38), 6.0);
    cairo_new_path(cr);
}

// A mug's handle on its right side.
void handle(const Canvas& c, double x, double y, double r, const Color& color) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // With y pointing down, the sweep from -90 to +90 degrees runs round the right side. The arc
    // stays open, its ends at (x, y - r) and (x, y + r); callers draw the handle before the body,
    // which then covers those ends.
    cairo_arc(cr, x, y, r, -M_PI / 2, M_PI / 2);
    // The band is 0.55 r thick, with 3 of outline on each side whatever the size of r.
    c.strokeKeep(kOutline, r * 0.55 + 6.0);
    c.strokeKeep(color, r * 0.55);
    cairo_new_path(cr);
}

// A tumbler with a bent straw, bubbles, sometimes ice, and fruit on the left rim. shake() and
// soda() call it with a reduced height and then put their topping on its rim. The rim lies 18% of
// the height below l.top(); the straw and the skewer use that space.
void glass(const Canvas& c, const SweetLook& l) {
    const Color drink = fruitColor(l.myFruit, l.myMain);
    shadow(c, l);
    const double w = std::min(l.myW * 0.46, l.myH * 0.5);
    const double bottom = l.myBottom - 10.0;
    const double top = l.top() + l.myH * 0.18;
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // The straw goes down first and starts 30 below the rim, so that the glass and the drink are
    // painted over its lower end.
    cairo_move_to(cr, l.myCx + w * 0.1, top + 30.0);
    cairo_line_to(cr, l.myCx + w * 0.35, l.top() + 6.0);
    cairo_line_to(cr, l.myCx + w * 0.55, l.top() + 6.0);
    c.strokeKeep(kOutline, 14.0);
    // The lowest bit of the variant picks the straw's colour, and the ice below depends on the
    // variant divided by 2, so the two vary independently.
    c.strokeKeep(Color::parse(l.myVariant % 2 ? "pink" : "mint"), 9.0);
    cairo_new_path(cr);
    glassBody(c, l.myCx - w / 2.0, l.myCx + w / 2.0, top, bottom);
    c.setColor(Color::parse("white").withAlpha(0.5));
    cairo_fill_preserve(cr);
    c.strokeKeep(Color::parse("sea").shade(-0.2), 3.0);
    cairo_new_path(cr);
    // The drink is narrower than the glass by 5% of w on each side, starts 26 below the rim and
    // ends 6 above the base, so a clear wall shows around it.
    glassBody(c, l.myCx - w * 0.45, l.myCx + w * 0.45, top + 26.0, bottom - 6.0);
    c.fillVertical(top, bottom, drink.shade(0.3).withAlpha(0.9), drink.withAlpha(0.95));
    cairo_new_path(cr);
    // The remainders scatter the bubbles without a random generator, so the same drink gives the
    // same picture each time. Across, i * 31 % 50 gives 0, 31, 12, 43, 24, 5, which puts them
    // between -0.25 w and 0.18 w of the centre.
    for (int i = 0; i < 6; ++i) {
        c.ellipse(l.myCx - w * 0.25 + (i * 31 % 50) * w * 0.01,
                  top + 50.0 + (i * 47 % 100) * (bottom - top - 70.0) * 0.01, 5.0, 5.0);
    }
    c.setColor(Color::parse("white").withAlpha(0.7));
    cairo_fill(cr);
    // Ice appears when the variant divided by 2 leaves 1 modulo 3: variants 2 and 3 have it, 4 to
    // 7 do not, 8 and 9 have it again.
    if ((l.myVariant / 2) % 3 == 1) {
        for (int k = 0; k < 3; ++k) {
            // The cubes are as wide as the step between them, so they stand edge to edge; the
            // middle one hangs 22 lower.
            c.roundedRect(l.myCx - w * 0.3 + k * w * 0.2, top + 34.0 + (k % 2) * 22.0, w * 0.2,
                          w * 0.2, 5.0);
        }
        c.setColor(Color::parse("white").withAlpha(0.55));
        cairo_fill_preserve(cr);
        c.strokeKeep(Color::parse("sea").withAlpha(0.6), 2.0);
        cairo_new_path(cr);
    }
    rimFruit(c, l, l.myCx - w * 0.5, top + 6.0, w * 0.2);
    cairo_move_to(cr, l.myCx - w * 0.34, top + 16.0);
    cairo_line_to(cr, l.myCx - w * 0.3, bottom - 18.0);
    c.strokeKeep(Color::parse("white").withAlpha(0.8), 6.0);
    cairo_new_path(cr);
}

void shake(const Canvas& c, const SweetLook& l) {
    // A shorter glass, so that the cream on top stays within the sweet's height.
    SweetLook g = l;
    g.myH = l.myH * 0.86;
    glass(c, g);
    // These two lines repeat the width and rim formulas of glass() and must change along with
    // them, or the cream would float off the rim. They read g, the shortened look that glass() was
    // given, and not l.
    const double w = std::min(g.myW * 0.46, g.myH * 0.5);
    const double top = g.top() + g.myH * 0.18;
    cream(c, g.myCx, top - w * 0.05, w * 0.42, Color::parse("white"));
    topping(c, g.myCx, top - w * 0.38, w * 0.12, Color::parse("red"), 1);
}

// An ice cream float: a soda glass with a round scoop on its rim and a cherry.
void soda(const Canvas& c, const SweetLook& l) {
    SweetLook g = l;
    // The cut makes room for the scoop. In a box of 200 by 200 the glass is laid out for a height
    // of 168, so w is 84 and the rim stands about 138 above the base; the scoop reaches 0.42 w
    // higher, to about 173.
    g.myH = l.myH * 0.84;
    glass(c, g);
    const double w = std::min(g.myW * 0.46, g.myH * 0.5);
    const double top = g.top() + g.myH * 0.18;
    // The scoop's lower edge is 0.18 w below the rim, so it seems to sit in the glass. Its upper
    // edge is 0.42 w above the rim, exactly where the cherry is placed.
    c.softEllipse(g.myCx + w * 0.04, top - w * 0.12, w * 0.36, w * 0.3,
                  Color::parse("vanilla").shade(0.5), kOutline);
    c.ellipse(g.myCx - w * 0.1, top - w * 0.2, w * 0.1, w * 0.06);
    c.setColor(Color::parse("white").withAlpha(0.8));
    cairo_fill(c.cr());
    topping(c, g.myCx + w * 0.1, top - w * 0.42, w * 0.11, Color::parse("red"), 1);
}
// A retro milk bottle of pink strawberry milk under a paper cap, a strawberry by it.
void milkBottle(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.44, l.myH * 0.4);
    const double bottom = l.myBottom - 8.0;
    // The height is 2.3 times the width unless the box is too low. At 200 by 200, w is 80 and 2.3
    // w would be 184, so the limit of 170 applies.
    const double top = bottom - std::min(l.myH * 0.85, w * 2.3);
    // This is half of the neck's width, measured from the centre line.
    const double neck = w * 0.3;
    const double shoulder = top + (bottom - top) * 0.36;
    // Replaces the current path with the bottle's outline, drawn in by `inset`. An inset of 0
    // gives the glass itself and 6 gives the space for the milk, so both shapes come from the same
    // curves.
    auto bottle = [&](double inset) {
        cairo_new_path(cr);
        cairo_move_to(cr, l.myCx - neck + inset, top + inset);
        cairo_line_to(cr, l.myCx + neck - inset, top + inset);
        cairo_curve_to(cr, l.myCx + neck, shoulder - w * 0.2, l.myCx + w / 2.0 - inset,
                       shoulder - w * 0.1, l.myCx + w / 2.0 - inset, shoulder + w * 0.1);
        cairo_line_to(cr, l.myCx + w / 2.0 - inset, bottom - w * 0.1 - inset);
        cairo_curve_to(cr, l.myCx + w / 2.0 - inset, bottom - inset, l.myCx + w / 2.0 - inset,
                       bottom - inset, l.myCx + w * 0.35, bottom - inset);
        cairo_line_to(cr, l.myCx - w * 0.35, bottom - inset);
        cairo_curve_to(cr, l.myCx - w / 2.0 + inset, bottom - inset, l.myCx - w / 2.0 + inset,
                       bottom - inset, l.myCx - w / 2.0 + inset, bottom - w * 0.1 - inset);
        cairo_line_to(cr, l.myCx - w / 2.0 + inset, shoulder + w * 0.1);
        cairo_curve_to(cr, l.myCx - w / 2.0 + inset, shoulder - w * 0.1, l.myCx - neck,
                       shoulder - w * 0.2, l.myCx - neck + inset, top + inset);
        cairo_close_path(cr);
    };
    bottle(0.0);
    c.setColor(Color::parse("white").withAlpha(0.6));
    cairo_fill_preserve(cr);
    c.strokeKeep(kGlass, 3.0);
    // The milk is a plain rectangle cut to the inner outline. A cairo clip can only be narrowed,
    // so it is set between save and restore; otherwise the cap and label would be cut by it as
    // well. cairo_clip also empties the path, so the rectangle starts afresh.
    cairo_save(cr);
    bottle(6.0);
    cairo_clip(cr);
    // The milk begins 20% down, above the shoulder at 36%, so it stands in the neck.
    const double level = top + (bottom - top) * 0.2;
    cairo_rectangle(cr, l.myCx - w, level, 2.0 * w, bottom - level);
    c.fillVertical(level, bottom, Color::parse("pink").shade(0.45), Color::parse("pink"));
    cairo_restore(cr);
    cairo_new_path(cr);
    c.softEllipse(l.myCx, top, neck + 4.0, w * 0.09, Color::parse("white"), kOutline, 2.5);
    c.ellipse(l.myCx, top - 2.0, neck * 0.55, w * 0.05);
    c.setColor(Color::parse("rose"));
    cairo_fill(cr);
    // The label: a white band with the fruit on it.
    const double band = shoulder + (bottom - shoulder) * 0.3;
    c.roundedRect(l.myCx - w * 0.42, band, w * 0.84, w * 0.5, 8.0);
    c.setColor(Color::parse("white"));
    cairo_fill_preserve(cr);
    c.strokeKeep(Color::parse("rose"), 2.5);
    cairo_new_path(cr);
    fruit(c, l.myFruit, l.myCx, band + w * 0.26, w * 0.17);
    // The shine runs from the shoulder to 8 above the label, so it does not cross the label.
    cairo_move_to(cr, l.myCx - w * 0.32, shoulder);
    cairo_line_to(cr, l.myCx - w * 0.32, band - 8.0);
    c.strokeKeep(Color::parse("white").withAlpha(0.8), 6.0);
    cairo_new_path(cr);
}

// A white mug of hot chocolate with marshmallows floating and a dusting of cocoa.
void cocoaMug(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.56, l.myH * 0.6);
    const double bottom = l.myBottom - 8.0;
    const double top = bottom - w * 0.95;
    // The mug is painted after its handle and hides the inner half of the stroke's ends.
    handle(c, l.myCx + w / 2.0, top + w * 0.45, w * 0.2, Color::parse("white"));
    c.roundedRect(l.myCx - w / 2.0, top, w, bottom - top, w * 0.1);
    const Color mug = Color::parse(l.myVariant % 2 ? "sky" : "pink").shade(0.5);
    c.fillVertical(top, bottom, Color::parse("white"), mug);
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    c.ellipse(l.myCx, top + 4.0, w / 2.0 - 3.0, w * 0.1);
    c.fillRadial(l.myCx, top, w / 2.0, Color::parse("cocoa").shade(0.2), Color::parse("choco"));
    c.strokeKeep(kOutline, 2.5);
    cairo_new_path(cr);
    // Offsets from the middle of the rim, as fractions of w. The fourth marshmallow is the highest
    // and is drawn last, so it lies on top of the second.
    const double mx[] = {-0.22, 0.05, 0.26, -0.05};
    const double my[] = {0.0, -0.05, 0.02, -0.12};
    for (int i = 0; i < 4; ++i) {
        c.softRoundedBox(l.myCx + mx[i] * w - w * 0.08, top + my[i] * w - w * 0.02, w * 0.16,
                         w * 0.12, w * 0.04, Color::parse(i % 2 ? "pink" : "white"), kOutline, 2.0);
    }
    IconPainter::draw(c, "heart", l.myCx, top + (bottom - top) * 0.55, w * 0.26);
    // The steam starts at the top of the highest marshmallow, 0.14 w above the rim, and is kept 4
    // below l.top(). In a box 300 wide and 200 high, w is 120 and the rim is 122 above the base;
    // 0.7 w more would be 206, so the steam stops at 196.
    steam(c, l.myCx, top - w * 0.14, std::max(l.top() + 4.0, top - w * 0.7), w * 0.2);
}

// Milk tea in a porcelain teacup on its saucer, the tea bag's tag hanging over the rim.
void teaCup(const Canvas& c, const SweetLook& l, double cx, double w, double bottom) {
    const Color drink = fruitColor(l.myFruit, l.myMain);
    cairo_t* cr = c.cr();
    // The cup is half as high as it is wide. The caller gives its place and size because milkTea()
    // centres it while teaPot() sets a smaller one to the side. milkTea() works out the same rim
    // height for its string and steam, so the 0.5 must agree in both.
    const double top = bottom - w * 0.5;
    c.softEllipse(cx, bottom, w * 0.72, w * 0.12, Color::parse("white"), Color::parse("grey"), 3.0);
    handle(c, cx + w * 0.48, top + w * 0.18, w * 0.13, Color::parse("white"));
    cairo_move_to(cr, cx - w / 2.0, top);
    cairo_line_to(cr, cx + w / 2.0, top);
    cairo_curve_to(cr, cx + w / 2.0, bottom, cx + w * 0.25, bottom - 4.0, cx, bottom - 4.0);
    // This curve ends on the starting point, so the outline is complete without closing the path.
    cairo_curve_to(cr, cx - w * 0.25, bottom - 4.0, cx - w / 2.0, bottom, cx - w / 2.0, top);
    c.fillVertical(top, bottom, Color::parse("white"), Color::parse("lavender").shade(0.5));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    // Gold rim and a flower on the side.
    c.ellipse(cx, top, w / 2.0, w * 0.1);
    c.fillRadial(cx, top, w / 2.0, drink.shade(0.5), drink.shade(0.1));
    // Here the second stroke is the thinner dark one, so it becomes a fine line along the middle
    // of the gold band rather than an edge around it.
    c.strokeKeep(Color::parse("gold"), 4.0);
    c.strokeKeep(kOutline, 1.5);
    cairo_new_path(cr);
    // Five petals 72 degrees apart. Each has a radius of 0.05 w at a distance of 0.06 w, so
    // neighbours overlap but leave a small hole of 0.01 w in the middle, which the lemon disc
    // below covers.
    for (int k = 0; k < 5; ++k) {
        const double a = 2.0 * M_PI * k / 5.0;
        c.ellipse(cx + std::cos(a) * w * 0.06, top + w * 0.25 + std::sin(a) * w * 0.06, w * 0.05,
                  w * 0.05);
    }
    c.setColor(Color::parse("pink"));
    cairo_fill(cr);
    c.ellipse(cx, top + w * 0.25, w * 0.035, w * 0.035);
    c.setColor(Color::parse("lemon"));
    cairo_fill(cr);
}

// One teaCup() in the middle of the box, with string, tag and steam added in front. It does not
// call shadow(); the cup's own saucer is what it stands on.
void milkTea(const Canvas& c, const SweetLook& l) {
    const double w = std::min(l.myW * 0.62, l.myH * 0.9);
    // The saucer reaches 0.12 w below this line, so more room is left than for the drinks without
    // one: with w at 124 it needs about 15 of the 18.
    const double bottom = l.myBottom - 18.0;
    teaCup(c, l, l.myCx, w, bottom);
    cairo_t* cr = c.cr();
    const double top = bottom - w * 0.5;
    cairo_move_to(cr, l.myCx - w * 0.3, top - 2.0);
    cairo_curve_to(cr, l.myCx - w * 0.5, top + w * 0.05, l.myCx - w * 0.55, top + w * 0.2,
                   l.myCx - w * 0.58, top + w * 0.3);
    c.strokeKeep(Color::parse("white"), 2.5);
    cairo_new_path(cr);
    // The tag is painted over the string's end: it spans -0.66 w to -0.5 w, so the string meets it
    // in the middle at -0.58 w, just under its upper edge.
    c.softRoundedBox(l.myCx - w * 0.66, top + w * 0.28, w * 0.16, w * 0.18, 3.0,
                     Color::parse("orange"), kOutline, 2.0);
    steam(c, l.myCx, top - w * 0.12, std::max(l.top() + 4.0, top - w * 0.55), w * 0.16);
}

// Royal milk tea: a round teapot with the cup poured beside it.
void teaPot(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    cairo_t* cr = c.cr();
    // The pot's radius. The pot is moved left by 0.14 of the box's width and the cup right by
    // 0.28, so the pair shares the space.
    const double r = std::min(l.myW * 0.24, l.myH * 0.3);
    const double px = l.myCx - l.myW * 0.14;
    const double py = l.myBottom - 12.0 - r * 0.9;
    const Color pot = Color::parse("white").mix(Color::parse("sky"), 0.25);
    // Spout and handle behind the body.
    cairo_move_to(cr, px + r * 0.8, py + r * 0.1);
    cairo_curve_to(cr, px + r * 1.2, py, px + r * 1.3, py - r * 0.4, px + r * 1.55, py - r * 0.7);
    c.strokeKeep(kOutline, r * 0.3 + 6.0);
    c.strokeKeep(pot, r * 0.3);
    cairo_new_path(cr);
    handle(c, px - r * 0.95, py, r * 0.4, pot);
    cairo_new_path(cr);
    // cairo_arc_negative goes from -90 to +90 degrees the other way, round the left side. handle()
    // sweeps only the right side, so this grip has to be drawn here.
    cairo_arc_negative(cr, px - r * 0.95, py, r * 0.4, -M_PI / 2, M_PI / 2);
    c.strokeKeep(kOutline, r * 0.22 + 6.0);
    c.strokeKeep(pot, r * 0.22);
    cairo_new_path(cr);
    c.softEllipse(px, py, r, r * 0.88, pot, kOutline);
    c.softEllipse(px, py - r * 0.86, r * 0.5, r * 0.16, pot, kOutline, 2.5);
    c.softEllipse(px, py - r * 1.04, r * 0.14, r * 0.12, Color::parse("gold"), kOutline, 2.0);
    cairo_move_to(cr, px - r * 0.85, py + r * 0.1);
    cairo_curve_to(cr, px - r * 0.3, py + r * 0.3, px + r * 0.3, py + r * 0.3, px + r * 0.85,
                   py + r * 0.1);
    c.strokeKeep(Color::parse("sea"), 5.0);
    cairo_new_path(cr);
    // Three dots on the belly, gathered into one path so that a single fill paints them.
    for (int k = -1; k <= 1; ++k) {
        c.ellipse(px + k * r * 0.45, py + r * 0.42, r * 0.08, r * 0.08);
    }
    c.setColor(Color::parse("sea"));
    cairo_fill(cr);
    // The cup is drawn last and lies in front. At 200 by 200, r is 48 and the cup 76.8 wide; its
    // rim is about 54 above the base and the spout's tip about 89, so the spout ends over the cup.
    const double w = std::min(l.myW * 0.4, r * 1.6);
    teaCup(c, l, l.myCx + l.myW * 0.28, w, l.myBottom - 16.0);
}

// Three layers in a clear latte glass with a handle: the drink's colour, milk and foam.
void latteGlass(const Canvas& c, const SweetLook& l) {
    const Color drink = fruitColor(l.myFruit, l.myMain);
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.48, l.myH * 0.5);
    const double bottom = l.myBottom - 8.0;
    const double top = bottom - std::min(l.myH * 0.72, w * 1.6);
    handle(c, l.myCx + w / 2.0, top + (bottom - top) * 0.45, w * 0.22,
           Color::parse("white").withAlpha(0.9));
    glassBody(c, l.myCx - w / 2.0, l.myCx + w / 2.0, top, bottom);
    c.setColor(Color::parse("white").withAlpha(0.55));
    cairo_fill_preserve(cr);
    c.strokeKeep(kGlass, 3.0);
    cairo_new_path(cr);
    const double h = bottom - top;
    // The drink's colour fills from 55% of the height down to the base, and the milk lies above
    // it, from 30% to 55%. Both layers meet at y1, so moving it shifts the border without opening
    // a gap.
    const double y1 = top + h * 0.55;
    const double y0 = top + h * 0.2;
    glassBody(c, l.myCx - w * 0.45, l.myCx + w * 0.45, y1, bottom - 5.0);
    c.fillVertical(y1, bottom, drink.shade(0.1), drink.shade(-0.1));
    cairo_new_path(cr);
    glassBody(c, l.myCx - w * 0.45, l.myCx + w * 0.45, y0 + h * 0.1, y1);
    c.fillVertical(y0, y1, Color::parse("white"), drink.shade(0.6));
    cairo_new_path(cr);
    // The foam reaches from 18% to 36% of the height and so covers the milk's straight upper edge
    // at 30%. It must be painted after both layers.
    c.softEllipse(l.myCx, y0 + h * 0.07, w * 0.47, h * 0.09, Color::parse("white"), kOutline, 2.0);
    cairo_new_path(cr);
    // Powder dusted on the foam, and a leaf of latte art.
    c.ellipse(l.myCx, y0 + h * 0.06, w * 0.16, h * 0.035);
    c.setColor(drink.shade(-0.1));
    cairo_fill(cr);
    cairo_move_to(cr, l.myCx - w * 0.34, top + 14.0);
    cairo_line_to(cr, l.myCx - w * 0.3, bottom - 18.0);
    c.strokeKeep(Color::parse("white").withAlpha(0.8), 6.0);
    cairo_new_path(cr);
    // The grey stick comes last, so it stands in front of the foam. It begins 8% of the height
    // above the rim and ends at 32%, still inside the foam.
    c.softRoundedBox(l.myCx + w * 0.05, y0 - h * 0.28, w * 0.1, h * 0.4, 3.0,
                     Color::parse("grey").shade(0.5), kOutline, 2.0);
}

// Cafe au lait in a wide bowl without a handle, foam on top, on a saucer.
void cafeBowl(const Canvas& c, const SweetLook& l) {
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.8, l.myH * 1.0);
    // The saucer needs the space below this line: it reaches 15 down, whatever the width of the
    // bowl.
    const double bottom = l.myBottom - 16.0;
    const double top = bottom - w * 0.42;
    c.softEllipse(l.myCx, bottom, w * 0.6, 15.0, Color::parse("white"), Color::parse("grey"), 3.0);
    c.softRoundedBox(l.myCx - w * 0.18, bottom - 16.0, w * 0.36, 14.0, 4.0, Color::parse("white"),
                     kOutline, 2.5);
    cairo_move_to(cr, l.myCx - w / 2.0, top);
    cairo_curve_to(cr, l.myCx - w * 0.48, bottom - 4.0, l.myCx + w * 0.48, bottom - 4.0,
                   l.myCx + w / 2.0, top);
    cairo_close_path(cr);
    const Color bowl = Color::parse(l.myVariant % 2 ? "lemon" : "mint").shade(0.2);
    c.fillVertical(top, bottom, bowl.shade(0.4), bowl);
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    // Two stripes that sag with the bowl, the second 0.05 w lower. Each begins with its own move,
    // so one stroke draws both without a line joining them.
    for (int k = 0; k < 2; ++k) {
        cairo_move_to(cr, l.myCx - w * 0.47, top + w * 0.06 + k * w * 0.05);
        cairo_curve_to(cr, l.myCx - w * 0.3, top + w * 0.16 + k * w * 0.05, l.myCx + w * 0.3,
                       top + w * 0.16 + k * w * 0.05, l.myCx + w * 0.47,
                       top + w * 0.06 + k * w * 0.05);
    }
    c.strokeKeep(Color::parse("white"), 4.0);
    cairo_new_path(cr);
    // The drink's surface is painted after the bowl and covers its straight upper edge; the heart
    // then goes on top of it.
    c.ellipse(l.myCx, top, w / 2.0, w * 0.1);
    c.fillRadial(l.myCx, top, w / 2.0, Color::parse("vanilla").shade(0.4),
                 Color::parse("caramel").shade(0.2));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    IconPainter::draw(c, "heart", l.myCx, top, w * 0.14);
    // The curls rise from the back edge of the surface, 0.1 w above its middle.
    steam(c, l.myCx, top - w * 0.1, std::max(l.top() + 4.0, top - w * 0.5), w * 0.2);
}

// A take-away paper cup with a sleeve and a domed lid.
void takeawayCup(const Canvas& c, const SweetLook& l) {
    const Color drink = fruitColor(l.myFruit, l.myMain);
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.44, l.myH * 0.48);
    const double bottom = l.myBottom - 8.0;
    const double top = bottom - std::min(l.myH * 0.78, w * 1.7);
    glassBody(c, l.myCx - w / 2.0, l.myCx + w / 2.0, top, bottom);
    c.fillVertical(top, bottom, Color::parse("white"), Color::parse("cream"));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    // The sleeve covers 35% to 70% of the cup's height, and the heart sits halfway between its
    // edges. The sleeve is slightly narrower than the cup's full width, 0.485 w against 0.5 w on
    // each side of the centre.
    const double s0 = top + (bottom - top) * 0.35;
    const double s1 = top + (bottom - top) * 0.7;
    glassBody(c, l.myCx - w * 0.485, l.myCx + w * 0.485, s0, s1);
    c.fillVertical(s0, s1, drink.shade(0.25), drink.shade(-0.05));
    c.strokeKeep(kOutline, 2.5);
    cairo_new_path(cr);
    IconPainter::draw(c, "heart", l.myCx, (s0 + s1) / 2.0, w * 0.22);
    // The lid's brim is wider than the cup and reaches 0.06 w below its upper edge, which hides
    // that edge. The upper part overlaps the brim by 0.04 w, so no gap shows between them.
    c.softRoundedBox(l.myCx - w * 0.56, top - w * 0.12, w * 1.12, w * 0.18, w * 0.06,
                     Color::parse("white"), kOutline, 2.5);
    c.softRoundedBox(l.myCx - w * 0.42, top - w * 0.26, w * 0.84, w * 0.18, w * 0.08,
                     Color::parse("white"), kOutline, 2.5);
    c.ellipse(l.myCx + w * 0.18, top - w * 0.2, w * 0.07, w * 0.03);
    c.setColor(Color::parse("grey"));
    cairo_fill(cr);
    // The steam starts 0.32 w above the cup, clear of the lid, which ends at 0.26 w.
    steam(c, l.myCx, top - w * 0.32, std::max(l.top() + 4.0, top - w * 0.8), w * 0.14);
}

// Oshiruko: sweet red bean soup in a lacquered bowl with two rice cakes, chopsticks across it.
void shirukoBowl(const Canvas& c, const SweetLook& l) {
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.8, l.myH * 1.0);
    const double bottom = l.myBottom - 10.0;
    const double top = bottom - w * 0.42;
    shadow(c, l);
    c.softRoundedBox(l.myCx - w * 0.2, bottom - 16.0, w * 0.4, 16.0, 4.0, Color::parse("berry"),
                     kOutline, 2.5);
    cairo_move_to(cr, l.myCx - w / 2.0, top);
    cairo_curve_to(cr, l.myCx - w * 0.48, bottom - 6.0, l.myCx + w * 0.48, bottom - 6.0,
                   l.myCx + w / 2.0, top);
    cairo_close_path(cr);
    c.fillVertical(top, bottom, Color::parse("red").shade(0.1), Color::parse("berry").shade(-0.3));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    c.ellipse(l.myCx, top, w / 2.0, w * 0.11);
    c.setColor(Color::parse("choco"));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    // The soup's ellipse is smaller than the rim's, 0.44 w against 0.5 w, so a ring of the dark
    // rim stays visible around it.
    c.ellipse(l.myCx, top + 3.0, w * 0.44, w * 0.085);
    c.fillRadial(l.myCx, top, w * 0.44, Color::parse("berry").mix(Color::parse("choco"), 0.6),
                 Color::parse("choco").shade(-0.2));
    cairo_new_path(cr);
    // The beans are scattered by remainders, the same way in each run. i * 37 % 100 runs through
    // 0, 37, 74, 11 and so on up to 96, which spreads them from -0.36 w to about 0.33 w across the
    // soup.
    for (int i = 0; i < 10; ++i) {
        c.ellipse(l.myCx - w * 0.36 + (i * 37 % 100) * w * 0.0072,
                  top - w * 0.05 + (i * 53 % 100) * w * 0.001, w * 0.025, w * 0.018);
    }
    c.setColor(Color::parse("berry").shade(-0.1));
    cairo_fill(cr);
    // The second cake stands directly to the right of the first and 0.03 w higher. Both are drawn
    // after the beans, so they lie on top of them.
    for (int k = 0; k < 2; ++k) {
        c.softRoundedBox(l.myCx - w * 0.22 + k * w * 0.2, top - w * 0.07 - k * w * 0.03, w * 0.2,
                         w * 0.11, w * 0.04, Color::parse("white"), kOutline, 2.5);
    }
    // Each stick is stroked and its path cleared inside the loop; otherwise the second round would
    // stroke the first stick again. The sticks are 10 apart on the left and 6 on the right, so
    // they draw together slightly.
    for (int k = 0; k < 2; ++k) {
        cairo_move_to(cr, l.myCx - w * 0.55, top - w * 0.16 - k * 10.0);
        cairo_line_to(cr, l.myCx + w * 0.5, top + w * 0.02 - k * 6.0);
        c.strokeKeep(kOutline, 9.0);
        c.strokeKeep(Color::parse("wood"), 5.0);
        cairo_new_path(cr);
    }
    steam(c, l.myCx, top - w * 0.2, std::max(l.top() + 4.0, top - w * 0.6), w * 0.18);
}

// Hojicha latte in a Japanese teacup without a handle, foam on top, on a wooden coaster.
void yunomi(const Canvas& c, const SweetLook& l) {
    const Color drink = fruitColor(l.myFruit, l.myMain);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.5, l.myH * 0.55);
    const double bottom = l.myBottom - 16.0;
    const double top = bottom - w * 1.0;
    // The coaster reaches 16 below the cup's base line, which is why that line is 16 above
    // l.myBottom.
    c.softEllipse(l.myCx, bottom, w * 0.78, 16.0, Color::parse("wood"), kOutline, 3.0);
    cairo_move_to(cr, l.myCx - w / 2.0, top);
    cairo_line_to(cr, l.myCx + w / 2.0, top);
    cairo_curve_to(cr, l.myCx + w * 0.48, bottom - 2.0, l.myCx + w * 0.4, bottom - 2.0,
                   l.myCx + w * 0.3, bottom - 2.0);
    cairo_line_to(cr, l.myCx - w * 0.3, bottom - 2.0);
    cairo_curve_to(cr, l.myCx - w * 0.4, bottom - 2.0, l.myCx - w * 0.48, bottom - 2.0,
                   l.myCx - w / 2.0, top);
    cairo_close_path(cr);
    const Color glaze = Color::parse("sand").mix(drink, 0.3);
    c.fillVertical(top, bottom, glaze.shade(0.3), glaze.shade(-0.1));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    // A glaze run down from the rim, in a darker colour.
    cairo_move_to(cr, l.myCx - w / 2.0, top + w * 0.2);
    // Nine points w / 8 apart, from the left wall to the right one. Even ones lie 0.22 w below the
    // rim and odd ones 0.32 w, which makes four drips at k = 1, 3, 5 and 7. The two lines after
    // the loop lead back along the rim to close the shape.
    for (int k = 0; k <= 8; ++k) {
        cairo_line_to(cr, l.myCx - w / 2.0 + w * k / 8.0, top + w * ((k % 2) ? 0.32 : 0.22));
    }
    cairo_line_to(cr, l.myCx + w / 2.0, top);
    cairo_line_to(cr, l.myCx - w / 2.0, top);
    cairo_close_path(cr);
    c.setColor(Color::parse("cocoa").withAlpha(0.8));
    cairo_fill(cr);
    // The foam is painted over the glaze and the cup's straight upper edge, so only its own oval
    // outline shows at the top.
    c.ellipse(l.myCx, top, w / 2.0, w * 0.11);
    c.fillRadial(l.myCx, top, w / 2.0, Color::parse("white"), Color::parse("vanilla"));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    c.ellipse(l.myCx, top, w * 0.2, w * 0.05);
    c.setColor(drink.shade(-0.1));
    cairo_fill(cr);
    steam(c, l.myCx, top - w * 0.14, std::max(l.top() + 4.0, top - w * 0.7), w * 0.18);
}

// A smoothie in a mason jar with a wide straw, the fruit of its name on top.
void smoothieJar(const Canvas& c, const SweetLook& l) {
    const Color drink = fruitColor(l.myFruit, l.myMain);
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.48, l.myH * 0.5);
    const double bottom = l.myBottom - 8.0;
    const double top = bottom - std::min(l.myH * 0.72, w * 1.5);
    // The straw is painted before the jar, so its lower end is behind the glass and drink. Its
    // upper end rises 0.55 w above the rim but stays 6 below l.top().
    cairo_move_to(cr, l.myCx + w * 0.08, top + 20.0);
    cairo_line_to(cr, l.myCx + w * 0.3, std::max(l.top() + 6.0, top - w * 0.55));
    c.strokeKeep(kOutline, 20.0);
    c.strokeKeep(Color::parse(l.myVariant % 2 ? "sky" : "lemon"), 14.0);
    cairo_new_path(cr);
    c.roundedRect(l.myCx - w / 2.0, top, w, bottom - top, w * 0.12);
    c.setColor(Color::parse("white").withAlpha(0.5));
    cairo_fill_preserve(cr);
    c.strokeKeep(kGlass, 3.0);
    cairo_new_path(cr);
    // The drink leaves 0.06 w of glass at the sides and the same below: it begins 0.14 w under the
    // rim and is 0.2 w shorter than the jar.
    c.roundedRect(l.myCx - w * 0.44, top + w * 0.14, w * 0.88, bottom - top - w * 0.2, w * 0.1);
    c.fillVertical(top, bottom, drink.shade(0.35), drink.shade(0.05));
    cairo_new_path(cr);
    // The screw rim and the thick drink's swirl.
    for (int k = 0; k < 2; ++k) {
        cairo_move_to(cr, l.myCx - w * 0.48, top + 6.0 + k * 8.0);
        cairo_line_to(cr, l.myCx + w * 0.48, top + 6.0 + k * 8.0);
    }
    c.strokeKeep(kGlass.withAlpha(0.7), 2.5);
    cairo_new_path(cr);
    cairo_move_to(cr, l.myCx - w * 0.3, top + (bottom - top) * 0.45);
    cairo_curve_to(cr, l.myCx - w * 0.1, top + (bottom - top) * 0.35, l.myCx + w * 0.1,
                   top + (bottom - top) * 0.6, l.myCx + w * 0.3, top + (bottom - top) * 0.5);
    c.strokeKeep(drink.shade(0.55).withAlpha(0.8), 5.0);
    cairo_new_path(cr);
    // The same fruit is drawn twice, at the rim and smaller inside the jar. Both come after the
    // drink's fill, which would otherwise cover them.
    fruit(c, l.myFruit, l.myCx - w * 0.2, top + w * 0.08, w * 0.2);
    fruit(c, l.myFruit, l.myCx - w * 0.1, top + (bottom - top) * 0.72, w * 0.13);
    cairo_move_to(cr, l.myCx - w * 0.36, top + w * 0.3);
    cairo_line_to(cr, l.myCx - w * 0.36, bottom - w * 0.2);
    c.strokeKeep(Color::parse("white").withAlpha(0.8), 6.0);
    cairo_new_path(cr);
}

// A glass pitcher of lemonade with lemon wheels and ice, a lemon by it.
void pitcher(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.5, l.myH * 0.52);
    const double bottom = l.myBottom - 8.0;
    const double top = bottom - std::min(l.myH * 0.8, w * 1.6);
    handle(c, l.myCx + w * 0.48, top + (bottom - top) * 0.4, w * 0.24,
           Color::parse("white").withAlpha(0.9));
    // The outline starts at the pouring lip, 0.62 w left of the centre and a little above the rim,
    // while the wall is at 0.45 w. Closing the path joins the wall to the lip in a slant.
    cairo_move_to(cr, l.myCx - w * 0.62, top - w * 0.06);
    cairo_line_to(cr, l.myCx + w * 0.45, top);
    cairo_curve_to(cr, l.myCx + w * 0.4, top + (bottom - top) * 0.3, l.myCx + w * 0.56,
                   bottom - (bottom - top) * 0.3, l.myCx + w * 0.45, bottom);
    cairo_line_to(cr, l.myCx - w * 0.45, bottom);
    cairo_curve_to(cr, l.myCx - w * 0.56, bottom - (bottom - top) * 0.3, l.myCx - w * 0.4,
                   top + (bottom - top) * 0.3, l.myCx - w * 0.45, top + w * 0.1);
    cairo_close_path(cr);
    c.setColor(Color::parse("white").withAlpha(0.5));
    cairo_fill_preserve(cr);
    c.strokeKeep(kGlass, 3.0);
    // strokeKeep() has left the pitcher's outline as the path, so it serves as the clip and the
    // lemonade follows the curved sides. The rectangle is 2 w wide so that it reaches past the
    // walls, and restore lifts the clip before ice and fruit are drawn.
    cairo_save(cr);
    cairo_clip(cr);
    const double level = top + (bottom - top) * 0.2;
    cairo_rectangle(cr, l.myCx - w, level, 2.0 * w, bottom - level);
    c.fillVertical(level, bottom, Color::parse("lemon").shade(0.5).withAlpha(0.9),
                   Color::parse("lemon").withAlpha(0.95));
    cairo_restore(cr);
    cairo_new_path(cr);
    for (int k = 0; k < 3; ++k) {
        c.roundedRect(l.myCx - w * 0.3 + k * w * 0.2, level + 6.0 + (k % 2) * 18.0, w * 0.2,
                      w * 0.2, 5.0);
    }
    c.setColor(Color::parse("white").withAlpha(0.55));
    cairo_fill_preserve(cr);
    c.strokeKeep(kGlass.withAlpha(0.6), 2.0);
    cairo_new_path(cr);
    // The drink's colour and the fruit are fixed to lemon here; the fruit, colour and variant of
    // the look have no effect on this shape.
    fruit(c, Fruit::Lemon, l.myCx - w * 0.12, level + (bottom - level) * 0.55, w * 0.17);
    fruit(c, Fruit::Lemon, l.myCx + w * 0.18, level + (bottom - level) * 0.78, w * 0.15);
    leaves(c, l.myCx - w * 0.2, level - 4.0, w * 0.12);
    cairo_move_to(cr, l.myCx - w * 0.32, level + 10.0);
    cairo_line_to(cr, l.myCx - w * 0.36, bottom - 16.0);
    c.strokeKeep(Color::parse("white").withAlpha(0.8), 6.0);
    cairo_new_path(cr);
}

// A juice bottle with the fruit on its label and a straw in its neck.
void juiceBottle(const Canvas& c, const SweetLook& l) {
    const Color drink = fruitColor(l.myFruit, l.myMain);
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.42, l.myH * 0.42);
    const double bottom = l.myBottom - 8.0;
    // The bottle is 2.1 times as high as wide where the box allows it. At 200 by 200, w is 84 and
    // 2.1 w would be 176, so the limit of 160 applies.
    const double top = bottom - std::min(l.myH * 0.8, w * 2.1);
    const double neck = w * 0.22;
    const double shoulder = top + (bottom - top) * 0.3;
    // The straw begins 10 below the mouth and is drawn first, so the bottle and its collar are
    // painted over the lower end.
    cairo_move_to(cr, l.myCx + neck * 0.3, top + 10.0);
    cairo_line_to(cr, l.myCx + w * 0.3, std::max(l.top() + 6.0, top - w * 0.45));
    c.strokeKeep(kOutline, 12.0);
    c.strokeKeep(Color::parse("pink"), 7.0);
    cairo_new_path(cr);
    cairo_move_to(cr, l.myCx - neck, top);
    cairo_line_to(cr, l.myCx + neck, top);
    cairo_line_to(cr, l.myCx + neck, shoulder - w * 0.2);
    cairo_curve_to(cr, l.myCx + w / 2.0, shoulder - w * 0.1, l.myCx + w / 2.0, shoulder,
                   l.myCx + w / 2.0, shoulder + w * 0.2);
    cairo_line_to(cr, l.myCx + w / 2.0, bottom - w * 0.08);
    cairo_curve_to(cr, l.myCx + w / 2.0, bottom, l.myCx + w / 2.0, bottom, l.myCx + w * 0.4,
                   bottom);
    cairo_line_to(cr, l.myCx - w * 0.4, bottom);
    cairo_curve_to(cr, l.myCx - w / 2.0, bottom, l.myCx - w / 2.0, bottom, l.myCx - w / 2.0,
                   bottom - w * 0.08);
    cairo_line_to(cr, l.myCx - w / 2.0, shoulder + w * 0.2);
    cairo_curve_to(cr, l.myCx - w / 2.0, shoulder, l.myCx - w / 2.0, shoulder - w * 0.1,
                   l.myCx - neck, shoulder - w * 0.2);
    cairo_close_path(cr);
    c.fillVertical(top, bottom, drink.shade(0.3).withAlpha(0.9), drink.shade(-0.05));
    c.strokeKeep(kGlass, 3.0);
    cairo_new_path(cr);
    c.softRoundedBox(l.myCx - neck - 3.0, top - 4.0, 2.0 * neck + 6.0, 12.0, 4.0,
                     Color::parse("white"), kOutline, 2.0);
    // The label hangs 0.3 w below the shoulder, where the bottle has reached its full width at 0.2
    // w, so its edges line up with the walls.
    const double band = shoulder + w * 0.3;
    c.roundedRect(l.myCx - w * 0.5, band, w, w * 0.62, 4.0);
    c.setColor(Color::parse("cream"));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 2.5);
    cairo_new_path(cr);
    fruit(c, l.myFruit, l.myCx, band + w * 0.32, w * 0.2);
    cairo_move_to(cr, l.myCx - w * 0.34, shoulder + w * 0.15);
    cairo_line_to(cr, l.myCx - w * 0.34, band - 6.0);
    c.strokeKeep(Color::parse("white").withAlpha(0.7), 6.0);
    cairo_new_path(cr);
}

// A tall footed glass of lassi, thick and frothy, with mango cubes and mint on the froth.
void lassi(const Canvas& c, const SweetLook& l) {
    const Color drink = fruitColor(l.myFruit, l.myMain);
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.42, l.myH * 0.44);
    const double bottom = l.myBottom - 8.0;
    const double top = bottom - std::min(l.myH * 0.78, w * 2.0);
    // The bowl ends here, and the last 0.3 w down to the base belongs to the stem and foot. Both
    // are painted before the bowl, so it covers the top of the stem.
    const double foot = bottom - w * 0.3;
    c.softEllipse(l.myCx, bottom - 5.0, w * 0.36, 8.0, Color::parse("white"), kGlass, 2.5);
    cairo_rectangle(cr, l.myCx - 6.0, foot, 12.0, bottom - foot - 6.0);
    c.setColor(Color::parse("white").withAlpha(0.8));
    cairo_fill_preserve(cr);
    c.strokeKeep(kGlass, 2.5);
    cairo_new_path(cr);
    cairo_move_to(cr, l.myCx - w / 2.0, top);
    cairo_line_to(cr, l.myCx + w / 2.0, top);
    cairo_curve_to(cr, l.myCx + w * 0.42, foot - (foot - top) * 0.3, l.myCx + w * 0.2, foot, l.myCx,
                   foot);
    cairo_curve_to(cr, l.myCx - w * 0.2, foot, l.myCx - w * 0.42, foot - (foot - top) * 0.3,
                   l.myCx - w / 2.0, top);
    cairo_close_path(cr);
    c.fillVertical(top, foot, drink.shade(0.45), drink.shade(0.1));
    c.strokeKeep(kGlass, 3.0);
    cairo_new_path(cr);
    // Three blobs at -0.3 w, 0 and 0.3 w, each reaching 0.22 w to either side. They overlap by
    // 0.14 w, and together they hang 0.02 w over the rim at both ends, which covers the drink's
    // flat top.
    for (int k = 0; k < 3; ++k) {
        c.softEllipse(l.myCx - w * 0.3 + k * w * 0.3, top - 2.0, w * 0.22, w * 0.14,
                      drink.shade(0.65), kOutline, 2.0);
    }
    // The fruit and leaves come after the froth, so they rest on it.
    fruit(c, l.myFruit, l.myCx - w * 0.08, top - w * 0.2, w * 0.2);
    leaves(c, l.myCx + w * 0.25, top - w * 0.16, w * 0.14);
    cairo_move_to(cr, l.myCx - w * 0.34, top + 14.0);
    cairo_curve_to(cr, l.myCx - w * 0.33, top + (foot - top) * 0.5, l.myCx - w * 0.25,
                   top + (foot - top) * 0.7, l.myCx - w * 0.15, foot - 12.0);
    c.strokeKeep(Color::parse("white").withAlpha(0.8), 6.0);
    cairo_new_path(cr);
}

// A tall narrow highball of pale ginger ale, full of bubbles and ice, a lemon wedge on the rim.
void highball(const Canvas& c, const SweetLook& l) {
    const Color drink = fruitColor(l.myFruit, l.myMain);
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.34, l.myH * 0.36);
    const double bottom = l.myBottom - 8.0;
    // Nearly three times as high as wide: at 200 by 200, w is 68 and 2.8 w would be 190, but the
    // height is held to 176.
    const double top = bottom - std::min(l.myH * 0.88, w * 2.8);
    cairo_move_to(cr, l.myCx - w * 0.1, top + 30.0);
    cairo_line_to(cr, l.myCx - w * 0.3, std::max(l.top() + 4.0, top - w * 0.4));
    c.strokeKeep(kOutline, 11.0);
    c.strokeKeep(Color::parse("white"), 6.0);
    cairo_new_path(cr);
    cairo_rectangle(cr, l.myCx - w / 2.0, top, w, bottom - top);
    c.setColor(Color::parse("white").withAlpha(0.5));
    cairo_fill_preserve(cr);
    c.strokeKeep(kGlass, 3.0);
    cairo_new_path(cr);
    // The drink starts 16 below the rim and ends 10 above the base. The thick glass foot painted
    // next is 12 high, so it overlaps the drink by 2 and leaves no gap.
    const double level = top + 16.0;
    cairo_rectangle(cr, l.myCx - w * 0.42, level, w * 0.84, bottom - level - 10.0);
    c.fillVertical(level, bottom, drink.shade(0.5).withAlpha(0.9), drink.shade(0.1));
    cairo_new_path(cr);
    cairo_rectangle(cr, l.myCx - w / 2.0, bottom - 12.0, w, 12.0);
    c.setColor(Color::parse("white").withAlpha(0.7));
    cairo_fill_preserve(cr);
    c.strokeKeep(kGlass, 2.5);
    cairo_new_path(cr);
    // The cubes step down by 0.38 w and are 0.34 w high, which leaves 0.04 w between them, and the
    // middle one is shifted to the right by 0.3 w.
    for (int k = 0; k < 3; ++k) {
        c.roundedRect(l.myCx - w * 0.36 + (k % 2) * w * 0.3, level + 8.0 + k * w * 0.38, w * 0.38,
                      w * 0.34, 5.0);
    }
    c.setColor(Color::parse("white").withAlpha(0.55));
    cairo_fill_preserve(cr);
    c.strokeKeep(kGlass.withAlpha(0.6), 2.0);
    cairo_new_path(cr);
    // i * 31 % 60 gives 0, 31, 2, 33, 4, 35 and so on, so the 14 bubbles rise in two loose
    // columns, one left of the centre and one right of it. The height's range stops 20 above the
    // base, clear of the glass foot.
    for (int i = 0; i < 14; ++i) {
        c.ellipse(l.myCx - w * 0.3 + (i * 31 % 60) * w * 0.01,
                  level + 10.0 + (i * 47 % 100) * (bottom - level - 30.0) * 0.01, 3.5, 3.5);
    }
    c.setColor(Color::parse("white").withAlpha(0.85));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, l.myCx + w * 0.5, top - w * 0.05);
    // Between 0.2 and pi - 0.2 radians the arc runs below its centre, because y points down.
    // Together with the move to the centre and the closing line it makes a slice that hangs from
    // the right rim.
    cairo_arc(cr, l.myCx + w * 0.5, top - w * 0.05, w * 0.32, 0.2, M_PI - 0.2);
    cairo_close_path(cr);
    c.setColor(Color::parse("lemon"));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 2.5);
    cairo_new_path(cr);
}

// Eggnog in a footed glass goblet under cream, a cinnamon stick and a dusting of nutmeg.
void goblet(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.5, l.myH * 0.5);
    const double bottom = l.myBottom - 8.0;
    // Stem and bowl take 0.55 w and 0.85 w, 1.4 w in all. As w is at most half of the box's
    // height, the glass stays within 0.7 of it plus the 8 below, and the rest is left for cream
    // and cinnamon.
    const double bowlBottom = bottom - w * 0.55;
    const double top = bowlBottom - w * 0.85;
    c.softEllipse(l.myCx, bottom - 5.0, w * 0.38, 9.0, Color::parse("white"), kGlass, 2.5);
    cairo_rectangle(cr, l.myCx - 7.0, bowlBottom, 14.0, bottom - bowlBottom - 6.0);
    c.setColor(Color::parse("white").withAlpha(0.8));
    cairo_fill_preserve(cr);
    c.strokeKeep(kGlass, 2.5);
    cairo_new_path(cr);
    // The cinnamon stick is drawn before the bowl and the cream, so both cover its lower end and
    // it seems to be stuck into the drink.
    cairo_move_to(cr, l.myCx + w * 0.1, top);
    cairo_line_to(cr, l.myCx + w * 0.42, std::max(l.top() + 8.0, top - w * 0.75));
    c.strokeKeep(kOutline, 14.0);
    c.strokeKeep(Color::parse("cocoa").shade(0.2), 9.0);
    cairo_new_path(cr);
    cairo_move_to(cr, l.myCx - w / 2.0, top);
    cairo_line_to(cr, l.myCx + w / 2.0, top);
    cairo_curve_to(cr, l.myCx + w / 2.0, bowlBottom, l.myCx + w * 0.2, bowlBottom + 4.0, l.myCx,
                   bowlBottom + 4.0);
    cairo_curve_to(cr, l.myCx - w * 0.2, bowlBottom + 4.0, l.myCx - w / 2.0, bowlBottom,
                   l.myCx - w / 2.0, top);
    cairo_close_path(cr);
    c.fillVertical(top, bowlBottom, Color::parse("lemon").shade(0.5),
                   Color::parse("honey").shade(0.1));
    c.strokeKeep(kGlass, 3.0);
    cairo_new_path(cr);
    cream(c, l.myCx - w * 0.05, top - w * 0.12, w * 0.4, Color::parse("white"));
    // The flecks fall between 0.12 w and 0.3 w above the rim, and one that onDrawing() refuses is
    // left out. They come after cream(), which has to be on the canvas for the test, and are
    // filled together once all nine were tried.
    for (int i = 0; i < 9; ++i) {
        const double x = l.myCx - w * 0.25 + (i * 37 % 50) * w * 0.01;
        const double y = top - w * 0.3 + (i * 23 % 20) * w * 0.01;
        if (onDrawing(c, x, y)) {
            c.ellipse(x, y, 2.5, 2.5);
        }
    }
    c.setColor(Color::parse("cocoa"));
    cairo_fill(cr);
    c.star(l.myCx + w * 0.38, top + w * 0.4, w * 0.09, w * 0.04, 5);
    c.setColor(Color::parse("white").withAlpha(0.8));
    cairo_fill(cr);
}

// A heat-proof glass mug of hot yuzu honey, a wheel of yuzu floating, steam rising.
void hotGlass(const Canvas& c, const SweetLook& l) {
    const Color drink = fruitColor(l.myFruit, l.myMain);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.56, l.myH * 0.6);
    // The wooden coaster reaches 15 below this line, so the mug is raised by 16 to keep it inside
    // the box.
    const double bottom = l.myBottom - 16.0;
    const double top = bottom - w * 0.78;
    c.softEllipse(l.myCx, bottom, w * 0.7, 15.0, Color::parse("wood"), kOutline, 3.0);
    handle(c, l.myCx + w * 0.5, top + w * 0.36, w * 0.2, Color::parse("white").withAlpha(0.9));
    c.roundedRect(l.myCx - w / 2.0, top, w, bottom - top - 2.0, w * 0.12);
    c.setColor(Color::parse("white").withAlpha(0.55));
    cairo_fill_preserve(cr);
    c.strokeKeep(kGlass, 3.0);
    cairo_new_path(cr);
    // The honey drink begins 0.14 w below the rim and leaves 0.06 w of clear glass at each side
    // and 8 at the base.
    const double level = top + w * 0.14;
    c.roundedRect(l.myCx - w * 0.44, level, w * 0.88, bottom - level - 8.0, w * 0.1);
    c.fillVertical(level, bottom, drink.shade(0.45).withAlpha(0.85), drink.shade(0.1));
    cairo_new_path(cr);
    // The fruit is centred just under the drink's surface and so stands partly above it, as if
    // floating.
    fruit(c, l.myFruit, l.myCx - w * 0.12, level + w * 0.02, w * 0.2);
    // i % 3 sets the depths to 0.3, 0.38, 0.46, 0.3 and 0.38 w, so that the bits, evenly spaced
    // across, do not form a row.
    for (int i = 0; i < 5; ++i) {
        c.ellipse(l.myCx - w * 0.25 + i * w * 0.13, level + w * (0.3 + 0.08 * (i % 3)), w * 0.03,
                  w * 0.045);
    }
    c.setColor(Color::parse("honey").shade(0.3));
    cairo_fill(cr);
    cairo_move_to(cr, l.myCx + w * 0.18, level + 10.0);
    cairo_line_to(cr, l.myCx + w * 0.38, std::max(l.top() + 10.0, top - w * 0.42));
    c.strokeKeep(kOutline, 9.0);
    c.strokeKeep(Color::parse("wood"), 5.0);
    cairo_new_path(cr);
    // The curls are moved left by 0.1 w: they then start between -0.26 w and 0.06 w, clear of the
    // wooden stick, which begins at 0.18 w and leans to the right.
    steam(c, l.myCx - w * 0.1, top - w * 0.1, std::max(l.top() + 4.0, top - w * 0.55), w * 0.16);
}

}  // namespace

// Paints the shape when it is one of the drinks and reports whether it did. For another shape the
// canvas is left untouched, so the caller can go on to a different painter.
bool DrinkShapes::draw(const Canvas& c, SweetShape shape, const SweetLook& l) {
    switch (shape) {
        case SweetShape::Glass:
            glass(c, l);
            return true;
        case SweetShape::Shake:
            shake(c, l);
            return true;
        case SweetShape::Float:
            soda(c, l);
            return true;
        case SweetShape::MilkBottle:
            milkBottle(c, l);
            return true;
        case SweetShape::CocoaMug:
            cocoaMug(c, l);
            return true;
        case SweetShape::MilkTea:
            milkTea(c, l);
            return true;
        case SweetShape::TeaPot:
            teaPot(c, l);
            return true;
        case SweetShape::LatteGlass:
            latteGlass(c, l);
            return true;
        case SweetShape::CafeBowl:
            cafeBowl(c, l);
            return true;
        case SweetShape::TakeawayCup:
            takeawayCup(c, l);
            return true;
        case SweetShape::ShirukoBowl:
            shirukoBowl(c, l);
            return true;
        case SweetShape::Yunomi:
            yunomi(c, l);
            return true;
        case SweetShape::SmoothieJar:
            smoothieJar(c, l);
            return true;
        case SweetShape::Pitcher:
            pitcher(c, l);
            return true;
        case SweetShape::JuiceBottle:
            juiceBottle(c, l);
            return true;
        case SweetShape::Lassi:
            lassi(c, l);
            return true;
        case SweetShape::Highball:
            highball(c, l);
            return true;
        case SweetShape::Goblet:
            goblet(c, l);
            return true;
        case SweetShape::HotGlass:
            hotGlass(c, l);
            return true;
        // A new drink needs its own case above. With this default a compiler's usual warning about
        // unhandled enum values stays silent, and the shape would simply come back as false.
        default:
            return false;
    }
}
