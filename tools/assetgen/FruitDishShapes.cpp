/*
 * Paints fruit dishes with cairo: draw picks one painter by shape, and that painter works out its
 * sizes from the look's centre, bottom, width and height, then paints from back to front so that
 * later pieces cover earlier ones. The state they share is cairo's current path. Building calls
 * such as ellipse and cairo_line_to add to it, fillVertical and strokeKeep leave it in place, and
 * cairo_fill empties it. A painter must therefore clear the path after its last stroke of a piece,
 * or that piece is painted again with the next one.
 */
#include "FruitDishShapes.h"

#include <algorithm>
#include <cmath>

#include "SweetParts.h"

using namespace SweetParts;

namespace {

// Paints a bowl heaped with toppings. The toppings go down first and the bowl is filled over them,
// so only the parts above the rim stand clear.
void fruitBowl(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    const double w = l.myW * 0.9;
    const double bottom = l.myBottom - 2.0;
    // The smaller limit sets the depth, so the bowl keeps its look in flat and in tall areas. An
    // area 200 wide and 100 high gives w = 180 and limits of 45 and 63, so h is 45.
    const double h = std::min(l.myH * 0.45, w * 0.35);
    const double rim = bottom - h;
    cairo_t* cr = c.cr();
    // Seven toppings run from 0.33w left of the centre to 0.33w right of it. Even ones sit 10
    // above the rim and odd ones 26 above, which makes the heap uneven. The colours repeat main,
    // second, accent, and adding i to the variant passes each topping a different number.
    for (int i = 0; i < 7; ++i) {
        const double x = l.myCx - w * 0.33 + w * 0.11 * i;
        const double y = rim - 10.0 - (i % 2) * 16.0;
        const Color col = i % 3 == 0 ? l.myMain : i % 3 == 1 ? l.mySecond : l.myAccent;
        topping(c, x, y, w * 0.08, col.shade(0.05), l.myVariant + i);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, l.myCx - w / 2.0, rim);
    // Control points a third of the bowl's depth below its foot put the curve's lowest point
    // on the foot itself.
    cairo_curve_to(cr, l.myCx - w / 2.0, bottom + h / 3.0, l.myCx + w / 2.0, bottom + h / 3.0,
                   l.myCx + w / 2.0, rim);
    cairo_close_path(cr);
    c.fillVertical(rim, bottom, Color::parse("white"), Color::parse("sky"));
    c.strokeKeep(kOutline, 3.0);
    // The bowl's outline is still the current path after strokeKeep. Without this reset the rim
    // ellipse would be added to it and the whole outline stroked twice.
    cairo_new_path(cr);
    c.ellipse(l.myCx, rim, w / 2.0, 8.0);
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    // The five dots gather in one path, so the single fill below paints them all.
    for (int i = 0; i < 5; ++i) {
        c.ellipse(l.myCx - w * 0.3 + w * 0.15 * i, rim + h * 0.45, 7.0, 7.0);
    }
    c.setColor(Color::parse("pink"));
    cairo_fill(cr);
}

// Apple wedges cut with rabbit ears in their red peel, on a plate.
void rabbitApple(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double w = l.myW * 0.82;
    const double ww = w * 0.34;
    const double hh = std::min(ww * 0.55, l.myH * 0.32);
    const Color peel = Color::parse("red").mix(l.myAccent, 0.15);
    // Wedges are 0.34w wide but stand 0.31w apart, so each overlaps the one before it slightly.
    // The middle one is raised by 8 to break up the row.
    for (int k = 0; k < 3; ++k) {
        const double x = l.myCx + (k - 1) * w * 0.31;
        const double base = l.myBottom - 24.0 - (k == 1 ? 8.0 : 0.0);
        cairo_new_path(cr);
        cairo_move_to(cr, x - ww / 2.0, base);
        // A curve with both control points at one height climbs three quarters of the way to them.
        // Here 0.75 * 1.3hh is 0.975hh, so the flesh peaks just under the gradient's top at base -
        // hh, and the peel can start at 0.97hh.
        cairo_curve_to(cr, x - ww / 2.0, base - hh * 1.3, x + ww / 2.0, base - hh * 1.3,
                       x + ww / 2.0, base);
        cairo_close_path(cr);
        c.fillVertical(base - hh, base, Color::parse("vanilla").shade(0.3),
                       Color::parse("lemon").shade(0.35));
        c.strokeKeep(kOutline, 2.5);
        cairo_new_path(cr);
        // The peel along the back, cut into two ears at the front.
        cairo_move_to(cr, x - ww * 0.1, base - hh * 0.97);
        cairo_curve_to(cr, x + ww * 0.25, base - hh * 0.95, x + ww * 0.45, base - hh * 0.55,
                       x + ww * 0.5, base);
        // The same open curve is stroked twice: 12 wide in the outline colour, then 8 wide in
        // peel. That leaves a dark edge of 2 on either side. In the other order the outline would
        // hide the peel.
        c.strokeKeep(kOutline, 12.0);
        c.strokeKeep(peel, 8.0);
        cairo_new_path(cr);
        // Each ear is filled and stroked by itself, and the path is cleared at the end of the
        // pass. Otherwise the second ear's pass would paint over the first ear again. The tips
        // rise to 1.55hh, well above the flesh, and lean left of their bases.
        for (int e = 0; e < 2; ++e) {
            const double ex = x - ww * 0.32 + e * ww * 0.2;
            cairo_move_to(cr, ex - ww * 0.08, base - hh * 0.72);
            cairo_line_to(cr, ex - ww * 0.2, base - hh * 1.55);
            cairo_line_to(cr, ex + ww * 0.08, base - hh * 0.9);
            cairo_close_path(cr);
            c.fillVertical(base - hh * 1.55, base - hh * 0.7, peel.shade(0.2), peel);
            c.strokeKeep(kOutline, 2.5);
            cairo_new_path(cr);
        }
        c.ellipse(x + ww * 0.12, base - hh * 0.42, 3.5, 4.5);
        c.setColor(Color::parse("choco"));
        cairo_fill(cr);
    }
}

// A footed glass punch bowl of clear soda with fruit floating in it and a ladle.
void fruitPunch(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double w = l.myW * 0.86;
    const double bottom = l.myBottom - 8.0;
    // Height and width both cap the depth. For an area 200 wide and 100 high, w is 172 and the
    // limits are 62 and 86, so the rim lies 62 above the bottom.
    const double rim = bottom - std::min(l.myH * 0.62, w * 0.5);
    const double foot = bottom - 14.0;
    c.softEllipse(l.myCx, bottom - 6.0, w * 0.22, 9.0, Color::parse("white"), Color::parse("sea"),
                  2.5);
    cairo_rectangle(cr, l.myCx - 10.0, foot - 16.0, 20.0, 16.0);
    c.setColor(Color::parse("sky").shade(0.5));
    cairo_fill(cr);
    // The ladle's handle behind the bowl.
    cairo_move_to(cr, l.myCx + w * 0.18, rim + 10.0);
    cairo_line_to(cr, l.myCx + w * 0.42, rim - l.myH * 0.3);
    c.strokeKeep(kOutline, 13.0);
    c.strokeKeep(Color::parse("white"), 8.0);
    // The handle's line is still in the path after its two strokes and would otherwise be filled
    // and outlined along with the bowl.
    cairo_new_path(cr);
    cairo_move_to(cr, l.myCx - w / 2.0, rim);
    cairo_curve_to(cr, l.myCx - w / 2.0, foot - 4.0, l.myCx + w / 2.0, foot - 4.0, l.myCx + w / 2.0,
                   rim);
    cairo_close_path(cr);
    const Color soda = l.myMain.mix(Color::parse("pink"), 0.5).shade(0.35);
    // The fill starts at 0.85 alpha at the rim, so the end of the ladle's handle painted earlier
    // shows faintly through the soda.
    c.fillVertical(rim, foot, soda.withAlpha(0.85), soda.shade(-0.15));
    c.strokeKeep(Color::parse("sea").shade(-0.2), 3.0);
    cairo_new_path(cr);
    const Fruit pieces[] = {Fruit::Orange, Fruit::Cherry, Fruit::Kiwi, Fruit::Grape, Fruit::Melon};
    const double depth = foot - rim;
    // (i * 2) % 3 runs 0, 2, 1, 0, 2, which puts the pieces at 0.35, 0.71, 0.53, 0.35 and 0.71 of
    // the depth. The variant turns the list of fruits: with a variant of 1 the leftmost piece is a
    // cherry. The index needs a variant of zero or more.
    for (int i = 0; i < 5; ++i) {
        const double x = l.myCx - w * 0.3 + w * 0.15 * i;
        const double y = rim + depth * (0.35 + 0.18 * ((i * 2) % 3));
        fruit(c, pieces[(i + l.myVariant) % 5], x, y, w * 0.065);
    }
    // The bubbles are scattered by multiplying and taking remainders, not by random numbers, so
    // the same look gives the same picture on every run. For i = 1 the remainders are 37 and 29,
    // which puts the bubble 0.01w right of the centre and 0.348 of the depth, plus 10, below the
    // rim.
    for (int i = 0; i < 9; ++i) {
        c.ellipse(l.myCx - w * 0.36 + (i * 37 % 72) * w * 0.01,
                  rim + 10.0 + (i * 29 % 50) * depth * 0.012, 3.0, 3.0);
    }
    c.setColor(Color::parse("white").withAlpha(0.8));
    cairo_fill(cr);
    // The liquid's surface goes over the bowl's straight top edge and is partly clear. The two
    // fruits drawn after it keep their full colour and so look afloat, while the earlier ones look
    // sunk.
    c.ellipse(l.myCx, rim, w / 2.0, w * 0.07);
    c.setColor(soda.shade(0.3).withAlpha(0.7));
    cairo_fill_preserve(cr);
    c.strokeKeep(Color::parse("sea").shade(-0.2), 3.0);
    cairo_new_path(cr);
    fruit(c, Fruit::Orange, l.myCx - w * 0.2, rim - 2.0, w * 0.08);
    fruit(c, Fruit::Cherry, l.myCx + w * 0.05, rim - 4.0, w * 0.055);
    cairo_move_to(cr, l.myCx - w * 0.38, rim + 14.0);
    cairo_curve_to(cr, l.myCx - w * 0.36, rim + depth * 0.5, l.myCx - w * 0.28, rim + depth * 0.7,
                   l.myCx - w * 0.2, rim + depth * 0.8);
    c.strokeKeep(Color::parse("white").withAlpha(0.7), 6.0);
    cairo_new_path(cr);
}

// A heap of big strawberries on a small plate under a thick ribbon of condensed milk.
void berriesMilk(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    const double r = std::min(l.myW * 0.13, l.myH * 0.2);
    const double base = l.myBottom - 26.0 - r;
    // Offsets are in berry radii: three berries in front, then two higher up in the gaps.
    // Neighbours in a row are 1.6 radii apart, less than a berry's width, so they overlap. The
    // upper pair comes last and lies over the lower row.
    const double xs[] = {-1.6, 0.0, 1.6, -0.8, 0.8};
    const double ys[] = {0.0, 0.2, 0.0, -1.25, -1.25};
    for (int i = 0; i < 5; ++i) {
        fruit(c, Fruit::Strawberry, l.myCx + xs[i] * r, base + ys[i] * r, r);
    }
    cairo_t* cr = c.cr();
    const Color milk = Color::parse("white").mix(Color::parse("vanilla"), 0.25);
    cairo_move_to(cr, l.myCx - r * 2.2, base - r * 0.2);
    cairo_curve_to(cr, l.myCx - r * 1.2, base - r * 1.9, l.myCx - r * 0.2, base + r * 0.2,
                   l.myCx + r * 0.4, base - r * 1.5);
    cairo_curve_to(cr, l.myCx + r * 0.9, base - r * 2.4, l.myCx + r * 1.6, base - r * 0.2,
                   l.myCx + r * 2.3, base - r * 0.4);
    // Both widths follow the berry radius, so the ribbon keeps its proportions at any size. The
    // wider, half-clear stroke shows 0.05r on either side of the milk.
    c.strokeKeep(kOutline.withAlpha(0.6), r * 0.42);
    c.strokeKeep(milk, r * 0.32);
    cairo_new_path(cr);
    // Drips hang under the ribbon at the left, middle and right. i % 2 is taken before the
    // multiplication, so only the middle one drops by a further half radius.
    for (int i = 0; i < 3; ++i) {
        const double x = l.myCx + (i - 1) * r * 1.3;
        c.ellipse(x, base - r * 0.5 + i % 2 * r * 0.5, r * 0.14, r * 0.3);
    }
    c.setColor(milk);
    cairo_fill(cr);
}

// A glass cup of white yogurt with banana rounds on top and a spoon in it.
void yogurtCup(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.62, l.myH * 0.95);
    const double bottom = l.myBottom - 8.0;
    const double top = bottom - w * 0.62;
    // The spoon is drawn before the glass, and the cup's fill then covers its lower end, so it
    // seems to stand in the yogurt.
    cairo_move_to(cr, l.myCx + w * 0.1, top + 10.0);
    cairo_line_to(cr, l.myCx + w * 0.42, top - w * 0.4);
    c.strokeKeep(kOutline, 12.0);
    c.strokeKeep(Color::parse("grey").shade(0.5), 8.0);
    cairo_new_path(cr);
    glassBody(c, l.myCx - w / 2.0, l.myCx + w / 2.0, top, bottom);
    c.fillVertical(top, bottom, Color::parse("white"), Color::parse("vanilla").shade(0.4));
    c.strokeKeep(Color::parse("sea").shade(-0.2), 3.0);
    cairo_new_path(cr);
    // A second, narrower body inside the glass makes the tinted layer at the bottom. It starts
    // 0.38w below the top of a glass 0.62w high and stops 5 short of the base, so a rim of yogurt
    // and glass stays visible around it.
    glassBody(c, l.myCx - w * 0.44, l.myCx + w * 0.44, top + w * 0.38, bottom - 5.0);
    c.setColor(l.mySecond.mix(Color::parse("lemon"), 0.5).shade(0.2).withAlpha(0.8));
    cairo_fill(cr);
    c.ellipse(l.myCx, top, w / 2.0, w * 0.1);
    c.setColor(Color::parse("white"));
    cairo_fill_preserve(cr);
    c.strokeKeep(Color::parse("sea").shade(-0.2), 3.0);
    cairo_new_path(cr);
    // The rounds are 0.2w apart and odd ones sit 0.06w higher. They follow the surface ellipse so
    // that they rest on it and are not covered by it.
    for (int i = 0; i < 4; ++i) {
        fruit(c, Fruit::Banana, l.myCx - w * 0.3 + i * w * 0.2, top - w * 0.04 - (i % 2) * w * 0.06,
              w * 0.1);
    }
    leaves(c, l.myCx - w * 0.05, top - w * 0.16, w * 0.08);
}

