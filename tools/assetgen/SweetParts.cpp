/*
 * Draws the parts that pictures of sweets are put together from, such as plates, toppings, cream,
 * drizzle and fruit motifs. Positions and sizes are in the caller's units, with y growing
 * downwards. The canvas's cairo path is state shared between calls: ellipses and lines add to it,
 * fillVertical(), fillRadial() and strokeKeep() leave it in place, and cairo_new_path() or a plain
 * cairo_fill() clears it. A part that starts without a new path counts on finding it empty.
 * accent() chooses between topping() and fruit(), while fruitColor() gives the tone that goes with
 * a motif.
 */
#include "SweetParts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace SweetParts {

// Ellipse sizes are radii, so half of myW makes the shadow as wide as the sweet. It reaches from
// 16 units above the bottom line to 4 below it. Being translucent, it has to be drawn before the
// sweet, or it would darken the sweet's foot.
void shadow(const Canvas& c, const SweetLook& l) {
    c.ellipse(l.myCx, l.myBottom - 6.0, l.myW * 0.5, 10.0);
    c.setColor(Color{0.35, 0.2, 0.1, 0.18});
    cairo_fill(c.cr());
}

// Reaches 4 percent wider than the sweet, from 34 units above the bottom line to 2 below it. Draw
// it before the sweet, which then covers its middle. The variant picks the colour and must not be
// negative: 7 % 5 = 2 gives pink.
void plateUnder(const Canvas& c, const SweetLook& l) {
    const char* plates[] = {"white", "sky", "pink", "mint", "lemon"};
    c.softEllipse(l.myCx, l.myBottom - 16.0, l.myW * 0.52, 18.0,
                  Color::parse(plates[l.myVariant % 5]).shade(0.5), Color::parse("grey"), 3.0);
}

// Draws one of four small decorations around (x, y), with r as the rough radius; the cherry's stem
// goes up to 2r above the centre. The variant is reduced modulo 4, so a sweet's ID can be passed
// as it is. Here the caller sets the colour, whereas fruit() brings its own.
void topping(const Canvas& c, double x, double y, double r, const Color& color, int variant) {
    cairo_t* cr = c.cr();
    switch (variant % 4) {
        case 0: {  // berry with seeds and a leaf
            cairo_new_path(cr);
            // From the pointed bottom up the left side to the dent at the top, then down the right
            // side as a mirror image.
            cairo_move_to(cr, x, y + r);
            cairo_curve_to(cr, x - r * 1.2, y + r * 0.2, x - r, y - r, x, y - r * 0.8);
            cairo_curve_to(cr, x + r, y - r, x + r * 1.2, y + r * 0.2, x, y + r);
            c.fillVertical(y - r, y + r, color.shade(0.3), color.shade(-0.1));
            c.strokeKeep(kOutline, 2.5);
            cairo_new_path(cr);
            c.ellipse(x, y - r * 0.85, r * 0.5, r * 0.2);
            c.setColor(Color::parse("leaf"));
            cairo_fill(cr);
            break;
        }
        case 1: {  // cherry with a stem
            // The stem comes first and starts inside the fruit, so the ellipse drawn next hides
            // its lower end.
            cairo_new_path(cr);
            cairo_move_to(cr, x, y - r * 0.6);
            cairo_curve_to(cr, x + r * 0.2, y - r * 1.6, x + r * 0.8, y - r * 1.9, x + r,
                           y - r * 2.0);
            c.strokeKeep(Color::parse("leaf").shade(-0.3), 3.0);
            cairo_new_path(cr);
            c.softEllipse(x, y, r, r * 0.95, color, kOutline, 2.5);
            break;
        }
        case 2: {  // slice of round fruit
            cairo_new_path(cr);
            // With y pointing down, the angles from pi to 2 pi run over the top, giving a half
            // slice with its flat side below.
            cairo_arc(cr, x, y + r * 0.3, r * 1.1, M_PI, 2.0 * M_PI);
            cairo_close_path(cr);
            c.setColor(color.shade(0.35));
            cairo_fill_preserve(cr);
            c.strokeKeep(color.shade(-0.2), 3.0);
            cairo_new_path(cr);
            // Three spokes at 225, 270 and 315 degrees split the half slice into four wedges.
            // Their length r stays inside the rim at 1.1r.
            for (int i = 1; i < 4; ++i) {
                cairo_move_to(cr, x, y + r * 0.3);
                const double a = M_PI + i * M_PI / 4.0;
                cairo_line_to(cr, x + std::cos(a) * r, y + r * 0.3 + std::sin(a) * r);
            }
            c.strokeKeep(Color::parse("white").withAlpha(0.8), 2.0);
            cairo_new_path(cr);
            break;
        }
        // Remainder 3 lands here, and so do the negative remainders of a negative variant.
        default:  // mint leaf and a round drop
            c.softEllipse(x, y, r * 0.85, r * 0.85, color, kOutline, 2.5);
            c.ellipse(x + r * 0.8, y - r * 0.7, r * 0.45, r * 0.22);
            c.setColor(Color::parse("leaf"));
            cairo_fill(cr);
            break;
    }
}

