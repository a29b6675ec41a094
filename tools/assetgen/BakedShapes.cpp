/*
 * Paints baked sweets with cairo, one function per shape, chosen by the switch in
 * BakedShapes::draw. The functions paint from back to front: the plate or shadow first, then the
 * body, then the toppings, since later paint covers earlier paint. Sizes come from the width and
 * height in the SweetLook, mostly as the smaller of two fractions, so that a wide or a tall space
 * does not stretch the sweet. Positions are measured from myCx and upwards from myBottom, with y
 * growing downwards. All shapes build on cairo's single current path, so each function has to
 * clear a kept outline before it starts the next part.
 */
#include "BakedShapes.h"

#include <algorithm>
#include <cmath>

#include "SweetParts.h"

using namespace SweetParts;

namespace {

// Shared by several cookies, the chiffon cake and the bean paste sandwich. It is built before main
// runs, so Color::parse must not depend on anything that main sets up.
const Color kBiscuit = Color::parse("honey").mix(Color::parse("sand"), 0.5);

// Places n small round cookies in two rows on a plate and draws each with `one`.
template <typename Draw>
void cookiePlate(const Canvas& c, const SweetLook& l, int n, double r, Draw one) {
    // The plate goes down first, then the back row, then the front row, so that the front cookies
    // cover the lower part of those behind them.
    plateUnder(c, l);
    // Height of the front row's centres: with r = 20 they lie 36 above myBottom, and the back row
    // another 15 higher.
    const double base = l.myBottom - 24.0 - r * 0.6;
    // Integer halving gives the front row the odd cookie. For n = 5 the back row has two, at
    // -0.95r and +0.95r, and the front row three, at -1.9r, 0 and +1.9r, so the back ones show
    // through the gaps. For n = 6 both rows have three and stand right behind each other. The step
    // of 1.9r is a little less than a cookie's width, so neighbours overlap slightly.
    const int back = n / 2;
    for (int i = 0; i < back; ++i) {
        one(l.myCx + (i - (back - 1) / 2.0) * r * 1.9, base - r * 0.75, r);
    }
    const int front = n - back;
    for (int i = 0; i < front; ++i) {
        one(l.myCx + (i - (front - 1) / 2.0) * r * 1.9, base, r);
    }
}

double cookieRadius(const SweetLook& l) {
    // Three cookies in a row take 2 * 1.9r + 2r = 5.8r, which at 0.15 of the width is 87 percent
    // of it. The second limit holds in low spaces: a width of 200 and a height of 80 give min(30,
    // 24) = 24.
    return std::min(l.myW * 0.15, l.myH * 0.3);
}

// Piped butter cookies: rosettes with ridged petals.
void butterCookies(const Canvas& c, const SweetLook& l) {
    cairo_t* cr = c.cr();
    cookiePlate(c, l, 5, cookieRadius(l), [&](double x, double y, double r) {
        c.star(x, y, r, r * 0.72, 8);
        c.fillVertical(y - r, y + r, kBiscuit.shade(0.35), kBiscuit.shade(-0.1));
        c.strokeKeep(kOutline, 2.5);
        // The star's outline is still the current path here. Without this the ridges would be
        // added to it, and the caramel stroke would go round the whole rosette again.
        cairo_new_path(cr);
        // Eight ridges, 45 degrees apart, run from 0.2r to 0.75r. The quarter turn subtracted
        // makes the first point straight up; k = 2 gives angle 0, which points right.
        for (int k = 0; k < 8; ++k) {
            const double a = 2.0 * M_PI * k / 8.0 - M_PI / 2.0;
            cairo_move_to(cr, x + std::cos(a) * r * 0.2, y + std::sin(a) * r * 0.2);
            cairo_line_to(cr, x + std::cos(a) * r * 0.75, y + std::sin(a) * r * 0.75);
        }
        c.strokeKeep(Color::parse("caramel").withAlpha(0.6), 2.5);
        cairo_new_path(cr);
    });
}

// Pinwheel cookies: a spiral of cinnamon dough in plain dough.
void pinwheelCookies(const Canvas& c, const SweetLook& l) {
    cairo_t* cr = c.cr();
    cookiePlate(c, l, 5, cookieRadius(l), [&](double x, double y, double r) {
        c.softEllipse(x, y, r, r * 0.92, Color::parse("vanilla"), kOutline, 2.5);
        cairo_new_path(cr);
        // The radius grows evenly with the angle over two full turns: 0 at the start, 0.4r after
        // one turn and almost 0.8r at the end. The first cairo_line_to on an empty path only sets
        // the starting point, so the path has to be cleared before the loop. The factor 0.92
        // flattens the spiral just as much as the dough.
        for (double t = 0.0; t < 4.0 * M_PI; t += 0.15) {
            const double rr = r * 0.8 * t / (4.0 * M_PI);
            cairo_line_to(cr, x + std::cos(t) * rr, y + std::sin(t) * rr * 0.92);
        }
        // Turns lie 0.4r apart and the line is 0.16r thick, so about 0.24r of plain dough stays
        // visible between them.
        c.strokeKeep(Color::parse("cocoa").shade(0.1), r * 0.16);
        cairo_new_path(cr);
    });
}

// Cookies with a whole almond pressed into each.
void almondCookies(const Canvas& c, const SweetLook& l) {
    cairo_t* cr = c.cr();
    cookiePlate(c, l, 5, cookieRadius(l), [&](double x, double y, double r) {
        c.softEllipse(x, y, r, r * 0.9, kBiscuit, kOutline, 2.5);
        // The almond is laid out upright round the origin and turned by the transform, about 34
        // degrees with its top to the left. Cairo fixes points in place as they are added and does
        // not save the path with the state, so after the restore the tilted outline is still
        // there, while the gradient and the line run in plain coordinates.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, -0.6);
        cairo_move_to(cr, 0.0, -r * 0.55);
        // Two mirrored curves, down the right side and back up the left, meet in a point at each
        // end; the widest part lies below the middle.
        cairo_curve_to(cr, r * 0.45, -r * 0.2, r * 0.35, r * 0.4, 0.0, r * 0.55);
        cairo_curve_to(cr, -r * 0.35, r * 0.4, -r * 0.45, -r * 0.2, 0.0, -r * 0.55);
        cairo_restore(cr);
        c.fillVertical(y - r, y + r, Color::parse("caramel"), Color::parse("cocoa"));
        c.strokeKeep(kOutline, 2.0);
        cairo_new_path(cr);
    });
}

// Thumbprint cookies with a bright jam centre.
void jamCookies(const Canvas& c, const SweetLook& l) {
    // The jam starts from the sweet's own accent colour and is pulled towards red, so different
    // sweets get different centres that still look like jam.
    const Color jam = l.myAccent.mix(Color::parse("red"), 0.6);
    cookiePlate(c, l, 5, cookieRadius(l), [&](double x, double y, double r) {
        c.softEllipse(x, y, r, r * 0.9, kBiscuit.shade(0.1), kOutline, 2.5);
        // The pool is half as wide as the cookie and sits slightly above its centre, which leaves
        // a thicker rim of dough in front.
        c.softEllipse(x, y - r * 0.05, r * 0.5, r * 0.42, jam, kOutline, 2.0);
    });
}

// Snowball cookies: round balls rolled in roasted soy flour.
void snowballCookies(const Canvas& c, const SweetLook& l) {
    cairo_t* cr = c.cr();
    const Color dust = Color::parse("sand").mix(Color::parse("honey"), 0.35);
    // Six balls make two full rows of three. They are drawn 15 percent smaller than the flat
    // cookies because they are as tall as they are wide.
    cookiePlate(c, l, 6, cookieRadius(l) * 0.85, [&](double x, double y, double r) {
        c.softEllipse(x, y - r * 0.2, r, r, dust, kOutline, 2.5);
        // Specks are laid out like sunflower seeds: each turns on by about 137 degrees, and the
        // square root keeps them evenly dense. The first lies 0.175r from the ball's centre and
        // the last about 0.68r, so none leaves the ball.
        for (int i = 0; i < 8; ++i) {
            const double a = i * 2.39;
            const double rr = r * 0.7 * std::sqrt((i + 0.5) / 8.0);
            c.ellipse(x + std::cos(a) * rr, y - r * 0.2 + std::sin(a) * rr, 2.0, 2.0);
        }
        // The loop only gathered ellipses in the path; this single fill paints all the specks.
        c.setColor(Color::parse("caramel"));
        cairo_fill(cr);
    });
}

// Icebox cookies: squares of cocoa and plain dough in a checkerboard.
void checkerCookies(const Canvas& c, const SweetLook& l) {
    cairo_t* cr = c.cr();
    cookiePlate(c, l, 5, cookieRadius(l), [&](double x, double y, double r) {
        const double s = r * 1.5;
        c.softRoundedBox(x - s / 2.0, y - s / 2.0, s, s, 4.0, Color::parse("choco"), kOutline, 2.5);
        // Five of the nine cells, the corners and the middle, get plain dough; the others show the
        // cocoa square beneath. The step of 0.27s against a size of 0.26s leaves a hairline
        // between cells, and the grid runs from -0.4s to +0.4s, so a cocoa border stays round it.
        // With r = 20, s is 30 and a cell 7.8.
        for (int i = 0; i < 3; ++i) {
            for (int k = 0; k < 3; ++k) {
                if ((i + k) % 2 == 0) {
                    cairo_rectangle(cr, x - s * 0.4 + i * s * 0.27, y - s * 0.4 + k * s * 0.27,
                                    s * 0.26, s * 0.26);
                }
            }
        }
        c.setColor(Color::parse("vanilla"));
        cairo_fill(cr);
    });
}

// A gingerbread man with white icing, lying on a plate.
void gingerbread(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    // Everything on the figure is a fraction of s. The two men stand 2.2s apart and their arms
    // reach 0.8s to each side, so 0.6s stays free between the hands.
    const double s = std::min(l.myW * 0.22, l.myH * 0.3);
    for (int k = 0; k < 2; ++k) {
        const double x = l.myCx + (k ? s * 1.1 : -s * 1.1);
        const double y = l.myBottom - 24.0 - s * 1.3 + (k ? s * 0.1 : 0.0);
        const Color dough = Color::parse("caramel").shade(k ? -0.05 : 0.05);
        // Head, body, arms and both legs are gathered into one path, so they can be outlined and
        // filled as a single silhouette.
        cairo_new_path(cr);
        c.ellipse(x, y - s * 0.75, s * 0.4, s * 0.36);
        c.roundedRect(x - s * 0.36, y - s * 0.45, s * 0.72, s * 0.85, s * 0.2);
        c.roundedRect(x - s * 0.8, y - s * 0.4, s * 1.6, s * 0.3, s * 0.15);
        cairo_save(cr);
        // Each leg hangs from its own hip point and is turned about it, the left one by +0.35 and
        // the right one by -0.35, which spreads the feet outwards. Restoring the transform leaves
        // the points already added where they are.
        cairo_translate(cr, x - s * 0.2, y + s * 0.35);
        cairo_rotate(cr, 0.35);
        c.roundedRect(-s * 0.15, -s * 0.1, s * 0.3, s * 0.72, s * 0.15);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, x + s * 0.2, y + s * 0.35);
        cairo_rotate(cr, -0.35);
        c.roundedRect(-s * 0.15, -s * 0.1, s * 0.3, s * 0.72, s * 0.15);
        cairo_restore(cr);
        // The outline is stroked before the fill, the reverse of the other shapes. The fill then
        // hides the inner half of the 5 wide line and all the lines where limbs cross the body,
        // leaving a 2.5 wide contour. Filling first would show every joint.
        c.setColor(kOutline);
        cairo_set_line_width(cr, 5.0);
        cairo_stroke_preserve(cr);
        c.setColor(dough);
        cairo_fill(cr);
        c.ellipse(x - s * 0.14, y - s * 0.8, s * 0.06, s * 0.06);
        c.ellipse(x + s * 0.14, y - s * 0.8, s * 0.06, s * 0.06);
        c.ellipse(x, y - s * 0.2, s * 0.07, s * 0.07);
        c.ellipse(x, y + s * 0.05, s * 0.07, s * 0.07);
        c.setColor(Color::parse("white"));
        cairo_fill(cr);
        // With y growing downwards, angles between 0 and pi lie below the centre, so the arc is a
        // smile. The fill before it emptied the path, so no line joins the arc to the buttons.
        cairo_arc(cr, x, y - s * 0.72, s * 0.18, 0.3, M_PI - 0.3);
        c.strokeKeep(Color::parse("white"), 2.5);
        cairo_new_path(cr);
        // The loop runs for -1 and +1 and mirrors the icing stripe from one wrist to the other.
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, x + side * s * 0.55, y - s * 0.35);
            cairo_line_to(cr, x + side * s * 0.7, y - s * 0.2);
        }
        c.strokeKeep(Color::parse("white"), 3.0);
        cairo_new_path(cr);
        c.ellipse(x, y - s * 0.42, s * 0.12, s * 0.06);
        c.setColor(Color::parse("red"));
        cairo_fill(cr);
    }
}

