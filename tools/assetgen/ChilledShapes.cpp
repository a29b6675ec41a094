/*
 * Paints chilled sweets, one function per shape, with draw choosing the function. Each painter
 * takes its main sizes from the look's width and height and places parts as fractions of them,
 * standing the sweet a little above myBottom, or 26 points above it where there is a plate. Parts
 * are painted back to front, so the order of calls decides what covers what; contents come before
 * the translucent glass that should tint them. Because the gradient fills and strokeKeep leave the
 * path in place, a painter clears it before the next part, or the old shape would be painted
 * again.
 */
#include "ChilledShapes.h"

#include <algorithm>
#include <cmath>

#include "SweetParts.h"

using namespace SweetParts;

namespace {

// Gelato: a paper cup heaped with two flat, wavy mounds and a little spade spoon.
void gelato(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    cairo_t* cr = c.cr();
    // The smaller of the two limits wins, so the cup keeps its proportions in a wide box as well
    // as a tall one; the other painters size themselves in much the same way.
    const double w = std::min(l.myW * 0.5, l.myH * 0.7);
    const double bottom = l.myBottom - 8.0;
    const double cupTop = bottom - w * 0.55;
    const Color colors[] = {fruitColor(l.myFruit, l.myMain).shade(0.3), l.mySecond.shade(0.4)};
    // One heaped mound or two, by ID.
    for (int k = l.myVariant % 2; k >= 0; --k) {
        const double x = l.myCx + (k ? w * 0.2 : -w * 0.16);
        const double y = cupTop - (k ? w * 0.12 : w * 0.06);
        cairo_new_path(cr);
        cairo_move_to(cr, x - w * 0.36, y + w * 0.1);
        // Seven points follow a half sine wave, with the odd ones lowered by 0.04w. Points 2, 3
        // and 4 end up about 0.24w above y, which gives the flat top, while points 1 and 5 reach
        // just 0.10w.
        for (int i = 0; i <= 6; ++i) {
            const double t = i / 6.0;
            cairo_line_to(cr, x - w * 0.36 + w * 0.72 * t,
                          y - std::sin(t * M_PI) * w * 0.28 + ((i % 2) ? w * 0.04 : 0.0));
        }
        cairo_line_to(cr, x + w * 0.36, y + w * 0.1);
        cairo_close_path(cr);
        c.fillVertical(y - w * 0.3, y + w * 0.1, colors[k].shade(0.2), colors[k].shade(-0.05));
        c.strokeKeep(kOutline, 2.5);
        cairo_new_path(cr);
        // The ridges left by the spatula.
        cairo_move_to(cr, x - w * 0.2, y - w * 0.08);
        cairo_curve_to(cr, x - w * 0.05, y - w * 0.2, x + w * 0.1, y - w * 0.05, x + w * 0.22,
                       y - w * 0.14);
        c.strokeKeep(colors[k].shade(-0.2).withAlpha(0.6), 2.5);
        cairo_new_path(cr);
    }
    // The cup comes after the mounds and hides the foot of the front one, which reaches 0.04w
    // below the rim. The fill and outline that follow work on the path this call leaves.
    glassBody(c, l.myCx - w / 2.0, l.myCx + w / 2.0, cupTop, bottom);
    const char* cups[] = {"mint", "pink", "sky", "lemon"};
    const Color cup = Color::parse(cups[l.myVariant % 4]);
    c.fillVertical(cupTop, bottom, Color::parse("white"), cup.shade(0.4));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    // Collects five dots into one path, from -0.32w to 0.32w around the centre, so a single fill
    // paints them all.
    for (int k = 0; k < 5; ++k) {
        c.ellipse(l.myCx - w * 0.32 + k * w * 0.16, cupTop + (bottom - cupTop) * 0.5, 4.0, 4.0);
    }
    c.setColor(cup.shade(-0.35));
    cairo_fill(cr);
    cairo_move_to(cr, l.myCx + w * 0.05, cupTop - w * 0.2);
    cairo_line_to(cr, l.myCx + w * 0.45, cupTop - w * 0.55);
    // Two strokes of one line make an outlined spoon: 9 wide in the outline colour, then 5 wide in
    // pink, leaving a border of 2 on each side.
    c.strokeKeep(kOutline, 9.0);
    c.strokeKeep(Color::parse("pink"), 5.0);
    cairo_new_path(cr);
    accent(c, l, l.myCx - w * 0.2, cupTop - w * 0.3, w * 0.11, 1);
}

// Soft serve: a tall swirl of cream in three turns on a waffle cone.
void softServe(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.42, l.myH * 0.36);
    const double bottom = l.myBottom - 8.0;
    // The cone takes at most 42% of the height, so the swirl has room above it.
    const double coneTop = bottom - std::min(l.myH * 0.42, w * 1.2);
    cairo_move_to(cr, l.myCx - w * 0.42, coneTop);
    cairo_line_to(cr, l.myCx + w * 0.42, coneTop);
    cairo_line_to(cr, l.myCx, bottom);
    cairo_close_path(cr);
    c.fillVertical(coneTop, bottom, Color::parse("honey").shade(0.2), Color::parse("caramel"));
    c.strokeKeep(kOutline, 3.0);
    cairo_save(cr);
    // Uses the cone's path, which strokeKeep left in place, as the clip, and empties the path. The
    // waffle lines run well past the cone's slanted sides and would show there without it.
    cairo_clip(cr);
    // Nine pairs of crossing slanted lines, 0.18w apart, each moving sideways by w on the way
    // down.
    for (int k = -4; k <= 4; ++k) {
        cairo_move_to(cr, l.myCx + k * w * 0.18 - w * 0.5, coneTop);
        cairo_line_to(cr, l.myCx + k * w * 0.18 + w * 0.5, bottom);
        cairo_move_to(cr, l.myCx + k * w * 0.18 + w * 0.5, coneTop);
        cairo_line_to(cr, l.myCx + k * w * 0.18 - w * 0.5, bottom);
    }
    c.strokeKeep(Color::parse("caramel").shade(-0.25), 2.0);
    cairo_new_path(cr);
    // Lifts the clip; the swirl is wider than the cone and would be cut off otherwise.
    cairo_restore(cr);
    const Color swirl = Color::parse("white").mix(l.myMain, 0.15);
    const double turns[] = {0.56, 0.44, 0.3};
    double y = coneTop;
    // Height of one turn, limited by the space between the cone and the top of the look and by the
    // width, so that a tall box doesn't stretch the swirl.
    const double step = std::min((coneTop - l.top() - 10.0) / 3.4, w * 0.3);
    for (int k = 0; k < 3; ++k) {
        // Each turn is 1.1 steps tall but y rises by just 0.95, so it covers the top 0.15 step of
        // the turn below and no gap shows. The lowest turn is 1.12w wide against the cone's 0.84w
        // and hides its upper edge.
        c.roundedRect(l.myCx - w * turns[k], y - step, 2.0 * w * turns[k], step * 1.1, step * 0.5);
        c.fillVertical(y - step, y, swirl.shade(0.1), swirl.shade(-0.08));
        c.strokeKeep(kOutline, 2.5);
        cairo_new_path(cr);
        y -= step * 0.95;
    }
    // The curled tip. Its base lies 0.25 step below the top of the last turn, so the two read as
    // one mass.
    cairo_move_to(cr, l.myCx - w * 0.12, y + step * 0.2);
    cairo_curve_to(cr, l.myCx - w * 0.05, y - step * 0.6, l.myCx + w * 0.1, y - step * 0.5,
                   l.myCx + w * 0.14, y - step * 0.9);
    cairo_line_to(cr, l.myCx + w * 0.16, y + step * 0.2);
    cairo_close_path(cr);
    c.setColor(swirl);
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 2.5);
    cairo_new_path(cr);
}

