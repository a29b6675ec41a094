/*
 * Paints small pictures, looked up by name, onto a Cairo canvas. IconPainter::draw finds the
 * painter in the table built by icons() and calls it with a centre and a size; a painter lays down
 * its parts from back to front, so that later parts cover the ends and joins of earlier ones.
 * Offsets, radii and line widths are fractions of the size, with y growing downwards, which is how
 * larger icons reuse small ones such as cake, leaf or snow at another scale. The painters share
 * Cairo's current path: fillVertical and strokeKeep leave it standing for a further stroke, while
 * cairo_fill uses it up. Each painter therefore has to clear what it kept before the next shape
 * begins.
 */
#include "IconPainter.h"

#include "TextBox.h"

#include <cmath>
#include <functional>
#include <map>

namespace {

// Set during static initialisation, so Color::parse runs here before any icon is asked for. Being
// at namespace scope, it can be used by the lambdas in the table without a capture.
const Color kOutline = Color::parse("outline");

using IconFn = std::function<void(const Canvas&, double, double, double)>;

// Sponge first, then icing, then the cherry, each covering the upper edge of the one before. With
// x = y = 50 and s = 100 the sponge runs from 12 to 88 across and from 45 to 85 down, so the foot
// of the cake is at y + 0.35 s; showcase relies on that to stand its cakes on the shelves.
void cake(const Canvas& c, double x, double y, double s) {
    c.softRoundedBox(x - s * 0.38, y - s * 0.05, s * 0.76, s * 0.4, s * 0.08,
                     Color::parse("vanilla"), kOutline, s * 0.04);
    c.softRoundedBox(x - s * 0.4, y - s * 0.15, s * 0.8, s * 0.16, s * 0.08, Color::parse("pink"),
                     kOutline, s * 0.04);
    c.softEllipse(x, y - s * 0.26, s * 0.11, s * 0.11, Color::parse("red"), kOutline, s * 0.035);
}

void book(const Canvas& c, double x, double y, double s) {
    c.softRoundedBox(x - s * 0.34, y - s * 0.4, s * 0.68, s * 0.8, s * 0.06, Color::parse("rose"),
                     kOutline, s * 0.04);
    cairo_t* cr = c.cr();
    // The label and the round emblem below it sit slightly right of centre, at x + 0.02 s, which
    // leaves a wider strip of cover on the left, like a spine.
    c.roundedRect(x - s * 0.2, y - s * 0.24, s * 0.44, s * 0.18, s * 0.03);
    c.setColor(Color::parse("cream"));
    cairo_fill(cr);
    c.softEllipse(x + s * 0.02, y + s * 0.14, s * 0.1, s * 0.1, Color::parse("lemon"), kOutline,
                  s * 0.03);
}

void basket(const Canvas& c, double x, double y, double s) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // With y pointing down, angles grow clockwise, so the sweep from pi to 2 pi goes over the top
    // and gives the handle. It comes first so that the fruit and the basket hide its lower ends.
    cairo_arc(cr, x, y - s * 0.02, s * 0.28, M_PI, 2 * M_PI);
    c.strokeKeep(kOutline, s * 0.07);
    // strokeKeep leaves the arc as the current path; dropping it keeps the handle out of the
    // shapes that follow.
    cairo_new_path(cr);
    c.softEllipse(x - s * 0.15, y - s * 0.05, s * 0.13, s * 0.13, Color::parse("red"), kOutline,
                  s * 0.03);
    c.softEllipse(x + s * 0.14, y - s * 0.06, s * 0.13, s * 0.13, Color::parse("orange"), kOutline,
                  s * 0.03);
    // The body starts at y while the fruit reaches down to about y + 0.08 s, so drawing it now
    // hides their undersides and they seem to lie inside.
    cairo_new_path(cr);
    cairo_move_to(cr, x - s * 0.42, y);
    cairo_line_to(cr, x + s * 0.42, y);
    cairo_line_to(cr, x + s * 0.32, y + s * 0.38);
    cairo_line_to(cr, x - s * 0.32, y + s * 0.38);
    cairo_close_path(cr);
    c.fillVertical(y, y + s * 0.38, Color::parse("wood"), Color::parse("darkwood"));
    c.strokeKeep(kOutline, s * 0.04);
    cairo_new_path(cr);
    // The slats lean inwards as the sides do: the outer two start 0.15 s from the middle and end
    // 0.12 s from it.
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, x + i * s * 0.15, y + s * 0.05);
        cairo_line_to(cr, x + i * s * 0.12, y + s * 0.34);
    }
    c.strokeKeep(kOutline.withAlpha(0.5), s * 0.025);
    cairo_new_path(cr);
}

// Shared by town, watermill and the "house" entry, which differ in place, size and roof colour.
// The roof is drawn over the wall: its eaves at y - 0.05 s hide the wall's top edge at y - 0.08 s.
// The door ends at y + 0.38 s, level with the foot of the wall.
void house(const Canvas& c, double x, double y, double s, const Color& roof) {
    cairo_t* cr = c.cr();
    c.softRoundedBox(x - s * 0.3, y - s * 0.08, s * 0.6, s * 0.46, s * 0.04, Color::parse("cream"),
                     kOutline, s * 0.04);
    cairo_new_path(cr);
    cairo_move_to(cr, x - s * 0.42, y - s * 0.05);
    cairo_line_to(cr, x, y - s * 0.42);
    cairo_line_to(cr, x + s * 0.42, y - s * 0.05);
    cairo_close_path(cr);
    c.fillVertical(y - s * 0.42, y, roof.shade(0.3), roof);
    c.strokeKeep(kOutline, s * 0.04);
    cairo_new_path(cr);
    c.roundedRect(x - s * 0.09, y + s * 0.12, s * 0.18, s * 0.26, s * 0.04);
    c.setColor(Color::parse("darkwood"));
    cairo_fill(cr);
}

