// The first run's opening: two pages over the town, each advanced by a tap on the next button
// or on the dark layer; the second tap saves the opening as seen and loads the game, whose
// shop window then starts its own tutorial. A later start skips the opening.

#include <gtest/gtest.h>

#include <string>

#include "ShopScreenTest.h"
#include "support/TutorialSteps.h"

namespace {

using screens::ScreenHarness;

// Shared by the plain tests and the parameterised taps: a start with no introduction seen yet, and
// a lookup limited to what is on show.
class OpeningTest : public ShopScreenTest {
protected:
    // The flags have to be written between prepare and launchGame, because the launch itself
    // chooses between the opening and the game: ASecondStartSkipsTheOpening finds the game loaded
    // before it has run a frame of its own.
    ScreenHarness& newGame(int height = 1136) {
        prepare("ja", 640, height);
        ScreenHarness::markIntroductionsSeen(false);
        ScreenHarness& game = launchGame();
        game.runFrames(1);
        return game;
    }
    // A null result leaves open whether the node still exists but is hidden. Checks that need the
    // node gone altogether call findByImage instead.
    static engine::Node* visible(const std::string& image) {
        return ScreenHarness::findVisibleByImage(image);
    }
};

// How each of the two taps is made.
struct TapCase {
    // Becomes the last part of the test's name, so it has to be unique and made of letters and
    // digits.
    const char* name;
    bool firstOnDarkLayer;
    bool secondOnDarkLayer;
};

class OpeningTaps : public OpeningTest, public ::testing::WithParamInterface<TapCase> {
protected:
    // Both ways must lead to the same state, so the test body checks one set of results for every
    // TapCase.
    void tap(bool onDarkLayer) {
        if (onDarkLayer) {
            screens::tapDarkLayer(harness());
        } else {
            screens::tapTutorialNext(harness());
        }
    }
};

TEST_P(OpeningTaps, TwoTapsTurnThePageAndLoadTheGame) {
    ScreenHarness& game = newGame();
    // The state counts the pages turned: 0 on the first page, 1 on the second, 2 once the game is
    // loaded.
    EXPECT_EQ(scene().myOpeningState, 0);
    EXPECT_FALSE(scene().myGameLoaded);
    EXPECT_EQ(scene().screen<ShopMenu>(), nullptr) << "no screen under the opening";
    EXPECT_NE(visible("6_Store/bg_town.png"), nullptr);
    EXPECT_NE(visible("10_Opening/tx_op_01.png"), nullptr);
    EXPECT_EQ(visible("10_Opening/tx_op_02.png"), nullptr);
    EXPECT_TRUE(screens::tutorialControlsShown());
    EXPECT_EQ(ScreenHarness::countPlayed("playMusic", "sounds/102-09.mp3"), 1u);
    // The next button stands inside the first text, 50 above its bottom edge.
    const engine::Node* first = visible("10_Opening/tx_op_01.png");
    EXPECT_FLOAT_EQ(screens::tutorialOverlay().getNextButton()->getPositionY(),
                    first->getPositionY() - first->getContentSize().height / 2 + 50.0f);

    // Taken before the first tap so that the later check counts just the two taps, whatever
    // sounded during the launch.
    const size_t taps = ScreenHarness::countPlayed("playEffect", "sounds/S081-1308.mp3");
    tap(GetParam().firstOnDarkLayer);
    EXPECT_EQ(scene().myOpeningState, 1);
    EXPECT_EQ(visible("10_Opening/tx_op_01.png"), nullptr);
    EXPECT_NE(visible("10_Opening/bg_op_02.jpg"), nullptr);
    const engine::Node* second = visible("10_Opening/tx_op_02.png");
    ASSERT_NE(second, nullptr);
    // On the second page the button stands 50 below the text instead of inside it. A text 200 high
    // centred at y 500 has its bottom edge at 400, so the button is at 350 here but would be at
    // 450 by the first page's rule.
    EXPECT_FLOAT_EQ(screens::tutorialOverlay().getNextButton()->getPositionY(),
                    second->getPositionY() - second->getContentSize().height / 2 - 50.0f);
    // The first tap turns the page without saving anything; the default 0 covers a missing flag as
    // well as a stored 0.
    EXPECT_EQ(ScreenHarness::data().loadData("KEY_OPENING_FLAG", 0), 0);

    tap(GetParam().secondOnDarkLayer);
    EXPECT_EQ(ScreenHarness::countPlayed("playEffect", "sounds/S081-1308.mp3"), taps + 2);
    EXPECT_EQ(scene().myOpeningState, 2);
    EXPECT_EQ(ScreenHarness::data().loadData("KEY_OPENING_FLAG", 0), 2);
    EXPECT_TRUE(scene().myGameLoaded);
    // Both pictures must have left the scene, not just be hidden.
    EXPECT_EQ(ScreenHarness::findByImage("10_Opening/tx_op_02.png"), nullptr);
    EXPECT_EQ(ScreenHarness::findByImage("6_Store/bg_town.png"), nullptr);
    EXPECT_EQ(ScreenHarness::countPlayed("playMusic", "sounds/450-05.mp3"), 1u);
    ASSERT_NE(scene().screen<ShopMenu>(), nullptr);
    EXPECT_TRUE(shop().isShown());
    // The shop window's first update starts its tutorial over it.
    game.runFrames(1);
    EXPECT_EQ(screens::shownTutorialPage(), 1);
    EXPECT_TRUE(shop().myTutorialLock);
}

INSTANTIATE_TEST_SUITE_P(Taps, OpeningTaps,
                         ::testing::Values(TapCase{"NextButtonTwice", false, false},
                                           TapCase{"DarkLayerTwice", true, true},
                                           TapCase{"NextThenDarkLayer", false, true}),
                         [](const ::testing::TestParamInfo<TapCase>& c) {
                             return std::string(c.param.name);
                         });

TEST_F(OpeningTest, NothingBeneathTheOpeningAnswersAndTheFooterWaitsForTheGame) {
    ScreenHarness& game = newGame();
    EXPECT_EQ(ScreenHarness::findByImage("1_Main/btn_recipe.png"), nullptr);
    // Going to the background and back must neither advance the page nor load the game.
    game.background();
    game.foreground();
    game.runSeconds(1.0);
    EXPECT_EQ(scene().myOpeningState, 0) << "a return does not skip the opening";
    EXPECT_FALSE(scene().myGameLoaded);
    EXPECT_NE(visible("10_Opening/tx_op_01.png"), nullptr);
}

TEST_F(OpeningTest, ASecondStartSkipsTheOpening) {
    prepare("ja");
    ScreenHarness::markIntroductionsSeen(false);
    // Written after markIntroductionsSeen(false), so that the opening alone counts as seen and the
    // shop window's tutorial is still due, as the last check expects.
    ScreenHarness::data().saveData("KEY_OPENING_FLAG", 2);
    ScreenHarness& game = launchGame();
    EXPECT_TRUE(scene().myGameLoaded);
    EXPECT_EQ(scene().myOpeningState, 2);
    EXPECT_EQ(ScreenHarness::findByImage("10_Opening/tx_op_01.png"), nullptr);
    EXPECT_EQ(ScreenHarness::countPlayed("playMusic", "sounds/102-09.mp3"), 0u);
    game.runFrames(1);
    EXPECT_EQ(screens::shownTutorialPage(), 1) << "the shop window's tutorial is still unseen";
}

}  // namespace
