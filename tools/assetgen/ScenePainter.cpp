/*
 * Paints the large backgrounds and scenery pieces, again choosing a function by the kind string of
 * the entry through a static table. Most of the layout is in fixed design units, measured from the
 * top edge, from the bottom edge as h - n, or from the middle as w / 2, so pictures of other sizes
 * gain or lose space between these groups rather than stretch. Layers go from back to front on one
 * cairo context, and nearer objects rely on being drawn later to hide the joins of those behind.
 * Store fronts and trees come from helpers that take a position and a size.
 */
#include "ScenePainter.h"

#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "IconPainter.h"
#include "ScenePieces.h"

namespace {

// The unnamed namespace keeps this constant and the painters below private to this file, so
// PropPainter.cpp can use the same names for its own.
const Color kOutline = Color::parse("outline");
using Painter = std::function<void(const Canvas&, const ImageEntry&, PaintContext&)>;

// The shop window: a wooden display case with three glass shelves whose surfaces are at design
// heights 668, 468 and 268, where the sweets of each shelf stand.
void shopBackground(const Canvas& c, const ImageEntry&, PaintContext&) {
    // Heights are counted up from the bottom edge. At h = 1136 the case runs from y 310 to 946 and
    // the shelf surfaces lie at 468, 668 and 868. These numbers must change together with whatever
    // places sweets on the shelves.
    const double w = c.width();
    const double h = c.height();
    cairo_t* cr = c.cr();
    ScenePieces::wallpaper(c, Color::parse("pink"));
    ScenePieces::floorBoards(c, h - 200, Color::parse("wood"));
    const double cx = w / 2.0;
    const double caseL = cx - 300;
    const double caseW = 600;
    // Low enough for the short screens' money panel to stand clear above it, high enough for
    // the tallest sweets of the top shelf.
    const double caseTop = h - 826;
    const double caseBottom = h - 190;
    c.softRoundedBox(caseL - 14, caseTop - 20, caseW + 28, caseBottom - caseTop + 40, 26,
                     Color::parse("darkwood"), kOutline, 5.0);
    c.roundedRect(caseL, caseTop, caseW, caseBottom - caseTop, 16);
    c.fillVertical(caseTop, caseBottom, Color::parse("cream"), Color::parse("vanilla"));
    cairo_new_path(cr);
    // The second stripe colour has alpha 0 and the first 0.12, so the cream gradient below shows
    // through and gets only a faint tint.
    ScenePieces::stripes(c, caseL, caseTop, caseW, caseBottom - caseTop, 30,
                         Color::parse("pink").withAlpha(0.12),
                         Color::parse("white").withAlpha(0.0));
    const double shelves[] = {668, 468, 268};
    for (double s : shelves) {
        // y is the surface of the shelf. The glass slab spans y - 18 to y + 14, so the surface
        // lies within it, and the wooden lip starts at y + 12, 2 above the lower edge of the
        // glass, so no gap shows.
        const double y = h - s;
        cairo_new_path(cr);
        cairo_move_to(cr, caseL + 6, y - 18);
        cairo_line_to(cr, caseL + caseW - 6, y - 18);
        cairo_line_to(cr, caseL + caseW - 6, y + 14);
        cairo_line_to(cr, caseL + 6, y + 14);
        cairo_close_path(cr);
        c.fillVertical(y - 18, y + 14, Color::parse("sky").shade(0.5).withAlpha(0.9),
                       Color::parse("sky").withAlpha(0.9));
        c.strokeKeep(Color::parse("sea").shade(-0.2), 2.5);
        cairo_new_path(cr);
        c.roundedRect(caseL + 4, y + 12, caseW - 8, 16, 4);
        c.fillVertical(y + 12, y + 28, Color::parse("wood"), Color::parse("darkwood"));
        c.strokeKeep(kOutline, 2.5);
        cairo_new_path(cr);
        // A lace doily edge under each shelf.
        for (double x = caseL + 14; x < caseL + caseW - 10; x += 24) {
            // After cairo_close_path the current point is the start of the last arc, so cairo_arc
            // first adds a line to the new start. That line lies on the flat edge at y + 28 and
            // adds no area, so no move is needed. The 24 arcs end exactly at caseL + 590.
            cairo_arc(cr, x + 12, y + 28, 12, 0, M_PI);
            cairo_close_path(cr);
        }
        c.setColor(Color::parse("white").withAlpha(0.9));
        cairo_fill(cr);
    }
    // Glass reflections over the case.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, caseL + 60 + i * 190, caseTop + 10);
        cairo_line_to(cr, caseL + 110 + i * 190, caseTop + 10);
        cairo_line_to(cr, caseL + 10 + i * 190, caseBottom - 10);
        cairo_line_to(cr, caseL - 40 + i * 190, caseBottom - 10);
        cairo_close_path(cr);
    }
    cairo_save(cr);
    c.roundedRect(caseL, caseTop, caseW, caseBottom - caseTop, 16);
    cairo_clip(cr);
    c.setColor(Color::parse("white").withAlpha(0.12));
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    // Potted plants either side for tablets' wider view.
    for (int side = -1; side <= 1; side += 2) {
        // The frame of the case ends 314 from the middle and the pots span 331 to 379, so a
        // picture must be at least 758 wide to show them whole. The leaves are drawn after the pot
        // and hide its rim by 10.
        const double x = cx + side * 355;
        c.softRoundedBox(x - 24, h - 260, 48, 60, 10, Color::parse("orange"), kOutline, 3.0);
        c.softEllipse(x, h - 290, 34, 40, Color::parse("leaf"), kOutline, 3.0);
    }
}

