/*
 * Paints the fried sweets with cairo, one static function per picture, chosen by the switch in
 * FriedShapes::draw. Each picture starts with a shadow or a plate, then takes its sizes from the
 * SweetLook box: width and height limit a radius, and positions are measured up from myBottom.
 * Later paint covers earlier paint, so the order of the steps decides what is in front and what is
 * hidden. The functions share cairo's one current path: strokeKeep leaves it in place, so a
 * finished shape must be cleared with cairo_new_path or used up by cairo_fill before the next
 * begins. Scattered dots come from the loop index, not from a random source.
 */
#include "FriedShapes.h"

#include <algorithm>
#include <cmath>

#include "IconPainter.h"
#include "SweetParts.h"

using namespace SweetParts;

namespace {

// A golden fried ball of radius r with a shine, the house's outline.
void friedBall(const Canvas& c, double x, double y, double r, const Color& color) {
    // The ball is slightly flattened: a radius of 50 reaches 47 above and below the centre.
    // Callers that rest a ball on a base by its full radius therefore leave a sliver of 0.06 r
    // beneath it.
    c.softEllipse(x, y, r, r * 0.94, color, kOutline, 2.5);
}

// The shared dough colour. Shapes that need another crust tone take a shade of it, so changing it
// moves them all together.
const Color kGolden = Color::parse("honey").mix(Color::parse("caramel"), 0.45);

// A paper tray, its front edge cut in points, under fried pieces.
void paperTray(const Canvas& c, const SweetLook& l, double w, double h, const Color& paper) {
    // Paints no shadow of its own and hides whatever already lies behind it, so it has to come
    // after the pieces it holds.
    cairo_t* cr = c.cr();
    const double bottom = l.myBottom - 8.0;
    cairo_move_to(cr, l.myCx - w / 2.0, bottom - h);
    // Odd points dip 7 below the rim and even ones return to it. The count must stay even, so that
    // the last point lands exactly on the right corner.
    for (int k = 1; k <= 10; ++k) {
        cairo_line_to(cr, l.myCx - w / 2.0 + w * k / 10.0, bottom - h + ((k % 2) ? 7.0 : 0.0));
    }
    // The base spans 0.84 of the rim's width, so a tray 100 wide at the top is 84 wide at the
    // bottom.
    cairo_line_to(cr, l.myCx + w * 0.42, bottom);
    cairo_line_to(cr, l.myCx - w * 0.42, bottom);
    cairo_close_path(cr);
    c.fillVertical(bottom - h, bottom, Color::parse("white"), paper.shade(0.3));
    c.strokeKeep(kOutline, 2.5);
    // The fill and the stroke both left the outline in place; without this the caller's next shape
    // would be joined to the tray.
    cairo_new_path(cr);
}

// A ring donut; its glaze and topping from the flavour of its name.
void ringDonut(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    cairo_t* cr = c.cr();
    // The smaller limit wins, so the ring fits a wide or a tall box. For a box 200 by 100 this is
    // min(80, 62) = 62.
    const double r = std::min(l.myW * 0.4, l.myH * 0.62);
    // The dough is 0.58 r tall from its centre, so its lower edge ends at 12 - 0.03 r above
    // myBottom, which is about 10 for r = 62.
    const double cy = l.myBottom - 12.0 - r * 0.55;
    c.softEllipse(l.myCx, cy, r, r * 0.58, kGolden, kOutline);
    // Stays in force for every flavour the switch doesn't list.
    Color glaze = Color::parse("white").mix(Color::parse("vanilla"), 0.4);
    switch (l.myFruit) {
        case Fruit::Choco:
            glaze = Color::parse("choco").shade(0.1);
            break;
        case Fruit::Strawberry:
            glaze = Color::parse("pink");
            break;
        case Fruit::Peanut:
            glaze = Color::parse("caramel").shade(0.25);
            break;
        case Fruit::Maple:
            glaze = Color::parse("caramel").mix(Color::parse("honey"), 0.3);
            break;
        case Fruit::Honey:
            // Partly transparent, so the dough shows through the honey glaze.
            glaze = Color::parse("honey").shade(0.2).withAlpha(0.85);
            break;
        default:
            break;
    }
    // The first cairo_line_to below starts the outline only when the path is empty; a leftover
    // point would add a stray line to the glaze.
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, l.myCx, cy - r * 0.06);
    // Points are computed on a circle and flattened by this scale to match the ring's tilt.
    cairo_scale(cr, 1.0, 0.55);
    // Steps of 7.5 degrees hit the peaks of sin(6a) exactly, at 15, 45, 75 degrees and so on. Six
    // peaks fall where sin(a) is above 0.2, which is the front because y grows downwards. A
    // coarser step would clip the drips.
    for (int i = 0; i <= 48; ++i) {
        const double a = 2.0 * M_PI * i / 48.0;
        // The glaze runs down in drips on the front.
        const double drip =
            std::sin(a) > 0.2 ? 0.1 * std::pow(std::fabs(std::sin(a * 6.0)), 3.0) : 0.0;
        // The edge wavers between 0.86 r and 0.94 r, and a drip adds up to 0.1 r, so it never
        // passes 1.04 r. myVariant only shifts where the waves fall.
        const double rr = r * (0.9 + 0.04 * std::sin(a * 5.0 + l.myVariant) + drip);
        cairo_line_to(cr, std::cos(a) * rr, std::sin(a) * rr);
    }
    cairo_close_path(cr);
    // Cairo stores path points already transformed, so the flattened outline survives the restore.
    // Restoring first lets the gradient use plain canvas heights and keeps the outline equally
    // thick all round.
    cairo_restore(cr);
    c.fillVertical(cy - r * 0.5, cy + r * 0.5, glaze.shade(0.35), glaze);
    c.strokeKeep(kOutline, 2.5);
    cairo_new_path(cr);
    c.ellipse(l.myCx - r * 0.45, cy - r * 0.3, r * 0.25, r * 0.07);
    c.setColor(Color::parse("white").withAlpha(0.55));
    cairo_fill(cr);
    // Toppings go on before the hole, which then covers whatever landed in the middle. Honey and
    // the plain flavours get none.
    switch (l.myFruit) {
        case Fruit::Strawberry:
            sprinkles(c, l.myCx - r * 0.7, cy - r * 0.38, r * 1.4, r * 0.6, l.myVariant + 3);
            break;
        case Fruit::Peanut:
            for (int i = 0; i < 16; ++i) {
                // A turn of 2.39 radians is about 137 degrees, so neighbouring crumbs land far
                // apart and form no spokes. The factor (i * 7) % 5 runs 0, 2, 4, 1, 3, giving
                // radii from 0.55 r to 0.8 r.
                const double a = i * 2.39;
                const double rr = r * (0.55 + 0.25 * ((i * 7) % 5) / 4.0);
                c.softEllipse(l.myCx + std::cos(a) * rr, cy - r * 0.05 + std::sin(a) * rr * 0.5,
                              r * 0.07, r * 0.06, Color::parse("sand"), kOutline, 1.5);
            }
            break;
        case Fruit::Maple:
            drizzle(c, l.myCx - r * 0.7, l.myCx + r * 0.7, cy - r * 0.05, r * 0.12,
                    Color::parse("white"), 4.0);
            fruit(c, Fruit::Maple, l.myCx + r * 0.45, cy - r * 0.3, r * 0.22);
            break;
        case Fruit::Choco:
            drizzle(c, l.myCx - r * 0.7, l.myCx + r * 0.7, cy - r * 0.05, r * 0.12,
                    Color::parse("white"), 3.0);
            break;
        default:
            break;
    }
    // The hole is a painted darker oval, not a gap, so nothing behind the donut shows through. It
    // has to be the last step.
    c.ellipse(l.myCx, cy - r * 0.06, r * 0.3, r * 0.15);
    c.setColor(kGolden.shade(-0.15));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 2.5);
    cairo_new_path(cr);
}

