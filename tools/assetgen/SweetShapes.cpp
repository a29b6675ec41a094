/*
 * Paints one sweet in layers with cairo, from the foot up, so that later shapes hide the edges of
 * earlier ones. SweetShapes::draw first offers the shape to six sibling painters and falls back to
 * the functions here. They take their place, size and three colours from the SweetLook and read
 * its variant with % and / to choose details, so equal looks make the same choices. The cairo
 * context holds one current path for everybody: fills and strokes that keep it are followed by
 * cairo_new_path, or the old outline would join the next shape.
 */
#include "SweetShapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "BakedShapes.h"
#include "ChilledShapes.h"
#include "DrinkShapes.h"
#include "FriedShapes.h"
#include "FruitDishShapes.h"
#include "IconPainter.h"
#include "SweetParts.h"
#include "WagashiShapes.h"

using namespace SweetParts;

namespace {

// A slice cut from a round cake: the cut face shows the layers, the top the cream.
void cakeSlice(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    // The front face runs from x0 to x1 and takes 0.72 of w; the side face takes the other 0.28.
    // Back edges are the front ones lifted by depth, at most 0.22 of the height, which fits in the
    // 0.32 left free above top together with the cream and the fruit.
    const double w = l.myW * 0.78;
    const double x0 = l.myCx - w / 2.0;
    const double x1 = l.myCx + w * 0.22;
    const double top = l.top() + l.myH * 0.32;
    const double bottom = l.myBottom - 24.0;
    const double depth = std::min(70.0, l.myH * 0.22);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x1, top);
    cairo_line_to(cr, l.myCx + w / 2.0, top - depth);
    cairo_line_to(cr, l.myCx + w / 2.0, bottom - depth);
    cairo_line_to(cr, x1, bottom);
    cairo_close_path(cr);
    c.fillVertical(top - depth, bottom, l.mySecond.shade(0.2), l.mySecond.shade(-0.1));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    cairo_rectangle(cr, x0, top, x1 - x0, bottom - top);
    c.fillVertical(top, bottom, l.mySecond.shade(0.4), l.mySecond.shade(0.1));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    // Two or three cream layers at equal gaps: with two, i / (layers + 1) puts them at 1/3 and 2/3
    // of the face, so none falls on its top or bottom edge. Each line is stroked and its path
    // dropped before the toppings are set on it.
    const int layers = 2 + l.myVariant % 2;
    for (int i = 1; i <= layers; ++i) {
        const double y = top + (bottom - top) * i / (layers + 1.0);
        cairo_move_to(cr, x0 + 2.0, y);
        cairo_line_to(cr, x1 - 2.0, y);
        c.strokeKeep(l.myMain.shade(0.1), 10.0);
        cairo_new_path(cr);
        for (int k = 0; k < 4; ++k) {
            topping(c, x0 + (x1 - x0) * (0.15 + 0.23 * k), y, 7.0, l.myAccent, 2);
        }
    }
    // The top face comes after both walls and covers the outlines where they meet it. Its
    // right-hand corners are exactly those of the side wall, so the two stay joined only if x1,
    // top and depth are changed for both.
    cairo_new_path(cr);
    cairo_move_to(cr, x0, top);
    cairo_line_to(cr, x1, top);
    cairo_line_to(cr, l.myCx + w / 2.0, top - depth);
    cairo_line_to(cr, x0 + w * 0.2, top - depth);
    cairo_close_path(cr);
    c.fillVertical(top - depth, top, l.myMain.shade(0.5), l.myMain.shade(0.25));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    // The two swirls leave a gap round 0.46 of w, where the accent goes last and overlaps them.
    cream(c, x0 + w * 0.3, top - depth * 0.45, w * 0.09, Color::parse("white"));
    cream(c, x0 + w * 0.62, top - depth * 0.5, w * 0.09, Color::parse("white"));
    accent(c, l, x0 + w * 0.46, top - depth * 0.9, w * 0.1, l.myVariant);
}

// Variants divisible by three become a slice, the others a whole round cake: 3 gives a slice and 4
// a whole cake. The whole cake is a wall with a bowed foot, curved cream lines and then an ellipse
// for the top, which hides the wall's straight upper edge.
void cake(const Canvas& c, const SweetLook& l) {
    if (l.myVariant % 3 == 0) {
        cakeSlice(c, l);
        return;
    }
    plateUnder(c, l);
    const double w = l.myW * 0.82;
    const double x = l.myCx - w / 2.0;
    const double top = l.top() + l.myH * 0.28;
    const double bottom = l.myBottom - 24.0;
    const double ry = w * 0.16;
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x, bottom);
    cairo_curve_to(cr, x, bottom + ry, x + w, bottom + ry, x + w, bottom);
    cairo_line_to(cr, x + w, top);
    cairo_close_path(cr);
    c.fillVertical(top, bottom, l.mySecond.shade(0.35), l.mySecond.shade(0.05));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    const int layers = 2 + l.myVariant % 2;
    // The cream lines use the same control drop, ry, as the curve of the foot, so they run
    // parallel to it. A cubic curve with both controls ry below its ends sags by three quarters of
    // that: 15 units for an ry of 20.
    for (int i = 1; i <= layers; ++i) {
        const double y = top + (bottom - top) * i / (layers + 1.0);
        cairo_move_to(cr, x + 2.0, y);
        cairo_curve_to(cr, x, y + ry, x + w, y + ry, x + w - 2.0, y);
        c.strokeKeep(l.myMain.shade(0.1), 9.0);
        cairo_new_path(cr);
    }
    c.ellipse(l.myCx, top, w / 2.0, ry);
    c.fillVertical(top - ry, top + ry, l.myMain.shade(0.5), l.myMain.shade(0.2));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    const int n = 5;
    for (int i = 0; i < n; ++i) {
        // The angle runs from 0.1 to 0.9 of pi, where the sine is positive, and y grows downwards,
        // so the five swirls follow the near side of the top from left to right. The third, at pi
        // / 2, sits in the middle.
        const double a = M_PI * (0.1 + 0.8 * i / (n - 1.0));
        cream(c, l.myCx - std::cos(a) * w * 0.38, top + std::sin(a) * ry * 0.4 - 6.0, w * 0.07,
              Color::parse("white"));
    }
    accent(c, l, l.myCx, top - w * 0.08, w * 0.1, l.myVariant);
}

// A swiss roll seen from its cut end: a rounded box for the length and an ellipse over its right
// part for the face. The radius is held by the width and by the height less 30 units, so the roll
// keeps clear of the plate on short sweets.
void roll(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    const double r = std::min(l.myW * 0.36, (l.myH - 30.0) * 0.5);
    const double cy = l.myBottom - 24.0 - r * 0.9;
    c.softRoundedBox(l.myCx - r * 1.3, cy - r * 0.9, r * 1.6, r * 1.8, r * 0.5, l.mySecond,
                     kOutline);
    c.softEllipse(l.myCx + r * 0.25, cy, r * 0.85, r * 0.9, l.mySecond.shade(0.3), kOutline);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // The spiral makes two and a half turns, its radius growing evenly with t up to 0.75 r, inside
    // the face's 0.85 r. After a new path cairo treats the first line_to as a move_to, so no
    // separate start point is needed.
    for (double t = 0.0; t < 5.0 * M_PI; t += 0.1) {
        const double rr = r * 0.75 * t / (5.0 * M_PI);
        cairo_line_to(cr, l.myCx + r * 0.25 + std::cos(t) * rr, cy + std::sin(t) * rr * 1.05);
    }
    // The same spiral is stroked twice, wide in white and then narrow in the main colour, which
    // leaves a white band on both sides of the line. The path must survive the first stroke for
    // this.
    c.strokeKeep(Color::parse("white"), r * 0.16);
    c.strokeKeep(l.myMain.shade(0.2).withAlpha(0.6), r * 0.06);
    cairo_new_path(cr);
    accent(c, l, l.myCx - r * 0.4, cy - r * 1.0, r * 0.2, l.myVariant + 1);
}

