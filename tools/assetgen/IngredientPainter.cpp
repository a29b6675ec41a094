/*
 * Draws an ingredient's picture or its name plate with cairo. For a picture, the catalog entry
 * yields a kind and a colour, the context is scaled so that the image measures 300 by 300 units,
 * and a shadow, the shape found for the kind and then a label or band for some containers are
 * painted in that order. The shapes can therefore use fixed coordinates, with later figures
 * covering earlier ones. Cairo keeps the current path until it is filled, clipped or reset, so a
 * shape has to end with an empty path or the next figure would pick up its remains. Plates skip
 * the scaling and are laid out from the image's own width and height.
 */
#include "IngredientPainter.h"

#include <cmath>
#include <functional>
#include <map>

#include "Flavor.h"

namespace {

// Parsed once when the program loads and only read afterwards, so painters on several threads can
// share it.
const Color kOutline = Color::parse("outline");
using Shape = std::function<void(const Canvas&, const Color&)>;

// The fallback for a kind that has no entry in the shape table.
void round(const Canvas& c, const Color& col) {
    c.softEllipse(150, 160, 105, 100, col, kOutline, 6.0);
}

// Draws a leaf whose base is at (x, y) and whose tip lies 1.2 r away in the direction of angle. Y
// grows downwards, so 0 points right and -pi/2 points up. It starts a new path, so a caller must
// fill or stroke its own path before calling.
void leafOn(const Canvas& c, double x, double y, double r, double angle) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, r * 0.4, -r * 0.5, r, -r * 0.4, r * 1.2, 0);
    cairo_curve_to(cr, r, r * 0.4, r * 0.4, r * 0.5, 0, 0);
    // The limits are in the rotated system, so the shading runs across the leaf whichever way it
    // points.
    c.fillVertical(-r * 0.5, r * 0.5, Color::parse("mint"), Color::parse("leaf"));
    c.strokeKeep(kOutline, 4.0);
    // The path is not part of what cairo_save stores, so cairo_restore would not remove it.
    cairo_new_path(cr);
    cairo_restore(cr);
}

void strawberry(const Canvas& c, const Color& col) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 150, 270);
    cairo_curve_to(cr, 40, 200, 50, 70, 150, 80);
    cairo_curve_to(cr, 250, 70, 260, 200, 150, 270);
    c.fillVertical(80, 270, col.shade(0.3), col.shade(-0.1));
    c.strokeKeep(kOutline, 6.0);
    cairo_new_path(cr);
    for (int i = 0; i < 12; ++i) {
        // Three rows of four seeds, the middle row shifted by 15. Seed 5 is column 1 of row 1 and
        // lands at (100 + 33 + 15, 160) = (148, 160). All twelve gather in one path and are filled
        // together.
        c.ellipse(100 + (i % 4) * 33 + (i / 4 % 2) * 15, 120 + (i / 4) * 40, 4, 6);
    }
    c.setColor(Color::parse("lemon"));
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        // The angles run from pi to 2 pi: the first leaf points left, the third up and the fifth
        // right, which makes a crown over the top of the fruit.
        leafOn(c, 150, 82, 55, M_PI + i * M_PI / 4.0);
    }
}

void berries(const Canvas& c, const Color& col) {
    const double xs[] = {105, 195, 150, 120, 185};
    const double ys[] = {190, 190, 120, 110, 115};
    for (int i = 0; i < 3; ++i) {
        // The berry's centre is 20 below the listed y and the star 10 above it, so the star sits
        // 30 above the centre, well inside the radius of 60.
        c.softEllipse(xs[i], ys[i] + 20, 62, 60, col, kOutline, 5.0);
        c.star(xs[i], ys[i] - 10, 14, 6, 5);
        c.setColor(col.shade(-0.4));
        cairo_fill(c.cr());
    }
    leafOn(c, 200, 80, 50, -0.6);
}

