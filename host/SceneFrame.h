#pragma once
// The part of a screen that the scene fills, in pixels: what the director is given as its
// frame size. The game is laid out for portrait phones (fixed width) and for tablets (fixed
// height); a screen of another shape shows the nearest of those shapes fitted to its height
// and centred, with art beside it (SideArt.h), instead of squeezing the layout:
// - phone layout: a landscape screen shows the 16:9 phone (640 × 1136 design points); a
//   portrait screen wider than 2:3 shows the 3:2 phone (640 × 960);
// - tablet layout: a screen wider than 4:3 shows the 4:3 tablet (1280 × 960).
// Other screens are used whole.

#include "engine/base/Types.h"

namespace host {

struct SceneFrame {
    static engine::Size fit(int screenWidth, int screenHeight, bool tablet);
};

}  // namespace host