// The right house is larger and drawn second, so it overlaps the left one. The vertical shifts
// make up for the different sizes: the feet land at 0.06 + 0.38 * 0.62 = 0.296 s and 0.02 + 0.38 *
// 0.7 = 0.286 s, almost on one ground line.
void town(const Canvas& c, double x, double y, double s) {
    house(c, x - s * 0.18, y + s * 0.06, s * 0.62, Color::parse("sea"));
    house(c, x + s * 0.2, y + s * 0.02, s * 0.7, Color::parse("rose"));
}

void office(const Canvas& c, double x, double y, double s) {
    cairo_t* cr = c.cr();
    c.softRoundedBox(x - s * 0.3, y - s * 0.38, s * 0.6, s * 0.78, s * 0.05, Color::parse("sand"),
                     kOutline, s * 0.04);
    // The six windows gather in one path and are filled together after the loops. Columns start at
    // x - 0.2 s and x + 0.04 s, each 0.16 s wide, so the pair is centred with a gap of 0.08 s.
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 2; ++k) {
            c.roundedRect(x - s * 0.2 + k * s * 0.24, y - s * 0.28 + r * s * 0.2, s * 0.16,
                          s * 0.12, s * 0.02);
        }
    }
    c.setColor(Color::parse("sky"));
    cairo_fill(cr);
    // Painted after the windows because its top, at y + 0.22 s, reaches just above the bottom of
    // the lowest row at y + 0.24 s. Its foot meets the foot of the building at y + 0.4 s.
    c.roundedRect(x - s * 0.07, y + s * 0.22, s * 0.14, s * 0.18, s * 0.02);
    c.setColor(Color::parse("darkwood"));
    cairo_fill(cr);
}

void coin(const Canvas& c, double x, double y, double s) {
    c.softEllipse(x, y, s * 0.36, s * 0.36, Color::parse("gold"), Color::parse("cocoa"), s * 0.05);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // The star is only added to the path here; the colour and the fill follow. The fill also
    // empties the path, so no clearing is needed at the end.
    c.star(x, y, s * 0.17, s * 0.08, 5);
    c.setColor(Color::parse("cream"));
    cairo_fill(cr);
}

void chart(const Canvas& c, double x, double y, double s) {
    c.softRoundedBox(x - s * 0.38, y - s * 0.36, s * 0.76, s * 0.72, s * 0.08,
                     Color::parse("cream"), kOutline, s * 0.04);
    // Colours and heights are paired by index, and the loop's bound of 3 has to match the length
    // of both arrays.
    const char* colors[] = {"pink", "mint", "lemon"};
    const double heights[] = {0.24, 0.4, 0.32};
    for (int i = 0; i < 3; ++i) {
        // Bars hang from a computed top so that they share a base line at y + 0.22 s. The middle
        // one, 0.4 s high, starts at y + 0.22 s - 0.4 s = y - 0.18 s.
        c.softRoundedBox(x - s * 0.27 + i * s * 0.19, y + s * 0.22 - s * heights[i], s * 0.15,
                         s * heights[i], s * 0.03, Color::parse(colors[i]), kOutline, s * 0.025);
    }
}

void bubble(const Canvas& c, double x, double y, double s) {
    cairo_t* cr = c.cr();
    // The tail goes first, outline and all. Its two upper corners lie inside the balloon drawn
    // next, which hides the seam and leaves only the tip at y + 0.38 s showing.
    cairo_new_path(cr);
    cairo_move_to(cr, x - s * 0.12, y + s * 0.16);
    cairo_line_to(cr, x - s * 0.26, y + s * 0.38);
    cairo_line_to(cr, x + s * 0.04, y + s * 0.2);
    cairo_close_path(cr);
    c.setColor(Color::parse("white"));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, s * 0.04);
    cairo_new_path(cr);
    c.softEllipse(x, y - s * 0.04, s * 0.42, s * 0.3, Color::parse("white"), kOutline, s * 0.04);
    // Three dots in one path, filled once below in a single colour.
    for (int i = -1; i <= 1; ++i) {
        c.ellipse(x + i * s * 0.15, y - s * 0.04, s * 0.05, s * 0.05);
    }
    c.setColor(Color::parse("rose"));
    cairo_fill(cr);
}

void share(const Canvas& c, double x, double y, double s) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x - s * 0.3, y + s * 0.3);
    cairo_curve_to(cr, x - s * 0.3, y - s * 0.05, x - s * 0.05, y - s * 0.12, x + s * 0.12,
                   y - s * 0.12);
    // The same curve is stroked twice, wide white and then narrower blue, which leaves a white rim
    // of (0.16 - 0.09) / 2 = 0.035 s on either side.
    c.strokeKeep(Color::parse("white"), s * 0.16);
    c.strokeKeep(Color::parse("sea"), s * 0.09);
    cairo_new_path(cr);
    // The head is centred on y - 0.12 s, where the curve ends, and starts left of that end, so it
    // covers the blunt tip of the shaft.
    cairo_move_to(cr, x + s * 0.05, y - s * 0.34);
    cairo_line_to(cr, x + s * 0.4, y - s * 0.12);
    cairo_line_to(cr, x + s * 0.05, y + s * 0.1);
    cairo_close_path(cr);
    c.setColor(Color::parse("sea"));
    cairo_fill_preserve(cr);
    c.strokeKeep(Color::parse("white"), s * 0.03);
    cairo_new_path(cr);
}