// Pudding set in a small glass jar with a paper lid tied on, caramel at the bottom.
void puddingJar(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.5, l.myH * 0.62);
    const double bottom = l.myBottom - 8.0;
    const double top = bottom - std::min(l.myH * 0.7, w * 1.1);
    // The glass goes first here and the pudding on top of it, so the filling keeps its full
    // colour; the white streak at the end puts the shine back.
    c.roundedRect(l.myCx - w / 2.0, top, w, bottom - top, w * 0.14);
    c.setColor(Color::parse("white").withAlpha(0.55));
    cairo_fill_preserve(cr);
    c.strokeKeep(Color::parse("sea").shade(-0.2), 3.0);
    cairo_new_path(cr);
    const double h = bottom - top;
    // The filling starts a fifth of the way down and is 0.06w narrower than the glass on each
    // side, which leaves a rim of glass visible.
    c.roundedRect(l.myCx - w * 0.44, top + h * 0.2, w * 0.88, h * 0.74, w * 0.1);
    c.fillVertical(top + h * 0.2, bottom, l.myMain.shade(0.45), l.myMain.shade(0.15));
    cairo_new_path(cr);
    // Painted over the pudding and ending 0.02h lower, so none of the pudding's bottom edge shows
    // beneath the caramel.
    c.roundedRect(l.myCx - w * 0.44, bottom - h * 0.24, w * 0.88, h * 0.2, w * 0.08);
    c.fillVertical(bottom - h * 0.24, bottom, Color::parse("caramel"), Color::parse("cocoa"));
    cairo_new_path(cr);
    // The lid: paper over the mouth, tied with a ribbon.
    c.softRoundedBox(l.myCx - w * 0.56, top - w * 0.14, w * 1.12, w * 0.24, w * 0.06,
                     Color::parse("pink").shade(0.3), kOutline, 2.5);
    cairo_move_to(cr, l.myCx - w * 0.52, top + w * 0.05);
    cairo_line_to(cr, l.myCx + w * 0.52, top + w * 0.05);
    c.strokeKeep(Color::parse("rose"), 4.0);
    cairo_new_path(cr);
    // The shine starts at 0.3h, below the lid, and so can be painted after it.
    cairo_move_to(cr, l.myCx - w * 0.34, top + h * 0.3);
    cairo_line_to(cr, l.myCx - w * 0.34, bottom - h * 0.3);
    c.strokeKeep(Color::parse("white").withAlpha(0.8), 6.0);
    cairo_new_path(cr);
}

