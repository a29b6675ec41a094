// The shop window's record panel, opened by real taps on the shop's two buttons: the sales
// view (one row per sweet on sale with its count, the sales history newest first without
// empty entries) and the voice view (the newest mission voice with its text in the mission
// type's colour, the earlier voices below), the list heights of short and tall screens, and
// the panel owning every touch until it is closed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopScreenTest.h"
#include "engine/core/ScrollView.h"
#include "kitchen/ScrollMenu.h"
#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Scale9Sprite.h"
#include "office/SaleConfirmation.h"
#include "shop/MainFooter.h"
#include "office/VoiceManager.h"
#include "support/PanelTouches.h"

namespace {

using screens::ScreenHarness;

// Opens the panels through the shop's real buttons, and reads their rows back as texts and tags so
// that whole lists can be compared at once.
class SaleConfirmationTest : public ShopScreenTest {
protected:
    ScreenHarness& start(int height = 1136) {
        prepare("ja", 640, height);
        // Marks the shop window's tutorial as seen. Otherwise it would start over the window at
        // the first update and lock it, and the taps on the two buttons would not get through.
        ScreenHarness::data().saveData("KEY_TUTORIAL_FLAG_1", 1);
        ScreenHarness& game = launchGame();
        game.runFrames(1);
        return game;
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. The result may
    // be null after a failed tap, so callers check it first.
    SaleConfirmation* openSales() {
        EXPECT_TRUE(harness().tap(shop().mySalesButton));
        return shop().mySalesWindow;
    }
    SaleConfirmation* openVoices() {
        EXPECT_TRUE(harness().tap(shop().myVoiceButton));
        return shop().myVoiceWindow;
    }
    // The texts of a row, in the order they were added.
    static std::vector<std::string> rowTexts(const engine::Node* row) {
        std::vector<std::string> texts;
        for (engine::Node* child : row->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) {
                texts.push_back(label->getString());
            }
        }
        return texts;
    }
    // A row in the sales view carries its sweet's ID as its tag, which lets a test compare the
    // order of a list without reading texts.
    static std::vector<int> rowTags(const SaleConfirmation::List& list) {
        std::vector<int> tags;
        for (const engine::MenuItem* row : list.getRows()) {
            tags.push_back(row->getTag());
        }
        return tags;
    }
    // A mission voice whose mission has a text for types 0 and 1.
    static int twoTypeMissionVoice() {
        // Searches the real voice data instead of fixing an ID, so the tests survive changes to
        // that data. IDs run from 1 to MAX_VOICES inclusive, gaps are skipped, and 0 means that
        // none was found.
        const VoiceManager& voices = *scene().myVoiceManager;
        for (int id = 1; id <= VoiceManager::MAX_VOICES; ++id) {
            const Voice* voice = voices.getVoiceByID(id);
            const Mission* mission = voices.getMissionByVoiceID(id);
            if (voice && voice->isMissionVoice() && mission && mission->getTextCount() >= 2) {
                return id;
            }
        }
        return 0;
    }
    // The counterpart for a voice without a mission, with the same 0 for none found.
    static int plainVoice() {
        const VoiceManager& voices = *scene().myVoiceManager;
        for (int id = 1; id <= VoiceManager::MAX_VOICES; ++id) {
            if (voices.getVoiceByID(id) && !voices.getVoiceByID(id)->isMissionVoice()) {
                return id;
            }
        }
        return 0;
    }
};

// Sweet 5 is added twice, 2 and then 1, and has to come out as a single row of 3; sweet 3 has a
// row of 1.
TEST_F(SaleConfirmationTest, TheStockListHasOneRowPerSweetWithItsCountOnSale) {
    start();
    addSweets(5, 2);
    addSweets(3, 1);
    addSweets(5, 1);
    SaleConfirmation* panel = openSales();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isShown());
    EXPECT_EQ(panel->getMode(), SaleConfirmation::MODE_SALES);
    // The order of the lists is fixed in the sales view: index 0 is the stock, index 1 the
    // history.
    ASSERT_EQ(panel->getLists().size(), 2u);
    const SaleConfirmation::List& stock = panel->getLists()[0];
    EXPECT_EQ(rowTags(stock), (std::vector<int>{5, 3}));
    EXPECT_EQ(rowTexts(stock.getRows()[0]),
              (std::vector<std::string>{sweets().getName(5), "3個"}));
    EXPECT_EQ(rowTexts(stock.getRows()[1]),
              (std::vector<std::string>{sweets().getName(3), "1個"}));
    EXPECT_FALSE(shop().myShareButton->isVisible()) << "the share button hides under the panel";
}