// The shell wall is drawn first, then its flutes, the rim and the filling, and the fruits last.
// Both the wall's depth and the rim's ry are capped by the height, so a wide but low sweet gets a
// flatter tart.
void tart(const Canvas& c, const SweetLook& l) {
    const double w = l.myW;
    const double bottom = l.myBottom - 10.0;
    const double depth = std::min(90.0, l.myH * 0.4);
    const double ry = std::min(w * 0.22, l.myH * 0.3);
    const double top = bottom - depth;
    cairo_t* cr = c.cr();
    shadow(c, l);
    cairo_new_path(cr);
    cairo_move_to(cr, l.myCx - w / 2.0, top);
    cairo_line_to(cr, l.myCx - w * 0.42, bottom - ry * 0.3);
    cairo_curve_to(cr, l.myCx - w * 0.3, bottom + ry * 0.15, l.myCx + w * 0.3, bottom + ry * 0.15,
                   l.myCx + w * 0.42, bottom - ry * 0.3);
    cairo_line_to(cr, l.myCx + w / 2.0, top);
    cairo_close_path(cr);
    c.fillVertical(top, bottom, Color::parse("honey").shade(0.3), Color::parse("caramel"));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    // Fourteen flutes spread evenly over 0.9 of the width. Each foot is pulled 5% towards the
    // centre, following the narrowing wall: a flute that starts 100 units from the middle ends 95
    // from it. They share one path and one stroke, so the half-transparent colour does not darken
    // where lines are close.
    for (int i = 0; i < 14; ++i) {
        const double x = l.myCx - w * 0.45 + w * 0.9 * i / 13.0;
        cairo_move_to(cr, x, top + 8.0);
        cairo_line_to(cr, x + (x - l.myCx) * -0.05, bottom - 10.0);
    }
    c.strokeKeep(Color::parse("caramel").shade(-0.25).withAlpha(0.5), 3.0);
    cairo_new_path(cr);
    c.ellipse(l.myCx, top, w / 2.0, ry);
    c.fillVertical(top - ry, top + ry, Color::parse("honey").shade(0.2), Color::parse("caramel"));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    // The filling reaches 0.43 of w against the rim's 0.5, and 0.78 of ry, so a ring of crust
    // stays visible round it.
    c.ellipse(l.myCx, top, w * 0.43, ry * 0.78);
    c.fillRadial(l.myCx - w * 0.1, top - ry * 0.3, w * 0.5, l.myMain.shade(0.4), l.myMain);
    c.strokeKeep(l.myMain.shade(-0.3), 2.0);
    cairo_new_path(cr);
    // Five to seven pieces by variant: 7 % 3 is 1 and gives six. They stand on a flattened ring
    // within the filling, turned by 0.3 radians so that the first is not level with the centre.
    const int n = 5 + l.myVariant % 3;
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * M_PI * i / n + 0.3;
        accent(c, l, l.myCx + std::cos(a) * w * 0.25, top + std::sin(a) * ry * 0.45, w * 0.065,
               l.myVariant);
    }
}

// Three flat cookies are piled up and a fourth, rounder one leans on top with chips and perhaps
// icing. Drawing goes upwards, so each cookie covers part of the one below.
void cookie(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    const double r = std::min(l.myW * 0.3, l.myH * 0.5);
    const double ry = r * 0.42;
    const int stack = 3;
    // Each cookie rises by 0.55 ry, about a quarter of its full height of 2 ry, so the pile
    // overlaps. The middle one is pushed right and the other two left, which makes the pile look
    // uneven.
    for (int i = 0; i < stack; ++i) {
        const double cy = l.myBottom - 14.0 - ry - i * ry * 0.55;
        const double cx = l.myCx + (i == 1 ? r * 0.5 : -r * 0.25);
        c.softEllipse(cx, cy, r, ry, l.mySecond, kOutline);
    }
    const double cx = l.myCx - r * 0.2;
    const double cy = l.myBottom - 14.0 - ry * 2.6;
    c.softEllipse(cx, cy, r, r * 0.62, l.mySecond.shade(0.1), kOutline);
    cairo_t* cr = c.cr();
    // Six chips at steps of 1.1 radians span 5.5 of the 6.28 in a full turn, so the last does not
    // land on the first. The variant turns the whole ring. All six gather in one path for the
    // single fill, which also clears it.
    for (int i = 0; i < 6; ++i) {
        const double a = i * 1.1 + l.myVariant;
        c.ellipse(cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.3, r * 0.09, r * 0.07);
    }
    c.setColor(l.myMain.shade(-0.2));
    cairo_fill(cr);
    if (l.myVariant % 2 == 0) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - r * 0.6, cy - r * 0.1);
        // Even variants get a line of icing that swings 0.12 r below and above the centre,
        // starting downwards. Six steps of 0.24 r carry it from -0.6 r to 0.84 r.
        for (int i = 0; i < 6; ++i) {
            cairo_line_to(cr, cx - r * 0.6 + r * 0.24 * (i + 1),
                          cy + ((i % 2) ? -1.0 : 1.0) * r * 0.12);
        }
        c.strokeKeep(Color::parse("white"), 5.0);
        cairo_new_path(cr);
    }
}

// Stacks a paper cup, the cake edge, cream, sprinkles and a topping, in that order. The cake
// ellipse hides the cup's flat upper edge, and the cream must be there before the sprinkles that
// lie on it. Odd variants get a sky cup, even ones a pink cup.
void cupcake(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    const double w = std::min(l.myW * 0.7, l.myH * 0.8);
    const double bottom = l.myBottom - 10.0;
    const double cupTop = bottom - l.myH * 0.42;
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, l.myCx - w * 0.5, cupTop);
    cairo_line_to(cr, l.myCx + w * 0.5, cupTop);
    cairo_line_to(cr, l.myCx + w * 0.38, bottom);
    cairo_line_to(cr, l.myCx - w * 0.38, bottom);
    cairo_close_path(cr);
    const Color paper = Color::parse(l.myVariant % 2 ? "sky" : "pink");
    c.fillVertical(cupTop, bottom, paper.shade(0.3), paper);
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    // The six pleats join points at the same fraction of the upper and lower edges, so they lean
    // in with the cup. At t = 1/7 a pleat starts 0.357 w left of the centre and ends 0.271 w left
    // of it. The two edges themselves, t = 0 and t = 1, are left to the outline.
    for (int i = 1; i < 7; ++i) {
        const double t = i / 7.0;
        cairo_move_to(cr, l.myCx - w * 0.5 + w * t, cupTop);
        cairo_line_to(cr, l.myCx - w * 0.38 + w * 0.76 * t, bottom);
    }
    c.strokeKeep(paper.shade(-0.3), 2.0);
    cairo_new_path(cr);
    c.softEllipse(l.myCx, cupTop - 4.0, w * 0.56, l.myH * 0.16, l.mySecond, kOutline);
    cream(c, l.myCx, cupTop - l.myH * 0.22, w * 0.38, l.myMain.shade(0.45));
    sprinkles(c, l.myCx - w * 0.3, cupTop - l.myH * 0.32, w * 0.6, l.myH * 0.14, l.myVariant);
    topping(c, l.myCx, cupTop - l.myH * 0.4, w * 0.1, l.myAccent, 1);
}

// A loaf with a flat foot and one domed curve, then three slashes and a shine. The height is at
// most 0.6 of the width, so tall looks do not stretch it. Odd variants also carry a topping on the
// right shoulder.
void bread(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    const double w = l.myW * 0.86;
    const double h = std::min(l.myH * 0.8, w * 0.6);
    const double bottom = l.myBottom - 10.0;
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, l.myCx - w / 2.0, bottom);
    // Both controls lie 1.3 h above the foot, and such a curve climbs to three quarters of that,
    // 0.975 h. With h at 100 the crust peaks at 97.5, so the gradient that starts at h covers all
    // of it.
    cairo_curve_to(cr, l.myCx - w / 2.0, bottom - h * 1.3, l.myCx + w / 2.0, bottom - h * 1.3,
                   l.myCx + w / 2.0, bottom);
    cairo_close_path(cr);
    c.fillVertical(bottom - h, bottom, l.mySecond.shade(0.2), Color::parse("caramel"));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    // The slashes are gathered in one path and stroked together, 0.22 w apart, each slanting down
    // to the right. They end between 0.75 h and 0.45 h above the foot.
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, l.myCx + i * w * 0.22 - w * 0.06, bottom - h * 0.75);
        cairo_line_to(cr, l.myCx + i * w * 0.22 + w * 0.06, bottom - h * 0.45);
    }
    c.strokeKeep(Color::parse("vanilla"), 7.0);
    cairo_new_path(cr);
    c.ellipse(l.myCx - w * 0.2, bottom - h * 0.8, w * 0.12, h * 0.08);
    c.setColor(Color::parse("white").withAlpha(0.4));
    cairo_fill(cr);
    if (l.myVariant % 2) {
        topping(c, l.myCx + w * 0.25, bottom - h * 0.55, w * 0.08, l.myAccent, 2);
    }
}

// Two macarons stand side by side and a third is drawn last, 0.95 r higher, over the gap between
// them. The outer edges lie 2.05 r from the centre, so with r at 0.22 of the width the group takes
// about 0.9 of it.
void macaron(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    const double r = std::min(l.myW * 0.22, l.myH * 0.3);
    const Color colors[] = {l.myMain.shade(0.3), l.mySecond.shade(0.2), l.myAccent.shade(0.3)};
    const double xs[] = {-r * 1.05, r * 1.05, 0.0};
    const double ys[] = {0.0, 0.0, -r * 0.95};
    for (int i = 0; i < 3; ++i) {
        const double cx = l.myCx + xs[i];
        const double cy = l.myBottom - 8.0 - r * 0.6 + ys[i];
        // Lower shell, filling, upper shell: the order matters, since the shells are each 0.64 r
        // high and the upper one has to cover the upper edge of the white band. The band is 0.88 r
        // to a side against the shells' 1 r, so the shells stand out over it.
        c.softEllipse(cx, cy + r * 0.2, r, r * 0.32, colors[i], kOutline);
        c.roundedRect(cx - r * 0.88, cy - r * 0.08, r * 1.76, r * 0.16, r * 0.08);
        c.setColor(Color::parse("white"));
        cairo_fill(c.cr());
        c.softEllipse(cx, cy - r * 0.22, r, r * 0.32, colors[i], kOutline);
    }
}