void cherry(const Canvas& c, const Color& col) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // Both stems share one path and meet at (170, 40). They are stroked before the fruit because
    // their lower ends, at y 200, lie inside the cherries, which begin at y 164 and cover them.
    cairo_move_to(cr, 95, 200);
    cairo_curve_to(cr, 110, 120, 150, 70, 170, 40);
    cairo_move_to(cr, 205, 200);
    cairo_curve_to(cr, 200, 120, 180, 70, 170, 40);
    c.strokeKeep(Color::parse("leaf").shade(-0.3), 8.0);
    cairo_new_path(cr);
    c.softEllipse(95, 220, 60, 56, col, kOutline, 5.0);
    c.softEllipse(205, 220, 60, 56, col, kOutline, 5.0);
    leafOn(c, 170, 42, 60, -0.3);
}

void citrus(const Canvas& c, const Color& col) {
    c.softEllipse(130, 165, 100, 95, col, kOutline, 6.0);
    cairo_t* cr = c.cr();
    // The cut half is a white disc of radius 65 with flesh of radius 52 on it, which leaves a ring
    // of 13 as the pith.
    c.softEllipse(215, 205, 65, 65, Color::parse("white"), kOutline, 5.0);
    c.ellipse(215, 205, 52, 52);
    c.setColor(col.shade(0.2));
    cairo_fill(cr);
    for (int i = 0; i < 8; ++i) {
        // Moving back to the centre each time makes every spoke a separate line. They are 45
        // degrees apart; spoke 2 ends at (215, 257), straight below the centre.
        cairo_move_to(cr, 215, 205);
        cairo_line_to(cr, 215 + 52 * std::cos(i * M_PI / 4), 205 + 52 * std::sin(i * M_PI / 4));
    }
    c.strokeKeep(Color::parse("white"), 5.0);
    cairo_new_path(cr);
    leafOn(c, 130, 72, 55, -0.5);
}

// The outline starts and ends at the dip (150, 95), so it closes without cairo_close_path. The
// stem comes before the leaf so that the leaf covers part of it, and the translucent highlight
// goes on last.
void apple(const Canvas& c, const Color& col) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 150, 95);
    cairo_curve_to(cr, 60, 50, 20, 200, 100, 260);
    cairo_curve_to(cr, 130, 280, 170, 280, 200, 260);
    cairo_curve_to(cr, 280, 200, 240, 50, 150, 95);
    c.fillRadial(110, 130, 200, col.shade(0.35), col.shade(-0.1));
    c.strokeKeep(kOutline, 6.0);
    cairo_new_path(cr);
    cairo_move_to(cr, 150, 100);
    cairo_line_to(cr, 160, 45);
    c.strokeKeep(Color::parse("cocoa"), 9.0);
    cairo_new_path(cr);
    leafOn(c, 160, 60, 55, -0.4);
    c.ellipse(105, 140, 18, 30);
    c.setColor(Color::parse("white").withAlpha(0.5));
    cairo_fill(cr);
}

void banana(const Canvas& c, const Color& col) {
    cairo_t* cr = c.cr();
    // The second banana starts 20 to the right of and 10 below the first, at (80, 100), and is
    // painted over it. The stem drawn after the loop belongs to the first one's corner at (60,
    // 90).
    for (int k = 0; k < 2; ++k) {
        cairo_new_path(cr);
        cairo_move_to(cr, 60 + k * 20, 90 + k * 10);
        cairo_curve_to(cr, 70 + k * 20, 230, 200, 260, 260, 170 + k * 20);
        cairo_curve_to(cr, 190, 210 + k * 10, 110 + k * 10, 190, 90 + k * 20, 90 + k * 10);
        cairo_close_path(cr);
        c.fillVertical(90, 260, col.shade(0.3), col.shade(-0.1));
        c.strokeKeep(kOutline, 6.0);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 60, 90);
    cairo_line_to(cr, 75, 70);
    c.strokeKeep(Color::parse("cocoa"), 10.0);
    cairo_new_path(cr);
}