// An awning in three layers: striped band, light-to-dark shading and a scalloped edge. The band
// ends at h - 40, and the scallops hang from 2 above that line to h - 18.
void roof(const Canvas& c, const ImageEntry& s, PaintContext& context) {
    const double w = c.width();
    const double h = c.height();
    cairo_t* cr = c.cr();
    const double body = h - 40;
    cairo_rectangle(cr, 0, 0, w, body);
    // cairo_clip also consumes the path, so the rectangle is added again below for the shading.
    cairo_clip(cr);
    ScenePieces::stripes(c, 0, 0, w, body, 48, Color::parse("rose"), Color::parse("cream"));
    cairo_reset_clip(cr);
    cairo_rectangle(cr, 0, 0, w, body);
    c.fillVertical(0, body, Color::parse("white").withAlpha(0.25),
                   Color::parse("black").withAlpha(0.08));
    cairo_new_path(cr);
    for (double x = 0; x < w; x += 48) {
        cairo_move_to(cr, x, body - 2);
        cairo_arc_negative(cr, x + 24, body - 2, 24, M_PI, 0);
        cairo_close_path(cr);
    }
    for (double x = 0, i = 0; x < w; x += 48, ++i) {
        (void)i;
    }
    c.setColor(Color::parse("rose"));
    cairo_fill(cr);
    // The first pass made the scallops rose throughout; this one repaints every second one in
    // cream, at x 48, 144, 240 and so on. Its step is twice the scallop width and must change with
    // it, and with the stripe width of 48.
    for (double x = 48; x < w; x += 96) {
        cairo_move_to(cr, x, body - 2);
        cairo_arc_negative(cr, x + 24, body - 2, 24, M_PI, 0);
        cairo_close_path(cr);
    }
    c.setColor(Color::parse("cream"));
    cairo_fill(cr);
    // This line covers the join where the scallops overlap the band by 2.
    cairo_move_to(cr, 0, body);
    cairo_line_to(cr, w, body);
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    const double sw = 300;
    // The sign sits in the striped band; on short screens the game raises the roof by 90, and
    // only the scalloped edge stays in view.
    c.softRoundedBox(w / 2 - sw / 2, 10, sw, 60, 28, Color::parse("cocoa"), kOutline, 4.0);
    TextStyle style = ScenePieces::titleStyle(s, 38, Color::parse("choco"));
    // The sign text is a literal in Latin letters, so the style is set to Latin whatever language
    // the entry has.
    style.myLanguage = TextLanguage::Latin;
    style.myFill = Color::parse("lemon");
    context.drawText(c, ScenePieces::where(s), "Pastelia", w / 2 - sw / 2 + 20, 13, sw - 40, 48,
                     style);
}