// A three-tier white wedding cake with piped beads, roses and a topper.
void weddingCake(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    // Width is tied to height as well, so the tiers keep their proportions. A space 200 wide and
    // 160 high gives w = min(160, 152) = 152 and a tier of min(35.2, 39.5) = 35.2, so three tiers
    // take about 106.
    const double w = std::min(l.myW * 0.8, l.myH * 0.95);
    const double tier = std::min(l.myH * 0.22, w * 0.26);
    double y = l.myBottom - 24.0;
    const double widths[] = {1.0, 0.72, 0.46};
    for (int k = 0; k < 3; ++k) {
        const double tw = w * widths[k];
        // Tiers are drawn from the bottom up, and each box reaches 4 below its own base. An upper
        // tier therefore covers the top edge of the one under it and no gap shows between them.
        c.softRoundedBox(l.myCx - tw / 2.0, y - tier, tw, tier + 4.0, 8.0, Color::parse("white"),
                         kOutline);
        // The tiers carry 11, 9 and 7 beads from bottom to top. The divisor is one less than the
        // number of beads, so the first and last land at -0.44 and +0.44 of the tier's width; both
        // expressions have to change together.
        for (int i = 0; i < 7 + (2 - k) * 2; ++i) {
            c.ellipse(l.myCx - tw * 0.44 + i * tw * 0.88 / (6 + (2 - k) * 2), y - tier + 4.0, 3.5,
                      3.5);
        }
        c.setColor(Color::parse("pink").shade(0.3));
        cairo_fill(cr);
        // Six swags of 0.16 of the width each run from -0.48 to +0.48. Both control points of a
        // curve are the same point, half way along and 0.3 of a tier lower, which makes each swag
        // hang evenly.
        cairo_move_to(cr, l.myCx - tw * 0.48, y - tier * 0.45);
        for (int i = 1; i <= 6; ++i) {
            cairo_curve_to(cr, l.myCx - tw * 0.48 + tw * 0.16 * (i - 0.5), y - tier * 0.15,
                           l.myCx - tw * 0.48 + tw * 0.16 * (i - 0.5), y - tier * 0.15,
                           l.myCx - tw * 0.48 + tw * 0.16 * i, y - tier * 0.45);
        }
        c.strokeKeep(Color::parse("pink"), 3.0);
        cairo_new_path(cr);
        // Moves up to the next tier's base. After the loop y is the top of the cake, which the
        // strawberries below rely on.
        y -= tier;
    }
    // The roses stand on the ledge of the bottom tier. The outer two, at 0.33w, straddle the edge
    // of the middle tier, which ends at 0.36w.
    for (int k = -1; k <= 1; ++k) {
        c.softEllipse(l.myCx + k * w * 0.33, l.myBottom - 24.0 - tier * 1.05, w * 0.05, w * 0.045,
                      Color::parse("rose"), kOutline, 2.0);
    }
    fruit(c, Fruit::Strawberry, l.myCx - w * 0.05, y - w * 0.05, w * 0.06);
    fruit(c, Fruit::Strawberry, l.myCx + w * 0.09, y - w * 0.04, w * 0.05);
}

// A chiffon cake: a tall ring with a hole, a wedge cut away, cream beside it.
void chiffonCake(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.78, l.myH * 1.3);
    const double h = std::min(l.myH * 0.5, w * 0.42);
    const double bottom = l.myBottom - 24.0;
    const double ry = w * 0.16;
    const Color sponge = l.myMain.mix(Color::parse("lemon"), 0.5).shade(0.3);
    // The side narrows by 6 at each end towards the plate. Its lower edge is a curve whose control
    // points lie ry lower, so it dips by three quarters of ry in the middle.
    cairo_move_to(cr, l.myCx - w / 2.0, bottom - h);
    cairo_line_to(cr, l.myCx - w / 2.0 + 6.0, bottom);
    cairo_curve_to(cr, l.myCx - w * 0.3, bottom + ry, l.myCx + w * 0.3, bottom + ry,
                   l.myCx + w / 2.0 - 6.0, bottom);
    cairo_line_to(cr, l.myCx + w / 2.0, bottom - h);
    cairo_close_path(cr);
    c.fillVertical(bottom - h, bottom, kBiscuit.shade(0.1), Color::parse("caramel"));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    // The top ellipse has the same width as the side and is centred on its flat upper edge, so it
    // hides that edge and its outline.
    c.ellipse(l.myCx, bottom - h, w / 2.0, ry);
    c.fillRadial(l.myCx, bottom - h, w / 2.0, sponge.shade(0.2), sponge);
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    // The tube's hole, and its inner wall.
    c.ellipse(l.myCx, bottom - h, w * 0.12, ry * 0.3);
    c.setColor(Color::parse("caramel").shade(-0.2));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 2.5);
    cairo_new_path(cr);
    // The multiplications and remainders scatter the crumbs without a random generator, so every
    // run paints the same picture. The x steps go 0, 37, 74, 11 and the y steps 0, 53, 6, 59
    // hundredths. As 37 and 53 share no factor with 100, values repeat only after 100 specks.
    for (int i = 0; i < 10; ++i) {
        c.ellipse(l.myCx - w * 0.38 + (i * 37 % 100) * w * 0.0076,
                  bottom - h + (i * 53 % 100) * ry * 0.005 - ry * 0.3, 2.5, 2.5);
    }
    c.setColor(sponge.shade(-0.15));
    cairo_fill(cr);
    cream(c, l.myCx + w * 0.3, bottom - h - ry * 0.2, w * 0.1, Color::parse("white"));
    accent(c, l, l.myCx + w * 0.3, bottom - h - ry * 0.55 - w * 0.06, w * 0.06, 1);
}

