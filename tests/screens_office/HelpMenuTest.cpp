// Help: the topic pages and Back, the trouble page with its reset and mail buttons, and the
// frame and trouble-page placement by screen height.

#include "OfficeScreenTest.h"
#include "engine/render/MenuItemImage.h"
#include "engine/core/Menu.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "frame/AudioManager.h"

namespace office {
namespace {

// Drives the help panel through real taps and checks which of its buttons and pages show. The
// panel has three states: the topic list, one topic page with Back, and the trouble page with
// reset and mail. Back returns to the list, while reset, mail and Close only raise myClosedFlag;
// the office removes the panel on its next frame, so that flag has to be read before running one.
class HelpMenuTest : public OfficeScreenTest {
protected:
    // The trouble button belongs to the topic list, so it has to appear and vanish together with
    // the topic buttons.
    void expectTopicButtonsShown(bool shown) {
        for (int topic = 0; topic < HelpMenu::TOPIC_COUNT; ++topic) {
            EXPECT_EQ(myHelp->getTopicButton(topic)->isVisible(), shown) << topic;
        }
        EXPECT_EQ(myHelp->getTroubleButton()->isVisible(), shown);
    }
    // Counts each page's own visible flag, so a page left switched on is caught even if something
    // above it is hidden.
    int visiblePages() const {
        int count = 0;
        for (int topic = 0; topic < HelpMenu::TOPIC_COUNT; ++topic) {
            count += myHelp->getPage(topic)->isVisible() ? 1 : 0;
        }
        return count;
    }
};

class TopicTest : public HelpMenuTest, public ::testing::WithParamInterface<int> {};

TEST_P(TopicTest, ATopicShowsItsPageAndBackReturnsToTheTopicsWithEveryPageHidden) {
    startInOffice();
    openHelp();
    const int topic = GetParam();
    // Taken after the panel is open, so the difference checked at the end covers just the topic
    // tap and the Back tap.
    const size_t taps = ScreenHarness::countPlayed("playEffect", "S081-1308.mp3");
    ASSERT_TRUE(harness().tap(myHelp->getTopicButton(topic)));
    expectTopicButtonsShown(false);
    EXPECT_TRUE(myHelp->getPage(topic)->isEffectivelyVisible());
    EXPECT_EQ(visiblePages(), 1);
    EXPECT_TRUE(myHelp->getBackButton()->isEffectivelyVisible());
    harness().runFrames(1);

    ASSERT_TRUE(harness().tap(myHelp->getBackButton()));
    expectTopicButtonsShown(true);
    EXPECT_EQ(visiblePages(), 0);
    EXPECT_FALSE(myHelp->getBackButton()->isVisible());
    EXPECT_FALSE(myHelp->myClosedFlag);
    EXPECT_EQ(ScreenHarness::countPlayed("playEffect", "S081-1308.mp3"), taps + 2);
}

// Range leaves out its end, so the topics run from 0 to TOPIC_COUNT - 1.
INSTANTIATE_TEST_SUITE_P(Topics, TopicTest, ::testing::Range(0, HelpMenu::TOPIC_COUNT));

TEST_F(HelpMenuTest, TheTopicButtonsAndPageHeadingsUseTheLanguagesMainButtons) {
    prepare("zh_TW");
    startInOffice();
    openHelp();
    EXPECT_EQ(ScreenHarness::imageOf(myHelp->getTopicButton(HelpMenu::TOPIC_TOWN)),
              "1_Main/btn_town_cht.png");
    // The search is limited to the page because the main scene's footer has a button with this
    // same image, which would satisfy an unrestricted search.
    EXPECT_NE(ScreenHarness::findByImage("1_Main/btn_sweets_cht.png",
                                         myHelp->getPage(HelpMenu::TOPIC_SWEETS)),
              nullptr);
    EXPECT_EQ(ScreenHarness::imageOf(myHelp->getPage(HelpMenu::TOPIC_OFFICE)),
              "9_Help/tx_help_myoffice_cht.png");
}

TEST_F(HelpMenuTest, ResetEmptiesTheShopWindowAndClosesInTheSameTap) {
    startInOffice();
    // Stocks the window first; otherwise the zero after the reset would prove nothing.
    for (int i = 0; i < 5; ++i) {
        sweets().addToStore(1);
    }
    ASSERT_EQ(onSale(), 5);
    openHelp();
    ASSERT_TRUE(harness().tap(myHelp->getTroubleButton()));
    expectTopicButtonsShown(false);
    EXPECT_FALSE(myHelp->getBackButton()->isVisible());
    for (int k = 0; k < HelpMenu::TROUBLE_TEXT_COUNT; ++k) {
        EXPECT_TRUE(myHelp->getTroubleText(k)->isEffectivelyVisible()) << k;
    }
    ASSERT_TRUE(myHelp->getMailButton()->isEffectivelyVisible());
    harness().runFrames(1);

    ASSERT_TRUE(harness().tap(myHelp->getResetButton()));
    // No frame runs between the tap and these checks, so both the emptying and the closing must
    // happen within the tap itself.
    EXPECT_EQ(onSale(), 0);
    EXPECT_TRUE(myHelp->myClosedFlag);
    // The office takes the closed panel away on its next frame and its buttons work again.
    harness().runFrames(1);
    EXPECT_EQ(office()->getHelpMenu(), nullptr);
    EXPECT_FALSE(office()->myPopUpFlag);
    EXPECT_TRUE(office()->getButtonMenu()->isEnabled());
    // The emptied window is what the next start finds.
    EXPECT_EQ(ScreenHarness::data().loadData("KEY_HOW_MANY_PRODUCT_IN_STORE", std::string("?")),
              "-");
}

TEST_F(HelpMenuTest, MailOpensTheReportMailAndCloses) {
    startInOffice();
    openHelp();
    ASSERT_TRUE(harness().tap(myHelp->getTroubleButton()));
    harness().runFrames(1);
    ASSERT_TRUE(harness().tap(myHelp->getMailButton()));
    EXPECT_EQ(harness().host().countOf("showGameReportMail"), 1u);
    EXPECT_TRUE(myHelp->myClosedFlag);
}

TEST_F(HelpMenuTest, CloseWorksOnlyWhileShown) {
    startInOffice();
    openHelp();
    myHelp->hide();
    // Calls the handler directly, since the panel is hidden and the point is that the handler
    // itself ignores the call.
    myHelp->closeBtnCallback(nullptr);
    EXPECT_FALSE(myHelp->myClosedFlag);
    myHelp->show();
    ASSERT_TRUE(harness().tap(myHelp->getCloseButton()));
    EXPECT_TRUE(myHelp->myClosedFlag);
}

// A new press of the help button builds a fresh panel that starts on the topics.
TEST_F(HelpMenuTest, HelpOpensAfreshEachTime) {
    startInOffice();
    openHelp();
    ASSERT_TRUE(harness().tap(myHelp->getTopicButton(HelpMenu::TOPIC_TOWN)));
    ASSERT_TRUE(harness().tap(myHelp->getCloseButton()));
    harness().runFrames(1);
    ASSERT_EQ(office()->getHelpMenu(), nullptr);
    openHelp();
    ASSERT_NE(myHelp, nullptr);
    expectTopicButtonsShown(true);
    EXPECT_EQ(visiblePages(), 0);
    // Counted over the whole test: two openings, a topic tap and a close leave exactly two plays.
    EXPECT_EQ(ScreenHarness::countPlayed("playEffect", "S121-1108.mp3"), 2u);
}

struct HeightCase {
    int height;
    const char* frame;
    // Added to y, so a positive value moves an item up.
    float shift;  // of the trouble page's reset button, mail button and texts
};

class HelpHeightTest : public HelpMenuTest, public ::testing::WithParamInterface<HeightCase> {};

// Each trouble item hangs from the one before it; below 1136 all but the first move up 20.
TEST_P(HelpHeightTest, TheFrameAndTheTroublePageFollowTheScreenHeight) {
    const HeightCase& c = GetParam();
    prepare("ja", 640, c.height);
    startInOffice();
    openHelp();
    EXPECT_EQ(ScreenHarness::imageOf(myHelp->getFrame()), c.frame);
    const engine::Rect first = myHelp->getTroubleText(0)->getBoundingBox();
    const engine::Rect reset = myHelp->getResetButton()->getBoundingBox();
    const engine::Rect mail = myHelp->getMailButton()->getBoundingBox();
    const float frameHeight = myHelp->getFrame()->getContentSize().height;
    // The first text sits 120 below the frame's top at every height and takes no shift.
    EXPECT_FLOAT_EQ(first.getMaxY(), frameHeight - 50.0f - 70.0f);
    EXPECT_FLOAT_EQ(reset.getMaxY(), first.getMinY() - 30.0f + c.shift);
    // The reset box already includes its own shift, so shifts add up down the chain. With 20, the
    // reset button rises 20, this text and the mail button 40, and the last text, which hangs from
    // the mail button, 60.
    EXPECT_FLOAT_EQ(myHelp->getTroubleText(1)->getPositionY(), reset.getMinY() - 40.0f + c.shift);
    EXPECT_FLOAT_EQ(myHelp->getMailButton()->getPositionY(), reset.getMinY() - 90.0f + c.shift);
    EXPECT_FLOAT_EQ(myHelp->getTroubleText(2)->getPositionY(), mail.getMinY() - 40.0f + c.shift);
}

// The 1000 case separates the two rules: it uses the same frame image as 1136 but still takes the
// 20 shift of 960.
INSTANTIATE_TEST_SUITE_P(
    Heights, HelpHeightTest,
    ::testing::Values(HeightCase{960, "7_foodstuff_list/frame_list_4s.png", 20.0f},
                      HeightCase{1000, "7_foodstuff_list/frame_list.png", 20.0f},
                      HeightCase{1136, "7_foodstuff_list/frame_list.png", 0.0f}));

}  // namespace
}  // namespace office