// Almond jelly: white diamonds in clear syrup in a glass bowl, with goji berries and mint.
void anninTofu(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.78, l.myH * 1.1);
    const double bottom = l.myBottom - 6.0;
    const double rim = bottom - std::min(l.myH * 0.42, w * 0.36);
    const double d = w * 0.1;
    for (int i = 0; i < 6; ++i) {
        // i % 3 is the column and i / 3 the row; the second row is shifted right by 0.12w and
        // raised by 0.9d. For i = 4 that is column 1 of row 1: x is 0.08w right of the centre and
        // y is 0.7d above the rim.
        const double x = l.myCx - w * 0.3 + (i % 3) * w * 0.3 + (i / 3) * w * 0.12 - w * 0.04;
        const double y = rim - (i / 3) * d * 0.9 + d * 0.2;
        cairo_move_to(cr, x, y - d);
        cairo_line_to(cr, x + d * 1.1, y);
        cairo_line_to(cr, x, y + d);
        cairo_line_to(cr, x - d * 1.1, y);
        cairo_close_path(cr);
        c.fillVertical(y - d, y + d, Color::parse("white"), Color::parse("cream").shade(-0.05));
        c.strokeKeep(kOutline, 2.5);
        cairo_new_path(cr);
    }
    // Painted over the jelly with partial opacity, so the parts below the rim show through tinted.
    // The curve doesn't reach its control points but goes three quarters of the way: with the rim
    // 60 above `bottom`, they lie 66 below the rim and the bowl is 49.5 deep.
    cairo_move_to(cr, l.myCx - w / 2.0, rim);
    cairo_curve_to(cr, l.myCx - w * 0.48, bottom + 6.0, l.myCx + w * 0.48, bottom + 6.0,
                   l.myCx + w / 2.0, rim);
    cairo_close_path(cr);
    c.fillVertical(rim, bottom, Color::parse("white").withAlpha(0.5),
                   Color::parse("sky").withAlpha(0.6));
    c.strokeKeep(Color::parse("sea").shade(-0.2), 3.0);
    cairo_new_path(cr);
    c.ellipse(l.myCx, rim, w / 2.0, 8.0);
    c.strokeKeep(Color::parse("sea").shade(-0.2), 3.0);
    cairo_new_path(cr);
    // The berries and leaves follow the glass, so they keep their full colour; the middle berry
    // sits 6 points higher.
    for (int i = 0; i < 3; ++i) {
        c.softEllipse(l.myCx - w * 0.15 + i * w * 0.16, rim - d * 1.1 - (i % 2) * 6.0, w * 0.035,
                      w * 0.05, Color::parse("red"), kOutline, 2.0);
    }
    leaves(c, l.myCx + w * 0.28, rim - d * 1.3, w * 0.07);
}

