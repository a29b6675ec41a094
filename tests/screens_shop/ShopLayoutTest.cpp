// The shop window's layout: three shelves of 7, 7 and 6 pictures with their gaps closed, the
// covers of the shelves a level has not bought, the money with "/" between groups of three,
// the money panel and buttons on short and tall screens, and the shop-full alert.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ShopScreenTest.h"
#include "engine/core/Director.h"
#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "frame/Util.h"

namespace {

using screens::ScreenHarness;

class ShopLayoutTest : public ShopScreenTest {};

struct MoneyCase {
    int money;
    const char* shown;
};

// Formatting needs no running game, so these cases use the plain gtest base and not the shop
// fixture.
class MoneyTextTest : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyTextTest, GroupsOfThreeFromTheRight) {
    EXPECT_EQ(ShopMenu::formatMoney(GetParam().money), GetParam().shown);
}

// 999 is the largest amount without a separator, and 1000 must keep its zeros as "1/000". The last
// row is the largest 32-bit int, with three separators.
INSTANTIATE_TEST_SUITE_P(Money, MoneyTextTest,
                         ::testing::Values(MoneyCase{0, "0"}, MoneyCase{999, "999"},
                                           MoneyCase{1000, "1/000"}, MoneyCase{5000, "5/000"},
                                           MoneyCase{99999, "99/999"}, MoneyCase{100000, "100/000"},
                                           MoneyCase{1234567, "1/234/567"},
                                           MoneyCase{2147483647, "2/147/483/647"}));

struct PlaceCase {
    int place;
    float dx;  // from the centre
    float y;
    float scale;
};

class PlacementTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlacementTest, RowsOfSevenSevenAndSixOnShelvesTwoHundredApart) {
    const PlaceCase& c = GetParam();
    const ShopMenu::Placement p = ShopMenu::placementFor(c.place, c.place);
    // Measured from the centre, so the table doesn't depend on where the centre lies.
    EXPECT_FLOAT_EQ(p.myPosition.x - Util::POINT_CENTER.x, c.dx);
    EXPECT_FLOAT_EQ(p.myPosition.y, c.y);
    EXPECT_NEAR(p.myScale, c.scale, 1e-6);
    // The order falls by one with each place, from 5000 at place 0 to 4941 at place 59, so an
    // earlier picture is drawn over a later one.
    EXPECT_EQ(p.myZOrder, 5000 - c.place);
}

// Every 20 places y drops by 200, and within a shelf the rows start at 0, 7 and 14 with steps of
// 75, 70 and 65. Place 59 is 19 on the third shelf: the sixth picture of its back row, at 195 -
// 325 = -130 and 770 - 400 = 370.
INSTANTIATE_TEST_SUITE_P(
    Shelves, PlacementTest,
    ::testing::Values(PlaceCase{0, 225, 730, 0.30f}, PlaceCase{6, 225 - 6 * 75, 730, 0.30f},
                      PlaceCase{7, 210, 750, 0.26f}, PlaceCase{13, 210 - 6 * 70, 750, 0.26f},
                      PlaceCase{14, 195, 770, 0.22f}, PlaceCase{19, 195 - 5 * 65, 770, 0.22f},
                      PlaceCase{20, 225, 530, 0.30f}, PlaceCase{40, 225, 330, 0.30f},
                      PlaceCase{59, 195 - 5 * 65, 370, 0.22f}));

