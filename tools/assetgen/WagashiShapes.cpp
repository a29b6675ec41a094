/*
 * Turns a sweet's shape value into cairo calls, with one local function for a sweet and draw as
 * the way in. The functions take the centre, bottom edge and size from the SweetLook and derive a
 * unit, s or r, as the smaller of a share of the width and a share of the height, so the sweets
 * keep their proportions in a narrow or a low box. They paint back to front on the canvas's cairo
 * context: dish or shadow first, then bodies, then coats and highlights.
 */
#include "WagashiShapes.h"

#include <algorithm>
#include <cmath>

#include "SweetParts.h"

using namespace SweetParts;

namespace {

const Color kBean = Color::parse("choco").mix(Color::parse("berry"), 0.35);
const Color kKinako = Color::parse("sand").mix(Color::parse("honey"), 0.35);

// Bracken starch cakes: clear, soft cubes dusted with soy flour on a dish, dark syrup by them
// for the brown-sugar kind.
void warabi(const Canvas& c, const SweetLook& l, bool brown) {
    cairo_t* cr = c.cr();
    const double w = l.myW * 0.86;
    c.softEllipse(l.myCx, l.myBottom - 16.0, w / 2.0, 18.0, Color::parse("sky").shade(0.5),
                  Color::parse("sea"), 3.0);
    // For a look 200 wide and 100 high, w is 172 and s is min(34.4, 32) = 32, so here the height
    // sets the cube size.
    const double s = std::min(w * 0.2, l.myH * 0.32);
    const Color body = brown ? Color::parse("caramel").shade(0.2) : Color::parse("white");
    // Offsets of the cube centres in units of s: three in the bottom row, then two over the gaps
    // between them (-0.55 is halfway between -1.1 and 0). The order matters, since the upper cubes
    // overlap the lower ones and must be painted after them.
    const double xs[] = {-1.1, 0.0, 1.1, -0.55, 0.55};
    const double ys[] = {0.0, 0.1, 0.0, -0.8, -0.75};
    for (int k = 0; k < 5; ++k) {
        const double x = l.myCx + xs[k] * s;
        const double y = l.myBottom - 22.0 - s * 0.5 + ys[k] * s;
        c.roundedRect(x - s * 0.5, y - s * 0.45, s, s * 0.9, s * 0.3);
        // Part transparency lets the dish and the lower cubes show through the starch. The fill
        // preserves the path because the outline below strokes the same shape.
        c.setColor(body.withAlpha(0.75));
        cairo_fill_preserve(cr);
        c.strokeKeep(kOutline, 2.5);
        cairo_new_path(cr);
        // The flour covers the upper part of the cube only, from 0.42 s above its centre to 0.02 s
        // above it, which leaves clear starch below for the highlight.
        c.roundedRect(x - s * 0.42, y - s * 0.42, s * 0.84, s * 0.4, s * 0.2);
        c.setColor(kKinako);
        cairo_fill(cr);
        c.ellipse(x - s * 0.2, y + s * 0.15, s * 0.12, s * 0.08);
        c.setColor(Color::parse("white").withAlpha(0.8));
        cairo_fill(cr);
    }
    if (brown) {
        drizzle(c, l.myCx - s * 1.2, l.myCx + s * 1.2, l.myBottom - 22.0 - s * 1.05, s * 0.12,
                Color::parse("choco"), 4.0);
    }
}

// Ohagi: rice balls wrapped in coarse sweet bean paste, one rolled in soy flour, on a dish.
void ohagi(const Canvas& c, const SweetLook& l) {
    cairo_t* cr = c.cr();
    c.softEllipse(l.myCx, l.myBottom - 16.0, l.myW * 0.46, 16.0, Color::parse("white"),
                  Color::parse("grey"), 3.0);
    // The outer edge of a ball lies 0.95 r + r from the centre, at most 0.39 of the width, so the
    // pair stays within the dish's half width of 0.46.
    const double r = std::min(l.myW * 0.2, l.myH * 0.36);
    for (int k = 0; k < 2; ++k) {
        const double x = l.myCx + (k ? r * 0.95 : -r * 0.95);
        const double y = l.myBottom - 22.0 - r * 0.7;
        const Color coat = k ? kKinako : kBean;
        c.softEllipse(x, y, r, r * 0.75, coat, kOutline);
        // Spreads nine specks in a spiral. The square root gives equal areas equal numbers of
        // specks instead of crowding the middle: the distance grows from about 0.16 r to 0.68 r.
        // The vertical part is flattened by 0.7 to follow the ball's oval. The ellipses gather in
        // one path that is filled once after the loop.
        for (int i = 0; i < 9; ++i) {
            const double a = i * 2.39;
            const double rr = r * 0.7 * std::sqrt((i + 0.5) / 9.0);
            c.ellipse(x + std::cos(a) * rr, y + std::sin(a) * rr * 0.7, r * 0.08, r * 0.06);
        }
        c.setColor(coat.shade(k ? -0.2 : 0.25));
        cairo_fill(cr);
    }
}

// Rice cakes under a thick green edamame paste, the beans showing, on a dish.
void zundaMochi(const Canvas& c, const SweetLook& l) {
    cairo_t* cr = c.cr();
    c.softEllipse(l.myCx, l.myBottom - 14.0, l.myW * 0.46, 15.0, Color::parse("lemon").shade(0.4),
                  Color::parse("honey"), 3.0);
    const double r = std::min(l.myW * 0.18, l.myH * 0.34);
    for (int k = 0; k < 3; ++k) {
        // Neighbours are 1.5 r apart but 1.6 r wide, so they overlap slightly, and the middle cake
        // is lifted by 0.2 r.
        const double x = l.myCx + (k - 1) * r * 1.5;
        const double y = l.myBottom - 20.0 - r * 0.55 - (k == 1 ? r * 0.2 : 0.0);
        c.softEllipse(x, y, r * 0.8, r * 0.55, Color::parse("white"), kOutline);
        // The paste starts at the cake's left side, arches over the top and returns along a
        // sagging lower edge to the same point, so the path needs no explicit close. The arch
        // peaks at 0.65 r above the centre while the cake ends at 0.55 r, which gives the paste
        // its thickness.
        cairo_move_to(cr, x - r * 0.8, y - r * 0.05);
        cairo_curve_to(cr, x - r * 0.75, y - r * 0.85, x + r * 0.75, y - r * 0.85, x + r * 0.8,
                       y - r * 0.05);
        cairo_curve_to(cr, x + r * 0.4, y + r * 0.15, x - r * 0.4, y + r * 0.05, x - r * 0.8,
                       y - r * 0.05);
        c.fillVertical(y - r * 0.7, y, Color::parse("grass").shade(0.25), Color::parse("grass"));
        c.strokeKeep(kOutline, 2.5);
        cairo_new_path(cr);
        for (int i = 0; i < 3; ++i) {
            c.ellipse(x + (i - 1) * r * 0.3, y - r * 0.35 - (i % 2) * r * 0.1, r * 0.12, r * 0.09);
        }
        c.setColor(Color::parse("leaf").shade(0.2));
        cairo_fill(cr);
    }
}

// Mitarashi dango: grilled dumplings on a skewer under glossy sweet soy glaze.
void mitarashi(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double w = l.myW * 0.92;
    // Four dumplings reach 2.625 r + r = 3.625 r from the centre. With r at most 0.12 w that is
    // 0.435 w, so the skewer, which runs to 0.5 w, still sticks out at both ends.
    const double r = std::min(w * 0.12, l.myH * 0.26);
    const double y = l.myBottom - 14.0 - r;
    cairo_move_to(cr, l.myCx - w * 0.5, y + r * 0.4);
    cairo_line_to(cr, l.myCx + w * 0.5, y - r * 0.4);
    // The same path is stroked twice: the narrower wood stroke over the wide one leaves a rim of 2
    // pixels on either side.
    c.strokeKeep(kOutline, 9.0);
    c.strokeKeep(Color::parse("wood"), 5.0);
    cairo_new_path(cr);
    const Color glaze = Color::parse("caramel").mix(Color::parse("cocoa"), 0.3);
    for (int k = 0; k < 4; ++k) {
        const double x = l.myCx + (k - 1.5) * r * 1.75;
        // Puts the dumpling's centre on the slanted skewer, which rises 0.8 r over the width w.
        // With w = 200 and r = 20, the last dumpling is 52.5 to the right and therefore 52.5 * 0.8
        // * 20 / 200 = 4.2 higher.
        const double yy = y - (k - 1.5) * r * 1.75 * 0.8 * r / w;
        c.softEllipse(x, yy, r, r * 0.95, Color::parse("white").mix(Color::parse("sand"), 0.3),
                      kOutline);
        cairo_move_to(cr, x - r * 0.95, yy - r * 0.1);
        cairo_curve_to(cr, x - r * 0.8, yy - r * 1.1, x + r * 0.8, yy - r * 1.1, x + r * 0.95,
                       yy - r * 0.1);
        // Two curves bring the lower edge back to the start with uneven dips, so the glaze looks
        // as if it were running down.
        cairo_curve_to(cr, x + r * 0.5, yy + r * 0.4, x + r * 0.1, yy + r * 0.1, x - r * 0.2,
                       yy + r * 0.35);
        cairo_curve_to(cr, x - r * 0.5, yy + r * 0.1, x - r * 0.7, yy + r * 0.2, x - r * 0.95,
                       yy - r * 0.1);
        c.fillVertical(yy - r, yy + r * 0.3, glaze.shade(0.25), glaze.shade(-0.1));
        c.strokeKeep(kOutline, 2.0);
        cairo_new_path(cr);
        c.ellipse(x - r * 0.35, yy - r * 0.5, r * 0.22, r * 0.1);
        c.setColor(Color::parse("white").withAlpha(0.7));
        cairo_fill(cr);
    }
}

// Chestnut buns: baked in a chestnut's shape, the top glazed dark, a pale base with poppy seeds.
void kuriManju(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double r = std::min(l.myW * 0.2, l.myH * 0.34);
    for (int k = 0; k < 2; ++k) {
        const double x = l.myCx + (k ? r * 1.05 : -r * 1.05);
        // The left bun is painted first and sits 0.1 r higher.
        const double y = l.myBottom - 26.0 - r * 0.75 + (k ? 0.0 : -r * 0.1);
        chestnutPath(c, x, y, r);
        c.fillVertical(y - r, y + r, Color::parse("caramel").shade(-0.05), Color::parse("cocoa"));
        c.strokeKeep(kOutline, 3.0);
        cairo_new_path(cr);
        // The pale base is a separate band laid over the glazed body, so it has to come after the
        // body's fill and outline.
        cairo_move_to(cr, x - r * 0.95, y + r * 0.35);
        cairo_curve_to(cr, x - r * 0.4, y + r * 0.55, x + r * 0.4, y + r * 0.55, x + r * 0.95,
                       y + r * 0.35);
        cairo_line_to(cr, x + r * 0.9, y + r * 0.62);
        cairo_curve_to(cr, x + r * 0.4, y + r * 0.85, x - r * 0.4, y + r * 0.85, x - r * 0.9,
                       y + r * 0.62);
        cairo_close_path(cr);
        c.setColor(Color::parse("sand"));
        cairo_fill_preserve(cr);
        c.strokeKeep(kOutline, 2.0);
        cairo_new_path(cr);
        for (int i = 0; i < 6; ++i) {
            // Seeds run from -0.6 r to +0.6 r, the odd ones 3 pixels lower. Their size is in
            // pixels and does not grow with r.
            c.ellipse(x - r * 0.6 + i * r * 0.24, y + r * 0.58 + (i % 2) * 3.0, 1.8, 1.8);
        }
        c.setColor(Color::parse("choco"));
        cairo_fill(cr);
        c.ellipse(x - r * 0.3, y - r * 0.35, r * 0.2, r * 0.3);
        c.setColor(Color::parse("white").withAlpha(0.5));
        cairo_fill(cr);
    }
}

}  // namespace

bool WagashiShapes::draw(const Canvas& c, SweetShape shape, const SweetLook& l) {
    switch (shape) {
        case SweetShape::Warabi:
            warabi(c, l, false);
            return true;
        case SweetShape::BrownWarabi:
            warabi(c, l, true);
            return true;
        case SweetShape::Ohagi:
            ohagi(c, l);
            return true;
        case SweetShape::ZundaMochi:
            zundaMochi(c, l);
            return true;
        case SweetShape::Mitarashi:
            mitarashi(c, l);
            return true;
        case SweetShape::KuriManju:
            kuriManju(c, l);
            return true;
        // A new sweet needs its own case above. Because of this default, the usual compiler
        // warning about an unhandled enumerator does not appear.
        default:
            return false;
    }
}