// Sweet bean jelly: a dark block with chestnuts set in it, sliced, on a plate with a pick.
void yokan(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.7, l.myH * 1.2);
    const double h = std::min(l.myH * 0.4, w * 0.36);
    const double bottom = l.myBottom - 26.0;
    const double d = w * 0.12;
    const Color bean = Color::parse("choco").mix(Color::parse("berry"), 0.35);
    // Two pieces of one block, 0.5w and 0.4w wide with a gap of 0.06w. The right one is painted
    // second and its front covers part of the left one's side face.
    for (int k = 0; k < 2; ++k) {
        const double x = l.myCx - w * 0.5 + k * w * 0.56;
        const double sw = k ? w * 0.4 : w * 0.5;
        // One six-cornered outline covers the front, top and right side together. The rectangle
        // painted over it becomes the front, and the strip left uncovered reads as the other two
        // faces.
        cairo_move_to(cr, x, bottom - h);
        cairo_line_to(cr, x + d, bottom - h - d * 0.6);
        cairo_line_to(cr, x + sw + d, bottom - h - d * 0.6);
        cairo_line_to(cr, x + sw + d, bottom - d * 0.6);
        cairo_line_to(cr, x + sw, bottom);
        cairo_line_to(cr, x, bottom);
        cairo_close_path(cr);
        c.fillVertical(bottom - h - d, bottom, bean.shade(0.1), bean.shade(-0.2));
        c.strokeKeep(kOutline, 3.0);
        cairo_new_path(cr);
        cairo_rectangle(cr, x, bottom - h, sw, h);
        c.fillVertical(bottom - h, bottom, bean.shade(0.2), bean);
        c.strokeKeep(kOutline, 3.0);
        cairo_new_path(cr);
        // The two chestnuts lie on a diagonal: the first at 30% of the width and 35% of the
        // height, the second at 70% and 65%.
        for (int i = 0; i < 2; ++i) {
            c.softEllipse(x + sw * (0.3 + 0.4 * i), bottom - h * (0.35 + 0.3 * i), sw * 0.13,
                          h * 0.16, Color::parse("honey").shade(0.1), kOutline, 2.0);
        }
        // The gloss is centred at 0.3d above the front edge, halfway up the top face, which is
        // 0.6d deep.
        c.ellipse(x + sw * 0.25, bottom - h - d * 0.3, sw * 0.3, d * 0.12);
        c.setColor(Color::parse("white").withAlpha(0.35));
        cairo_fill(cr);
    }
    cairo_move_to(cr, l.myCx + w * 0.3, bottom - h * 0.4);
    cairo_line_to(cr, l.myCx + w * 0.55, bottom - h * 1.5);
    // As with the gelato spoon, the wide stroke has to come first; it leaves a border of 2 on each
    // side of the wood.
    c.strokeKeep(kOutline, 8.0);
    c.strokeKeep(Color::parse("wood"), 4.0);
    cairo_new_path(cr);
}

