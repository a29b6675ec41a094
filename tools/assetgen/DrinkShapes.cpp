#include "DrinkShapes.h"

#include <algorithm>
#include <cmath>

#include "IconPainter.h"
#include "SweetParts.h"

using namespace SweetParts;

namespace {

void glass(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    const double w = std::min(l.myW * 0.46, l.myH * 0.5);
    const double bottom = l.myBottom - 10.0;
    const double top = l.top() + l.myH * 0.18;
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, l.myCx + w * 0.1, top + 30.0);
    cairo_line_to(cr, l.myCx + w * 0.35, l.top() + 6.0);
    cairo_line_to(cr, l.myCx + w * 0.55, l.top() + 6.0);
    c.strokeKeep(kOutline, 14.0);
    c.strokeKeep(Color::parse(l.myVariant % 2 ? "pink" : "mint"), 9.0);
    cairo_new_path(cr);
    glassBody(c, l.myCx - w / 2.0, l.myCx + w / 2.0, top, bottom);
    c.setColor(Color::parse("white").withAlpha(0.5));
    cairo_fill_preserve(cr);
    c.strokeKeep(Color::parse("sea").shade(-0.2), 3.0);
    cairo_new_path(cr);
    glassBody(c, l.myCx - w * 0.45, l.myCx + w * 0.45, top + 26.0, bottom - 6.0);
    c.fillVertical(top, bottom, l.myMain.shade(0.3).withAlpha(0.9), l.myMain.withAlpha(0.95));
    cairo_new_path(cr);
    for (int i = 0; i < 6; ++i) {
        c.ellipse(l.myCx - w * 0.25 + (i * 31 % 50) * w * 0.01,
                  top + 50.0 + (i * 47 % 100) * (bottom - top - 70.0) * 0.01, 5.0, 5.0);
    }
    c.setColor(Color::parse("white").withAlpha(0.7));
    cairo_fill(cr);
    if ((l.myVariant / 2) % 3 == 1) {
        for (int k = 0; k < 3; ++k) {
            c.roundedRect(l.myCx - w * 0.3 + k * w * 0.2, top + 34.0 + (k % 2) * 22.0, w * 0.2,
                          w * 0.2, 5.0);
        }
        c.setColor(Color::parse("white").withAlpha(0.55));
        cairo_fill_preserve(cr);
        c.strokeKeep(Color::parse("sea").withAlpha(0.6), 2.0);
        cairo_new_path(cr);
    }
    topping(c, l.myCx - w * 0.5, top + 6.0, w * 0.2, l.myAccent, 2);
    cairo_move_to(cr, l.myCx - w * 0.34, top + 16.0);
    cairo_line_to(cr, l.myCx - w * 0.3, bottom - 18.0);
    c.strokeKeep(Color::parse("white").withAlpha(0.8), 6.0);
    cairo_new_path(cr);
}

void cupDrink(const Canvas& c, const SweetLook& l) {
    const double w = std::min(l.myW * 0.6, l.myH * 0.8);
    const double bottom = l.myBottom - 16.0;
    const double top = bottom - w * 0.62;
    cairo_t* cr = c.cr();
    c.softEllipse(l.myCx, bottom, w * 0.72, 16.0, Color::parse("white"), Color::parse("grey"), 3.0);
    cairo_new_path(cr);
    cairo_arc(cr, l.myCx + w * 0.5, top + w * 0.25, w * 0.16, -M_PI / 2, M_PI / 2);
    c.strokeKeep(kOutline, 16.0);
    c.strokeKeep(Color::parse("white"), 10.0);
    cairo_new_path(cr);
    cairo_move_to(cr, l.myCx - w / 2.0, top);
    cairo_line_to(cr, l.myCx + w / 2.0, top);
    cairo_curve_to(cr, l.myCx + w / 2.0, bottom, l.myCx + w * 0.3, bottom - 4.0, l.myCx,
                   bottom - 4.0);
    cairo_curve_to(cr, l.myCx - w * 0.3, bottom - 4.0, l.myCx - w / 2.0, bottom, l.myCx - w / 2.0,
                   top);
    const char* cups[] = {"pink", "sky", "mint", "lemon", "lavender", "peach"};
    c.fillVertical(top, bottom, Color::parse("white"),
                   Color::parse(cups[l.myVariant % 6]).shade(0.3));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    c.ellipse(l.myCx, top, w / 2.0, w * 0.1);
    c.fillRadial(l.myCx, top, w / 2.0, l.myMain.shade(0.3), l.myMain.shade(-0.1));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    if ((l.myVariant / 2) % 3 == 1) {
        IconPainter::draw(c, "heart", l.myCx, top, w * 0.2);
    }
    if (l.myVariant % 2 == 0) {
        c.ellipse(l.myCx, top, w * 0.16, w * 0.05);
        c.setColor(Color::parse("white").withAlpha(0.85));
        cairo_fill(cr);
    }
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, l.myCx + i * w * 0.18, top - 16.0);
        cairo_curve_to(cr, l.myCx + i * w * 0.18 - 14.0, top - 40.0, l.myCx + i * w * 0.18 + 14.0,
                       top - 60.0, l.myCx + i * w * 0.18, std::max(l.top() + 4.0, top - 84.0));
    }
    c.strokeKeep(Color::parse("grey").withAlpha(0.7), 5.0);
    cairo_new_path(cr);
}

void shake(const Canvas& c, const SweetLook& l) {
    // A shorter glass, so that the cream on top stays within the sweet's height.
    SweetLook g = l;
    g.myH = l.myH * 0.86;
    glass(c, g);
    const double w = std::min(g.myW * 0.46, g.myH * 0.5);
    const double top = g.top() + g.myH * 0.18;
    cream(c, g.myCx, top - w * 0.05, w * 0.42, Color::parse("white"));
    topping(c, g.myCx, top - w * 0.38, w * 0.12, Color::parse("red"), 1);
}

// An ice cream float: a soda glass with a round scoop on its rim and a cherry.
void soda(const Canvas& c, const SweetLook& l) {
    SweetLook g = l;
    g.myH = l.myH * 0.84;
    glass(c, g);
    const double w = std::min(g.myW * 0.46, g.myH * 0.5);
    const double top = g.top() + g.myH * 0.18;
    c.softEllipse(g.myCx + w * 0.04, top - w * 0.12, w * 0.36, w * 0.3,
                  Color::parse("vanilla").shade(0.5), kOutline);
    c.ellipse(g.myCx - w * 0.1, top - w * 0.2, w * 0.1, w * 0.06);
    c.setColor(Color::parse("white").withAlpha(0.8));
    cairo_fill(c.cr());
    topping(c, g.myCx + w * 0.1, top - w * 0.42, w * 0.11, Color::parse("red"), 1);
}
}  // namespace

bool DrinkShapes::draw(const Canvas& c, SweetShape shape, const SweetLook& l) {
    switch (shape) {
        case SweetShape::Glass:
            glass(c, l);
            return true;
        case SweetShape::Cup:
            cupDrink(c, l);
            return true;
        case SweetShape::Shake:
            shake(c, l);
            return true;
        case SweetShape::Float:
            soda(c, l);
            return true;
        default:
            return false;
    }
}