// A wedge of cheesecake: a crumb base, a pale body, a golden top, the fruit of its name.
void cheeseCake(const Canvas& c, const SweetLook& l, bool chocolate) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    // Every other wedge points the other way.
    cairo_save(cr);
    // The translation and the negative scale together map x to 2 * myCx - x, a mirror about the
    // sweet's centre line. The save stands before the test so that the restore at the end has a
    // partner in both cases.
    if (l.myVariant % 2 == 1) {
        cairo_translate(cr, 2.0 * l.myCx, 0.0);
        cairo_scale(cr, -1.0, 1.0);
    }
    const double w = std::min(l.myW * 0.82, l.myH * 1.3);
    const double h = std::min(l.myH * 0.42, w * 0.36);
    const double bottom = l.myBottom - 26.0;
    // The front face runs from x0 to x1, 0.72w wide, and the side face from x1 back to tip. Points
    // at the back are lifted by rise, which gives the slanted view.
    const double x0 = l.myCx - w * 0.5;
    const double x1 = l.myCx + w * 0.22;
    const double tip = l.myCx + w * 0.5;
    const double rise = w * 0.16;
    const Color body = chocolate ? Color::parse("cocoa").shade(-0.1)
                                 : Color::parse("lemon").mix(Color::parse("white"), 0.55);
    // The long side face, the cut face, then the top.
    cairo_move_to(cr, x1, bottom);
    cairo_line_to(cr, tip, bottom - rise);
    cairo_line_to(cr, tip, bottom - rise - h);
    cairo_line_to(cr, x1, bottom - h);
    cairo_close_path(cr);
    c.fillVertical(bottom - h, bottom, body.shade(-0.05), body.shade(-0.15));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    cairo_rectangle(cr, x0, bottom - h, x1 - x0, h);
    c.fillVertical(bottom - h, bottom, body.shade(0.3), body);
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    // The crumb base stays 1.5 inside the face, half of the 3 wide outline, so the line round the
    // face is not painted over.
    cairo_rectangle(cr, x0 + 1.5, bottom - h * 0.22, x1 - x0 - 3.0, h * 0.22 - 1.5);
    c.setColor(Color::parse("caramel").shade(-0.1));
    cairo_fill(cr);
    // The top shares its front edge with the cut face. The far left corner is lifted by 1.6 times
    // rise and the right one by 1.0, so the top narrows and slants towards the back.
    cairo_move_to(cr, x0, bottom - h);
    cairo_line_to(cr, x1, bottom - h);
    cairo_line_to(cr, tip, bottom - rise - h);
    cairo_line_to(cr, x0 + w * 0.3, bottom - rise * 1.6 - h);
    cairo_close_path(cr);
    // A baked top, a berry sauce on every other plain one, or the colour of its fruit.
    const bool baked = l.myFruit == Fruit::None || chocolate;
    // Tested in order: chocolate first, then a named fruit, then the variant. A plain cake without
    // fruit and with variant 3 gets the berry sauce and is also mirrored; with variant 2 it gets
    // the caramel top and faces the usual way.
    const Color top = chocolate         ? Color::parse("choco")
                      : !baked          ? fruitColor(l.myFruit, l.myMain)
                      : l.myVariant % 2 ? l.myAccent.mix(Color::parse("berry"), 0.5)
                                        : Color::parse("caramel");
    c.fillVertical(bottom - h - rise * 1.6, bottom - h, top.shade(0.25), top.shade(-0.05));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    if (!baked) {
        // The fruits climb with the slanted top: the first lies at 0.2w and half of rise, the
        // third at 0.64w and 0.9 of rise.
        for (int i = 0; i < 3; ++i) {
            fruit(c, l.myFruit, x0 + w * (0.2 + 0.22 * i), bottom - h - rise * (0.5 + 0.2 * i),
                  w * 0.065);
        }
    } else if (chocolate) {
        // Powdered sugar over the top, cream and a berry beside.
        for (int i = 0; i < 30; ++i) {
            const double x = x0 + w * 0.1 + (i * 37 % 100) * w * 0.007;
            const double y = bottom - h - rise * 0.2 - (i * 53 % 100) * rise * 0.012;
            // The sugar is scattered over an upright rectangle, while the top is a slanted shape.
            // Specks are added only where onDrawing agrees, so that the corners outside the cake
            // stay empty.
            if (onDrawing(c, x, y)) {
                c.ellipse(x, y, 2.5, 2.5);
            }
        }
        c.setColor(Color::parse("white"));
        cairo_fill(cr);
        cream(c, x0 + w * 0.45, bottom - h - rise * 0.7, w * 0.08, Color::parse("white"));
        fruit(c, Fruit::Berry, x0 + w * 0.6, bottom - h - rise * 0.9, w * 0.05);
    } else {
        cream(c, x0 + w * 0.45, bottom - h - rise * 0.7, w * 0.08, Color::parse("white"));
        leaves(c, x0 + w * 0.45, bottom - h - rise * 0.7 - w * 0.09, w * 0.06);
    }
    // Ends the mirroring; a missing restore would leave it on for whatever is painted next on this
    // canvas.
    cairo_restore(cr);
}

// Slices of a loaf cake standing before the loaf, the fruit of its name on the top.
void loafCake(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.62, l.myH * 1.0);
    const double h = std::min(l.myH * 0.48, w * 0.5);
    const double bottom = l.myBottom - 26.0;
    // The loaf starts 0.6w left of the centre and the slice ends 0.7w right of it, 1.3w together.
    // With w at most 0.62 of the width, the pair fits in about 81 percent of it.
    const double x = l.myCx - w * 0.6;
    cairo_move_to(cr, x, bottom);
    cairo_line_to(cr, x, bottom - h * 0.75);
    // The ends of the dome are at 0.75h and its control points at 1.15h, so the crown reaches
    // 0.75h + 0.75 * 0.4h = 1.05h. The fruits at the end are placed by that height.
    cairo_curve_to(cr, x + w * 0.2, bottom - h * 1.15, x + w * 0.8, bottom - h * 1.15, x + w,
                   bottom - h * 0.75);
    cairo_line_to(cr, x + w, bottom);
    cairo_close_path(cr);
    c.fillVertical(bottom - h, bottom, Color::parse("caramel").shade(0.1),
                   Color::parse("caramel").shade(-0.2));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    cairo_move_to(cr, x + w * 0.2, bottom - h * 0.95);
    cairo_line_to(cr, x + w * 0.8, bottom - h * 0.95);
    c.strokeKeep(l.myMain.shade(0.2), 6.0);
    cairo_new_path(cr);
    // The slice at the front shows the crumb.
    const double sx = l.myCx + w * 0.15;
    const double sw = w * 0.55;
    cairo_move_to(cr, sx, bottom);
    cairo_line_to(cr, sx, bottom - h * 0.75);
    cairo_curve_to(cr, sx + sw * 0.2, bottom - h * 1.1, sx + sw * 0.8, bottom - h * 1.1, sx + sw,
                   bottom - h * 0.75);
    cairo_line_to(cr, sx + sw, bottom);
    cairo_close_path(cr);
    c.fillVertical(bottom - h, bottom, l.myMain.mix(Color::parse("vanilla"), 0.5).shade(0.3),
                   l.myMain.mix(Color::parse("vanilla"), 0.5));
    // Both strokes follow the same kept path. The 2 wide outline runs down the middle of the 6
    // wide caramel line, leaving 2 of crust on each side of it.
    c.strokeKeep(Color::parse("caramel").shade(-0.2), 6.0);
    c.strokeKeep(kOutline, 2.0);
    cairo_new_path(cr);
    // Air holes of the crumb, scattered by the same kind of fixed steps over the slice only. They
    // are gathered in the path and painted by one fill.
    for (int i = 0; i < 7; ++i) {
        c.ellipse(sx + sw * 0.15 + (i * 37 % 100) * sw * 0.007,
                  bottom - h * 0.7 + (i * 53 % 100) * h * 0.006, sw * 0.05, sw * 0.04);
    }
    c.setColor(l.mySecond.shade(-0.2).withAlpha(0.7));
    cairo_fill(cr);
    accent(c, l, x + w * 0.3, bottom - h * 1.05, w * 0.1, 2);
    accent(c, l, x + w * 0.55, bottom - h * 1.1, w * 0.09, 2);
}

// Little lemon-shaped cakes under white icing, one cut to show the yellow crumb.
void lemonCakes(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double r = std::min(l.myW * 0.2, l.myH * 0.3);
    // The left cake is drawn first and sits 0.15r higher, so it seems to lie behind. The centres
    // are 2r apart but each cake is 2.3r wide, so the right one covers 0.3r of it.
    for (int k = 0; k < 2; ++k) {
        const double x = l.myCx + (k ? r * 1.0 : -r * 1.0);
        const double y = l.myBottom - 26.0 - r * 0.65 - (k ? 0.0 : r * 0.15);
        cairo_new_path(cr);
        cairo_move_to(cr, x - r * 1.15, y);
        // Two curves share their end points, which gives the pointed ends of a lemon. The upper
        // one bulges by about 0.68r and the lower by 0.45r, so the cake looks flatter underneath.
        cairo_curve_to(cr, x - r * 0.9, y - r * 0.9, x + r * 0.9, y - r * 0.9, x + r * 1.15, y);
        cairo_curve_to(cr, x + r * 0.9, y + r * 0.6, x - r * 0.9, y + r * 0.6, x - r * 1.15, y);
        c.fillVertical(y - r, y + r, Color::parse("lemon").shade(0.2), Color::parse("honey"));
        c.strokeKeep(kOutline, 3.0);
        cairo_new_path(cr);
        cairo_move_to(cr, x - r * 0.95, y - r * 0.2);
        cairo_curve_to(cr, x - r * 0.7, y - r * 0.75, x + r * 0.7, y - r * 0.75, x + r * 0.95,
                       y - r * 0.2);
        // The way back along the icing's lower edge is made of two curves meeting at the middle.
        // Their control points lie above and below each other in turn, which makes the edge wavy
        // like running icing.
        cairo_curve_to(cr, x + r * 0.5, y - r * 0.05, x + r * 0.3, y + r * 0.1, x, y - r * 0.1);
        cairo_curve_to(cr, x - r * 0.3, y + r * 0.1, x - r * 0.5, y - r * 0.05, x - r * 0.95,
                       y - r * 0.2);
        c.setColor(Color::parse("white"));
        cairo_fill_preserve(cr);
        c.strokeKeep(kOutline, 2.0);
        cairo_new_path(cr);
    }
    // The lemon comes after both cakes because it rests over the place where they meet.
    fruit(c, Fruit::Lemon, l.myCx, l.myBottom - 26.0 - r * 1.3, r * 0.35);
    leaves(c, l.myCx + r * 0.45, l.myBottom - 26.0 - r * 1.5, r * 0.3);
}

