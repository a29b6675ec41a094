/*
 * Exercises host::DesktopPlatform in two settings: script mode, where dialogs are answered through
 * answerDialog and addresses are only recorded, and window mode, where a dialog is an overlay node
 * in the running scene and is answered by taps or keys. Each platform test builds its own
 * DesktopPlatform, makes a dialog, link or share call, then checks the resulting dialog state,
 * recorded addresses, quit count or recent log. The window tests need a scene running in the
 * Director before a dialog is shown, because the overlay is looked up among that scene's children.
 * Answering clears openDialog at once, while the overlay is checked to be gone only after a
 * Director tick.
 */
#include "host/DesktopPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "FrameTestSupport.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Scene.h"
#include "frame/Language.h"
#include "host/DesktopPlatformOverlay.h"

namespace {

class DesktopPlatformTest : public FrameTest {
protected:
    host::Options headless() {
        host::Options options;
        options.mode = host::RunMode::Script;
        // Differs from the ja/JP locale that FrameTest::SetUp installs, so reading Traditional
        // Chinese back shows that constructing the platform applied this option.
        options.language = "zh_TW";
        return options;
    }
};

struct AddressCase {
    std::string url;
    bool web;
};

// Stands apart from FrameTest because isWebAddress is called as a static function, with no
// platform, folder or settings store behind it.
class WebAddressTest : public ::testing::TestWithParam<AddressCase> {};

INSTANTIATE_TEST_SUITE_P(Schemes, WebAddressTest,
                         ::testing::Values(AddressCase{"http://example.com", true},
                                           AddressCase{"https://example.com/a?b=c", true},
                                           AddressCase{"HTTPS://EXAMPLE.COM", true},
                                           AddressCase{"http://", false},
                                           AddressCase{"file:///etc/passwd", false},
                                           AddressCase{"javascript:alert(1)", false},
                                           AddressCase{"example.com", false},
                                           AddressCase{"-h", false}, AddressCase{"", false},
                                           AddressCase{" http://example.com", false},
                                           AddressCase{"http://example.com/\n--help", false},
                                           AddressCase{"http://example.com/\tx", false},
                                           AddressCase{"http://example.com/\x7f", false}));

TEST_P(WebAddressTest, OnlyHttpAndHttpsAreWebAddresses) {
    EXPECT_EQ(host::DesktopPlatform::isWebAddress(GetParam().url), GetParam().web);
}

TEST_F(DesktopPlatformTest, ReportsTheLanguageAndDeviceFacts) {
    host::DesktopPlatform platform(headless());
    EXPECT_EQ(Language::getLanguageType(), Language::TRADITIONAL_CHINESE);
    // Only the language part of zh_TW is reported here; the country shows up in the language type
    // checked above.
    EXPECT_EQ(platform.getApplicationLanguage(), "zh");
    EXPECT_FALSE(platform.getPackageName().empty());
    EXPECT_FALSE(platform.getPackageVersion().empty());
    EXPECT_FALSE(platform.getOSVersion().empty());
    EXPECT_FALSE(platform.getModelName().empty());
    EXPECT_FALSE(platform.isTablet());
}

TEST_F(DesktopPlatformTest, HeadlessOnlyLogsWebAddressesAndRefusesOthers) {
    host::DesktopPlatform platform(headless());
    platform.openUrl("http://example.com/page", false);
    platform.openUrl("file:///etc/passwd", false);
    // Comparing with the whole one-element list also proves that the refused file address was not
    // recorded.
    EXPECT_EQ(platform.openedAddresses(), std::vector<std::string>{"http://example.com/page"});
    EXPECT_TRUE(engine::Log::recentContains("would open http://example.com/page"));
    EXPECT_TRUE(engine::Log::recentContains("refused"));
}

TEST_F(DesktopPlatformTest, AnOpenerThatCannotStartIsLoggedAsNotOpened) {
    // Unlike the window fixture further down, this does not set noBrowser, so openUrl gets as far
    // as starting the opener, whose failure is what the test is about.
    host::Options options;
    options.mode = host::RunMode::Window;
    host::DesktopPlatform platform(options);
    // Longer than one argument may be: the exec fails however the machine is set up.
    const std::string address = "http://example.com/" + std::string(300000, 'a');
    platform.openUrl(address, false);
    EXPECT_TRUE(engine::Log::recentContains("DesktopPlatform: cannot open http://example.com/"));
    // FrameTest::SetUp clears the recent log, so an "opened" line from an earlier test cannot
    // disturb this negative check.
    EXPECT_FALSE(engine::Log::recentContains("DesktopPlatform: opened"));
}

TEST_F(DesktopPlatformTest, TheExitQuestionQuitsOnlyWhenAnsweredYes) {
    host::DesktopPlatform platform(headless());
    int quits = 0;
    platform.setQuitHandler([&] { ++quits; });
    platform.showAidSDKDialog();
    platform.showAidSDKDialog();  // a second back key does not stack a second question
    ASSERT_TRUE(platform.openDialog().has_value());
    // shownDialogs counts questions shown, not calls made: two calls while one question is open
    // still give 1.
    EXPECT_EQ(platform.shownDialogs().size(), 1u);
    // A no closes the question without calling the quit handler. It must be closed before the next
    // showAidSDKDialog, which would otherwise count as a repeat.
    platform.answerDialog(false);
    EXPECT_EQ(quits, 0);
    EXPECT_FALSE(platform.openDialog().has_value());
    platform.showAidSDKDialog();
    platform.answerDialog(true);
    EXPECT_EQ(quits, 1);
}

TEST_F(DesktopPlatformTest, AnAdsDialogAnsweredYesOpensItsAddress) {
    host::DesktopPlatform platform(headless());
    platform.showDialogAds("Lumoria Tech.", "MSG_FB", "CANCEL_TEXT", "TXT_OK", "http://x.test");
    ASSERT_TRUE(platform.openDialog().has_value());
    // The message comes back exactly as it was passed in, with no lookup in the string table.
    EXPECT_EQ(platform.openDialog()->message, "MSG_FB");
    platform.answerDialog(true);
    EXPECT_EQ(platform.openedAddresses(), std::vector<std::string>{"http://x.test"});
}

TEST_F(DesktopPlatformTest, AnAdsDialogLinkWithoutSchemeOpensAsHttp) {
    host::DesktopPlatform platform(headless());
    platform.showDialogAds("Lumoria Tech.", "MSG_FB", "CANCEL_TEXT", "TXT_OK",
                           "pastelia.example.com/fb");
    platform.answerDialog(true);
    EXPECT_EQ(platform.openedAddresses(),
              std::vector<std::string>{"http://pastelia.example.com/fb"});
}

TEST_F(DesktopPlatformTest, SharingCopiesTheImageIntoTheSharesFolder) {
    host::DesktopPlatform platform(headless());
    // The image goes into the fixture's folder, which is both the writable path and the only
    // search path, so the bare file name given to setGameShareInfo is enough to find it.
    writeFile("screenshot2026_12_23_1_2_3.png", "PNGDATA");
    platform.setGameShareInfo("APP_NAME", "SHARE_DESC", "http://x",
                              "screenshot2026_12_23_1_2_3.png");
    // Setting the share info alone does not count as sharing; the flag turns true with the share
    // call and stays so until resetGameShared.
    EXPECT_FALSE(platform.isGameShared());
    platform.showGameShareTwitter();
    EXPECT_TRUE(platform.isGameShared());
    EXPECT_TRUE(std::filesystem::exists(folder() + "/shares/screenshot2026_12_23_1_2_3.png"));
    platform.resetGameShared();
    EXPECT_FALSE(platform.isGameShared());
}

TEST_F(DesktopPlatformTest, SharingAMissingImageSharesNothing) {
    host::DesktopPlatform platform(headless());
    platform.setGameShareInfo("APP_NAME", "SHARE_DESC", "http://x", "missing.png");
    platform.showGameShareTwitter();
    // The flag follows the outcome and not the call: with no image to copy, the share leaves it
    // false.
    EXPECT_FALSE(platform.isGameShared());
}

}  // namespace

