#pragma once

#include <cairo.h>

#include <string>

#include "Color.h"

// An ARGB32 cairo image with the drawing helpers every painter shares. Coordinates are image
// points with the origin at the top-left (cairo's convention, not the game's y-up design
// space). A canvas of scale 2 has twice the pixels along each side for the same points (the
// second art set): painters draw in points and never see the difference; only what reads
// pixels back (savePng, opaqueBounds, the pixel tests of painters) knows the scale.
// Owns its surface and context; not copyable, movable.
class Canvas {
public:
    Canvas(int width, int height, double scale = 1.0);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;

    // In points.
    int width() const { return myWidth; }
    int height() const { return myHeight; }
    double scale() const { return myScale; }
    int pixelWidth() const { return myPixelWidth; }
    int pixelHeight() const { return myPixelHeight; }
    cairo_t* cr() const { return myCr; }
    cairo_surface_t* surface() const { return mySurface; }

    void setColor(const Color& c) const;
    void roundedRect(double x, double y, double w, double h, double r) const;
    void ellipse(double cx, double cy, double rx, double ry) const;
    // Fills the current path with a top-to-bottom gradient, keeping the path.
    void fillVertical(double y0, double y1, const Color& top, const Color& bottom) const;
    void fillRadial(double cx, double cy, double r, const Color& inner, const Color& outer) const;
    void strokeKeep(const Color& c, double width) const;

    // The house "soft" shape: drop shadow, vertical gradient, outline and a glossy top band.
    void softRoundedBox(double x, double y, double w, double h, double r, const Color& base,
                        const Color& outline, double outlineWidth = 3.0) const;
    void softEllipse(double cx, double cy, double rx, double ry, const Color& base,
                     const Color& outline, double outlineWidth = 3.0) const;
    void star(double cx, double cy, double rOuter, double rInner, int points) const;

    // Copies another canvas into this one with its top-left at (x, y), scaled.
    void draw(const Canvas& source, double x, double y, double scale = 1.0) const;

    bool savePng(const std::string& path) const;
    // JPEG through SDL2_image; the image is flattened onto black first.
    bool saveJpeg(const std::string& path, int quality) const;

    // Bounding box, in points, of the pixels whose alpha is above zero; false when all are
    // transparent.
    bool opaqueBounds(int& x0, int& y0, int& x1, int& y1) const;
    // The first row from `from` to `to` where column `x` is mostly opaque (alpha above 100:
    // drawn parts, not soft shadows); `to` when there is none.
    int firstOpaqueRow(int x, int from, int to) const;

private:
    int myWidth = 0;
    int myHeight = 0;
    double myScale = 1.0;
    int myPixelWidth = 0;
    int myPixelHeight = 0;
    cairo_surface_t* mySurface = nullptr;
    cairo_t* myCr = nullptr;
};
