#pragma once

#include <cairo.h>

#include <string>

// Writes a cairo ARGB32 image as an 8-bit RGBA PNG, un-premultiplying the colours as cairo's
// own writer does (the decoded pixels are the same). It trades a few per cent of file size
// for speed: one cheap row filter and fast deflate, which is what keeps building the art set
// at twice the size affordable in every build.
class PngFile {
public:
    static bool write(cairo_surface_t* surface, const std::string& path);
};
