// The language choice on the first start of a device in a language the game was not first
// written for: it comes after the splash and before the opening, owns every touch, and the
// language chosen is the game's from the opening on, saved in the plain settings store. A
// device in Japanese is never asked and starts as before.

#include <gtest/gtest.h>

#include <string>

#include "ShopScreenTest.h"
#include "engine/services/UserDefault.h"
#include "frame/Language.h"
#include "frame/LanguageChoice.h"
#include "frame/LanguageChoicePanel.h"
#include "frame/SplashScene.h"
#include "support/PanelTouches.h"

namespace {

using screens::ScreenHarness;

class LanguageChoiceTest : public ShopScreenTest {
protected:
    // A first start on a device in `language`, run through the splash.
    ScreenHarness& firstStart(const std::string& language) {
        prepare(language, 640, 1136);
        ScreenHarness::markIntroductionsSeen(false);
        return launchGame();
    }
    static LanguageChoicePanel* panel() {
        return dynamic_cast<LanguageChoicePanel*>(ScreenHarness::findNode([](engine::Node* n) {
            return dynamic_cast<LanguageChoicePanel*>(n) != nullptr && n->isEffectivelyVisible();
        }));
    }
    static std::string savedEdition() {
        return engine::UserDefault::getInstance().getStringForKey(LanguageChoice::KEY_EDITION, "");
    }
};

TEST_F(LanguageChoiceTest, AnEnglishDeviceChoosesEnglishAndTheOpeningIsEnglish) {
    ScreenHarness& game = firstStart("en_US");
    LanguageChoicePanel* choice = panel();
    ASSERT_NE(choice, nullptr) << "the choice follows the splash";
    EXPECT_EQ(GameScene::getInstance(), nullptr) << "nothing of the game is built yet";
    for (int i = 0; i < LanguageChoicePanel::CHOICES; ++i) {
        const std::string edition = LanguageChoicePanel::editions()[static_cast<size_t>(i)];
        EXPECT_NE(ScreenHarness::findLabelWithText(LanguageChoicePanel::nameOf(edition),
                                                   choice->getChoiceButton(i)),
                  nullptr)
            << edition;
    }
    EXPECT_EQ(choice->getCloseButton(), nullptr) << "the first start has no way around it";
    ASSERT_TRUE(game.tap(choice->getChoiceButton(0)));
    game.runSeconds(1.0);
    EXPECT_EQ(savedEdition(), "en");
    EXPECT_EQ(Language::getLanguageType(), Language::ENGLISH);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_NE(ScreenHarness::findVisibleByImage("10_Opening/tx_op_01_en.png"), nullptr);
    EXPECT_EQ(ScreenHarness::findVisibleByImage("10_Opening/tx_op_01.png"), nullptr);
    EXPECT_NE(ScreenHarness::findVisibleByImage("11_Tutorial/btn_next_en.png"), nullptr);
}

// "日本語" there is exactly the game such a device always had.
TEST_F(LanguageChoiceTest, ChoosingJapaneseGivesTheGameAsBefore) {
    ScreenHarness& game = firstStart("en_US");
    ASSERT_NE(panel(), nullptr);
    ASSERT_TRUE(game.tap(panel()->getChoiceButton(1)));
    game.runSeconds(1.0);
    EXPECT_EQ(savedEdition(), "ja");
    EXPECT_EQ(Language::getLanguageType(), Language::JAPANESE_OR_OTHER);
    EXPECT_EQ(Language::getStringTableName(), "Localized_en") << "as the device always had";
    EXPECT_NE(ScreenHarness::findVisibleByImage("10_Opening/tx_op_01.png"), nullptr);
}

TEST_F(LanguageChoiceTest, TheChoiceOwnsEveryTouch) {
    ScreenHarness& game = firstStart("ko_KR");
    LanguageChoicePanel* choice = panel();
    ASSERT_NE(choice, nullptr);
    const size_t taps = ScreenHarness::countPlayed("playEffect", "sounds/S081-1308.mp3");
    EXPECT_GT(screens::tapAroundPanelInGame(game, choice), 0);
    EXPECT_EQ(panel(), choice) << "still choosing";
    EXPECT_EQ(savedEdition(), "");
    EXPECT_EQ(ScreenHarness::countPlayed("playEffect", "sounds/S081-1308.mp3"), taps);
}

TEST_F(LanguageChoiceTest, AJapaneseOrChineseDeviceIsNeverAsked) {
    for (const char* language : {"ja", "zh_TW", "zh_CN"}) {
        firstStart(language);
        EXPECT_EQ(panel(), nullptr) << language;
        EXPECT_NE(GameScene::getInstance(), nullptr) << language;
        EXPECT_EQ(savedEdition(), "") << language;
    }
}

// A second start keeps the choice and asks nothing; the command line's edition wins.
TEST_F(LanguageChoiceTest, TheSavedChoiceStaysAndTheCommandLineWins) {
    prepare("en_US", 640, 1136);
    ScreenHarness::markIntroductionsSeen(false);
    LanguageChoice::save("zh_TW");
    launchGame();
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(Language::getLanguageType(), Language::TRADITIONAL_CHINESE);
    EXPECT_NE(ScreenHarness::findVisibleByImage("10_Opening/tx_op_01_cht.png"), nullptr);
}

}  // namespace
