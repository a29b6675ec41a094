/*
 * Paints the farm screen's pictures with cairo: the whole backdrop, or one farm object such as an
 * animal, a crop bed, a tree or a truck. The paint method picks by the entry's kind, then looks an
 * object up by its "name" parameter and runs the matching helper. The helpers share the canvas's
 * one current cairo path, so each shape is built, filled or stroked, and then cleared before the
 * next begins. Later shapes cover earlier ones, which makes the order of the calls the depth order
 * of the picture.
 */
#include "FarmPainter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "IconPainter.h"

namespace {

// Parsed once during static initialisation, so Color::parse must already work that early.
const Color kOutline = Color::parse("outline");

// Farm-picture coordinates are the farm screen's: origin bottom-left, y up.
double fy(const Canvas& c, double y) {
    // Flips a farm height into cairo's downward y. Boxes are anchored at their top edge, so one
    // placed at fy(c, 860) with height 150 covers farm heights 860 down to 710.
    return c.height() - y;
}

// Takes image coordinates, so callers flip farm heights first. The two end points mark the ground
// line; posts and rails rise from it by subtracting from y.
void fence(const Canvas& c, double x0, double y0, double x1, double y1) {
    cairo_t* cr = c.cr();
    // One gap per full 40 pixels: a 640 pixel fence gets 16 gaps and 17 posts. A run shorter than
    // 40 gives zero, and the max below then avoids dividing zero by zero and leaves a single post
    // at the start.
    const int posts = static_cast<int>(std::hypot(x1 - x0, y1 - y0) / 40.0);
    for (int i = 0; i <= posts; ++i) {
        const double t = static_cast<double>(i) / std::max(1, posts);
        const double x = x0 + (x1 - x0) * t;
        const double y = y0 + (y1 - y0) * t;
        c.roundedRect(x - 5, y - 34, 10, 38, 3);
    }
    c.setColor(Color::parse("cream"));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 2.0);
    cairo_new_path(cr);
    for (int k = 0; k < 2; ++k) {
        cairo_move_to(cr, x0, y0 - 24 + k * 14);
        cairo_line_to(cr, x1, y1 - 24 + k * 14);
    }
    // Both strokes use the same kept path. The 5 pixel cream line over the 8 pixel outline leaves
    // a 1.5 pixel border on each side; roads, mill sails and the sign post are edged the same way.
    c.strokeKeep(kOutline, 8.0);
    c.strokeKeep(Color::parse("cream"), 5.0);
    cairo_new_path(cr);
}

