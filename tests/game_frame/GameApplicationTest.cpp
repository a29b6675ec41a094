/*
 * Drives the whole application through launch, background, foreground and the back key, by calling
 * the life-cycle methods and ticking the Director by hand. Launching sets up the screen, fonts and
 * platform services and shows a splash, which later gives way to the main scene or, without one,
 * to a placeholder. The main scene is reached through a shared set of hooks, so tests can supply
 * their own scene or log the calls. Platform effects are checked in the recording host's call
 * list.
 */
#include "frame/GameApplication.h"

#include <gtest/gtest.h>

#include "FrameTestSupport.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionFade.h"
#include "engine/render/FontRegistry.h"
#include "frame/Game.h"
#include "frame/Language.h"
#include "frame/MainSceneHooks.h"
#include "frame/SplashScene.h"
#include "frame/StartupPlaceholderScene.h"
#include "platform/AdvertisementManager.h"

namespace {

class GameApplicationTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        engine::Director::getInstance().reset();
        engine::Director::getInstance().setFrameSize(engine::Size(640, 1136));
        // The hooks are shared by the whole process. Tests install lambdas that capture their own
        // locals, so the hooks are emptied before and after a test to keep a dead reference from
        // being called.
        MainSceneHooks::get() = MainSceneHooks();
    }
    void TearDown() override {
        MainSceneHooks::get() = MainSceneHooks();
        engine::Director::getInstance().reset();
        FrameTest::TearDown();
    }
    void run(float seconds) {
        // Adding a half rounds to the nearest frame. 0.6 seconds gives 36 frames even if the
        // product comes out slightly below 36.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f + 0.5f); ++frame) {
            engine::Director::getInstance().tick(1.0f / 60.0f);
        }
    }
    // The layer under the running scene (the scenes of the frame hold one layer each).
    engine::Node* runningLayer() {
        engine::Scene* scene = engine::Director::getInstance().getRunningScene();
        // Null covers both no running scene and a scene without children. A dynamic_cast of null
        // is null too, so the tests' type checks then fail cleanly.
        return scene && scene->getChildrenCount() > 0 ? scene->getChildren()[0] : nullptr;
    }
};

TEST_F(GameApplicationTest, LaunchShowsTheSplashThenThePlaceholderAfterThreeSeconds) {
    GameApplication application;
    EXPECT_EQ(GameApplication::getInstance(), &application);
    EXPECT_EQ(Game::getInstance(), application.getGame());
    ASSERT_TRUE(application.didFinishLaunching());
    const engine::Director& director = engine::Director::getInstance();
    EXPECT_EQ(director.getResolutionPolicy(), engine::ResolutionPolicy::FIXED_WIDTH);
    EXPECT_EQ(director.getVisibleSize(), engine::Size(640, 1136));
    EXPECT_EQ(engine::FileUtils::getInstance().getSearchPaths(), std::vector<std::string>{"hd"});
    EXPECT_EQ(engine::FontRegistry::getFaceForFile("fonts/chinese.ttc"), 3);
    EXPECT_EQ(engine::FontRegistry::getFaceForFile("fonts/simChinese.otf"), 2);
    EXPECT_EQ(myHost.countOf("startAidSDKLoading"), 1u);
    EXPECT_NE(dynamic_cast<SplashScene*>(runningLayer()), nullptr);
    // 174 frames, which stops a tenth of a second short of the three-second wait.
    run(2.9f);
    EXPECT_NE(dynamic_cast<SplashScene*>(runningLayer()), nullptr);
    run(0.2f + 0.4f);  // the 3 s wait ends, then the 0.3 s fade
    EXPECT_NE(dynamic_cast<StartupPlaceholderScene*>(runningLayer()), nullptr);
    // It rotates the banners the launch configured (Adstir on a Japanese device).
    run(0.1f);
    EXPECT_EQ(application.getGame()->getAdManager()->getCurrentBannerSlot(),
              AdvertisementManager::SLOT_ADSTIR);
}