void pot(const Canvas& c, double x, double y, double s) {
    cairo_t* cr = c.cr();
    c.softRoundedBox(x - s * 0.34, y - s * 0.12, s * 0.68, s * 0.44, s * 0.12, Color::parse("sky"),
                     kOutline, s * 0.04);
    // The lid is wider than the pot and drawn over its top edge.
    c.softRoundedBox(x - s * 0.4, y - s * 0.2, s * 0.8, s * 0.12, s * 0.06, Color::parse("sea"),
                     kOutline, s * 0.04);
    cairo_new_path(cr);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, x + i * s * 0.14, y - s * 0.26);
        // The two control points pull to opposite sides, first left and then right, which bends
        // each wisp of steam into an S while it ends straight above its start.
        cairo_curve_to(cr, x + i * s * 0.14 - s * 0.06, y - s * 0.32, x + i * s * 0.14 + s * 0.06,
                       y - s * 0.38, x + i * s * 0.14, y - s * 0.44);
    }
    c.strokeKeep(Color::parse("grey"), s * 0.035);
    cairo_new_path(cr);
}

void snow(const Canvas& c, double x, double y, double s) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // Each pass adds a whole diameter, so three lines at 0, 60 and 120 degrees give six arms.
    for (int i = 0; i < 3; ++i) {
        const double a = i * M_PI / 3.0;
        cairo_move_to(cr, x - std::cos(a) * s * 0.38, y - std::sin(a) * s * 0.38);
        cairo_line_to(cr, x + std::cos(a) * s * 0.38, y + std::sin(a) * s * 0.38);
    }
    // All three lines must be in the path before the first stroke. Stroking them one at a time
    // would let a dark outline cut across an arm that was already coloured.
    c.strokeKeep(kOutline, s * 0.13);
    c.strokeKeep(Color::parse("sky").shade(0.3), s * 0.07);
    cairo_new_path(cr);
    c.softEllipse(x, y, s * 0.1, s * 0.1, Color::parse("white"), kOutline, s * 0.03);
}

// Two curves run from the stalk at lower left to the tip at upper right and back. The shape is not
// symmetrical, so an icon that reuses it has to place it by its stalk, found 0.3 of the leaf's
// size left of and below the centre given.
void leaf(const Canvas& c, double x, double y, double s) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x - s * 0.3, y + s * 0.3);
    cairo_curve_to(cr, x - s * 0.35, y - s * 0.2, x + s * 0.1, y - s * 0.38, x + s * 0.36,
                   y - s * 0.36);
    cairo_curve_to(cr, x + s * 0.36, y - s * 0.05, x + s * 0.15, y + s * 0.34, x - s * 0.3,
                   y + s * 0.3);
    c.fillVertical(y - s * 0.36, y + s * 0.3, Color::parse("mint").shade(0.2),
                   Color::parse("leaf"));
    c.strokeKeep(kOutline, s * 0.04);
    cairo_new_path(cr);
    // The vein starts at the stalk and stops short of the tip; it is a new path, since the outline
    // was still standing after strokeKeep.
    cairo_move_to(cr, x - s * 0.3, y + s * 0.3);
    cairo_line_to(cr, x + s * 0.2, y - s * 0.22);
    c.strokeKeep(Color::parse("white").withAlpha(0.7), s * 0.03);
    cairo_new_path(cr);
}

// Three curves start and end at the tip, so the outline meets itself without cairo_close_path. The
// last two meet at x - 0.1 s, y - 0.16 s, which makes the notch on the left flank.
void flame(const Canvas& c, double x, double y, double s) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - s * 0.42);
    cairo_curve_to(cr, x + s * 0.42, y - s * 0.05, x + s * 0.32, y + s * 0.38, x, y + s * 0.38);
    cairo_curve_to(cr, x - s * 0.32, y + s * 0.38, x - s * 0.38, y + s * 0.02, x - s * 0.1,
                   y - s * 0.16);
    cairo_curve_to(cr, x - s * 0.08, y - s * 0.05, x - s * 0.02, y - s * 0.2, x, y - s * 0.42);
    c.fillVertical(y - s * 0.42, y + s * 0.38, Color::parse("lemon"), Color::parse("orange"));
    c.strokeKeep(kOutline, s * 0.04);
    cairo_new_path(cr);
    c.ellipse(x, y + s * 0.18, s * 0.12, s * 0.16);
    c.setColor(Color::parse("lemon").shade(0.5));
    cairo_fill(cr);
}

// The colour is a parameter so that the table can bind it, as the "oil" entry does with honey.
void drop(const Canvas& c, double x, double y, double s, const Color& color) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - s * 0.42);
    cairo_curve_to(cr, x + s * 0.18, y - s * 0.15, x + s * 0.32, y + s * 0.02, x + s * 0.32,
                   y + s * 0.14);
    // The half circle begins exactly where the right flank ends, at x + 0.32 s, y + 0.14 s, and
    // runs clockwise through the bottom to the left flank. If the centre or radius moves, both
    // flanks must follow, or Cairo adds a straight line to bridge the gap. The lowest point, 0.14
    // + 0.32 = 0.46 s, is also the end of the gradient.
    cairo_arc(cr, x, y + s * 0.14, s * 0.32, 0.0, M_PI);
    cairo_curve_to(cr, x - s * 0.32, y + s * 0.02, x - s * 0.18, y - s * 0.15, x, y - s * 0.42);
    c.fillVertical(y - s * 0.42, y + s * 0.46, color.shade(0.4), color);
    c.strokeKeep(kOutline, s * 0.04);
    cairo_new_path(cr);
    c.ellipse(x - s * 0.12, y + s * 0.08, s * 0.06, s * 0.1);
    c.setColor(Color::parse("white").withAlpha(0.7));
    cairo_fill(cr);
}

