/*
 * Stores the window's place under five keys of the engine's settings store and adapts it to the
 * displays present. What save writes, load reads back, checking only the minimum size, so the
 * position may lie off every display. The caller therefore passes the loaded place through
 * fitOnDisplays, which picks a display by overlapArea.
 */
#include "host/WindowGeometry.h"

#include <algorithm>

#include "engine/services/UserDefault.h"

namespace host {

namespace {

long overlapArea(const ScreenRect& a, const ScreenRect& b) {
    const long w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const long h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    // Both sides are tested before multiplying: rectangles apart on both axes give two negatives,
    // whose product would look like an overlap.
    return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

const std::vector<PlainSetting>& WindowGeometry::plainSettings() {
    using Kind = PlainSetting::Kind;
    static const std::vector<PlainSetting> settings = {
        {KEY_X, Kind::Int, -LARGEST_COORDINATE - 1, LARGEST_COORDINATE},
        {KEY_Y, Kind::Int, -LARGEST_COORDINATE - 1, LARGEST_COORDINATE},
        {KEY_WIDTH, Kind::Int, 0, LARGEST_COORDINATE},
        {KEY_HEIGHT, Kind::Int, 0, LARGEST_COORDINATE},
        {KEY_FULLSCREEN, Kind::Bool, 0, 1},
    };
    return settings;
}

bool WindowGeometry::load(WindowGeometry& out) {
    engine::UserDefault& store = engine::UserDefault::getInstance();
    const int width = store.getIntegerForKey(KEY_WIDTH, 0);
    const int height = store.getIntegerForKey(KEY_HEIGHT, 0);
    // A key never saved reads as 0 and fails here, before `out` is written.
    if (width < MIN_SIZE || height < MIN_SIZE) {
        return false;
    }
    out.window = {store.getIntegerForKey(KEY_X, 0), store.getIntegerForKey(KEY_Y, 0), width,
                  height};
    out.fullscreen = store.getBoolForKey(KEY_FULLSCREEN, false);
    return true;
}

void WindowGeometry::save() const {
    engine::UserDefault& store = engine::UserDefault::getInstance();
    store.setIntegerForKey(KEY_X, window.x);
    store.setIntegerForKey(KEY_Y, window.y);
    store.setIntegerForKey(KEY_WIDTH, window.width);
    store.setIntegerForKey(KEY_HEIGHT, window.height);
    store.setBoolForKey(KEY_FULLSCREEN, fullscreen);
}

ScreenRect WindowGeometry::fitOnDisplays(const ScreenRect& place,
                                         const std::vector<ScreenRect>& displays) {
    if (displays.empty()) {
        return place;
    }
    const ScreenRect* best = &displays.front();
    long bestArea = 0;
    for (const ScreenRect& display : displays) {
        const long area = overlapArea(place, display);
        // Strictly greater, so on a tie the earlier display wins.
        if (area > bestArea) {
            bestArea = area;
            best = &display;
        }
    }
    ScreenRect fitted = place;
    // MIN_SIZE is itself capped by the display: a width of 100 becomes 160 on a 1920 display, but
    // 120 on one 120 wide.
    fitted.width = std::max(std::min(place.width, best->width), std::min(MIN_SIZE, best->width));
    fitted.height =
        std::max(std::min(place.height, best->height), std::min(MIN_SIZE, best->height));
    if (bestArea == 0) {
        fitted.x = best->x + (best->width - fitted.width) / 2;
        fitted.y = best->y + (best->height - fitted.height) / 2;
        return fitted;
    }
    // The size never exceeds the display's, so the clamp's bounds stay in order, as std::clamp
    // requires. With x 1800 and width 800 on a 1920 display at 0, x becomes 1120.
    fitted.x = std::clamp(place.x, best->x, best->x + best->width - fitted.width);
    fitted.y = std::clamp(place.y, best->y, best->y + best->height - fitted.height);
    return fitted;
}

}  // namespace host
