/*
 * Renders the app icon afresh for each size in sizes() rather than shrinking one bitmap, and saves
 * each result in its own size folder. The first failure stops the loop, so the smaller icons
 * written before it stay on disk.
 */
#include "DesktopIcons.h"

#include <filesystem>
#include <system_error>

#include "Canvas.h"
#include "ImagePainter.h"

namespace fs = std::filesystem;

const std::vector<int>& DesktopIcons::sizes() {
    static const std::vector<int> all = {16, 22, 24, 32, 48, 64, 128, 256, 512};
    return all;
}

bool DesktopIcons::write(const ImageEntry& appIcon, PaintContext& context, const std::string& dir,
                         const std::string& name, std::string& error) {
    // One scale serves both axes, so the icon must be square; the zero test also guards the
    // division below.
    if (appIcon.myWidth <= 0 || appIcon.myWidth != appIcon.myHeight) {
        error = "the app icon is not square";
        return false;
    }
    for (const int size : sizes()) {
        // The painter draws in the icon's own points; the canvas's scale makes the pixels.
        const double scale = static_cast<double>(size) / appIcon.myWidth;
        Canvas canvas(appIcon.myWidth, appIcon.myHeight, scale);
        if (!ImagePainter::paint(canvas, appIcon, context)) {
            error = "no painter for the app icon's kind " + appIcon.myKind;
            return false;
        }
        const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
        const fs::path folder = fs::path(dir) / sizeName / "apps";
        // An existing folder is no error here, so a second run writes into the same tree.
        std::error_code ec;
        fs::create_directories(folder, ec);
        const fs::path file = folder / (name + ".png");
        if (ec || !canvas.savePng(file.string())) {
            error = "cannot write " + file.string();
            return false;
        }
    }
    return true;
}
