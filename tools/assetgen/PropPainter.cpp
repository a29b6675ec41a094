/*
 * Draws single props and small pictures with cairo, choosing the drawing function by the kind
 * string of the entry. PropPainter::paint looks the kind up in a static table and hands the
 * canvas, entry and context to the function found there; an unlisted kind draws nothing and
 * returns false. The functions take their size from the canvas and their colours, texts and icon
 * names from the entry or from literals. They paint back to front on one shared cairo context, so
 * the order of calls decides what covers what, and a path, clip or dash left behind would leak
 * into the next shape.
 */
#include "PropPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

#include "IconPainter.h"
#include "ScenePieces.h"

namespace {

// Initialised before main runs, so Color::parse has to work without relying on globals of other
// source files, whose order of initialisation is not fixed.
const Color kOutline = Color::parse("outline");
using Painter = std::function<void(const Canvas&, const ImageEntry&, PaintContext&)>;

// An awning with a name plate on it. The plate runs from y 10 to h - 36, and the icon, font size
// and text box follow from its height h - 46: at h = 126 the plate is 80 high, the icon size 64
// and the font size 44.
void storeHeader(const Canvas& c, const ImageEntry& s, PaintContext& context) {
    const double w = c.width();
    const double h = c.height();
    cairo_t* cr = c.cr();
    const Color base = Color::parse(s.param("color", "rose"));
    cairo_rectangle(cr, 0, 0, w, h - 30);
    cairo_clip(cr);
    ScenePieces::stripes(c, 0, 0, w, h - 30, 40, base, Color::parse("cream"));
    // The clip would cut off the scallops, which hang below h - 30. cairo_reset_clip removes every
    // clip on the context, so a clip set by a caller would be lost too.
    cairo_reset_clip(cr);
    for (double x = 0; x < w; x += 40) {
        cairo_move_to(cr, x, h - 32);
        // Angles grow clockwise on screen, so going down from pi to 0 passes the lowest point and
        // the half circle hangs from h - 32 to h - 12. Starting 2 above the end of the stripes
        // leaves no gap between them.
        cairo_arc_negative(cr, x + 20, h - 32, 20, M_PI, 0);
        cairo_close_path(cr);
    }
    c.setColor(base);
    cairo_fill(cr);
    c.softRoundedBox(w / 2 - 170, 10, 340, h - 46, (h - 46) / 2, Color::parse("cocoa"), kOutline,
                     4.0);
    TextStyle style = ScenePieces::titleStyle(s, (h - 46) * 0.55, Color::parse("choco"));
    style.myFill = Color::parse("lemon");
    const std::string icon = s.param("icon");
    IconPainter::draw(c, icon, w / 2 - 130, 10 + (h - 46) / 2, (h - 46) * 0.8);
    context.drawText(c, ScenePieces::where(s), context.text(s.param("text"), s.myLanguage),
                     w / 2 - 95, 14, 250, h - 54, style);
}

// A pill with a stitched seam inside it. The seam is 12 from the top but 16 from the bottom, and
// its radius is half its own height, so its ends stay round: at h = 60 it is 32 high with radius
// 16.
void storeFooter(const Canvas& c, const ImageEntry& s, PaintContext&) {
    const double w = c.width();
    const double h = c.height();
    const Color base = Color::parse(s.param("color", "rose"));
    c.softRoundedBox(0, 0, w, h, h / 2, base, kOutline, 4.0);
    c.roundedRect(14, 12, w - 28, h - 28, (h - 28) / 2);
    const double dash[] = {8.0, 6.0};
    cairo_set_dash(c.cr(), dash, 2, 0.0);
    c.strokeKeep(Color::parse("white").withAlpha(0.8), 2.5);
    // The dash pattern is part of the cairo state, so it is switched back to solid here; otherwise
    // later strokes on this context would be dashed.
    cairo_set_dash(c.cr(), nullptr, 0, 0.0);
    cairo_new_path(c.cr());
}

// A townsperson, drawn into the box "person=X,Y,W,H" of the picture (the whole picture without
// it); the rest stays transparent.
void figure(const Canvas& c, const ImageEntry& s, PaintContext&) {
    const double whole[4] = {0.0, 0.0, static_cast<double>(c.width()),
                             static_cast<double>(c.height())};
    double box[4] = {whole[0], whole[1], whole[2], whole[3]};
    const std::string person = s.param("person");
    // A partly read list leaves the first numbers already stored in box, so the copy puts the
    // whole picture back. With "10,20,30" sscanf returns 3, and the figure fills the picture
    // instead of mixing both boxes.
    if (!person.empty() &&
        std::sscanf(person.c_str(), "%lf,%lf,%lf,%lf", &box[0], &box[1], &box[2], &box[3]) != 4) {
        std::copy(whole, whole + 4, box);
    }
    // From here the box corner is the origin, so the body is placed by fractions of w and h. The
    // matching cairo_restore undoes the shift; there is no clip, so a shape may reach past the
    // box.
    cairo_save(c.cr());
    cairo_translate(c.cr(), box[0], box[1]);
    const double w = box[2];
    const double h = box[3];
    // The number picks shirt and hair modulo 4, so 5 gives "rose" and "honey" like 1. It has to be
    // 0 or more to stay inside the arrays. The extras further down compare n itself: 6 has the
    // colours of 2 but not its band.
    const int n = s.myNumber;
    const char* shirts[] = {"sea", "rose", "leaf", "lavender"};
    const char* hairs[] = {"choco", "honey", "cocoa", "ink"};
    const Color shirt = Color::parse(shirts[n % 4]);
    cairo_t* cr = c.cr();
    c.ellipse(w / 2, h - 8, w * 0.3, 7);
    c.setColor(Color{0.3, 0.2, 0.1, 0.2});
    cairo_fill(cr);
    // The legs span 0.32w to 0.46w and 0.54w to 0.68w, evenly about the middle. They are drawn
    // before the body, whose lower edge at 0.78h hides their tops at 0.72h.
    c.softRoundedBox(w / 2 - w * 0.18, h * 0.72, w * 0.14, h * 0.26, 8, Color::parse("ink"),
                     kOutline, 3.0);
    c.softRoundedBox(w / 2 + w * 0.04, h * 0.72, w * 0.14, h * 0.26, 8, Color::parse("ink"),
                     kOutline, 3.0);
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.2, h * 0.78);
    // A Bezier curve does not reach its control points: with ends at 0.78h and controls at 0.4h
    // the shoulders peak at 0.25 * 0.78h + 0.75 * 0.4h = 0.495h.
    cairo_curve_to(cr, w * 0.2, h * 0.4, w * 0.8, h * 0.4, w * 0.8, h * 0.78);
    cairo_close_path(cr);
    c.fillVertical(h * 0.4, h * 0.78, shirt.shade(0.3), shirt);
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    c.softEllipse(w / 2, h * 0.28, w * 0.28, w * 0.28, Color::parse("peach").shade(0.3), kOutline,
                  3.0);
    cairo_new_path(cr);
    // This arc passes over the top of the head, and closing it draws a straight fringe about
    // 0.045w above the arc's centre, which keeps the hair clear of the eyes at 0.3h.
    cairo_arc(cr, w / 2, h * 0.26, w * 0.29, M_PI * 1.05, M_PI * 1.95);
    cairo_close_path(cr);
    c.setColor(Color::parse(hairs[n % 4]));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    for (int side = -1; side <= 1; side += 2) {
        c.ellipse(w / 2 + side * w * 0.1, h * 0.3, 3.5, 4.5);
    }
    c.setColor(Color::parse("ink"));
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        c.ellipse(w / 2 + side * w * 0.17, h * 0.35, 6, 3.5);
    }
    c.setColor(Color::parse("pink").withAlpha(0.8));
    cairo_fill(cr);
    // cairo_fill has just emptied the path, so the arc begins without a joining line. It runs
    // through the lowest point, which makes a smile.
    cairo_arc(cr, w / 2, h * 0.34, 7, 0.3, M_PI - 0.3);
    c.strokeKeep(Color::parse("ink"), 2.5);
    cairo_new_path(cr);
    if (n == 2) {
        c.softRoundedBox(w * 0.25, h * 0.07, w * 0.5, h * 0.08, 6, Color::parse("rose"), kOutline,
                         2.5);
    }
    if (n == 3) {
        c.softRoundedBox(w * 0.6, h * 0.5, w * 0.3, h * 0.22, 6, Color::parse("wood"), kOutline,
                         2.5);
    }
    cairo_restore(cr);
}