// Works from back to front in fixed farm coordinates that reach x = 1600; only the meadow, sky and
// scattered plants follow the canvas size.
void farmBackground(const Canvas& c, const ImageEntry&, PaintContext&) {
    const double w = c.width();
    const double h = c.height();
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, w, h);
    c.fillVertical(0, h, Color::parse("grass").shade(0.25), Color::parse("grass").shade(-0.1));
    cairo_new_path(cr);
    // Sky strip along the top edge with distant hills.
    cairo_rectangle(cr, 0, 0, w, 120);
    c.fillVertical(0, 120, Color::parse("sky"), Color::parse("sky").shade(0.5));
    cairo_new_path(cr);
    // Centres 300 apart with a radius of 240 overlap into one ridge. It spans y 60 to 200, so it
    // hides the hard lower edge of the sky at 120.
    for (int i = 0; i < 6; ++i) {
        c.ellipse(i * 300 + 100, 130, 240, 70);
    }
    c.setColor(Color::parse("leaf").shade(0.2));
    cairo_fill(cr);
    // Tufts of grass and flowers scattered over the meadow.
    for (int i = 0; i < 140; ++i) {
        // Multiplying by a step and wrapping at the width looks scattered yet gives the same
        // picture on every run: at width 1600, tuft 12 lands at 1644 - 1600 = 44. The divisors
        // here and for the flowers must not be zero.
        const double x = (i * 137) % static_cast<int>(w);
        const double y = 160 + (i * 71) % static_cast<int>(h - 180);
        cairo_move_to(cr, x - 6, y);
        cairo_line_to(cr, x, y - 12);
        cairo_line_to(cr, x + 6, y);
    }
    c.strokeKeep(Color::parse("leaf").withAlpha(0.5), 3.0);
    cairo_new_path(cr);
    // Flowers are filled one at a time because the colour changes with each; the grass tufts share
    // one colour and so one stroke.
    for (int i = 0; i < 60; ++i) {
        const char* cols[] = {"pink", "lemon", "white", "lavender"};
        c.ellipse((i * 211) % static_cast<int>(w), 170 + (i * 97) % static_cast<int>(h - 200), 5,
                  5);
        c.setColor(Color::parse(cols[i % 4]));
        cairo_fill(cr);
    }
    // Dirt paths: one winding across, one down to the road at the bottom right.
    cairo_move_to(cr, 0, fy(c, 470));
    cairo_curve_to(cr, 400, fy(c, 520), 800, fy(c, 360), 1600, fy(c, 420));
    c.strokeKeep(Color::parse("sand").shade(-0.1), 54.0);
    c.strokeKeep(Color::parse("sand"), 44.0);
    cairo_new_path(cr);
    // Starts on the winding path, which passes x = 1100 at a height of roughly 400, and is painted
    // later so that it lies on top at the junction.
    cairo_move_to(cr, 1100, fy(c, 400));
    cairo_curve_to(cr, 1150, fy(c, 250), 1300, fy(c, 120), 1600, fy(c, 60));
    c.strokeKeep(Color::parse("grey").shade(-0.2), 96.0);
    c.strokeKeep(Color::parse("grey"), 84.0);
    cairo_new_path(cr);
    // Animal pen (top left) with a barn.
    c.ellipse(370, fy(c, 630), 330, 120);
    c.setColor(Color::parse("grass").shade(0.35));
    cairo_fill(cr);
    c.softRoundedBox(20, fy(c, 860), 180, 150, 10, Color::parse("red").shade(0.1), kOutline, 4.0);
    // The roof overhangs the 20 to 200 wall by 10 on each side and peaks over its middle at 110.
    // Moving the barn means moving the walls, roof and door together.
    cairo_move_to(cr, 10, fy(c, 860));
    cairo_line_to(cr, 110, fy(c, 930));
    cairo_line_to(cr, 210, fy(c, 860));
    cairo_close_path(cr);
    c.setColor(Color::parse("choco"));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 4.0);
    cairo_new_path(cr);
    // The door is centred on 110 and runs from height 800 down to 710, exactly the foot of the
    // barn.
    c.softRoundedBox(75, fy(c, 800), 70, 90, 6, Color::parse("cream"), kOutline, 3.0);
    fence(c, 60, fy(c, 520), 700, fy(c, 520));
    fence(c, 60, fy(c, 760), 700, fy(c, 760));
    // Field beds (bottom left) under the field objects.
    c.softRoundedBox(120, fy(c, 460), 400, 200, 20, Color::parse("soil"), kOutline, 4.0);
    for (int i = 0; i < 5; ++i) {
        // Furrows lie at heights 440, 402, 364, 326 and 288, inside the bed's 460 to 260.
        cairo_move_to(cr, 140, fy(c, 440 - i * 38));
        cairo_line_to(cr, 500, fy(c, 440 - i * 38));
    }
    c.strokeKeep(Color::parse("soil").shade(-0.25), 6.0);
    cairo_new_path(cr);
    // Orchard ground.
    c.ellipse(760, fy(c, 520), 230, 130);
    c.setColor(Color::parse("grass").shade(0.3));
    cairo_fill(cr);
    // The flour mill (top right).
    c.softRoundedBox(1380, fy(c, 900), 130, 240, 30, Color::parse("sand"), kOutline, 4.0);
    cairo_move_to(cr, 1370, fy(c, 900));
    cairo_line_to(cr, 1445, fy(c, 980));
    cairo_line_to(cr, 1520, fy(c, 900));
    cairo_close_path(cr);
    c.setColor(Color::parse("rose"));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 4.0);
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
        // Four sails a quarter turn apart, tilted by 0.4 radians so they do not stand as an
        // upright cross. They meet at the hub, whose ellipse is drawn last to cover the joint.
        const double a = i * M_PI / 2 + 0.4;
        cairo_move_to(cr, 1445, fy(c, 860));
        cairo_line_to(cr, 1445 + std::cos(a) * 130, fy(c, 860) + std::sin(a) * 130);
    }
    c.strokeKeep(kOutline, 22.0);
    c.strokeKeep(Color::parse("cream"), 16.0);
    cairo_new_path(cr);
    c.softEllipse(1445, fy(c, 860), 16, 16, Color::parse("cocoa"), kOutline, 3.0);
    // Spice gardens (bottom right).
    // Its ground ends above the trucks that drive past its lower right corner.
    c.softRoundedBox(900, fy(c, 330), 300, 200, 24, Color::parse("soil").shade(0.1), kOutline, 4.0);
    c.softRoundedBox(1440, fy(c, 380), 140, 120, 10, Color::parse("sea"), kOutline, 4.0);
    // The panel is centred on x = 1510 and height 310. The two icons sit 22 to either side of that
    // centre, and the post drops from the board's lower edge at 260.
    c.softRoundedBox(1460, fy(c, 340), 100, 60, 6, Color::parse("cream"), kOutline, 3.0);
    // The sign says what grows here: spices and herbs.
    IconPainter::draw(c, "sugar", 1488, fy(c, 310), 46);
    IconPainter::draw(c, "leaf", 1532, fy(c, 310), 42);
    cairo_move_to(cr, 1510, fy(c, 260));
    cairo_line_to(cr, 1510, fy(c, 232));
    c.strokeKeep(kOutline, 12.0);
    c.strokeKeep(Color::parse("cocoa"), 7.0);
    cairo_new_path(cr);
    // A pond for charm.
    c.ellipse(1000, fy(c, 760), 120, 50);
    // The gradient runs between the pond's top and bottom, 760 plus and minus 50. The fill keeps
    // the path, so the rim can be stroked without building the ellipse again.
    c.fillVertical(fy(c, 810), fy(c, 710), Color::parse("sky").shade(0.3), Color::parse("sea"));
    c.strokeKeep(Color::parse("sea").shade(-0.3), 3.0);
    cairo_new_path(cr);
}

