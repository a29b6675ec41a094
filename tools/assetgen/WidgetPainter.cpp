/*
 * Paints the interface images of the game, choosing a drawing function by the kind named in the
 * image entry. WidgetPainter::paint looks the kind up in a table and calls its painter, which
 * works from the canvas size and the entry's parameters, with defaults for most of them. Captions
 * are looked up and drawn through the PaintContext, pictures through IconPainter, and a few
 * helpers give them a common style and layout. The painters share one cairo context, whose path,
 * dash and operator outlast a drawing call, so they clear or reset these before the next shape.
 */
#include "WidgetPainter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "IconPainter.h"

namespace {

using Painter = std::function<void(const Canvas&, const ImageEntry&, PaintContext&)>;

const Color kOutline = Color::parse("outline");

// The fallback belongs to the painter, so an entry without "color" gets the usual colour of its
// kind.
Color baseColor(const ImageEntry& s, const char* fallback) {
    return Color::parse(s.param("color", fallback));
}

// Only the exact value "on" counts; anything else is drawn as the off state.
bool isOn(const ImageEntry& s) {
    return s.param("state") == "on";
}

// Names the image for drawText. An entry with atlas "ui" and path "ok.png" becomes "ui#ok.png";
// without an atlas the path stands alone.
std::string where(const ImageEntry& s) {
    return (s.myAtlas.empty() ? "" : s.myAtlas + "#") + s.myPath;
}

// The image's "size" parameter overrides the size of its main text only (ownSize false for
// titles and other secondary texts).
TextStyle captionStyle(const ImageEntry& s, double size, const Color& fill, const Color& outline,
                       bool ownSize = true) {
    TextStyle style;
    // "latin=1" takes precedence over the entry's language, for example for figures.
    style.myLanguage = s.param("latin") == "1" ? TextLanguage::Latin : textLanguageOf(s.myLanguage);
    style.mySize = ownSize ? s.number("size", size) : size;
    style.myFill = fill;
    style.myOutline = outline;
    // The outline is 9% of the text size but at least 1.5: 28 gives 2.52, while 10 would give 0.9
    // and is raised to 1.5. A transparent outline gets width 0, which matters because
    // TextBox::draw also takes this width as padding on all sides of the box.
    style.myOutlineWidth = outline.myA > 0.0 ? std::max(1.5, style.mySize * 0.09) : 0.0;
    style.myLineSpacing = 1.0;
    return style;
}

// Caption text of the image: its text key, or nothing.
std::string caption(const ImageEntry& s, PaintContext& context, const char* key = "text") {
    // An empty key skips the lookup, and painters take the empty result to mean that the image has
    // no such text. Panels and pages also call this with "title" for their heading.
    const std::string k = s.param(key);
    return k.empty() ? "" : context.text(k, s.myLanguage);
}

// Draws an icon (when given) and a caption side by side inside the box.
void iconAndCaption(const Canvas& c, const ImageEntry& s, PaintContext& context, double x, double y,
                    double w, double h, const TextStyle& style) {
    const std::string icon = s.param("icon");
    const std::string text = caption(s, context);
    if (!icon.empty() && !text.empty()) {
        // The icon is limited by both height and width, so it leaves room for the words. In a box
        // of 200 by 60 it is min(51, 60) = 51 wide, ends 1.05 * 51 = 53.55 from the left, and the
        // text gets the rest.
        const double is = std::min(h * 0.85, w * 0.3);
        IconPainter::draw(c, icon, x + is * 0.55, y + h / 2.0, is);
        context.drawText(c, where(s), text, x + is * 1.05, y, w - is * 1.05, h, style);
    } else if (!icon.empty()) {
        // Without words the icon moves to the middle and may use 85% of the shorter side.
        IconPainter::draw(c, icon, x + w / 2.0, y + h / 2.0, std::min(w, h) * 0.85);
    } else if (!text.empty()) {
        context.drawText(c, where(s), text, x, y, w, h, style);
    }
}

void button(const Canvas& c, const ImageEntry& s, PaintContext& context) {
    const double w = c.width();
    const double h = c.height();
    Color base = baseColor(s, "pink");
    if (isOn(s)) {
        // Replacing base here carries the on shade into both the box and the outline colour
        // derived from it below.
        base = base.shade(-0.18);
    }
    // Half the height makes the ends fully round unless the entry sets its own radius.
    const double r = s.number("radius", h / 2.0);
    // In the on state the top edge moves down by 2 and the height shrinks by 2, so the button
    // looks pressed while its bottom edge stays in place.
    c.softRoundedBox(0.0, isOn(s) ? 2.0 : 0.0, w, h - (isOn(s) ? 2.0 : 0.0), r, base, kOutline,
                     std::max(2.0, h * 0.05));
    // The default white text gets an outline made from the button colour. An entry that chooses
    // "textcolor" gets plain letters without one.
    const TextStyle style =
        captionStyle(s, h * 0.4, Color::parse(s.param("textcolor", "white")),
                     s.param("textcolor").empty() ? base.shade(-0.55) : Color{0, 0, 0, 0});
    // Keeps the content clear of the rounded ends: a radius of 30 gives 16.5, and small radii
    // still get 8.
    const double pad = std::max(8.0, r * 0.55);
    iconAndCaption(c, s, context, pad, h * 0.1, w - 2.0 * pad, h * 0.74, style);
}

void tab(const Canvas& c, const ImageEntry& s, PaintContext& context) {
    const double w = c.width();
    const double h = c.height();
    const Color vivid = baseColor(s, "pink");
    // Only the body changes with the state. The text colours below are derived from vivid, so they
    // do not fade along with an off tab.
    const Color base = isOn(s) ? vivid : vivid.shade(0.55);
    cairo_t* cr = c.cr();
    const double r = h * 0.32;
    cairo_new_path(cr);
    // The sides run down to the image's bottom edge with square corners, and only the top is
    // rounded. The inset of 2 leaves room for the outer half of the 3 pixel stroke. cairo_arc adds
    // the straight edges itself by joining the current point to the start of the arc.
    cairo_move_to(cr, 2.0, h);
    cairo_arc(cr, 2.0 + r, 2.0 + r, r, M_PI, 1.5 * M_PI);
    cairo_arc(cr, w - 2.0 - r, 2.0 + r, r, 1.5 * M_PI, 2.0 * M_PI);
    cairo_line_to(cr, w - 2.0, h);
    cairo_close_path(cr);
    c.fillVertical(0.0, h, base.shade(0.3), base);
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    const TextStyle style =
        isOn(s) ? captionStyle(s, h * 0.4, Color::parse("white"), vivid.shade(-0.55))
                : captionStyle(s, h * 0.4, vivid.shade(-0.45), Color{0, 0, 0, 0});
    iconAndCaption(c, s, context, 8.0, h * 0.12, w - 16.0, h * 0.76, style);
}

void tile(const Canvas& c, const ImageEntry& s, PaintContext& context) {
    const double w = c.width();
    const double h = c.height();
    const Color base = baseColor(s, "cream");
    c.softRoundedBox(0.0, 0.0, w, h, std::min(w, h) * 0.22, base, kOutline,
                     std::max(2.5, h * 0.035));
    const std::string text = caption(s, context);
    // "caption" is the share of the height given to the ribbon, not a text. At a height of 200 the
    // default reserves 60, and the picture is centred in the remaining 140. Without text nothing
    // is reserved and the picture gets the full height.
    const double capH = text.empty() ? 0.0 : h * s.number("caption", 0.3);
    IconPainter::draw(c, s.param("icon", "star"), w / 2.0, (h - capH) / 2.0 + 2.0,
                      std::min(w * 0.8, (h - capH) * 0.82));
    if (!text.empty()) {
        const Color ribbon = Color::parse(s.param("ribbon", "rose"));
        c.roundedRect(w * 0.07, h - capH - 4.0, w * 0.86, capH - 6.0, capH * 0.4);
        c.fillVertical(h - capH, h, ribbon.shade(0.2), ribbon);
        c.strokeKeep(kOutline, 2.0);
        cairo_new_path(c.cr());
        const TextStyle style =
            captionStyle(s, capH * 0.62, Color::parse("white"), ribbon.shade(-0.55));
        context.drawText(c, where(s), text, w * 0.1, h - capH - 3.0, w * 0.8, capH - 8.0, style);
    }
}

void ribbon(const Canvas& c, const ImageEntry& s, PaintContext& context) {
    const double w = c.width();
    const double h = c.height();
    const Color base = baseColor(s, "rose");
    cairo_t* cr = c.cr();
    const double tail = h * 0.45;
    // Both tails form one path, painted before the main band so that the band hides their inner
    // ends. With h = 100 a tail is 45 long and the band starts at 27. The notch reaches in to
    // 20.25, so it stays visible outside the band.
    cairo_new_path(cr);
    cairo_move_to(cr, 0.0, h * 0.25);
    cairo_line_to(cr, tail, h * 0.25);
    cairo_line_to(cr, tail, h * 0.95);
    cairo_line_to(cr, 0.0, h * 0.95);
    cairo_line_to(cr, tail * 0.45, h * 0.6);
    cairo_close_path(cr);
    cairo_move_to(cr, w, h * 0.25);
    cairo_line_to(cr, w - tail, h * 0.25);
    cairo_line_to(cr, w - tail, h * 0.95);
    cairo_line_to(cr, w, h * 0.95);
    cairo_line_to(cr, w - tail * 0.45, h * 0.6);
    cairo_close_path(cr);
    c.setColor(base.shade(-0.2));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 2.5);
    cairo_new_path(cr);
    c.softRoundedBox(tail * 0.6, 0.0, w - tail * 1.2, h * 0.86, h * 0.18, base, kOutline, 3.0);
    const TextStyle style = captionStyle(s, h * 0.46, Color::parse("white"), base.shade(-0.55));
    iconAndCaption(c, s, context, tail * 0.9, h * 0.06, w - tail * 1.8, h * 0.66, style);
}