void grape(const Canvas& c, const Color& col) {
    const int rows[] = {4, 3, 2, 1};
    for (int r = 0; r < 4; ++r) {
        for (int i = 0; i < rows[r]; ++i) {
            // Each row is centred on x 150: the first grape sits 28 to the left for every further
            // grape in the row. Four grapes give x 66, 122, 178 and 234, and a single one gives
            // 150. The spacing of 56 is less than the diameter of 64, so neighbours overlap.
            c.softEllipse(150 - (rows[r] - 1) * 28 + i * 56, 110 + r * 46, 32, 32, col, kOutline,
                          4.0);
        }
    }
    leafOn(c, 150, 80, 60, -1.2);
}

void melon(const Canvas& c, const Color& col) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 40, 130);
    cairo_curve_to(cr, 60, 290, 240, 290, 260, 130);
    cairo_close_path(cr);
    c.setColor(Color::parse("leaf").shade(-0.1));
    // The path must survive for the outline; a plain cairo_fill would clear it and leave nothing
    // to stroke.
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 6.0);
    cairo_new_path(cr);
    // The flesh is inset from the rind by 15 at each upper corner, so a green rim stays visible
    // around it.
    cairo_move_to(cr, 55, 135);
    cairo_curve_to(cr, 75, 265, 225, 265, 245, 135);
    cairo_close_path(cr);
    c.fillVertical(130, 260, col.shade(0.4), col);
    cairo_new_path(cr);
    for (int i = 0; i < 7; ++i) {
        c.ellipse(90 + i * 20, 170 + (i % 2) * 15, 4, 7);
    }
    c.setColor(Color::parse("choco"));
    cairo_fill(cr);
}

void peach(const Canvas& c, const Color& col) {
    c.softEllipse(150, 165, 105, 98, col, kOutline, 6.0);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 150, 75);
    cairo_curve_to(cr, 120, 130, 130, 200, 150, 255);
    c.strokeKeep(col.shade(-0.25), 4.0);
    cairo_new_path(cr);
    leafOn(c, 150, 72, 60, -0.5);
    // The mirror image of the leaf before it: -0.5 points up and to the right, pi + 0.5 up and to
    // the left.
    leafOn(c, 150, 72, 50, M_PI + 0.5);
}

void pineapple(const Canvas& c, const Color& col) {
    c.softEllipse(150, 185, 80, 95, col, kOutline, 6.0);
    cairo_t* cr = c.cr();
    for (int i = -3; i <= 3; ++i) {
        cairo_move_to(cr, 90, 130 + i * 30);
        cairo_line_to(cr, 210, 190 + i * 30);
        cairo_move_to(cr, 210, 130 + i * 30);
        cairo_line_to(cr, 90, 190 + i * 30);
    }
    cairo_save(cr);
    c.ellipse(150, 185, 76, 90);
    cairo_clip(cr);
    c.strokeKeep(col.shade(-0.35), 4.0);
    cairo_restore(cr);
    cairo_new_path(cr);
    for (int i = 0; i < 5; ++i) {
        // Five leaves fan out around straight up, from -0.7 to +0.7 radians (about 40 degrees) in
        // steps of 0.35. Their base at y 100 is 10 below the top of the fruit, so no gap shows.
        leafOn(c, 150, 100, 70, -M_PI / 2 + (i - 2) * 0.35);
    }
}

void pumpkin(const Canvas& c, const Color& col) {
    c.softEllipse(95, 175, 65, 80, col, kOutline, 5.0);
    c.softEllipse(205, 175, 65, 80, col, kOutline, 5.0);
    // The middle lobe comes after the side lobes and is a little lighter, so it appears to stand
    // in front. Its top is at y 87, and the stem, which ends at y 100, overlaps it.
    c.softEllipse(150, 175, 70, 88, col.shade(0.1), kOutline, 5.0);
    cairo_t* cr = c.cr();
    c.roundedRect(138, 70, 24, 30, 6);
    c.setColor(Color::parse("leaf").shade(-0.3));
    cairo_fill(cr);
}