// The tools of the tool store: "icons" lists one picture per tool ID, "main+badge" pairs put a
// small second picture at the lower right.
void tool(const Canvas& c, const ImageEntry& s, PaintContext&) {
    const double w = c.width();
    const double h = c.height();
    const int n = s.myNumber;
    c.softEllipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, Color::parse(n % 2 ? "cream" : "vanilla"),
                  Color::parse("caramel"), 3.0);
    std::vector<std::string> names;
    const std::string list = s.param("icons");
    size_t start = 0;
    // The <= lets a list that ends in a comma give one more, empty name; the break after the last
    // name ends the loop otherwise.
    while (start <= list.size()) {
        const size_t comma = list.find(',', start);
        names.push_back(
            list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    const std::string entry = n >= 1 && static_cast<size_t>(n) <= names.size()
                                  ? names[static_cast<size_t>(n - 1)]
                                  : "star";
    const size_t plus = entry.find('+');
    // Without a plus sign find returns npos, and substr(0, npos) is the whole entry.
    IconPainter::draw(c, entry.substr(0, plus), w / 2, h / 2, w * 0.64);
    if (plus != std::string::npos) {
        IconPainter::draw(c, entry.substr(plus + 1), w * 0.74, h * 0.74, w * 0.36);
    }
}

void failure(const Canvas& c, const ImageEntry& s, PaintContext& context) {
    const double w = c.width();
    const double h = c.height();
    cairo_t* cr = c.cr();
    // A paper card under the whole note: the kitchen's jar shelves run behind it.
    c.softRoundedBox(4, 4, w - 8, h - 8, 30.0, Color::parse("vanilla"), Color::parse("caramel"),
                     3.0);
    c.softEllipse(w / 2, h * 0.62, w * 0.36, h * 0.16, Color::parse("white"), Color::parse("grey"),
                  3.0);
    for (int i = 0; i < 5; ++i) {
        // Five lumps sit 30 apart from -60 to +60 about the middle, the odd ones 14 higher, so
        // that they overlap into a heap.
        c.softEllipse(w / 2 - 60 + i * 30, h * 0.55 - (i % 2) * 14, 34, 26, Color::parse("choco"),
                      kOutline, 3.0);
    }
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, w / 2 + i * 40, h * 0.45);
        cairo_curve_to(cr, w / 2 + i * 40 - 20, h * 0.38, w / 2 + i * 40 + 20, h * 0.3,
                       w / 2 + i * 40, h * 0.24);
    }
    c.strokeKeep(Color::parse("grey"), 8.0);
    cairo_new_path(cr);
    TextStyle style = ScenePieces::titleStyle(s, h * 0.18, Color::parse("sea").shade(-0.4));
    style.myFill = Color::parse("sky").shade(0.4);
    // The heights are fitted to each other: at h = 400 the title box ends at 92 and the smoke
    // starts at 96, while the plate ends at 0.78h and the note box starts at 0.79h.
    context.drawText(c, ScenePieces::where(s), context.text(s.param("text"), s.myLanguage), 10, 4,
                     w - 20, h * 0.22, style);
    TextStyle note = ScenePieces::titleStyle(s, h * 0.08, Color{0, 0, 0, 0});
    note.myFill = Color::parse("ink");
    note.myOutlineWidth = 0.0;
    context.drawText(c, ScenePieces::where(s), context.text(s.param("note"), s.myLanguage), 22,
                     h * 0.79, w - 44, h * 0.17, note);
}