// Sorbet: three smooth quenelles on a wide, low glass dish, a mint leaf and the fruit by them.
void sorbet(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double w = l.myW * 0.86;
    const double bottom = l.myBottom - 8.0;
    const double rim = bottom - std::min(l.myH * 0.22, w * 0.14);
    const double r = std::min(w * 0.14, l.myH * 0.3);
    const Color ice = fruitColor(l.myFruit, l.myMain).shade(0.3);
    for (int k = 0; k < 3; ++k) {
        // The three quenelles stand 1.5r apart, with the middle one 0.35r higher.
        const double x = l.myCx + (k - 1) * r * 1.5;
        const double y = rim - r * 0.45 - (k == 1 ? r * 0.35 : 0.0);
        // The rotation is needed just while the path is built, and the tilted path survives the
        // restore, so the gradient still runs straight down. The angles are -0.35, 0 and 0.35
        // radians, about 20 degrees, so the outer two lean away from the middle.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, (k - 1) * 0.35);
        c.ellipse(0.0, 0.0, r * 0.55, r * 0.9);
        cairo_restore(cr);
        c.fillVertical(y - r, y + r, ice.shade(0.25), ice.shade(-0.05));
        c.strokeKeep(kOutline, 2.5);
        cairo_new_path(cr);
        c.ellipse(x - r * 0.15, y - r * 0.4, r * 0.12, r * 0.3);
        c.setColor(Color::parse("white").withAlpha(0.6));
        cairo_fill(cr);
    }
    // The dish is painted over the quenelles at 60% opacity, so their lower ends stay visible
    // through it.
    cairo_move_to(cr, l.myCx - w / 2.0, rim);
    cairo_curve_to(cr, l.myCx - w * 0.4, bottom, l.myCx + w * 0.4, bottom, l.myCx + w / 2.0, rim);
    cairo_close_path(cr);
    c.setColor(Color::parse("white").withAlpha(0.6));
    cairo_fill_preserve(cr);
    c.strokeKeep(Color::parse("sea").shade(-0.2), 3.0);
    cairo_new_path(cr);
    c.ellipse(l.myCx, rim, w / 2.0, 6.0);
    c.strokeKeep(Color::parse("sea").shade(-0.2), 3.0);
    cairo_new_path(cr);
    fruit(c, l.myFruit, l.myCx + w * 0.36, rim - r * 0.35, r * 0.5);
    leaves(c, l.myCx - w * 0.34, rim - r * 0.3, r * 0.4);
}

// An ice pop on a wooden stick, bitten at a corner, fruit pieces frozen in it.
void iceCandy(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.36, l.myH * 0.42);
    const double bottom = l.myBottom - 8.0;
    const double stickTop = bottom - w * 0.6;
    // The stick begins 10 points above the lower edge of the ice, which is painted over it, so the
    // two can't come apart.
    c.roundedRect(l.myCx - w * 0.1, stickTop - 10.0, w * 0.2, bottom - stickTop + 6.0, w * 0.1);
    c.fillVertical(stickTop, bottom, Color::parse("wood").shade(0.3), Color::parse("wood"));
    c.strokeKeep(kOutline, 2.5);
    cairo_new_path(cr);
    const double top = stickTop - std::min(l.myH * 0.6, w * 1.5);
    const Color ice = fruitColor(l.myFruit, l.myMain).shade(0.2);
    const double bite = w * 0.2;
    cairo_move_to(cr, l.myCx - w / 2.0, stickTop);
    cairo_line_to(cr, l.myCx - w / 2.0, top + w * 0.4);
    cairo_curve_to(cr, l.myCx - w / 2.0, top, l.myCx + w * 0.1, top, l.myCx + w * 0.2, top + 2.0);
    // The bite is a quarter circle around a point near the top right corner, running from its left
    // side to its bottom, so it cuts into the ice. The negative direction matters: the plain arc
    // call would go the long way round, three quarters of the circle.
    cairo_arc_negative(cr, l.myCx + w * 0.42, top + bite * 0.6, bite, M_PI, M_PI / 2.0);
    cairo_line_to(cr, l.myCx + w / 2.0, stickTop);
    cairo_close_path(cr);
    c.fillVertical(top, stickTop, ice.shade(0.3), ice.shade(-0.05));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    for (int i = 0; i < 3; ++i) {
        // The pieces zigzag, at 0.2w left, 0.15w right and 0.2w left again. In a body 1.5w tall
        // they sit 0.55w, 0.85w and 1.15w below the top.
        fruit(c, l.myFruit, l.myCx - w * 0.2 + (i % 2) * w * 0.35,
              top + w * 0.55 + i * (stickTop - top - w * 0.6) / 3.0, w * 0.12);
    }
    cairo_move_to(cr, l.myCx - w * 0.34, top + w * 0.35);
    cairo_line_to(cr, l.myCx - w * 0.34, stickTop - 10.0);
    c.strokeKeep(Color::parse("white").withAlpha(0.7), 6.0);
    cairo_new_path(cr);
}

