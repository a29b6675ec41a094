// The promotion button: pops in a day after its last dismissal (calendar seconds), pops out
// when closed and comes back a day later, never again once tapped.

#include <gtest/gtest.h>

#include <limits>

#include "FarmTest.h"
#include "engine/base/Log.h"
#include "engine/render/MenuItemImage.h"
#include "frame/BuildSettings.h"
#include "frame/Game.h"

namespace farmtest {
namespace {

// Moves the calendar clock to chosen distances from the stored dismissal time and runs a frame, so
// the farm decides anew whether its button shows. A further 0.6 s lets the pop animation finish
// before scale or hiding is checked. The farm must be open first, because button() goes through
// farm(), which aborts without one.
class Promotion : public FarmTest {
protected:
    static engine::MenuItemImage* button() { return farm()->getFdnButton(); }
    // One frame at `seconds` after the last dismissal (calendar clock).
    void frameAfterDismissal(int64_t seconds) {
        // The stored time is read on each call, so after a close the seconds count from that
        // close. Don't use this after a tap on the promotion: the stored time is then the int64
        // maximum and the sum would overflow.
        const int64_t target = Game::getInstance()->getFdnLastTime() + seconds;
        screens::ScreenHarness::jumpClock(
            static_cast<double>(target - engine::Clock::calendarSeconds()));
        harness().runFrames(1);
    }
    // The close button on the promotion.
    static engine::Node* closeButton() {
        return screens::ScreenHarness::findByImage("3_Farm/adv/adv_cancel.png", button());
    }
};

TEST_F(Promotion, PopsInOnlyAfterADay) {
    openFarm();
    ASSERT_NE(button(), nullptr);
    EXPECT_FALSE(button()->isVisible());
    EXPECT_FLOAT_EQ(button()->getScale(), 0.0f);
    // The limit is strict: at exactly 86400 s the button stays hidden, one second more shows it.
    frameAfterDismissal(86400);
    EXPECT_FALSE(button()->isVisible());
    frameAfterDismissal(86401);
    EXPECT_TRUE(button()->isVisible());
    harness().runSeconds(0.6);
    EXPECT_FLOAT_EQ(button()->getScale(), 1.0f);
}

TEST_F(Promotion, ClosingHidesItForADay) {
    openFarm();
    frameAfterDismissal(90000);
    harness().runSeconds(0.6);
    ASSERT_TRUE(button()->isVisible());
    ASSERT_TRUE(harness().tap(closeButton()));
    const int64_t closedAt = engine::Clock::calendarSeconds();
    // The dismissal must reach both the running game and the saved store, where it is kept as
    // decimal text.
    EXPECT_EQ(Game::getInstance()->getFdnLastTime(), closedAt);
    EXPECT_EQ(harness().data().loadData("KEY_FDN_LASTTIME", std::string()),
              std::to_string(closedAt));
    harness().runSeconds(0.6);
    EXPECT_FALSE(button()->isVisible());
    EXPECT_FALSE(harness().host().wasCalled("openUrl"));
    frameAfterDismissal(86400);
    EXPECT_FALSE(button()->isVisible());
    frameAfterDismissal(86401);
    EXPECT_TRUE(button()->isVisible());
}

TEST_F(Promotion, TappingOpensTheStorePageAndItNeverReturns) {
    openFarm();
    frameAfterDismissal(90000);
    harness().runSeconds(0.6);
    ASSERT_TRUE(harness().tap(button()));
    const std::vector<std::string> opened = harness().host().callsNamed("openUrl");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find(BuildSettings::PROMOTION_URL), std::string::npos) << opened[0];
    EXPECT_TRUE(engine::Log::recentContains("ads Clicked"));
    EXPECT_EQ(harness().data().loadData("KEY_FDN_LASTTIME", std::string()), "9223372036854775807");
    harness().runSeconds(0.6);
    EXPECT_FALSE(button()->isVisible());
    jumpAndFrame(86400.0 * 30);
    EXPECT_FALSE(button()->isVisible());
    // No background event comes first, so the tap itself must have saved the maximum.
    restart(86400.0 * 400);
    showFarm();
    harness().runSeconds(1.0);
    EXPECT_EQ(Game::getInstance()->getFdnLastTime(), std::numeric_limits<int64_t>::max());
    EXPECT_FALSE(button()->isVisible());
}

}  // namespace
}  // namespace farmtest
