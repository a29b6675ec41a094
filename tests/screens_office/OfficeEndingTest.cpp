// The ending: started by the payment that takes the debt below 1, its timing, the music, the
// saved end flag, and an office without debt after it.

#include "OfficeScreenTest.h"
#include "engine/core/Menu.h"
#include "engine/render/Sprite.h"
#include "frame/AudioManager.h"

namespace office {
namespace {

class OfficeEndingTest : public OfficeScreenTest {
protected:
    static size_t mainMusicPlays() { return ScreenHarness::countPlayed("playMusic", "450-05.mp3"); }
    const OfficeEnding& ending() const { return office()->getEnding(); }

    // A game that can pay its debt off, with the last part paid.
    void payOff() {
        SavedGame game;
        game.money = 3500000;
        game.debt = 1000;
        startInOffice(game);
        pay("3000");
    }
};

TEST_F(OfficeEndingTest, PayingOffStartsTheEndingOnceAndSavesItsFlagInThatFrame) {
    payOff();
    EXPECT_FALSE(engine::UserDefault::getInstance().hasPendingWrites());
    EXPECT_EQ(savedDebt(), -2000);
    EXPECT_TRUE(office()->myEndingStarted);
    EXPECT_EQ(office()->myEndFlag, 1);
    EXPECT_EQ(data().loadData(OfficeKeys::END_FLAG, 0), 1);
    EXPECT_EQ(ScreenHarness::countPlayed("playEffect", "353-44.mp3"), 1u);
    EXPECT_TRUE(ending().myDim->isEffectivelyVisible());
    EXPECT_TRUE(ending().myPanel->isEffectivelyVisible());
    EXPECT_FALSE(office()->getDebtPanel()->isVisible());
    EXPECT_FALSE(office()->getPaymentButton()->isVisible());

    // The dim layer fades to 160 in a second; the panel comes down from above the screen.
    const float start = ending().myPanel->getPositionY();
    EXPECT_GT(start, 1136.0f);
    seconds(1.9);
    EXPECT_EQ(ending().myDim->getOpacity(), 160);
    EXPECT_FLOAT_EQ(ending().myPanel->getPositionY(), 1136.0f / 2.0f + 80.0f);
    EXPECT_EQ(ending().myText->getOpacity(), 0);
    seconds(0.7);
    EXPECT_EQ(ending().myText->getOpacity(), 255);
    EXPECT_LT(ending().myOkButton->getOpacity(), 255);
    // Nothing reacts before 3.6 s: not the panel, not its OK.
    EXPECT_FALSE(ending().myOkButton->isEnabled());
    ASSERT_TRUE(harness().tap(ending().myOkButton));
    EXPECT_TRUE(ending().myPanel->isVisible());
    seconds(1.1);
    EXPECT_TRUE(ending().myOkButton->isEnabled());
    EXPECT_TRUE(ending().myPanel->isEnabled());
    EXPECT_EQ(ending().myOkButton->getOpacity(), 255);

    // Leaving and coming back does not start it again.
    scene().showMenu(GameScene::MENU_SHOP);
    openOffice();
    seconds(0.5);
    EXPECT_EQ(ScreenHarness::countPlayed("playEffect", "353-44.mp3"), 1u);
    EXPECT_FALSE(office()->getDebtPanel()->isVisible());
}

// A tap brings the music back; the run planned at 12 s comes all the same.
TEST_F(OfficeEndingTest, TheMusicComesBackOnATapAndAgainAtTwelveSeconds) {
    payOff();
    const size_t before = mainMusicPlays();
    EXPECT_FALSE(engine::AudioEngine::getInstance().isBackgroundMusicPlaying());
    seconds(4.0);
    ASSERT_TRUE(harness().tap(ending().myPanel));
    EXPECT_FALSE(ending().myDim->isVisible());
    EXPECT_FALSE(ending().myPanel->isVisible());
    EXPECT_TRUE(office()->myMusicRestarted);
    EXPECT_EQ(mainMusicPlays(), before + 1);
    seconds(7.9);
    EXPECT_EQ(mainMusicPlays(), before + 1);
    seconds(0.3);
    EXPECT_EQ(mainMusicPlays(), before + 2);
}

TEST_F(OfficeEndingTest, WithoutATapTheMusicComesBackAtTwelveSecondsOnly) {
    payOff();
    const size_t before = mainMusicPlays();
    seconds(11.9);
    EXPECT_EQ(mainMusicPlays(), before);
    seconds(0.2);
    EXPECT_EQ(mainMusicPlays(), before + 1);
    EXPECT_TRUE(ending().myPanel->isVisible());
    ASSERT_TRUE(harness().tap(ending().myOkButton));
    EXPECT_FALSE(ending().myPanel->isVisible());
    EXPECT_EQ(mainMusicPlays(), before + 1);
}

// A later run of a game whose ending was seen: no debt panel, no payment button, no ending.
TEST_F(OfficeEndingTest, AfterTheEndingALaterVisitShowsNoDebtAndNoEnding) {
    SavedGame game;
    game.debt = -2000;
    game.endFlag = 1;
    startInOffice(game);
    seconds(1.0);
    EXPECT_FALSE(office()->myEndingStarted);
    EXPECT_FALSE(ending().myDim->isVisible());
    EXPECT_FALSE(office()->getDebtPanel()->isVisible());
    EXPECT_FALSE(office()->getPaymentButton()->isVisible());
    EXPECT_TRUE(office()->getMoneyPanel()->isVisible());
    EXPECT_EQ(ScreenHarness::countPlayed("playEffect", "353-44.mp3"), 0u);
}

// A run that ended between the payment and the ending's frame: the next visit shows it.
TEST_F(OfficeEndingTest, ADebtPaidOffWithoutTheEndingShowsItAtTheNextVisit) {
    SavedGame game;
    game.debt = 0;
    startInOffice(game);
    EXPECT_TRUE(office()->myEndingStarted);
    EXPECT_EQ(data().loadData(OfficeKeys::END_FLAG, 0), 1);
}

}  // namespace
}  // namespace office