// Two shells overlap, the right one drawn second and 0.12 r higher. They are 1.2 r apart and 2 r
// wide, so 0.8 r of the left one is in the overlap.
void madeleine(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    const double r = std::min(l.myW * 0.26, l.myH * 0.62);
    cairo_t* cr = c.cr();
    for (int k = 0; k < 2; ++k) {
        const double cx = l.myCx + (k == 0 ? -r * 0.6 : r * 0.6);
        const double cy = l.myBottom - 14.0 - (k == 0 ? 0.0 : r * 0.12);
        cairo_new_path(cr);
        cairo_move_to(cr, cx - r, cy);
        cairo_curve_to(cr, cx - r, cy - r * 1.1, cx + r, cy - r * 1.1, cx + r, cy);
        cairo_curve_to(cr, cx + r * 0.4, cy + r * 0.08, cx - r * 0.4, cy + r * 0.08, cx - r, cy);
        c.fillVertical(cy - r, cy, l.mySecond.shade(0.35), Color::parse("caramel"));
        c.strokeKeep(kOutline, 3.0);
        cairo_new_path(cr);
        // Five ribs fan out from one point at the foot. The term with abs(i) shortens the outer
        // ones to keep them under the falling curve: the middle rib reaches 0.7 r above cy, the
        // outermost 0.46 r.
        for (int i = -2; i <= 2; ++i) {
            cairo_move_to(cr, cx, cy - r * 0.05);
            cairo_line_to(cr, cx + i * r * 0.35, cy - r * 0.7 + std::abs(i) * r * 0.12);
        }
        c.strokeKeep(Color::parse("caramel").shade(-0.3).withAlpha(0.6), 3.0);
        cairo_new_path(cr);
    }
}

// A pile of honey pancakes with a paler one on top, then sauce, a pat of butter and the fruit.
// Since y moves up as the pile grows, the later pieces are placed from its last value and follow
// the number of pancakes.
void pancake(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    const double w = l.myW * 0.74;
    const double t = std::min(26.0, l.myH * 0.12);
    // One pancake for each full 50 units of height, kept between two and four: 130 gives 2, 180
    // gives 3, and anything from 200 up gives 4.
    const int n = std::max(2, std::min(4, static_cast<int>(l.myH / 50.0)));
    double y = l.myBottom - 30.0;
    for (int i = 0; i < n; ++i) {
        c.softEllipse(l.myCx, y, w / 2.0, t, Color::parse("honey"), kOutline);
        y -= t * 1.1;
    }
    // After the loop y is one step above the last pancake's centre. The pale one is lowered by 0.2
    // t from there, so it sits 0.9 t above that centre and overlaps it.
    c.softEllipse(l.myCx, y + t * 0.2, w / 2.0, t * 0.9, Color::parse("vanilla"), kOutline);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // The curve at the left is a run of sauce hanging over the edge, its controls reaching 2 t and
    // 2.4 t down; the straight line then crosses the top. The fill has no outline and lets the
    // pancake show through a little.
    cairo_move_to(cr, l.myCx - w * 0.3, y);
    cairo_curve_to(cr, l.myCx - w * 0.35, y + t * 2.0, l.myCx - w * 0.25, y + t * 2.4,
                   l.myCx - w * 0.2, y + t);
    cairo_line_to(cr, l.myCx + w * 0.3, y);
    cairo_close_path(cr);
    c.setColor(l.myMain.shade(-0.1).withAlpha(0.85));
    cairo_fill(cr);
    c.softRoundedBox(l.myCx - 18.0, y - 22.0, 36.0, 24.0, 6.0, Color::parse("lemon"), kOutline,
                     2.5);
    accent(c, l, l.myCx + w * 0.22, y - 6.0, w * 0.08, l.myVariant);
}

// A pudding turned out on a plate. `style` 0: custard under caramel (or the sauce of its
// fruit), 1: white panna cotta under berry sauce, 2: white blancmange with mint and berries.
void pudding(const Canvas& c, const SweetLook& l, int style) {
    plateUnder(c, l);
    // The foot is bw wide and the top 0.62 of that. Both limits on h keep the shape squat: at most
    // 0.55 of the sweet's height and 0.72 of the foot's width.
    const double bw = std::min(l.myW * 0.7, l.myH * 0.95);
    const double bottom = l.myBottom - 30.0;
    const double h = std::min(l.myH * 0.55, bw * 0.72);
    const double tw = bw * 0.62;
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, l.myCx - tw / 2.0, bottom - h);
    cairo_line_to(cr, l.myCx + tw / 2.0, bottom - h);
    cairo_line_to(cr, l.myCx + bw / 2.0, bottom);
    cairo_curve_to(cr, l.myCx + bw / 4.0, bottom + 10.0, l.myCx - bw / 4.0, bottom + 10.0,
                   l.myCx - bw / 2.0, bottom);
    cairo_close_path(cr);
    const Color body =
        style == 0 ? l.myMain : Color::parse("white").mix(Color::parse("vanilla"), 0.3);
    c.fillVertical(bottom - h, bottom, body.shade(0.45), body.shade(0.1));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    // The path of the sauce cap, a little wider than the body because the body widens downwards.
    // With bw at 200 the body gains 9.5 units a side in the first quarter of its height, and the
    // cap's lower corners stand 10 out. Its lower edge waves between the two corners. Colour is
    // settled further down.
    cairo_move_to(cr, l.myCx - tw / 2.0 - 2.0, bottom - h);
    cairo_line_to(cr, l.myCx + tw / 2.0 + 2.0, bottom - h);
    cairo_line_to(cr, l.myCx + tw / 2.0 + 10.0, bottom - h + h * 0.22);
    cairo_curve_to(cr, l.myCx + tw * 0.2, bottom - h + h * 0.32, l.myCx - tw * 0.2,
                   bottom - h + h * 0.15, l.myCx - tw / 2.0 - 10.0, bottom - h + h * 0.25);
    cairo_close_path(cr);
    // A blancmange takes no sauce: the cap's path is dropped unpainted, and the return skips the
    // cream and the accent too. Without the new path the cap would run into the berries' outlines.
    if (style == 2) {
        cairo_new_path(cr);
        for (int k = 0; k < 3; ++k) {
            fruit(c, Fruit::Berry, l.myCx - tw * 0.3 + k * tw * 0.3, bottom - h - tw * 0.03,
                  tw * 0.1);
        }
        // The berries sit on the top and the leaves on the middle berries.
        leaves(c, l.myCx + tw * 0.05, bottom - h - tw * 0.16, tw * 0.14);
        return;
    }
    // Caramel on a custard pudding; a fruit or tea pudding wears a sauce of its own colour.
    const bool caramel = style == 0 && (l.myFruit == Fruit::None || l.myFruit == Fruit::Pumpkin);
    // Style 1 wins over any fruit and is berry sauce. With style 0, no fruit or a pumpkin means
    // caramel, so fruitColor is reached just for the other fruits, with the main colour as its
    // fallback.
    const Color sauce = style == 1 ? Color::parse("berry")
                        : caramel  ? Color::parse("caramel")
                                   : fruitColor(l.myFruit, l.myMain);
    c.fillVertical(bottom - h, bottom - h * 0.7, sauce,
                   caramel ? Color::parse("cocoa") : sauce.shade(-0.25));
    c.strokeKeep(kOutline, 2.5);
    cairo_new_path(cr);
    // The swirl rests on the sauce and the accent on the swirl, so they keep this order. Their
    // heights are measured from the top of the body in parts of its top width, tw, and so grow
    // with it.
    cream(c, l.myCx, bottom - h - tw * 0.16, tw * 0.26, Color::parse("white"));
    accent(c, l, l.myCx, bottom - h - tw * 0.38, tw * 0.12, l.myVariant);
}