TEST_F(GameApplicationTest, ATabletFitsTheDesignHeight) {
    // The host must answer as a tablet before launch, because that is when the resolution policy
    // is chosen. With the height fixed, the 960 units of the design fill the 768 pixels and the
    // width follows from the frame.
    myHost.myTablet = true;
    engine::Director::getInstance().setFrameSize(engine::Size(1024, 768));
    GameApplication application;
    application.didFinishLaunching();
    EXPECT_EQ(engine::Director::getInstance().getResolutionPolicy(),
              engine::ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_EQ(engine::Director::getInstance().getVisibleSize().height, 960.0f);
}

TEST_F(GameApplicationTest, TheMainSceneReplacesTheSplashWhenItIsThere) {
    engine::Scene* made = nullptr;
    // The hook keeps a reference to the local, which stays valid because the scene is created
    // inside run() below, while the local is still alive.
    MainSceneHooks::get().createScene = [&made] {
        made = engine::Scene::create();
        return made;
    };
    GameApplication application;
    application.didFinishLaunching();
    // 3.5 seconds cover the 3-second wait and the 0.3-second fade, so the running scene is the new
    // one itself and not the transition.
    run(3.5f);
    EXPECT_NE(made, nullptr);
    EXPECT_EQ(engine::Director::getInstance().getRunningScene(), made);
}

TEST_F(GameApplicationTest, BackgroundAndForegroundPauseSaveAndSettle) {
    // One shared list records order as well as count: the game is saved on leaving, and on return
    // sales are settled before the return flag is set.
    std::vector<std::string> events;
    MainSceneHooks& hooks = MainSceneHooks::get();
    hooks.saveGame = [&] { events.push_back("save"); };
    hooks.checkSellBackFromBackground = [&] { events.push_back("settle"); };
    hooks.setReturnFlag = [&] { events.push_back("return"); };
    GameApplication application;
    application.didFinishLaunching();
    run(0.5f);
    application.didEnterBackground();
    EXPECT_FALSE(engine::Director::getInstance().isAnimationRunning());
    EXPECT_EQ(myHost.countOf("stopAidSDKLoading"), 1u);
    EXPECT_EQ(events, std::vector<std::string>{"save"});
    const unsigned long frames = engine::Director::getInstance().getTotalFrames();
    // The loop still calls tick 60 times, so an unchanged frame count shows that the paused
    // Director ignores them.
    run(1.0f);
    EXPECT_EQ(engine::Director::getInstance().getTotalFrames(), frames);
    application.willEnterForeground();
    EXPECT_TRUE(engine::Director::getInstance().isAnimationRunning());
    EXPECT_EQ(myHost.countOf("startAidSDKLoading"), 2u);
    EXPECT_EQ(events, (std::vector<std::string>{"save", "settle", "return"}));
}

TEST_F(GameApplicationTest, ForegroundShowsThePromotionOncePerDay) {
    // Japanese devices get no promotion, so the default locale would leave nothing to count.
    Language::setDeviceLocale("en", "US");
    GameApplication application;
    application.didFinishLaunching();
    EXPECT_EQ(myHost.countOf("showDialogAds"), 1u);
    application.didEnterBackground();
    // The day runs from the showing at launch, not from the last return. At 86399 seconds the
    // dialog stays away, and the refused attempt must not restart the wait, because one more
    // second makes 86400 and shows it.
    engine::Clock::advance(86399.0);
    application.willEnterForeground();
    EXPECT_EQ(myHost.countOf("showDialogAds"), 1u);
    application.didEnterBackground();
    engine::Clock::advance(1.0);
    application.willEnterForeground();
    EXPECT_EQ(myHost.countOf("showDialogAds"), 2u);
}

TEST_F(GameApplicationTest, TheBackKeyOnThePlaceholderAsksToQuitOrClosesTheWebView) {
    GameApplication application;
    application.didFinishLaunching();
    run(3.5f);
    ASSERT_NE(dynamic_cast<StartupPlaceholderScene*>(runningLayer()), nullptr);
    engine::EventDispatcher* events = engine::Director::getInstance().getEventDispatcher();
    // An open web view takes the back key first. The test does not lower this flag itself, so the
    // quit question on the second press depends on the first press having hidden the view.
    myHost.myWebViewVisible = true;
    events->dispatchKey(engine::KeyCode::BACK);
    EXPECT_EQ(myHost.countOf("hideWebView"), 1u);
    EXPECT_EQ(myHost.countOf("showAidSDKDialog"), 0u);
    events->dispatchKey(engine::KeyCode::BACK);
    EXPECT_EQ(myHost.countOf("showAidSDKDialog"), 1u);
}

}  // namespace
