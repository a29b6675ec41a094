// The office's screen: its layout at both phone heights, the number labels, the debt reset,
// the sound and promotion buttons and the first visit's tutorial.

#include <string>

#include "OfficeScreenTest.h"
#include "engine/core/Menu.h"
#include "engine/render/Sprite.h"
#include "frame/AudioManager.h"
#include "frame/BuildSettings.h"
#include "shop/TutorialOverlay.h"

namespace office {
namespace {

// Starts the office from a chosen saved game and checks what it shows and how its buttons act.
// Tests enter through startInOffice, where a SavedGame changed beforehand sets the money, the debt
// and whether the tutorial was seen; prepare comes before it when the screen height matters. Input
// is real taps, or direct handler calls where a tap could not get through. Results are read from
// the office's nodes, the saved data and the recorded host and audio calls. The fixture adds
// nothing of its own; the parameterised ones below build on it.
class OfficeLayoutTest : public OfficeScreenTest {};

// What one phone height must give. The positions are written out because no single offset yields
// them: from 1136 down to 960 the sound and help buttons drop by 20, the made-sweets and promotion
// buttons by 80.
struct LayoutCase {
    int height;
    float scale;
    float soundY, helpY, madeSweetsY, promotionY;
};

class OfficeHeightTest : public OfficeLayoutTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(OfficeHeightTest, PanelsHangFromTheTopAndTheButtonsMoveAndShrinkOnTheShortPhone) {
    const LayoutCase& c = GetParam();
    // The height has to be set before the office is started, as the office is laid out for it.
    prepare("ja", 640, c.height);
    startInOffice();
    const float h = static_cast<float>(c.height);
    // Both panels keep a fixed distance from the top: at 1136 they sit at 916 and 796, at 960 at
    // 740 and 620.
    EXPECT_EQ(office()->getMoneyPanel()->getPosition(), engine::Vec2(240.0f, h - 220.0f));
    EXPECT_EQ(office()->getDebtPanel()->getPosition(), engine::Vec2(240.0f, h - 340.0f));
    const engine::Rect debt = office()->getDebtPanel()->getBoundingBox();
    const engine::Rect pay = office()->getPaymentButton()->getBoundingBox();
    // The button must begin exactly where the debt panel ends. Comparing bounding boxes takes
    // anchor and scale into account, which comparing positions would not.
    EXPECT_FLOAT_EQ(pay.getMinX(), debt.getMaxX());
    EXPECT_FLOAT_EQ(office()->getPaymentButton()->getPositionY(), h - 340.0f);
    struct Placed {
        engine::Node* node;
        float x, y;
    };
    // The sound button and its sprite share one place on purpose: the button is a transparent
    // touch area and the sprite is the picture seen there, so moving one means moving the other.
    for (const Placed& p : {Placed{office()->getSoundButton(), 170.0f, c.soundY},
                            Placed{office()->getSoundOnSprite(), 170.0f, c.soundY},
                            Placed{office()->getHelpButton(), 470.0f, c.helpY},
                            Placed{office()->getMadeSweetsButton(), 170.0f, c.madeSweetsY},
                            Placed{office()->getPromotionButton(), 470.0f, c.promotionY}}) {
        EXPECT_EQ(p.node->getPosition(), engine::Vec2(p.x, p.y)) << ScreenHarness::imageOf(p.node);
        EXPECT_FLOAT_EQ(p.node->getScale(), c.scale) << ScreenHarness::imageOf(p.node);
    }
    // The labels end 30 inside their panels' right edges.
    EXPECT_EQ(office()->getMoneyLabel()->getPosition(),
              engine::Vec2(office()->getMoneyPanel()->getContentSize().width - 30.0f, 40.0f));
    // With this anchor the position is the right end of the text, so a longer amount grows to the
    // left and stays inside the panel.
    EXPECT_EQ(office()->getMoneyLabel()->getAnchorPoint(), engine::Vec2::ANCHOR_MIDDLE_RIGHT);
}

INSTANTIATE_TEST_SUITE_P(Heights, OfficeHeightTest,
                         ::testing::Values(LayoutCase{960, 0.8f, 320.0f, 320.0f, 480.0f, 490.0f},
                                           LayoutCase{1136, 1.0f, 340.0f, 340.0f, 560.0f, 570.0f}));

struct LabelCase {
    int money;
    const char* text;
};

// Only the money varies between the cases; the debt keeps the SavedGame default, which is why its
// label is the same in each.
class MoneyLabelTest : public OfficeLayoutTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(MoneyLabelTest, TheLabelsGroupDigitsInThreesWithASlash) {
    SavedGame game;
    game.money = GetParam().money;
    startInOffice(game);
    EXPECT_EQ(office()->getMoneyLabel()->getString(), GetParam().text);
    EXPECT_EQ(office()->getDebtLabel()->getString(), "3/000/000");
}

// 999 and 1000 lie on either side of the first separator, and 123456789 needs two of them.
INSTANTIATE_TEST_SUITE_P(Amounts, MoneyLabelTest,
                         ::testing::Values(LabelCase{0, "0"}, LabelCase{999, "999"},
                                           LabelCase{1000, "1/000"},
                                           LabelCase{123456789, "123/456/789"}));

// The money label follows a sale while the office is shown.
TEST_F(OfficeLayoutTest, TheMoneyLabelFollowsTheMoneyEachFrame) {
    startInOffice();
    // Only the run state is changed here, with no call to the office, so the label can follow only
    // by reading the money again in the next frame.
    scene().getRunState().setMoney(45678);
    harness().runFrames(1);
    EXPECT_EQ(office()->getMoneyLabel()->getString(), "45/678");
}

TEST_F(OfficeLayoutTest, ASavedDebtAboveTheStartIsResetAndTheMoneyLost) {
    SavedGame game;
    game.money = 50000;
    // The smallest debt that counts as too high. A debt equal to Debt::START is an ordinary new
    // game and keeps its money.
    game.debt = Debt::START + 1;
    startInOffice(game);
    EXPECT_EQ(office()->getDebtLabel()->getString(), "3/000/000");
    EXPECT_EQ(office()->getMoneyLabel()->getString(), "0");
    // The labels alone could hide a reset that is lost at the next start, so the stored money and
    // debt are checked too.
    expectSaved(0, Debt::START);
}

TEST_F(OfficeLayoutTest, TheSoundButtonSwitchesTheSettingTheSpritesAndTheMusic) {
    startInOffice();
    ASSERT_TRUE(office()->getSoundOnSprite()->isVisible());
    ASSERT_FALSE(office()->getSoundOffSprite()->isVisible());
    // Opacity 0 is the normal state of this button: it still takes taps, while the on and off
    // sprites show the setting.
    EXPECT_EQ(office()->getSoundButton()->getOpacity(), 0);
    ASSERT_TRUE(harness().tap(office()->getSoundButton()));
    EXPECT_FALSE(AudioManager::loadSoundSettings());
    EXPECT_FALSE(office()->getSoundOnSprite()->isVisible());
    EXPECT_TRUE(office()->getSoundOffSprite()->isVisible());
    EXPECT_FALSE(engine::AudioEngine::getInstance().isBackgroundMusicPlaying());
    harness().runFrames(1);

    ASSERT_TRUE(harness().tap(office()->getSoundButton()));
    EXPECT_TRUE(AudioManager::loadSoundSettings());
    EXPECT_TRUE(office()->getSoundOnSprite()->isVisible());
    EXPECT_FALSE(office()->getSoundOffSprite()->isVisible());
    EXPECT_TRUE(engine::AudioEngine::getInstance().isBackgroundMusicPlaying());
    // Music was already played on the way into the office, so only the latest entry tells what the
    // second tap started.
    const std::vector<std::string> music = ScreenHarness::playedPaths("playMusic");
    ASSERT_FALSE(music.empty());
    EXPECT_NE(music.back().find("450-05.mp3"), std::string::npos);
}

TEST_F(OfficeLayoutTest, ThePromotionOpensTheOtherGamesStorePage) {
    startInOffice();
    ASSERT_TRUE(harness().tap(office()->getPromotionButton()));
    // The count is asserted first because the next check reads entry 0 of the recorded calls.
    ASSERT_EQ(harness().host().countOf("openUrl"), 1u);
    EXPECT_EQ(harness().host().callsNamed("openUrl")[0],
              "openUrl(" + std::string(BuildSettings::OFFICE_PROMOTION_URL) + ", false)");
    EXPECT_NE(std::string(BuildSettings::OFFICE_PROMOTION_URL).find("com.lumoria.emberloft"),
              std::string::npos);
}

// The first visit shows tutorial 19, which holds the office's buttons until its last page.
TEST_F(OfficeLayoutTest, TheFirstVisitShowsTheOfficeTutorialAndItsEndFreesTheButtons) {
    SavedGame game;
    game.tutorialSeen = false;
    startInOffice(game);
    ASSERT_TRUE(scene().myTutorialShowing);
    EXPECT_EQ(scene().myTutorialStep, OfficeMenu::OFFICE_TUTORIAL);
    EXPECT_TRUE(office()->myTutorialFlag);
    for (engine::MenuItemImage* button :
         {office()->getPaymentButton(), office()->getHelpButton(), office()->getSoundButton(),
          office()->getMadeSweetsButton()}) {
        EXPECT_FALSE(button->isEnabled());
    }
    // The promotion button is the exception: the tutorial leaves it enabled.
    EXPECT_TRUE(office()->getPromotionButton()->isEnabled());
    // Even called directly, the handlers hold still while the tutorial covers the office.
    office()->helpBtnCallback(nullptr);
    office()->borrowBtnCallback(nullptr);
    // A direct call passes by the disabled buttons, so what holds here is the handlers' own check.
    // Were it missing, this call would switch the sound setting off.
    office()->soundBtnCallback(nullptr);
    EXPECT_EQ(office()->getHelpMenu(), nullptr);
    EXPECT_FALSE(office()->getPaymentDialog()->isVisible());
    EXPECT_TRUE(AudioManager::loadSoundSettings());

    TutorialOverlay& tutorial = scene().getTutorialOverlay();
    // At most two taps are made, and the loop stops early if the tutorial ends sooner. A tutorial
    // that needs more fails at the assertion after the loop instead of running on.
    for (int page = 0; page < 2 && scene().myTutorialShowing; ++page) {
        ASSERT_TRUE(harness().tap(tutorial.getNextButton()));
        harness().runFrames(1);
    }
    ASSERT_FALSE(scene().myTutorialShowing);
    // The saved flag marks the tutorial as seen in the store, while myTutorialFlag covers the
    // running office. The tap on help then shows that the buttons really work again.
    EXPECT_EQ(data().loadData(OfficeKeys::TUTORIAL_FLAG, 0), 1);
    EXPECT_FALSE(office()->myTutorialFlag);
    ASSERT_TRUE(harness().tap(office()->getHelpButton()));
    EXPECT_NE(office()->getHelpMenu(), nullptr);
}

TEST_F(OfficeLayoutTest, AVisitWithTheTutorialSeenAsksForNone) {
    startInOffice();
    // The default SavedGame counts the tutorial as seen. The step is compared, so a different
    // tutorial would not fail this test.
    EXPECT_NE(scene().myTutorialStep, OfficeMenu::OFFICE_TUTORIAL);
}

}  // namespace
}  // namespace office