// Sizes are fractions of the image, except line widths and small details such as the eye, which
// stay in pixels. Legs come before the body so that it hides their tops.
void cattle(const Canvas& c) {
    const double w = c.width();
    const double h = c.height();
    cairo_t* cr = c.cr();
    c.ellipse(w * 0.5, h - 8, w * 0.4, 8);
    c.setColor(Color{0.2, 0.15, 0.1, 0.2});
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        c.roundedRect(w * 0.22 + i * w * 0.13, h * 0.6, w * 0.08, h * 0.36, 4);
    }
    c.setColor(Color::parse("white"));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    c.softEllipse(w * 0.48, h * 0.52, w * 0.36, h * 0.26, Color::parse("white"), kOutline, 3.5);
    c.ellipse(w * 0.4, h * 0.46, w * 0.1, h * 0.09);
    c.ellipse(w * 0.62, h * 0.58, w * 0.08, h * 0.07);
    c.setColor(Color::parse("choco"));
    cairo_fill(cr);
    c.softEllipse(w * 0.82, h * 0.36, w * 0.15, h * 0.17, Color::parse("white"), kOutline, 3.0);
    c.softEllipse(w * 0.86, h * 0.45, w * 0.1, h * 0.07, Color::parse("pink"), kOutline, 2.5);
    c.ellipse(w * 0.8, h * 0.32, 3.5, 4.5);
    c.setColor(Color::parse("ink"));
    cairo_fill(cr);
    cairo_move_to(cr, w * 0.74, h * 0.22);
    cairo_line_to(cr, w * 0.7, h * 0.12);
    cairo_move_to(cr, w * 0.9, h * 0.22);
    cairo_line_to(cr, w * 0.94, h * 0.12);
    c.strokeKeep(Color::parse("honey"), 6.0);
    cairo_new_path(cr);
    c.softEllipse(w * 0.62, h * 0.82, w * 0.07, h * 0.06, Color::parse("pink"), kOutline, 2.0);
}