// Three flattened ellipses from the widest to the narrowest. Each covers the upper outline of the
// one before, which makes them read as one piped swirl, so the order must stay from bottom to top.
// The swirl reaches from 0.9r below y to 0.72r above it.
void cream(const Canvas& c, double x, double y, double r, const Color& color) {
    c.softEllipse(x, y + r * 0.35, r, r * 0.55, color, kOutline, 2.5);
    c.softEllipse(x, y - r * 0.05, r * 0.72, r * 0.45, color, kOutline, 2.5);
    c.softEllipse(x, y - r * 0.4, r * 0.42, r * 0.32, color, kOutline, 2.5);
}

// Scatters 14 short strokes whose centres lie in the given box; their ends may stick out by 5
// units. The positions come from a small generator started with the seed, so the same seed gives
// the same pattern on each run.
void sprinkles(const Canvas& c, double x0, double y0, double w, double h, int seed) {
    cairo_t* cr = c.cr();
    const char* colors[] = {"pink", "mint", "lemon", "sky", "lavender"};
    // Unsigned arithmetic wraps by definition, so a large or negative seed is well defined too.
    // The multiplier spreads neighbouring seeds far apart, and adding 1 gives seed 0 a start other
    // than zero.
    uint32_t state = static_cast<uint32_t>(seed) * 2654435761u + 1u;
    for (int i = 0; i < 14; ++i) {
        state = state * 1103515245u + 12345u;
        // The lowest bits of such a generator repeat after short cycles, hence the shift by 8. The
        // minimum of 1 keeps the divisor from becoming zero in a box narrower than one unit.
        const double x = x0 + (state >> 8) % static_cast<uint32_t>(std::max(1.0, w));
        state = state * 1103515245u + 12345u;
        const double y = y0 + (state >> 8) % static_cast<uint32_t>(std::max(1.0, h));
        // Angles from 0 to 3.13 are a half turn, which is enough because a stroke looks the same
        // from either end.
        const double a = (state % 314) / 100.0;
        cairo_new_path(cr);
        cairo_move_to(cr, x - 5.0 * std::cos(a), y - 5.0 * std::sin(a));
        cairo_line_to(cr, x + 5.0 * std::cos(a), y + 5.0 * std::sin(a));
        c.strokeKeep(Color::parse(colors[i % 5]), 4.0);
    }
    cairo_new_path(cr);
}

// Tells whether the picture is more than half opaque at a point given in the current user units.
// The point goes through the transform in force at the call, so ask under the same scale and
// rotation as the drawing was made with. A point outside the image counts as not on the drawing.
bool onDrawing(const Canvas& c, double x, double y) {
    cairo_user_to_device(c.cr(), &x, &y);
    // Rounding down matters just outside the left and top edges: a plain cast would turn -0.5 into
    // 0 and accept the point, while floor gives -1 and rejects it.
    const int px = static_cast<int>(std::floor(x));
    const int py = static_cast<int>(std::floor(y));
    if (px < 0 || py < 0 || px >= c.pixelWidth() || py >= c.pixelHeight()) {
        return false;
    }
    // Cairo may hold back drawing operations; they must be flushed before the pixel memory is read
    // directly.
    cairo_surface_flush(c.surface());
    const unsigned char* data = cairo_image_surface_get_data(c.surface());
    const int stride = cairo_image_surface_get_stride(c.surface());
    // ARGB32 in native byte order: alpha is the high byte of the pixel's word.
    uint32_t pixel = 0;
    // Rows are stride bytes apart, which can be more than four times the width. Copying the bytes
    // reads the pixel as one word without casting the byte pointer.
    std::memcpy(&pixel, data + py * stride + px * 4, 4);
    // A translucent part alone does not pass: the shadow's alpha of 0.18 comes to about 46 of 255.
    return (pixel >> 24) > 128;
}

// Leaves only a path, for the caller to fill and stroke. Each side leans in by 8 percent of the
// top width, so a glass 100 wide at the top is 84 wide at the bottom.
void glassBody(const Canvas& c, double x0, double x1, double top, double bottom) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x0, top);
    cairo_line_to(cr, x1, top);
    cairo_line_to(cr, x1 - (x1 - x0) * 0.08, bottom);
    cairo_line_to(cr, x0 + (x1 - x0) * 0.08, bottom);
    cairo_close_path(cr);
}