// Unlike the stock, the history does not merge equal sweets: 7 was sold twice and has two rows.
// The 0 is an empty entry and gets none, so four entries make three rows.
TEST_F(SaleConfirmationTest, TheSalesHistoryIsNewestFirstWithPricesAndSkipsEmptyEntries) {
    start();
    scene().getRunState().mySoldHistory = {7, 0, 2, 7};
    SaleConfirmation* panel = openSales();
    ASSERT_NE(panel, nullptr);
    const SaleConfirmation::List& history = panel->getLists()[1];
    EXPECT_EQ(rowTags(history), (std::vector<int>{7, 2, 7}));
    EXPECT_EQ(rowTexts(history.getRows()[1]),
              (std::vector<std::string>{sweets().getName(2),
                                        std::to_string(sweets().getPriceByID(2)) + "円"}));
    // An empty stock list still keeps its place at index 0, so the history stays at index 1.
    EXPECT_TRUE(panel->getLists()[0].getRows().empty()) << "nothing on sale";
}

// Four sweets are enough to make the stock higher than its window, which brings the scrolling into
// play.
TEST_F(SaleConfirmationTest, RowsRunFromTheTopOfTheirListAndTheListOpensAtTheTop) {
    start();
    for (int id = 1; id <= 4; ++id) {
        addSweets(id, 1);
    }
    SaleConfirmation* panel = openSales();
    ASSERT_NE(panel, nullptr);
    const SaleConfirmation::List& stock = panel->getLists()[0];
    const float content = 4 * SaleConfirmation::SWEET_ROW_PITCH;
    // A precondition of the checks below: content lower than the window would be stretched to the
    // window's height, as the empty history shows at the end, and there would be nothing to
    // scroll.
    ASSERT_GT(content, stock.getViewHeight());
    EXPECT_FLOAT_EQ(stock.getScrollView()->getContentSize().height, content);
    // Heights in the content: the rows' place in their menu.
    const float menuY = stock.getMenu()->getPositionY();
    // Heights grow upwards, so the first row has the largest y. Its position is 65 below the
    // content's top, and the fourth row's is 65 above the bottom.
    EXPECT_FLOAT_EQ(menuY + stock.getRows()[0]->getPositionY(), content - 65.0f);
    EXPECT_FLOAT_EQ(menuY + stock.getRows()[3]->getPositionY(), 65.0f);
    // Showing the top means shifting the content down by what does not fit, so the offset is
    // negative: a window of 290 over a content of 520 gives -230.
    EXPECT_FLOAT_EQ(stock.getScrollView()->getContentOffset().y, stock.getViewHeight() - content);
    // An empty list is as high as its window.
    const SaleConfirmation::List& history = panel->getLists()[1];
    EXPECT_FLOAT_EQ(history.getScrollView()->getContentSize().height, history.getViewHeight());
}

// One screen height with the sizes expected on it: the window heights of the stock, history and
// voice lists, then the y of the voice list inside its frame.
struct ViewCase {
    const char* name;
    int height;
    float stock;
    float history;
    float voices;
    float voiceListY;
};

class SaleConfirmationHeights : public SaleConfirmationTest,
                                public ::testing::WithParamInterface<ViewCase> {};

