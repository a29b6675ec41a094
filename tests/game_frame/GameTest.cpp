/*
 * Tests what Game sets up at start and the choices it makes by language: ad networks, promotion
 * dialog, image names and font. A test picks a device locale, constructs a Game, calls init and
 * then inspects the calls recorded by the platform host, the stored settings or the Game itself.
 * The locale has to be set before init, since init acts on it. Time comes from a virtual clock, so
 * the once-a-day rule can be tested to the second.
 */
#include "frame/Game.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "FrameTestSupport.h"
#include "engine/base/Clock.h"
#include "engine/core/Director.h"
#include "engine/services/UserDefault.h"
#include "frame/DataManager.h"
#include "frame/Language.h"
#include "frame/Util.h"
#include "platform/AdvertisementManager.h"
#include "platform/ApplicationLogin.h"

namespace {

constexpr int64_t LAUNCH_TIME = 1700000000;

class GameTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        engine::Director::getInstance().reset();
        engine::Clock::useVirtual(LAUNCH_TIME);
        writeFile("Localized_en",
                  "\"MSG_FB\" = \"Follow us\";\n\"CANCEL_TEXT\" = \"Cancel\";\n"
                  "\"TXT_OK\" = \"OK\";\n\"LINK_FB\" = \"example.com/fb\";\n"
                  "\"MOREAPP_URL_AND\" = \"example.com/apps\";\n");
        writeFile("Localized_ja", "\"MOREAPP_URL_AND\" = \"example.jp/apps\";\n");
    }
    void TearDown() override {
        engine::Director::getInstance().reset();
        FrameTest::TearDown();
    }
    engine::UserDefault& store() { return engine::UserDefault::getInstance(); }
    // Position of the first recorded call named `name`, or -1.
    long indexOf(const std::string& name) {
        const auto found = std::find_if(
            myHost.myCalls.begin(), myHost.myCalls.end(), [&](const std::string& call) {
                // Including the opening bracket makes the match exact. Without it, "initWebView"
                // would also match "initWebViewIcon(" and "initWebViewAds(".
                return call.compare(0, name.size() + 1, name + "(") == 0;
            });
        return found == myHost.myCalls.end() ? -1 : found - myHost.myCalls.begin();
    }
};

TEST_F(GameTest, InitTalksToThePlatformInItsFixedOrder) {
    Language::setDeviceLocale("en", "US");
    Game game;
    game.init();
    const std::vector<std::string> order = {"initWebView",
                                            "initGameShare",
                                            "setGameShareInfo",
                                            "initAidSDK",
                                            "initWebViewIcon",
                                            "hideWebViewIcon",
                                            "initLeaderboard",
                                            "initImobileFullScreen",
                                            "initAdfurikunInterstitial",
                                            "initNendInterstitial",
                                            "preLoadUrl",
                                            "initWebViewAds",
                                            "setWebViewAdsUrl",
                                            "setWebViewAdsSize",
                                            "setWebViewAdsPos",
                                            "hideWebViewAds",
                                            "initChartBoost",
                                            "showDialogAds"};
    // Starting at -1 with a strict comparison catches two failures at once: a missing call also
    // yields -1, and an early one yields an index below its predecessor's. Because indexOf finds
    // the first occurrence, later repeats of a call do not matter.
    long previous = -1;
    for (const std::string& name : order) {
        const long at = indexOf(name);
        EXPECT_GT(at, previous) << name << " missing or out of order";
        previous = at;
    }
    EXPECT_EQ(myHost.callsNamed("setGameShareInfo")[0].find("setGameShareInfo(Title, Desc, "), 0u);
    // The full icon path depends on the machine, so just the start of the call and the file name
    // are checked.
    EXPECT_NE(myHost.callsNamed("setGameShareInfo")[0].find("Icon@2x.png"), std::string::npos);
    EXPECT_EQ(myHost.callsNamed("preLoadUrl")[0], "preLoadUrl(http://example.com/apps)");
    EXPECT_EQ(myHost.callsNamed("initWebViewAds")[0], "initWebViewAds(1, false)");
    EXPECT_EQ(myHost.callsNamed("setWebViewAdsSize")[0], "setWebViewAdsSize(200, 240, 0)");
    // The position is measured from the top of the visible area, so it is worked out from
    // POINT_SCREEN after init has filled it in. A height of 1136 would give 996.
    const std::string expectedPos = "setWebViewAdsPos(110, " +
                                    std::to_string(static_cast<int>(Util::POINT_SCREEN.y - 140)) +
                                    ", 0)";
    EXPECT_EQ(myHost.callsNamed("setWebViewAdsPos")[0], expectedPos);
    EXPECT_EQ(myHost.callsNamed("hideWebViewAds")[0], "hideWebViewAds(0)");
    EXPECT_EQ(myHost.callsNamed("initLeaderboard")[0].substr(0, 16), "initLeaderboard(");
    // Banners are on, icon ads off, no login server configured: no request was sent.
    ASSERT_NE(game.getAdManager(), nullptr);
    EXPECT_FALSE(game.getLogin()->isRequestRunning());
}