// An opera slice: thin dark layers of sponge, coffee cream and ganache, glossy top, gold leaf.
void operaSlice(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.7, l.myH * 1.2);
    const double h = std::min(l.myH * 0.45, w * 0.42);
    const double bottom = l.myBottom - 26.0;
    const double x = l.myCx - w / 2.0;
    // Depth of the slice: the back edge is d to the right and 0.7d up.
    const double d = w * 0.14;
    // This outline takes in the top and the right side at once. The front and the top are painted
    // later in their own colours, so in the end only the side keeps this dark one.
    cairo_move_to(cr, x, bottom - h);
    cairo_line_to(cr, x + d, bottom - h - d * 0.7);
    cairo_line_to(cr, x + w + d, bottom - h - d * 0.7);
    cairo_line_to(cr, x + w + d, bottom - d * 0.7);
    cairo_line_to(cr, x + w, bottom);
    cairo_line_to(cr, x + w, bottom - h);
    cairo_close_path(cr);
    c.setColor(Color::parse("choco").shade(-0.2));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    const Color layers[] = {Color::parse("choco"),
                            Color::parse("cocoa").shade(0.1),
                            Color::parse("caramel").shade(-0.1),
                            Color::parse("cocoa").shade(0.1),
                            Color::parse("caramel").shade(-0.1),
                            Color::parse("cocoa")};
    // The loop runs over all six entries of layers, listed from top to bottom, so the two counts
    // must stay equal. Each band is 0.5 taller than its share to leave no seam, and the next band
    // covers the surplus. With h = 60 the bands start every 10.
    for (int k = 0; k < 6; ++k) {
        cairo_rectangle(cr, x, bottom - h + h * k / 6.0, w, h / 6.0 + 0.5);
        c.setColor(layers[k]);
        cairo_fill(cr);
    }
    // The bands have painted over the inner half of the front's left edge and top edge, so the
    // face gets its outline only now.
    cairo_rectangle(cr, x, bottom - h, w, h);
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    cairo_move_to(cr, x, bottom - h);
    cairo_line_to(cr, x + d, bottom - h - d * 0.7);
    cairo_line_to(cr, x + w + d, bottom - h - d * 0.7);
    cairo_line_to(cr, x + w, bottom - h);
    cairo_close_path(cr);
    c.fillVertical(bottom - h - d, bottom - h, Color::parse("cocoa"), Color::parse("choco"));
    c.strokeKeep(kOutline, 2.5);
    cairo_new_path(cr);
    c.star(x + w * 0.6, bottom - h - d * 0.35, w * 0.07, w * 0.035, 4);
    c.setColor(Color::parse("gold"));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 1.5);
    cairo_new_path(cr);
    // A half transparent white stroke on the left of the top stands for the shine of the glaze.
    cairo_move_to(cr, x + w * 0.1, bottom - h - d * 0.3);
    cairo_line_to(cr, x + w * 0.4, bottom - h - d * 0.3);
    c.strokeKeep(Color::parse("white").withAlpha(0.35), 3.0);
    cairo_new_path(cr);
}

// The king's galette: a golden puff pastry disc scored in curves, a paper crown on it.
void galetteRois(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double w = l.myW * 0.84;
    const double ry = std::min(w * 0.24, l.myH * 0.28);
    const double side = std::min(26.0, l.myH * 0.14);
    const double topY = l.myBottom - 26.0 - side;
    const Color crust = Color::parse("honey").mix(Color::parse("caramel"), 0.5);
    // The thick disc is made of three parts: a lower ellipse, a rectangle that joins it to the
    // upper one, and the upper ellipse over both. The rectangle hides the back half of the lower
    // ellipse's outline, which should not be seen through the crust.
    c.softEllipse(l.myCx, topY + side, w / 2.0, ry, crust.shade(-0.2), kOutline);
    cairo_rectangle(cr, l.myCx - w / 2.0, topY, w, side);
    c.setColor(crust.shade(-0.2));
    cairo_fill(cr);
    c.softEllipse(l.myCx, topY, w / 2.0, ry, crust.shade(0.1), kOutline);
    // The scoring curves run out to 0.55w, past the rim at 0.5w, and the clip cuts them off a
    // little inside it. The clip lasts until the restore; without that the crown would be cut to
    // the same ellipse.
    cairo_save(cr);
    c.ellipse(l.myCx, topY, w / 2.0 - 6.0, ry - 4.0);
    cairo_clip(cr);
    // Twelve curves leave the centre 30 degrees apart. Their control points are turned ahead by
    // 0.6 and 0.3 radians, which fades out towards the rim and bends every line the same way.
    for (int k = 0; k < 12; ++k) {
        const double a = 2.0 * M_PI * k / 12.0;
        cairo_move_to(cr, l.myCx, topY);
        cairo_curve_to(cr, l.myCx + std::cos(a + 0.6) * w * 0.2,
                       topY + std::sin(a + 0.6) * ry * 0.4, l.myCx + std::cos(a + 0.3) * w * 0.4,
                       topY + std::sin(a + 0.3) * ry * 0.8, l.myCx + std::cos(a) * w * 0.55,
                       topY + std::sin(a) * ry * 1.1);
    }
    c.strokeKeep(Color::parse("caramel").shade(-0.3), 3.0);
    cairo_new_path(cr);
    cairo_restore(cr);
    // The paper crown stands on the galette.
    const double cw = w * 0.3;
    const double ch = std::min(l.myH * 0.3, cw * 0.7);
    const double cb = topY - ry * 0.2;
    // The outline goes up the left edge, down to 0.55 of the height, up to a middle point slightly
    // taller than the outer two, and down again in mirror image.
    cairo_move_to(cr, l.myCx - cw / 2.0, cb);
    cairo_line_to(cr, l.myCx - cw / 2.0, cb - ch);
    cairo_line_to(cr, l.myCx - cw / 4.0, cb - ch * 0.55);
    cairo_line_to(cr, l.myCx, cb - ch * 1.05);
    cairo_line_to(cr, l.myCx + cw / 4.0, cb - ch * 0.55);
    cairo_line_to(cr, l.myCx + cw / 2.0, cb - ch);
    cairo_line_to(cr, l.myCx + cw / 2.0, cb);
    cairo_close_path(cr);
    c.fillVertical(cb - ch, cb, Color::parse("gold").shade(0.3), Color::parse("gold"));
    c.strokeKeep(kOutline, 2.5);
    cairo_new_path(cr);
    for (int k = -1; k <= 1; ++k) {
        c.ellipse(l.myCx + k * cw * 0.28, cb - ch * 0.25, 4.0, 4.0);
    }
    c.setColor(Color::parse("red"));
    cairo_fill(cr);
}

// Financiers: little golden ingots of brown-butter cake, almonds flaked on top.
void financiers(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.34, l.myH * 0.7);
    const double h = w * 0.4;
    // The middle ingot is lifted by 0.8h, so it seems to rest on the other two. The loop runs from
    // left to right, which lets the third one cover its lower right corner.
    for (int k = 0; k < 3; ++k) {
        const double x = l.myCx + (k - 1) * w * 0.75 - w / 2.0 + (k == 1 ? 0.0 : w * 0.1);
        const double y = l.myBottom - 24.0 - h - (k == 1 ? h * 0.8 : 0.0);
        // The top edge is 0.1w shorter at each end than the base, which gives the shape of an
        // ingot.
        cairo_move_to(cr, x, y + h);
        cairo_line_to(cr, x + w * 0.1, y);
        cairo_line_to(cr, x + w * 0.9, y);
        cairo_line_to(cr, x + w, y + h);
        cairo_close_path(cr);
        c.fillVertical(y, y + h, Color::parse("honey").shade(0.15), Color::parse("caramel"));
        c.strokeKeep(kOutline, 2.5);
        cairo_new_path(cr);
        cairo_move_to(cr, x + w * 0.15, y + h * 0.3);
        cairo_line_to(cr, x + w * 0.85, y + h * 0.3);
        c.strokeKeep(Color::parse("white").withAlpha(0.5), 3.0);
        cairo_new_path(cr);
        // Flakes at 0.28, 0.5 and 0.72 of the width are even about the middle. They sit on the
        // upper edge and reach a little beyond it.
        for (int i = 0; i < 3; ++i) {
            c.ellipse(x + w * (0.28 + 0.22 * i), y + h * 0.05, w * 0.07, w * 0.03);
        }
        c.setColor(Color::parse("sand"));
        cairo_fill_preserve(cr);
        c.strokeKeep(kOutline, 1.5);
        cairo_new_path(cr);
    }
}

// Castella: slices of honey sponge with their dark baked top and bottom, on paper.
void castella(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.3, l.myH * 0.6);
    const double h = std::min(l.myH * 0.5, w * 1.1);
    const double bottom = l.myBottom - 26.0;
    // Slices are 0.9w wide and start every 0.98w, so a gap of 0.08w stays between them. Together
    // they take 2.86w, at most 86 percent of the space.
    for (int k = 0; k < 3; ++k) {
        const double x = l.myCx - w * 1.45 + k * w * 0.98;
        const double y = bottom - h - (k == 1 ? 4.0 : 0.0);
        c.roundedRect(x, y, w * 0.9, h, 4.0);
        c.fillVertical(y, y + h, Color::parse("lemon").shade(0.2),
                       Color::parse("honey").shade(0.1));
        c.strokeKeep(kOutline, 2.5);
        cairo_new_path(cr);
        // Both crust bands stay 1.5 inside the slice, clear of most of its 2.5 wide outline. The
        // lower band starts at 0.9h and is shortened by the same 1.5.
        cairo_rectangle(cr, x + 1.5, y + 1.5, w * 0.9 - 3.0, h * 0.16);
        c.setColor(Color::parse("cocoa").shade(0.1));
        cairo_fill(cr);
        cairo_rectangle(cr, x + 1.5, y + h * 0.9, w * 0.9 - 3.0, h * 0.1 - 1.5);
        c.setColor(Color::parse("caramel").shade(-0.1));
        cairo_fill(cr);
        // Smaller remainders keep the bubbles within the sponge: x moves by 0, 37, 14, 51, 28 and
        // 5 hundredths of the width, and y by 3 hundredths of the height each time. They end up
        // between 0.3h and 0.45h, below the dark top band.
        for (int i = 0; i < 6; ++i) {
            c.ellipse(x + w * (0.15 + (i * 37 % 60) * 0.01), y + h * (0.3 + (i * 53 % 50) * 0.01),
                      2.0, 2.0);
        }
        c.setColor(Color::parse("honey").shade(-0.15));
        cairo_fill(cr);
    }
}