namespace {

class DesktopPlatformWindowTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // The Director is a single instance shared by the tests in this process, so it is reset
        // before use and again in TearDown to keep one test's scene out of the next.
        engine::Director::getInstance().reset();
        // The tap positions in the tests are worked out from this size, whose centre is (320,
        // 480). Changing it moves the buttons away from those points.
        engine::Director::getInstance().setFrameSize(engine::Size(640, 960));
        myScene = engine::Scene::create();
        engine::Director::getInstance().runWithScene(myScene.get());
        myOptions.noBrowser = true;
    }
    // Lets go of the scene and resets the Director before the base class runs, since
    // FrameTest::TearDown drains the autorelease pool and deletes the folder.
    void TearDown() override {
        myScene.reset();
        engine::Director::getInstance().reset();
        FrameTest::TearDown();
    }
    void tap(const engine::Vec2& point) {
        engine::EventDispatcher* events = engine::Director::getInstance().getEventDispatcher();
        events->dispatchTouchBegan(1, point);
        events->dispatchTouchEnded(1, point);
    }
    // Looks only at the direct children of myScene and gives nullptr when none is an overlay, so
    // the tests use it as a check for presence. A test that changes the running scene must update
    // myScene too.
    host::DesktopPlatformOverlay* overlay() {
        for (engine::Node* child : myScene->getChildren()) {
            if (auto* found = dynamic_cast<host::DesktopPlatformOverlay*>(child)) {
                return found;
            }
        }
        return nullptr;
    }

    host::Options myOptions;
    engine::Ptr<engine::Scene> myScene;
};