// A larger bend lowers the first control point of the upper edge and so flattens the hump; with 0
// that point is at y 40. The extra parameter does not match Shape, which is why the table wraps
// this function in a lambda.
void root(const Canvas& c, const Color& col, double bend) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 60, 120);
    cairo_curve_to(cr, 100, 40 + bend, 230, 90, 250, 190);
    cairo_curve_to(cr, 210, 250, 80, 240, 60, 120);
    c.fillVertical(60, 250, col.shade(0.3), col.shade(-0.1));
    c.strokeKeep(kOutline, 6.0);
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 100 + i * 35, 110 + i * 15);
        cairo_line_to(cr, 115 + i * 35, 125 + i * 15);
    }
    c.strokeKeep(col.shade(-0.35), 4.0);
    cairo_new_path(cr);
}

void carrot(const Canvas& c, const Color& col) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 110, 90);
    cairo_line_to(cr, 190, 90);
    cairo_line_to(cr, 150, 280);
    cairo_close_path(cr);
    c.fillVertical(90, 280, col.shade(0.3), col);
    c.strokeKeep(kOutline, 6.0);
    cairo_new_path(cr);
    for (int i = 0; i < 3; ++i) {
        // The three leaves lean -0.5, 0 and +0.5 radians from straight up and start just inside
        // the flat top at y 90.
        leafOn(c, 150, 92, 70, -M_PI / 2 + (i - 1) * 0.5);
    }
}

void tomato(const Canvas& c, const Color& col) {
    c.softEllipse(150, 170, 105, 90, col, kOutline, 6.0);
    for (int i = 0; i < 5; ++i) {
        // Five leaves spread over a full turn, 72 degrees apart, the first pointing right.
        leafOn(c, 150, 90, 40, i * 2 * M_PI / 5);
    }
}

void corn(const Canvas& c, const Color& col) {
    c.softEllipse(150, 160, 55, 115, col, kOutline, 6.0);
    cairo_t* cr = c.cr();
    for (int r = 0; r < 8; ++r) {
        for (int i = -1; i <= 1; ++i) {
            // Eight rows of three kernels, at x 122, 150 and 178 and from y 70 down to 238,
            // collected in one path for a single fill.
            c.ellipse(150 + i * 28, 70 + r * 24, 10, 9);
        }
    }
    c.setColor(col.shade(-0.15));
    cairo_fill(cr);
    // The husk is painted after the kernels so that it covers the lower ones. At -2.0 radians and
    // a length of 132, this leaf's tip is near (95, 150); the other leans to the right.
    leafOn(c, 150, 270, 110, -2.0);
    leafOn(c, 150, 270, 110, -1.1);
}

void leafy(const Canvas& c, const Color& col) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < 5; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 150, 260);
        // Each leaf is drawn along its own x axis and turned around the common root (150, 260),
        // from -0.8 to +0.8 radians off straight up. The third has its tip at (150, 60).
        cairo_rotate(cr, -M_PI / 2 + (i - 2) * 0.4);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 60, -60, 160, -50, 200, 0);
        cairo_curve_to(cr, 160, 50, 60, 60, 0, 0);
        c.fillVertical(-60, 60, col.shade(0.3), col.shade(-0.1));
        c.strokeKeep(kOutline, 5.0);
        cairo_new_path(cr);
        cairo_move_to(cr, 10, 0);
        cairo_line_to(cr, 180, 0);
        c.strokeKeep(Color::parse("white").withAlpha(0.6), 3.0);
        cairo_restore(cr);
    }
    // The restore inside the loop leaves the last vein in the path, so it is cleared here.
    cairo_new_path(cr);
}

void bottle(const Canvas& c, const Color& col) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 120, 40);
    cairo_line_to(cr, 180, 40);
    cairo_line_to(cr, 180, 90);
    cairo_curve_to(cr, 225, 110, 225, 130, 225, 150);
    cairo_line_to(cr, 225, 265);
    cairo_line_to(cr, 75, 265);
    cairo_line_to(cr, 75, 150);
    cairo_curve_to(cr, 75, 130, 75, 110, 120, 90);
    cairo_close_path(cr);
    c.fillVertical(40, 265, col.shade(0.5), col);
    c.strokeKeep(kOutline, 6.0);
    cairo_new_path(cr);
    // The cap goes over the neck, whose top edge at y 40 lies within it.
    c.roundedRect(112, 28, 76, 26, 8);
    c.setColor(Color::parse("sea"));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 5.0);
    cairo_new_path(cr);
    // decorate() paints the bottle's label in this same box, so a change of position or size has
    // to be made in both places.
    c.roundedRect(85, 160, 130, 60, 12);
    c.setColor(Color::parse("sky"));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 4.0);
    cairo_new_path(cr);
}