// Built from back to front: the pale glass, the jelly inside it, fruit pieces, the rim, cream and
// accent, and last the streak of light on the glass. The glass is half clear, yet the jelly is
// painted over it rather than behind it, so its colour stays strong.
void jelly(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    const double w = std::min(l.myW * 0.7, l.myH * 1.0);
    const double bottom = l.myBottom - 10.0;
    const double top = l.top() + l.myH * 0.25;
    cairo_t* cr = c.cr();
    glassBody(c, l.myCx - w / 2.0, l.myCx + w / 2.0, top, bottom);
    c.setColor(Color::parse("white").withAlpha(0.45));
    cairo_fill_preserve(cr);
    c.strokeKeep(Color::parse("sea").shade(-0.2), 3.0);
    cairo_new_path(cr);
    // The jelly starts 18% below the rim and is inset at the sides and foot, which leaves a strip
    // of bare glass round it. With the rim at 100 and the foot at 300, its surface is at 136.
    const double fill = top + (bottom - top) * 0.18;
    glassBody(c, l.myCx - w * 0.46, l.myCx + w * 0.46, fill, bottom - 6.0);
    c.fillVertical(fill, bottom, l.myMain.shade(0.25).withAlpha(0.85), l.myMain.withAlpha(0.95));
    cairo_new_path(cr);
    // Three pieces hang at 0.35, 0.55 and 0.35 of the jelly's depth. Their colour is thinned to
    // 0.8 so that they seem to lie inside the jelly, not on it.
    for (int i = 0; i < 3; ++i) {
        topping(c, l.myCx - w * 0.22 + i * w * 0.22,
                fill + (bottom - fill) * (0.35 + 0.2 * (i % 2)), w * 0.08,
                l.myAccent.withAlpha(0.8), 3);
    }
    c.ellipse(l.myCx, top, w / 2.0, 10.0);
    c.strokeKeep(Color::parse("sea").shade(-0.2), 3.0);
    cairo_new_path(cr);
    cream(c, l.myCx, fill - w * 0.08, w * 0.2, Color::parse("white"));
    accent(c, l, l.myCx + w * 0.05, fill - w * 0.25, w * 0.08, 0);
    // The streak begins with a move_to and no new path, so it counts on the accent leaving no path
    // behind; a leftover would be stroked in white as well.
    cairo_move_to(cr, l.myCx - w * 0.36, top + 14.0);
    cairo_line_to(cr, l.myCx - w * 0.3, bottom - 18.0);
    c.strokeKeep(Color::parse("white").withAlpha(0.8), 6.0);
    cairo_new_path(cr);
}

// Even variants stand in a cone and odd ones in a glass. Each branch draws its holder and leaves
// the height of its mouth in scoopBase, from which scoops, sauce and fruit are placed. Higher
// digits of the variant give the scoops and the sauce: 8 is a cone with two scoops and berry
// sauce.
void iceCream(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    const double r = std::min(l.myW * 0.24, l.myH * 0.2);
    const double bottom = l.myBottom - 10.0;
    cairo_t* cr = c.cr();
    const bool cone = l.myVariant % 2 == 0;
    double scoopBase;
    if (cone) {
        const double coneTop = bottom - l.myH * 0.5;
        cairo_new_path(cr);
        cairo_move_to(cr, l.myCx - r * 1.05, coneTop);
        cairo_line_to(cr, l.myCx + r * 1.05, coneTop);
        cairo_line_to(cr, l.myCx, bottom);
        cairo_close_path(cr);
        c.fillVertical(coneTop, bottom, Color::parse("honey").shade(0.2), Color::parse("caramel"));
        c.strokeKeep(kOutline, 3.0);
        cairo_new_path(cr);
        scoopBase = coneTop;
    } else {
        const double cupTop = bottom - l.myH * 0.3;
        glassBody(c, l.myCx - r * 1.4, l.myCx + r * 1.4, cupTop, bottom);
        c.fillVertical(cupTop, bottom, Color::parse("white"), Color::parse("sky"));
        c.strokeKeep(kOutline, 3.0);
        cairo_new_path(cr);
        scoopBase = cupTop;
    }
    // One, two or three scoops by ID, with a sauce over the top one on every other sweet, so
    // that ice creams of plain ingredients still differ.
    const int scoops = 1 + (l.myVariant / 2) % 3;
    double crown = scoopBase - r * 0.55;
    // Each case puts crown slightly below the top of its highest scoop, since the sauce and the
    // fruit hang from it. A single scoop is centred 0.6 r up with half-height r, so its top is at
    // 1.6 r and crown at 1.5 r. The third scoop is drawn last, over the two that carry it.
    if (scoops == 1) {
        c.softEllipse(l.myCx, scoopBase - r * 0.6, r * 1.15, r, l.myMain.shade(0.3), kOutline);
        crown = scoopBase - r * 1.5;
    } else {
        c.softEllipse(l.myCx - r * 0.55, scoopBase - r * 0.55, r, r * 0.9, l.mySecond.shade(0.3),
                      kOutline);
        c.softEllipse(l.myCx + r * 0.55, scoopBase - r * 0.6, r, r * 0.9, l.myMain.shade(0.3),
                      kOutline);
        crown = scoopBase - r * 1.4;
        if (scoops == 3) {
            c.softEllipse(l.myCx, scoopBase - r * 1.45, r, r * 0.9, l.myAccent.shade(0.35),
                          kOutline);
            crown = scoopBase - r * 2.3;
        }
    }
    // The sauce comes in runs of six variants: 6 to 11 wear berry and 18 to 23 choco, while 0 to 5
    // and 12 to 17 have none. Cone and scoop number repeat every six, so each combination turns up
    // with and without sauce.
    if ((l.myVariant / 6) % 2 == 1) {
        const Color sauce = (l.myVariant / 12) % 2 ? Color::parse("choco") : Color::parse("berry");
        cairo_new_path(cr);
        cairo_move_to(cr, l.myCx - r * 0.7, crown + r * 0.45);
        // The upper edge is an arc near the crown of the scoop; the four line points below it,
        // between 0.5 r and 0.9 r under crown, make the uneven drips.
        cairo_curve_to(cr, l.myCx - r * 0.3, crown + r * 0.1, l.myCx + r * 0.3, crown + r * 0.1,
                       l.myCx + r * 0.7, crown + r * 0.45);
        cairo_line_to(cr, l.myCx + r * 0.55, crown + r * 0.8);
        cairo_line_to(cr, l.myCx + r * 0.3, crown + r * 0.5);
        cairo_line_to(cr, l.myCx - r * 0.1, crown + r * 0.9);
        cairo_line_to(cr, l.myCx - r * 0.4, crown + r * 0.55);
        cairo_close_path(cr);
        c.setColor(sauce.shade(0.1));
        cairo_fill_preserve(cr);
        c.strokeKeep(kOutline, 2.0);
        cairo_new_path(cr);
    }
    // The fruit sits in the top scoop (seeds scattered wide stay on it).
    if (l.myFruit == Fruit::None) {
        topping(c, l.myCx, crown - r * 0.05, r * 0.35, Color::parse("red"), l.myVariant);
    } else {
        fruit(c, l.myFruit, l.myCx, crown + r * 0.1, r * 0.35);
    }
}

// The fruit of a parfait's name; a parfait of no one fruit takes a mix.
Fruit parfaitFruit(const SweetLook& l, int piece) {
    // Neighbouring piece numbers pick neighbouring entries, so pieces 0, 1 and 2 of a mixed
    // parfait are three different fruits, and the variant sets which comes first. Variant 4 gives
    // orange, cherry, kiwi. Piece and variant must not add up to less than zero, as the sum is
    // used as an index.
    const Fruit mixed[] = {Fruit::Kiwi, Fruit::Orange, Fruit::Cherry};
    return l.myFruit == Fruit::None ? mixed[(piece + l.myVariant) % 3] : l.myFruit;
}