// Like glassBody(), only sets the path and replaces whatever was there. It runs clockwise from the
// tip at y - r, and the bulging base ends about 0.93r below y.
void chestnutPath(const Canvas& c, double x, double y, double r) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - r);
    cairo_curve_to(cr, x + r * 0.6, y - r * 0.6, x + r * 1.1, y + r * 0.2, x + r * 0.9,
                   y + r * 0.7);
    cairo_curve_to(cr, x + r * 0.4, y + r * 1.0, x - r * 0.4, y + r * 1.0, x - r * 0.9,
                   y + r * 0.7);
    cairo_curve_to(cr, x - r * 1.1, y + r * 0.2, x - r * 0.6, y - r * 0.6, x, y - r);
}

// Draws two overlapping leaves whose outer ends droop. There is no new path at the start, so the
// path must be empty on entry, or its remains would be painted in leaf colours too.
void leaves(const Canvas& c, double x, double y, double r) {
    cairo_t* cr = c.cr();
    for (int k = -1; k <= 1; k += 2) {
        cairo_save(cr);
        cairo_translate(cr, x + k * r * 0.45, y);
        cairo_rotate(cr, k * 0.5);
        c.ellipse(0.0, 0.0, r * 0.6, r * 0.3);
        // Restoring before the fill keeps the ellipse tilted, since cairo has already stored its
        // points in device space, while the gradient below is laid out in the caller's upright
        // coordinates.
        cairo_restore(cr);
        c.fillVertical(y - r * 0.4, y + r * 0.4, Color::parse("mint"), Color::parse("leaf"));
        c.strokeKeep(kOutline, 2.0);
        cairo_new_path(cr);
    }
}

// Draws a wavy line of sauce from x0 to x1 that begins and ends at height y. Seven half waves
// alternate, the first one hanging down, so four hang down and three stand up.
void drizzle(const Canvas& c, double x0, double x1, double y, double amplitude, const Color& color,
             double width) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    const int n = 7;
    cairo_move_to(cr, x0, y);
    for (int i = 1; i <= n; ++i) {
        const double xa = x0 + (x1 - x0) * (i - 0.5) / n;
        const double xb = x0 + (x1 - x0) * i / n;
        // Both control points sit at the middle of the half wave, and such a curve reaches three
        // quarters of their height. With amplitude 10 they are 16 away from y and the wave peaks
        // at 12.
        cairo_curve_to(cr, xa, y + ((i % 2) ? amplitude : -amplitude) * 1.6, xa,
                       y + ((i % 2) ? amplitude : -amplitude) * 1.6, xb, y);
    }
    // The same path is stroked twice: the darker, wider stroke first leaves a rim of one unit on
    // either side of the coloured one.
    c.strokeKeep(color.shade(-0.35), width + 2.0);
    c.strokeKeep(color, width);
    cairo_new_path(cr);
}

namespace {

// A wheel of citrus: rind, pith and segments.
void citrus(const Canvas& c, double x, double y, double r, const Color& rind, const Color& flesh) {
    cairo_t* cr = c.cr();
    // The layers go from the outside in: rind to r, pith to 0.82r and flesh to 0.72r, so that a
    // ring of pith stays visible around the segments.
    c.ellipse(x, y, r, r);
    c.setColor(rind);
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 2.5);
    cairo_new_path(cr);
    c.ellipse(x, y, r * 0.82, r * 0.82);
    c.setColor(Color::parse("white").mix(flesh, 0.2));
    cairo_fill(cr);
    for (int i = 0; i < 8; ++i) {
        // Each segment takes an eighth of the circle less 0.08 radians on both sides, leaving a
        // gap of 0.16 radians, about 9 degrees, for the pith to show through.
        const double a0 = 2.0 * M_PI * i / 8.0 + 0.08;
        const double a1 = 2.0 * M_PI * (i + 1) / 8.0 - 0.08;
        // Starting a little way out along the segment's middle keeps the points from meeting in
        // the centre. cairo_arc() joins this point to the start of the arc with a straight line.
        cairo_move_to(cr, x + std::cos((a0 + a1) / 2) * r * 0.1,
                      y + std::sin((a0 + a1) / 2) * r * 0.1);
        cairo_arc(cr, x, y, r * 0.72, a0, a1);
        cairo_close_path(cr);
    }
    // The eight segments form one path, so a single gradient from the centre of the wheel runs
    // through them all.
    c.fillRadial(x, y, r * 0.8, flesh.shade(0.4), flesh);
    cairo_new_path(cr);
}