// A cream puff: a golden choux, its cap lifted over a heap of custard cream, sugar dusted.
void creamPuff(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double r = std::min(l.myW * 0.32, l.myH * 0.42);
    const double cy = l.myBottom - 26.0 - r * 0.45;
    const Color choux = Color::parse("honey").mix(Color::parse("caramel"), 0.4);
    // The lower half comes first, the cream over it and the cap last, so the cream shows only in
    // the opening between the two halves.
    c.softEllipse(l.myCx, cy, r, r * 0.55, choux, kOutline);
    cream(c, l.myCx, cy - r * 0.45, r * 0.55, Color::parse("lemon").shade(0.55));
    // The cap is drawn about its own origin and tilted by about 14 degrees, left side down. The
    // transform is undone before painting, so the gradient still runs straight down the page.
    cairo_save(cr);
    cairo_translate(cr, l.myCx + r * 0.1, cy - r * 0.85);
    cairo_rotate(cr, -0.25);
    cairo_move_to(cr, -r * 0.85, r * 0.15);
    cairo_curve_to(cr, -r * 0.8, -r * 0.6, r * 0.8, -r * 0.6, r * 0.85, r * 0.15);
    cairo_curve_to(cr, r * 0.4, r * 0.3, -r * 0.4, r * 0.3, -r * 0.85, r * 0.15);
    cairo_restore(cr);
    c.fillVertical(cy - r * 1.4, cy - r * 0.6, choux.shade(0.25), choux.shade(-0.1));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    for (int i = 0; i < 16; ++i) {
        const double x = l.myCx - r * 0.6 + (i * 37 % 100) * r * 0.013;
        const double y = cy - r * 1.15 + (i * 53 % 100) * r * 0.003;
        // The cap is curved and tilted, while the sugar is scattered over a plain rectangle, so
        // each speck is tested before it is added.
        if (onDrawing(c, x, y)) {
            c.ellipse(x, y, 2.5, 2.5);
        }
    }
    c.setColor(Color::parse("white"));
    cairo_fill(cr);
}

// An eclair: a long choux bar under shiny chocolate, a stripe of white icing over it.
void eclair(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double w = l.myW * 0.8;
    const double h = std::min(l.myH * 0.3, w * 0.22);
    // The second bar is drawn over the first, 0.85h higher and 0.06w to the right, and covers a
    // strip of 0.15h of it. Each bar is 0.94w long, so the pair fills exactly w.
    for (int k = 0; k < 2; ++k) {
        const double y = l.myBottom - 26.0 - h - k * h * 0.85;
        const double x = l.myCx - w / 2.0 + k * w * 0.06;
        c.softRoundedBox(x, y, w * 0.94, h, h * 0.5,
                         Color::parse("honey").mix(Color::parse("caramel"), 0.4), kOutline);
        // The chocolate starts 3 above the bar and stays 4 inside its ends, so it looks poured on
        // and covers about the upper half.
        c.roundedRect(x + 4.0, y - 3.0, w * 0.94 - 8.0, h * 0.55, h * 0.3);
        c.fillVertical(y - 3.0, y + h * 0.5, Color::parse("cocoa"), Color::parse("choco"));
        c.strokeKeep(kOutline, 2.5);
        cairo_new_path(cr);
        drizzle(c, x + w * 0.12, x + w * 0.82, y + h * 0.08, h * 0.06, Color::parse("white"), 3.0);
    }
}

// A mille-feuille slice: three layers of flaky pastry with cream between, feathered icing.
void millefeuille(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.7, l.myH * 1.2);
    const double h = std::min(l.myH * 0.55, w * 0.5);
    const double bottom = l.myBottom - 26.0;
    const double x = l.myCx - w / 2.0;
    const double layer = h / 5.0;
    // Counting from the plate, even layers are pastry and odd ones cream, so pastry lies at the
    // bottom and at the top. With h = 60 a layer is 12 high. Each reaches 1 further down than its
    // share, into the layer already painted, which closes the seam.
    for (int k = 0; k < 5; ++k) {
        const double y = bottom - (k + 1) * layer;
        const bool pastry = k % 2 == 0;
        c.roundedRect(x, y, w, layer + 1.0, pastry ? 3.0 : 1.0);
        if (pastry) {
            c.fillVertical(y, y + layer, Color::parse("honey"), Color::parse("caramel"));
        } else {
            c.setColor(Color::parse("lemon").shade(0.5));
            cairo_fill_preserve(cr);
        }
        c.strokeKeep(kOutline, 2.0);
        cairo_new_path(cr);
        if (pastry) {
            // Seven slanted lines suggest the flakes. The count starts at 1 and stops before 8 to
            // keep them off the two ends.
            for (int i = 1; i < 8; ++i) {
                cairo_move_to(cr, x + w * i / 8.0, y + 3.0);
                cairo_line_to(cr, x + w * i / 8.0 - 4.0, y + layer - 3.0);
            }
            c.strokeKeep(Color::parse("caramel").shade(-0.3).withAlpha(0.5), 2.0);
            cairo_new_path(cr);
        } else {
            // The berries are painted with their own cream layer, before the pastry above it, and
            // their size of 0.45 of a layer keeps them within the cream.
            for (int i = 0; i < 4; ++i) {
                fruit(c, Fruit::Strawberry, x + w * (0.15 + 0.23 * i), y + layer * 0.5,
                      layer * 0.45);
            }
        }
    }
    const double top = bottom - h;
    // The icing reaches from half a layer above the pastry to a tenth of a layer below its upper
    // edge, so it hides the outline there.
    c.roundedRect(x, top - layer * 0.5, w, layer * 0.6, 3.0);
    c.setColor(Color::parse("white"));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 2.0);
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, x + w * (0.15 + 0.23 * i), top - layer * 0.45);
        cairo_line_to(cr, x + w * (0.15 + 0.23 * i) + 8.0, top);
    }
    c.strokeKeep(Color::parse("cocoa"), 2.5);
    cairo_new_path(cr);
}

// Florentines: shortbread squares under a glossy caramel layer of sliced almonds.
void florentines(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double s = std::min(l.myW * 0.26, l.myH * 0.5);
    // Squares start every 1.05s from -1.55s, so the three end at +1.55s, centred, with small gaps
    // of 0.05s. The middle one is set 0.25s higher.
    for (int k = 0; k < 3; ++k) {
        const double x = l.myCx - s * 1.55 + k * s * 1.05;
        const double y = l.myBottom - 24.0 - s * 0.75 - (k == 1 ? s * 0.25 : 0.0);
        c.softRoundedBox(x, y, s, s * 0.7, 4.0, Color::parse("sand"), kOutline);
        // The caramel is kept 2 inside the square and covers about its upper half, so the
        // shortbread shows below it.
        c.roundedRect(x + 2.0, y + 2.0, s - 4.0, s * 0.34, 3.0);
        c.fillVertical(y, y + s * 0.36, Color::parse("caramel").shade(0.15),
                       Color::parse("caramel").shade(-0.2));
        cairo_new_path(cr);
        // The remainder moves every other flake down by 0.1s, so five flakes form a zigzag instead
        // of a row.
        for (int i = 0; i < 5; ++i) {
            c.ellipse(x + s * (0.16 + 0.17 * i), y + s * (0.12 + 0.1 * (i % 2)), s * 0.08,
                      s * 0.04);
        }
        c.setColor(Color::parse("sand").shade(0.3));
        cairo_fill(cr);
    }
}

// Meringue kisses: piped white drops with a curled tip, some tinted in the sweet's colour.
void meringues(const Canvas& c, const SweetLook& l) {
    cairo_t* cr = c.cr();
    cookiePlate(c, l, 5, cookieRadius(l), [&](double x, double y, double r) {
        // The tint follows from where the drop stands, in strips 7 wide: x = 100 gives 14, even,
        // so it is tinted, while x = 110 gives 15 and stays white. The choice repeats from run to
        // run but can change when the sweet's size or place does.
        const Color tint = ((static_cast<int>(x) / 7) % 2)
                               ? Color::parse("white")
                               : Color::parse("white").mix(l.myMain, 0.35);
        cairo_new_path(cr);
        // Both sides sweep inwards to one point 1.3r above the centre, and closing the path makes
        // the flat foot.
        cairo_move_to(cr, x - r, y + r * 0.45);
        cairo_curve_to(cr, x - r * 0.9, y - r * 0.3, x - r * 0.2, y - r * 0.6, x, y - r * 1.3);
        cairo_curve_to(cr, x + r * 0.2, y - r * 0.6, x + r * 0.9, y - r * 0.3, x + r, y + r * 0.45);
        cairo_close_path(cr);
        c.fillVertical(y - r * 1.3, y + r * 0.5, tint, tint.shade(-0.08));
        c.strokeKeep(kOutline, 2.5);
        cairo_new_path(cr);
        // Two arcs mark the piped ridges. The lower one is 1.4r wide and the upper one 0.8r,
        // following the drop as it narrows.
        for (int k = 1; k <= 2; ++k) {
            cairo_move_to(cr, x - r * (1.0 - 0.3 * k), y + r * 0.2 - k * r * 0.35);
            cairo_curve_to(cr, x - r * 0.3, y - k * r * 0.3, x + r * 0.3, y - k * r * 0.3,
                           x + r * (1.0 - 0.3 * k), y + r * 0.2 - k * r * 0.35);
        }
        c.strokeKeep(Color::parse("grey").withAlpha(0.6), 2.0);
        cairo_new_path(cr);
    });
}