void cupShape(const Canvas& c, const Color& col) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 65, 110);
    cairo_line_to(cr, 235, 110);
    cairo_line_to(cr, 215, 260);
    cairo_line_to(cr, 85, 260);
    cairo_close_path(cr);
    c.fillVertical(110, 260, Color::parse("white"), Color::parse("sky"));
    c.strokeKeep(kOutline, 6.0);
    cairo_new_path(cr);
    // The half width of 85 matches the rim, which runs from 65 to 235. This surface is the only
    // part of the cup in the ingredient's colour.
    c.ellipse(150, 110, 85, 22);
    c.setColor(col);
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 5.0);
    cairo_new_path(cr);
}

void cheese(const Canvas& c, const Color& col) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 40, 200);
    cairo_line_to(cr, 250, 110);
    cairo_line_to(cr, 260, 220);
    cairo_line_to(cr, 40, 260);
    cairo_close_path(cr);
    c.fillVertical(110, 260, col.shade(0.3), col);
    c.strokeKeep(kOutline, 6.0);
    cairo_new_path(cr);
    const double hx[] = {110, 180, 220, 150};
    const double hy[] = {225, 200, 160, 240};
    for (int i = 0; i < 4; ++i) {
        c.ellipse(hx[i], hy[i], 14, 10);
    }
    c.setColor(col.shade(-0.2));
    cairo_fill(cr);
}

void butter(const Canvas& c, const Color& col) {
    // The dish comes first: the butter reaches down to y 200 and covers the dish's upper edge at y
    // 170.
    c.softRoundedBox(40, 170, 220, 80, 12, Color::parse("sky"), kOutline, 5.0);
    c.softRoundedBox(70, 110, 160, 90, 14, col, kOutline, 5.0);
}

void egg(const Canvas& c, const Color& col) {
    // A golden egg keeps its colour; ordinary eggs are a white and a brown one.
    const bool golden = col.myB < 0.5 && col.myR > 0.9 && col.myG > 0.7 && col.myG < 0.8;
    // Apart from the golden case the ingredient's colour is not used. The second egg overlaps the
    // first, since it begins at x 136 and the first ends at 180.
    c.softEllipse(110, 160, 70, 92, golden ? col : Color::parse("cream"), kOutline, 6.0);
    c.softEllipse(200, 180, 64, 84, golden ? col.shade(0.2) : Color::parse("peach").shade(0.3),
                  kOutline, 6.0);
    if (golden) {
        cairo_new_path(c.cr());
        c.star(80, 90, 20, 8, 4);
        c.star(240, 110, 16, 6, 4);
        c.setColor(Color::parse("white"));
        cairo_fill(c.cr());
    }
}

void jar(const Canvas& c, const Color& col) {
    c.softRoundedBox(70, 90, 160, 175, 30, col, kOutline, 6.0);
    // The lid ends at y 100 and so hides the top 10 units of the body.
    c.softRoundedBox(80, 55, 140, 45, 12, Color::parse("rose"), kOutline, 5.0);
    c.softRoundedBox(95, 150, 110, 60, 14, Color::parse("cream"), kOutline, 4.0);
}

void powder(const Canvas& c, const Color& col) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_arc(cr, 150, 150, 85, 0.15, M_PI - 0.15);
    cairo_close_path(cr);
    c.setColor(col);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 65, 150);
    cairo_curve_to(cr, 100, 80, 200, 80, 235, 150);
    cairo_close_path(cr);
    c.fillVertical(90, 150, col.shade(0.4), col);
    c.strokeKeep(kOutline, 4.0);
    cairo_new_path(cr);
    // The bowl is painted after the powder, in fixed colours, so that its front covers whatever
    // lies below the rim.
    cairo_move_to(cr, 45, 160);
    cairo_curve_to(cr, 60, 280, 240, 280, 255, 160);
    cairo_close_path(cr);
    c.fillVertical(160, 270, Color::parse("pink").shade(0.4), Color::parse("rose"));
    c.strokeKeep(kOutline, 6.0);
    cairo_new_path(cr);
}