// One bird stands centred at full size. Two are drawn at 0.7 scale, at 0.3 and 0.7 of the width,
// the second a little higher. A third would be centred at 1.1 of the width, outside the image.
void chickens(const Canvas& c, int count) {
    const double w = c.width();
    const double h = c.height();
    cairo_t* cr = c.cr();
    for (int i = 0; i < count; ++i) {
        const double s = count == 1 ? 1.0 : 0.7;
        const double x = count == 1 ? w * 0.5 : w * (0.3 + 0.4 * i);
        const double y = count == 1 ? h * 0.55 : h * (0.6 - 0.1 * i);
        // The other body parts are placed by multiples of this radius: in a 100 by 100 image it is
        // 30 for a single bird and 21 for each of a pair.
        const double r = std::min(w, h) * 0.3 * s;
        c.softEllipse(x, y, r, r * 0.8, Color::parse("white"), kOutline, 3.0);
        c.softEllipse(x + r * 0.6, y - r * 0.7, r * 0.45, r * 0.45, Color::parse("white"), kOutline,
                      3.0);
        c.star(x + r * 0.6, y - r * 1.15, r * 0.18, r * 0.09, 3);
        c.setColor(Color::parse("red"));
        cairo_fill(cr);
        cairo_move_to(cr, x + r, y - r * 0.75);
        cairo_line_to(cr, x + r * 1.3, y - r * 0.65);
        cairo_line_to(cr, x + r, y - r * 0.55);
        cairo_close_path(cr);
        c.setColor(Color::parse("honey"));
        cairo_fill(cr);
        c.ellipse(x + r * 0.7, y - r * 0.78, 2.5, 2.5);
        c.setColor(Color::parse("ink"));
        cairo_fill(cr);
        cairo_move_to(cr, x - r * 0.2, y + r * 0.7);
        cairo_line_to(cr, x - r * 0.2, y + r * 1.1);
        cairo_move_to(cr, x + r * 0.2, y + r * 0.7);
        cairo_line_to(cr, x + r * 0.2, y + r * 1.1);
        c.strokeKeep(Color::parse("honey"), 4.0);
        cairo_new_path(cr);
    }
}

// A higher level packs more rows into the same bed: level 1 gives three rows, level 3 gives five.
void fieldBed(const Canvas& c, int level) {
    const double w = c.width();
    const double h = c.height();
    cairo_t* cr = c.cr();
    c.softRoundedBox(4, h * 0.35, w - 8, h * 0.62, 18, Color::parse("soil"), kOutline, 3.0);
    const int rows = 2 + level;
    const char* crops[] = {"orange", "red", "lavender"};
    for (int r = 0; r < rows; ++r) {
        for (int i = 0; i < 6; ++i) {
            const double x = w * 0.1 + i * w * 0.16;
            // The rows share half of the image height, so five rows sit 0.1 of it apart, from 0.42
            // to 0.82. Going downwards lets nearer plants overlap those behind.
            const double y = h * 0.42 + r * h * 0.5 / rows;
            // Adding the level shifts the colour order: level 1 starts with red, level 2 with
            // lavender, level 3 with orange.
            c.softEllipse(x, y + 8, w * 0.045, h * 0.06, Color::parse(crops[(r + level) % 3]),
                          kOutline, 2.0);
            c.ellipse(x - 6, y - 6, 9, 5);
            c.ellipse(x + 6, y - 6, 9, 5);
            c.setColor(Color::parse("leaf"));
            cairo_fill(cr);
        }
    }
}