// Langues de chat: thin oval biscuits with golden edges, two sandwiching white chocolate.
void languesDeChat(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.3, l.myH * 0.6);
    const double h = w * 0.6;
    const Color biscuit = l.myMain.mix(Color::parse("vanilla"), 0.3);
    // Biscuits are centred 1.05w apart, and the middle pair lies 0.35h higher than the others.
    for (int k = 0; k < 3; ++k) {
        const double x = l.myCx + (k - 1) * w * 1.05;
        const double y = l.myBottom - 24.0 - h * 0.8 - (k == 1 ? h * 0.35 : 0.0);
        for (int layer = 0; layer < 2; ++layer) {
            const double yy = y - layer * h * 0.35;
            c.roundedRect(x - w / 2.0, yy - h / 2.0, w, h, h * 0.5);
            c.fillVertical(yy - h / 2.0, yy + h / 2.0, biscuit.shade(0.25), biscuit.shade(-0.05));
            // Two strokes on one kept path: the 2 wide outline covers the middle of the 5 wide
            // caramel line, which leaves 1.5 of golden edge on both sides.
            c.strokeKeep(Color::parse("caramel"), 5.0);
            c.strokeKeep(kOutline, 2.0);
            cairo_new_path(cr);
            if (layer == 0) {
                c.roundedRect(x - w * 0.42, yy - h * 0.62, w * 0.84, h * 0.2, h * 0.1);
                c.setColor(Color::parse("white"));
                cairo_fill_preserve(cr);
                c.strokeKeep(kOutline, 1.5);
                cairo_new_path(cr);
            }
        }
    }
}

// A biscuit sandwich of sweet bean paste and a thick slab of butter.
void anButterSand(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.36, l.myH * 0.7);
    // t is the thickness of the lower biscuit, and all heights of the stack are counted in it from
    // base upwards. With w = 100 it is 16, and the whole sandwich is 3.4t, about 54, high.
    const double t = w * 0.16;
    for (int k = 0; k < 2; ++k) {
        const double x = l.myCx + (k ? w * 0.6 : -w * 0.6);
        const double base = l.myBottom - 24.0 - (k ? 0.0 : 6.0);
        c.softRoundedBox(x - w / 2.0, base - t, w, t, t * 0.4, kBiscuit, kOutline, 2.5);
        // The paste reaches from 0.9t to 2.3t above the base. It overlaps the lower biscuit by
        // 0.1t, and the upper biscuit, painted last, overlaps it by the same amount, so no gap
        // opens in the stack.
        c.roundedRect(x - w * 0.46, base - t * 2.3, w * 0.92, t * 1.4, t * 0.3);
        c.setColor(Color::parse("choco").mix(Color::parse("berry"), 0.35));
        cairo_fill_preserve(cr);
        c.strokeKeep(kOutline, 2.0);
        cairo_new_path(cr);
        // The butter is painted over the paste and set to the right, from -0.12w to +0.28w, so
        // bean paste shows on both sides of it.
        c.roundedRect(x - w * 0.12, base - t * 2.2, w * 0.4, t * 1.2, 3.0);
        c.setColor(Color::parse("lemon").shade(0.45));
        cairo_fill_preserve(cr);
        c.strokeKeep(kOutline, 1.5);
        cairo_new_path(cr);
        c.softRoundedBox(x - w / 2.0, base - t * 3.4, w, t * 1.2, t * 0.4, kBiscuit.shade(0.1),
                         kOutline, 2.5);
        // Four small holes at -0.3w, -0.1w, +0.1w and +0.3w, even about the middle of the upper
        // biscuit.
        for (int i = 0; i < 4; ++i) {
            c.ellipse(x - w * 0.3 + i * w * 0.2, base - t * 2.85, 1.8, 1.8);
        }
        c.setColor(Color::parse("caramel").shade(-0.2));
        cairo_fill(cr);
    }
}

// Egg tarts: small flaky cases of bright custard with caramelised spots.
void eggTarts(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double r = std::min(l.myW * 0.2, l.myH * 0.4);
    // Centres lie 2.1r apart, which leaves 0.1r between the rims. The left tart stands slightly
    // higher, as if further back.
    for (int k = 0; k < 2; ++k) {
        const double x = l.myCx + (k ? r * 1.05 : -r * 1.05);
        const double y = l.myBottom - 26.0 - r * 0.45 - (k ? 0.0 : r * 0.12);
        // The case narrows from 2r at the rim to 1.6r at its foot. Its straight upper edge is
        // hidden by the rim ellipse that follows, and the custard then goes inside that rim.
        cairo_move_to(cr, x - r, y);
        cairo_line_to(cr, x - r * 0.8, y + r * 0.45);
        cairo_curve_to(cr, x - r * 0.4, y + r * 0.6, x + r * 0.4, y + r * 0.6, x + r * 0.8,
                       y + r * 0.45);
        cairo_line_to(cr, x + r, y);
        cairo_close_path(cr);
        c.fillVertical(y, y + r * 0.6, Color::parse("honey").shade(0.2), Color::parse("caramel"));
        c.strokeKeep(kOutline, 2.5);
        cairo_new_path(cr);
        c.softEllipse(x, y, r, r * 0.42, Color::parse("honey").shade(0.1), kOutline, 2.5);
        c.ellipse(x, y, r * 0.8, r * 0.3);
        c.fillRadial(x, y, r * 0.8, Color::parse("lemon").shade(0.2), Color::parse("honey"));
        cairo_new_path(cr);
        // The four spots land at -0.4r, -0.1r, +0.19r and -0.31r from the middle, all within the
        // custard, whose half width is 0.8r.
        for (int i = 0; i < 4; ++i) {
            c.ellipse(x - r * 0.4 + (i * 37 % 100) * r * 0.008,
                      y - r * 0.1 + (i * 53 % 100) * r * 0.003, r * 0.12, r * 0.06);
        }
        c.setColor(Color::parse("cocoa").withAlpha(0.6));
        cairo_fill(cr);
    }
}

// Baumkuchen: a thick slice of a ring cake, its cut face showing the tree rings.
void baumkuchen(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.8, l.myH * 1.1);
    const double side = std::min(l.myH * 0.25, w * 0.22);
    // The second limit divides what is left of the height after the side and a margin of 30. With
    // a width of 200 and a height of 160, w is 160, side 35.2 and ry min(48, 47.4) = 47.4. As side
    // is at most a quarter of the height, any height above 40 keeps ry positive.
    const double ry = std::min(w * 0.3, (l.myH - side - 30.0) / 2.0);
    const double topY = l.myBottom - 22.0 - side - ry * 0.8;
    c.ellipse(l.myCx, topY + side, w / 2.0, ry);
    c.setColor(Color::parse("caramel").shade(-0.2));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    cairo_rectangle(cr, l.myCx - w / 2.0, topY, w, side);
    c.fillVertical(topY, topY + side, Color::parse("caramel"), Color::parse("caramel").shade(-0.2));
    cairo_fill(cr);
    // Only the two upright edges are stroked. The rectangle's upper and lower edges would draw
    // straight lines across the round cake.
    cairo_move_to(cr, l.myCx - w / 2.0, topY);
    cairo_line_to(cr, l.myCx - w / 2.0, topY + side);
    cairo_move_to(cr, l.myCx + w / 2.0, topY);
    cairo_line_to(cr, l.myCx + w / 2.0, topY + side);
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    // The discs shrink from full size to 0.4 and are painted from the largest down. Each covers
    // all but a narrow ring of the one before, and the remainder swaps the two colours. Painted in
    // the opposite order, the largest would hide the rest.
    for (int k = 0; k < 7; ++k) {
        const double t = 1.0 - k * 0.1;
        c.ellipse(l.myCx, topY, w / 2.0 * t, ry * t);
        c.setColor(k % 2 ? Color::parse("lemon").shade(0.3) : Color::parse("honey").shade(-0.05));
        cairo_fill_preserve(cr);
        c.strokeKeep(Color::parse("caramel").withAlpha(0.5), 1.5);
        cairo_new_path(cr);
    }
    // 0.13w is 0.26 of the half width, the same fraction as in the height, so the hole has the
    // same perspective as the rings.
    c.ellipse(l.myCx, topY, w * 0.13, ry * 0.26);
    c.setColor(Color::parse("white"));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 2.5);
    cairo_new_path(cr);
    // The rim is drawn again at the end because the largest ring's fill and thin caramel line went
    // over the side's outline.
    c.ellipse(l.myCx, topY, w / 2.0, ry);
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
}

// A souffle risen high over its white ramekin, dusted with sugar.
void souffle(const Canvas& c, const SweetLook& l) {
    // The ramekin gets a shadow instead of a plate and stands only 8 above myBottom, not 24 or
    // more as the plated sweets do.
    shadow(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.6, l.myH * 0.8);
    const double bottom = l.myBottom - 8.0;
    const double rim = bottom - w * 0.45;
    const Color puff = Color::parse("honey").mix(l.myMain, 0.3);
    // The puff is painted before the dish and starts 4 below its rim, so the dish covers the lower
    // edge and the souffle seems to rise out of it. Its crown is about 0.41w above the rim.
    cairo_move_to(cr, l.myCx - w * 0.46, rim + 4.0);
    cairo_curve_to(cr, l.myCx - w * 0.5, rim - w * 0.55, l.myCx + w * 0.5, rim - w * 0.55,
                   l.myCx + w * 0.46, rim + 4.0);
    cairo_close_path(cr);
    c.fillVertical(rim - w * 0.45, rim, puff.shade(0.2), Color::parse("caramel"));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    for (int i = 0; i < 20; ++i) {
        c.ellipse(l.myCx - w * 0.3 + (i * 37 % 100) * w * 0.006,
                  rim - w * 0.35 + (i * 53 % 100) * w * 0.0015, 2.5, 2.5);
    }
    c.setColor(Color::parse("white"));
    cairo_fill(cr);
    c.roundedRect(l.myCx - w / 2.0, rim, w, bottom - rim, 6.0);
    c.fillVertical(rim, bottom, Color::parse("white"), Color::parse("sky").shade(0.6));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    // Seven grooves divide the dish into eight equal parts. The two ends are left out, since the
    // outline is already there, and the lines stop 6 short of the rim and the foot.
    for (int k = 1; k < 8; ++k) {
        cairo_move_to(cr, l.myCx - w / 2.0 + w * k / 8.0, rim + 6.0);
        cairo_line_to(cr, l.myCx - w / 2.0 + w * k / 8.0, bottom - 6.0);
    }
    c.strokeKeep(Color::parse("grey").withAlpha(0.5), 2.0);
    cairo_new_path(cr);
}