void pod(const Canvas& c, const Color& col) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, 70 + i * 40, 250);
        cairo_curve_to(cr, 90 + i * 40, 170, 120 + i * 40, 100, 150 + i * 40, 50);
        // The same path is stroked twice, 24 wide and then 16 wide, which leaves an outline of 4
        // on each side. This works because strokeKeep keeps the path.
        c.strokeKeep(kOutline, 24.0);
        c.strokeKeep(col, 16.0);
    }
    // Without this the last pod's curve would be filled together with the star.
    cairo_new_path(cr);
    c.star(90, 200, 30, 12, 8);
    c.setColor(Color::parse("cocoa"));
    cairo_fill(cr);
}

void nut(const Canvas& c, const Color& col) {
    const double xs[] = {100, 200, 150};
    const double ys[] = {190, 185, 120};
    for (int i = 0; i < 3; ++i) {
        cairo_t* cr = c.cr();
        c.softEllipse(xs[i], ys[i], 55, 70, col, kOutline, 5.0);
        // The crease is drawn in the same pass as its nut, so a later nut can cover it: the third
        // one hides the upper ends of the first two creases.
        cairo_move_to(cr, xs[i], ys[i] - 55);
        cairo_line_to(cr, xs[i], ys[i] + 55);
        c.strokeKeep(col.shade(-0.3), 3.0);
        cairo_new_path(cr);
    }
}

void sack(const Canvas& c, const Color& col) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 100, 80);
    cairo_curve_to(cr, 30, 140, 40, 270, 150, 270);
    cairo_curve_to(cr, 260, 270, 270, 140, 200, 80);
    cairo_close_path(cr);
    c.fillVertical(80, 270, Color::parse("sand").shade(0.3), Color::parse("sand").shade(-0.1));
    c.strokeKeep(kOutline, 6.0);
    cairo_new_path(cr);
    // The mouth is centred on the sack's straight top edge, and at 124 wide it covers that edge's
    // full length of 100.
    c.ellipse(150, 78, 62, 22);
    c.setColor(col.shade(0.2));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 5.0);
    cairo_new_path(cr);
    cairo_move_to(cr, 95, 100);
    cairo_line_to(cr, 205, 100);
    c.strokeKeep(Color::parse("rose"), 10.0);
    cairo_new_path(cr);
    // decorate() later lays its own label, a disc of 58 by 50 around (150, 190), over the place of
    // this star.
    c.star(150, 185, 34, 15, 5);
    c.setColor(col.shade(-0.25));
    cairo_fill(cr);
}

void block(const Canvas& c, const Color& col) {
    c.softRoundedBox(60, 80, 180, 190, 12, col, kOutline, 6.0);
    cairo_t* cr = c.cr();
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 2; ++k) {
            // Squares of 66 by 46 with a gap of 12 between them. The wrapper painted below starts
            // at y 190, so it covers the third row, which begins at y 212, and the last 10 units
            // of the second.
            c.roundedRect(78 + k * 78, 96 + r * 58, 66, 46, 6);
        }
    }
    c.strokeKeep(col.shade(-0.3), 4.0);
    cairo_new_path(cr);
    c.softRoundedBox(40, 190, 220, 80, 10, Color::parse("rose"), kOutline, 5.0);
}

void bean(const Canvas& c, const Color& col) {
    const double xs[] = {95, 175, 135, 210, 95};
    const double ys[] = {200, 210, 140, 140, 135};
    for (int i = 0; i < 5; ++i) {
        cairo_t* cr = c.cr();
        c.softEllipse(xs[i], ys[i], 42, 32, col, kOutline, 4.0);
        cairo_move_to(cr, xs[i] - 25, ys[i]);
        // The control points lie 10 above the middle on the left and 10 below it on the right,
        // which bends the crease into a slight S.
        cairo_curve_to(cr, xs[i] - 5, ys[i] - 10, xs[i] + 5, ys[i] + 10, xs[i] + 25, ys[i]);
        c.strokeKeep(col.shade(-0.4), 3.0);
        cairo_new_path(cr);
    }
}