// Polka dots in a light tone inside a rectangle (the house's paper texture).
void dots(const Canvas& c, double x, double y, double w, double h, const Color& tone) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // The clip cuts dots at the rectangle's edge instead of letting them spill over. cairo_clip
    // takes in whatever path is already there, so callers must clear theirs first. The save and
    // restore pair lifts the clip again.
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    c.setColor(tone);
    for (double yy = y + 12.0; yy < y + h; yy += 36.0) {
        // Odd rows shift by half the 36 pixel pitch. Rows lie at 12, 48, 84 and so on below the
        // top, which truncate to 0, 1, 2.
        const double shift = (static_cast<int>((yy - y) / 36.0) % 2) * 18.0;
        for (double xx = x + 10.0 + shift; xx < x + w; xx += 36.0) {
            c.ellipse(xx, yy, 3.5, 3.5);
        }
    }
    // One fill for all the dots, gathered in a single path.
    cairo_fill(cr);
    cairo_restore(cr);
}

void panel(const Canvas& c, const ImageEntry& s, PaintContext& context) {
    const double w = c.width();
    const double h = c.height();
    const Color border = baseColor(s, "pink");
    const double b = s.number("border", 16.0);
    c.softRoundedBox(0.0, 0.0, w, h, s.number("radius", 34.0), border, kOutline, 4.0);
    const Color paper = Color::parse(s.param("paper", "cream"));
    // The paper's corner radius shrinks with the border width, 34 - 16 * 0.6 = 24.4 by default, so
    // the two curves run roughly alongside each other. The extra 4 pixels make the rim deeper at
    // the bottom.
    c.roundedRect(b, b, w - 2.0 * b, h - 2.0 * b - 4.0, s.number("radius", 34.0) - b * 0.6);
    c.fillVertical(b, h - b, paper.shade(0.4), paper);
    c.strokeKeep(border.shade(-0.25), 2.0);
    // The stroke leaves the paper's outline as the current path. It has to go before dots, which
    // would otherwise clip to it as well as to its own rectangle.
    cairo_new_path(c.cr());
    dots(c, b + 6.0, b + 6.0, w - 2.0 * b - 12.0, h - 2.0 * b - 16.0, border.withAlpha(0.13));
    // Stitched seam just inside the paper, like piping on a cake.
    cairo_t* cr = c.cr();
    const double dash[] = {7.0, 6.0};
    cairo_set_dash(cr, dash, 2, 0.0);
    // The seam lies 7 pixels inside the paper on all four sides, hence 14 less in width and in
    // height.
    c.roundedRect(b + 7.0, b + 7.0, w - 2.0 * b - 14.0, h - 2.0 * b - 18.0,
                  s.number("radius", 34.0) - b * 0.6 - 4.0);
    c.strokeKeep(border.shade(0.1).withAlpha(0.8), 2.0);
    // The dash pattern stays on the context until it is changed, so without this reset later
    // outlines would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0.0);
    cairo_new_path(cr);
    const std::string title = caption(s, context, "title");
    if (!title.empty()) {
        const double th = s.number("titleh", 56.0);
        // A "titlew" above 70% of the panel's width is cut back to that.
        const double tw = std::min(w * 0.7, s.number("titlew", w * 0.6));
        const Color rib = Color::parse(s.param("titlecolor", "rose"));
        c.softRoundedBox((w - tw) / 2.0, b * 0.2, tw, th, th / 2.0, rib, kOutline, 3.0);
        // The final false keeps the entry's "size", which is meant for the body text, from
        // changing the heading.
        const TextStyle style =
            captionStyle(s, th * 0.5, Color::parse("white"), rib.shade(-0.55), false);
        context.drawText(c, where(s), title, (w - tw) / 2.0 + th * 0.4, b * 0.2 + 4.0,
                         tw - th * 0.8, th - 12.0, style);
    }
    // A row of small pictures across the upper part ("icons", centred "iconsy" below the top
    // edge), for a panel whose words are drawn over its middle (the ending).
    const std::string icons = s.param("icons");
    if (!icons.empty()) {
        std::vector<std::string> names;
        size_t start = 0;
        // Splits the comma-separated list. The body moves start past the comma before the loop
        // searches again, and the piece after the last comma is stored before the break.
        // "cake,star" gives "cake" and "star"; a trailing comma gives a last empty name.
        for (size_t comma = icons.find(',');; comma = icons.find(',', start)) {
            names.push_back(icons.substr(
                start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos) {
                break;
            }
            start = comma + 1;
        }
        const double size = s.number("iconsize", 64.0);
        // Dividing by one more than the count leaves equal space at the ends: three icons on a
        // width of 600 stand at 150, 300 and 450.
        const double step = w / static_cast<double>(names.size() + 1);
        for (size_t i = 0; i < names.size(); ++i) {
            // Every second picture is 1.3 times as large, which gives the row some rhythm.
            IconPainter::draw(c, names[i], step * static_cast<double>(i + 1),
                              s.number("iconsy", h * 0.2), i % 2 == 0 ? size : size * 1.3);
        }
    }
    const std::string body = caption(s, context);
    if (!body.empty()) {
        TextStyle style = captionStyle(s, 26.0, Color::parse("ink"), Color{0, 0, 0, 0});
        style.myAlign = static_cast<int>(s.number("align", 1));
        style.myLineSpacing = 1.25;
        // The body starts below the heading when there is one: 56 + 16 = 72 by default, otherwise
        // 32. The default "titleh" must match the one used for the heading ribbon above. For a
        // panel 400 high, the text then gets 400 - 72 - 16 - 24 = 288.
        const double top = title.empty() ? b + 16.0 : s.number("titleh", 56.0) + b;
        context.drawText(c, where(s), body, b + 24.0, top, w - 2.0 * b - 48.0,
                         h - top - b - s.number("bottom", 24.0), style);
    }
}

// A text page (tutorial, opening, help): paper with a heading ribbon, body text and small
// illustrations along the bottom edge.
void page(const Canvas& c, const ImageEntry& s, PaintContext& context) {
    const double w = c.width();
    const double h = c.height();
    const Color border = baseColor(s, "pink");
    c.softRoundedBox(0.0, 0.0, w, h, 30.0, border, kOutline, 4.0);
    const Color paper = Color::parse(s.param("paper", "cream"));
    c.roundedRect(12.0, 12.0, w - 24.0, h - 28.0, 22.0);
    c.fillVertical(12.0, h - 16.0, paper.shade(0.5), paper);
    // Drops the paper's path, which dots would otherwise add to its clip.
    cairo_new_path(c.cr());
    dots(c, 18.0, 18.0, w - 36.0, h - 40.0, border.withAlpha(0.1));
    // Upper limit of the body text. A heading pushes it down to 18 + 54 + 12 = 84 by default.
    double top = 24.0;
    const std::string title = caption(s, context, "title");
    if (!title.empty()) {
        const double th = s.number("titleh", 54.0);
        c.softRoundedBox(w * 0.12, 18.0, w * 0.76, th, th / 2.0, border.shade(-0.1), kOutline, 3.0);
        const TextStyle style =
            captionStyle(s, th * 0.62, Color::parse("white"), border.shade(-0.6), false);
        context.drawText(c, where(s), title, w * 0.12 + th * 0.4, 22.0, w * 0.76 - th * 0.8,
                         th - 10.0, style);
        top = 18.0 + th + 12.0;
    }
    const double bottom = s.number("bottom", 40.0);
    const std::string icons = s.param("icons");
    // Stays 0 without icons, so the body text may then use the space of the row.
    double iconRow = 0.0;
    if (!icons.empty()) {
        iconRow = s.number("iconsize", 56.0);
        size_t start = 0;
        std::vector<std::string> names;
        // The loop leaves through the break after the last name. start can equal the string's
        // length after a trailing comma, where substr still validly returns an empty name.
        while (start <= icons.size()) {
            const size_t comma = icons.find(',', start);
            names.push_back(icons.substr(
                start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos) {
                break;
            }
            start = comma + 1;
        }
        const double step = w / static_cast<double>(names.size() + 1);
        for (size_t i = 0; i < names.size(); ++i) {
            // The row stands directly above the "bottom" margin. On a page 600 high with the
            // defaults its centre is 600 - 40 - 28 = 532, and the body below is shortened by the
            // same 56.
            IconPainter::draw(c, names[i], step * static_cast<double>(i + 1),
                              h - bottom - iconRow / 2.0, iconRow);
        }
    }
    TextStyle style =
        captionStyle(s, s.number("size", 24.0), Color::parse("ink"), Color{0, 0, 0, 0});
    // Bold unless the entry gives a value other than "1".
    style.myBold = s.param("bold", "1") == "1";
    // Pages are set flush left by default, while a panel's body is centred.
    style.myAlign = static_cast<int>(s.number("align", 0));
    style.myVAlign = static_cast<int>(s.number("valign", 1));
    style.myLineSpacing = 1.3;
    context.drawText(c, where(s), caption(s, context), 34.0, top, w - 68.0,
                     h - top - bottom - iconRow - 6.0, style);
}

void plate(const Canvas& c, const ImageEntry& s, PaintContext& context) {
    const double w = c.width();
    const double h = c.height();
    const Color base = baseColor(s, "lemon");
    c.softRoundedBox(0.0, 0.0, w, h, h * 0.35, base, kOutline, 3.0);
    // The well lies where the screen puts its number label: centred "numy" pixels above the
    // bottom edge, one glyph high, ending "numright" pixels before the right edge.
    const double glyph = s.number("glyph", h * 0.4);
    // With a plate of 200 by 80 and the defaults, the glyph is 32 and the centre 40, so the well
    // runs from 19 to 61, five pixels beyond the figures above and below. Its right end is 200 -
    // 14 + 8 = 194, eight pixels past the end of the number.
    const double centre = h - s.number("numy", h / 2.0);
    const double right = w - s.number("numright", 14.0) + 8.0;
    const double wellTop = centre - glyph / 2.0 - 5.0;
    const double wellBottom = centre + glyph / 2.0 + 5.0;
    // A label beside the well when there is room; otherwise above it, left-aligned.
    const bool above = s.param("labeltop") == "1";
    // With the label on top, the well may start near the left edge; otherwise the label's share of
    // the width is kept free before it.
    const double labelW = above ? 12.0 : w * s.number("label", 0.34);
    c.roundedRect(labelW + 4.0, wellTop, right - labelW - 4.0, wellBottom - wellTop,
                  (wellBottom - wellTop) * 0.35);
    c.fillVertical(wellTop, wellBottom, Color::parse("white"), Color::parse("cream"));
    c.strokeKeep(base.shade(-0.35), 2.0);
    cairo_new_path(c.cr());
    const std::string icon = s.param("icon");
    const std::string text = caption(s, context);
    TextStyle style = captionStyle(s, h * 0.34, Color::parse("ink"), Color{0, 0, 0, 0});
    if (above) {
        // The strip above the well sets the size of both icon and label, with a minimum of 16.
        const double band = std::max(16.0, wellTop - 6.0);
        double lx = 18.0;
        if (!icon.empty()) {
            IconPainter::draw(c, icon, lx + band * 0.5, 5.0 + band / 2.0, band);
            lx += band + 4.0;
        }
        // Set after captionStyle, so in this layout the height of the strip decides and the
        // entry's "size" has no effect.
        style.mySize = band * 0.8;
        style.myAlign = 0;
        context.drawText(c, where(s), text, lx, 5.0, w * 0.6, band, style);
        return;
    }
    double lx = 14.0;
    if (!icon.empty()) {
        IconPainter::draw(c, icon, lx + h * 0.28, h / 2.0 - 2.0, h * 0.56);
        // The label starts after the icon, and its width below is reduced by the same amount, so
        // it still ends at labelW.
        lx += h * 0.56;
    }
    if (!text.empty()) {
        context.drawText(c, where(s), text, lx, h * 0.12, labelW - lx, h * 0.7, style);
    }
}

// A character-map sheet: the characters of "chars" left to right in cells of glyph=WxH. The
// "/" cell holds the separator the sheet needs (a thousands comma, a plus sign, or a slash);
// a "-" cell holds a typographic minus, as wide as the digits' strokes read.
void digits(const Canvas& c, const ImageEntry& s, PaintContext& context) {
    const std::string chars = s.param("chars", "0123456789");
    // One cell for each byte of "chars", so the list has to be plain ASCII; a character of several
    // bytes would be split over several cells. Ten characters on a width of 300 give cells of 30.
    const double gw = c.width() / static_cast<double>(chars.size());
    const double gh = c.height();
    const Color fill = baseColor(s, "white");
    const Color outline = Color::parse(s.param("outline", "outline"));
    for (size_t i = 0; i < chars.size(); ++i) {
        std::string g(1, chars[i]);
        if (chars[i] == '/') {
            const std::string sep = s.param("slash", "comma");
            // Any value other than "plus" or "comma" keeps the slash itself.
            g = sep == "plus" ? "+" : sep == "comma" ? "," : "/";
        } else if (chars[i] == '-') {
            g = "\u2212";
        }
        // Built by hand instead of through captionStyle, so neither the entry's language nor its
        // "size" affects the figures, and the size follows the cell height.
        TextStyle style;
        style.myLanguage = TextLanguage::Latin;
        style.mySize = gh * 1.0;
        style.myFill = fill;
        style.myOutline = outline;
        style.myOutlineWidth = std::max(1.2, gh * 0.07);
        style.myLineSpacing = 1.0;
        cairo_save(c.cr());
        context.drawText(c, where(s), g, gw * static_cast<double>(i), 0.0, gw, gh, style);
        cairo_restore(c.cr());
    }
}

void line(const Canvas& c, const ImageEntry& s, PaintContext&) {
    const double w = c.width();
    const double h = c.height();
    const Color base = baseColor(s, "rose");
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // Both strokes stop one image height short of the left and right edges.
    cairo_move_to(cr, h, h / 2.0);
    cairo_line_to(cr, w - h, h / 2.0);
    c.strokeKeep(base.shade(0.2), std::max(2.0, h * 0.22));
    cairo_new_path(cr);
    // Short marks of 2 with gaps of 0.9 h make a row of ticks above the main line.
    const double dash[] = {2.0, h * 0.9};
    cairo_set_dash(cr, dash, 2, 0.0);
    cairo_move_to(cr, h, h * 0.2);
    cairo_line_to(cr, w - h, h * 0.2);
    c.strokeKeep(base.withAlpha(0.7), std::max(1.5, h * 0.16));
    // Back to solid strokes before the heart is drawn.
    cairo_set_dash(cr, nullptr, 0, 0.0);
    cairo_new_path(cr);
    // The heart is on by default and is painted last, so it covers the middle of the line.
    if (s.param("heart", "1") == "1") {
        IconPainter::draw(c, "heart", w / 2.0, h / 2.0, h * 0.95);
    }
}

void icon(const Canvas& c, const ImageEntry& s, PaintContext&) {
    const double w = c.width();
    const double h = c.height();
    const std::string bg = s.param("bg");
    if (!bg.empty()) {
        // The optional disc fills the image and must come before the icon, which is drawn on top
        // of it.
        c.softEllipse(w / 2.0, h / 2.0, w / 2.0, h / 2.0, Color::parse(bg), kOutline, 3.0);
    }
    IconPainter::draw(c, s.param("icon", "star"), w / 2.0, h / 2.0,
                      std::min(w, h) * s.number("scale", 0.9));
}

void solid(const Canvas& c, const ImageEntry& s, PaintContext&) {
    // cairo_paint covers the whole canvas without needing a path. The defaults give opaque black.
    c.setColor(baseColor(s, "black").withAlpha(s.number("alpha", 1.0)));
    cairo_paint(c.cr());
}

// A stencil: opaque everywhere except a transparent hole (hole=WxH, raised by "up" pixels
// above the centre), so an inverted clipping node shows its content only through the hole.
void mask(const Canvas& c, const ImageEntry& s, PaintContext&) {
    cairo_t* cr = c.cr();
    c.setColor(Color::parse("white"));
    cairo_paint(cr);
    const std::string hole = s.param("hole");
    // "120x80" gives a hole 120 wide and 80 high. Without an "x", npos + 1 wraps to 0 and both
    // calls read the same number, so "80" means a square. The parameter is required, as std::stod
    // throws on an empty string.
    const double hw = std::stod(hole.substr(0, hole.find('x')));
    const double hh = std::stod(hole.substr(hole.find('x') + 1));
    const double cx = c.width() / 2.0;
    // The y axis points down, so subtracting "up" raises the hole.
    const double cy = c.height() / 2.0 - s.number("up", 0.0);
    // Drawing a transparent colour in the normal mode would leave the white untouched; the clear
    // operator actually empties the pixels. It stays set on the context, hence the return to OVER
    // at the end.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, cx - hw / 2.0, cy - hh / 2.0, hw, hh);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// A stamp fills its image; with "boxw"/"boxh" it is that size in the image's top right corner
// (a badge placed at a cell's centre then sits at the cell's corner, clear of its picture).
void stamp(const Canvas& c, const ImageEntry& s, PaintContext& context) {
    const double fullW = c.width();
    const double fullH = c.height();
    const double w = std::min(fullW, s.number("boxw", fullW));
    const double h = std::min(fullH, s.number("boxh", fullH));
    // Moves the origin to the box's left edge, so all that follows can be written as if the box
    // were the whole image. With an image 100 wide and "boxw" 40 the shift is 60. A stamp without
    // "boxw" is not shifted.
    cairo_translate(c.cr(), fullW - w, 0.0);
    const Color base = baseColor(s, "red");
    c.softRoundedBox(2.0, 2.0, w - 4.0, h - 4.0, h * s.number("round", 0.3), base, kOutline, 3.0);
    // The white line follows the rim from inside, with a smaller radius and more room at the
    // bottom than at the top.
    c.roundedRect(8.0, 8.0, w - 16.0, h - 20.0, h * s.number("round", 0.3) * 0.7);
    c.strokeKeep(Color::parse("white").withAlpha(0.85), 2.0);
    cairo_new_path(c.cr());
    const TextStyle style = captionStyle(s, h * 0.5, Color::parse("white"), base.shade(-0.5));
    iconAndCaption(c, s, context, 12.0, 6.0, w - 24.0, h - 18.0, style);
}

void row(const Canvas& c, const ImageEntry& s, PaintContext&) {
    const double w = c.width();
    const double h = c.height();
    const Color base = baseColor(s, "vanilla");
    c.softRoundedBox(0.0, 0.0, w, h, 22.0, base, Color::parse("caramel"), 3.0);
    const Color accent = Color::parse(s.param("accent", "pink"));
    // A "well" of zero or less selects the version without a picture area.
    const double wellW = s.number("well", 130.0);
    if (wellW <= 0.0) {
        // No picture well (a row that sometimes has no picture must not show an empty one):
        // an accent stripe down its left edge.
        c.roundedRect(12.0, 14.0, 8.0, h - 32.0, 4.0);
        c.setColor(accent.shade(0.2));
        cairo_fill(c.cr());
        return;
    }
    // This path serves both versions below: the number tag and the picture well fill and outline
    // the same shape.
    c.roundedRect(10.0, 10.0, wellW, h - 24.0, 18.0);
    if (s.param("tag") == "1") {
        // A number tag, not a picture well: tinted, stitched, with a ring at its top, so that
        // the row reads as a recipe card whose number is all there is to show yet.
        c.fillVertical(10.0, h - 14.0, accent.shade(0.72), accent.shade(0.5));
        c.strokeKeep(accent.shade(-0.2), 2.5);
        cairo_new_path(c.cr());
        const double dash[] = {6.0, 5.0};
        cairo_set_dash(c.cr(), dash, 2, 0.0);
        // Seven pixels inside the tag on all sides, so 14 less than its width and height.
        c.roundedRect(17.0, 17.0, wellW - 14.0, h - 38.0, 13.0);
        c.strokeKeep(Color::parse("white"), 2.0);
        // Solid strokes again, so the rim of the ring is not dashed.
        cairo_set_dash(c.cr(), nullptr, 0, 0.0);
        cairo_new_path(c.cr());
        c.softEllipse(10.0 + wellW / 2.0, 24.0, 6.0, 6.0, Color::parse("white"), accent.shade(-0.2),
                      2.0);
        return;
    }
    // Reached only by rows with a real picture well.
    c.fillVertical(10.0, h - 14.0, Color::parse("white"), accent.shade(0.6));
    c.strokeKeep(accent.shade(-0.1), 2.0);
    cairo_new_path(c.cr());
}

void priceTag(const Canvas& c, const ImageEntry& s, PaintContext& context) {
    const double w = c.width();
    const double h = c.height();
    const bool discount = s.param("discount") == "1";
    const Color base = discount ? Color::parse("red") : Color::parse("lemon");
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // Outlines a tag with its tip on the left. The tip's height, h / 2 - 2, is the middle between
    // the top at 3 and the bottom at h - 7, and the string hole below uses the same height.
    cairo_move_to(cr, h * 0.4, 3.0);
    cairo_line_to(cr, w - 4.0, 3.0);
    cairo_line_to(cr, w - 4.0, h - 7.0);
    cairo_line_to(cr, h * 0.4, h - 7.0);
    cairo_line_to(cr, 3.0, h / 2.0 - 2.0);
    cairo_close_path(cr);
    c.fillVertical(0.0, h, base.shade(0.3), base);
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    c.ellipse(h * 0.42, h / 2.0 - 2.0, h * 0.09, h * 0.09);
    c.setColor(Color::parse("white"));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 2.0);
    cairo_new_path(cr);
    if (discount) {
        const TextStyle style = captionStyle(s, h * 0.26, Color::parse("lemon"), Color{0, 0, 0, 0});
        // The word is fixed in the code rather than looked up by a text key, so it is the same in
        // all languages. It starts at 0.55 h, just past the hole, which ends at 0.51 h.
        context.drawText(c, where(s), "SALE", h * 0.55, 2.0, w * 0.4, h * 0.3, style);
    }
}

void recipeBook(const Canvas& c, const ImageEntry& s, PaintContext&) {
    const double w = c.width();
    const double h = c.height();
    const Color cover = baseColor(s, "rose");
    c.softRoundedBox(w * 0.1, 0.0, w * 0.88, h, 14.0, cover, kOutline, 4.0);
    // The spine spans 4% to 20% of the width and the cover starts at 10%, so the spine has to be
    // painted second to lie over the cover's left edge.
    c.roundedRect(w * 0.04, 6.0, w * 0.16, h - 14.0, 8.0);
    c.fillVertical(0.0, h, cover.shade(-0.1), cover.shade(-0.3));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(c.cr());
    c.roundedRect(w * 0.27, h * 0.17, w * 0.62, h * 0.58, 18.0);
    // The gradient's limits are the panel's own top and bottom, 0.17 h and 0.17 h + 0.58 h.
    c.fillVertical(h * 0.17, h * 0.75, Color::parse("white"), Color::parse("cream"));
    c.strokeKeep(Color::parse("gold"), 4.0);
    cairo_new_path(c.cr());
    c.roundedRect(w * 0.33, h * 0.82, w * 0.5, h * 0.06, 4.0);
    c.setColor(Color::parse("gold"));
    cairo_fill(c.cr());
}

void resultCircle(const Canvas& c, const ImageEntry&, PaintContext&) {
    const double w = c.width();
    const double h = c.height();
    cairo_t* cr = c.cr();
    const double r = std::min(w, h) / 2.0 - 4.0;
    for (int i = 0; i < 24; ++i) {
        const double a0 = i * M_PI / 12.0;
        cairo_move_to(cr, w / 2.0, h / 2.0);
        // The wedges start 15 degrees apart and are 7.5 degrees wide, so rays and gaps are equal.
        // Starting at the centre lets cairo_arc add the first straight side and the close add the
        // second. All 24 are filled together after the loop.
        cairo_arc(cr, w / 2.0, h / 2.0, r, a0, a0 + M_PI / 24.0);
        cairo_close_path(cr);
    }
    c.setColor(Color::parse("lemon").withAlpha(0.55));
    cairo_fill(cr);
    // Covers the rays out to 0.82 r, so only their outer ends remain visible around the disc.
    c.softEllipse(w / 2.0, h / 2.0, r * 0.82, r * 0.82, Color::parse("cream"),
                  Color::parse("honey"), 6.0);
    for (int i = 0; i < 8; ++i) {
        // Eight stars, 45 degrees apart and turned by 0.3 radians, sit at 0.9 r on the ring
        // between the disc's edge and the tips of the rays.
        const double a = i * M_PI / 4.0 + 0.3;
        cairo_new_path(cr);
        c.star(w / 2.0 + std::cos(a) * r * 0.9, h / 2.0 + std::sin(a) * r * 0.9, 12.0, 5.0, 5);
        c.setColor(Color::parse("white"));
        cairo_fill(cr);
    }
}

// An ingredient slot: a soft plate with a dashed inner ring where a picture goes. A round
// slot with "tail=1" is a disc in the middle with a tag reaching to the right edge, where the
// screen writes a count beside the picture (the left of the image stays clear).
void slot(const Canvas& c, const ImageEntry& s, PaintContext&) {
    const double w = c.width();
    const double h = c.height();
    const Color base = baseColor(s, "vanilla");
    // This test has to come before the one for "round" alone, which would also match and leave out
    // the tag. Without "round", "tail" has no effect.
    if (s.param("round") == "1" && s.param("tail") == "1") {
        const double r = h / 2.0 - 1.0;
        const double tagH = h * 0.66;
        // The tag starts at the middle of the image, and the disc painted after it hides that end,
        // so the two appear joined.
        c.softRoundedBox(w / 2.0, (h - tagH) / 2.0, w / 2.0 - 2.0, tagH, tagH * 0.45,
                         Color::parse("white"), kOutline, 2.0);
        c.softEllipse(w / 2.0, h / 2.0, r, r, base, kOutline, 2.5);
        return;
    }
    if (s.param("round") == "1") {
        c.softEllipse(w / 2.0, h / 2.0, w / 2.0, h / 2.0, base, kOutline, 2.5);
        return;
    }
    c.softRoundedBox(0.0, 0.0, w, h, std::min(w, h) * 0.22, base, kOutline, 3.5);
    const double dash[] = {8.0, 6.0};
    cairo_set_dash(c.cr(), dash, 2, 0.0);
    // The dashed ring has more room below than above: 0.1 h at the top and 0.18 h at the bottom.
    c.roundedRect(w * 0.12, h * 0.1, w * 0.76, h * 0.72, std::min(w, h) * 0.16);
    c.strokeKeep(base.shade(-0.35), 3.0);
    cairo_set_dash(c.cr(), nullptr, 0, 0.0);
    cairo_new_path(c.cr());
}

// A list cell: a rounded card with a light halo behind the picture.
void card(const Canvas& c, const ImageEntry& s, PaintContext&) {
    const double w = c.width();
    const double h = c.height();
    const Color base = baseColor(s, "cream");
    c.softRoundedBox(0.0, 0.0, w, h, 22.0, base, Color::parse("caramel"), 3.0);
    c.ellipse(w / 2.0, h / 2.0 - 4.0, w * 0.3, h * 0.3);
    // The halo fades to the card's own colour at zero alpha, so it blends into the background
    // without a visible edge.
    c.fillRadial(w / 2.0, h / 2.0, w * 0.3, Color::parse("white"), base.withAlpha(0.0));
    cairo_new_path(c.cr());
}

// Text alone, with an outline, on a transparent image.
void captionOnly(const Canvas& c, const ImageEntry& s, PaintContext& context) {
    // Here "color" is the colour of the letters, as there is no background to paint.
    const Color fill = Color::parse(s.param("color", "ink"));
    const std::string outline = s.param("outline");
    TextStyle style = captionStyle(s, c.height() * 0.7, fill,
                                   outline.empty() ? Color{0, 0, 0, 0} : Color::parse(outline));
    if (outline.empty()) {
        style.myOutlineWidth = 0.0;
    }
    // Overrides the centred default of the style when the entry asks for left (0) or right (2).
    style.myAlign = static_cast<int>(s.number("align", 1));
    style.myLineSpacing = 1.25;
    context.drawText(c, where(s), caption(s, context), 2.0, 2.0, c.width() - 4.0, c.height() - 4.0,
                     style);
}

// An entry field frame: white well with a brown rim.
void field(const Canvas& c, const ImageEntry&, PaintContext&) {
    const double w = c.width();
    const double h = c.height();
    // Limits the corners to a third of the height, so low fields keep straight sides: a height of
    // 36 gives 12, and from 54 upwards the radius stays 18.
    c.roundedRect(2.0, 2.0, w - 4.0, h - 4.0, std::min(18.0, h / 3.0));
    c.fillVertical(0.0, h, Color::parse("cream"), Color::parse("white"));
    c.strokeKeep(Color::parse("caramel"), 3.0);
    cairo_new_path(c.cr());
}

const std::map<std::string, Painter>& painters() {
    // Built on the first call and kept for the rest of the run. The keys must match the kind names
    // of the entries exactly, and a new painter can be reached only once it is listed here.
    static const std::map<std::string, Painter> table = {
        {"button", button},
        {"tab", tab},
        {"tile", tile},
        {"ribbon", ribbon},
        {"panel", panel},
        {"page", page},
        {"plate", plate},
        {"digits", digits},
        {"line", line},
        {"icon", icon},
        {"solid", solid},
        {"mask", mask},
        {"stamp", stamp},
        {"row", row},
        {"pricetag", priceTag},
        {"recipebook", recipeBook},
        {"resultcircle", resultCircle},
        {"slot", slot},
        {"card", card},
        {"caption", captionOnly},
        {"field", field},
    };
    return table;
}

}  // namespace

bool WidgetPainter::paint(const Canvas& c, const ImageEntry& entry, PaintContext& context) {
    // Both calls to painters return the same static table, which is what makes comparing this
    // iterator with end() valid.
    auto it = painters().find(entry.myKind);
    if (it == painters().end()) {
        // An unknown kind leaves the canvas untouched, and the caller learns of it only through
        // this result.
        return false;
    }
    it->second(c, entry, context);
    // True means that the kind was known and its painter ran. Painters return nothing, so it does
    // not tell whether the words fitted.
    return true;
}