// Sweet potato cakes: golden boats of mashed potato with a glazed, browned top and black sesame.
void sweetPotato(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.36, l.myH * 0.8);
    const double h = w * 0.45;
    // The cakes are centred 1.1w apart, which leaves 0.1w between them, and the left one is set 8
    // higher.
    for (int k = 0; k < 2; ++k) {
        const double x = l.myCx + (k ? w * 0.55 : -w * 0.55);
        const double y = l.myBottom - 26.0 - (k ? 0.0 : 8.0);
        cairo_move_to(cr, x - w / 2.0, y - h * 0.2);
        // The ends lie at 0.2h above y and the control points at 1.3h, so the top comes to about
        // 1.03h. The lower curve dips just below y, which rounds off the boat.
        cairo_curve_to(cr, x - w * 0.45, y - h * 1.3, x + w * 0.45, y - h * 1.3, x + w / 2.0,
                       y - h * 0.2);
        cairo_curve_to(cr, x + w * 0.3, y + h * 0.1, x - w * 0.3, y + h * 0.1, x - w / 2.0,
                       y - h * 0.2);
        c.fillVertical(y - h, y, Color::parse("honey").shade(-0.05),
                       Color::parse("lemon").shade(0.1));
        c.strokeKeep(kOutline, 3.0);
        cairo_new_path(cr);
        c.ellipse(x, y - h * 0.7, w * 0.3, h * 0.2);
        c.setColor(Color::parse("caramel").shade(-0.1).withAlpha(0.8));
        cairo_fill(cr);
        // Five seeds run from -0.2w to +0.2w across the browned patch, every other one 0.05h
        // higher.
        for (int i = 0; i < 5; ++i) {
            c.ellipse(x - w * 0.2 + i * w * 0.1, y - h * (0.75 + 0.05 * (i % 2)), 2.5, 1.5);
        }
        c.setColor(Color::parse("choco").shade(-0.4));
        cairo_fill(cr);
    }
}

// A buckwheat galette: a square of lacy brown crepe folded in over a sunny egg and cheese.
void buckwheatGalette(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.7, l.myH * 1.6);
    const double ry = std::min(w * 0.3, l.myH * 0.35);
    const double cy = l.myBottom - 26.0 - ry * 0.6;
    const Color crepe = Color::parse("caramel").shade(-0.05);
    // A square lying on the plate, seen at a slant, becomes a diamond: w wide but only 2 * ry
    // high.
    cairo_move_to(cr, l.myCx - w / 2.0, cy);
    cairo_line_to(cr, l.myCx, cy - ry);
    cairo_line_to(cr, l.myCx + w / 2.0, cy);
    cairo_line_to(cr, l.myCx, cy + ry);
    cairo_close_path(cr);
    c.fillVertical(cy - ry, cy + ry, crepe.shade(0.15), crepe.shade(-0.1));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    for (int i = 0; i < 12; ++i) {
        c.ellipse(l.myCx - w * 0.3 + (i * 37 % 100) * w * 0.006,
                  cy - ry * 0.5 + (i * 53 % 100) * ry * 0.01, 3.0, 2.0);
    }
    c.setColor(Color::parse("cocoa").withAlpha(0.5));
    cairo_fill(cr);
    // The cheese is a diamond half as large about the same centre, so an even border of crepe
    // stays round it like folded edges.
    cairo_move_to(cr, l.myCx - w * 0.25, cy);
    cairo_line_to(cr, l.myCx, cy - ry * 0.5);
    cairo_line_to(cr, l.myCx + w * 0.25, cy);
    cairo_line_to(cr, l.myCx, cy + ry * 0.5);
    cairo_close_path(cr);
    c.setColor(Color::parse("lemon").shade(0.4));
    cairo_fill_preserve(cr);
    c.strokeKeep(Color::parse("honey"), 2.0);
    cairo_new_path(cr);
    c.softEllipse(l.myCx, cy, w * 0.11, ry * 0.24, Color::parse("white"), kOutline, 2.0);
    // The yolk is half as wide as the white and a little above its centre. It has to follow the
    // white, which would cover it otherwise.
    c.softEllipse(l.myCx, cy - ry * 0.02, w * 0.055, ry * 0.13, Color::parse("orange"), kOutline,
                  2.0);
    leaves(c, l.myCx + w * 0.18, cy - ry * 0.25, w * 0.05);
}

// Sachertorte: a slice under a mirror-glossy chocolate glaze, apricot jam in its middle, a
// cloud of unsweetened cream beside it and a chocolate plaque on top.
void sachertorte(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.62, l.myH * 1.1);
    const double h = std::min(l.myH * 0.45, w * 0.5);
    const double bottom = l.myBottom - 26.0;
    // The slice is set to the left, from -0.62w to +0.38w, so that the cream beyond its tip still
    // fits. As in cheeseCake, x0 to x1 is the cut face and x1 to tip the side, but this slice is
    // not mirrored.
    const double x0 = l.myCx - w * 0.62;
    const double x1 = x0 + w * 0.7;
    const double tip = x0 + w;
    const double rise = w * 0.18;
    const Color glaze = Color::parse("choco").shade(-0.1);
    cairo_move_to(cr, x1, bottom);
    cairo_line_to(cr, tip, bottom - rise);
    cairo_line_to(cr, tip, bottom - rise - h);
    cairo_line_to(cr, x1, bottom - h);
    cairo_close_path(cr);
    c.fillVertical(bottom - h, bottom, glaze.shade(0.1), glaze);
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    cairo_rectangle(cr, x0, bottom - h, x1 - x0, h);
    c.fillVertical(bottom - h, bottom, Color::parse("cocoa").shade(0.05),
                   Color::parse("cocoa").shade(-0.15));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    // The jam is one thick line at half height, held 3 inside the face at both ends so that it
    // does not cross the outline.
    cairo_move_to(cr, x0 + 3.0, bottom - h * 0.5);
    cairo_line_to(cr, x1 - 3.0, bottom - h * 0.5);
    c.strokeKeep(Color::parse("orange").shade(0.1), 5.0);
    cairo_new_path(cr);
    // A thin strip along the upper edge shows the glaze's thickness on the cut face. The inset of
    // 1.5 keeps the face's outline visible.
    cairo_rectangle(cr, x0 + 1.5, bottom - h + 1.5, x1 - x0 - 3.0, h * 0.14);
    c.setColor(glaze);
    cairo_fill(cr);
    cairo_move_to(cr, x0, bottom - h);
    cairo_line_to(cr, x1, bottom - h);
    cairo_line_to(cr, tip, bottom - rise - h);
    cairo_line_to(cr, x0 + w * 0.3, bottom - rise * 1.6 - h);
    cairo_close_path(cr);
    c.fillVertical(bottom - h - rise * 1.6, bottom - h, glaze.shade(0.25), glaze);
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    // A flat, half transparent ellipse gives the mirror shine. It goes on before the plaque, which
    // then lies over it.
    c.ellipse(x0 + w * 0.35, bottom - h - rise * 0.7, w * 0.16, rise * 0.14);
    c.setColor(Color::parse("white").withAlpha(0.4));
    cairo_fill(cr);
    c.softEllipse(x0 + w * 0.55, bottom - h - rise * 0.9, w * 0.11, w * 0.07, Color::parse("gold"),
                  kOutline, 2.0);
    cream(c, tip + w * 0.02, bottom - w * 0.05, w * 0.12, Color::parse("white"));
}

// Foret noire: a chocolate cake ringed with cream, dark cherries on top, shavings on its side.
void foretNoire(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double w = l.myW * 0.8;
    // Three tenths of the height stay free above the cake's top for the cream and the cherries.
    const double top = l.top() + l.myH * 0.3;
    const double bottom = l.myBottom - 24.0;
    const double ry = w * 0.16;
    cairo_move_to(cr, l.myCx - w / 2.0, top);
    cairo_line_to(cr, l.myCx - w / 2.0, bottom);
    cairo_curve_to(cr, l.myCx - w / 2.0, bottom + ry, l.myCx + w / 2.0, bottom + ry,
                   l.myCx + w / 2.0, bottom);
    cairo_line_to(cr, l.myCx + w / 2.0, top);
    cairo_close_path(cr);
    c.fillVertical(top, bottom, Color::parse("white"), Color::parse("vanilla").shade(0.3));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    // The state is saved and restored for each shaving; otherwise the moves and turns would add up
    // from one to the next. The rectangles stay in the path at their turned positions, and one
    // fill after the loop paints all forty.
    for (int i = 0; i < 40; ++i) {
        const double x = l.myCx - w * 0.46 + (i * 37 % 100) * w * 0.0092;
        const double y = top + ry * 0.6 + (i * 53 % 100) * (bottom - top) * 0.0085;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, i * 0.9);
        cairo_rectangle(cr, -5.0, -2.0, 10.0, 4.0);
        cairo_restore(cr);
    }
    c.setColor(Color::parse("choco"));
    cairo_fill(cr);
    // The top comes after the shavings and hides those that were scattered too high, so they seem
    // to end at the rim.
    c.ellipse(l.myCx, top, w / 2.0, ry);
    c.fillVertical(top - ry, top + ry, Color::parse("cocoa").shade(0.2), Color::parse("choco"));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    const int n = 6;
    // The angles run from 0.05 to 0.95 of pi, so the rosettes go from left to right along the
    // front of the rim. The sine pushes the middle ones down, nearer to the viewer. The divisor n
    // - 1.0 puts the last one exactly at the end, and being a double it keeps the fractions.
    for (int i = 0; i < n; ++i) {
        const double a = M_PI * (0.05 + 0.9 * i / (n - 1.0));
        const double x = l.myCx - std::cos(a) * w * 0.36;
        const double y = top + std::sin(a) * ry * 0.45 - 4.0;
        cream(c, x, y, w * 0.06, Color::parse("white"));
        fruit(c, Fruit::Cherry, x, y - w * 0.06, w * 0.035);
    }
    cream(c, l.myCx, top - ry * 0.35, w * 0.08, Color::parse("white"));
    fruit(c, Fruit::Cherry, l.myCx, top - ry * 0.35 - w * 0.08, w * 0.05);
}