void cup(const Canvas& c, double x, double y, double s) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // From -pi/2 to pi/2 the arc bulges to the right. It is drawn before the cup so that the body
    // covers the ends of the handle.
    cairo_arc(cr, x + s * 0.26, y, s * 0.12, -M_PI / 2, M_PI / 2);
    c.strokeKeep(kOutline, s * 0.06);
    cairo_new_path(cr);
    cairo_move_to(cr, x - s * 0.32, y - s * 0.18);
    cairo_line_to(cr, x + s * 0.26, y - s * 0.18);
    cairo_line_to(cr, x + s * 0.2, y + s * 0.3);
    cairo_line_to(cr, x - s * 0.26, y + s * 0.3);
    cairo_close_path(cr);
    c.fillVertical(y - s * 0.18, y + s * 0.3, Color::parse("white"), Color::parse("peach"));
    c.strokeKeep(kOutline, s * 0.04);
    cairo_new_path(cr);
    // The surface of the drink fits the rim: the rim runs from x - 0.32 s to x + 0.26 s, so its
    // middle is x - 0.03 s and its half width 0.29 s.
    c.ellipse(x - s * 0.03, y - s * 0.18, s * 0.29, s * 0.06);
    c.setColor(Color::parse("cocoa"));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x - s * 0.08, y - s * 0.28);
    cairo_curve_to(cr, x - s * 0.14, y - s * 0.34, x - s * 0.02, y - s * 0.38, x - s * 0.08,
                   y - s * 0.46);
    c.strokeKeep(Color::parse("grey"), s * 0.035);
    cairo_new_path(cr);
}

void wheat(const Canvas& c, double x, double y, double s) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + s * 0.42);
    cairo_line_to(cr, x, y - s * 0.36);
    c.strokeKeep(Color::parse("caramel"), s * 0.05);
    cairo_new_path(cr);
    // Four pairs of grains from top to bottom, at y - 0.3 s, y - 0.15 s, y and y + 0.15 s. The
    // single grain after the loop caps the stalk and covers its upper end.
    for (int i = 0; i < 4; ++i) {
        const double yy = y - s * 0.3 + i * s * 0.15;
        c.softEllipse(x - s * 0.1, yy, s * 0.08, s * 0.11, Color::parse("honey"), kOutline,
                      s * 0.025);
        c.softEllipse(x + s * 0.1, yy, s * 0.08, s * 0.11, Color::parse("honey"), kOutline,
                      s * 0.025);
    }
    c.softEllipse(x, y - s * 0.38, s * 0.07, s * 0.1, Color::parse("honey"), kOutline, s * 0.025);
}

void egg(const Canvas& c, double x, double y, double s) {
    c.softEllipse(x, y + s * 0.04, s * 0.28, s * 0.36, Color::parse("cream"), kOutline, s * 0.04);
}

void carrot(const Canvas& c, double x, double y, double s) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x - s * 0.2, y - s * 0.2);
    cairo_line_to(cr, x + s * 0.2, y - s * 0.2);
    cairo_line_to(cr, x, y + s * 0.44);
    cairo_close_path(cr);
    c.fillVertical(y - s * 0.2, y + s * 0.44, Color::parse("orange").shade(0.2),
                   Color::parse("orange"));
    c.strokeKeep(kOutline, s * 0.04);
    cairo_new_path(cr);
    // All three leaves start at the middle of the carrot's top and fan out to -0.14 s, 0 and 0.14
    // s. One stroke after the loop colours them together.
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, x, y - s * 0.2);
        cairo_line_to(cr, x + i * s * 0.14, y - s * 0.44);
    }
    c.strokeKeep(Color::parse("leaf"), s * 0.07);
    cairo_new_path(cr);
}

void apple(const Canvas& c, double x, double y, double s) {
    c.softEllipse(x, y + s * 0.05, s * 0.34, s * 0.32, Color::parse("red"), kOutline, s * 0.04);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // The stalk starts a little inside the fruit, whose top is at y - 0.27 s, so no gap shows
    // between them.
    cairo_move_to(cr, x, y - s * 0.22);
    cairo_line_to(cr, x + s * 0.04, y - s * 0.4);
    c.strokeKeep(Color::parse("cocoa"), s * 0.05);
    cairo_new_path(cr);
    c.ellipse(x + s * 0.16, y - s * 0.34, s * 0.12, s * 0.06);
    c.setColor(Color::parse("leaf"));
    cairo_fill(cr);
}

void sugar(const Canvas& c, double x, double y, double s) {
    c.softRoundedBox(x - s * 0.34, y - s * 0.06, s * 0.32, s * 0.32, s * 0.05,
                     Color::parse("white"), kOutline, s * 0.04);
    c.softRoundedBox(x + s * 0.02, y - s * 0.06, s * 0.32, s * 0.32, s * 0.05,
                     Color::parse("white"), kOutline, s * 0.04);
    // The third cube rests on the other two: its lower edge, -0.38 + 0.32 = -0.06 s, is their
    // upper edge, and it spans the gap between them.
    c.softRoundedBox(x - s * 0.16, y - s * 0.38, s * 0.32, s * 0.32, s * 0.05,
                     Color::parse("white"), kOutline, s * 0.04);
}