TEST_P(SaleConfirmationHeights, FollowTheScreensHeight) {
    const ViewCase& c = GetParam();
    start(c.height);
    // Two voices are needed because the newest is shown by itself and only earlier ones form a
    // list. The types are matched to the voices by index.
    scene().getRunState().myVoiceHistory = {twoTypeMissionVoice(), twoTypeMissionVoice()};
    scene().getRunState().myMissionTypes = {0, 1};
    SaleConfirmation* sales = openSales();
    ASSERT_NE(sales, nullptr);
    EXPECT_FLOAT_EQ(sales->getLists()[0].getViewHeight(), c.stock);
    EXPECT_FLOAT_EQ(sales->getLists()[1].getViewHeight(), c.history);
    const float frameHeight = sales->getFrame()->getContentSize().height;
    // The stock list starts a little above the middle of the frame: 320 + 51 = 371 on the short
    // screen and 410 + 35 = 445 on the tall one.
    EXPECT_FLOAT_EQ(sales->getLists()[0].getScrollView()->getPositionY(),
                    frameHeight / 2 + (c.height < 1136 ? 51.0f : 35.0f));
    EXPECT_FLOAT_EQ(sales->getLists()[1].getScrollView()->getPositionY(), 60.0f);
    // The frame is as high as the lists were placed for, and stands on the footer.
    EXPECT_FLOAT_EQ(frameHeight, c.height < 1136 ? 640.0f : 820.0f);
    // Measured in world coordinates, so that the frame can be compared with the screen's height
    // and the footer's top edge.
    const engine::Rect frame = sales->getFrame()->getWorldBoundingBox();
    EXPECT_LE(frame.getMaxY(), static_cast<float>(c.height));
    EXPECT_FLOAT_EQ(frame.getMinY(), MainFooter::TOP);
    // Each list's top stays under its title (which is drawn over the list).
    for (size_t k = 0; k < 2; ++k) {
        // On the short screen the stock ends at 371 + 210 = 581 below its title at 590, and the
        // history at 60 + 240 = 300 below 320. On the tall one it is 735 below 770 and 370 below
        // 410. A change to a list's height or position has to keep these gaps.
        const float titleY = k == 0 ? frameHeight - 50.0f : frameHeight / 2;
        const SaleConfirmation::List& list = sales->getLists()[k];
        EXPECT_LT(list.getScrollView()->getPositionY() + list.getViewHeight(), titleY) << k;
    }

    // The sales panel takes every touch while open, so it has to be closed before the voice button
    // can be reached.
    ASSERT_TRUE(harness().tap(sales->getCloseButton()));
    SaleConfirmation* voices = openVoices();
    ASSERT_NE(voices, nullptr);
    ASSERT_EQ(voices->getLists().size(), 1u);
    EXPECT_FLOAT_EQ(voices->getLists()[0].getViewHeight(), c.voices);
    EXPECT_FLOAT_EQ(voices->getLists()[0].getScrollView()->getPositionY(), c.voiceListY);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SaleConfirmationHeights,
    ::testing::Values(ViewCase{"Short", 960, 210.0f, 240.0f, 250.0f, 55.0f},
                      ViewCase{"Tall", 1136, 290.0f, 310.0f, 430.0f, 65.0f}),
    [](const ::testing::TestParamInfo<ViewCase>& c) { return std::string(c.param.name); });

// The same voice is shown once with each type, so a difference in text or colour can come only
// from the type.
TEST_F(SaleConfirmationTest, TheNewestMissionVoiceShowsItsTextInTheTypesColour) {
    start();
    const int voiceID = twoTypeMissionVoice();
    ASSERT_NE(voiceID, 0);
    const Mission* mission = scene().myVoiceManager->getMissionByVoiceID(voiceID);
    for (const int type : {0, 1}) {
        scene().getRunState().myVoiceHistory = {voiceID};
        scene().getRunState().myMissionTypes = {type};
        // The run state is changed while no panel is open, and the panel is opened afresh in each
        // pass. The second pass holds only if opening takes over the current state.
        SaleConfirmation* panel = openVoices();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->getMissionTitle(), nullptr);
        EXPECT_EQ(panel->getMissionTitle()->getString(), mission->getName());
        ASSERT_NE(panel->getMissionText(), nullptr);
        EXPECT_EQ(panel->getMissionText()->getString(), mission->getText(type));
        // Type 0 is red (255 in r, 0 in b) and type 1 is blue (0 in r, 255 in b).
        EXPECT_EQ(panel->getMissionText()->getTextColor().r, type == 0 ? 255 : 0) << type;
        EXPECT_EQ(panel->getMissionText()->getTextColor().b, type == 0 ? 0 : 255) << type;
        // The text hangs directly under the title.
        EXPECT_FLOAT_EQ(panel->getMissionText()->getPositionY(),
                        panel->getMissionTitle()->getPositionY() -
                            panel->getMissionTitle()->getContentSize().height);
        EXPECT_TRUE(panel->getLists().empty()) << "a single voice has no earlier ones";
        ASSERT_TRUE(harness().tap(panel->getCloseButton()));
        EXPECT_FALSE(panel->isShown());
    }
}