TEST_F(DesktopPlatformWindowTest, TheExitQuestionIsAModalOverlayWhoseYesQuits) {
    host::DesktopPlatform platform(myOptions);
    int quits = 0;
    platform.setQuitHandler([&] { ++quits; });
    bool underneathTouched = false;
    engine::EventListenerTouchOneByOne* underneath = engine::EventListenerTouchOneByOne::create();
    underneath->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        underneathTouched = true;
        return true;
    };
    // Plays the part of the game under the dialog. With priority 1 it is reached only by touches
    // the overlay has not swallowed.
    engine::Director::getInstance().getEventDispatcher()->addEventListenerWithFixedPriority(
        underneath, 1);

    platform.showAidSDKDialog();
    ASSERT_NE(overlay(), nullptr);
    tap(engine::Vec2(40, 40));  // outside the panel: swallowed, nothing happens
    EXPECT_FALSE(underneathTouched);
    EXPECT_TRUE(platform.openDialog().has_value());
    // The left button: 320 - 120 = 200 across and 480 - 180 + 60 = 360 up. The yes button mirrors
    // it at (440, 360).
    tap(engine::Vec2(320 - 120, 480 - 180 + 60));  // "No"
    EXPECT_EQ(quits, 0);
    EXPECT_FALSE(platform.openDialog().has_value());
    // The answer takes effect during the tap, but the overlay node leaves the scene only with a
    // tick.
    engine::Director::getInstance().tick(1.0f / 60);
    EXPECT_EQ(overlay(), nullptr);

    platform.showAidSDKDialog();
    tap(engine::Vec2(320 + 120, 480 - 180 + 60));  // "Yes"
    EXPECT_EQ(quits, 1);
    engine::Director::getInstance().tick(1.0f / 60);
    EXPECT_EQ(overlay(), nullptr);
    // The same point that was swallowed earlier now reaches the listener, which shows that the
    // overlay took its touch handling with it and that the listener worked all along.
    tap(engine::Vec2(40, 40));
    EXPECT_TRUE(underneathTouched);
}

