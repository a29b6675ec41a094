// The office's language button: the choice over the office marks the language in force;
// choosing another saves it for the next start and says so in that language, choosing the
// same (or closing) changes nothing; the next start is in the new language.

#include <string>

#include "OfficeScreenTest.h"
#include "engine/render/Label.h"
#include "engine/services/UserDefault.h"
#include "frame/Language.h"
#include "frame/LanguageChoice.h"
#include "frame/LanguageChoicePanel.h"

namespace office {
namespace {

class OfficeLanguageTest : public OfficeScreenTest {
protected:
    LanguageChoicePanel* openChoice() {
        EXPECT_TRUE(harness().tap(office()->getLanguageButton()));
        harness().runFrames(1);
        return office()->getLanguageChoice();
    }
    static std::string saved() {
        return engine::UserDefault::getInstance().getStringForKey(LanguageChoice::KEY_EDITION, "");
    }
};

TEST_F(OfficeLanguageTest, AnotherLanguageIsSavedForTheNextStartAndSaysSo) {
    startInOffice();
    LanguageChoicePanel* choice = openChoice();
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(office()->myPopUpFlag);
    EXPECT_EQ(ScreenHarness::imageOf(choice->getChoiceButton(1)), "Dialog/btn_language_on.png")
        << "Japanese, the language in force, is marked";
    ASSERT_TRUE(harness().tap(choice->getChoiceButton(0)));
    harness().runFrames(1);
    EXPECT_EQ(saved(), "en");
    EXPECT_EQ(Language::getLanguageType(), Language::JAPANESE_OR_OTHER) << "this run stays";
    ASSERT_NE(choice->getNote(), nullptr);
    EXPECT_TRUE(choice->getNote()->isEffectivelyVisible());
    EXPECT_EQ(choice->getNote()->getString(), LanguageChoicePanel::nextStartNote("en"));
    EXPECT_EQ(choice->getNote()->getFontFile(), "fonts/english.ttf");
    ASSERT_TRUE(harness().tap(choice->getOkButton()));
    harness().runFrames(1);
    EXPECT_EQ(office()->getLanguageChoice(), nullptr);
    EXPECT_FALSE(office()->myPopUpFlag);
    // Opened again, the choice marks the language of the next start.
    LanguageChoicePanel* again = openChoice();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(ScreenHarness::imageOf(again->getChoiceButton(0)), "Dialog/btn_language_on.png");
}

TEST_F(OfficeLanguageTest, TheSameLanguageOrCloseChangesNothing) {
    startInOffice();
    LanguageChoicePanel* choice = openChoice();
    ASSERT_NE(choice, nullptr);
    ASSERT_TRUE(harness().tap(choice->getChoiceButton(1)));
    harness().runFrames(1);
    EXPECT_EQ(office()->getLanguageChoice(), nullptr);
    EXPECT_EQ(saved(), "");
    choice = openChoice();
    ASSERT_NE(choice, nullptr);
    ASSERT_TRUE(harness().tap(choice->getCloseButton()));
    harness().runFrames(1);
    EXPECT_EQ(office()->getLanguageChoice(), nullptr);
    EXPECT_EQ(saved(), "");
    EXPECT_FALSE(office()->myPopUpFlag);
}

// The office's title and its promotion in the game's language, in every edition.
TEST_F(OfficeLanguageTest, TitleAndMoreGamesAreInTheGamesLanguage) {
    for (const char* language : {"ja", "zh_TW", "en"}) {
        prepare(language);
        startInOffice();
        const std::string suffix = Language::getImageSuffix();
        EXPECT_NE(ScreenHarness::findVisibleByImage("8_Myoffice/myoffice" + suffix + ".png"),
                  nullptr)
            << language;
        EXPECT_EQ(ScreenHarness::imageOf(office()->getPromotionButton()),
                  "8_Myoffice/btn_pr_hollowmere" + suffix + ".png")
            << language;
    }
}

}  // namespace
}  // namespace office