// Without fruit the level has no effect. With fruit it must be at least 1, since level 0 would
// index the colours at -1.
void fruitTree(const Canvas& c, bool fruit, int level) {
    const double w = c.width();
    const double h = c.height();
    cairo_t* cr = c.cr();
    c.roundedRect(w * 0.43, h * 0.55, w * 0.14, h * 0.42, 8);
    c.fillVertical(h * 0.55, h, Color::parse("darkwood"), Color::parse("cocoa"));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    c.softEllipse(w * 0.5, h * 0.36, w * 0.46, h * 0.32, Color::parse("leaf"), kOutline, 3.5);
    c.softEllipse(w * 0.32, h * 0.46, w * 0.22, h * 0.16, Color::parse("leaf").shade(0.1), kOutline,
                  3.0);
    c.softEllipse(w * 0.68, h * 0.46, w * 0.22, h * 0.16, Color::parse("leaf").shade(0.1), kOutline,
                  3.0);
    if (!fruit) {
        return;
    }
    const char* cols[] = {"red", "orange", "lemon"};
    for (int i = 0; i < 7; ++i) {
        // Seven steps of 0.9 radians make 6.3, almost a full turn, so the fruits are spread evenly
        // around the crown.
        const double a = i * 0.9;
        c.softEllipse(w * 0.5 + std::cos(a) * w * 0.28, h * 0.38 + std::sin(a) * h * 0.18, w * 0.07,
                      w * 0.07, Color::parse(cols[(level - 1) % 3]), kOutline, 2.5);
    }
}

void flourSack(const Canvas& c) {
    const double w = c.width();
    const double h = c.height();
    cairo_t* cr = c.cr();
    cairo_move_to(cr, w * 0.3, h * 0.18);
    cairo_curve_to(cr, w * 0.02, h * 0.4, w * 0.05, h * 0.95, w * 0.5, h * 0.95);
    cairo_curve_to(cr, w * 0.95, h * 0.95, w * 0.98, h * 0.4, w * 0.7, h * 0.18);
    cairo_close_path(cr);
    c.fillVertical(h * 0.18, h * 0.95, Color::parse("sand").shade(0.4), Color::parse("sand"));
    c.strokeKeep(kOutline, 3.5);
    cairo_new_path(cr);
    // Covers the straight edge where the sack's two mirrored curves end, forming the gathered top.
    c.ellipse(w * 0.5, h * 0.16, w * 0.22, h * 0.08);
    c.setColor(Color::parse("white"));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.3, h * 0.26);
    cairo_line_to(cr, w * 0.7, h * 0.26);
    c.strokeKeep(Color::parse("rose"), 6.0);
    cairo_new_path(cr);
    c.star(w * 0.5, h * 0.6, w * 0.14, w * 0.06, 5);
    c.setColor(Color::parse("honey"));
    cairo_fill(cr);
}

// Levels 1, 2 and 3 give four, six and eight plants; blossoms appear from level 2.
void spiceGarden(const Canvas& c, int level) {
    const double w = c.width();
    const double h = c.height();
    cairo_t* cr = c.cr();
    // The planter ends well above the image's foot: the trucks' crates pass below its corner.
    c.softRoundedBox(4, h * 0.45, w - 8, h * 0.40, 16, Color::parse("wood"), kOutline, 3.0);
    const int plants = 2 + level * 2;
    const char* cols[] = {"mint", "leaf", "lavender", "pink"};
    for (int i = 0; i < plants; ++i) {
        // Centres the row whatever the count: four plants stand at 0.2, 0.4, 0.6 and 0.8 of the
        // width. Dividing by 2.0 matters, as integer division would shift an even-numbered row
        // sideways.
        const double x = w * (0.5 + (i - (plants - 1) / 2.0) * 0.8 / plants);
        const double y = h * 0.5;
        for (int k = 0; k < 3; ++k) {
            // Three leaves fan out 8 pixels apart, each 6 higher than the last, with the lowest
            // reaching just below the plant's base.
            c.softEllipse(x + (k - 1) * 8, y - 18 - k * 6, 12, 22, Color::parse(cols[(i + k) % 2]),
                          kOutline, 2.0);
        }
        if (level >= 2) {
            c.ellipse(x, y - 44, 6, 6);
            c.setColor(Color::parse(cols[2 + i % 2]));
            cairo_fill(cr);
        }
    }
}