// Escape (and the back key) answer no, Enter yes; no key reaches the game under the dialog.
TEST_F(DesktopPlatformWindowTest, TheExitQuestionAnswersEscapeAndEnter) {
    host::DesktopPlatform platform(myOptions);
    int quits = 0;
    platform.setQuitHandler([&] { ++quits; });
    int keysUnderneath = 0;
    engine::EventListenerKeyboard* underneath = engine::EventListenerKeyboard::create();
    // One dispatchKey adds one here, as the last check of this test shows, so a count of zero
    // means that the dialog took the keys.
    underneath->onKeyReleased = [&](engine::KeyCode, engine::Event*) { ++keysUnderneath; };
    engine::Director::getInstance().getEventDispatcher()->addEventListenerWithFixedPriority(
        underneath, 1);
    engine::EventDispatcher* events = engine::Director::getInstance().getEventDispatcher();

    for (engine::KeyCode no : {engine::KeyCode::ESCAPE, engine::KeyCode::BACK}) {
        platform.showAidSDKDialog();
        ASSERT_NE(overlay(), nullptr);
        events->dispatchKey(engine::KeyCode::DIGIT_1);  // taken, no answer
        EXPECT_TRUE(platform.openDialog().has_value());
        events->dispatchKey(no);
        EXPECT_FALSE(platform.openDialog().has_value());
        // The tick clears the answered overlay before the next pass shows a new question, so the
        // ASSERT_NE there cannot be met by a leftover.
        engine::Director::getInstance().tick(1.0f / 60);
        EXPECT_EQ(overlay(), nullptr) << "a second Escape must not be needed";
    }
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(keysUnderneath, 0);

    platform.showAidSDKDialog();
    events->dispatchKey(engine::KeyCode::ENTER);
    EXPECT_EQ(quits, 1);
    engine::Director::getInstance().tick(1.0f / 60);
    EXPECT_EQ(overlay(), nullptr);
    events->dispatchKey(engine::KeyCode::ESCAPE);
    EXPECT_EQ(keysUnderneath, 1) << "with the dialog gone keys reach the game again";
}

TEST_F(DesktopPlatformWindowTest, ADialogShownBeforeASceneChangeFollowsIntoTheNewScene) {
    host::DesktopPlatform platform(myOptions);
    platform.showDialogAds("Lumoria Tech.", "MSG_FB", "CANCEL_TEXT", "TXT_OK", "x.test");
    ASSERT_NE(overlay(), nullptr);

    engine::Ptr<engine::Scene> next = engine::Scene::create();
    engine::Director::getInstance().replaceScene(next.get());
    // The ticks let the scene change go through and the dialog be attached to the new scene before
    // anything is checked.
    engine::Director::getInstance().tick(1.0f / 60);
    engine::Director::getInstance().tick(1.0f / 60);
    // overlay() searches myScene, so without this line the checks below would look in the scene
    // that was replaced.
    myScene = next;

    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->getMessage(), "MSG_FB");
    tap(engine::Vec2(320 - 120, 480 - 180 + 60));  // "Cancel"
    EXPECT_FALSE(platform.openDialog().has_value());
    engine::Director::getInstance().tick(1.0f / 60);
    EXPECT_EQ(overlay(), nullptr);
}

TEST_F(DesktopPlatformWindowTest, AnAlertHasOneButton) {
    host::DesktopPlatform platform(myOptions);
    platform.showAlertDialog("The shop window is full", "OK");
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->getMessage(), "The shop window is full");
    // The single button sits in the middle at (320, 360), between the places of the two buttons of
    // a question.
    tap(engine::Vec2(320, 480 - 180 + 60));
    EXPECT_FALSE(platform.openDialog().has_value());
}

}  // namespace