// Has the same winding as the berry in topping() but a fixed red, with seeds and a crown on top.
void strawberry(const Canvas& c, double x, double y, double r) {
    cairo_t* cr = c.cr();
    const Color red = Color::parse("red");
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + r * 1.05);
    cairo_curve_to(cr, x - r * 1.25, y + r * 0.3, x - r * 1.05, y - r * 0.85, x, y - r * 0.7);
    cairo_curve_to(cr, x + r * 1.05, y - r * 0.85, x + r * 1.25, y + r * 0.3, x, y + r * 1.05);
    c.fillVertical(y - r, y + r, red.shade(0.25), red.shade(-0.1));
    c.strokeKeep(kOutline, 2.5);
    cairo_new_path(cr);
    for (int i = 0; i < 7; ++i) {
        // The remainders spread the seeds without a random generator, from -0.65r to 0.52r across
        // and from -0.42r to 0.56r down. For i = 1 they are 4 and 5, which puts the seed at -0.13r
        // and 0.28r.
        c.ellipse(x + ((i * 37) % 11 - 5) * r * 0.13, y + ((i * 23) % 9 - 3) * r * 0.14, r * 0.06,
                  r * 0.09);
    }
    c.setColor(Color::parse("lemon").shade(0.3));
    cairo_fill(cr);
    // Five strokes fan out from one point to make the crown: the outer two bend down by 0.18r, the
    // inner three rise by 0.12r.
    for (int k = -2; k <= 2; ++k) {
        cairo_move_to(cr, x, y - r * 0.72);
        cairo_line_to(cr, x + k * r * 0.32,
                      y - r * 0.72 + (std::abs(k) == 2 ? r * 0.18 : -r * 0.12));
    }
    c.strokeKeep(Color::parse("leaf"), r * 0.22);
    cairo_new_path(cr);
}

// Stem first, then the fruit over its lower end, as in topping(), but in a fixed red.
void cherry(const Canvas& c, double x, double y, double r) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - r * 0.6);
    cairo_curve_to(cr, x + r * 0.2, y - r * 1.6, x + r * 0.8, y - r * 1.9, x + r, y - r * 2.0);
    c.strokeKeep(Color::parse("leaf").shade(-0.3), 3.0);
    cairo_new_path(cr);
    c.softEllipse(x, y, r, r * 0.95, Color::parse("red"), kOutline, 2.5);
}

// Small round berries in a cluster.
void cluster(const Canvas& c, double x, double y, double r, const Color& color, int n) {
    // Centres in drawing order, as fractions of r; n may be at most 6, the length of these tables.
    // With 5 the berry on top at -0.9 is left out, with 6 it completes a bunch of grapes.
    const double xs[] = {-0.55, 0.55, 0.0, -0.3, 0.3, 0.0};
    const double ys[] = {-0.45, -0.45, 0.1, 0.55, 0.55, -0.9};
    for (int i = 0; i < n; ++i) {
        c.softEllipse(x + xs[i] * r, y + ys[i] * r, r * 0.5, r * 0.5, color, kOutline, 2.0);
    }
}

}  // namespace