// Tiramisu: a square of coffee-soaked sponge and mascarpone cream, dusted with cocoa (or matcha).
void tiramisu(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.66, l.myH * 1.1);
    const double h = std::min(l.myH * 0.5, w * 0.55);
    const double bottom = l.myBottom - 26.0;
    // The block starts a little further left than centred, to make up for the side face, which
    // adds 0.16w on the right.
    const double x = l.myCx - w / 2.0 - w * 0.06;
    const double d = w * 0.16;
    const Color dust =
        l.myFruit == Fruit::Matcha ? fruitColor(Fruit::Matcha, l.myMain) : Color::parse("cocoa");
    // The side face comes first, so the outlines of the front and the top are drawn over the edges
    // they share with it.
    cairo_move_to(cr, x + w, bottom);
    cairo_line_to(cr, x + w + d, bottom - d * 0.6);
    cairo_line_to(cr, x + w + d, bottom - h - d * 0.6);
    cairo_line_to(cr, x + w, bottom - h);
    cairo_close_path(cr);
    c.fillVertical(bottom - h, bottom, Color::parse("vanilla").shade(0.1), Color::parse("caramel"));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    const bool matcha = l.myFruit == Fruit::Matcha;
    const Color sponge = matcha ? dust.shade(0.1) : Color::parse("cocoa").shade(0.15);
    const Color creamLayer = Color::parse("white").mix(Color::parse("vanilla"), 0.4);
    // Listed from the bottom up, while the loop below paints from the top down, hence the index 3
    // - k: the top strip is cream and the bottom one sponge.
    const Color layers[] = {sponge, creamLayer, sponge, creamLayer};
    for (int k = 0; k < 4; ++k) {
        // The extra half point makes each strip overlap the next, so no thin seam shows between
        // them; at the bottom the outline covers it.
        cairo_rectangle(cr, x, bottom - h + h * k / 4.0, w, h / 4.0 + 0.5);
        c.setColor(layers[3 - k]);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, x, bottom - h, w, h);
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    cairo_move_to(cr, x, bottom - h);
    cairo_line_to(cr, x + d, bottom - h - d * 0.6);
    cairo_line_to(cr, x + w + d, bottom - h - d * 0.6);
    cairo_line_to(cr, x + w, bottom - h);
    cairo_close_path(cr);
    c.setColor(dust);
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 2.5);
    cairo_new_path(cr);
    // Scatters the specks without a random source, so the picture is the same on each run. 37 and
    // 53 share no factor with 100, so no remainder repeats within the 20 steps. Speck 1 gets 37
    // and 53: 0.433w from the left and 0.312d above the front edge. The highest possible speck, at
    // 0.496d, stays within the 0.6d of the top face.
    for (int i = 0; i < 20; ++i) {
        c.ellipse(x + w * 0.1 + (i * 37 % 100) * w * 0.009,
                  bottom - h - d * 0.1 - (i * 53 % 100) * d * 0.004, 2.0, 2.0);
    }
    c.setColor(dust.shade(-0.3));
    cairo_fill(cr);
    cream(c, x + w * 0.55, bottom - h - d * 0.35, w * 0.07, Color::parse("white"));
    // The matcha version gets a garnish of its own kind, and larger, 0.07w against 0.045w; the
    // cocoa one gets a berry.
    fruit(c, matcha ? Fruit::Matcha : Fruit::Berry, x + w * 0.72, bottom - h - d * 0.45,
          w * (matcha ? 0.07 : 0.045));
}