// Orange wedges, kiwi rounds and apple slices laid out on an oval platter.
void fruitPlatter(const Canvas& c, const SweetLook& l) {
    cairo_t* cr = c.cr();
    shadow(c, l);
    const double w = l.myW * 0.98;
    const double cy = l.myBottom - 22.0;
    c.softEllipse(l.myCx, cy, w / 2.0, 26.0, Color::parse("white"), Color::parse("sea"), 3.0);
    c.ellipse(l.myCx, cy - 2.0, w * 0.44, 17.0);
    c.strokeKeep(Color::parse("sky"), 3.0);
    cairo_new_path(cr);
    const double r = std::min(w * 0.085, l.myH * 0.16);
    // Standing orange half-wheels at the back, kiwi rounds and apple in front.
    for (int i = 0; i < 3; ++i) {
        const double x = l.myCx - w * 0.28 + i * w * 0.28;
        const double y = cy - r * 1.2;
        // cairo_arc draws a line from the current point to the start of the arc when there is one,
        // so the path has to be empty here.
        cairo_new_path(cr);
        // Cairo's y axis points down, so the angles from pi to 2 pi trace the upper half of the
        // circle, and closing the path draws the flat cut edge. The smaller arc below uses the
        // same centre, which leaves a band 0.22r wide as the peel.
        cairo_arc(cr, x, y + r * 0.3, r * 1.3, M_PI, 2.0 * M_PI);
        cairo_close_path(cr);
        c.setColor(Color::parse("orange"));
        cairo_fill_preserve(cr);
        c.strokeKeep(kOutline, 2.5);
        cairo_new_path(cr);
        cairo_arc(cr, x, y + r * 0.3, r * 1.08, M_PI, 2.0 * M_PI);
        cairo_close_path(cr);
        c.setColor(Color::parse("orange").shade(0.45));
        cairo_fill(cr);
        // Four spokes at steps of 36 degrees (216, 252, 288 and 324) split the half-wheel into
        // five equal segments. k leaves out 0 and 5 because those two would lie along the flat
        // edge.
        for (int k = 1; k < 5; ++k) {
            const double a = M_PI + k * M_PI / 5.0;
            cairo_move_to(cr, x, y + r * 0.3);
            cairo_line_to(cr, x + std::cos(a) * r * 1.05, y + r * 0.3 + std::sin(a) * r * 1.05);
        }
        c.strokeKeep(Color::parse("white").withAlpha(0.8), 2.0);
        cairo_new_path(cr);
    }
    fruit(c, Fruit::Kiwi, l.myCx - w * 0.3, cy - r * 0.2, r);
    fruit(c, Fruit::Kiwi, l.myCx - w * 0.12, cy + r * 0.1, r);
    fruit(c, Fruit::Apple, l.myCx + w * 0.12, cy - r * 0.1, r * 0.95);
    fruit(c, Fruit::Apple, l.myCx + w * 0.3, cy - r * 0.3, r * 0.95);
    fruit(c, Fruit::Cherry, l.myCx + w * 0.02, cy - r * 1.6, r * 0.6);
}

