/*
 * Tests the CommonFunction singleton as a bridge between the game and a platform host. Queries and
 * operations go to the host that is currently set, and the fixture's fake host records calls as
 * text so that their order and arguments can be compared. With no host, queries must fall back to
 * empty or false answers, while the time comes from the engine clock either way.
 */
#include "platform/CommonFunction.h"

#include <gtest/gtest.h>

#include "FrameTestSupport.h"
#include "engine/base/Clock.h"

namespace {

class CommonFunctionTest : public FrameTest {};

TEST_F(CommonFunctionTest, WithoutAHostQueriesAnswerNothing) {
    CommonFunction* bridge = CommonFunction::getInstance();
    bridge->setHost(nullptr);
    EXPECT_EQ(bridge->getPackageName(), "");
    EXPECT_EQ(bridge->getModelName(), "");
    EXPECT_FALSE(bridge->isTablet());
    EXPECT_FALSE(bridge->isNetworkAvailable());
    EXPECT_FALSE(bridge->isAppInstalled("x://"));
    EXPECT_FALSE(bridge->isWebViewVisible());
    EXPECT_FALSE(bridge->isGameShared());
    bridge->showAidSDKDialog();  // nothing happens, nothing breaks
    bridge->openUrl("http://example.com", false);
    // The clock is the engine's even without a host.
    EXPECT_EQ(bridge->getCurrentTime(), 1700000000);
}

// The whole count, not its low 32 bits: after January 2038 the time keeps rising.
TEST_F(CommonFunctionTest, TheClockIsTheWholeWallClock) {
    // This is 4294967301; cut to 32 bits it would read as 5.
    engine::Clock::useVirtual(0x1'0000'0005LL);
    EXPECT_EQ(CommonFunction::getInstance()->getCurrentTime(), 0x1'0000'0005LL);
    engine::Clock::useVirtual(0x0'8000'0000LL);  // 2038-01-19 03:14:08 UTC
    EXPECT_EQ(CommonFunction::getInstance()->getCurrentTime(), 0x0'8000'0000LL);
}

// The bridge takes the slot index first, but the host receives it last, as in
// "setWebViewAdsSize(200, 240, 0)".
TEST_F(CommonFunctionTest, OperationsReachTheHostInItsArgumentOrder) {
    CommonFunction* bridge = CommonFunction::getInstance();
    myHost.myTablet = true;
    myHost.myInstalledSchemes = {"app://"};
    EXPECT_TRUE(bridge->isTablet());
    EXPECT_TRUE(bridge->isAppInstalled("app://"));
    bridge->initWebViewAds(1, 640.0f, 1136.0f, false);
    bridge->setWebViewAdsUrl(0, "http://ads.test/page");
    bridge->setWebViewAdsSize(0, 200.0f, 240.0f);
    bridge->setWebViewAdsPos(0, 110.0f, 996.0f);
    bridge->showDialogAds("T", "M", "C", "O", "u");
    bridge->showFluctBanner(true);  // no network behind it: not forwarded
    // The whole list is compared, so an extra, missing or reordered call fails the test, including
    // a forwarded banner call.
    EXPECT_EQ(myHost.myCalls,
              (std::vector<std::string>{
                  "isAppInstalled(app://)", "initWebViewAds(1, false)",
                  "setWebViewAdsUrl(http://ads.test/page, 0)", "setWebViewAdsSize(200, 240, 0)",
                  "setWebViewAdsPos(110, 996, 0)", "showDialogAds(T, M, C, O, u)"}));
}

}  // namespace