// The truck fills the top of its image: the farm places trucks so low on the picture that
// a truck drawn at the image's centre would stand half under the footer. The image's empty
// lower part lifts it clear. (Its crates pass just under the spice garden's lower right
// corner: the garden's ground and planters end above them.)
void truck(const Canvas& c) {
    const double w = c.width();
    // Caps the drawing at a 170 to 110 shape: a 170 by 160 image uses a height of 110 and leaves
    // the rest empty. Every y below must use this h, not the canvas height.
    const double h = std::min(static_cast<double>(c.height()), w * 110.0 / 170.0);
    c.softRoundedBox(w * 0.05, h * 0.2, w * 0.6, h * 0.55, 10, Color::parse("sky"), kOutline, 3.0);
    c.softRoundedBox(w * 0.62, h * 0.35, w * 0.33, h * 0.4, 12, Color::parse("rose"), kOutline,
                     3.0);
    c.roundedRect(w * 0.7, h * 0.4, w * 0.18, h * 0.14, 4);
    c.setColor(Color::parse("white"));
    cairo_fill(c.cr());
    for (int i = 0; i < 2; ++i) {
        // Both radii come from h, which keeps the wheels round.
        c.softEllipse(w * (0.25 + 0.5 * i), h * 0.8, h * 0.14, h * 0.14, Color::parse("ink"),
                      kOutline, 2.0);
    }
    for (int i = 0; i < 3; ++i) {
        c.softRoundedBox(w * (0.1 + i * 0.17), h * 0.08, w * 0.15, h * 0.18, 4,
                         Color::parse("sand"), kOutline, 2.0);
    }
}

// Measured in pixels from the image's bottom left, like the backdrop's bed, rather than scaled.
// The image must be at least 540 wide and 300 tall to show the whole bed.
void thirdField(const Canvas& c) {
    cairo_t* cr = c.cr();
    const double h = c.height();
    c.softRoundedBox(120, h - 300, 420, 220, 20, Color::parse("soil").shade(0.05), kOutline, 4.0);
    for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, 140, h - 280 + i * 40);
        cairo_line_to(cr, 520, h - 280 + i * 40);
    }
    c.strokeKeep(Color::parse("soil").shade(-0.25), 6.0);
    cairo_new_path(cr);
}

}  // namespace

// Returns true when the entry's kind belongs here, even if nothing could be drawn, and false for
// any other kind.
bool FarmPainter::paint(const Canvas& c, const ImageEntry& entry, PaintContext& context) {
    if (entry.myKind == "farmbg") {
        farmBackground(c, entry, context);
        return true;
    }
    if (entry.myKind != "farmobj") {
        return false;
    }
    const std::string name = entry.param("name");
    // The lambdas capture by reference, which is sound only because the map lives and is used
    // within this call. A new object needs its name added here.
    const std::map<std::string, std::function<void()>> objects = {
        {"cattle", [&] { cattle(c); }},
        {"chickens_a", [&] { chickens(c, 2); }},
        {"chickens_b", [&] { chickens(c, 1); }},
        {"field1", [&] { fieldBed(c, 1); }},
        {"field2", [&] { fieldBed(c, 2); }},
        {"field3", [&] { fieldBed(c, 3); }},
        {"tree1", [&] { fruitTree(c, true, 1); }},
        {"tree2", [&] { fruitTree(c, true, 2); }},
        {"tree3", [&] { fruitTree(c, true, 3); }},
        {"treebase", [&] { fruitTree(c, false, 1); }},
        {"flour", [&] { flourSack(c); }},
        {"spice1", [&] { spiceGarden(c, 1); }},
        {"spice2", [&] { spiceGarden(c, 2); }},
        {"spice3", [&] { spiceGarden(c, 3); }},
        {"truck", [&] { truck(c); }},
        {"field_lv3", [&] { thirdField(c); }},
    };
    auto it = objects.find(name);
    if (it == objects.end()) {
        // A misspelt name is reported through the context and leaves the canvas untouched; the
        // result is still true because the kind was recognised.
        context.problem("unknown farm object " + name);
        return true;
    }
    it->second();
    return true;
}