// A ring of eight fried balls, the chewy kind, glazed in the sweet's colour.
void ponDeRing(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    const double r = std::min(l.myW * 0.4, l.myH * 0.62);
    const double cy = l.myBottom - 12.0 - r * 0.55;
    const Color glaze = Color::parse("white").mix(l.myMain, 0.35);
    // The four back balls are painted in pass 0 and the four front ones in pass 1, so the front
    // overlaps the back.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 8; ++i) {
            // The offset of 22.5 degrees keeps every ball off the line between front and back. The
            // angles 22.5 to 157.5 are front and 202.5 to 337.5 are back.
            const double a = 2.0 * M_PI * i / 8.0 + M_PI / 8.0;
            const bool front = std::sin(a) > 0.0;
            if (front != (pass == 1)) {
                continue;
            }
            friedBall(c, l.myCx + std::cos(a) * r * 0.72, cy + std::sin(a) * r * 0.4, r * 0.3,
                      glaze);
        }
    }
}

// A round filled donut, custard cream piped out of its side, dusted with sugar.
void filledDonut(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double r = std::min(l.myW * 0.36, l.myH * 0.56);
    const double cy = l.myBottom - 12.0 - r * 0.62;
    c.softEllipse(l.myCx, cy, r, r * 0.66, kGolden, kOutline);
    cairo_move_to(cr, l.myCx - r * 0.95, cy + r * 0.05);
    // The seam sags to suggest a round body: its ends are at 0.05 r below the centre and its
    // middle at about 0.18 r.
    cairo_curve_to(cr, l.myCx - r * 0.4, cy + r * 0.22, l.myCx + r * 0.4, cy + r * 0.22,
                   l.myCx + r * 0.95, cy + r * 0.05);
    c.strokeKeep(Color::parse("vanilla").shade(0.3), 8.0);
    cairo_new_path(cr);
    // Centred at 0.85 r with a half width of 0.3 r, the blob of cream sticks out 0.15 r beyond the
    // dough.
    c.softEllipse(l.myCx + r * 0.85, cy + r * 0.05, r * 0.3, r * 0.22,
                  Color::parse("lemon").shade(0.2), kOutline, 2.5);
    // Multiplying by 37 or 53 modulo 100 scatters dots the same way on every run: i = 0, 1, 2, 3
    // gives 0, 37, 74, 11. Neither number shares a factor with 100, so no value repeats within 100
    // dots. Other shapes here scatter their dots the same way.
    for (int i = 0; i < 18; ++i) {
        c.ellipse(l.myCx - r * 0.7 + (i * 37 % 100) * r * 0.014,
                  cy - r * 0.45 + (i * 53 % 100) * r * 0.004, 2.5, 2.5);
    }
    c.setColor(Color::parse("white"));
    cairo_fill(cr);
}

