#pragma once
// What the window's mouse wheel or touchpad means to the game: SDL's precise wheel amounts
// (fractions from a touchpad; y > 0 away from the player, x > 0 to the right) as the engine's
// scroll steps. They are taken as the system hands them over, so a system set to "natural"
// scrolling keeps its way. With Shift held a plain vertical wheel scrolls sideways, wheel down
// going right, as desktop programs do.

#include "engine/base/Types.h"

namespace host {

engine::Vec2 wheelSteps(float preciseX, float preciseY, bool shift);

}  // namespace host