// The width serves for both sides, so the canvas has to be square for the icon to fill it.
void appIcon(const Canvas& c, const ImageEntry&, PaintContext&) {
    const double w = c.width();
    c.softRoundedBox(0, 0, w, w, w * 0.22, Color::parse("pink"), kOutline, 3.0);
    IconPainter::draw(c, "cake", w / 2, w / 2 + 4, w * 0.72);
}

void shareHeader(const Canvas& c, const ImageEntry& s, PaintContext& context) {
    const double w = c.width();
    const double h = c.height();
    ScenePieces::wallpaper(c, Color::parse("pink"));
    IconPainter::draw(c, "cake", h * 0.5, h / 2, h * 0.7);
    IconPainter::draw(c, "heart", w - h * 0.4, h * 0.4, h * 0.4);
    TextStyle style = ScenePieces::titleStyle(s, h * 0.36, Color::parse("berry"));
    style.myLanguage = TextLanguage::Latin;
    // The text box runs from x = h to w - 0.6h, between the cake centred at 0.5h and the heart
    // centred at w - 0.4h, so the picture must be wider than 1.6h.
    context.drawText(c, ScenePieces::where(s), "Pastelia", h, h * 0.2, w - h * 1.6, h * 0.6, style);
}

// The frame follows the canvas, but the label tab has a fixed size: it spans x 20 to 220, with its
// text from 64 to 212, right of the bubble.
void voiceField(const Canvas& c, const ImageEntry& s, PaintContext& context) {
    const double w = c.width();
    const double h = c.height();
    c.softRoundedBox(6, 4, w - 12, h - 8, 26, Color::parse("white"), Color::parse("caramel"), 4.0);
    const double tw = 200;
    c.softRoundedBox(20, 8, tw, 40, 18, Color::parse("leaf"), kOutline, 3.0);
    IconPainter::draw(c, "bubble", 44, 27, 30);
    TextStyle style = ScenePieces::titleStyle(s, 22, Color::parse("leaf").shade(-0.5));
    context.drawText(c, ScenePieces::where(s), context.text(s.param("text"), s.myLanguage), 64, 10,
                     tw - 52, 34, style);
}