// Draws the motif for f around (x, y), with r as the rough radius; stems and leaves may go beyond
// it. Several cases add to the path straight away, so it must be empty on entry, and each case
// leaves it empty for the next part. The switch has no default: a new Fruit value draws nothing
// until it has a case here, and it needs one in fruitColor() as well.
void fruit(const Canvas& c, Fruit f, double x, double y, double r) {
    cairo_t* cr = c.cr();
    switch (f) {
        // None shares the strawberry, so a direct call still draws something. accent() deals with
        // None itself and does not come here with it.
        case Fruit::None:
        case Fruit::Strawberry:
            strawberry(c, x, y, r);
            break;
        case Fruit::Berry:
            cluster(c, x, y, r, Color::parse("berry"), 5);
            break;
        case Fruit::Blueberry:
            cluster(c, x, y, r, Color::parse("grape").mix(Color::parse("sea"), 0.5).shade(-0.2), 5);
            for (int i = 0; i < 2; ++i) {
                // The stars mark the first two berries of cluster(), whose centres are at 0.55r to
                // either side and 0.45r up. If those table entries move, these numbers have to
                // follow.
                c.star(x + (i ? 0.55 : -0.55) * r, y - 0.45 * r, r * 0.14, r * 0.06, 5);
            }
            c.setColor(Color::parse("choco").withAlpha(0.7));
            cairo_fill(cr);
            break;
        case Fruit::Banana:
            c.ellipse(x, y, r, r * 0.9);
            // The gradient fill keeps the path, so the peel can be stroked along the same ellipse.
            c.fillRadial(x, y, r, Color::parse("vanilla").shade(0.4), Color::parse("lemon"));
            c.strokeKeep(Color::parse("honey").shade(-0.2), 3.0);
            cairo_new_path(cr);
            for (int i = 0; i < 6; ++i) {
                const double a = 2.0 * M_PI * i / 6.0;
                c.ellipse(x + std::cos(a) * r * 0.35, y + std::sin(a) * r * 0.32, r * 0.07,
                          r * 0.07);
            }
            c.setColor(Color::parse("cocoa").withAlpha(0.6));
            cairo_fill(cr);
            break;
        case Fruit::Orange:
            citrus(c, x, y, r, Color::parse("orange"), Color::parse("orange"));
            break;
        case Fruit::Lemon:
            citrus(c, x, y, r, Color::parse("lemon").shade(-0.1), Color::parse("lemon"));
            break;
        case Fruit::Yuzu:
            citrus(c, x, y, r, Color::parse("honey"),
                   Color::parse("lemon").mix(Color::parse("grass"), 0.2));
            break;
        case Fruit::Kiwi:
            // Skin, flesh and pale core are stacked from large to small, and the ten seeds come
            // last, on a ring between the core's edge and the rim.
            c.ellipse(x, y, r, r * 0.92);
            c.setColor(Color::parse("cocoa").shade(0.2));
            cairo_fill_preserve(cr);
            c.strokeKeep(kOutline, 2.5);
            cairo_new_path(cr);
            c.ellipse(x, y, r * 0.86, r * 0.78);
            c.fillRadial(x, y, r, Color::parse("grass").shade(0.3), Color::parse("leaf"));
            cairo_new_path(cr);
            c.ellipse(x, y, r * 0.28, r * 0.24);
            c.setColor(Color::parse("vanilla").shade(0.3));
            cairo_fill(cr);
            for (int i = 0; i < 10; ++i) {
                const double a = 2.0 * M_PI * i / 10.0;
                c.ellipse(x + std::cos(a) * r * 0.45, y + std::sin(a) * r * 0.4, r * 0.06,
                          r * 0.09);
            }
            c.setColor(Color::parse("choco"));
            cairo_fill(cr);
            break;
        case Fruit::Cherry:
            cherry(c, x, y, r);
            break;
        case Fruit::Grape:
            // The sixth berry sits high above the others, so the bunch is moved down by 0.1r.
            cluster(c, x, y + r * 0.1, r * 1.1, Color::parse("grape"), 6);
            cairo_move_to(cr, x, y - r * 1.0);
            cairo_line_to(cr, x + r * 0.3, y - r * 1.4);
            c.strokeKeep(Color::parse("leaf").shade(-0.3), 3.0);
            cairo_new_path(cr);
            break;
        case Fruit::Peach:
            c.softEllipse(x, y, r, r * 0.95, Color::parse("peach").mix(Color::parse("pink"), 0.4),
                          kOutline, 2.5);
            cairo_move_to(cr, x, y - r * 0.85);
            cairo_curve_to(cr, x - r * 0.3, y - r * 0.2, x - r * 0.2, y + r * 0.4, x, y + r * 0.85);
            c.strokeKeep(Color::parse("rose").withAlpha(0.7), 2.5);
            cairo_new_path(cr);
            c.ellipse(x + r * 0.45, y - r * 0.95, r * 0.4, r * 0.18);
            c.setColor(Color::parse("leaf"));
            cairo_fill(cr);
            break;
        case Fruit::Mango:
            // A heap of three cubes that lean on each other, so none stands off on its own.
            for (int i = 0; i < 3; ++i) {
                // The cubes are 0.76r wide but only 0.5r apart, so neighbours overlap by 0.26r.
                // The middle one is raised by half a radius, and the right one is drawn over it.
                const double dx = (i - 1) * r * 0.5;
                const double dy = (i == 1 ? -r * 0.4 : r * 0.1);
                c.softRoundedBox(x + dx - r * 0.38, y + dy - r * 0.38, r * 0.76, r * 0.8, r * 0.16,
                                 Color::parse("honey").mix(Color::parse("orange"), 0.4), kOutline,
                                 2.0);
            }
            break;
        case Fruit::Chestnut:
            // chestnutPath() leaves its outline as the current path, which the fill and the stroke
            // below use in turn.
            chestnutPath(c, x, y, r);
            c.fillVertical(y - r, y + r, Color::parse("cocoa").shade(0.15), Color::parse("choco"));
            c.strokeKeep(kOutline, 2.5);
            cairo_new_path(cr);
            c.ellipse(x, y + r * 0.62, r * 0.78, r * 0.3);
            c.setColor(Color::parse("sand"));
            cairo_fill(cr);
            c.ellipse(x - r * 0.3, y - r * 0.35, r * 0.18, r * 0.3);
            c.setColor(Color::parse("white").withAlpha(0.5));
            cairo_fill(cr);
            break;
        case Fruit::Apple:
            cairo_new_path(cr);
            // Angles from 0 to pi run through the bottom because y grows downwards, so the flat
            // cut side faces up.
            cairo_arc(cr, x, y - r * 0.2, r, 0.0, M_PI);
            cairo_close_path(cr);
            c.setColor(Color::parse("vanilla").shade(0.3));
            cairo_fill_preserve(cr);
            // A wide red stroke makes the skin, and the thin outline then follows the middle of
            // that band on the same path.
            c.strokeKeep(Color::parse("red"), r * 0.25);
            c.strokeKeep(kOutline, 2.0);
            cairo_new_path(cr);
            c.ellipse(x - r * 0.2, y + r * 0.15, r * 0.09, r * 0.14);
            c.ellipse(x + r * 0.2, y + r * 0.15, r * 0.09, r * 0.14);
            c.setColor(Color::parse("choco"));
            cairo_fill(cr);
            break;
        case Fruit::Pineapple:
            cairo_new_path(cr);
            cairo_move_to(cr, x - r, y + r * 0.7);
            cairo_line_to(cr, x + r, y + r * 0.7);
            cairo_line_to(cr, x, y - r);
            cairo_close_path(cr);
            c.fillVertical(y - r, y + r, Color::parse("lemon").shade(0.2), Color::parse("honey"));
            c.strokeKeep(kOutline, 2.5);
            cairo_new_path(cr);
            // The rind is a thick stroke along the base, a little shorter than the wedge on both
            // sides.
            cairo_move_to(cr, x - r * 0.95, y + r * 0.72);
            cairo_line_to(cr, x + r * 0.95, y + r * 0.72);
            c.strokeKeep(Color::parse("grass").shade(-0.2), r * 0.28);
            cairo_new_path(cr);
            break;
        case Fruit::Melon:
            c.softEllipse(x, y, r, r * 0.95, Color::parse("grass").mix(Color::parse("lemon"), 0.3),
                          kOutline, 2.5);
            break;
        case Fruit::Matcha:
            // A green tea dumpling and sweet beans.
            c.softEllipse(x, y, r * 0.85, r * 0.8,
                          Color::parse("grass").mix(Color::parse("leaf"), 0.5), kOutline, 2.5);
            for (int i = 0; i < 3; ++i) {
                c.ellipse(x + (i - 1) * r * 0.55, y + r * 0.72, r * 0.26, r * 0.2);
            }
            c.setColor(Color::parse("choco").mix(Color::parse("berry"), 0.3));
            // The beans share one path: all are filled before any is outlined, so a later fill
            // cannot cover an outline.
            cairo_fill_preserve(cr);
            c.strokeKeep(kOutline, 1.5);
            cairo_new_path(cr);
            break;
        case Fruit::Choco:
            cairo_save(cr);
            // Bar and grooves are drawn inside the tilted frame, with the origin at the bar's
            // centre, so the grooves keep to its edges at any angle.
            cairo_translate(cr, x, y);
            cairo_rotate(cr, -0.35);
            c.softRoundedBox(-r * 0.9, -r * 0.65, r * 1.8, r * 1.3, r * 0.15, Color::parse("cocoa"),
                             kOutline, 2.5);
            cairo_move_to(cr, 0.0, -r * 0.55);
            cairo_line_to(cr, 0.0, r * 0.55);
            cairo_move_to(cr, -r * 0.8, 0.0);
            cairo_line_to(cr, r * 0.8, 0.0);
            c.strokeKeep(Color::parse("choco"), 2.5);
            cairo_new_path(cr);
            cairo_restore(cr);
            break;
        case Fruit::Tomato:
            c.softEllipse(x, y, r, r * 0.9, Color::parse("red"), kOutline, 2.5);
            c.star(x, y - r * 0.7, r * 0.5, r * 0.18, 5);
            c.setColor(Color::parse("leaf"));
            cairo_fill_preserve(cr);
            c.strokeKeep(kOutline, 1.5);
            cairo_new_path(cr);
            break;
        case Fruit::Carrot:
            cairo_new_path(cr);
            cairo_move_to(cr, x - r * 0.45, y - r * 0.6);
            cairo_line_to(cr, x + r * 0.45, y - r * 0.6);
            cairo_line_to(cr, x, y + r * 1.1);
            cairo_close_path(cr);
            c.fillVertical(y - r, y + r, Color::parse("orange").shade(0.2), Color::parse("orange"));
            c.strokeKeep(kOutline, 2.5);
            cairo_new_path(cr);
            // leaves() needs the empty path left by the line above; otherwise the carrot's body
            // would be painted again in green.
            leaves(c, x, y - r * 0.85, r * 0.7);
            break;
        case Fruit::Mint:
            leaves(c, x, y, r);
            break;
        case Fruit::Sesame:
            for (int i = 0; i < 7; ++i) {
                // 2.4 radians is close to the golden angle, which keeps successive grains from
                // lining up. The distance follows i % 3: grains 0, 3 and 6 cross in the centre,
                // the others lie at half or full spread, up to 0.6r across and 0.5r down.
                const double a = i * 2.4;
                cairo_save(cr);
                cairo_translate(cr, x + std::cos(a) * r * 0.6 * (i % 3) * 0.5,
                                y + std::sin(a) * r * 0.5 * (i % 3) * 0.5);
                cairo_rotate(cr, a);
                c.ellipse(0.0, 0.0, r * 0.22, r * 0.12);
                cairo_restore(cr);
            }
            c.setColor(Color::parse("choco").shade(-0.4));
            cairo_fill(cr);
            break;
        case Fruit::Edamame:
            // A pod with three beans.
            cairo_save(cr);
            // Only the pod's path is made in the tilted frame. After the restore the gradient runs
            // straight down the picture.
            cairo_translate(cr, x, y);
            cairo_rotate(cr, -0.4);
            c.roundedRect(-r * 1.2, -r * 0.45, r * 2.4, r * 0.9, r * 0.45);
            cairo_restore(cr);
            c.fillVertical(y - r, y + r, Color::parse("grass").shade(0.1), Color::parse("leaf"));
            c.strokeKeep(kOutline, 2.5);
            cairo_new_path(cr);
            for (int i = -1; i <= 1; ++i) {
                // The beans are placed without the rotated frame, so the pod's tilt of -0.4 is
                // worked out here. For i = 1 the point 0.7r along the pod becomes 0.65r to the
                // right and 0.27r up. A change of the pod's angle has to be repeated in these two
                // terms.
                c.ellipse(x + i * r * 0.7 * std::cos(0.4), y - i * r * 0.7 * std::sin(0.4),
                          r * 0.32, r * 0.3);
            }
            c.setColor(Color::parse("grass").shade(0.35));
            cairo_fill(cr);
            break;
        case Fruit::Peanut:
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, 0.5);
            // The two halves overlap by 0.2r and are filled as one path. The stroke follows both
            // ellipses in full, so their lines cross at the waist.
            c.ellipse(-r * 0.4, 0.0, r * 0.5, r * 0.45);
            c.ellipse(r * 0.4, 0.0, r * 0.5, r * 0.45);
            cairo_restore(cr);
            c.setColor(Color::parse("sand").shade(-0.05));
            cairo_fill_preserve(cr);
            c.strokeKeep(kOutline, 2.0);
            cairo_new_path(cr);
            break;
        case Fruit::Maple:
            c.star(x, y, r, r * 0.45, 5);
            c.fillVertical(y - r, y + r, Color::parse("orange"), Color::parse("red"));
            c.strokeKeep(kOutline, 2.0);
            cairo_new_path(cr);
            // The stalk is stroked last and starts at the leaf's centre, so it also serves as the
            // middle vein.
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + r * 0.2, y + r * 1.1);
            c.strokeKeep(kOutline, 2.5);
            cairo_new_path(cr);
            break;
        case Fruit::Honey:
            // From the tip down the right side, around the broad bottom and back up the left.
            cairo_move_to(cr, x, y - r);
            cairo_curve_to(cr, x + r * 0.3, y - r * 0.4, x + r * 0.8, y, x + r * 0.8, y + r * 0.35);
            cairo_curve_to(cr, x + r * 0.8, y + r * 0.9, x - r * 0.8, y + r * 0.9, x - r * 0.8,
                           y + r * 0.35);
            cairo_curve_to(cr, x - r * 0.8, y, x - r * 0.3, y - r * 0.4, x, y - r);
            c.fillVertical(y - r, y + r, Color::parse("honey").shade(0.3), Color::parse("honey"));
            c.strokeKeep(kOutline, 2.0);
            cairo_new_path(cr);
            break;
        case Fruit::Pear:
            // Half a pear, cut face up, with its core and stem.
            cairo_new_path(cr);
            // One closed outline from the stem end clockwise, narrow at the neck and widest below
            // the middle.
            cairo_move_to(cr, x, y - r);
            cairo_curve_to(cr, x + r * 0.45, y - r, x + r * 0.35, y - r * 0.2, x + r * 0.8,
                           y + r * 0.35);
            cairo_curve_to(cr, x + r * 0.9, y + r * 1.0, x - r * 0.9, y + r * 1.0, x - r * 0.8,
                           y + r * 0.35);
            cairo_curve_to(cr, x - r * 0.35, y - r * 0.2, x - r * 0.45, y - r, x, y - r);
            c.fillVertical(y - r, y + r, Color::parse("lemon").shade(0.45),
                           Color::parse("lemon").mix(Color::parse("grass"), 0.3));
            // The wider green stroke remains visible on both sides of the thin outline and reads
            // as peel around the cut face.
            c.strokeKeep(Color::parse("grass").shade(-0.1), 3.0);
            c.strokeKeep(kOutline, 1.5);
            cairo_new_path(cr);
            c.ellipse(x, y + r * 0.4, r * 0.22, r * 0.28);
            c.setColor(Color::parse("sand"));
            cairo_fill(cr);
            cairo_move_to(cr, x, y - r);
            cairo_line_to(cr, x + r * 0.15, y - r * 1.35);
            c.strokeKeep(Color::parse("cocoa"), 3.0);
            cairo_new_path(cr);
            break;
        case Fruit::Pumpkin:
            // The lobes are drawn from left to right, each over the one before, so their outlines
            // form the ribs.
            for (int k = -1; k <= 1; ++k) {
                c.softEllipse(x + k * r * 0.45, y, r * 0.6, r * 0.8, Color::parse("orange"),
                              kOutline, 2.0);
            }
            cairo_move_to(cr, x, y - r * 0.7);
            cairo_line_to(cr, x + r * 0.15, y - r * 1.1);
            c.strokeKeep(Color::parse("leaf").shade(-0.3), 4.0);
            cairo_new_path(cr);
            break;
    }
}