void chestnut(const Canvas& c, const Color& col) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 150, 60);
    cairo_curve_to(cr, 240, 120, 270, 250, 150, 260);
    cairo_curve_to(cr, 30, 250, 60, 120, 150, 60);
    c.fillVertical(60, 260, col.shade(0.2), col.shade(-0.25));
    c.strokeKeep(kOutline, 6.0);
    cairo_new_path(cr);
    // The pale base reaches down to y 260, level with the bottom of the nut's outline.
    c.ellipse(150, 235, 80, 25);
    c.setColor(Color::parse("sand"));
    cairo_fill(cr);
}

// The table is built on the first call, which C++ guards against concurrent threads, and is only
// read after that. A new kind needs an entry here, otherwise it is drawn by round().
const std::map<std::string, Shape>& shapes() {
    static const std::map<std::string, Shape> table = {
        {"strawberry", strawberry},
        {"berry", berries},
        {"cherry", cherry},
        {"citrus", citrus},
        {"apple", apple},
        {"banana", banana},
        {"grape", grape},
        {"melon", melon},
        {"peach", peach},
        {"pine", pineapple},
        {"pear", apple},
        {"chestnut", chestnut},
        {"pumpkin", pumpkin},
        {"potato", [](const Canvas& c, const Color& col) { root(c, col, 0); }},
        {"carrot", carrot},
        {"tomato", tomato},
        {"corn", corn},
        {"leafy", leafy},
        {"bottle", bottle},
        {"cup", cupShape},
        {"cheese", cheese},
        {"butter", butter},
        {"egg", egg},
        {"jar", jar},
        {"powder", powder},
        {"pod", pod},
        {"nut", nut},
        {"sack", sack},
        {"block", block},
        {"bean", bean},
    };
    return table;
}

// Ingredients that share a container (sacks of flour, bottles, bowls of powder) get a label
// in their own colour with an emblem chosen by ID, so that no two look alike.
void decorate(const Canvas& c, const std::string& kind, const Color& col, int id) {
    const char* tones[] = {"rose", "sea", "leaf", "honey", "grape", "orange"};
    // The remainder picks the tone and the quotient, further down, the emblem, so the pairs repeat
    // after 24 IDs. ID 8 gives "leaf" (8 % 6 = 2) and the heart (8 / 6 = 1); ID 32 gives the same
    // pair. The ID must not be negative, as the index would then be too.
    const Color tone = Color::parse(tones[id % 6]);
    cairo_t* cr = c.cr();
    double x = 0.0;
    double y = 0.0;
    if (kind == "sack") {
        c.softEllipse(150, 190, 58, 50, col.mix(Color::parse("white"), 0.2), tone, 5.0);
        x = 150;
        y = 190;
    } else if (kind == "bottle") {
        c.softRoundedBox(85, 160, 130, 60, 12, tone.shade(0.55), kOutline, 4.0);
        x = 150;
        y = 190;
    } else if (kind == "powder") {
        cairo_new_path(cr);
        // The band follows the bowl drawn by powder(), which at y 205 reaches from about x 61 to
        // 239.
        cairo_move_to(cr, 60, 205);
        cairo_curve_to(cr, 100, 230, 200, 230, 240, 205);
        c.strokeKeep(tone, 10.0);
        cairo_new_path(cr);
        return;
    } else {
        // Other kinds keep their shape as it is.
        return;
    }
    // Every emblem only adds to the path; the fill after the switch paints whichever was chosen.
    cairo_new_path(cr);
    switch ((id / 6) % 4) {
        case 0:
            c.star(x, y, 22, 10, 5);
            break;
        case 1:
            // A heart: from the point at the bottom up the left side to the notch at y - 8, then
            // down the right side.
            cairo_move_to(cr, x, y + 18);
            cairo_curve_to(cr, x - 30, y, x - 16, y - 24, x, y - 8);
            cairo_curve_to(cr, x + 16, y - 24, x + 30, y, x, y + 18);
            break;
        case 2:
            c.ellipse(x, y, 18, 18);
            break;
        default:
            c.star(x, y, 22, 14, 8);
            break;
    }
    c.setColor(tone);
    cairo_fill(cr);
}