// A banana on a stick dipped in chocolate, with sprinkles, lying on a paper tray.
void chocoBanana(const Canvas& c, const SweetLook& l) {
    cairo_t* cr = c.cr();
    shadow(c, l);
    const double w = l.myW;
    const double bottom = l.myBottom - 10.0;
    c.softRoundedBox(l.myCx - w * 0.46, bottom - 24.0, w * 0.92, 24.0, 8.0, Color::parse("white"),
                     Color::parse("grey"), 2.5);
    const double x0 = l.myCx - w * 0.44;
    const double y0 = bottom - 10.0;
    const double x1 = l.myCx + w * 0.4;
    // A smaller y is higher up. The tip rises by half the width but stops 24 below the top of the
    // area, so in a low area the banana lies flatter.
    const double y1 = std::max(l.top() + 24.0, bottom - w * 0.5);
    const double len = std::hypot(x1 - x0, y1 - y0);
    const double a = std::atan2(y1 - y0, x1 - x0);
    // From here to cairo_restore the origin is the stick's lower left end and x runs along the
    // banana. With w = 200 and enough height, the far end is 168 across and 90 up, so len is about
    // 191 and the turn about 28 degrees anticlockwise. Anything placed in the look's own
    // coordinates must stay outside this pair of calls.
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    cairo_rotate(cr, a);
    // Half the banana's thickness, and also its corner radius, which makes both ends full half
    // circles. For a len of 191 it is 21; from about 236 upwards it stays at 26.
    const double t = std::min(26.0, len * 0.11);
    cairo_rectangle(cr, 0.0, -4.0, len * 0.35, 8.0);
    c.setColor(Color::parse("wood"));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 2.0);
    cairo_new_path(cr);
    // The banana: a long rounded body, chocolate over its far two thirds.
    c.roundedRect(len * 0.25, -t, len * 0.75, 2.0 * t, t);
    c.setColor(Color::parse("vanilla").shade(0.2));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    // The coating is 2 thicker than the banana and runs 2 past its tip, so no fruit shows around
    // its edge. It begins at 0.4 of the length and the banana at 0.25, which leaves the part near
    // the stick bare.
    c.roundedRect(len * 0.4, -t - 2.0, len * 0.6 + 2.0, 2.0 * t + 4.0, t + 2.0);
    c.fillVertical(-t, t, Color::parse("cocoa"), Color::parse("choco"));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    c.ellipse(len * 0.7, -t * 0.5, len * 0.18, t * 0.2);
    c.setColor(Color::parse("white").withAlpha(0.35));
    cairo_fill(cr);
    // Sprinkles on the chocolate.
    const char* colors[] = {"pink", "mint", "lemon", "sky", "white"};
    for (int i = 0; i < 14; ++i) {
        const double x = len * (0.45 + 0.035 * i);
        const double y = t * (((i * 37) % 11) / 11.0 * 1.2 - 0.6);
        const double ang = i * 1.3;
        cairo_move_to(cr, x - 4.0 * std::cos(ang), y - 4.0 * std::sin(ang));
        cairo_line_to(cr, x + 4.0 * std::cos(ang), y + 4.0 * std::sin(ang));
        c.strokeKeep(Color::parse(colors[i % 5]), 3.5);
        cairo_new_path(cr);
    }
    // Ends the turned frame. Without it, whatever is drawn next on this context would be shifted
    // and rotated too.
    cairo_restore(cr);
}