void footer(const Canvas& c, const ImageEntry&, PaintContext&) {
    const double w = c.width();
    const double h = c.height();
    cairo_t* cr = c.cr();
    // The board runs 20 past both sides, so its side outlines and most of its round corners fall
    // outside the picture and the top edge looks straight.
    c.roundedRect(-20, 14, w + 40, h - 18, 30);
    c.fillVertical(0, h, Color::parse("wood").shade(0.2), Color::parse("darkwood"));
    c.strokeKeep(kOutline, 4.0);
    cairo_new_path(cr);
    for (double y = 40; y < h - 10; y += 28) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    c.strokeKeep(Color::parse("darkwood").shade(-0.2).withAlpha(0.35), 2.0);
    cairo_new_path(cr);
    // A lace trim along the top edge, like the doilies under the shop's shelves.
    for (double x = 0; x < w; x += 24) {
        cairo_move_to(cr, x, 16);
        cairo_arc_negative(cr, x + 12, 16, 12, M_PI, 0);
        cairo_close_path(cr);
    }
    c.setColor(Color::parse("cream"));
    // The fill keeps the path so that the same scallops can be outlined. They hang from y 16 down
    // to 28, over the wood that begins at 14.
    cairo_fill_preserve(cr);
    c.strokeKeep(Color::parse("caramel"), 1.5);
    cairo_new_path(cr);
    // The beads share the scallops' step of 24 and start at half of it, which centres one over
    // each scallop. They cover y 7 to 13, just above the wood.
    for (double x = 12; x < w; x += 24) {
        c.ellipse(x, 10, 3, 3);
    }
    c.setColor(Color::parse("pink"));
    cairo_fill(cr);
}

void kitchenBackground(const Canvas& c, const ImageEntry&, PaintContext&) {
    const double w = c.width();
    const double h = c.height();
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, w, h);
    c.fillVertical(0, h, Color::parse("mint").shade(0.55), Color::parse("mint").shade(0.25));
    cairo_new_path(cr);
    // Both sets of tile lines go into one path and one stroke. Stroked separately, the half-clear
    // white would be laid on twice and show brighter dots at the crossings.
    for (double y = 0; y < h; y += 48) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    for (double x = 0; x < w; x += 48) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, h);
    }
    c.strokeKeep(Color::parse("white").withAlpha(0.55), 3.0);
    cairo_new_path(cr);
    // Window with curtains near the top.
    c.softRoundedBox(w / 2 - 160, 90, 320, 200, 20, Color::parse("white"), kOutline, 4.0);
    c.roundedRect(w / 2 - 145, 105, 290, 170, 12);
    c.fillVertical(105, 275, Color::parse("sky").shade(0.3), Color::parse("sky"));
    cairo_new_path(cr);
    c.softEllipse(w / 2 + 70, 160, 40, 22, Color::parse("white"), Color::parse("sky"), 2.0);
    for (int side = -1; side <= 1; side += 2) {
        // Each curtain reaches from 110 to 190 off the middle, so it covers the side of the frame
        // at 160 and the edge of the pane at 145.
        c.softRoundedBox(w / 2 + side * 150 - 40, 80, 80, 230, 30, Color::parse("pink"), kOutline,
                         3.0);
    }
    // Shelves with jars along the wall.
    for (int row = 0; row < 2; ++row) {
        const double y = 380 + row * 150;
        c.softRoundedBox(20, y, w - 40, 18, 6, Color::parse("wood"), kOutline, 3.0);
        for (int i = 0; i < 9; ++i) {
            const char* cols[] = {"pink", "lemon", "mint", "lavender", "peach"};
            // Eight gaps part nine jars, so the first stands at 60 and the last at w - 60; at w =
            // 640 they are 65 apart and 44 wide. Adding the row to the colour index shifts the
            // colours by one, so no jar has the colour of the one above it.
            const double x = 60 + i * (w - 120) / 8.0;
            c.softRoundedBox(x - 22, y - 60, 44, 60, 10, Color::parse(cols[(i + row) % 5]),
                             kOutline, 3.0);
            c.softRoundedBox(x - 24, y - 70, 48, 16, 5, Color::parse("cocoa"), kOutline, 2.5);
        }
    }
    ScenePieces::floorBoards(c, h - 230, Color::parse("wood"));
    // The counter covers h - 330 to h - 210 and so hides the line at h - 230 where the floor
    // begins; it has to come after the floor. Its ends lie 20 outside the picture.
    c.softRoundedBox(-20, h - 330, w + 40, 120, 18, Color::parse("cream"), kOutline, 4.0);
    ScenePieces::stripes(c, 0, h - 300, w, 60, 30, Color::parse("rose").withAlpha(0.25),
                         Color::parse("white").withAlpha(0.0));
}