// A malasada: a round fried ball rolled in sugar, in a paper wrap.
void malasada(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double r = std::min(l.myW * 0.3, l.myH * 0.42);
    const double cy = l.myBottom - 10.0 - r;
    friedBall(c, l.myCx, cy, r, kGolden.shade(0.1));
    for (int i = 0; i < 40; ++i) {
        const double a = i * 2.39;
        // The square root spreads the sugar evenly over the disc; a straight ratio would crowd it
        // near the centre. The largest radius is about 0.81 r, inside the ball's edge.
        const double rr = r * 0.85 * std::sqrt((i % 10) / 10.0);
        c.ellipse(l.myCx + std::cos(a) * rr, cy + std::sin(a) * rr * 0.9, 2.5, 2.5);
    }
    c.setColor(Color::parse("white").withAlpha(0.9));
    cairo_fill(cr);
    // The wrap begins a quarter radius below the ball's centre and is painted last, hiding the
    // lower ball and the sugar on it.
    const double wrapTop = cy + r * 0.25;
    cairo_move_to(cr, l.myCx - r * 1.05, wrapTop);
    // Here odd points rise 8 above the edge. Eight steps, an even number, end level at the right
    // corner.
    for (int k = 1; k <= 8; ++k) {
        cairo_line_to(cr, l.myCx - r * 1.05 + r * 2.1 * k / 8.0, wrapTop + ((k % 2) ? -8.0 : 0.0));
    }
    cairo_line_to(cr, l.myCx + r * 0.85, l.myBottom - 8.0);
    cairo_line_to(cr, l.myCx - r * 0.85, l.myBottom - 8.0);
    cairo_close_path(cr);
    c.fillVertical(wrapTop, l.myBottom, Color::parse("white"), Color::parse("pink").shade(0.3));
    c.strokeKeep(kOutline, 2.5);
    cairo_new_path(cr);
}

// A croissant donut: a ring of flaky layers, glazed.
void croissantDonut(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double r = std::min(l.myW * 0.4, l.myH * 0.62);
    const double cy = l.myBottom - 12.0 - r * 0.55;
    c.softEllipse(l.myCx, cy, r, r * 0.6, kGolden.shade(0.1), kOutline);
    // Each ring is lower, narrower and flatter than the one before, so their front edges sit at
    // 0.54 r, 0.48 r and 0.42 r below the centre and look like stacked layers.
    for (int k = 1; k <= 3; ++k) {
        c.ellipse(l.myCx, cy + r * 0.04 * k, r * (1.0 - 0.04 * k), r * (0.6 - 0.1 * k));
        c.strokeKeep(Color::parse("caramel").shade(-0.2), 2.5);
        cairo_new_path(cr);
    }
    // The glaze covers from 0.54 r above to 0.3 r below the centre. It veils the backs of the
    // layer rings but leaves their front edges clear.
    c.ellipse(l.myCx, cy - r * 0.12, r * 0.92, r * 0.42);
    c.fillVertical(cy - r * 0.6, cy, Color::parse("white").withAlpha(0.9),
                   Color::parse("lemon").shade(0.5).withAlpha(0.8));
    c.strokeKeep(kOutline, 2.0);
    cairo_new_path(cr);
    c.ellipse(l.myCx, cy - r * 0.1, r * 0.28, r * 0.13);
    c.setColor(kGolden.shade(-0.2));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 2.5);
    cairo_new_path(cr);
    // The creases run from 0.4 r to 0.85 r, so they start outside the hole of 0.28 r and stay on
    // the glaze. All eight are gathered into one path and stroked once.
    for (int i = 0; i < 8; ++i) {
        const double a = 2.0 * M_PI * i / 8.0;
        cairo_move_to(cr, l.myCx + std::cos(a) * r * 0.4, cy - r * 0.1 + std::sin(a) * r * 0.2);
        cairo_line_to(cr, l.myCx + std::cos(a) * r * 0.85, cy - r * 0.1 + std::sin(a) * r * 0.38);
    }
    c.strokeKeep(Color::parse("caramel").withAlpha(0.6), 2.5);
    cairo_new_path(cr);
}

// A cinnamon donut: an unglazed ring rolled in cinnamon sugar, two cinnamon sticks beside it.
void cinnamonDonut(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double r = std::min(l.myW * 0.34, l.myH * 0.58);
    // The ring moves left to make room for the sticks on the right.
    const double cx = l.myCx - l.myW * 0.08;
    const double cy = l.myBottom - 12.0 - r * 0.55;
    // Sticks come before the ring, so that the dough can overlap their left ends.
    for (int k = 0; k < 2; ++k) {
        const double y = l.myBottom - 16.0 - k * 13.0;
        cairo_move_to(cr, l.myCx + l.myW * 0.1, y);
        cairo_line_to(cr, l.myCx + l.myW * 0.46, y - 8.0 - k * 6.0);
        // Three strokes of shrinking width along one line build the stick: 10 over 15 leaves a 2.5
        // edge on both sides, and the stroke of 2 draws a groove down the middle.
        c.strokeKeep(kOutline, 15.0);
        c.strokeKeep(Color::parse("cocoa").shade(0.25), 10.0);
        c.strokeKeep(Color::parse("cocoa").shade(-0.1), 2.0);
        cairo_new_path(cr);
    }
    const Color dough = Color::parse("caramel").shade(0.05);
    c.softEllipse(cx, cy, r, r * 0.58, dough, kOutline);
    for (int i = 0; i < 60; ++i) {
        const double a = i * 2.39;
        // Radii run from 0.4 r to 0.85 r, which keeps the sugar between the hole and the rim.
        const double rr = r * (0.4 + 0.5 * ((i * 7) % 10) / 10.0);
        c.ellipse(cx + std::cos(a) * rr, cy - r * 0.04 + std::sin(a) * rr * 0.52, 1.8, 1.8);
    }
    c.setColor(Color::parse("white").withAlpha(0.9));
    cairo_fill(cr);
    // The cinnamon uses a different angle step and start from the sugar, so its specks don't
    // simply sit on the white ones. It needs its own fill because the colour differs.
    for (int i = 0; i < 30; ++i) {
        const double a = i * 1.7 + 0.5;
        const double rr = r * (0.45 + 0.45 * ((i * 3) % 10) / 10.0);
        c.ellipse(cx + std::cos(a) * rr, cy - r * 0.04 + std::sin(a) * rr * 0.52, 2.0, 2.0);
    }
    c.setColor(Color::parse("cocoa").shade(-0.2));
    cairo_fill(cr);
    c.ellipse(cx, cy - r * 0.06, r * 0.3, r * 0.15);
    c.setColor(dough.shade(-0.25));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 2.5);
    cairo_new_path(cr);
}