// A wide bowl of yogurt: granola clusters on one side, fruit on the other, honey over them.
void granolaBowl(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double w = l.myW * 0.92;
    const double bottom = l.myBottom - 4.0;
    const double rim = bottom - std::min(l.myH * 0.34, w * 0.3);
    const double ry = w * 0.14;
    cairo_move_to(cr, l.myCx - w / 2.0, rim);
    cairo_curve_to(cr, l.myCx - w / 2.0, bottom + 10.0, l.myCx + w / 2.0, bottom + 10.0,
                   l.myCx + w / 2.0, rim);
    cairo_close_path(cr);
    c.fillVertical(rim, bottom, Color::parse("wood").shade(0.3), Color::parse("darkwood"));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    // The mouth is painted after the body and hides its straight top edge. A smaller ellipse of
    // yogurt then leaves a ring of wood showing as the bowl's lip.
    c.ellipse(l.myCx, rim, w / 2.0, ry);
    c.setColor(Color::parse("wood").shade(0.1));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    c.ellipse(l.myCx, rim + 2.0, w * 0.45, ry * 0.8);
    c.setColor(Color::parse("white").mix(Color::parse("vanilla"), 0.2));
    cairo_fill(cr);
    // The remainders scatter sixteen clusters in a fixed pattern. The largest x remainder is 96,
    // so they run from 0.4w left of the centre to just past it, which keeps the right half free
    // for the fruit. Heights run from 0.6ry above the rim line to about 0.64ry below it.
    for (int i = 0; i < 16; ++i) {
        const double x = l.myCx - w * 0.4 + (i * 37 % 100) * w * 0.0042;
        const double y = rim - ry * 0.6 + (i * 53 % 100) * ry * 0.013;
        c.softEllipse(x, y, w * 0.035 + (i % 3) * 2.0, w * 0.028, Color::parse("caramel"), kOutline,
                      1.5);
    }
    fruit(c, Fruit::Blueberry, l.myCx + w * 0.12, rim - ry * 0.2, w * 0.06);
    fruit(c, Fruit::Banana, l.myCx + w * 0.28, rim + ry * 0.1, w * 0.065);
    fruit(c, Fruit::Strawberry, l.myCx + w * 0.3, rim - ry * 0.55, w * 0.06);
    // Drawn last so that the honey lies on top. It spans 0.35w left of the centre to 0.05w right
    // of it, which is the granola's side of the bowl.
    drizzle(c, l.myCx - w * 0.35, l.myCx + w * 0.05, rim - ry * 0.1, ry * 0.2,
            Color::parse("honey"), 5.0);
}