// A store front standing on the line bottom, centred on cx. w and h are the size of the wall
// alone: the roof adds 0.28h on top and 12 at both sides, so a front with h = 200 rises 256 above
// bottom.
void shopFront(const Canvas& c, double cx, double bottom, double w, double h, const Color& awning,
               const Color& wall, const std::string& icon) {
    cairo_t* cr = c.cr();
    c.softRoundedBox(cx - w / 2, bottom - h, w, h, 10, wall, kOutline, 4.0);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w / 2 - 12, bottom - h + 10);
    cairo_line_to(cr, cx, bottom - h - h * 0.28);
    cairo_line_to(cr, cx + w / 2 + 12, bottom - h + 10);
    cairo_close_path(cr);
    c.fillVertical(bottom - h - h * 0.28, bottom - h, awning.shade(0.25), awning.shade(-0.15));
    c.strokeKeep(kOutline, 4.0);
    cairo_new_path(cr);
    const double aw = w + 16;
    const double ay = bottom - h * 0.62;
    cairo_rectangle(cr, cx - aw / 2, ay, aw, 34);
    cairo_clip(cr);
    ScenePieces::stripes(c, cx - aw / 2, ay, aw, 34, 20, awning, Color::parse("white"));
    // This drops every clip, so a caller cannot confine a store front with a clip of its own. The
    // awning's rectangle is then added again for the outline, because cairo_clip used up the first
    // one.
    cairo_reset_clip(cr);
    cairo_rectangle(cr, cx - aw / 2, ay, aw, 34);
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    c.roundedRect(cx - w * 0.4, ay + 42, w * 0.36, h * 0.5, 6);
    c.fillVertical(ay, bottom, Color::parse("sky").shade(0.4), Color::parse("sky"));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    // The door starts 8 below the awning and its height is worked out from the gap left, so it
    // ends exactly at bottom for whatever h is given.
    c.roundedRect(cx + w * 0.08, ay + 42, w * 0.3, bottom - ay - 42, 6);
    c.fillVertical(ay, bottom, Color::parse("darkwood"), Color::parse("cocoa"));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    // The sign fits between the top of the wall and the awning: centred 0.86h above bottom with
    // radius 0.13h, it spans 0.73h to 0.99h, while the awning starts at 0.62h.
    c.softEllipse(cx, bottom - h + h * 0.14, h * 0.13, h * 0.13, Color::parse("cream"), kOutline,
                  3.0);
    IconPainter::draw(c, icon, cx, bottom - h + h * 0.14, h * 0.2);
}

// y is neither the foot nor the top of the tree. With r = 90 the trunk runs from y - 27 to y + 54
// and the crown from y - 112.5 to y + 4.5; the crown comes second to hide the top of the trunk.
void tree(const Canvas& c, double x, double y, double r, const Color& leaf) {
    cairo_t* cr = c.cr();
    c.roundedRect(x - r * 0.12, y - r * 0.3, r * 0.24, r * 0.9, 4);
    c.setColor(Color::parse("darkwood"));
    cairo_fill(cr);
    c.softEllipse(x, y - r * 0.6, r * 0.7, r * 0.65, leaf, kOutline, 3.0);
}

