/*
 * Passes wheel amounts through, except that Shift turns (0, -1) into (1, 0).
 */
#include "host/WheelSteps.h"

namespace host {

engine::Vec2 wheelSteps(float preciseX, float preciseY, bool shift) {
    if (shift && preciseX == 0.0f) {
        return {-preciseY, 0.0f};
    }
    return {preciseX, preciseY};
}

}  // namespace host