void parfait(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    const double w = std::min(l.myW * 0.52, l.myH * 0.42);
    const double bottom = l.myBottom - 10.0;
    const double top = l.top() + l.myH * 0.3;
    cairo_t* cr = c.cr();
    c.softEllipse(l.myCx, bottom - 8.0, w * 0.45, 10.0, Color::parse("white"), Color::parse("sea"),
                  3.0);
    cairo_new_path(cr);
    cairo_move_to(cr, l.myCx - 8.0, bottom - 10.0);
    cairo_line_to(cr, l.myCx - 8.0, bottom - l.myH * 0.15);
    cairo_line_to(cr, l.myCx + 8.0, bottom - l.myH * 0.15);
    cairo_line_to(cr, l.myCx + 8.0, bottom - 10.0);
    c.setColor(Color::parse("white").withAlpha(0.7));
    cairo_fill_preserve(cr);
    c.strokeKeep(Color::parse("sea"), 2.5);
    cairo_new_path(cr);
    const double gb = bottom - l.myH * 0.15;
    const Color layers[] = {l.myMain, Color::parse("white"), l.mySecond, Color::parse("vanilla")};
    // Four bands of equal height, each a trapezium whose lower edge is the next one's upper edge.
    // The width factor falls from 1 to 0.65; the third band goes from 0.825 to 0.7375. The outline
    // of the glass below uses the same 0.65 and must change with it.
    for (int i = 0; i < 4; ++i) {
        const double y0 = top + (gb - top) * i / 4.0;
        const double y1 = top + (gb - top) * (i + 1) / 4.0;
        const double t0 = 1.0 - 0.35 * i / 4.0;
        const double t1 = 1.0 - 0.35 * (i + 1) / 4.0;
        cairo_new_path(cr);
        cairo_move_to(cr, l.myCx - w / 2.0 * t0, y0);
        cairo_line_to(cr, l.myCx + w / 2.0 * t0, y0);
        cairo_line_to(cr, l.myCx + w / 2.0 * t1, y1);
        cairo_line_to(cr, l.myCx - w / 2.0 * t1, y1);
        cairo_close_path(cr);
        c.setColor(layers[i].shade(0.15));
        cairo_fill(cr);
    }
    // These pieces lie at 0.6 of the depth, in the third band, and are drawn before the outline so
    // that the glass closes over them. Numbers 1 to 3 still give three different fruits in a mixed
    // parfait.
    for (int i = 0; i < 3; ++i) {
        fruit(c, parfaitFruit(l, i + 1), l.myCx - w * 0.22 + i * w * 0.22, top + (gb - top) * 0.6,
              w * 0.08);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, l.myCx - w / 2.0, top);
    cairo_line_to(cr, l.myCx + w / 2.0, top);
    cairo_line_to(cr, l.myCx + w / 2.0 * 0.65, gb);
    cairo_line_to(cr, l.myCx - w / 2.0 * 0.65, gb);
    cairo_close_path(cr);
    c.strokeKeep(Color::parse("sea").shade(-0.2), 3.0);
    cairo_new_path(cr);
    // The cream is drawn after the glass and hides the middle of the rim. The honey-coloured stick
    // follows, so it stands in front of the cream, and its lower end stops 0.15 w above the rim.
    cream(c, l.myCx, top - w * 0.12, w * 0.38, Color::parse("white"));
    c.softRoundedBox(l.myCx + w * 0.1, top - w * 0.75, w * 0.14, w * 0.6, 4.0,
                     Color::parse("honey"), kOutline, 2.5);
    // The parfait's fruit: one piece against the rim, two on the cream.
    const double r = std::max(w * 0.15, 17.0);
    // The floor of 17 units takes over when w is below about 113, so the fruit on a narrow glass
    // does not shrink with it. The three pieces come last, over cream and stick.
    fruit(c, parfaitFruit(l, 0), l.myCx - w * 0.44, top - r * 0.3, r * 1.1);
    fruit(c, parfaitFruit(l, 1), l.myCx - w * 0.1, top - w * 0.3 - r * 0.7, r);
    fruit(c, parfaitFruit(l, 2), l.myCx + w * 0.36, top - r * 1.1, r * 0.9);
}

// Two triangular halves side by side, the second 6 units higher and drawn over the first. Their
// centres are 0.95 w apart, so their feet overlap by 0.05 w.
void sandwich(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    for (int k = 0; k < 2; ++k) {
        const double w = std::min(l.myW * 0.42, l.myH * 0.8);
        const double cx = l.myCx + (k == 0 ? -w * 0.45 : w * 0.5);
        const double bottom = l.myBottom - 26.0 - k * 6.0;
        const double top = bottom - w * 0.95;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - w / 2.0, bottom);
        cairo_line_to(cr, cx, top);
        cairo_line_to(cr, cx + w / 2.0, bottom);
        cairo_close_path(cr);
        c.setColor(Color::parse("vanilla").shade(0.3));
        cairo_fill_preserve(cr);
        // One path, two strokes: the broad caramel line is the crust, and the thin outline runs
        // along its middle. The order cannot be swapped, or the crust would cover the outline.
        c.strokeKeep(Color::parse("caramel"), 8.0);
        c.strokeKeep(kOutline, 2.0);
        cairo_new_path(cr);
        // The filling lies 55% of the way down, where the triangle is 0.275 w to a side. Reaching
        // 0.32 w, the white band swells 0.045 w past the bread on each side. The toppings are
        // drawn over it.
        const double my = top + (bottom - top) * 0.55;
        cairo_move_to(cr, cx - w * 0.32, my);
        cairo_line_to(cr, cx + w * 0.32, my);
        c.strokeKeep(Color::parse("white"), 22.0);
        cairo_new_path(cr);
        for (int i = -1; i <= 1; ++i) {
            topping(c, cx + i * w * 0.18, my, w * 0.06, l.myMain, 2);
        }
    }
}

// Even variants give three balls on a stick, odd ones a pair of round cakes, and the latter alone
// ask for a shadow. The dish appears for variants 16 to 31 of every 32 and has to be drawn first,
// as everything else rests on it.
void mochi(const Canvas& c, const SweetLook& l) {
    const double r = std::min(l.myW * 0.2, l.myH * 0.36);
    cairo_t* cr = c.cr();
    if ((l.myVariant / 16) % 2 == 1) {
        // Served on a leaf-green dish with dark syrup.
        c.softEllipse(l.myCx, l.myBottom - 14.0, l.myW * 0.48, 16.0,
                      Color::parse("mint").shade(0.2), Color::parse("leaf"), 3.0);
    }
    if (l.myVariant % 2 == 0) {
        // The stick goes down before the balls, which hide all but its ends and the gaps. It rises
        // to the right at nearly the slope of the balls: 0.9 r over 6.2 r against 0.3 r over 1.9
        // r. The balls are 1.9 r apart and 1.9 r wide, so they just meet.
        cairo_new_path(cr);
        cairo_move_to(cr, l.myCx - r * 3.0, l.myBottom - r * 0.7);
        cairo_line_to(cr, l.myCx + r * 3.2, l.myBottom - r * 1.6);
        c.strokeKeep(Color::parse("wood"), 8.0);
        cairo_new_path(cr);
        const Color cols[] = {l.myMain.shade(0.45), Color::parse("white"), l.mySecond.shade(0.3)};
        for (int i = 0; i < 3; ++i) {
            c.softEllipse(l.myCx - r * 1.9 + i * r * 1.9, l.myBottom - r * 1.0 - i * r * 0.3,
                          r * 0.95, r * 0.9, cols[i], kOutline);
        }
    } else {
        shadow(c, l);
        c.softEllipse(l.myCx - r * 0.9, l.myBottom - 12.0 - r * 0.7, r * 1.1, r * 0.8,
                      l.myMain.shade(0.6), kOutline);
        c.softEllipse(l.myCx + r * 0.9, l.myBottom - 12.0 - r * 0.7, r * 1.1, r * 0.8,
                      Color::parse("white"), kOutline);
        topping(c, l.myCx + r * 0.9, l.myBottom - 12.0 - r * 1.55, r * 0.3, l.myAccent, 0);
    }
}

// An open box with four truffles in a row. They are drawn after the box, centred half a radius
// above its edge, so their lower parts overlap its front. The row is symmetric: centres at -0.33,
// -0.11, 0.11 and 0.33 of w.
void truffle(const Canvas& c, const SweetLook& l) {
    const double w = l.myW * 0.86;
    const double bottom = l.myBottom - 10.0;
    const double h = std::min(l.myH * 0.42, w * 0.3);
    c.softRoundedBox(l.myCx - w / 2.0, bottom - h, w, h, 16.0, Color::parse("rose"), kOutline);
    const double r = std::min(w * 0.12, l.myH * 0.3);
    const Color cols[] = {Color::parse("choco"), l.myMain, Color::parse("cocoa"), l.mySecond};
    for (int i = 0; i < 4; ++i) {
        c.softEllipse(l.myCx - w * 0.33 + i * w * 0.22, bottom - h - r * 0.5, r, r * 0.85, cols[i],
                      kOutline);
    }
    cairo_t* cr = c.cr();
    // Every second truffle, the first and the third, gets a white zigzag. Four steps of 0.3 r take
    // it from -0.6 r to 0.6 r about the centre.
    for (int i = 0; i < 4; i += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, l.myCx - w * 0.33 + i * w * 0.22 - r * 0.6, bottom - h - r * 0.7);
        for (int k = 1; k <= 4; ++k) {
            cairo_line_to(cr, l.myCx - w * 0.33 + i * w * 0.22 - r * 0.6 + k * r * 0.3,
                          bottom - h - r * 0.7 + ((k % 2) ? -6.0 : 6.0));
        }
        c.strokeKeep(Color::parse("white"), 4.0);
    }
    // The last zigzag is still the current path after its stroke. It has to go before the label's
    // ellipse is added, or the lemon fill would take in the zigzag as well.
    cairo_new_path(cr);
    c.ellipse(l.myCx, bottom - h * 0.5, w * 0.12, h * 0.25);
    c.setColor(Color::parse("lemon"));
    cairo_fill(cr);
}