// Index 0 is the newest voice and goes to the top of the panel, so the rows start at index 1: row
// 0 has type 1, row 1 is the plain voice, row 2 has type 0. A row that took its type from its own
// index instead would show the wrong text.
TEST_F(SaleConfirmationTest, EarlierVoicesAreRowsWithTheirOwnMissionTypes) {
    start();
    const int mission = twoTypeMissionVoice();
    const int plain = plainVoice();
    ASSERT_NE(mission, 0);
    ASSERT_NE(plain, 0);
    scene().getRunState().myVoiceHistory = {mission, mission, plain, mission};
    scene().getRunState().myMissionTypes = {0, 1, 0, 0};
    SaleConfirmation* panel = openVoices();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getLists().size(), 1u);
    const std::vector<engine::MenuItem*>& rows = panel->getLists()[0].getRows();
    ASSERT_EQ(rows.size(), 3u);
    const Mission* m = scene().myVoiceManager->getMissionByVoiceID(mission);
    EXPECT_EQ(rowTexts(rows[0]), (std::vector<std::string>{m->getName(), m->getText(1)}));
    EXPECT_TRUE(rowTexts(rows[1]).empty()) << "a plain voice shows no mission";
    EXPECT_EQ(rowTexts(rows[2]), (std::vector<std::string>{m->getName(), m->getText(0)}));
    // The mission text is the last child added to a row, after the mission's name, so back() picks
    // the label that carries the type's colour.
    const auto* blueText = dynamic_cast<engine::Label*>(rows[0]->getChildren().back());
    ASSERT_NE(blueText, nullptr);
    EXPECT_EQ(blueText->getTextColor().b, 255);
}

// Two histories lead to the same bare panel: one with no voice at all and one whose newest voice
// has no mission.
TEST_F(SaleConfirmationTest, AnEmptyOrPlainNewestVoiceLeavesTheTitlesOnly) {
    start();
    for (const std::vector<int>& history : {std::vector<int>{}, std::vector<int>{plainVoice()}}) {
        scene().getRunState().myVoiceHistory = history;
        // Keeps the types as long as the history, including length 0 for the empty one, because
        // the two are read by the same index.
        scene().getRunState().myMissionTypes = std::vector<int>(history.size(), 0);
        SaleConfirmation* panel = openVoices();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getMissionTitle(), nullptr);
        EXPECT_TRUE(panel->getLists().empty());
        // The pictures for both headings stay even with nothing to list under them.
        EXPECT_NE(ScreenHarness::findVisibleByImage("1_Main/townmemo.png", panel), nullptr);
        EXPECT_NE(ScreenHarness::findVisibleByImage("1_Main/townmemo_past.png", panel), nullptr);
        ASSERT_TRUE(harness().tap(panel->getCloseButton()));
    }
}

TEST_F(SaleConfirmationTest, ThePanelOwnsEveryTouchUntilItIsClosed) {
    ScreenHarness& game = start();
    addSweets(SWEET, 1);
    SaleConfirmation* panel = openSales();
    ASSERT_NE(panel, nullptr);
    const size_t sounds = ScreenHarness::countPlayed("playEffect", "S081-1308.mp3");
    // The shop's own buttons lie beneath the panel: taps all over it reach none of them.
    EXPECT_GT(screens::tapAroundPanelInGame(game, panel), 100);
    // Three signs that the buttons beneath stayed untouched: no voice window was made, the sales
    // window is still the same object, and no picture was requested for sharing.
    EXPECT_EQ(shop().myVoiceWindow, nullptr);
    EXPECT_EQ(shop().mySalesWindow, panel);
    EXPECT_FALSE(shop().myShotPending);
    EXPECT_EQ(ScreenHarness::countPlayed("playEffect", "S081-1308.mp3"), sounds);
    // A row answers with the tap sound only.
    ASSERT_TRUE(game.tap(panel->getLists()[0].getRows()[0]));
    EXPECT_EQ(ScreenHarness::countPlayed("playEffect", "S081-1308.mp3"), sounds + 1);
    EXPECT_TRUE(panel->isShown());

    ASSERT_TRUE(game.tap(panel->getCloseButton()));
    EXPECT_FALSE(panel->isShown());
    // Closing hides the panel but keeps the object, so its scroll view must stop taking touches or
    // it would go on catching drags unseen.
    EXPECT_FALSE(panel->getLists()[0].getScrollView()->isTouchEnabled());
    game.runFrames(1);
    EXPECT_TRUE(shop().myShareButton->isVisible());
    SaleConfirmation* voices = openVoices();
    // The voice button answers again, which shows that closing gave the touches back.
    ASSERT_NE(voices, nullptr);
    EXPECT_TRUE(voices->isShown());
}

TEST_F(SaleConfirmationTest, LeavingTheShopWindowRemovesThePanels) {
    start();
    ASSERT_NE(openSales(), nullptr);
    scene().showMenu(GameScene::MENU_KITCHEN);
    // The shop's pointer is cleared along with the panel, so nothing is left pointing to a removed
    // window.
    EXPECT_EQ(shop().mySalesWindow, nullptr);
    // Not even a hidden panel may remain in the scene.
    EXPECT_EQ(ScreenHarness::findByImage("1_Main/sweetsstock.png"), nullptr);
}

}  // namespace