// The band under the farm picture (which stops 220 above the bottom): opaque dark earth with
// a soft top edge, so the strip behind the footer looks like ground rather than nothing.
void farmShade(const Canvas& c, const ImageEntry&, PaintContext&) {
    const double w = c.width();
    const double h = c.height();
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, w, 30);
    c.fillVertical(0, 30, Color::parse("choco").withAlpha(0.0), Color::parse("choco"));
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 30, w, h - 30);
    c.fillVertical(30, h, Color::parse("choco"), Color::parse("choco").shade(-0.3));
    cairo_new_path(cr);
    // The multipliers scatter the specks without a random generator, so repeated runs give the
    // same picture. At w = 640 and h = 220, speck 7 lands at x 679 % 640 = 39 and y 50 + 259 % 160
    // = 149. One fill for the whole path keeps overlapping specks from darkening twice.
    for (int i = 0; i < 40; ++i) {
        c.ellipse((i * 97) % static_cast<int>(w), 50 + (i * 37) % static_cast<int>(h - 60), 4, 3);
    }
    c.setColor(Color::parse("cocoa").withAlpha(0.7));
    cairo_fill(cr);
}

void advBase(const Canvas& c, const ImageEntry&, PaintContext&) {
    const double w = c.width();
    const double h = c.height();
    c.softEllipse(w / 2, h * 0.55, w * 0.48, h * 0.42, Color::parse("sky").withAlpha(0.9), kOutline,
                  3.0);
}

void advChar(const Canvas& c, const ImageEntry&, PaintContext&) {
    const double w = c.width();
    const double h = c.height();
    c.softEllipse(w / 2, h * 0.55, w * 0.36, h * 0.4, Color::parse("lemon"), kOutline, 3.0);
    cairo_t* cr = c.cr();
    for (int side = -1; side <= 1; side += 2) {
        c.softEllipse(w / 2 + side * w * 0.24, h * 0.2, w * 0.1, h * 0.14, Color::parse("lemon"),
                      kOutline, 3.0);
        c.ellipse(w / 2 + side * w * 0.12, h * 0.5, 5, 7);
    }
    c.setColor(Color::parse("ink"));
    cairo_fill(cr);
    cairo_arc(cr, w / 2, h * 0.6, 10, 0.3, M_PI - 0.3);
    c.strokeKeep(Color::parse("ink"), 3.0);
    cairo_new_path(cr);
}

void advText(const Canvas& c, const ImageEntry& s, PaintContext& context) {
    const double w = c.width();
    const double h = c.height();
    c.softRoundedBox(0, 0, w, h, h / 2, Color::parse("rose"), kOutline, 3.0);
    TextStyle style = ScenePieces::titleStyle(s, h * 0.5, Color::parse("berry").shade(-0.3));
    style.myLanguage = TextLanguage::Latin;
    context.drawText(c, ScenePieces::where(s), "NEW GAME", 8, 4, w - 16, h - 12, style);
}

// Built on the first call and then shared. A new kind needs its function above and a line here,
// and the key must equal the entry's kind exactly, case included.
const std::map<std::string, Painter>& painters() {
    static const std::map<std::string, Painter> table = {
        {"storeheader", storeHeader}, {"storefooter", storeFooter},
        {"figure", figure},           {"tool", tool},
        {"failure", failure},         {"appicon", appIcon},
        {"shareheader", shareHeader}, {"voicefield", voiceField},
        {"farmshade", farmShade},     {"advbase", advBase},
        {"advchar", advChar},         {"advtext", advText},
    };
    return table;
}

}  // namespace

// True says that a function was found and run, not that its texts or icons came out; the functions
// return nothing.
bool PropPainter::paint(const Canvas& c, const ImageEntry& entry, PaintContext& context) {
    auto it = painters().find(entry.myKind);
    if (it == painters().end()) {
        return false;
    }
    it->second(c, entry, context);
    return true;
}
