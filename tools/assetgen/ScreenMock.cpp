/*
 * Reads a mock file line by line and builds one canvas at a time. A line starting with the word
 * screen saves the canvas before it and starts a new black one; other lines load an image and draw
 * it on the current canvas in file order, so later images cover earlier ones. The last canvas is
 * saved after the loop, as no further screen line follows it.
 */
#include "ScreenMock.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "Canvas.h"
#include "ContactSheet.h"

bool ScreenMock::write(const std::string& mockPath, const std::string& hdDir,
                       const std::string& outDir, std::string& error) {
    std::ifstream in(mockPath);
    if (!in) {
        error = "cannot read " + mockPath;
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    std::unique_ptr<Canvas> screen;
    std::string outName;
    auto flush = [&]() {
        if (screen && !screen->savePng(outDir + "/" + outName)) {
            error = "cannot write " + outName;
            return false;
        }
        return true;
    };
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::stringstream ss(line);
        std::string first;
        ss >> first;
        if (first == "screen") {
            if (!flush()) {
                return false;
            }
            int w = 0;
            int h = 0;
            ss >> outName >> w >> h;
            screen = std::make_unique<Canvas>(w, h);
            screen->setColor(Color::parse("black"));
            cairo_paint(screen->cr());
            continue;
        }
        if (!screen) {
            continue;
        }
        double x = 0.0;
        double y = 0.0;
        double ax = 0.5;
        double ay = 0.5;
        double scale = 1.0;
        double angle = 0.0;
        double opacity = 255.0;
        ss >> x >> y;
        // The optional values are read in order and the first failure ends the chain, leaving the
        // later defaults. A failed extraction can store zero, so the value that failed is set back
        // to its default.
        if (!(ss >> ax >> ay)) {
            ax = 0.5;
            ay = 0.5;
        } else if (!(ss >> scale)) {
            scale = 1.0;
        } else if (!(ss >> angle)) {
            angle = 0.0;
        } else if (!(ss >> opacity)) {
            opacity = 255.0;
        }
        std::unique_ptr<Canvas> image;
        if (!ContactSheet::loadEntry(hdDir, first, image)) {
            error = "mock " + outName + ": cannot load " + first;
            return false;
        }
        cairo_t* cr = screen->cr();
        cairo_save(cr);
        // Flips y from the bottom-left origin to cairo's top-left one: y 100 on a 640-high screen
        // becomes 540. The anchor point then becomes the origin, so rotation and scale work around
        // it.
        cairo_translate(cr, x, screen->height() - y);
        cairo_rotate(cr, angle * M_PI / 180.0);
        cairo_scale(cr, scale, scale);
        // Clamped sampling inside the image's own rectangle, as a texture is drawn, so that a
        // one-pixel picture scaled over the screen stays one flat colour.
        const double left = -ax * image->width();
        const double top = -(1.0 - ay) * image->height();
        cairo_rectangle(cr, left, top, image->width(), image->height());
        cairo_clip(cr);
        cairo_set_source_surface(cr, image->surface(), left, top);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_paint_with_alpha(cr, opacity / 255.0);
        cairo_restore(cr);
    }
    return flush();
}