// A crepe folded into a cone in a paper wrap, cream and fruit at its mouth.
void crepe(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    cairo_t* cr = c.cr();
    // The mouth of the cone lies 30% below the top, and the space above it is for cream and fruit.
    // With a look of 300 by 300, w is 186, the crepe 270 high and the mouth 81 below its top.
    const double w = std::min(l.myW * 0.62, l.myH * 0.72);
    const double bottom = l.myBottom - 8.0;
    const double top = bottom - std::min(l.myH * 0.9, w * 1.55);
    const double mouth = top + (bottom - top) * 0.3;
    // Cream, sauce and fruit are drawn before the cone, whose front then covers their lower parts
    // and makes them look tucked in.
    cream(c, l.myCx - w * 0.2, mouth - w * 0.04, w * 0.2, Color::parse("white"));
    cream(c, l.myCx + w * 0.17, mouth - w * 0.08, w * 0.22, Color::parse("white"));
    if (l.myFruit == Fruit::None) {
        // The plain crepe is the classic: banana and chocolate sauce.
        drizzle(c, l.myCx - w * 0.35, l.myCx + w * 0.35, mouth - w * 0.12, w * 0.04,
                Color::parse("choco"), 4.0);
        fruit(c, Fruit::Banana, l.myCx - w * 0.05, mouth - w * 0.24, w * 0.12);
        fruit(c, Fruit::Banana, l.myCx + w * 0.33, mouth - w * 0.04, w * 0.1);
    } else {
        fruit(c, l.myFruit, l.myCx - w * 0.02, mouth - w * 0.22, w * 0.13);
        fruit(c, l.myFruit, l.myCx + w * 0.33, mouth - w * 0.04, w * 0.11);
        fruit(c, l.myFruit, l.myCx - w * 0.36, mouth - w * 0.02, w * 0.1);
    }
    // Half the width of the blunt foot. The cone, its fold line and the paper wrap all use it, so
    // they narrow to the same place.
    const double tip = w * 0.05;
    cairo_new_path(cr);
    cairo_move_to(cr, l.myCx - w / 2.0, mouth);
    cairo_curve_to(cr, l.myCx - w * 0.2, mouth + w * 0.1, l.myCx + w * 0.2, mouth + w * 0.1,
                   l.myCx + w / 2.0, mouth);
    cairo_line_to(cr, l.myCx + tip, bottom);
    cairo_line_to(cr, l.myCx - tip, bottom);
    cairo_close_path(cr);
    c.fillVertical(mouth, bottom, Color::parse("honey").shade(0.5),
                   Color::parse("honey").shade(0.1));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    cairo_move_to(cr, l.myCx - w * 0.46, mouth + 4.0);
    cairo_line_to(cr, l.myCx + tip * 0.6, bottom - 6.0);
    c.strokeKeep(Color::parse("caramel"), 3.0);
    cairo_new_path(cr);
    // The paper wrap over the lower half, its top edge cut in points.
    const double wrapTop = mouth + (bottom - mouth) * 0.45;
    // Half the cone's width at the height of the wrap's edge, plus 4 units so the paper stands
    // clear of it. The edge is 45% of the way down, hence the 0.45 here: with w at 200 and tip at
    // 10 it is 100 - 40.5 + 4 = 63.5. The two factors must stay equal.
    const double half = w / 2.0 - (w / 2.0 - tip) * 0.45 + 4.0;
    cairo_move_to(cr, l.myCx - half, wrapTop);
    // Six equal steps cross the whole edge, odd points 9 units higher, which gives three teeth.
    // The sixth lands level with the start, on the right-hand side.
    for (int k = 1; k <= 6; ++k) {
        cairo_line_to(cr, l.myCx - half + 2.0 * half * k / 6.0, wrapTop + (k % 2 ? -9.0 : 0.0));
    }
    cairo_line_to(cr, l.myCx + tip + 3.0, bottom + 2.0);
    cairo_line_to(cr, l.myCx - tip - 3.0, bottom + 2.0);
    cairo_close_path(cr);
    // The variant picks the paper by its remainder, so it must not be negative: in C++ that would
    // give a negative index.
    const char* papers[] = {"pink", "sky", "mint", "lemon"};
    c.fillVertical(wrapTop, bottom, Color::parse("white"),
                   Color::parse(papers[l.myVariant % 4]).shade(0.2));
    c.strokeKeep(kOutline, 2.5);
    cairo_new_path(cr);
}

// Two round pancakes with sweet bean paste between them, branded on top.
void dorayaki(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    const double w = l.myW * 0.72;
    const double t = std::min(30.0, l.myH * 0.14);
    // The line the three layers are placed from. The filling spans 0.5 t above to 0.7 t below it
    // and the upper cake reaches 0.5 t below, so in the middle a strip of 0.2 t of paste shows.
    // The cakes must be drawn in the order bottom, paste, top for this.
    const double mid = l.myBottom - 30.0 - t * 1.3;
    const Color cake = Color::parse("caramel").mix(Color::parse("honey"), 0.4);
    c.softEllipse(l.myCx, mid + t * 0.9, w / 2.0, t, cake.shade(0.1), kOutline);
    c.softEllipse(l.myCx, mid + t * 0.1, w * 0.47, t * 0.6,
                  Color::parse("choco").mix(l.myMain, 0.25), kOutline);
    c.softEllipse(l.myCx, mid - t * 0.7, w / 2.0, t * 1.2, cake.shade(-0.05), kOutline);
    c.ellipse(l.myCx - w * 0.12, mid - t * 1.1, w * 0.2, t * 0.35);
    c.setColor(Color::parse("honey").shade(0.4).withAlpha(0.7));
    cairo_fill(c.cr());
    // The brand is an outlined ellipse with no fill, so the cake's colour shows through it. It is
    // sized from t, not w, and keeps its proportions on a wide cake.
    c.ellipse(l.myCx + w * 0.08, mid - t * 0.8, t * 0.5, t * 0.32);
    c.strokeKeep(Color::parse("cocoa"), 3.0);
    cairo_new_path(c.cr());
}

// Chestnut cream piped in strands over a dome on a small base, a chestnut on top.
void montBlanc(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.62, l.myH * 0.9);
    const double bottom = l.myBottom - 24.0;
    const double baseH = w * 0.2;
    const double baseTop = bottom - baseH;
    c.softRoundedBox(l.myCx - w * 0.46, baseTop, w * 0.92, baseH, 10.0, Color::parse("honey"),
                     kOutline);
    const double domeTop = baseTop - std::min(l.myH * 0.6, w * 0.8);
    const Color chestnut = l.myMain.mix(Color::parse("caramel"), 0.55).shade(0.15);
    // A cubic curve with level controls climbs to three quarters of their height, so the controls
    // are raised by a third more than the dome. For a dome of 120, lift is 40, the controls are
    // 160 up and the curve peaks at 120, less half a unit as its ends start 2 below baseTop.
    const double lift = (baseTop - domeTop) / 3.0;
    cairo_new_path(cr);
    cairo_move_to(cr, l.myCx - w * 0.44, baseTop + 2.0);
    cairo_curve_to(cr, l.myCx - w * 0.44, domeTop - lift, l.myCx + w * 0.44, domeTop - lift,
                   l.myCx + w * 0.44, baseTop + 2.0);
    cairo_close_path(cr);
    c.fillVertical(domeTop, baseTop, chestnut.shade(0.25), chestnut.shade(-0.05));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    // Nine strands start 0.095 w apart on the base and draw together to 0.015 w at the top. The
    // outer ones start 0.38 w from the middle, inside the dome's 0.44 w. Their upper ends are
    // later hidden by the cream.
    for (int i = -4; i <= 4; ++i) {
        cairo_move_to(cr, l.myCx + i * w * 0.095, baseTop);
        cairo_curve_to(cr, l.myCx + i * w * 0.1, baseTop - (baseTop - domeTop) * 0.5,
                       l.myCx + i * w * 0.05, domeTop + 12.0, l.myCx + i * w * 0.015,
                       domeTop + 6.0);
    }
    c.strokeKeep(chestnut.shade(-0.3), 3.5);
    cairo_new_path(cr);
    cream(c, l.myCx, domeTop + 2.0, w * 0.13, Color::parse("white"));
    c.softEllipse(l.myCx, domeTop - w * 0.08, w * 0.09, w * 0.075,
                  Color::parse("cocoa").shade(0.15), kOutline);
}