// The town street: the book store front at the left (design x c - 200), the tool store at the
// right (c + 180) and the food store at the back of the street (c, higher up).
void townBackground(const Canvas& c, const ImageEntry&, PaintContext&) {
    const double w = c.width();
    const double h = c.height();
    const double cx = w / 2;
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, w, h);
    c.fillVertical(0, h * 0.55, Color::parse("sky").shade(0.1), Color::parse("sky").shade(0.6));
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
        const double x = 80 + i * 190;
        const double y = 80 + (i % 2) * 60;
        // A cloud is two overlapping ellipses, and their outlines have alpha 0 so that no line
        // shows where they meet.
        c.softEllipse(x, y, 70, 26, Color::parse("white"), Color::parse("white").withAlpha(0.0),
                      1.0);
        c.softEllipse(x + 30, y - 16, 44, 24, Color::parse("white"),
                      Color::parse("white").withAlpha(0.0), 1.0);
    }
    // Hills and the pavement that runs up the middle of the street.
    c.ellipse(cx - 250, h - 560, 380, 160);
    c.ellipse(cx + 260, h - 580, 380, 170);
    c.setColor(Color::parse("grass"));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, h - 600, w, 600);
    c.fillVertical(h - 600, h, Color::parse("grass").shade(0.1), Color::parse("leaf"));
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 70, h - 620);
    cairo_line_to(cr, cx + 70, h - 620);
    cairo_line_to(cr, cx + 330, h);
    cairo_line_to(cr, cx - 330, h);
    cairo_close_path(cr);
    c.fillVertical(h - 620, h, Color::parse("sand").shade(0.2), Color::parse("sand").shade(-0.1));
    c.strokeKeep(Color::parse("caramel"), 3.0);
    cairo_new_path(cr);
    for (int i = 0; i < 9; ++i) {
        const double t = i / 9.0;
        // The same t * t sets the height and the half width, so the ends of the line stay on the
        // edges of the pavement: at i = 3 it is 1/9, giving y = h - 551.1 and a half width of
        // 98.9. Squaring also gives depth, with gaps growing from about 8 at the far end to about
        // 115 near the viewer.
        const double y = h - 620 + 620 * t * t;
        cairo_move_to(cr, cx - 70 - 260 * t * t, y);
        cairo_line_to(cr, cx + 70 + 260 * t * t, y);
    }
    c.strokeKeep(Color::parse("caramel").withAlpha(0.4), 2.0);
    cairo_new_path(cr);
    tree(c, 40, h - 760, 90, Color::parse("leaf"));
    tree(c, w - 40, h - 780, 90, Color::parse("leaf"));
    // The farthest store goes first. The side stores overlap it in width, and their walls rise to
    // about h - 700, above its foot at h - 660, so they have to be painted over it.
    shopFront(c, cx, h - 660, 230, 200, Color::parse("orange"), Color::parse("vanilla"), "basket");
    shopFront(c, cx - 200, h - 470, 250, 230, Color::parse("rose"), Color::parse("cream"), "book");
    shopFront(c, cx + 190, h - 480, 250, 230, Color::parse("sea"), Color::parse("sand"), "pot");
    for (int side = -1; side <= 1; side += 2) {
        const double x = cx + side * 120;
        c.roundedRect(x - 5, h - 330, 10, 130, 4);
        c.setColor(Color::parse("choco"));
        cairo_fill(cr);
        // The lamp comes after its post and hides the top of it, reaching down to h - 318 while
        // the post starts at h - 330.
        c.softEllipse(x, h - 340, 22, 22, Color::parse("lemon"), kOutline, 3.0);
    }
    for (int i = 0; i < 12; ++i) {
        const char* cols[] = {"pink", "lemon", "lavender"};
        // Height and colour share the remainder by 3, so a colour keeps its level: pink at h -
        // 140, lemon at h - 152 and lavender at h - 164. The x step is fixed at 64, so the row
        // ends at 724 whatever the width.
        c.softEllipse(20 + i * 64, h - 140 - (i % 3) * 12, 12, 12, Color::parse(cols[i % 3]),
                      kOutline, 2.0);
    }
}