// A glass jar of honey with lemon wheels steeping in it, its lid tied in gingham cloth.
void honeyJar(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.55, l.myH * 0.6);
    const double bottom = l.myBottom - 6.0;
    const double top = bottom - std::min(l.myH * 0.78, w * 1.35);
    c.roundedRect(l.myCx - w / 2.0, top, w, bottom - top, w * 0.14);
    c.setColor(Color::parse("white").withAlpha(0.5));
    cairo_fill_preserve(cr);
    c.strokeKeep(Color::parse("sea").shade(-0.2), 3.0);
    cairo_new_path(cr);
    // The honey's surface lies 22 percent of the way down the jar. The wheels below are placed
    // from this level, so they move with it.
    const double honey = top + (bottom - top) * 0.22;
    c.roundedRect(l.myCx - w * 0.44, honey, w * 0.88, bottom - honey - 6.0, w * 0.1);
    c.fillVertical(honey, bottom, Color::parse("honey").shade(0.3).withAlpha(0.9),
                   Color::parse("honey").shade(-0.1));
    cairo_new_path(cr);
    const double r = w * 0.2;
    // Wheels alternate left and right while they go down in equal steps, from 1.1r below the
    // honey's surface to 1.3r above the jar's bottom. Sideways they reach 1.8r, which is 0.36w,
    // and so stay inside the honey's half width of 0.44w.
    for (int i = 0; i < 4; ++i) {
        const double x = l.myCx + ((i % 2) ? r * 0.8 : -r * 0.8);
        const double y = honey + r * 1.1 + i * (bottom - honey - r * 2.4) / 3.0;
        fruit(c, Fruit::Lemon, x, y, r);
    }
    // The lid under a cloth tied with string.
    cairo_move_to(cr, l.myCx - w * 0.56, top + w * 0.22);
    cairo_line_to(cr, l.myCx - w * 0.44, top - w * 0.12);
    cairo_line_to(cr, l.myCx + w * 0.44, top - w * 0.12);
    cairo_line_to(cr, l.myCx + w * 0.56, top + w * 0.22);
    cairo_line_to(cr, l.myCx + w * 0.3, top + w * 0.1);
    cairo_line_to(cr, l.myCx, top + w * 0.2);
    cairo_line_to(cr, l.myCx - w * 0.3, top + w * 0.1);
    cairo_close_path(cr);
    c.setColor(Color::parse("white"));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 2.5);
    // The cloth's outline is still the current path and becomes the clip, and cairo_clip then
    // empties the path for the stripes. The save and restore pair limits the clip to the pattern;
    // without it the string and the glint on the glass would be cut off at the cloth's edge.
    cairo_save(cr);
    cairo_clip(cr);
    // One pass adds an upright stripe and a level one. The upright stripes reach 0.63w to either
    // side, past the cloth's widest point at 0.56w, and the clip trims the rest. One fill for all
    // of them keeps the crossings from turning darker, as two half-clear layers would.
    for (int k = -5; k <= 5; ++k) {
        cairo_rectangle(cr, l.myCx + k * w * 0.12 - w * 0.03, top - w * 0.2, w * 0.06, w * 0.5);
        cairo_rectangle(cr, l.myCx - w * 0.6, top - w * 0.1 + (k + 5) * w * 0.06, w * 1.2,
                        w * 0.03);
    }
    c.setColor(Color::parse("rose").withAlpha(0.55));
    cairo_fill(cr);
    cairo_restore(cr);
    // At this height the cloth's edges are 0.5w from the centre, so a string reaching 0.48w ends
    // just inside them.
    cairo_move_to(cr, l.myCx - w * 0.48, top + w * 0.05);
    cairo_line_to(cr, l.myCx + w * 0.48, top + w * 0.05);
    c.strokeKeep(Color::parse("caramel"), 4.0);
    cairo_new_path(cr);
    cairo_move_to(cr, l.myCx - w * 0.34, top + w * 0.3);
    cairo_line_to(cr, l.myCx - w * 0.34, bottom - w * 0.2);
    c.strokeKeep(Color::parse("white").withAlpha(0.7), 6.0);
    cairo_new_path(cr);
}

