/*
 * Builds paths and gradients on a cairo image, composes whole images, and reads the pixels back
 * for saving and measuring. The constructor scales the context once, so shapes are given in
 * points, while opaqueBounds and firstOpaqueRow walk raw pixels and convert the result back to
 * points. The helpers share the context's current path: roundedRect, ellipse and star append to
 * it, and the gradient fills and strokeKeep leave it in place, so a caller clears it before an
 * unrelated shape. softRoundedBox and softEllipse chain these helpers and end with an empty path.
 */
#include "Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <utility>

#include "PngFile.h"

// Pixel sizes are rounded to the nearest whole number: 101 points at scale 1.5 give 151.5, hence
// 152 pixels. The surface needs both pixel sizes and the context needs the surface, so the members
// must stay declared in this order.
Canvas::Canvas(int width, int height, double scale)
    : myWidth(width),
      myHeight(height),
      myScale(scale),
      myPixelWidth(static_cast<int>(std::lround(width * scale))),
      myPixelHeight(static_cast<int>(std::lround(height * scale))),
      mySurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, myPixelWidth, myPixelHeight)),
      myCr(cairo_create(mySurface)) {
    // Lies beneath every later transform; a save and restore pair returns to it, never to bare
    // pixels.
    cairo_scale(myCr, scale, scale);
    cairo_set_line_join(myCr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(myCr, CAIRO_LINE_CAP_ROUND);
}

// Both handles are null after the canvas was moved from by construction, hence the tests.
Canvas::~Canvas() {
    if (myCr != nullptr) {
        cairo_destroy(myCr);
    }
    if (mySurface != nullptr) {
        cairo_surface_destroy(mySurface);
    }
}

// Takes over both handles and leaves null behind, so two destructors can't release the same
// surface.
Canvas::Canvas(Canvas&& other) noexcept
    : myWidth(other.myWidth),
      myHeight(other.myHeight),
      myScale(other.myScale),
      myPixelWidth(other.myPixelWidth),
      myPixelHeight(other.myPixelHeight),
      mySurface(std::exchange(other.mySurface, nullptr)),
      myCr(std::exchange(other.myCr, nullptr)) {}

// Swaps instead of releasing: the former surface of this canvas passes to `other` and is freed
// when that one is destroyed.
Canvas& Canvas::operator=(Canvas&& other) noexcept {
    if (this != &other) {
        std::swap(myWidth, other.myWidth);
        std::swap(myHeight, other.myHeight);
        std::swap(myScale, other.myScale);
        std::swap(myPixelWidth, other.myPixelWidth);
        std::swap(myPixelHeight, other.myPixelHeight);
        std::swap(mySurface, other.mySurface);
        std::swap(myCr, other.myCr);
    }
    return *this;
}

void Canvas::setColor(const Color& c) const {
    cairo_set_source_rgba(myCr, c.myR, c.myG, c.myB, c.myA);
}

// The radius is capped at half the shorter side, because larger corners would overlap: a 40 by 10
// box asked for radius 8 gets 5, and its ends become half circles.
void Canvas::roundedRect(double x, double y, double w, double h, double r) const {
    r = std::min(r, std::min(w, h) / 2.0);
    // Keeps cairo from drawing a line from the end of the previous shape to the first arc. Between
    // the arcs that same joining line is wanted: it forms the straight edges.
    cairo_new_sub_path(myCr);
    cairo_arc(myCr, x + w - r, y + r, r, -M_PI / 2.0, 0.0);
    cairo_arc(myCr, x + w - r, y + h - r, r, 0.0, M_PI / 2.0);
    cairo_arc(myCr, x + r, y + h - r, r, M_PI / 2.0, M_PI);
    cairo_arc(myCr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(myCr);
}

void Canvas::ellipse(double cx, double cy, double rx, double ry) const {
    // A scale of zero can't be inverted and would put the context into a lasting error state, so a
    // flat ellipse adds nothing to the path.
    if (rx <= 0.0 || ry <= 0.0) {
        return;
    }
    // A unit circle is stretched into the ellipse. Its points are stored already transformed and
    // the path isn't part of the saved state, so it survives the restore, and a later stroke is
    // equally wide all round.
    cairo_save(myCr);
    cairo_translate(myCr, cx, cy);
    cairo_scale(myCr, rx, ry);
    cairo_new_sub_path(myCr);
    cairo_arc(myCr, 0.0, 0.0, 1.0, 0.0, 2.0 * M_PI);
    cairo_close_path(myCr);
    cairo_restore(myCr);
}

void Canvas::fillVertical(double y0, double y1, const Color& top, const Color& bottom) const {
    cairo_pattern_t* p = cairo_pattern_create_linear(0.0, y0, 0.0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0.0, top.myR, top.myG, top.myB, top.myA);
    cairo_pattern_add_color_stop_rgba(p, 1.0, bottom.myR, bottom.myG, bottom.myB, bottom.myA);
    cairo_set_source(myCr, p);
    cairo_fill_preserve(myCr);
    // The context holds its own reference to the pattern, so this one can go at once.
    cairo_pattern_destroy(p);
}

void Canvas::fillRadial(double cx, double cy, double r, const Color& inner,
                        const Color& outer) const {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0.0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0.0, inner.myR, inner.myG, inner.myB, inner.myA);
    cairo_pattern_add_color_stop_rgba(p, 1.0, outer.myR, outer.myG, outer.myB, outer.myA);
    cairo_set_source(myCr, p);
    cairo_fill_preserve(myCr);
    cairo_pattern_destroy(p);
}

void Canvas::strokeKeep(const Color& c, double width) const {
    setColor(c);
    cairo_set_line_width(myCr, width);
    cairo_stroke_preserve(myCr);
}

void Canvas::softRoundedBox(double x, double y, double w, double h, double r, const Color& base,
                            const Color& outline, double outlineWidth) const {
    // The outline straddles the path, so the body shrinks by half its width on each side, and 4
    // more points of height are left for the shadow. With h 40 and outline 3 the body is 33 tall,
    // its outline ends at y + 36 and the shadow at y + 38.5, all within the box asked for.
    const double inset = outlineWidth / 2.0;
    x += inset;
    y += inset;
    w -= outlineWidth;
    h -= outlineWidth + 4.0;
    cairo_new_path(myCr);
    roundedRect(x + 1.0, y + 4.0, w, h, r);
    setColor(Color{0.25, 0.12, 0.05, 0.22});
    cairo_fill(myCr);
    roundedRect(x, y, w, h, r);
    fillVertical(y, y + h, base.shade(0.35), base.shade(-0.06));
    strokeKeep(outline, outlineWidth);
    cairo_new_path(myCr);
    const double band = std::max(2.0, h * 0.38);
    roundedRect(x + outlineWidth + 2.0, y + outlineWidth + 1.0, w - 2.0 * outlineWidth - 4.0, band,
                std::max(1.0, r - outlineWidth - 1.0));
    fillVertical(y, y + band, Color{1.0, 1.0, 1.0, 0.55}, Color{1.0, 1.0, 1.0, 0.05});
    cairo_new_path(myCr);
}

void Canvas::softEllipse(double cx, double cy, double rx, double ry, const Color& base,
                         const Color& outline, double outlineWidth) const {
    // Same idea as in softRoundedBox: with outline 3, ry loses 3.5, so the shadow, 3 lower, ends
    // 0.5 above cy plus the ry passed in.
    rx -= outlineWidth / 2.0;
    ry -= outlineWidth / 2.0 + 2.0;
    cairo_new_path(myCr);
    ellipse(cx + 1.0, cy + 3.0, rx, ry);
    setColor(Color{0.25, 0.12, 0.05, 0.22});
    cairo_fill(myCr);
    ellipse(cx, cy, rx, ry);
    fillRadial(cx - rx * 0.3, cy - ry * 0.4, std::max(rx, ry) * 1.4, base.shade(0.45),
               base.shade(-0.08));
    strokeKeep(outline, outlineWidth);
    cairo_new_path(myCr);
    ellipse(cx - rx * 0.25, cy - ry * 0.45, rx * 0.45, ry * 0.22);
    setColor(Color{1.0, 1.0, 1.0, 0.45});
    cairo_fill(myCr);
}

void Canvas::star(double cx, double cy, double rOuter, double rInner, int points) const {
    cairo_new_sub_path(myCr);
    // Outer and inner corners alternate, starting with an outer one straight up. Five points give
    // ten corners, 36 degrees apart.
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? rOuter : rInner;
        const double a = -M_PI / 2.0 + M_PI * i / points;
        cairo_line_to(myCr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(myCr);
}

void Canvas::draw(const Canvas& source, double x, double y, double scale) const {
    cairo_save(myCr);
    cairo_translate(myCr, x, y);
    // The source's pixels are 1 / its scale points each.
    cairo_scale(myCr, scale / source.scale(), scale / source.scale());
    cairo_set_source_surface(myCr, source.surface(), 0.0, 0.0);
    // The filter belongs to the pattern that the line above created, so it has to be set after the
    // source.
    cairo_pattern_set_filter(cairo_get_source(myCr), CAIRO_FILTER_GOOD);
    cairo_paint(myCr);
    cairo_restore(myCr);
}

bool Canvas::savePng(const std::string& path) const {
    return PngFile::write(mySurface, path);
}

bool Canvas::saveJpeg(const std::string& path, int quality) const {
    // Finishes pending drawing, so that the pixels read below are current.
    cairo_surface_flush(mySurface);
    SDL_Surface* rgb =
        SDL_CreateRGBSurfaceWithFormat(0, myPixelWidth, myPixelHeight, 24, SDL_PIXELFORMAT_RGB24);
    if (rgb == nullptr) {
        return false;
    }
    const unsigned char* src = cairo_image_surface_get_data(mySurface);
    const int stride = cairo_image_surface_get_stride(mySurface);
    auto* dst = static_cast<unsigned char*>(rgb->pixels);
    for (int y = 0; y < myPixelHeight; ++y) {
        for (int x = 0; x < myPixelWidth; ++x) {
            uint32_t px = 0;
            // Cairo stores a pixel as a 32-bit number in native byte order; copying it whole lets
            // the shifts below pick the right channels on any machine.
            std::memcpy(&px, src + y * stride + x * 4, 4);
            // Rows may be padded, so each image steps by its own row length.
            unsigned char* d = dst + y * rgb->pitch + x * 3;
            // Premultiplied ARGB over black is simply the stored colour channels.
            d[0] = static_cast<unsigned char>((px >> 16) & 0xff);
            d[1] = static_cast<unsigned char>((px >> 8) & 0xff);
            d[2] = static_cast<unsigned char>(px & 0xff);
        }
    }
    const bool ok = IMG_SaveJPG(rgb, path.c_str(), quality) == 0;
    SDL_FreeSurface(rgb);
    return ok;
}

bool Canvas::opaqueBounds(int& x0, int& y0, int& x1, int& y1) const {
    cairo_surface_flush(mySurface);
    const unsigned char* data = cairo_image_surface_get_data(mySurface);
    const int stride = cairo_image_surface_get_stride(mySurface);
    // Starts with an inverted box that the first visible pixel replaces; x1 still at -1 afterwards
    // means there was none.
    x0 = myPixelWidth;
    y0 = myPixelHeight;
    x1 = -1;
    y1 = -1;
    for (int y = 0; y < myPixelHeight; ++y) {
        for (int x = 0; x < myPixelWidth; ++x) {
            uint32_t px = 0;
            std::memcpy(&px, data + y * stride + x * 4, 4);
            if ((px >> 24) != 0) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0) {
        return false;
    }
    // Each edge becomes the point that contains its pixel, and the far edges are inclusive: at
    // scale 2, pixels 10 to 15 become points 5 to 7.
    x0 = static_cast<int>(std::floor(x0 / myScale));
    y0 = static_cast<int>(std::floor(y0 / myScale));
    x1 = static_cast<int>(std::floor(x1 / myScale));
    y1 = static_cast<int>(std::floor(y1 / myScale));
    return true;
}

int Canvas::firstOpaqueRow(int x, int from, int to) const {
    // Samples the pixel under the middle of the point: at scale 2, column 3 reads pixel 7.
    const int px = static_cast<int>(std::floor((x + 0.5) * myScale));
    if (x < 0 || px >= myPixelWidth) {
        return to;
    }
    cairo_surface_flush(mySurface);
    const unsigned char* data = cairo_image_surface_get_data(mySurface);
    const int stride = cairo_image_surface_get_stride(mySurface);
    // Covers all pixel rows of the point `to`, clipped to the image: at scale 2, rows 3 to 5 scan
    // pixels 6 to 11.
    const int last = std::min(static_cast<int>(std::ceil((to + 1) * myScale)) - 1,
                              myPixelHeight - 1);
    for (int y = std::max(0, static_cast<int>(std::floor(from * myScale))); y <= last; ++y) {
        uint32_t value = 0;
        std::memcpy(&value, data + y * stride + px * 4, 4);
        if ((value >> 24) > 100) {
            return static_cast<int>(std::floor(y / myScale));
        }
    }
    return to;
}