// Star-ridged churros standing in a paper cup, sugar on them.
void churros(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.5, l.myH * 0.6);
    const double bottom = l.myBottom - 8.0;
    const double cupTop = bottom - w * 0.6;
    for (int i = 0; i < 3; ++i) {
        const double a = -0.3 + 0.3 * i;
        const double x0 = l.myCx + (i - 1) * w * 0.2;
        // Only the middle churro, i = 1, loses 14 in length, which staggers the tips.
        const double len = std::min(l.myH * 0.9, w * 1.6) - i % 2 * 14.0;
        const double x1 = x0 + std::sin(a) * len;
        const double y1 = cupTop + w * 0.2 - std::cos(a) * len;
        // The lower end starts 0.3 w below the rim of the cup, where the cup painted afterwards
        // hides it.
        cairo_move_to(cr, x0, cupTop + w * 0.3);
        // In a low box the tip is held 14 below the top, so the churro is shortened rather than
        // running out of the picture.
        cairo_line_to(cr, x1, std::max(l.top() + 14.0, y1));
        c.strokeKeep(kOutline, 30.0);
        c.strokeKeep(kGolden, 24.0);
        c.strokeKeep(kGolden.shade(0.25), 10.0);
        c.strokeKeep(Color::parse("caramel").shade(-0.2), 2.5);
        cairo_new_path(cr);
    }
    // Puts the cup's outline on the path; the fill and stroke after it both use that same outline.
    glassBody(c, l.myCx - w / 2.0, l.myCx + w / 2.0, cupTop, bottom);
    c.fillVertical(cupTop, bottom, Color::parse("white"), Color::parse("red").shade(0.5));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    // Stripes 0.1 w wide every 0.22 w run from -0.4 w to 0.36 w, and stop 4 short of the rim and
    // the base.
    for (int k = 0; k < 4; ++k) {
        cairo_rectangle(cr, l.myCx - w * 0.4 + k * w * 0.22, cupTop + 4.0, w * 0.1,
                        bottom - cupTop - 8.0);
    }
    c.setColor(Color::parse("red").withAlpha(0.45));
    cairo_fill(cr);
}

// Thin glossy sticks heaped in a bowl: sweet potato sticks, or dark brown-sugar ones.
void sticksBowl(const Canvas& c, const SweetLook& l, const Color& stick, double width, int n) {
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double w = l.myW * 0.8;
    const double bottom = l.myBottom - 6.0;
    const double rim = bottom - std::min(l.myH * 0.4, w * 0.3);
    for (int i = 0; i < n; ++i) {
        const double x = l.myCx - w * 0.4 + (i * 37 % 100) * w * 0.008;
        // Angles cover half a turn, enough for a stick with no front or back end. The vertical
        // part is cut to 0.3 below, so the sticks look as if they lie flat.
        const double a = ((i * 53) % 100) / 100.0 * M_PI;
        const double len = w * 0.22 + (i % 3) * w * 0.04;
        const double y = rim - 4.0 - (i * 29 % 100) * std::min(l.myH * 0.3, w * 0.25) * 0.01;
        cairo_move_to(cr, x - std::cos(a) * len / 2.0, y - std::sin(a) * len * 0.3);
        cairo_line_to(cr, x + std::cos(a) * len / 2.0, y + std::sin(a) * len * 0.3);
        c.strokeKeep(kOutline, width + 4.0);
        c.strokeKeep(stick, width);
        c.strokeKeep(stick.shade(0.35), width * 0.3);
        cairo_new_path(cr);
    }
    cairo_move_to(cr, l.myCx - w / 2.0, rim);
    // A curve of this kind gets only three quarters of the way to its control points, so the
    // bowl's lowest point stays above them. For a depth of 60 it is about 10 above bottom. The
    // bowl comes after the sticks and hides the lower ones.
    cairo_curve_to(cr, l.myCx - w * 0.48, bottom + 6.0, l.myCx + w * 0.48, bottom + 6.0,
                   l.myCx + w / 2.0, rim);
    cairo_close_path(cr);
    c.fillVertical(rim, bottom, Color::parse("white"), Color::parse("sky").shade(0.2));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    for (int k = 0; k < 4; ++k) {
        c.ellipse(l.myCx - w * 0.3 + k * w * 0.2, rim + (bottom - rim) * 0.45, 5.0, 5.0);
    }
    c.setColor(Color::parse("sea"));
    cairo_fill(cr);
}

// Purple sweet potato chips: thin round slices fanned out on a plate.
void chips(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double r = std::min(l.myW * 0.15, l.myH * 0.26);
    const Color flesh = l.myMain.mix(Color::parse("grape"), 0.6);
    for (int i = 0; i < 7; ++i) {
        // Seven slices at steps of 0.8 r run from -2.4 r to 2.4 r, centred on myCx, each
        // overlapping the one before.
        const double x = l.myCx - r * 2.4 + i * r * 0.8;
        const double y = l.myBottom - 26.0 - r * 0.8 - ((i % 3) * r * 0.35);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // The tilt goes from -0.45 to 0.45 radians, with the middle slice level. The rotation is
        // undone before filling, since the gradient is given in canvas coordinates.
        cairo_rotate(cr, (i - 3) * 0.15);
        c.ellipse(0.0, 0.0, r, r * 0.7);
        cairo_restore(cr);
        c.fillRadial(x, y, r, flesh.shade(0.35), flesh.shade(-0.05));
        c.strokeKeep(Color::parse("grape").shade(-0.4), 3.0);
        cairo_new_path(cr);
        c.ellipse(x, y, r * 0.55, r * 0.35);
        c.strokeKeep(Color::parse("white").withAlpha(0.5), 2.0);
        cairo_new_path(cr);
    }
}