// Two kiwi halves showing their green cut faces on a small plate, honey running over them.
void kiwiHalf(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double r = std::min(l.myW * 0.2, l.myH * 0.3);
    // The two halves mirror each other, with the right one 0.1r lower. Each brown back is pushed
    // outward and down by 0.12r from its cut face, so the skin shows mostly on the outer and lower
    // side.
    for (int k = 0; k < 2; ++k) {
        const double x = l.myCx + (k == 0 ? -r * 0.95 : r * 0.95);
        const double y = l.myBottom - 28.0 - r * (k == 0 ? 0.85 : 0.75);
        // Fuzzy brown back, then the cut face.
        c.softEllipse(x + (k == 0 ? -r * 0.12 : r * 0.12), y + r * 0.12, r * 1.02, r * 0.9,
                      Color::parse("cocoa").shade(0.3), kOutline);
        fruit(c, Fruit::Kiwi, x, y, r * 0.92);
    }
    const double top = l.myBottom - 28.0 - r * 1.6;
    cairo_move_to(cr, l.myCx - r * 1.6, top + r * 0.3);
    cairo_curve_to(cr, l.myCx - r * 0.8, top - r * 0.1, l.myCx - r * 0.4, top + r * 0.7,
                   l.myCx + r * 0.2, top + r * 0.25);
    cairo_curve_to(cr, l.myCx + r * 0.8, top - r * 0.1, l.myCx + r * 1.2, top + r * 0.5,
                   l.myCx + r * 1.7, top + r * 0.35);
    // The darker stroke is 3 wider than the light one over it, which leaves an edge of 1.5 on
    // either side. Both come after the kiwis so that the honey runs across the two faces.
    c.strokeKeep(Color::parse("honey").shade(-0.3), 9.0);
    c.strokeKeep(Color::parse("honey").shade(0.15).withAlpha(0.95), 6.0);
    cairo_new_path(cr);
    for (int i = 0; i < 2; ++i) {
        c.ellipse(l.myCx + (i ? r * 1.1 : -r * 0.9), top + r * 0.7, 4.0, 7.0);
    }
    c.setColor(Color::parse("honey").shade(0.1));
    cairo_fill(cr);
}

// Cherry tomatoes steeping in honey syrup in a shallow glass dish, with a lemon wheel.
void tomatoBowl(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double w = l.myW * 0.86;
    const double bottom = l.myBottom - 6.0;
    const double rim = bottom - std::min(l.myH * 0.3, w * 0.26);
    const double r = w * 0.1;
    // x offsets are in parts of the bowl's width, y offsets in tomato radii. The last two tomatoes
    // sit about 0.9 radii higher, over the gaps between the first three.
    const double xs[] = {-0.3, 0.0, 0.28, -0.16, 0.14};
    const double ys[] = {0.0, 0.1, 0.0, -0.9, -0.85};
    for (int i = 0; i < 5; ++i) {
        fruit(c, Fruit::Tomato, l.myCx + xs[i] * w, rim - r * 0.3 + ys[i] * r, r);
    }
    cairo_move_to(cr, l.myCx - w / 2.0, rim);
    cairo_curve_to(cr, l.myCx - w * 0.48, bottom + 6.0, l.myCx + w * 0.48, bottom + 6.0,
                   l.myCx + w / 2.0, rim);
    cairo_close_path(cr);
    // The syrup is partly clear and painted over the tomatoes, so their lower parts show through
    // it in its colour while the tops stay bright above the rim.
    c.fillVertical(rim, bottom, Color::parse("honey").shade(0.4).withAlpha(0.75),
                   Color::parse("honey").withAlpha(0.9));
    c.strokeKeep(Color::parse("sea").shade(-0.2), 3.0);
    cairo_new_path(cr);
    // Three faint, flattened red ovals at 0.4 of the depth stand for fruit deeper in the syrup.
    // They have no outline, which keeps them in the background.
    for (int i = 0; i < 3; ++i) {
        c.ellipse(l.myCx - w * 0.25 + i * w * 0.25, rim + (bottom - rim) * 0.4, r * 0.7, r * 0.45);
    }
    c.setColor(Color::parse("red").withAlpha(0.55));
    cairo_fill(cr);
    c.ellipse(l.myCx, rim, w / 2.0, 7.0);
    c.strokeKeep(Color::parse("sea").shade(-0.2), 3.0);
    cairo_new_path(cr);
    fruit(c, Fruit::Lemon, l.myCx + w * 0.36, rim - r * 0.5, r * 0.8);
    leaves(c, l.myCx - w * 0.05, rim - r * 1.9, r * 0.7);
}