void storeBackground(const Canvas& c, const ImageEntry& s, PaintContext&) {
    const double w = c.width();
    const double h = c.height();
    ScenePieces::wallpaper(c, Color::parse(s.param("color", "peach")));
    cairo_t* cr = c.cr();
    // Shelves of goods behind the counter frame: books, jars and pots in turn.
    const char* colors[] = {"rose", "sea", "leaf", "honey", "grape", "orange"};
    // The number of rows is fixed, with boards at y 160 to 1000, and does not follow h. The floor
    // is painted afterwards and covers whatever reaches into it.
    for (int row = 0; row < 7; ++row) {
        const double y = 160 + row * 140;
        for (int i = 0; i < 12; ++i) {
            const double x = 24 + i * (w - 48) / 12.0;
            // Since 5 is -1 modulo 6, the colours run backwards along a shelf: row 0 gives rose,
            // orange, grape, honey, leaf, sea. The next row starts three further on, at honey. The
            // kind of goods shifts by one slot per row, so slot 0 holds books, then a jar, then a
            // pot.
            const Color col = Color::parse(colors[(i * 5 + row * 3) % 6]);
            switch ((i + row) % 3) {
                case 0:
                    // The goods take at most 46 of a slot, which is about 49 wide at w = 640; a
                    // narrower picture makes neighbours overlap.
                    c.softRoundedBox(x, y - 70, 22, 70, 4, col, kOutline, 2.0);
                    c.softRoundedBox(x + 24, y - 60, 20, 60, 4, col.shade(0.3), kOutline, 2.0);
                    break;
                case 1:
                    c.softRoundedBox(x + 4, y - 48, 40, 48, 10, col.shade(0.4), kOutline, 2.0);
                    c.softRoundedBox(x + 2, y - 56, 44, 12, 4, Color::parse("cocoa"), kOutline,
                                     2.0);
                    break;
                default:
                    c.softEllipse(x + 24, y - 24, 22, 22, col.shade(0.2), kOutline, 2.0);
                    break;
            }
        }
        // The board follows its goods so that it covers their lower outlines and they seem to
        // stand on it.
        c.softRoundedBox(10, y, w - 20, 16, 5, Color::parse("wood"), kOutline, 3.0);
    }
    ScenePieces::floorBoards(c, h - 150, Color::parse("darkwood"));
    cairo_new_path(cr);
}

void officeBackground(const Canvas& c, const ImageEntry&, PaintContext&) {
    const double w = c.width();
    const double h = c.height();
    cairo_t* cr = c.cr();
    ScenePieces::wallpaper(c, Color::parse("lavender"));
    c.softRoundedBox(w / 2 - 180, 230, 360, 240, 16, Color::parse("white"), kOutline, 4.0);
    c.roundedRect(w / 2 - 165, 245, 330, 210, 10);
    c.fillVertical(245, 455, Color::parse("sky").shade(0.2), Color::parse("peach").shade(0.3));
    cairo_new_path(cr);
    // The bars cross at the middle of the pane, whose edges are at y 245 and 455, so moving the
    // window means changing these numbers too.
    cairo_move_to(cr, w / 2, 245);
    cairo_line_to(cr, w / 2, 455);
    cairo_move_to(cr, w / 2 - 165, 350);
    cairo_line_to(cr, w / 2 + 165, 350);
    c.strokeKeep(Color::parse("white"), 8.0);
    cairo_new_path(cr);
    c.softRoundedBox(30, 520, 130, 260, 10, Color::parse("darkwood"), kOutline, 4.0);
    for (int i = 0; i < 3; ++i) {
        const char* cols[] = {"rose", "sea", "leaf"};
        for (int k = 0; k < 4; ++k) {
            // Four books of 24 at a step of 28 end at x 150, inside the case that ends at 160; the
            // third row ends at 766, above its bottom at 780. The sum i + k moves the colours
            // along by one per row.
            c.softRoundedBox(42 + k * 28, 540 + i * 80, 24, 66, 4, Color::parse(cols[(i + k) % 3]),
                             kOutline, 2.0);
        }
    }
    c.softRoundedBox(w - 150, 640, 90, 120, 14, Color::parse("orange"), kOutline, 3.0);
    c.softEllipse(w - 105, 600, 70, 70, Color::parse("leaf"), kOutline, 3.0);
    ScenePieces::floorBoards(c, h - 330, Color::parse("caramel"));
    c.softRoundedBox(w / 2 - 260, h - 420, 520, 60, 16, Color::parse("darkwood"), kOutline, 4.0);
    // The legs start 10 above the lower edge of the desk top at h - 360, which leaves no gap, and
    // end at h - 220, well below the floor line at h - 330, so that the desk stands in front of
    // the wall.
    c.softRoundedBox(w / 2 - 240, h - 370, 40, 150, 8, Color::parse("darkwood"), kOutline, 3.0);
    c.softRoundedBox(w / 2 + 200, h - 370, 40, 150, 8, Color::parse("darkwood"), kOutline, 3.0);
}