// A round pie with a lattice over its filling and a crimped rim.
void pie(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double w = l.myW * 0.82;
    const double side = std::min(34.0, l.myH * 0.18);
    const double ry = std::min(w * 0.26, l.myH * 0.3);
    const double topY = l.myBottom - 26.0 - side;
    const Color crust = Color::parse("honey").mix(Color::parse("caramel"), 0.35);
    // The crust's wall is made of a lower ellipse, a plain rectangle that covers that ellipse's
    // upper outline, and an upper ellipse holding the filling. All three share the width w, so the
    // sides line up.
    c.softEllipse(l.myCx, topY + side, w / 2.0, ry, crust.shade(-0.15), kOutline);
    cairo_rectangle(cr, l.myCx - w / 2.0, topY, w, side);
    c.setColor(crust.shade(-0.15));
    cairo_fill(cr);
    c.softEllipse(l.myCx, topY, w / 2.0, ry, fruitColor(l.myFruit, l.myMain).shade(0.1), kOutline);
    // Chestnut and apple pies are closed, cherry pies latticed, pumpkin pies open under
    // cream; the others closed or latticed by ID.
    const bool open = l.myFruit == Fruit::Pumpkin;
    const bool closed = l.myFruit == Fruit::Chestnut || l.myFruit == Fruit::Apple ||
                        (l.myFruit != Fruit::Cherry && !open && l.myVariant % 2 == 1);
    if (closed) {
        // A closed top, golden, with steam vents and a glaze shine.
        // A chestnut pie wears a dark glaze.
        const Color top =
            l.myFruit == Fruit::Chestnut ? Color::parse("cocoa").shade(0.15) : crust.shade(0.2);
        // The lid is slightly smaller than the filling's ellipse; the thick rim drawn further down
        // covers the ring left between them.
        c.softEllipse(l.myCx, topY, w / 2.0 - 6.0, ry - 5.0, top, kOutline, 2.0);
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, l.myCx + k * w * 0.14 - 8.0, topY - k * 4.0);
            cairo_line_to(cr, l.myCx + k * w * 0.14 + 8.0, topY - k * 4.0 - 10.0);
        }
        c.strokeKeep(crust.shade(-0.45), 4.0);
        cairo_new_path(cr);
        c.ellipse(l.myCx - w * 0.15, topY - ry * 0.45, w * 0.12, ry * 0.14);
        c.setColor(Color::parse("white").withAlpha(0.5));
        cairo_fill(cr);
        // This choice is made for closed pies alone. Apple pies have the leaves at every variant,
        // others when variant / 4 is odd: a closed pie of variant 5 has them, one of variant 1
        // does not.
        if ((l.myVariant / 4) % 2 == 1 || l.myFruit == Fruit::Apple) {
            // Pastry leaves laid on the top.
            for (int k = -1; k <= 1; k += 2) {
                c.ellipse(l.myCx + k * w * 0.16, topY + ry * 0.3, w * 0.1, ry * 0.22);
                c.fillVertical(topY, topY + ry, crust.shade(0.35), crust.shade(-0.05));
                c.strokeKeep(kOutline, 2.0);
                cairo_new_path(cr);
            }
            accent(c, l, l.myCx, topY + ry * 0.25, w * 0.07, 1);
        }
    }
    // The strips run past the pie, so a clip to its top trims them. A cairo clip can be narrowed
    // but not widened again, hence the save before it and the restore after; without the restore
    // the rim and the fruit would be cut off too.
    cairo_save(cr);
    c.ellipse(l.myCx, topY, w / 2.0 - 6.0, ry - 5.0);
    cairo_clip(cr);
    // The loop body is skipped for closed and open pies. Otherwise each direction lays seven
    // slanted strips, the second set passing over the first. Stroking 15 wide and then 11 on the
    // same path leaves a 2-unit outline along both sides of a strip.
    for (int dir = -1; dir <= 1 && !closed && !open; dir += 2) {
        for (int k = -3; k <= 3; ++k) {
            const double x = l.myCx + k * w * 0.14;
            cairo_move_to(cr, x - dir * ry * 0.6, topY - ry);
            cairo_line_to(cr, x + dir * ry * 0.6, topY + ry);
        }
        c.strokeKeep(kOutline, 15.0);
        c.strokeKeep(crust.shade(0.25), 11.0);
        cairo_new_path(cr);
    }
    cairo_restore(cr);
    // The rim uses the same double stroke, 13 and then 9, and covers the trimmed ends of the
    // lattice. The sixteen crimp marks follow the very same ellipse, one every 22.5 degrees, so
    // they sit in the middle of the band.
    c.ellipse(l.myCx, topY, w / 2.0 - 3.0, ry - 2.0);
    c.strokeKeep(kOutline, 13.0);
    c.strokeKeep(crust.shade(0.1), 9.0);
    cairo_new_path(cr);
    for (int i = 0; i < 16; ++i) {
        const double a = 2.0 * M_PI * i / 16.0;
        c.ellipse(l.myCx + std::cos(a) * (w / 2.0 - 3.0), topY + std::sin(a) * (ry - 2.0), 3.0,
                  3.0);
    }
    c.setColor(crust.shade(-0.3));
    cairo_fill(cr);
    if (open) {
        for (int k = 0; k < 5; ++k) {
            const double a = 2.0 * M_PI * k / 5.0 + 0.3;
            cream(c, l.myCx + std::cos(a) * w * 0.26, topY + std::sin(a) * ry * 0.45, w * 0.06,
                  Color::parse("white"));
        }
    }
    if (l.myFruit != Fruit::None) {
        // The pie's fruit laid on its top.
        fruit(c, l.myFruit, l.myCx - w * 0.16, topY - ry * 0.1, w * 0.09);
        fruit(c, l.myFruit, l.myCx + w * 0.14, topY + ry * 0.2, w * 0.09);
    }
}

// A whole apple baked soft: cored, with cream and a cinnamon stick in its top.
void bakedApple(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double r = std::min(l.myW * 0.3, l.myH * 0.36);
    const double cy = l.myBottom - 26.0 - r * 0.9;
    const Color apple = Color::parse("red").mix(l.myMain, 0.25);
    // Two outlined lobes make the apple's sides. The third ellipse has no outline and is painted
    // over the middle, hiding the lines where the lobes cross while their outer edges stay.
    c.softEllipse(l.myCx - r * 0.3, cy, r * 0.8, r * 0.92, apple, kOutline);
    c.softEllipse(l.myCx + r * 0.3, cy, r * 0.8, r * 0.92, apple, kOutline);
    c.ellipse(l.myCx, cy + r * 0.05, r * 0.85, r * 0.8);
    c.fillVertical(cy - r, cy + r, apple.shade(0.1), apple.shade(-0.2));
    cairo_new_path(cr);
    c.ellipse(l.myCx - r * 0.45, cy - r * 0.15, r * 0.16, r * 0.3);
    c.setColor(Color::parse("white").withAlpha(0.45));
    cairo_fill(cr);
    // Three runs of caramel start from the cored top, the middle one 0.15 r longer. The caramel
    // pool is drawn after them and covers their upper ends, so they seem to flow out of it.
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, l.myCx + i * r * 0.28, cy - r * 0.72);
        cairo_curve_to(cr, l.myCx + i * r * 0.3, cy - r * 0.4, l.myCx + i * r * 0.34, cy - r * 0.3,
                       l.myCx + i * r * 0.3, cy - r * 0.2 + (i == 0 ? r * 0.15 : 0.0));
    }
    c.strokeKeep(Color::parse("caramel"), 9.0);
    cairo_new_path(cr);
    c.softEllipse(l.myCx, cy - r * 0.74, r * 0.42, r * 0.15, Color::parse("caramel"), kOutline);
    cream(c, l.myCx - r * 0.08, cy - r * 0.86, r * 0.24, Color::parse("white"));
    // The stick is one line stroked twice, 15 and then 10 wide, which gives it an outline of 2.5
    // units along each side. It is drawn after the cream and so stands in front of it.
    cairo_move_to(cr, l.myCx + r * 0.08, cy - r * 0.78);
    cairo_line_to(cr, l.myCx + r * 0.42, cy - r * 1.42);
    c.strokeKeep(kOutline, 15.0);
    c.strokeKeep(Color::parse("cocoa").shade(0.2), 10.0);
    cairo_new_path(cr);
}