// Sesame balls: three golden balls coated in white sesame, on a plate.
void sesameBalls(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double r = std::min(l.myW * 0.16, l.myH * 0.3);
    // Offsets in ball radii. The upper ball is last in the list, so it is painted over the two it
    // rests on.
    const double xs[] = {-1.05, 1.05, 0.0};
    const double ys[] = {0.0, 0.0, -0.95};
    for (int k = 0; k < 3; ++k) {
        const double x = l.myCx + xs[k] * r;
        const double y = l.myBottom - 24.0 - r + ys[k] * r;
        friedBall(c, x, y, r, kGolden);
        for (int i = 0; i < 16; ++i) {
            const double a = i * 2.39;
            // The added 0.5 keeps seeds off the exact centre, and the root evens out their density
            // up to about 0.77 r.
            const double rr = r * 0.8 * std::sqrt((i % 8 + 0.5) / 8.0);
            cairo_save(cr);
            cairo_translate(cr, x + std::cos(a) * rr, y + std::sin(a) * rr * 0.9);
            // Turning by the seed's own angle points its long side away from the centre of the
            // ball.
            cairo_rotate(cr, a);
            c.ellipse(0.0, 0.0, 3.5, 2.0);
            cairo_restore(cr);
        }
        // Filled once per ball, not after the loop, so the upper ball can cover seeds on the lower
        // two.
        c.setColor(Color::parse("white"));
        cairo_fill(cr);
    }
}

// Balls on a wooden skewer: fried buns, or rice cakes under green edamame paste.
void skewerBalls(const Canvas& c, const SweetLook& l, const Color& ball, bool paste) {
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double w = l.myW * 0.9;
    const double r = std::min(w * 0.15, l.myH * 0.3);
    const double y = l.myBottom - 12.0 - r;
    // The stick comes first so the balls look threaded on it. It climbs 0.6 r from left to right.
    cairo_move_to(cr, l.myCx - w * 0.5, y + r * 0.3);
    cairo_line_to(cr, l.myCx + w * 0.5, y - r * 0.3);
    c.strokeKeep(kOutline, 10.0);
    c.strokeKeep(Color::parse("wood"), 6.0);
    cairo_new_path(cr);
    for (int k = -1; k <= 1; ++k) {
        const double x = l.myCx + k * r * 1.95;
        // Lifts each ball by the slope of the stick to keep it threaded. With w = 200 and r = 30
        // the outer balls shift by 9 * 58.5 / 100, about 5.3, the right one up and the left one
        // down.
        const double yy = y - k * r * 0.3 * 1.95 / (w * 0.5) * r;
        if (paste) {
            // The boxes are 1.9 r wide and set 1.95 r apart, so a thin gap separates them, whereas
            // the round balls just overlap.
            c.softRoundedBox(x - r * 0.95, yy - r * 0.85, r * 1.9, r * 1.7, r * 0.35, ball,
                             kOutline);
            c.softEllipse(x, yy - r * 0.55, r * 0.85, r * 0.45, Color::parse("grass"), kOutline,
                          2.5);
            for (int i = 0; i < 3; ++i) {
                c.ellipse(x + (i - 1) * r * 0.35, yy - r * 0.6 - (i % 2) * 3.0, r * 0.13, r * 0.1);
            }
            c.setColor(Color::parse("grass").shade(0.4));
            cairo_fill(cr);
        } else {
            friedBall(c, x, yy, r, ball);
            c.ellipse(x, yy + r * 0.3, r * 0.5, r * 0.2);
            c.setColor(Color::parse("choco").mix(Color::parse("berry"), 0.3).withAlpha(0.5));
            cairo_fill(cr);
        }
    }
}

// Candied sweet potato: chunks with purple skin and yellow flesh, glossy syrup, black sesame.
void candiedPotato(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double r = std::min(l.myW * 0.15, l.myH * 0.3);
    const double xs[] = {-1.5, 0.0, 1.5, -0.75, 0.75};
    const double ys[] = {0.0, 0.15, 0.0, -0.9, -0.85};
    // The last two chunks sit about 0.9 r higher and overlap the lower row because they are
    // painted after it.
    for (int k = 0; k < 5; ++k) {
        const double x = l.myCx + xs[k] * r;
        const double y = l.myBottom - 26.0 - r * 0.8 + ys[k] * r;
        cairo_new_path(cr);
        cairo_move_to(cr, x - r, y + r * 0.5);
        cairo_line_to(cr, x - r * 0.6, y - r * 0.7);
        cairo_line_to(cr, x + r * 0.8, y - r * 0.5);
        cairo_line_to(cr, x + r, y + r * 0.6);
        cairo_close_path(cr);
        c.fillVertical(y - r, y + r, Color::parse("lemon").shade(0.1), Color::parse("honey"));
        // The thin outline runs down the middle of the wide skin stroke, leaving 2.5 of purple on
        // either side.
        c.strokeKeep(Color::parse("grape").shade(-0.2), 7.0);
        c.strokeKeep(kOutline, 2.0);
        cairo_new_path(cr);
        c.ellipse(x - r * 0.2, y - r * 0.3, r * 0.3, r * 0.12);
        c.setColor(Color::parse("white").withAlpha(0.6));
        cairo_fill(cr);
    }
    // The scatter box is a rectangle but the heap narrows at the top, so seeds are tested one at a
    // time and its empty corners get none.
    for (int i = 0; i < 14; ++i) {
        const double x = l.myCx - r * 2.0 + (i * 37 % 100) * r * 0.04;
        const double y = l.myBottom - 26.0 - r * 2.0 + (i * 53 % 100) * r * 0.02;
        if (onDrawing(c, x, y)) {
            c.ellipse(x, y, 2.5, 1.6);
        }
    }
    c.setColor(Color::parse("choco").shade(-0.4));
    cairo_fill(cr);
}

