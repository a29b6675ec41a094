#pragma once

#include <string>
#include <vector>

#include "ImageEntry.h"
#include "PaintContext.h"

// The program's icon for the desktop, drawn by the painter of the game's own app icon (in its
// points, on a canvas scaled to each size) at the icon theme's usual sizes: DIR/NxN/apps/NAME.png for each size N, ready to install under
// share/icons/hicolor.
class DesktopIcons {
public:
    static const std::vector<int>& sizes();
    // `appIcon` is the description's app icon entry. False with `error` when a file cannot
    // be written.
    static bool write(const ImageEntry& appIcon, PaintContext& context, const std::string& dir,
                      const std::string& name, std::string& error);
};