// Anmitsu: a glass dish of clear agar cubes, white rice dumplings, sweet beans and fruit, with
// dark syrup poured over.
void anmitsu(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.9, l.myH * 1.3);
    const double bottom = l.myBottom - 6.0;
    const double rim = bottom - std::min(l.myH * 0.38, w * 0.32);
    const double s = w * 0.16;
    // The cubes are 0.16w wide and 0.17w apart, so they nearly touch; the second and fourth are
    // raised by 0.3s to break up the row.
    for (int i = 0; i < 5; ++i) {
        const double x = l.myCx - w * 0.34 + i * w * 0.17;
        c.roundedRect(x - s / 2.0, rim - s * 0.7 - (i % 2) * s * 0.3, s, s, 3.0);
        c.setColor(Color::parse("sky").shade(0.6).withAlpha(0.85));
        cairo_fill_preserve(cr);
        c.strokeKeep(Color::parse("sea").shade(-0.2), 2.0);
        cairo_new_path(cr);
    }
    // The dumplings overlap, being about 0.18w wide at a spacing of 0.14w, so each one partly
    // covers the one before.
    for (int i = 0; i < 3; ++i) {
        c.softEllipse(l.myCx - w * 0.25 + i * w * 0.14, rim - s * 1.1 - (i % 2) * s * 0.2, s * 0.55,
                      s * 0.5, Color::parse("white"), kOutline, 2.0);
    }
    c.softEllipse(l.myCx + w * 0.2, rim - s * 1.2, s * 0.9, s * 0.65,
                  Color::parse("choco").mix(Color::parse("berry"), 0.35), kOutline, 2.5);
    fruit(c, Fruit::Cherry, l.myCx + w * 0.05, rim - s * 1.6, s * 0.45);
    fruit(c, Fruit::Orange, l.myCx + w * 0.36, rim - s * 0.9, s * 0.55);
    fruit(c, Fruit::Kiwi, l.myCx - w * 0.38, rim - s * 1.0, s * 0.5);
    // The syrup comes after the dumplings, to lie on top of them, and before the glass.
    drizzle(c, l.myCx - w * 0.3, l.myCx + w * 0.1, rim - s * 1.05, s * 0.12, Color::parse("choco"),
            3.5);
    cairo_move_to(cr, l.myCx - w / 2.0, rim);
    cairo_curve_to(cr, l.myCx - w * 0.45, bottom + 4.0, l.myCx + w * 0.45, bottom + 4.0,
                   l.myCx + w / 2.0, rim);
    cairo_close_path(cr);
    // The translucent fill goes over all the contents and tints just what lies below the rim; the
    // pieces piled above it keep their colours.
    c.fillVertical(rim, bottom, Color::parse("white").withAlpha(0.45),
                   Color::parse("sky").withAlpha(0.55));
    c.strokeKeep(Color::parse("sea").shade(-0.2), 3.0);
    cairo_new_path(cr);
    c.ellipse(l.myCx, rim, w / 2.0, 7.0);
    c.strokeKeep(Color::parse("sea").shade(-0.2), 3.0);
    cairo_new_path(cr);
}

}  // namespace

// Returns true once a painter has run. The shape alone decides, whatever the look holds.
bool ChilledShapes::draw(const Canvas& c, SweetShape shape, const SweetLook& l) {
    switch (shape) {
        case SweetShape::Gelato:
            gelato(c, l);
            return true;
        case SweetShape::SoftServe:
            softServe(c, l);
            return true;
        case SweetShape::PuddingJar:
            puddingJar(c, l);
            return true;
        case SweetShape::Tiramisu:
            tiramisu(c, l);
            return true;
        case SweetShape::IceCandy:
            iceCandy(c, l);
            return true;
        case SweetShape::Sorbet:
            sorbet(c, l);
            return true;
        case SweetShape::Anmitsu:
            anmitsu(c, l);
            return true;
        case SweetShape::AnninTofu:
            anninTofu(c, l);
            return true;
        case SweetShape::Yokan:
            yokan(c, l);
            return true;
        // Nothing has been drawn at this point, so the canvas is unchanged and the caller can
        // still paint the shape some other way.
        default:
            return false;
    }
}