// Battered banana pieces, long and golden, with a honey drizzle.
void friedBanana(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double w = l.myW * 0.8;
    const double r = std::min(w * 0.12, l.myH * 0.2);
    for (int k = 0; k < 3; ++k) {
        // Each piece moves right and up by 0.9 r, less than its height of 2 r, so the pieces stack
        // with an overlap.
        const double x = l.myCx + (k - 1) * w * 0.08;
        const double y = l.myBottom - 26.0 - r - k * r * 0.9;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, (k - 1) * 0.12 - 0.1);
        c.softRoundedBox(-w * 0.4, -r, w * 0.8, r * 2.0, r, kGolden.shade(0.05), kOutline);
        // The pale cut end is drawn and filled inside the rotation, so it stays at the tip of the
        // tilted piece.
        c.ellipse(w * 0.38, 0.0, r * 0.5, r * 0.7);
        c.setColor(Color::parse("lemon").shade(0.3));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // This height, 2.8 r above the base line, is the centre line of the top piece, so it must
    // change along with the stacking step.
    drizzle(c, l.myCx - w * 0.35, l.myCx + w * 0.3, l.myBottom - 26.0 - r * 2.8, r * 0.3,
            Color::parse("honey"), 4.0);
}

// Fried ice cream: a golden crust cut open on the cold scoop inside, chocolate sauce round it.
void friedIce(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double r = std::min(l.myW * 0.3, l.myH * 0.4);
    const double cy = l.myBottom - 26.0 - r * 0.85;
    // The sauce goes down before the ball so that the ball stands in it.
    c.ellipse(l.myCx, l.myBottom - 26.0, r * 1.3, r * 0.25);
    c.setColor(Color::parse("choco").withAlpha(0.85));
    cairo_fill(cr);
    friedBall(c, l.myCx, cy, r, kGolden);
    cairo_move_to(cr, l.myCx - r * 0.1, cy - r * 0.9);
    cairo_line_to(cr, l.myCx + r * 0.85, cy - r * 0.3);
    cairo_line_to(cr, l.myCx + r * 0.7, cy + r * 0.45);
    cairo_line_to(cr, l.myCx - r * 0.1, cy + r * 0.1);
    cairo_close_path(cr);
    c.fillVertical(cy - r, cy + r, Color::parse("white"), Color::parse("vanilla").shade(0.2));
    c.strokeKeep(kOutline, 2.5);
    cairo_new_path(cr);
    // These eight specks reach from -0.6 r to about -0.09 r, so they stay on the crust to the left
    // of the cut. Raising the count would let them spread further.
    for (int i = 0; i < 8; ++i) {
        c.ellipse(l.myCx - r * 0.6 + (i * 37 % 100) * r * 0.006,
                  cy - r * 0.6 + (i * 53 % 100) * r * 0.01, r * 0.06, r * 0.04);
    }
    c.setColor(Color::parse("caramel").shade(-0.2));
    cairo_fill(cr);
    leaves(c, l.myCx - r * 0.2, cy - r * 1.0, r * 0.3);
}

// Okinawan doughnut balls, cracked open like smiles, dark golden.
void andagi(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double r = std::min(l.myW * 0.2, l.myH * 0.3);
    const double xs[] = {-1.05, 1.05, 0.0};
    const double ys[] = {0.0, 0.0, -0.9};
    for (int k = 0; k < 3; ++k) {
        const double x = l.myCx + xs[k] * r;
        const double y = l.myBottom - 10.0 - r + ys[k] * r;
        friedBall(c, x, y, r, Color::parse("caramel").shade(-0.05));
        cairo_move_to(cr, x - r * 0.55, y - r * 0.2);
        // Two curves share the same corners: the first sags to 0.06 r below the centre and the
        // second returns at 0.09 r above it. Together they close a crack about 0.15 r wide that
        // tapers to points.
        cairo_curve_to(cr, x - r * 0.2, y + r * 0.15, x + r * 0.2, y + r * 0.15, x + r * 0.55,
                       y - r * 0.2);
        cairo_curve_to(cr, x + r * 0.2, y - r * 0.05, x - r * 0.2, y - r * 0.05, x - r * 0.55,
                       y - r * 0.2);
        c.setColor(Color::parse("lemon").shade(0.3));
        cairo_fill_preserve(cr);
        c.strokeKeep(kOutline, 2.0);
        cairo_new_path(cr);
    }
}

// Cheese balls in a paper cup, one pulled apart on a pick with a string of cheese.
void cheeseBalls(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.62, l.myH * 0.9);
    const double r = w * 0.17;
    const double cupTop = l.myBottom - 8.0 - w * 0.45;
    for (int k = 0; k < 3; ++k) {
        // The balls are centred just above the rim, so the tray painted at the end hides almost
        // their whole lower half.
        friedBall(c, l.myCx - r * 1.6 + k * r * 1.6, cupTop - r * 0.1, r, kGolden.shade(0.1));
    }
    const double px = l.myCx + r * 1.5;
    const double py = cupTop - r * 2.2;
    cairo_move_to(cr, px - r * 0.2, py + r * 0.2);
    // The string ends under the pulled ball, which is painted later and hides the join. The pick
    // below is hidden in the same way, so it looks stuck into the ball.
    cairo_curve_to(cr, px - r * 0.4, py + r * 0.9, px - r * 0.8, cupTop - r * 0.6, px - r * 1.0,
                   cupTop - r * 0.5);
    c.strokeKeep(kOutline, 8.0);
    c.strokeKeep(Color::parse("lemon").shade(0.3), 5.0);
    cairo_new_path(cr);
    cairo_move_to(cr, px, py);
    cairo_line_to(cr, px + r * 1.0, py - r * 1.3);
    c.strokeKeep(kOutline, 7.0);
    c.strokeKeep(Color::parse("wood"), 4.0);
    cairo_new_path(cr);
    friedBall(c, px, py, r * 0.8, kGolden.shade(0.1));
    c.ellipse(px - r * 0.1, py + r * 0.1, r * 0.45, r * 0.35);
    c.setColor(Color::parse("lemon").shade(0.35));
    cairo_fill(cr);
    // A height of 0.45 w puts the tray's rim exactly at cupTop. The two must change together or
    // the balls will float or sink.
    paperTray(c, l, w, w * 0.45, Color::parse("lemon"));
}