void openingBackground(const Canvas& c, const ImageEntry&, PaintContext&) {
    const double w = c.width();
    const double h = c.height();
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, w, h);
    c.fillVertical(0, h, Color::parse("grape").shade(-0.3), Color::parse("peach").shade(-0.1));
    cairo_new_path(cr);
    for (int i = 0; i < 30; ++i) {
        // Fixed multipliers scatter the stars the same way in each run: at w = 640, star 8 is at x
        // 37 + 776 % 640 = 173 and y 30 + 424 % 380 = 74. y stays below 410, which keeps them in
        // the upper sky.
        c.star(37 + (i * 97) % static_cast<int>(w), 30 + (i * 53) % 380, 5, 2, 4);
    }
    c.setColor(Color::parse("lemon").withAlpha(0.8));
    cairo_fill(cr);
    c.softEllipse(w - 140, 150, 60, 60, Color::parse("lemon"), Color::parse("lemon").shade(-0.1),
                  2.0);
    shopFront(c, w / 2, h - 300, 420, 380, Color::parse("grey"), Color::parse("sand").shade(-0.2),
              "cake");
    // The ground starts on the line where the store front stands and is painted after it, hiding
    // the lower half of the wall's outline.
    cairo_rectangle(cr, 0, h - 300, w, 300);
    c.fillVertical(h - 300, h, Color::parse("cocoa"), Color::parse("choco"));
    cairo_new_path(cr);
    // This board spans h - 700 to h - 640 across the top of the wall at h - 680, so it must follow
    // the store front. The red bar runs along its middle.
    c.softRoundedBox(w / 2 - 120, h - 700, 240, 60, 10, Color::parse("cream"), kOutline, 3.0);
    cairo_move_to(cr, w / 2 - 100, h - 670);
    cairo_line_to(cr, w / 2 + 100, h - 670);
    c.strokeKeep(Color::parse("red"), 8.0);
    cairo_new_path(cr);
}

void splash(const Canvas& c, const ImageEntry& s, PaintContext& context) {
    const double w = c.width();
    const double h = c.height();
    ScenePieces::wallpaper(c, Color::parse("pink"));
    IconPainter::draw(c, "cake", w / 2, h / 2 - 120, 260);
    TextStyle style = ScenePieces::titleStyle(s, 96, Color::parse("berry"));
    style.myLanguage = TextLanguage::Latin;
    context.drawText(c, ScenePieces::where(s), "Pastelia", 20, h / 2 + 20, w - 40, 130, style);
    TextStyle small = ScenePieces::titleStyle(s, 30, Color::parse("rose"));
    small.myLanguage = TextLanguage::Latin;
    // This box begins at h / 2 + 150, exactly where the title's box ends, so moving or enlarging
    // the title means moving this line as well.
    context.drawText(c, ScenePieces::where(s), "sweets shop story", 20, h / 2 + 150, w - 40, 50,
                     small);
}