// The body is the same in both states; only the mark on its right changes, sound waves when on and
// a red cross when off.
void speaker(const Canvas& c, double x, double y, double s, bool on) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x - s * 0.38, y - s * 0.12);
    cairo_line_to(cr, x - s * 0.2, y - s * 0.12);
    cairo_line_to(cr, x + s * 0.02, y - s * 0.32);
    cairo_line_to(cr, x + s * 0.02, y + s * 0.32);
    cairo_line_to(cr, x - s * 0.2, y + s * 0.12);
    cairo_line_to(cr, x - s * 0.38, y + s * 0.12);
    cairo_close_path(cr);
    c.fillVertical(y - s * 0.32, y + s * 0.32, Color::parse("sky").shade(0.3), Color::parse("sea"));
    c.strokeKeep(kOutline, s * 0.04);
    cairo_new_path(cr);
    if (on) {
        cairo_arc(cr, x + s * 0.04, y, s * 0.18, -0.8, 0.8);
        // Without a new sub-path Cairo would join the end of the inner wave to the start of the
        // outer one with a straight line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + s * 0.04, y, s * 0.34, -0.8, 0.8);
        c.strokeKeep(Color::parse("leaf"), s * 0.06);
    } else {
        cairo_move_to(cr, x + s * 0.14, y - s * 0.14);
        cairo_line_to(cr, x + s * 0.4, y + s * 0.14);
        cairo_move_to(cr, x + s * 0.4, y - s * 0.14);
        cairo_line_to(cr, x + s * 0.14, y + s * 0.14);
        c.strokeKeep(Color::parse("red"), s * 0.07);
    }
    cairo_new_path(cr);
}

// Centres the text in a square of side s around x, y. Letter size and outline scale with s, so a
// caller shrinks the sign by passing a smaller s, as "help" does to fit it inside its disc.
void glyph(const Canvas& c, double x, double y, double s, const char* text, const Color& fill) {
    TextStyle style;
    style.myLanguage = TextLanguage::Latin;
    style.mySize = s * 0.8;
    style.myFill = fill;
    style.myOutline = kOutline;
    style.myOutlineWidth = s * 0.05;
    TextBox::draw(c, text, x - s / 2.0, y - s / 2.0, s, s, style);
}

// The arrow is drawn pointing right around the origin and then turned, so one shape serves all
// directions. A positive angle turns clockwise on screen: pi/2 points down and -pi/2 up.
void arrow(const Canvas& c, double x, double y, double s, double angle) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Translate has to come before rotate, so that the turn is about the arrow's own centre. The
    // other way round, the position x, y would itself be swung around the canvas origin.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    cairo_move_to(cr, -s * 0.36, -s * 0.12);
    cairo_line_to(cr, s * 0.02, -s * 0.12);
    cairo_line_to(cr, s * 0.02, -s * 0.34);
    cairo_line_to(cr, s * 0.4, 0.0);
    cairo_line_to(cr, s * 0.02, s * 0.34);
    cairo_line_to(cr, s * 0.02, s * 0.12);
    cairo_line_to(cr, -s * 0.36, s * 0.12);
    cairo_close_path(cr);
    // The gradient's ends are given around 0, not around y, because the origin now lies at the
    // centre of the arrow.
    c.fillVertical(-s * 0.34, s * 0.34, Color::parse("lemon").shade(0.3), Color::parse("honey"));
    c.strokeKeep(kOutline, s * 0.05);
    // cairo_restore brings back the transformation but not the path, which is no part of the saved
    // state, so the outline has to be cleared by hand.
    cairo_new_path(cr);
    cairo_restore(cr);
}

void mail(const Canvas& c, double x, double y, double s) {
    cairo_t* cr = c.cr();
    c.softRoundedBox(x - s * 0.4, y - s * 0.26, s * 0.8, s * 0.54, s * 0.05, Color::parse("white"),
                     kOutline, s * 0.04);
    cairo_new_path(cr);
    cairo_move_to(cr, x - s * 0.36, y - s * 0.22);
    // An open line of two segments, never closed, so only the V of the flap is stroked.
    cairo_line_to(cr, x, y + s * 0.06);
    cairo_line_to(cr, x + s * 0.36, y - s * 0.22);
    c.strokeKeep(Color::parse("rose"), s * 0.05);
    cairo_new_path(cr);
}

void folder(const Canvas& c, double x, double y, double s) {
    c.softRoundedBox(x - s * 0.4, y - s * 0.3, s * 0.36, s * 0.2, s * 0.05, Color::parse("honey"),
                     kOutline, s * 0.04);
    // The front starts at y - 0.2 s, halfway down the tab, and hides the tab's lower half so that
    // the two read as one piece.
    c.softRoundedBox(x - s * 0.4, y - s * 0.2, s * 0.8, s * 0.56, s * 0.06, Color::parse("lemon"),
                     kOutline, s * 0.04);
    cake(c, x, y + s * 0.1, s * 0.42);
}

void gamepad(const Canvas& c, double x, double y, double s) {
    c.softRoundedBox(x - s * 0.42, y - s * 0.2, s * 0.84, s * 0.44, s * 0.2,
                     Color::parse("lavender"), kOutline, s * 0.04);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // Two bars crossing at x - 0.2 s, y make the direction pad. They are filled as one path, so no
    // edge shows where they overlap.
    c.roundedRect(x - s * 0.3, y - s * 0.03, s * 0.2, s * 0.06, s * 0.01);
    c.roundedRect(x - s * 0.23, y - s * 0.1, s * 0.06, s * 0.2, s * 0.01);
    c.setColor(Color::parse("ink"));
    cairo_fill(cr);
    c.softEllipse(x + s * 0.18, y - s * 0.04, s * 0.06, s * 0.06, Color::parse("rose"), kOutline,
                  s * 0.02);
    c.softEllipse(x + s * 0.3, y + s * 0.06, s * 0.06, s * 0.06, Color::parse("mint"), kOutline,
                  s * 0.02);
}

void lock(const Canvas& c, double x, double y, double s) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // The shackle is the upper half circle. Its ends at y - 0.08 s lie just below the top of the
    // body at y - 0.1 s, so the body drawn afterwards covers them.
    cairo_arc(cr, x, y - s * 0.08, s * 0.2, M_PI, 2 * M_PI);
    c.strokeKeep(kOutline, s * 0.1);
    c.strokeKeep(Color::parse("grey"), s * 0.05);
    cairo_new_path(cr);
    c.softRoundedBox(x - s * 0.3, y - s * 0.1, s * 0.6, s * 0.46, s * 0.06, Color::parse("gold"),
                     kOutline, s * 0.04);
}