// A striped paper bucket of popcorn.
void popcorn(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.6, l.myH * 0.9);
    const double bottom = l.myBottom - 8.0;
    const double top = bottom - std::min(l.myH * 0.6, w * 0.85);
    const double r = w * 0.12;
    for (int i = 0; i < 11; ++i) {
        const double x = l.myCx - w * 0.42 + (i * 37 % 100) * w * 0.0084;
        const double y = top - r * 0.3 - (i * 53 % 100) * r * 0.012;
        for (int k = 0; k < 3; ++k) {
            // Three puffs about 120 degrees apart make one kernel, and adding i turns each kernel
            // differently.
            const double a = k * 2.1 + i;
            c.softEllipse(x + std::cos(a) * r * 0.4, y + std::sin(a) * r * 0.35, r * 0.55, r * 0.5,
                          Color::parse("vanilla").shade(0.4), kOutline, 2.0);
        }
    }
    glassBody(c, l.myCx - w / 2.0, l.myCx + w / 2.0, top, bottom);
    c.setColor(Color::parse("white"));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 3.0);
    // Clipping uses up the bucket outline that strokeKeep left, so no cairo_new_path may come
    // between. A clip can only shrink, so the restore after the stripes is what lets later paint
    // reach outside the bucket.
    cairo_save(cr);
    cairo_clip(cr);
    for (int k = 0; k < 4; ++k) {
        const double x = l.myCx - w * 0.44 + k * w * 0.26;
        cairo_move_to(cr, x, top);
        // A stripe is 0.13 w wide at the rim and 0.1 w at the base, following the bucket's taper.
        cairo_line_to(cr, x + w * 0.13, top);
        cairo_line_to(cr, x + w * 0.12, bottom);
        cairo_line_to(cr, x + w * 0.02, bottom);
        cairo_close_path(cr);
    }
    c.setColor(Color::parse("red").shade(0.15));
    cairo_fill(cr);
    cairo_restore(cr);
    c.ellipse(l.myCx, top + (bottom - top) * 0.5, w * 0.2, w * 0.12);
    c.setColor(Color::parse("lemon"));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 2.0);
    cairo_new_path(cr);
}

// Beignets: square puffs of fried dough under a snow of powdered sugar.
void beignets(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double s = std::min(l.myW * 0.26, l.myH * 0.42);
    const double xs[] = {-0.62, 0.62, 0.0};
    const double ys[] = {0.0, 0.0, -0.62};
    // The two lower puffs come first and the upper one last, on top. The tilt is -0.2, 0 and 0.2
    // radians in that order.
    for (int k = 0; k < 3; ++k) {
        const double x = l.myCx + xs[k] * s;
        const double y = l.myBottom - 26.0 - s * 0.5 + ys[k] * s;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, (k - 1) * 0.2);
        c.softRoundedBox(-s * 0.55, -s * 0.42, s * 1.1, s * 0.84, s * 0.25, kGolden, kOutline);
        cairo_restore(cr);
        c.ellipse(x, y - s * 0.25, s * 0.42, s * 0.14);
        c.setColor(Color::parse("white").withAlpha(0.9));
        cairo_fill(cr);
    }
    // Loose sugar is spread over the whole heap after the last puff, so it lies across all three.
    // Spots beside the heap are dropped by the test.
    for (int i = 0; i < 30; ++i) {
        const double x = l.myCx - s * 1.1 + (i * 37 % 100) * s * 0.022;
        const double y = l.myBottom - 26.0 - s * 1.2 + (i * 53 % 100) * s * 0.011;
        if (onDrawing(c, x, y)) {
            c.ellipse(x, y, 2.5, 2.5);
        }
    }
    c.setColor(Color::parse("white"));
    cairo_fill(cr);
}

// Apple fritters: rings of apple in golden batter, on a plate with cinnamon sugar.
void appleFritter(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double r = std::min(l.myW * 0.22, l.myH * 0.42);
    for (int k = 0; k < 2; ++k) {
        // The centres are 1.5 r apart while each ring is 2 r wide, so the right one, painted
        // second and a little higher, overlaps the left.
        const double x = l.myCx + (k ? r * 0.75 : -r * 0.75);
        const double y = l.myBottom - 26.0 - r * 0.45 - k * r * 0.25;
        c.softEllipse(x, y, r, r * 0.55, kGolden, kOutline);
        c.ellipse(x, y - r * 0.05, r * 0.78, r * 0.4);
        c.strokeKeep(Color::parse("red").shade(0.1), 4.0);
        cairo_new_path(cr);
        c.ellipse(x, y - r * 0.05, r * 0.22, r * 0.12);
        c.setColor(Color::parse("white"));
        cairo_fill_preserve(cr);
        c.strokeKeep(kOutline, 2.0);
        cairo_new_path(cr);
    }
}