TEST_F(GameTest, JapaneseSetsUpAdstirAndNeitherVideoNorPromotion) {
    Game game;
    game.init();
    EXPECT_FALSE(myHost.wasCalled("initChartBoost"));
    EXPECT_FALSE(myHost.wasCalled("showDialogAds"));
    EXPECT_TRUE(game.getAdManager()->isSlotFilled(AdvertisementManager::SLOT_ADSTIR));
    EXPECT_EQ(game.getAdManager()->getSlotWeight(AdvertisementManager::SLOT_ADSTIR), 100);
    EXPECT_EQ(myHost.callsNamed("preLoadUrl")[0], "preLoadUrl(http://example.jp/apps)");
    // The fallback of -1 shows that no time was stored. A dialog that was not shown must leave no
    // record.
    EXPECT_EQ(store().getIntegerForKey("DIALOG_FB_LAST_TIME", -1), -1);
}

TEST_F(GameTest, OtherLanguagesGetTheVideoNetworkAndNoAdstir) {
    Language::setDeviceLocale("ko", "KR");
    Game game;
    game.init();
    EXPECT_TRUE(myHost.wasCalled("initChartBoost"));
    EXPECT_FALSE(game.getAdManager()->isSlotFilled(AdvertisementManager::SLOT_ADSTIR));
}

TEST_F(GameTest, ThePromotionShowsAtFirstLaunchWithItsTexts) {
    Language::setDeviceLocale("en", "US");
    Game game;
    game.init();
    ASSERT_EQ(myHost.countOf("showDialogAds"), 1u);
    EXPECT_EQ(myHost.callsNamed("showDialogAds")[0],
              "showDialogAds(Lumoria Tech., Follow us, Cancel, OK, example.com/fb)");
    EXPECT_EQ(store().getIntegerForKey("DIALOG_FB_LAST_TIME", 0), LAUNCH_TIME);
}

// A wait after the first showing and whether the dialog comes back after it.
struct PromotionCase {
    int64_t secondsLater;
    bool shownAgain;
};

class PromotionBoundaryTest : public GameTest,
                              public ::testing::WithParamInterface<PromotionCase> {};

// The limit is inclusive: 86399 seconds are too few and exactly 86400 are enough.
INSTANTIATE_TEST_SUITE_P(Day, PromotionBoundaryTest,
                         ::testing::Values(PromotionCase{1, false}, PromotionCase{86399, false},
                                           PromotionCase{86400, true},
                                           PromotionCase{864000, true}));

TEST_P(PromotionBoundaryTest, ShowsAgainOnlyAfterAFullDay) {
    Language::setDeviceLocale("zh", "TW");
    Game game;
    game.init();
    ASSERT_EQ(myHost.countOf("showDialogAds"), 1u);
    engine::Clock::advance(static_cast<double>(GetParam().secondsLater));
    game.showFBPromoteDialog();
    EXPECT_EQ(myHost.countOf("showDialogAds"), GetParam().shownAgain ? 2u : 1u);
    // The stored time moves only together with a showing. After 86400 seconds it becomes
    // 1700086400; after 86399 it remains the launch time, so a refused attempt does not postpone
    // the next one.
    EXPECT_EQ(store().getIntegerForKey("DIALOG_FB_LAST_TIME", 0),
              GetParam().shownAgain ? LAUNCH_TIME + GetParam().secondsLater : LAUNCH_TIME);
}

TEST_F(GameTest, FdnLastTimeIsSetAtTheFirstLaunchAndKeptLater) {
    {
        // The inner scope ends the first Game before the second begins, as a restart would, while
        // the settings store lives on between them.
        Game first;
        first.init();
        EXPECT_EQ(first.getFdnLastTime(), LAUNCH_TIME);
    }
    EXPECT_EQ(store().getStringForKey("KEY_FDN_LASTTIME", ""), std::to_string(LAUNCH_TIME));
    // Loading through DataManager with an empty default also proves that the time was signed,
    // since an unsigned value would come back as "".
    EXPECT_EQ(DataManager::getInstance()->loadData("KEY_FDN_LASTTIME", ""),
              std::to_string(LAUNCH_TIME));
    // A time set again by the second launch would read 1700005000, so the checks below can tell a
    // kept value from a renewed one.
    engine::Clock::advance(5000.0);
    Game later;
    later.init();
    EXPECT_EQ(later.getFdnLastTime(), LAUNCH_TIME);
    EXPECT_EQ(store().getStringForKey("KEY_FDN_LASTTIME", ""), std::to_string(LAUNCH_TIME));
}