TEST_F(ShopLayoutTest, FortyFiveSweetsAtLevelThreeFillTwoShelvesAndFiveOfTheThird) {
    prepare();
    // Saved before the launch, so that the game starts with this level.
    saveWindowLevel(3);
    launchGame();
    addSweets(SWEET, 45);
    reshowShop();
    const std::vector<engine::Sprite*> shown = pictures();
    ASSERT_EQ(shown.size(), 45u);
    for (int position = 0; position < 45; ++position) {
        engine::Sprite* picture = shown[static_cast<size_t>(position)];
        ASSERT_NE(picture, nullptr) << position;
        // Positions 0 to 19 give 730, 20 to 39 give 530 and 40 to 44 give 330. The 40 points
        // allowed above that cover the shelf's three rows, which stand 20 apart.
        const float shelfTop = 730.0f - 200.0f * static_cast<float>(position / 20);
        EXPECT_GE(picture->getPosition().y, shelfTop) << position;
        EXPECT_LE(picture->getPosition().y, shelfTop + 40.0f) << position;
        EXPECT_EQ(picture->getLocalZOrder(), 5000 - position);
    }
    EXPECT_FALSE(shop().myBrokenGlass->isVisible());
    EXPECT_FALSE(shop().myLid->isVisible());
}

TEST_F(ShopLayoutTest, AtLevelOneTheUpperShelvesAreCoveredAndAFullWindowShowsTheAlert) {
    ScreenHarness& game = launchGame();
    EXPECT_TRUE(shop().myBrokenGlass->isEffectivelyVisible());
    EXPECT_TRUE(shop().myLid->isEffectivelyVisible());
    // Level one has a single open shelf of 20 places: 19 sweets leave one free, and the next one
    // fills it.
    addSweets(SWEET, 19);
    EXPECT_TRUE(scene().availableToCook());
    addSweets(SWEET, 1);
    EXPECT_FALSE(scene().availableToCook());

    scene().showCookAlertMsg();
    engine::Node* alert = ScreenHarness::findVisibleByImage("1_Main/frame_dialog.png");
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(scene().myDialogShowing);
    EXPECT_NE(ScreenHarness::findLabelWithText(
                  "店頭のスペースが足りません。\n金物屋でアイテムを購入すれば、"
                  "\nよりたくさん置けるようになります。 ",
                  alert),
              nullptr);
    // While it shows, the shop window's buttons do nothing.
    const size_t clicks = ScreenHarness::countPlayed("playEffect", "S081-1308.mp3");
    game.tap(shop().myShareButton);
    EXPECT_FALSE(shop().myShotPending);
    EXPECT_EQ(ScreenHarness::countPlayed("playEffect", "S081-1308.mp3"), clicks);

    // The count is still the one taken before the blocked tap, so exactly one click more means
    // that only the OK button sounded.
    game.tap(ScreenHarness::findByImage("2_Recipe/btn_ok.png", alert));
    EXPECT_FALSE(alert->isVisible());
    EXPECT_FALSE(scene().myDialogShowing);
    EXPECT_EQ(ScreenHarness::countPlayed("playEffect", "S081-1308.mp3"), clicks + 1);
}

TEST_F(ShopLayoutTest, ASoldSweetsGapClosesWithinFiveSeconds) {
    ScreenHarness& game = launchGame();
    addSweets(SWEET, 3);
    reshowShop();
    // The picture is held by pointer from before the sale, so the checks below follow the same one
    // whatever its index becomes.
    engine::Sprite* third = sweetAt(2).mySprite;
    const float before = third->getPosition().x;
    ASSERT_FLOAT_EQ(before, ShopMenu::placementFor(2, 2).myPosition.x);
    // Sell the first one as the selling check does.
    sweetAt(0).mySoldFlag = true;
    shop().removeProduct(&shop(), &sweetAt(0), 0);
    game.runFrames(1);
    EXPECT_FLOAT_EQ(third->getPosition().x, before) << "the gap closed before the re-layout";
    long frames = 0;
    // The limit ends the loop if the picture never moves. It lies above the 300 frames allowed
    // below, so a late move fails on that check.
    while (third->getPosition().x == before && frames < 400) {
        game.runFrames(1);
        ++frames;
    }
    EXPECT_LE(frames, 5 * 60);
    // With steps of 75 in the front row, the picture goes from 75 to 150 right of the centre.
    EXPECT_FLOAT_EQ(third->getPosition().x, ShopMenu::placementFor(1, 1).myPosition.x);
}