// Koppe bread fried and rolled in roasted soy flour.
void agePan(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double w = l.myW * 0.8;
    const double h = std::min(l.myH * 0.45, w * 0.32);
    const double y = l.myBottom - 26.0 - h;
    // A corner radius of half the height makes both ends of the loaf fully round.
    c.softRoundedBox(l.myCx - w / 2.0, y, w, h, h * 0.5, Color::parse("sand").mix(kGolden, 0.3),
                     kOutline);
    for (int i = 0; i < 40; ++i) {
        c.ellipse(l.myCx - w * 0.44 + (i * 37 % 100) * w * 0.0088,
                  y + 6.0 + (i * 53 % 100) * h * 0.007, 2.5, 2.5);
    }
    c.setColor(Color::parse("caramel").shade(0.3));
    cairo_fill(cr);
    c.ellipse(l.myCx - w * 0.15, y + h * 0.25, w * 0.25, h * 0.1);
    c.setColor(Color::parse("white").withAlpha(0.45));
    cairo_fill(cr);
}

// Five fried balls heaped in a tapering cup, which alone takes the sweet's own colour. The balls
// come first, then the cup over their lower halves, then the rim beads and the sugar.
void fritter(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    const double w = std::min(l.myW * 0.7, l.myH * 1.2);
    const double bottom = l.myBottom - 10.0;
    cairo_t* cr = c.cr();
    const double r = w * 0.16;
    const double xs[] = {-1.3, 0.0, 1.3, -0.65, 0.65};
    const double ys[] = {0.0, 0.0, 0.0, -1.0, -1.0};
    // Three balls below and two above, 1.05 r higher. The lower centres lie almost level with the
    // cup's rim at 0.3 w, so the cup covers about half of each.
    for (int i = 0; i < 5; ++i) {
        c.softEllipse(l.myCx + xs[i] * r, bottom - w * 0.2 - r * 0.6 + ys[i] * r * 1.05, r, r * 0.9,
                      Color::parse("honey").shade(-0.05), kOutline);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, l.myCx - w * 0.5, bottom - w * 0.3);
    cairo_line_to(cr, l.myCx + w * 0.5, bottom - w * 0.3);
    cairo_line_to(cr, l.myCx + w * 0.4, bottom);
    cairo_line_to(cr, l.myCx - w * 0.4, bottom);
    cairo_close_path(cr);
    c.fillVertical(bottom - w * 0.3, bottom, l.myMain.shade(0.5), l.myMain.shade(0.2));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    // Eight small ovals centred on the rim, from -0.42 w to 0.42 w, break up its straight edge.
    for (int i = 0; i < 8; ++i) {
        c.ellipse(l.myCx - w * 0.42 + i * w * 0.12, bottom - w * 0.3, w * 0.05, w * 0.03);
    }
    c.setColor(Color::parse("white"));
    cairo_fill(cr);
    // The factors 37 and 23 share nothing with 60 and 30, so twelve dots never repeat a place.
    // They start 0.15 w above the rim and go up by at most 1.45 r.
    for (int i = 0; i < 12; ++i) {
        c.ellipse(l.myCx - w * 0.3 + (i * 37 % 60) * w * 0.01,
                  bottom - w * 0.45 - (i * 23 % 30) * r * 0.05, 2.5, 2.5);
    }
    c.setColor(Color::parse("white"));
    cairo_fill(cr);
}
}  // namespace

// Returns true once the shape has been painted. False means the shape isn't one of these and the
// canvas is untouched, so the caller can still draw it another way. A new picture needs both its
// function and a case here.
bool FriedShapes::draw(const Canvas& c, SweetShape shape, const SweetLook& l) {
    switch (shape) {
        case SweetShape::Donut:
            ringDonut(c, l);
            return true;
        case SweetShape::Churros:
            churros(c, l);
            return true;
        case SweetShape::PonDeRing:
            ponDeRing(c, l);
            return true;
        case SweetShape::FilledDonut:
            filledDonut(c, l);
            return true;
        case SweetShape::Malasada:
            malasada(c, l);
            return true;
        case SweetShape::CroissantDonut:
            croissantDonut(c, l);
            return true;
        case SweetShape::CinnamonDonut:
            cinnamonDonut(c, l);
            return true;
        case SweetShape::Kenpi:
            // Many thin sticks; Karinto below uses the same bowl with fewer, thicker and darker
            // ones.
            sticksBowl(c, l, Color::parse("honey").shade(-0.1), 7.0, 26);
            return true;
        case SweetShape::Karinto:
            sticksBowl(c, l, Color::parse("choco").shade(0.1), 12.0, 18);
            return true;
        case SweetShape::Chips:
            chips(c, l);
            return true;
        case SweetShape::SesameBalls:
            sesameBalls(c, l);
            return true;
        case SweetShape::FriedBuns:
            skewerBalls(c, l, kGolden, false);
            return true;
        case SweetShape::FriedMochi:
            // The last argument switches from round balls to boxes topped with paste, so the
            // colour given here is that of the rice cake.
            skewerBalls(c, l, Color::parse("white"), true);
            return true;
        case SweetShape::CandiedPotato:
            candiedPotato(c, l);
            return true;
        case SweetShape::FriedBanana:
            friedBanana(c, l);
            return true;
        case SweetShape::FriedIce:
            friedIce(c, l);
            return true;
        case SweetShape::Andagi:
            andagi(c, l);
            return true;
        case SweetShape::CheeseBalls:
            cheeseBalls(c, l);
            return true;
        case SweetShape::Popcorn:
            popcorn(c, l);
            return true;
        case SweetShape::Beignets:
            beignets(c, l);
            return true;
        case SweetShape::AppleFritter:
            appleFritter(c, l);
            return true;
        case SweetShape::AgePan:
            agePan(c, l);
            return true;
        case SweetShape::Fritter:
            fritter(c, l);
            return true;
        default:
            return false;
    }
}
