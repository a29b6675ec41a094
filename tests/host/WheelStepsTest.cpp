/*
 * Checks how wheel movement becomes scroll steps, one table row per case.
 */
#include "host/WheelSteps.h"

#include <gtest/gtest.h>

namespace {

struct WheelCase {
    const char* name;
    float x;
    float y;
    bool shift;
    engine::Vec2 steps;
};

class WheelStepsTest : public ::testing::TestWithParam<WheelCase> {};

TEST_P(WheelStepsTest, MapsTheWheelToScrollSteps) {
    const WheelCase& c = GetParam();
    // Compares the steps with ==, so inputs should be exact in binary, like 0.25.
    EXPECT_EQ(host::wheelSteps(c.x, c.y, c.shift), c.steps);
}

// Shift turns a purely vertical wheel sideways with the sign reversed: (0, −2) becomes (2, 0). As
// soon as x is not zero, shift changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Wheels, WheelStepsTest,
    ::testing::Values(WheelCase{"Up", 0, 1, false, {0, 1}},
                      WheelCase{"TouchpadFraction", 0.25f, -0.75f, false, {0.25f, -0.75f}},
                      WheelCase{"ShiftDownGoesRight", 0, -2, true, {2, 0}},
                      WheelCase{"ShiftUpGoesLeft", 0, 1, true, {-1, 0}},
                      WheelCase{"ShiftKeepsASidewaysWheel", 3, 0, true, {3, 0}},
                      WheelCase{"ShiftKeepsATouchpadsTwoAxes", 1, 1, true, {1, 1}}),
    [](const auto& wheel) { return std::string(wheel.param.name); });

}  // namespace