void heart(const Canvas& c, double x, double y, double s) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + s * 0.36);
    // The halves mirror each other, both using the point at y + 0.36 s and the dip at y - 0.16 s.
    // The control points at y - 0.42 s only pull the curve and are not reached, so the lobes stay
    // lower than that.
    cairo_curve_to(cr, x - s * 0.5, y, x - s * 0.3, y - s * 0.42, x, y - s * 0.16);
    cairo_curve_to(cr, x + s * 0.3, y - s * 0.42, x + s * 0.5, y, x, y + s * 0.36);
    c.fillVertical(y - s * 0.4, y + s * 0.36, Color::parse("pink"), Color::parse("rose"));
    c.strokeKeep(kOutline, s * 0.04);
    cairo_new_path(cr);
}

void closeX(const Canvas& c, double x, double y, double s) {
    c.softEllipse(x, y, s * 0.44, s * 0.44, Color::parse("rose"), kOutline, s * 0.05);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x - s * 0.16, y - s * 0.16);
    cairo_line_to(cr, x + s * 0.16, y + s * 0.16);
    // A second move starts a separate line, so the cross is made of two strokes in one path.
    cairo_move_to(cr, x + s * 0.16, y - s * 0.16);
    cairo_line_to(cr, x - s * 0.16, y + s * 0.16);
    c.strokeKeep(Color::parse("white"), s * 0.09);
    cairo_new_path(cr);
}

void reset(const Canvas& c, double x, double y, double s) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // Runs clockwise from 0.3 rad below the right-hand side, through bottom, left and top, to 0.6
    // rad above it, which leaves a gap of 0.9 rad on the right.
    cairo_arc(cr, x, y, s * 0.28, 0.3, 2 * M_PI - 0.6);
    c.strokeKeep(kOutline, s * 0.13);
    c.strokeKeep(Color::parse("white"), s * 0.07);
    cairo_new_path(cr);
    // The arrow head sits on the end of the arc: 0.28 * cos(0.6) = 0.23 and 0.28 * sin(0.6) =
    // 0.16, close to the offsets used here. It points down because that carries on the clockwise
    // motion. Changing the arc's end angle means moving the head too.
    arrow(c, x + s * 0.24, y - s * 0.14, s * 0.36, M_PI / 2.0);
}

void fridge(const Canvas& c, double x, double y, double s) {
    c.softRoundedBox(x - s * 0.26, y - s * 0.42, s * 0.52, s * 0.84, s * 0.08,
                     Color::parse("sky").shade(0.4), kOutline, s * 0.04);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // The line parts the upper door from the lower. Each handle lies wholly on its own side of it,
    // the upper ending at y - 0.18 s and the lower starting at y - 0.02 s.
    cairo_move_to(cr, x - s * 0.24, y - s * 0.1);
    cairo_line_to(cr, x + s * 0.24, y - s * 0.1);
    c.strokeKeep(kOutline, s * 0.03);
    cairo_new_path(cr);
    c.roundedRect(x + s * 0.14, y - s * 0.34, s * 0.04, s * 0.16, s * 0.02);
    c.roundedRect(x + s * 0.14, y - s * 0.02, s * 0.04, s * 0.2, s * 0.02);
    c.setColor(Color::parse("grey"));
    cairo_fill(cr);
    snow(c, x - s * 0.06, y + s * 0.18, s * 0.26);
}

void showcase(const Canvas& c, double x, double y, double s) {
    c.softRoundedBox(x - s * 0.44, y - s * 0.34, s * 0.88, s * 0.72, s * 0.06,
                     Color::parse("darkwood"), kOutline, s * 0.04);
    cairo_t* cr = c.cr();
    c.roundedRect(x - s * 0.38, y - s * 0.28, s * 0.76, s * 0.6, s * 0.04);
    c.setColor(Color::parse("sky").shade(0.5));
    cairo_fill(cr);
    for (int row = 0; row < 2; ++row) {
        // The shelves come out at y and y + 0.3 s, the same step as the rows of cakes.
        cairo_move_to(cr, x - s * 0.38, y + s * (0.02 + row * 0.3) - s * 0.02);
        cairo_line_to(cr, x + s * 0.38, y + s * (0.02 + row * 0.3) - s * 0.02);
        c.strokeKeep(Color::parse("wood"), s * 0.03);
        cairo_new_path(cr);
        for (int k = -1; k <= 1; ++k) {
            // A cake's foot is 0.35 of its own size below its centre, here 0.35 * 0.24 = 0.084 s.
            // In the first row that gives y - 0.016 s, right on the upper edge of the shelf, whose
            // line is 0.03 s thick around y. A change of cake size needs a new offset.
            cake(c, x + k * s * 0.22, y - s * 0.1 + row * s * 0.3, s * 0.24);
        }
    }
}

void hoe(const Canvas& c, double x, double y, double s) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x - s * 0.34, y + s * 0.4);
    cairo_line_to(cr, x + s * 0.24, y - s * 0.3);
    c.strokeKeep(kOutline, s * 0.1);
    c.strokeKeep(Color::parse("wood"), s * 0.06);
    cairo_new_path(cr);
    // The blade is drawn over the handle and encloses its upper end at x + 0.24 s, y - 0.3 s,
    // which hides where the two meet.
    cairo_move_to(cr, x + s * 0.1, y - s * 0.42);
    cairo_line_to(cr, x + s * 0.42, y - s * 0.24);
    cairo_line_to(cr, x + s * 0.34, y - s * 0.08);
    cairo_line_to(cr, x + s * 0.2, y - s * 0.2);
    cairo_close_path(cr);
    c.fillVertical(y - s * 0.42, y - s * 0.08, Color::parse("grey").shade(0.4),
                   Color::parse("grey"));
    c.strokeKeep(kOutline, s * 0.035);
    cairo_new_path(cr);
}

