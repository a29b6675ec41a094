/*
 * The statics start with the values of a 640 by 960 screen, and init() replaces the two points
 * from the director's visible area.
 */
#include "frame/Util.h"

#include "engine/base/Clock.h"
#include "engine/core/Director.h"

int Util::SCREEN_BASE_WIDTH = 640;
int Util::SCREEN_BASE_HEIGHT = 960;
engine::Vec2 Util::POINT_CENTER(320.0f, 480.0f);
engine::Vec2 Util::POINT_SCREEN(640.0f, 960.0f);

void Util::init() {
    SCREEN_BASE_WIDTH = 640;
    SCREEN_BASE_HEIGHT = 960;
    const engine::Director& director = engine::Director::getInstance();
    const engine::Vec2 origin = director.getVisibleOrigin();
    const engine::Size& visible = director.getVisibleSize();
    // With origin (0, 0) and a 640 by 1136 area the points become (320, 568) and (640, 1136).
    POINT_CENTER = origin + engine::Vec2(visible.width * 0.5f, visible.height * 0.5f);
    POINT_SCREEN = origin + engine::Vec2(visible.width, visible.height);
    engine::Random::seed48(engine::Clock::calendarSeconds());
}