// A mango cheek cut into a hedgehog of cubes on its green skin, dusted with coconut.
void mangoHedgehog(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.8, l.myH * 1.1);
    const double base = l.myBottom - 28.0;
    const double h = w * 0.42;
    c.ellipse(l.myCx, base - 6.0, w / 2.0, 16.0);
    c.fillVertical(base - 20.0, base + 10.0, Color::parse("grass"), Color::parse("leaf"));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    const Color mango = Color::parse("honey").mix(Color::parse("orange"), 0.45);
    const int cols = 6;
    // Rows hold 6, 5 and 4 cubes, each centred, so every row shifts by half a cube against the one
    // below. With w = 200 a cube is 30 wide, and the rows start 90, 75 and 60 left of the centre.
    // Cubes are taller than the step between rows, so each row overlaps the one under it.
    for (int row = 0; row < 3; ++row) {
        const int n = cols - row;
        const double cw = w * 0.9 / cols;
        const double y = base - 14.0 - (row + 1) * h / 3.2;
        for (int i = 0; i < n; ++i) {
            const double x = l.myCx - cw * n / 2.0 + i * cw;
            c.softRoundedBox(x + 1.0, y, cw - 2.0, h / 3.0 + 6.0, cw * 0.2,
                             mango.shade(0.1 * ((i + row) % 2)), kOutline, 2.0);
        }
    }
    for (int i = 0; i < 22; ++i) {
        const double x = l.myCx - w * 0.36 + (i * 37 % 100) * w * 0.0072;
        const double y = base - h * 0.95 + (i * 53 % 100) * h * 0.008;
        // The cubes fill a stepped shape, not the whole box the flakes are scattered over. Spots
        // that onDrawing turns down are skipped, so 22 is the most flakes there can be.
        if (!onDrawing(c, x, y)) {
            continue;
        }
        // Cairo fixes a shape's place when it is added to the path, and restoring the state does
        // not clear the path. Each flake thus keeps its own turn, and one fill after the loop
        // paints them all.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, i * 0.7);
        cairo_rectangle(cr, -5.0, -1.5, 10.0, 3.0);
        cairo_restore(cr);
    }
    c.setColor(Color::parse("white"));
    cairo_fill(cr);
}

// A wooden board with a wedge of cheese and a bunch of grapes.
void grapesCheese(const Canvas& c, const SweetLook& l) {
    cairo_t* cr = c.cr();
    shadow(c, l);
    const double w = l.myW * 0.96;
    const double bottom = l.myBottom - 8.0;
    c.softRoundedBox(l.myCx - w / 2.0, bottom - 34.0, w, 34.0, 12.0, Color::parse("wood"),
                     kOutline);
    // The board's upper edge is at bottom - 34. Standing the food 4 lower makes it overlap the
    // board instead of balancing on the edge.
    const double top = bottom - 30.0;
    const double cw = w * 0.42;
    const double ch = std::min(l.myH * 0.4, cw * 0.65);
    const double cx = l.myCx - w * 0.22;
    // The wedge: its top face, its cut face with holes.
    cairo_move_to(cr, cx - cw / 2.0, top);
    cairo_line_to(cr, cx - cw / 2.0, top - ch * 0.6);
    cairo_line_to(cr, cx + cw / 2.0, top - ch);
    cairo_line_to(cr, cx + cw / 2.0, top - ch * 0.35);
    cairo_line_to(cr, cx + cw * 0.2, top);
    cairo_close_path(cr);
    // The whole outline of the wedge is filled first; the paler top face and then the holes are
    // laid over it.
    c.fillVertical(top - ch, top, Color::parse("lemon").shade(0.2), Color::parse("honey"));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - cw / 2.0, top - ch * 0.6);
    cairo_line_to(cr, cx + cw / 2.0, top - ch);
    cairo_line_to(cr, cx + cw * 0.3, top - ch * 1.05);
    cairo_line_to(cr, cx - cw * 0.5, top - ch * 0.62);
    cairo_close_path(cr);
    c.setColor(Color::parse("lemon").shade(0.45));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 2.5);
    cairo_new_path(cr);
    const double hx[] = {-0.3, 0.05, 0.25, -0.1};
    const double hy[] = {0.4, 0.55, 0.3, 0.2};
    for (int i = 0; i < 4; ++i) {
        c.ellipse(cx + hx[i] * cw, top - hy[i] * ch, cw * 0.06, cw * 0.05);
    }
    c.setColor(Color::parse("honey").shade(-0.15));
    cairo_fill(cr);
    // The bunch, hanging from its stem.
    const double gx = l.myCx + w * 0.22;
    const double gr = std::min(w * 0.07, l.myH * 0.09);
    const Color grape = l.myMain.mix(Color::parse("grape"), 0.6);
    // Rows hold 4, 3, 2 and 1 grapes going up, which makes a triangle of ten. Dividing by 2.0
    // keeps the half steps that centre a row: four grapes lie at -1.5, -0.5, 0.5 and 1.5 steps. A
    // step is 1.5 radii, so neighbours overlap.
    for (int row = 0; row < 4; ++row) {
        const int n = 4 - row;
        for (int i = 0; i < n; ++i) {
            const double x = gx + (i - (n - 1) / 2.0) * gr * 1.5;
            const double y = top - gr * 0.9 - row * gr * 1.25;
            c.softEllipse(x, y, gr, gr, grape.shade(0.05 * ((i + row) % 2)), kOutline, 2.0);
        }
    }
    // The stem starts about at the centre of the single top grape, 4.65 radii above the board, and
    // leaves it at the upper right. It is drawn after the grapes and so lies over that one.
    cairo_move_to(cr, gx, top - gr * 4.6);
    cairo_line_to(cr, gx + gr * 0.6, top - gr * 5.6);
    c.strokeKeep(Color::parse("leaf").shade(-0.3), 4.0);
    cairo_new_path(cr);
    leaves(c, gx - gr * 0.9, top - gr * 5.0, gr * 0.9);
}