// A fraisier: a square cake whose sides show halved strawberries set in cream between sponges,
// under a pink marzipan top.
void fraisier(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.66, l.myH * 1.1);
    const double h = std::min(l.myH * 0.5, w * 0.6);
    const double bottom = l.myBottom - 26.0;
    // The front is shifted left by 0.05w to make up in part for the side, which adds d = 0.16w on
    // the right.
    const double x = l.myCx - w / 2.0 - w * 0.05;
    const double d = w * 0.16;
    cairo_move_to(cr, x + w, bottom);
    cairo_line_to(cr, x + w + d, bottom - d * 0.6);
    cairo_line_to(cr, x + w + d, bottom - h - d * 0.6);
    cairo_line_to(cr, x + w, bottom - h);
    cairo_close_path(cr);
    c.fillVertical(bottom - h, bottom, Color::parse("vanilla"),
                   Color::parse("vanilla").shade(-0.1));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    cairo_rectangle(cr, x, bottom - h, w, h);
    c.setColor(Color::parse("white").mix(Color::parse("vanilla"), 0.5));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    // Two sponge bands: the first from 0.88h down to 0.74h above the base, the second from 0.16h
    // to 0.02h. The cream between them is the background already painted.
    for (int k = 0; k < 2; ++k) {
        cairo_rectangle(cr, x + 1.5, k ? bottom - h * 0.16 : bottom - h + h * 0.12, w - 3.0,
                        h * 0.14);
        c.setColor(Color::parse("honey").shade(0.2));
        cairo_fill(cr);
    }
    // Strawberry halves standing round the side, cut face out.
    const double r = h * 0.24;
    for (int i = 0; i < 4; ++i) {
        const double cx = x + w * (0.14 + 0.24 * i);
        const double cy = bottom - h * 0.5;
        cairo_move_to(cr, cx, cy + r);
        // The path starts at the tip below and goes up each side. The control points near the top
        // are higher than the end point, which leaves a shallow dent there, as in a heart.
        cairo_curve_to(cr, cx - r * 1.1, cy + r * 0.2, cx - r * 0.9, cy - r, cx, cy - r * 0.9);
        cairo_curve_to(cr, cx + r * 0.9, cy - r, cx + r * 1.1, cy + r * 0.2, cx, cy + r);
        c.setColor(Color::parse("red"));
        cairo_fill_preserve(cr);
        c.strokeKeep(kOutline, 2.0);
        cairo_new_path(cr);
        c.ellipse(cx, cy - r * 0.05, r * 0.45, r * 0.6);
        c.setColor(Color::parse("pink").shade(0.4));
        cairo_fill(cr);
    }
    // The marzipan is painted after the front and the side, so it covers their upper outlines
    // where the faces meet.
    cairo_move_to(cr, x, bottom - h);
    cairo_line_to(cr, x + d, bottom - h - d * 0.6);
    cairo_line_to(cr, x + w + d, bottom - h - d * 0.6);
    cairo_line_to(cr, x + w, bottom - h);
    cairo_close_path(cr);
    c.fillVertical(bottom - h - d, bottom - h, Color::parse("pink").shade(0.3),
                   Color::parse("pink"));
    c.strokeKeep(kOutline, 2.5);
    cairo_new_path(cr);
    fruit(c, Fruit::Strawberry, x + w * 0.4, bottom - h - d * 0.45, w * 0.07);
    fruit(c, Fruit::Strawberry, x + w * 0.62, bottom - h - d * 0.35, w * 0.06);
}

// A slice of mille crepe: a wedge of many thin crepes and cream, its top lightly caramelised.
void milleCrepe(const Canvas& c, const SweetLook& l) {
    plateUnder(c, l);
    cairo_t* cr = c.cr();
    const double w = std::min(l.myW * 0.82, l.myH * 1.3);
    const double h = std::min(l.myH * 0.45, w * 0.42);
    const double bottom = l.myBottom - 26.0;
    // x0, x1 and tip have the same roles as in cheeseCake: the cut face, the corner, and the far
    // end of the side face.
    const double x0 = l.myCx - w * 0.5;
    const double x1 = l.myCx + w * 0.2;
    const double tip = l.myCx + w * 0.5;
    const double rise = w * 0.16;
    cairo_move_to(cr, x1, bottom);
    cairo_line_to(cr, tip, bottom - rise);
    cairo_line_to(cr, tip, bottom - rise - h);
    cairo_line_to(cr, x1, bottom - h);
    cairo_close_path(cr);
    c.fillVertical(bottom - h, bottom, Color::parse("honey").shade(0.3), Color::parse("caramel"));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    cairo_rectangle(cr, x0, bottom - h, x1 - x0, h);
    c.setColor(Color::parse("white").mix(Color::parse("vanilla"), 0.4));
    cairo_fill_preserve(cr);
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    const int layers = 12;
    // Eleven lines make twelve layers. The count starts at 1 and stops before 12 because those two
    // lines would fall on the outline; with h = 60 there is one every 5.
    for (int k = 1; k < layers; ++k) {
        const double y = bottom - h + h * k / layers;
        cairo_move_to(cr, x0 + 2.0, y);
        cairo_line_to(cr, x1 - 2.0, y);
    }
    c.strokeKeep(Color::parse("honey").shade(0.05), 2.5);
    cairo_new_path(cr);
    cairo_move_to(cr, x0, bottom - h);
    cairo_line_to(cr, x1, bottom - h);
    cairo_line_to(cr, tip, bottom - rise - h);
    cairo_line_to(cr, x0 + w * 0.3, bottom - rise * 1.6 - h);
    cairo_close_path(cr);
    c.fillVertical(bottom - h - rise * 1.6, bottom - h, Color::parse("caramel").shade(0.3),
                   Color::parse("caramel"));
    c.strokeKeep(kOutline, 3.0);
    cairo_new_path(cr);
    // The cream stands on the sloping top, and the accent is placed 0.1w above it and painted
    // later, so it rests on the cream.
    cream(c, x0 + w * 0.4, bottom - h - rise * 0.7, w * 0.08, Color::parse("white"));
    accent(c, l, x0 + w * 0.4, bottom - h - rise * 0.7 - w * 0.1, w * 0.06, 0);
}

}  // namespace

// Returns true once the shape is painted. A shape without a case here paints nothing and returns
// false, so the caller can tell that the canvas was not touched. A new baked shape needs both its
// function and a case in this switch.
bool BakedShapes::draw(const Canvas& c, SweetShape shape, const SweetLook& l) {
    switch (shape) {
        case SweetShape::ButterCookie:
            butterCookies(c, l);
            return true;
        case SweetShape::PinwheelCookie:
            pinwheelCookies(c, l);
            return true;
        case SweetShape::AlmondCookie:
            almondCookies(c, l);
            return true;
        case SweetShape::JamCookie:
            jamCookies(c, l);
            return true;
        case SweetShape::SnowballCookie:
            snowballCookies(c, l);
            return true;
        case SweetShape::CheckerCookie:
            checkerCookies(c, l);
            return true;
        case SweetShape::Gingerbread:
            gingerbread(c, l);
            return true;
        case SweetShape::WeddingCake:
            weddingCake(c, l);
            return true;
        case SweetShape::ChiffonCake:
            chiffonCake(c, l);
            return true;
        // The two cakes share one wedge drawing; the flag changes the colours and the topping.
        case SweetShape::CheeseCake:
            cheeseCake(c, l, false);
            return true;
        case SweetShape::GateauChocolat:
            cheeseCake(c, l, true);
            return true;
        case SweetShape::LoafCake:
            loafCake(c, l);
            return true;
        case SweetShape::LemonCake:
            lemonCakes(c, l);
            return true;
        case SweetShape::OperaSlice:
            operaSlice(c, l);
            return true;
        case SweetShape::Financier:
            financiers(c, l);
            return true;
        case SweetShape::Meringue:
            meringues(c, l);
            return true;
        case SweetShape::LangueDeChat:
            languesDeChat(c, l);
            return true;
        case SweetShape::AnButterSand:
            anButterSand(c, l);
            return true;
        case SweetShape::BuckwheatGalette:
            buckwheatGalette(c, l);
            return true;
        case SweetShape::Sachertorte:
            sachertorte(c, l);
            return true;
        case SweetShape::ForetNoire:
            foretNoire(c, l);
            return true;
        case SweetShape::Fraisier:
            fraisier(c, l);
            return true;
        case SweetShape::MilleCrepe:
            milleCrepe(c, l);
            return true;
        case SweetShape::SweetPotato:
            sweetPotato(c, l);
            return true;
        case SweetShape::EggTart:
            eggTarts(c, l);
            return true;
        case SweetShape::Baumkuchen:
            baumkuchen(c, l);
            return true;
        case SweetShape::Souffle:
            souffle(c, l);
            return true;
        case SweetShape::Castella:
            castella(c, l);
            return true;
        case SweetShape::CreamPuff:
            creamPuff(c, l);
            return true;
        case SweetShape::Eclair:
            eclair(c, l);
            return true;
        case SweetShape::Millefeuille:
            millefeuille(c, l);
            return true;
        case SweetShape::Florentine:
            florentines(c, l);
            return true;
        case SweetShape::GaletteRois:
            galetteRois(c, l);
            return true;
        default:
            return false;
    }
}