TEST_F(GameTest, AnEditedFdnLastTimeCountsAsAFirstLaunch) {
    DataManager::getInstance()->saveData("KEY_FDN_LASTTIME", "1600000000");
    // Writing past DataManager leaves the signature of "1600000000" beside the text "1". The
    // mismatch makes the load return its default, and Game then stores the current time as on a
    // first launch.
    store().setStringForKey("KEY_FDN_LASTTIME", "1");
    Game game;
    game.init();
    EXPECT_EQ(game.getFdnLastTime(), LAUNCH_TIME);
}

// A device locale with the first and last image paths and the font expected for it.
struct ImageCase {
    std::string language;
    std::string country;
    std::string firstImage;
    std::string lastImage;
    std::string font;
};

class LocalizedImagesTest : public GameTest, public ::testing::WithParamInterface<ImageCase> {};

// Chinese is split by country: HK gives the "_cht" images and CN the "_chs" ones, with different
// fonts. Japanese and English share the names without a suffix and the same font.
INSTANTIATE_TEST_SUITE_P(
    Languages, LocalizedImagesTest,
    ::testing::Values(ImageCase{"ja", "JP", "2_Recipe/btn_close.png",
                                "2_Recipe/tx_recipe_complete.png", "fonts/japanese.ttc"},
                      ImageCase{"zh", "HK", "2_Recipe/btn_close_cht.png",
                                "2_Recipe/tx_recipe_complete_cht.png", "fonts/chinese.ttc"},
                      ImageCase{"zh", "CN", "2_Recipe/btn_close_chs.png",
                                "2_Recipe/tx_recipe_complete_chs.png", "fonts/simChinese.otf"},
                      ImageCase{"en", "US", "2_Recipe/btn_close.png",
                                "2_Recipe/tx_recipe_complete.png", "fonts/japanese.ttc"}));

TEST_P(LocalizedImagesTest, BuildsTheThirtyFiveImagesWithTheSuffix) {
    Language::setDeviceLocale(GetParam().language, GetParam().country);
    Game game;
    game.init();
    EXPECT_EQ(game.getLocalizedImages().front(), GetParam().firstImage);
    EXPECT_EQ(game.getLocalizedImages().back(), GetParam().lastImage);
    EXPECT_EQ(game.getFontName(), GetParam().font);
    // The lookup takes the bare name, without folder, suffix or extension. On a zh/HK device
    // "btn_close" gives "2_Recipe/btn_close_cht.png".
    EXPECT_EQ(game.getLocalizedImage("btn_close"), GetParam().firstImage);
    for (const std::string& path : game.getLocalizedImages()) {
        EXPECT_EQ(path.rfind("2_Recipe/", 0), 0u) << path;
    }
}

TEST_F(GameTest, InterstitialsGoToTheVideoNetworkOutsideJapan) {
    Language::setDeviceLocale("en", "US");
    Game game;
    game.init();
    // Three different entry points, two of them named after other networks, must end in the same
    // call outside Japan.
    game.showInterstitial(1);
    game.showImobileInterstitial(2);
    game.showNendInterstitial();
    EXPECT_EQ(myHost.countOf("showChartBoostInterstitial"), 3u);
}

TEST_F(GameTest, JapaneseInterstitialsSplitByWeight) {
    Game game;
    game.init();
    for (int i = 0; i < 2000; ++i) {
        game.showInterstitial(0);
    }
    const size_t imobile = myHost.countOf("showImobileFullScreen");
    const size_t nend = myHost.countOf("showNendFullBorad");
    // The sum shows that a request goes to one of the two networks and is never dropped or
    // doubled. With even odds the standard deviation is about 22, so the bound of 800 lies some
    // nine deviations below the expected 1000 and chance failures are negligible.
    EXPECT_EQ(imobile + nend, 2000u);
    // 50:50 weights; 2000 draws stay well inside 40..60 %.
    EXPECT_GT(imobile, 800u);
    EXPECT_GT(nend, 800u);
}

TEST_F(GameTest, UtilFollowsTheVisibleArea) {
    engine::Director& director = engine::Director::getInstance();
    director.setFrameSize(engine::Size(640, 1136));
    director.setDesignResolutionSize(640, 960, engine::ResolutionPolicy::FIXED_WIDTH);
    // The points are stored values, so init has to run again after a change of frame or policy.
    Util::init();
    EXPECT_EQ(Util::POINT_SCREEN, engine::Vec2(640, 1136));
    EXPECT_EQ(Util::POINT_CENTER, engine::Vec2(320, 568));
    director.setFrameSize(engine::Size(1024, 768));
    // The scale is now 768 / 960 = 0.8, so the visible width is 1024 / 0.8 = 1280. The base width
    // stays at 640, because it describes the design and not the screen.
    director.setDesignResolutionSize(640, 960, engine::ResolutionPolicy::FIXED_HEIGHT);
    Util::init();
    EXPECT_EQ(Util::POINT_SCREEN, engine::Vec2(1280, 960));
    EXPECT_EQ(Util::SCREEN_BASE_WIDTH, 640);
    EXPECT_EQ(Util::SCREEN_BASE_HEIGHT, 960);
}

}  // namespace