// Decorates a sweet with the motif its name calls for, or with a topping in the accent colour when
// there is none. The variant and the accent colour matter only in the second case, since fruit()
// uses fixed colours.
void accent(const Canvas& c, const SweetLook& l, double x, double y, double r, int variant) {
    if (l.myFruit == Fruit::None) {
        topping(c, x, y, r, l.myAccent, variant);
    } else {
        fruit(c, l.myFruit, x, y, r);
    }
}

// Gives the tone a sweet's body takes from its fruit, often lighter than the motif so that the
// motif stands out on it: the strawberry is red, its sweet pink. Fruits that should tint alike
// share a case. For None the fallback comes back unchanged, which lets paintLayers() call this
// without checking for a fruit first.
Color fruitColor(Fruit f, const Color& fallback) {
    switch (f) {
        case Fruit::Strawberry:
            return Color::parse("pink").shade(0.1);
        case Fruit::Berry:
            return Color::parse("berry").shade(0.3);
        case Fruit::Blueberry:
            return Color::parse("grape").shade(0.2);
        case Fruit::Banana:
            return Color::parse("lemon").shade(0.3);
        case Fruit::Pear:
            return Color::parse("lemon").mix(Color::parse("grass"), 0.25);
        case Fruit::Orange:
        case Fruit::Carrot:
        case Fruit::Pumpkin:
            return Color::parse("orange");
        case Fruit::Lemon:
        case Fruit::Yuzu:
            return Color::parse("lemon");
        case Fruit::Kiwi:
        case Fruit::Melon:
        case Fruit::Edamame:
            return Color::parse("grass");
        case Fruit::Cherry:
        case Fruit::Tomato:
            return Color::parse("red").shade(0.15);
        case Fruit::Grape:
            return Color::parse("grape");
        case Fruit::Peach:
            return Color::parse("peach");
        case Fruit::Mango:
        case Fruit::Pineapple:
            return Color::parse("honey");
        case Fruit::Chestnut:
            return Color::parse("caramel");
        case Fruit::Apple:
            return Color::parse("honey").shade(0.2);
        case Fruit::Matcha:
        case Fruit::Mint:
            return Color::parse("grass").mix(Color::parse("leaf"), 0.4);
        case Fruit::Choco:
            return Color::parse("cocoa");
        case Fruit::Sesame:
            return Color::parse("grey").shade(-0.2);
        case Fruit::Peanut:
            return Color::parse("sand");
        case Fruit::Maple:
            return Color::parse("caramel");
        case Fruit::Honey:
            return Color::parse("honey").shade(0.1);
        case Fruit::None:
            break;
    }
    return fallback;
}

}  // namespace SweetParts