void greenhouse(const Canvas& c, double x, double y, double s) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x - s * 0.42, y + s * 0.34);
    cairo_line_to(cr, x - s * 0.42, y);
    // Both control points are at y - 0.5 s, but such a curve rises only three quarters of the way,
    // so the roof peaks at y - 0.375 s.
    cairo_curve_to(cr, x - s * 0.42, y - s * 0.5, x + s * 0.42, y - s * 0.5, x + s * 0.42, y);
    cairo_line_to(cr, x + s * 0.42, y + s * 0.34);
    cairo_close_path(cr);
    c.setColor(Color::parse("sky").shade(0.5).withAlpha(0.9));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, s * 0.04);
    cairo_new_path(cr);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, x + i * s * 0.2, y + s * 0.34);
        // The outer bars stop 0.06 s lower than the middle one, at y - 0.24 s against y - 0.3 s,
        // so that they stay under the falling curve of the roof.
        cairo_line_to(cr, x + i * s * 0.2, y - s * 0.3 + std::abs(i) * s * 0.06);
    }
    c.strokeKeep(Color::parse("white"), s * 0.03);
    cairo_new_path(cr);
    for (int i = -1; i <= 1; ++i) {
        c.softEllipse(x + i * s * 0.2 + s * 0.1, y + s * 0.22, s * 0.07, s * 0.1,
                      Color::parse("leaf"), kOutline, s * 0.02);
    }
}

void sapling(const Canvas& c, double x, double y, double s) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x - s * 0.26, y + s * 0.06);
    cairo_line_to(cr, x + s * 0.26, y + s * 0.06);
    cairo_line_to(cr, x + s * 0.2, y + s * 0.42);
    cairo_line_to(cr, x - s * 0.2, y + s * 0.42);
    cairo_close_path(cr);
    c.fillVertical(y, y + s * 0.42, Color::parse("orange").shade(0.2), Color::parse("orange"));
    c.strokeKeep(kOutline, s * 0.04);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + s * 0.06);
    cairo_line_to(cr, x, y - s * 0.3);
    c.strokeKeep(Color::parse("cocoa"), s * 0.05);
    cairo_new_path(cr);
    // This leaf's stalk falls at x + 0.14 s - 0.3 * 0.36 s = x + 0.032 s, right beside the stem.
    leaf(c, x + s * 0.14, y - s * 0.2, s * 0.36);
    leaf(c, x - s * 0.12, y - s * 0.3, s * 0.3);
}

void ladder(const Canvas& c, double x, double y, double s) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x - s * 0.2, y + s * 0.44);
    cairo_line_to(cr, x - s * 0.06, y - s * 0.44);
    cairo_move_to(cr, x + s * 0.2, y + s * 0.44);
    cairo_line_to(cr, x + s * 0.06, y - s * 0.44);
    for (int i = 0; i < 5; ++i) {
        const double t = i / 4.0;
        // t goes from 0 at the lowest rung to 1 at the highest, and the rungs shorten with it to
        // follow the leaning rails: half width 0.19 s at y + 0.36 s, 0.07 s at y - 0.36 s. The
        // divisor 4.0 keeps the division in floating point and is one less than the number of
        // rungs.
        cairo_move_to(cr, x - s * 0.19 + t * s * 0.12, y + s * 0.36 - t * s * 0.72);
        cairo_line_to(cr, x + s * 0.19 - t * s * 0.12, y + s * 0.36 - t * s * 0.72);
    }
    // Rails and rungs share one path, so the dark stroke lies under all of the wood and no outline
    // crosses a joint.
    c.strokeKeep(kOutline, s * 0.08);
    c.strokeKeep(Color::parse("wood"), s * 0.05);
    cairo_new_path(cr);
}

void millstone(const Canvas& c, double x, double y, double s) {
    c.softEllipse(x, y + s * 0.2, s * 0.42, s * 0.18, Color::parse("grey"), kOutline, s * 0.04);
    // The upper stone is smaller and lighter and overlaps the lower one, leaving the front of the
    // lower stone visible as a rim. The crank that follows starts on its top face.
    c.softEllipse(x, y - s * 0.02, s * 0.38, s * 0.16, Color::parse("grey").shade(0.3), kOutline,
                  s * 0.04);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x + s * 0.2, y - s * 0.06);
    cairo_line_to(cr, x + s * 0.22, y - s * 0.42);
    c.strokeKeep(kOutline, s * 0.08);
    c.strokeKeep(Color::parse("wood"), s * 0.05);
    cairo_new_path(cr);
    wheat(c, x - s * 0.3, y - s * 0.24, s * 0.4);
}

void watermill(const Canvas& c, double x, double y, double s) {
    house(c, x + s * 0.12, y, s * 0.7, Color::parse("sea"));
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // The wheel comes after the house and overlaps its left wall, so it stands in front. The
    // spokes below repeat this centre and radius and must change together with it.
    cairo_arc(cr, x - s * 0.24, y + s * 0.12, s * 0.24, 0, 2 * M_PI);
    c.setColor(Color::parse("wood"));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, s * 0.04);
    cairo_new_path(cr);
    // Four diameters, 45 degrees apart, make eight spokes.
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 4;
        cairo_move_to(cr, x - s * 0.24 - std::cos(a) * s * 0.24,
                      y + s * 0.12 - std::sin(a) * s * 0.24);
        cairo_line_to(cr, x - s * 0.24 + std::cos(a) * s * 0.24,
                      y + s * 0.12 + std::sin(a) * s * 0.24);
    }
    c.strokeKeep(Color::parse("darkwood"), s * 0.03);
    cairo_new_path(cr);
}

