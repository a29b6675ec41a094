#pragma once
// Screen constants and the main scene's base z-orders. Set by `init()` once the design
// resolution is in place (the visible area depends on it); design points throughout.

#include "engine/base/Types.h"

class Util {
public:
    static int SCREEN_BASE_WIDTH;
    static int SCREEN_BASE_HEIGHT;
    // Centre and top-right corner of the visible area.
    static engine::Vec2 POINT_CENTER;
    static engine::Vec2 POINT_SCREEN;

    static constexpr int LAYER_BG = 0;
    static constexpr int LAYER_OBJ = 100;
    static constexpr int LAYER_UI = 500;
    static constexpr int LAYER_PAUSE = 1000;

    // Reads the director's visible area and seeds the 48-bit generator with the calendar time.
    static void init();
};