// Sherbet: icy round scoops in a footed glass, with a mint leaf.
void sherbet(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double r = std::min(l.myW * 0.22, l.myH * 0.2);
    const double bottom = l.myBottom - 8.0;
    const double stemTop = bottom - std::min(l.myH * 0.3, r * 1.6);
    c.softEllipse(l.myCx, bottom - 4.0, r * 1.1, 8.0, Color::parse("white"), Color::parse("sea"),
                  2.5);
    cairo_rectangle(cr, l.myCx - 6.0, stemTop, 12.0, bottom - stemTop - 6.0);
    c.setColor(Color::parse("white").withAlpha(0.8));
    cairo_fill_preserve(cr);
    c.strokeKeep(Color::parse("sea"), 2.5);
    cairo_new_path(cr);
    // The bowl's edge lies 0.9 r above the stem, and every scoop, leaf and piece of fruit is
    // placed from this line. The glass is painted before the scoops, so they cover its edge.
    const double bowlTop = stemTop - r * 0.9;
    cairo_move_to(cr, l.myCx - r * 1.7, bowlTop);
    cairo_curve_to(cr, l.myCx - r * 1.5, stemTop + 4.0, l.myCx + r * 1.5, stemTop + 4.0,
                   l.myCx + r * 1.7, bowlTop);
    cairo_close_path(cr);
    c.setColor(Color::parse("white").withAlpha(0.6));
    cairo_fill_preserve(cr);
    c.strokeKeep(Color::parse("sea").shade(-0.2), 3.0);
    cairo_new_path(cr);
    const double sx[] = {-0.72, 0.72, 0.0};
    const double sy[] = {0.35, 0.35, 1.2};
    // Three scoops, or one big one, by ID.
    const bool single = (l.myVariant / 8) % 2 == 1;
    // Starting at index 2 leaves just the last entry of sx and sy, which happens for variants 8 to
    // 15 of every 16. In the full set this scoop is drawn last, over the other two. With a fruit
    // all scoops share its colour and differ by shade; without one, the last takes the second
    // colour.
    for (int i = single ? 2 : 0; i < 3; ++i) {
        const Color flavour = fruitColor(l.myFruit, i == 2 ? l.mySecond : l.myMain);
        const Color scoop = flavour.shade(i == 2 ? 0.3 : 0.4);
        c.softEllipse(l.myCx + sx[i] * r, bowlTop - sy[i] * r, r, r * 0.86, scoop, kOutline);
        // Five ice specks across the scoop, from -0.6 r to 0.6 r, alternately low and high. They
        // collect in one path, and the fill after the loop clears it for the next scoop.
        for (int d = 0; d < 5; ++d) {
            c.ellipse(l.myCx + sx[i] * r + (d - 2) * r * 0.3,
                      bowlTop - sy[i] * r + ((d % 2) ? -r * 0.3 : r * 0.2), 2.5, 2.5);
        }
        c.setColor(Color::parse("white").withAlpha(0.85));
        cairo_fill(cr);
    }
    if (l.myFruit != Fruit::None) {
        fruit(c, l.myFruit, l.myCx + r * 1.3, bowlTop - r * 0.85, r * 0.6);
    }
    // Both leaves are put in one path, so a single gradient runs over the pair and both are
    // outlined by the same stroke.
    c.ellipse(l.myCx + r * 0.45, bowlTop - r * 2.0, r * 0.42, r * 0.2);
    c.ellipse(l.myCx - r * 0.05, bowlTop - r * 2.05, r * 0.42, r * 0.2);
    c.fillVertical(bowlTop - r * 2.3, bowlTop - r * 1.8, Color::parse("mint"),
                   Color::parse("leaf"));
    c.strokeKeep(kOutline, 2.0);
    cairo_new_path(cr);
}

// A single big daifuku dusted with starch, its filling's fruit peeking from the top.
void daifuku(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double r = std::min(l.myW * 0.32, l.myH * 0.4);
    // The height is 0.78 r above the foot and serves as the centre for everything that follows.
    // The skin's controls lie r above it, but the curve itself peaks about 0.56 r above.
    const double cy = l.myBottom - 10.0 - r * 0.78;
    const Color skin = Color::parse("white").mix(l.mySecond, 0.18);
    cairo_new_path(cr);
    cairo_move_to(cr, l.myCx - r * 1.1, l.myBottom - 12.0);
    cairo_curve_to(cr, l.myCx - r * 1.25, cy - r * 1.0, l.myCx + r * 1.25, cy - r * 1.0,
                   l.myCx + r * 1.1, l.myBottom - 12.0);
    cairo_close_path(cr);
    c.fillVertical(cy - r, l.myBottom, skin.shade(0.3), skin.shade(-0.05));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    // Centred at 0.62 r, just over the peak of the skin, and drawn after it, so the piece
    // straddles the top edge.
    accent(c, l, l.myCx + r * 0.15, cy - r * 0.62, r * 0.32, 0);
    // A fixed scatter without random numbers: multiplying by 37 and 53 modulo 100 gives nine
    // different values in each direction, so the picture is the same on every run. For i = 2 they
    // are 74 and 6, which puts the speck at 0.384 r right of the centre and 0.152 r above cy.
    for (int i = 0; i < 9; ++i) {
        c.ellipse(l.myCx - r * 0.8 + (i * 37 % 100) * r * 0.016,
                  cy - r * 0.2 + (i * 53 % 100) * r * 0.008, 2.5, 2.5);
    }
    c.setColor(Color::parse("white"));
    cairo_fill(cr);
}

}  // namespace

// The siblings are asked in a fixed order and || stops at the first that returns true, so a shape
// they handle does not reach the switch even if it has a case there. Pudding, panna cotta and
// blancmange share one painter and differ by style. A shape that nobody handles draws nothing and
// reports nothing.
void SweetShapes::draw(const Canvas& c, SweetShape shape, const SweetLook& l) {
    if (FruitDishShapes::draw(c, shape, l) || DrinkShapes::draw(c, shape, l) ||
        FriedShapes::draw(c, shape, l) || BakedShapes::draw(c, shape, l) ||
        ChilledShapes::draw(c, shape, l) || WagashiShapes::draw(c, shape, l)) {
        return;
    }
    switch (shape) {
        case SweetShape::Cake:
            cake(c, l);
            break;
        case SweetShape::Roll:
            roll(c, l);
            break;
        case SweetShape::Tart:
            tart(c, l);
            break;
        case SweetShape::Cookie:
            cookie(c, l);
            break;
        case SweetShape::Cupcake:
            cupcake(c, l);
            break;
        case SweetShape::Bread:
            bread(c, l);
            break;
        case SweetShape::Macaron:
            macaron(c, l);
            break;
        case SweetShape::Madeleine:
            madeleine(c, l);
            break;
        case SweetShape::Pancake:
            pancake(c, l);
            break;
        case SweetShape::Pudding:
            pudding(c, l, 0);
            break;
        case SweetShape::PannaCotta:
            pudding(c, l, 1);
            break;
        case SweetShape::Blancmange:
            pudding(c, l, 2);
            break;
        case SweetShape::Jelly:
            jelly(c, l);
            break;
        case SweetShape::IceCream:
            iceCream(c, l);
            break;
        case SweetShape::Parfait:
            parfait(c, l);
            break;
        case SweetShape::Sandwich:
            sandwich(c, l);
            break;
        case SweetShape::Mochi:
            mochi(c, l);
            break;
        case SweetShape::Crepe:
            crepe(c, l);
            break;
        case SweetShape::Dorayaki:
            dorayaki(c, l);
            break;
        case SweetShape::MontBlanc:
            montBlanc(c, l);
            break;
        case SweetShape::Pie:
            pie(c, l);
            break;
        case SweetShape::BakedApple:
            bakedApple(c, l);
            break;
        case SweetShape::Sherbet:
            sherbet(c, l);
            break;
        case SweetShape::Daifuku:
            daifuku(c, l);
            break;
        case SweetShape::Truffle:
            truffle(c, l);
            break;
        default:
            break;
    }
}

// Adds a small mark at (x, y): for variants 2 and 3 a pair of leaves, 4 and 5 a heart, 6 and 7 a
// star, and none for 0 and 1, repeating every eight. Halving first gives each mark both an even
// and an odd variant, so it does not go hand in hand with choices made by parity. Sizes are fixed
// and do not follow the look.
void SweetShapes::garnish(const Canvas& c, const SweetLook& l, double x, double y) {
    cairo_t* cr = c.cr();
    switch ((l.myVariant / 2) % 4) {
        case 1:
            // The centres are 18 units apart and each leaf reaches 13 to a side, so the two
            // overlap by 8 in the middle.
            c.ellipse(x - 9.0, y, 13.0, 7.0);
            c.ellipse(x + 9.0, y, 13.0, 7.0);
            c.fillVertical(y - 7.0, y + 7.0, Color::parse("mint"), Color::parse("leaf"));
            c.strokeKeep(kOutline, 2.0);
            cairo_new_path(cr);
            break;
        case 2:
            cairo_new_path(cr);
            // The heart starts at its lower point, goes up the left side to the notch 6 units
            // above y, and comes back down the right side by the mirrored controls. It ends where
            // it began, so the outline meets without a separate close.
            cairo_move_to(cr, x, y + 12.0);
            cairo_curve_to(cr, x - 20.0, y, x - 12.0, y - 16.0, x, y - 6.0);
            cairo_curve_to(cr, x + 12.0, y - 16.0, x + 20.0, y, x, y + 12.0);
            c.setColor(Color::parse("choco"));
            cairo_fill_preserve(cr);
            c.strokeKeep(kOutline, 2.0);
            cairo_new_path(cr);
            break;
        case 3:
            cairo_new_path(cr);
            c.star(x, y, 13.0, 6.0, 5);
            c.fillVertical(y - 13.0, y + 13.0, Color::parse("lemon"), Color::parse("honey"));
            c.strokeKeep(kOutline, 2.0);
            cairo_new_path(cr);
            break;
        default:
            break;
    }
}
