#pragma once
// The window's place between runs: its size and position as a window (not fullscreen) and
// whether it was fullscreen. Kept in the data folder's plain settings (the engine's store, not
// the signed one: this is no game state, and a hand-edited value can only move the window).
// A place saved on a display that is gone, or larger than the display now, is brought back
// onto a display when the window opens.

#include <vector>

#include "frame/PlainSettings.h"

namespace host {

struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct WindowGeometry {
    static constexpr const char* KEY_X = "WINDOW_X";
    static constexpr const char* KEY_Y = "WINDOW_Y";
    static constexpr const char* KEY_WIDTH = "WINDOW_WIDTH";
    static constexpr const char* KEY_HEIGHT = "WINDOW_HEIGHT";
    static constexpr const char* KEY_FULLSCREEN = "WINDOW_FULLSCREEN";
    // The smallest window the host allows.
    static constexpr int MIN_SIZE = 160;
    // Desktop coordinates are 16-bit: a place or size beyond them was never a window's.
    static constexpr int LARGEST_COORDINATE = 32767;

    // The keys above with the values a window can have, for an import to check.
    static const std::vector<PlainSetting>& plainSettings();

    ScreenRect window;  // the windowed place, in the desktop's screen coordinates
    bool fullscreen = false;

    // The saved place; false (and `out` untouched) when none was saved yet or it is unusable.
    static bool load(WindowGeometry& out);
    void save() const;

    // The place moved and shrunk as needed so that it lies wholly inside the usable area of
    // the display it overlaps most; a place on no display is centred on the first one. With
    // no display known the place is kept.
    static ScreenRect fitOnDisplays(const ScreenRect& place,
                                    const std::vector<ScreenRect>& displays);
};

}  // namespace host