struct ScreenCase {
    int height;
    const char* panel;
};

class MoneyPanelTest : public ShopScreenTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(MoneyPanelTest, PanelAndButtonsSitUnderTheRoofInARow) {
    // Language and screen size are set before the launch, because the layout under test depends on
    // the height.
    prepare("ja", 640, GetParam().height);
    ScreenHarness& game = launchGame();
    (void)game;
    engine::Node* panel = ScreenHarness::findVisibleByImage(GetParam().panel);
    ASSERT_NE(panel, nullptr);
    const engine::Rect box = panel->getWorldBoundingBox();
    const float top = engine::Director::getInstance().getVisibleSize().height;
    EXPECT_LT(box.origin.y + box.size.height, top);
    const float sales = shop().mySalesButton->getPosition().x;
    // The buttons are placed from the panel's right edge, at 50, 140 and 230 points from it, so a
    // wider panel pushes the share button towards the screen's edge at 640.
    EXPECT_FLOAT_EQ(sales, box.origin.x + box.size.width + 50.0f);
    EXPECT_FLOAT_EQ(shop().myVoiceButton->getPosition().x, sales + 90.0f);
    EXPECT_FLOAT_EQ(shop().myShareButton->getPosition().x, sales + 180.0f);
    // All three buttons on screen.
    const engine::Rect share = shop().myShareButton->getWorldBoundingBox();
    EXPECT_LE(share.origin.x + share.size.width, 640.0f);
}

// The top edge of the show window's frame in the background picture, in points above its
// bottom: the first dark pixel from the top in a column through the frame's left side.
float windowFrameTop() {
    SDL_Surface* loaded =
        IMG_Load((std::string(PASTELIA_HD_DIR) + "/1_Main/bg_show_window.png").c_str());
    // The 0 returned here fails the caller's check for more than 600, so a missing picture can't
    // pass as a very low frame.
    if (loaded == nullptr) {
        return 0.0f;
    }
    // One known format puts red, green and blue in bytes 0 to 2 of four, whatever the file uses.
    // The result is a surface of its own, so the loaded one can be freed at once.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const int x = pixels->w / 2 - 307;
    float top = 0.0f;
    for (int y = 0; y < pixels->h; ++y) {
        // Rows are stepped by pitch, their length in bytes, which may be more than the width times
        // four.
        const auto* p = static_cast<const uint8_t*>(pixels->pixels) + y * pixels->pitch + x * 4;
        // The weighted sum is the brightness from 0 to 255: a grey of 100 counts as dark, one of
        // 120 does not.
        if (0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2] < 110.0) {
            // Picture rows count down from the top while the layout counts up from the bottom: in
            // a picture 900 high, a hit in row 200 gives 700.
            top = static_cast<float>(pixels->h - y);
            break;
        }
    }
    SDL_FreeSurface(pixels);
    return top;
}

TEST_P(MoneyPanelTest, PanelStandsClearOfTheWindowFrame) {
    prepare("ja", 640, GetParam().height);
    launchGame();
    const engine::Node* panel = ScreenHarness::findVisibleByImage(GetParam().panel);
    ASSERT_NE(panel, nullptr);
    const float frameTop = windowFrameTop();
    // Without this check a frame top of 0 would let the comparison below pass for nearly any
    // panel.
    ASSERT_GT(frameTop, 600.0f) << "no frame found in the background";
    EXPECT_GE(panel->getWorldBoundingBox().getMinY(), frameTop);
}

// Each height has its own panel picture, and both tests of the suite run on each of the two
// screens.
INSTANTIATE_TEST_SUITE_P(Screens, MoneyPanelTest,
                         ::testing::Values(ScreenCase{960, "1_Main/obj_possession_amount_4s.png"},
                                           ScreenCase{1136, "1_Main/obj_possession_amount.png"}));

}  // namespace