// Half a pineapple carved into a boat, its crown at one end, chunks and mint on board.
void pineappleBoat(const Canvas& c, const SweetLook& l) {
    cairo_t* cr = c.cr();
    shadow(c, l);
    const double w = l.myW * 0.9;
    const double bottom = l.myBottom - 8.0;
    const double h = std::min(l.myH * 0.28, w * 0.2);
    const double x0 = l.myCx - w * 0.5;
    const double x1 = l.myCx + w * 0.28;
    // The crown: spiky leaves at the right end.
    for (int k = -2; k <= 2; ++k) {
        const double a = -0.25 + k * 0.28;
        cairo_move_to(cr, x1 - 6.0, bottom - h * 0.8);
        cairo_line_to(cr, x1 + std::cos(a) * w * 0.24, bottom - h * 0.8 + std::sin(a) * w * 0.24);
        cairo_line_to(cr, x1 + 6.0, bottom - h * 0.5);
        cairo_close_path(cr);
    }
    c.fillVertical(bottom - h - w * 0.2, bottom, Color::parse("grass"), Color::parse("leaf"));
    c.strokeKeep(kOutline, 2.5);
    cairo_new_path(cr);
    // The shell, with its diamond rind.
    cairo_move_to(cr, x0, bottom - h);
    cairo_line_to(cr, x1, bottom - h);
    cairo_curve_to(cr, x1, bottom + 4.0, x0, bottom + 4.0, x0, bottom - h);
    cairo_close_path(cr);
    c.fillVertical(bottom - h, bottom, Color::parse("honey"), Color::parse("caramel"));
    c.strokeKeep(kOutline, 3.0);
    // The shell is outlined before its path is turned into the clip, which empties the path. The
    // slanted lines can then run past the shell and still show only inside it.
    cairo_save(cr);
    cairo_clip(cr);
    // Each pass adds two lines leaning opposite ways, and together they form the diamonds. They
    // are 22 apart in fixed units, so the spacing does not grow with the boat.
    for (int k = -8; k <= 8; ++k) {
        cairo_move_to(cr, l.myCx + k * 22.0 - 60.0, bottom - h);
        cairo_line_to(cr, l.myCx + k * 22.0 + 60.0, bottom + 10.0);
        cairo_move_to(cr, l.myCx + k * 22.0 + 60.0, bottom - h);
        cairo_line_to(cr, l.myCx + k * 22.0 - 60.0, bottom + 10.0);
    }
    c.strokeKeep(Color::parse("cocoa").withAlpha(0.45), 2.5);
    cairo_new_path(cr);
    cairo_restore(cr);
    // The pale cut face covers the shell's straight upper edge and stops 6 short of either end, so
    // the rind shows around it.
    cairo_rectangle(cr, x0 + 6.0, bottom - h - 8.0, x1 - x0 - 12.0, 10.0);
    c.setColor(Color::parse("lemon").shade(0.3));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 2.5);
    cairo_new_path(cr);
    // Chunks heaped on the boat.
    const double r = (x1 - x0) * 0.09;
    // Chunks run from 0.14 to 0.86 of the boat's length. With a half width of 0.09 the outer ones
    // end 0.05 inside the boat. They are closer together than they are wide, and odd ones are
    // raised by 0.9r, which makes the heap look piled up.
    for (int i = 0; i < 7; ++i) {
        const double x = x0 + (x1 - x0) * (0.14 + 0.12 * i);
        const double y = bottom - h - 10.0 - r * 0.6 - ((i % 2) ? r * 0.9 : 0.0);
        c.softRoundedBox(x - r, y - r * 0.8, r * 2.0, r * 1.6, r * 0.3,
                         Color::parse("lemon").mix(Color::parse("honey"), 0.3), kOutline, 2.0);
    }
    leaves(c, x0 + (x1 - x0) * 0.45, bottom - h - 12.0 - r * 2.6, r * 1.1);
}

}  // namespace

// Returns true once a dish is painted. Any shape without a case here leaves the canvas untouched
// and returns false, so a new painter has to be given its own case before it can be reached.
bool FruitDishShapes::draw(const Canvas& c, SweetShape shape, const SweetLook& l) {
    switch (shape) {
        case SweetShape::FruitBowl:
            fruitBowl(c, l);
            return true;
        case SweetShape::RabbitApple:
            rabbitApple(c, l);
            return true;
        case SweetShape::FruitPunch:
            fruitPunch(c, l);
            return true;
        case SweetShape::BerriesMilk:
            berriesMilk(c, l);
            return true;
        case SweetShape::YogurtCup:
            yogurtCup(c, l);
            return true;
        case SweetShape::FruitPlatter:
            fruitPlatter(c, l);
            return true;
        case SweetShape::ChocoBanana:
            chocoBanana(c, l);
            return true;
        case SweetShape::GranolaBowl:
            granolaBowl(c, l);
            return true;
        case SweetShape::HoneyJar:
            honeyJar(c, l);
            return true;
        case SweetShape::KiwiHalf:
            kiwiHalf(c, l);
            return true;
        case SweetShape::TomatoBowl:
            tomatoBowl(c, l);
            return true;
        case SweetShape::MangoHedgehog:
            mangoHedgehog(c, l);
            return true;
        case SweetShape::GrapesCheese:
            grapesCheese(c, l);
            return true;
        case SweetShape::PineappleBoat:
            pineappleBoat(c, l);
            return true;
        default:
            return false;
    }
}