void plateName(const Canvas& c, const ImageEntry& entry, PaintContext& context) {
    const MatInfo mat = context.catalog().mat(entry.myNumber);
    // The language is used directly as an index, so it must be one for which the catalog holds a
    // name slot.
    std::string name = mat.myNames[static_cast<size_t>(entry.myLanguage)];
    if (name.empty() && !mat.myNames[0].empty() && entry.myLanguage == 3) {
        // The English catalog is translated entry by entry, and the game shows an ingredient
        // not translated yet by its Japanese name: its plate says the same.
        name = mat.myNames[0];
    } else if (name.empty() && !mat.myNames[0].empty()) {
        // A plate in another language's words would be wrong; the catalog must be completed.
        context.problem(entry.myAtlas + "#" + entry.myPath + ": the catalog has no name of " +
                        "this ingredient in the plate's language");
        name = mat.myNames[0];
    }
    // Reached when the Japanese name is empty as well. This case records no problem; ingredient 12
    // simply reads "No.12".
    if (name.empty()) {
        // Without a catalog the plate shows the ingredient's number.
        name = "No." + std::to_string(entry.myNumber);
    }
    const double w = c.width();
    const double h = c.height();
    const char* tones[] = {"vanilla", "lemon", "pink", "mint", "peach", "lavender"};
    const Color base =
        Color::parse(tones[mat.myCategory >= 1 && mat.myCategory <= 5 ? mat.myCategory : 0]);
    c.softRoundedBox(0, 0, w, h, h / 2.0, base, kOutline, 2.0);
    TextStyle style;
    style.myLanguage = textLanguageOf(entry.myLanguage);
    style.mySize = h * 0.58;
    style.myFill = Color::parse("ink");
    style.myLineSpacing = 1.0;
    // The plate's ends are half circles of radius h / 2, so the text is inset by 0.35 h on either
    // side. A plate of 200 by 40 leaves a box of 172 by 34 starting at (14, 1), with text of size
    // 23.2.
    context.drawText(c, entry.myAtlas + "#" + entry.myPath, name, h * 0.35, 1.0, w - h * 0.7,
                     h - 6.0, style);
}

}  // namespace

bool IngredientPainter::paint(const Canvas& c, const ImageEntry& entry, PaintContext& context) {
    if (entry.myKind == "matplate") {
        plateName(c, entry, context);
        return true;
    }
    if (entry.myKind != "ingredient") {
        // Nothing has been drawn yet, so the caller is free to offer the image to another painter.
        return false;
    }
    const MatInfo mat = context.catalog().mat(entry.myNumber);
    // The kind and colour come from the Japanese name whatever the image's language is, so the
    // picture is the same in each of them.
    const Flavor flavor = Flavor::of(mat.myNames[0], mat.myCategory, entry.myNumber);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Width and height are scaled separately, so an image that is not square stretches the
    // drawing. At 150 by 150 the factor is 0.5 and the shadow's centre (150, 272) lands on pixel
    // (75, 136).
    cairo_scale(cr, c.width() / 300.0, c.height() / 300.0);
    c.ellipse(150, 272, 110, 16);
    c.setColor(Color{0.35, 0.2, 0.1, 0.16});
    cairo_fill(cr);
    auto it = shapes().find(flavor.myKind);
    if (it != shapes().end()) {
        it->second(c, flavor.myColor);
    } else {
        round(c, flavor.myColor);
    }
    // This has to follow the shape, which would otherwise cover the label, and precede the
    // restore, because it uses the same 300-unit coordinates.
    decorate(c, flavor.myKind, flavor.myColor, entry.myNumber);
    cairo_restore(cr);
    return true;
}