// Shelf covers of the shop window: "glass" is the cracked pane over shelf two, "lid" the
// boarded lid over shelf three; both carry a lock, since buying tools opens them.
void cover(const Canvas& c, const ImageEntry& s, PaintContext&) {
    const double w = c.width();
    const double h = c.height();
    cairo_t* cr = c.cr();
    // Only the exact word "glass" gives the pane; any other style, or none, gives the wooden lid.
    if (s.param("style") == "glass") {
        c.roundedRect(4, 4, w - 8, h - 8, 12);
        c.fillVertical(0, h, Color::parse("sky").shade(0.5).withAlpha(0.92),
                       Color::parse("sky").withAlpha(0.92));
        c.strokeKeep(Color::parse("darkwood"), 8.0);
        cairo_new_path(cr);
        const double px = w * 0.62;
        const double py = h * 0.45;
        for (int i = 0; i < 9; ++i) {
            // Nine cracks leave the impact point 40 degrees apart, turned by 0.2 radians. Each
            // bends by another 0.2 halfway, which makes it look broken: the first goes from
            // (0.62w, 0.45h) to about (0.84w, 0.57h) and on to about (0.99w, 0.80h).
            const double a = i * 2.0 * M_PI / 9.0 + 0.2;
            cairo_move_to(cr, px, py);
            cairo_line_to(cr, px + std::cos(a) * w * 0.22, py + std::sin(a) * h * 0.6);
            cairo_line_to(cr, px + std::cos(a + 0.2) * w * 0.4, py + std::sin(a + 0.2) * h * 0.9);
        }
        c.strokeKeep(Color::parse("white"), 3.0);
        cairo_new_path(cr);
        for (int r = 1; r <= 2; ++r) {
            c.ellipse(px, py, w * 0.08 * r, h * 0.18 * r);
        }
        c.strokeKeep(Color::parse("white").withAlpha(0.8), 2.0);
        cairo_new_path(cr);
    } else {
        c.softRoundedBox(0, 0, w, h, 14, Color::parse("wood"), kOutline, 5.0);
        for (double y = 40; y < h - 10; y += 40) {
            cairo_move_to(cr, 10, y);
            cairo_line_to(cr, w - 10, y);
        }
        c.strokeKeep(Color::parse("darkwood").withAlpha(0.6), 3.0);
        cairo_new_path(cr);
        for (int side = 0; side < 2; ++side) {
            for (int k = 0; k < 2; ++k) {
                // side picks the left or right edge and k the top or bottom, which puts a nail 30
                // in from each corner.
                c.ellipse(side ? w - 30 : 30, 30 + k * (h - 60), 7, 7);
            }
        }
        c.setColor(Color::parse("grey"));
        cairo_fill(cr);
    }
    // The plaque and lock are shared by both styles and come last, so they cover the cracks or
    // planks in the middle.
    c.softRoundedBox(w / 2 - 70, h / 2 - 46, 140, 92, 20, Color::parse("cream"), kOutline, 4.0);
    IconPainter::draw(c, "lock", w / 2, h / 2 - 2, 76);
}

// None of these keys occurs in the table of PropPainter.cpp, so it makes no difference which of
// the two painters is asked first. A key added to both would break that.
const std::map<std::string, Painter>& painters() {
    static const std::map<std::string, Painter> table = {
        {"shopbg", shopBackground},
        {"roof", roof},
        {"footer", footer},
        {"kitchenbg", kitchenBackground},
        {"townbg", townBackground},
        {"storebg", storeBackground},
        {"officebg", officeBackground},
        {"openingbg", openingBackground},
        {"splash", splash},
        {"cover", cover},
    };
    return table;
}

}  // namespace

// An unknown kind leaves the canvas untouched, so after false the same canvas can still be offered
// to another painter.
bool ScenePainter::paint(const Canvas& c, const ImageEntry& entry, PaintContext& context) {
    auto it = painters().find(entry.myKind);
    if (it == painters().end()) {
        return false;
    }
    it->second(c, entry, context);
    return true;
}