// A globe of meridians and parallels: the choice of language.
void globe(const Canvas& c, double x, double y, double s) {
    c.softEllipse(x, y, s * 0.4, s * 0.4, Color::parse("sky"), kOutline, s * 0.05);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    c.ellipse(x, y, s * 0.17, s * 0.4);
    cairo_move_to(cr, x, y - s * 0.4);
    cairo_line_to(cr, x, y + s * 0.4);
    cairo_move_to(cr, x - s * 0.4, y);
    cairo_line_to(cr, x + s * 0.4, y);
    // The parallels have to end at the rim: at 0.2 s from the middle a circle of radius 0.4 s is
    // sqrt(0.16 - 0.04) = 0.346 s wide on each side, so 0.34 s stops just inside it.
    cairo_move_to(cr, x - s * 0.34, y - s * 0.2);
    cairo_line_to(cr, x + s * 0.34, y - s * 0.2);
    cairo_move_to(cr, x - s * 0.34, y + s * 0.2);
    cairo_line_to(cr, x + s * 0.34, y + s * 0.2);
    c.strokeKeep(Color::parse("white"), s * 0.035);
    cairo_new_path(cr);
}

// Painters that already have the common signature are stored directly; those with a further
// argument, such as a colour, an angle or a flag, are wrapped in a lambda that fixes it. A new
// icon needs its painter and an entry here.
const std::map<std::string, IconFn>& icons() {
    // Built once, on the first call, and shared from then on. The reference returned stays valid
    // until the program ends.
    static const std::map<std::string, IconFn> table = {
        {"cake", cake},
        {"book", book},
        {"basket", basket},
        {"town", town},
        {"office", office},
        {"coin", coin},
        {"chart", chart},
        {"bubble", bubble},
        {"share", share},
        {"pot", pot},
        {"snow", snow},
        {"leaf", leaf},
        {"flame", flame},
        {"oil", [](const Canvas& c, double x, double y,
                   double s) { drop(c, x, y, s, Color::parse("honey")); }},
        {"cup", cup},
        {"wheat", wheat},
        {"egg", egg},
        {"carrot", carrot},
        {"apple", apple},
        {"sugar", sugar},
        {"speaker_on",
         [](const Canvas& c, double x, double y, double s) { speaker(c, x, y, s, true); }},
        {"speaker_off",
         [](const Canvas& c, double x, double y, double s) { speaker(c, x, y, s, false); }},
        {"question", [](const Canvas& c, double x, double y,
                        double s) { glyph(c, x, y, s, "?", Color::parse("white")); }},
        {"help",
         [](const Canvas& c, double x, double y, double s) {
             // The disc goes under the sign. The sign gets 0.8 s, and glyph takes 0.8 of that
             // again, so the letter is 0.64 s high in a disc 0.84 s across.
             c.softEllipse(x, y, s * 0.42, s * 0.42, Color::parse("sky"), kOutline, s * 0.05);
             glyph(c, x, y, s * 0.8, "?", Color::parse("white"));
         }},
        {"arrow_right",
         [](const Canvas& c, double x, double y, double s) { arrow(c, x, y, s, 0.0); }},
        {"arrow_left",
         [](const Canvas& c, double x, double y, double s) { arrow(c, x, y, s, M_PI); }},
        {"arrow_down",
         [](const Canvas& c, double x, double y, double s) { arrow(c, x, y, s, M_PI / 2.0); }},
        {"arrow_up",
         [](const Canvas& c, double x, double y, double s) { arrow(c, x, y, s, -M_PI / 2.0); }},
        {"mail", mail},
        {"folder", folder},
        {"gamepad", gamepad},
        {"globe", globe},
        {"lock", lock},
        {"heart", heart},
        {"close", closeX},
        {"reset", reset},
        {"fridge", fridge},
        {"showcase", showcase},
        {"hoe", hoe},
        {"greenhouse", greenhouse},
        {"sapling", sapling},
        {"ladder", ladder},
        {"millstone", millstone},
        {"watermill", watermill},
        {"house", [](const Canvas& c, double x, double y,
                     double s) { house(c, x, y + s * 0.04, s, Color::parse("red")); }},
        {"star",
         [](const Canvas& c, double x, double y, double s) {
             cairo_new_path(c.cr());
             c.star(x, y, s * 0.44, s * 0.2, 5);
             // The gradient covers the star's outer radius above and below the centre, and the
             // path is still there for the outline.
             c.fillVertical(y - s * 0.44, y + s * 0.44, Color::parse("lemon"),
                            Color::parse("honey"));
             c.strokeKeep(kOutline, s * 0.04);
             cairo_new_path(c.cr());
         }},
    };
    return table;
}

}  // namespace

// An unknown name is no error: it is drawn as a star. Colour, line width and transformation set by
// a painter are undone afterwards, so the caller's drawing state carries on as it was, but any
// path the caller had begun is lost.
void IconPainter::draw(const Canvas& c, const std::string& name, double cx, double cy,
                       double size) {
    auto it = icons().find(name);
    cairo_save(c.cr());
    if (it != icons().end()) {
        it->second(c, cx, cy, size);
    } else {
        // The "star" entry must stay in the table, since at() throws std::out_of_range for a
        // missing key.
        icons().at("star")(c, cx, cy, size);
    }
    cairo_restore(c.cr());
    // The path outlives cairo_restore, so it is cleared separately, or the caller's next fill or
    // stroke could pick up leftovers of the icon.
    cairo_new_path(c.cr());
}
