#include "FriedShapes.h"

#include <algorithm>
#include <cmath>

#include "IconPainter.h"
#include "SweetParts.h"

using namespace SweetParts;

namespace {

void donut(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    const double r = std::min(l.myW * 0.34, l.myH * 0.55);
    const double cy = l.myBottom - 12.0 - r * 0.5;
    cairo_t* cr = c.cr();
    c.softEllipse(l.myCx, cy, r, r * 0.52, Color::parse("honey"), kOutline);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, l.myCx, cy - r * 0.05);
    cairo_scale(cr, 1.0, 0.5);
    for (int i = 0; i <= 24; ++i) {
        const double a = 2.0 * M_PI * i / 24.0;
        const double rr = r * (0.9 + 0.06 * std::sin(a * 5.0 + l.myVariant));
        cairo_line_to(cr, std::cos(a) * rr, std::sin(a) * rr);
    }
    cairo_close_path(cr);
    cairo_restore(cr);
    c.fillVertical(cy - r * 0.5, cy + r * 0.5, l.myMain.shade(0.45), l.myMain.shade(0.1));
    c.strokeKeep(kOutline, 2.5);
    cairo_new_path(cr);
    sprinkles(c, l.myCx - r * 0.7, cy - r * 0.35, r * 1.4, r * 0.55, l.myVariant + 3);
    c.ellipse(l.myCx, cy - r * 0.05, r * 0.3, r * 0.14);
    c.setColor(Color::parse("caramel").shade(-0.1));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 2.5);
    cairo_new_path(cr);
}

void churros(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double len = std::min(l.myW * 0.9, l.myH * 1.8);
    for (int i = 0; i < 3; ++i) {
        const double a = -0.5 + 0.3 * i;
        const double x0 = l.myCx - std::cos(a) * len * 0.45;
        const double y0 = l.myBottom - 18.0 - i * 10.0;
        const double x1 = l.myCx + std::cos(a) * len * 0.45;
        const double y1 = std::max(l.top() + 10.0, y0 + std::sin(a) * len * 0.45);
        cairo_new_path(cr);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        c.strokeKeep(kOutline, 34.0);
        c.strokeKeep(Color::parse("caramel"), 28.0);
        c.strokeKeep(Color::parse("honey"), 14.0);
        c.strokeKeep(Color::parse("lemon").shade(0.3), 4.0);
    }
    cairo_new_path(cr);
    sprinkles(c, l.myCx - len * 0.3, l.myBottom - len * 0.3, len * 0.6, len * 0.2, l.myVariant);
}

void fritter(const Canvas& c, const SweetLook& l) {
    shadow(c, l);
    const double w = std::min(l.myW * 0.7, l.myH * 1.2);
    const double bottom = l.myBottom - 10.0;
    cairo_t* cr = c.cr();
    const double r = w * 0.16;
    const double xs[] = {-1.3, 0.0, 1.3, -0.65, 0.65};
    const double ys[] = {0.0, 0.0, 0.0, -1.0, -1.0};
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
    for (int i = 0; i < 8; ++i) {
        c.ellipse(l.myCx - w * 0.42 + i * w * 0.12, bottom - w * 0.3, w * 0.05, w * 0.03);
    }
    c.setColor(Color::parse("white"));
    cairo_fill(cr);
    for (int i = 0; i < 12; ++i) {
        c.ellipse(l.myCx - w * 0.3 + (i * 37 % 60) * w * 0.01,
                  bottom - w * 0.45 - (i * 23 % 30) * r * 0.05, 2.5, 2.5);
    }
    c.setColor(Color::parse("white"));
    cairo_fill(cr);
}
}  // namespace

bool FriedShapes::draw(const Canvas& c, SweetShape shape, const SweetLook& l) {
    switch (shape) {
        case SweetShape::Donut:
            donut(c, l);
            return true;
        case SweetShape::Churros:
            churros(c, l);
            return true;
        case SweetShape::Fritter:
            fritter(c, l);
            return true;
        default:
            return false;
    }
}
