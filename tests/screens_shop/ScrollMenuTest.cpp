// A list button inside a scroll view: a touch that moves 10 points or more from where it
// began scrolls the list and presses nothing; one that stays under 10 points presses the
// button. Touches go through the game's real dispatch, over the running main scene.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/MenuItem.h"
#include "engine/core/ScrollView.h"
#include "kitchen/ScrollMenu.h"
#include "support/ScreenHarness.h"

namespace {

using screens::ScreenHarness;

struct DragCase {
    const char* name;
    float dx;
    float dy;
    bool presses;
};

class ScrollMenuFixture : public screens::ScreenTest {
protected:
    static constexpr float LIST_X = 100.0f;
    static constexpr float LIST_Y = 300.0f;

    void SetUp() override {
        ScreenHarness& game = launchGame();
        (void)game;
        myList = engine::ScrollView::create(engine::Size(300, 400));
        myList->setDirection(engine::ScrollView::Direction::VERTICAL);
        myList->setContentSize(engine::Size(300, 1200));
        myList->setPosition(engine::Vec2(LIST_X, LIST_Y));
        myButton = engine::MenuItem::create([this](engine::Ref*) { ++myPresses; });
        myButton->setContentSize(engine::Size(120, 80));
        myButton->setPosition(engine::Vec2(150, 1000));
        myMenu = ScrollMenu::createWithArray({myButton});
        myMenu->setPosition(engine::Vec2::ZERO);
        myList->getContainer()->addChild(myMenu);
        myList->setContentOffset(engine::Vec2(0, -800));  // the button in view
        ScreenHarness::runningScene()->addChild(myList, 100000);
        harness().runFrames(1);
    }

    engine::ScrollView* myList = nullptr;
    engine::MenuItem* myButton = nullptr;
    ScrollMenu* myMenu = nullptr;
    int myPresses = 0;
};

class ScrollMenuTest : public ScrollMenuFixture, public ::testing::WithParamInterface<DragCase> {};

TEST_P(ScrollMenuTest, TheTenPointRule) {
    const DragCase& c = GetParam();
    const engine::Vec2 start = ScreenHarness::centreOf(myButton);
    const float offsetBefore = myList->getContentOffset().y;
    harness().press(start);
    // Two steps, so the first move alone stays below the threshold.
    harness().move(start + engine::Vec2(c.dx / 2, c.dy / 2));
    harness().move(start + engine::Vec2(c.dx, c.dy));
    // Back over the button: a moved touch stays moved.
    const engine::Vec2 end = start + engine::Vec2(c.dx / 4, c.dy / 4);
    harness().move(end);
    harness().release(end);
    harness().runFrames(1);
    EXPECT_EQ(myPresses, c.presses ? 1 : 0);
    EXPECT_EQ(myMenu->myMovedFlag, !c.presses);
    const float moved = std::hypot(c.dx, c.dy);
    if (moved >= 10.0f && c.dx == 0.0f) {
        // The scroll view heard the same touch: the menu does not swallow it.
        EXPECT_NE(myList->getContentOffset().y, offsetBefore);
    }
}

// The button scrolled half out of the window at its top: a tap on the part the window clips
// away (where a button drawn over the list's edge may sit) is not the list's.
TEST_F(ScrollMenuFixture, TouchesOutsideTheWindowPressNothing) {
    myList->setContentOffset(engine::Vec2(0, -600));  // the button spans 660..740; the top 700
    harness().runFrames(1);
    for (const float y : {720.0f, 680.0f}) {
        harness().press(engine::Vec2(LIST_X + 150, y));
        harness().release(engine::Vec2(LIST_X + 150, y));
        harness().runFrames(1);
    }
    EXPECT_EQ(myPresses, 1) << "only the tap inside the window presses";
}

INSTANTIATE_TEST_SUITE_P(Drags, ScrollMenuTest,
                         ::testing::Values(DragCase{"Still", 0, 0, true},
                                           DragCase{"NinePointsUp", 0, 9, true},
                                           DragCase{"TenPointsUp", 0, 10, false},
                                           DragCase{"TenPointsDown", 0, -10, false},
                                           DragCase{"DiagonalNinePointTwo", 6, 7, true},
                                           DragCase{"DiagonalExactlyTen", 6, 8, false},
                                           DragCase{"FarAcross", 40, 0, false}),
                         [](const ::testing::TestParamInfo<DragCase>& c) {
                             return std::string(c.param.name);
                         });

}  // namespace
