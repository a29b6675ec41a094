/*
 * Supplies the building blocks that scene painters share: picture labels, title styles, stripes,
 * papered walls and boarded floors. wallpaper fills the whole canvas and therefore comes first,
 * with floorBoards over its lower part.
 */
#include "ScenePieces.h"

#include "PaintContext.h"

namespace {

const Color kOutline = Color::parse("outline");

}  // namespace

std::string ScenePieces::where(const ImageEntry& s) {
    // Gives "atlas#path" for a picture in an atlas and the bare path otherwise.
    return (s.myAtlas.empty() ? "" : s.myAtlas + "#") + s.myPath;
}

TextStyle ScenePieces::titleStyle(const ImageEntry& s, double size, const Color& outline) {
    TextStyle style;
    style.myLanguage = textLanguageOf(s.myLanguage);
    style.mySize = size;
    style.myFill = Color::parse("white");
    style.myOutline = outline;
    // The outline is a tenth of the text size but at least 2: size 38 gives 3.8, size 12 gives 2.
    style.myOutlineWidth = std::max(2.0, size * 0.1);
    style.myLineSpacing = 1.0;
    return style;
}

void ScenePieces::stripes(const Canvas& c, double x, double y, double w, double h, double step,
                          const Color& a, const Color& b) {
    cairo_t* cr = c.cr();
    // Bands are not trimmed at x + w, so the last may stick out by almost one step and callers
    // clip where that shows. step must be above zero or the loop does not end.
    for (double xx = x; xx < x + w; xx += step * 2.0) {
        cairo_rectangle(cr, xx, y, step, h);
    }
    c.setColor(a);
    cairo_fill(cr);
    for (double xx = x + step; xx < x + w; xx += step * 2.0) {
        cairo_rectangle(cr, xx, y, step, h);
    }
    c.setColor(b);
    cairo_fill(cr);
}

void ScenePieces::wallpaper(const Canvas& c, const Color& base) {
    const double w = c.width();
    const double h = c.height();
    cairo_rectangle(c.cr(), 0, 0, w, h);
    c.fillVertical(0, h, base.shade(0.45), base.shade(0.15));
    cairo_new_path(c.cr());
    ScenePieces::stripes(c, 0, 0, w, h, 24, Color::parse("white").withAlpha(0.18),
                         Color::parse("white").withAlpha(0.0));
}

void ScenePieces::floorBoards(const Canvas& c, double top, const Color& wood) {
    const double w = c.width();
    const double h = c.height();
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, top, w, h - top);
    c.fillVertical(top, h, wood.shade(0.1), wood.shade(-0.2));
    cairo_new_path(cr);
    for (double y = top + 30; y < h; y += 40) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    c.strokeKeep(wood.shade(-0.35).withAlpha(0.5), 2.0);
    cairo_new_path(cr);
    // Painted last to cover the top of the boards with a dark edge.
    cairo_rectangle(cr, 0, top, w, 10);
    c.setColor(wood.shade(-0.4));
    cairo_fill(cr);
}
