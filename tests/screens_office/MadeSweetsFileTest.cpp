// The made-sweets file: where each sweet sits, turning pages by the arrows and by swipes, and
// the details of a made sweet.

#include <cmath>

#include "OfficeScreenTest.h"
#include "engine/core/Menu.h"
#include "engine/core/MenuItem.h"
#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "office/MadeSweetsPaging.h"

namespace office {
namespace {

// Drives the made-sweets file with real taps, swipes and frames, then reads its pages, cells and
// buttons back. A test that needs made sweets saves them between prepare and startInOffice, and
// openFile comes last, since myFile is what the checks look at. expectAtRestOn is the common end
// point of the arrow and swipe tests: it holds only once a slide has finished, so they let time
// run before calling it. The paging arithmetic is also checked on its own, without a screen.
class MadeSweetsFileTest : public OfficeScreenTest {
protected:
    // The page shown is at rest at x = 0 and no slide runs.
    void expectAtRestOn(int page) {
        // A failed ASSERT leaves only this helper, not the test that called it; it keeps the lines
        // below from reading through a null file.
        ASSERT_NE(myFile, nullptr);
        EXPECT_FALSE(myFile->mySliding);
        EXPECT_EQ(myFile->myPageIndex, page);
        EXPECT_FLOAT_EQ(myFile->getPage(page)->getPositionX(), 0.0f);
        const int last = myFile->getPageCount() - 1;
        // The neighbours wrap: with page 23 of 24 shown, page 0 must wait at +600 and page 22 at
        // -600, ready for a turn either way.
        EXPECT_FLOAT_EQ(myFile->getPage(page == last ? 0 : page + 1)->getPositionX(),
                        myFile->myPageWidth + myFile->myPageGap);
        EXPECT_FLOAT_EQ(myFile->getPage(page == 0 ? last : page - 1)->getPositionX(),
                        -(myFile->myPageWidth + myFile->myPageGap));
    }
};

TEST_F(MadeSweetsFileTest, TwentyFourPagesOfNineWithSweetTenAndTheLastSweetInTheirCells) {
    startInOffice();
    openFile();
    // Nine sweets a page put 207 on the first 23 pages, so sweets 208 to 211 need a 24th.
    ASSERT_EQ(myFile->getPageCount(), 24);
    EXPECT_FLOAT_EQ(myFile->myPageWidth, 600.0f);
    EXPECT_FLOAT_EQ(myFile->myPageGap, 0.0f);
    // Sweet 10 opens page 1 at row 0, column 0: where sweet 1 sits on page 0.
    EXPECT_EQ(myFile->getCell(10)->getParent()->getParent(), myFile->getPage(1));
    // A position is relative to the parent, so cells on different pages can be equal. Sweet 10 has
    // index 9, and 9 = 1 * 9 + 0 gives page 1, cell 0.
    EXPECT_EQ(myFile->getCell(10)->getPosition(), myFile->getCell(1)->getPosition());
    EXPECT_FLOAT_EQ(myFile->getCell(1)->getPositionX(), 130.0f);
    EXPECT_FLOAT_EQ(myFile->getCell(1)->getPositionY(), 620.0f);
    // Sweet 211 is the fourth cell of the last page: row 1, column 0.
    EXPECT_EQ(myFile->getCell(211)->getParent()->getParent(), myFile->getPage(23));
    // Index 210 = 23 * 9 + 3 is cell 3 of page 23, the same cell that sweet 4 takes on page 0.
    EXPECT_EQ(myFile->getCell(211)->getPosition(), myFile->getCell(4)->getPosition());
    // The cells' parent holds nothing but cells, so its child count shows that the last page is
    // not padded to nine.
    EXPECT_EQ(myFile->getCell(211)->getParent()->getChildrenCount(), 4u);
    // Pages rest a page apart around the one shown; the others two pages away.
    expectAtRestOn(0);
    // Page 5 is no neighbour of page 0, so it waits two page widths out, 2 * 600, on the right
    // because its index is higher.
    EXPECT_FLOAT_EQ(myFile->getPage(5)->getPositionX(), 1200.0f);
}

TEST_F(MadeSweetsFileTest, TheArrowsWrapRoundTheFirstAndTheLastPage) {
    startInOffice();
    openFile();
    frames(1);
    ASSERT_TRUE(harness().tap(myFile->getArrowLeft()));
    EXPECT_TRUE(myFile->mySliding);
    // The index changes at the tap, while the slide is still running; only the positions arrive
    // later.
    EXPECT_EQ(myFile->myPageIndex, 23);
    // A second press while the page slides is ignored.
    ASSERT_TRUE(harness().tap(myFile->getArrowLeft()));
    // If the second press counted, the index would be 22 here.
    EXPECT_EQ(myFile->myPageIndex, 23);
    // A whole page takes half a second, so one second leaves the slide finished and the arrows
    // listening again.
    seconds(1.0);
    expectAtRestOn(23);
    ASSERT_TRUE(harness().tap(myFile->getArrowRight()));
    seconds(1.0);
    expectAtRestOn(0);
    ASSERT_TRUE(harness().tap(myFile->getArrowRight()));
    seconds(1.0);
    expectAtRestOn(1);
}

// The page glides at 1,200 design pixels a second: a whole page of 600 takes half a second.
TEST_F(MadeSweetsFileTest, APageTurnGlidesAtTwelveHundredPixelsASecond) {
    startInOffice();
    openFile();
    frames(1);
    ASSERT_TRUE(harness().tap(myFile->getArrowRight()));
    // At 60 frames a second 15 frames are a quarter of a second: 0.25 * 1200 = 300 pixels, half
    // the way.
    frames(15);
    EXPECT_NEAR(myFile->getPage(1)->getPositionX(), 300.0f, 1.0f);
    // The page that leaves moves in step with the one that comes, keeping them 600 apart.
    EXPECT_NEAR(myFile->getPage(0)->getPositionX(), -300.0f, 1.0f);
    EXPECT_TRUE(myFile->mySliding);
    // This makes 31 frames in all, one more than the 30 the slide needs, so rounding in the frame
    // times cannot leave it unfinished.
    frames(16);
    expectAtRestOn(1);
}

// One swipe: dx is the finger's sideways travel, negative to the left, and name becomes the end of
// the test's name.
struct SwipeCase {
    const char* name;
    float dx;
    int page;  // shown after the swipe
};

// Adds a parameter to the fixture by inheritance, so the swipe cases share expectAtRestOn with the
// plain tests.
class SwipeTest : public MadeSweetsFileTest, public ::testing::WithParamInterface<SwipeCase> {};

// The cases lie 50 pixels either side of the threshold in both directions. A left swipe brings the
// next page and a right swipe the previous one, which from page 0 is page 23.
TEST_P(SwipeTest, ASwipeTurnsThePageOnlyPastTwoHundredPixels) {
    startInOffice();
    openFile();
    frames(1);
    swipe(GetParam().dx);
    seconds(1.0);
    expectAtRestOn(GetParam().page);
}

INSTANTIATE_TEST_SUITE_P(Swipes, SwipeTest,
                         ::testing::Values(SwipeCase{"Left150StaysPut", -150.0f, 0},
                                           SwipeCase{"Right150StaysPut", 150.0f, 0},
                                           SwipeCase{"Left250ShowsTheNext", -250.0f, 1},
                                           SwipeCase{"Right250WrapsToTheLast", 250.0f, 23}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// While the finger is down the pages follow it; a short swipe glides back instead of jumping.
TEST_F(MadeSweetsFileTest, PagesFollowTheFingerAndAShortSwipeGlidesBack) {
    startInOffice();
    openFile();
    frames(1);
    harness().press({300.0f, 500.0f});
    harness().move({301.0f, 500.0f});  // below the 2-pixel start
    EXPECT_FLOAT_EQ(myFile->getPage(0)->getPositionX(), 0.0f);
    harness().move({420.0f, 500.0f});
    // The offset counts from the press, not from the move that began the drag: 420 - 300 = 120,
    // where counting from 301 would give 119.
    EXPECT_FLOAT_EQ(myFile->getPage(0)->getPositionX(), 120.0f);
    // The neighbour is carried by the same offset: 600 + 120.
    EXPECT_FLOAT_EQ(myFile->getPage(1)->getPositionX(), 720.0f);
    frames(3);  // no glide while the finger is down
    EXPECT_FLOAT_EQ(myFile->getPage(0)->getPositionX(), 120.0f);
    // 120 pixels are short of the 200 that turn a page, so the release sends page 0 back to rest.
    harness().release({420.0f, 500.0f});
    frames(3);
    // Three frames at 20 pixels each take the page from 120 to 60.
    EXPECT_NEAR(myFile->getPage(0)->getPositionX(), 60.0f, 0.5f);
    // The 60 pixels left need only 0.05 s.
    seconds(0.2);
    expectAtRestOn(0);
}

TEST_F(MadeSweetsFileTest, AMadeSweetOpensItsDetailsAndBackReturnsToThePages) {
    prepare();
    saveMade({1, 2});
    startInOffice();
    openFile();
    frames(1);
    // The expected texts come from the dessert data itself, so a change of wording there does not
    // break the test.
    const Dessert* two = sweets().getDessertByID(2);
    ASSERT_NE(two, nullptr);
    ASSERT_TRUE(myFile->getCell(2)->isEnabled());
    // Counted before the tap, so that earlier plays of the same sound do not matter.
    const size_t taps = ScreenHarness::countPlayed("playEffect", "S081-1308.mp3");
    ASSERT_TRUE(harness().tap(myFile->getCell(2)));
    ASSERT_TRUE(myFile->myDetailsShown);
    EXPECT_EQ(ScreenHarness::countPlayed("playEffect", "S081-1308.mp3"), taps + 1);
    ASSERT_NE(myFile->getNameLabel(), nullptr);
    EXPECT_EQ(myFile->getNameLabel()->getString(), two->myName);
    EXPECT_EQ(myFile->getDescriptionLabel()->getString(), two->myDesc);
    // The sweet's number is padded to three digits in the image name.
    EXPECT_EQ(ScreenHarness::imageOf(myFile->getPicture()), "5_Sweets/sweets_002.png");
    EXPECT_FALSE(myFile->getPage(0)->isVisible());
    // The page is hidden at the tap itself; the buttons are checked after a frame has run.
    frames(1);
    EXPECT_FALSE(myFile->getCloseButton()->isVisible());
    EXPECT_FALSE(myFile->getArrowRight()->isVisible());
    EXPECT_TRUE(myFile->getBackButton()->isEffectivelyVisible());
    // The arrows are ignored while a sweet is shown.
    myFile->arrowRightCallback(nullptr);
    EXPECT_EQ(myFile->myPageIndex, 0);

    ASSERT_TRUE(harness().tap(myFile->getBackButton()));
    frames(1);
    EXPECT_FALSE(myFile->myDetailsShown);
    // The details' labels exist only while a sweet is shown, so the getter gives null again.
    EXPECT_EQ(myFile->getNameLabel(), nullptr);
    EXPECT_TRUE(myFile->getPage(0)->isVisible());
    EXPECT_FALSE(myFile->getBackButton()->isVisible());
    EXPECT_TRUE(myFile->getCloseButton()->isVisible());
    // Back leaves the details only; it must not also ask the office to close the file.
    EXPECT_FALSE(myFile->myCloseRequested);
    ASSERT_TRUE(harness().tap(myFile->getCloseButton()));
    // The tap only raises a request, and the file can still be read here. The office drops it in
    // the next frame, so nothing after that frame reads myFile.
    EXPECT_TRUE(myFile->myCloseRequested);
    harness().runFrames(1);
    EXPECT_EQ(office()->getMadeSweets(), nullptr);
    EXPECT_TRUE(office()->getButtonMenu()->isEnabled());
}

TEST_F(MadeSweetsFileTest, ASweetNotMadeShowsAQuestionMarkAndItsCellDoesNothing) {
    prepare();
    saveMade({1});
    startInOffice();
    openFile();
    frames(1);
    engine::MenuItem* cell = myFile->getCell(3);
    EXPECT_FALSE(cell->isEnabled());
    EXPECT_NE(ScreenHarness::findByImage("2_Recipe/foodselect_question.png", cell), nullptr);
    EXPECT_NE(ScreenHarness::findByImage("sweets_001.png", myFile->getCell(1)), nullptr);
    const size_t taps = ScreenHarness::countPlayed("playEffect", "S081-1308.mp3");
    // tap returns true for a disabled item too, so this proves only that the touch was sent; the
    // checks below show that nothing answered it.
    ASSERT_TRUE(harness().tap(cell));
    EXPECT_FALSE(myFile->myDetailsShown);
    EXPECT_EQ(ScreenHarness::countPlayed("playEffect", "S081-1308.mp3"), taps);
}

// A swipe that starts on a made sweet turns pages; it does not open the sweet.
TEST_F(MadeSweetsFileTest, ASwipeStartingOnACellDoesNotOpenIt) {
    prepare();
    saveMade({2});
    startInOffice();
    openFile();
    frames(1);
    const engine::Vec2 from = ScreenHarness::centreOf(myFile->getCell(2));
    // 150 pixels are past the 2 that start a drag but short of the 200 that turn a page, so page 0
    // must come back.
    harness().drag(from, from + engine::Vec2(-150.0f, 0.0f), 10);
    // Sweet 2 is made, so a plain tap at this spot would have opened it.
    EXPECT_FALSE(myFile->myDetailsShown);
    seconds(1.0);
    expectAtRestOn(0);
}

// One phone height with the scale and the mask image the frame must have there.
struct FrameCase {
    int height;
    float scale;
    const char* mask;
};

class FrameSizeTest : public MadeSweetsFileTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameSizeTest, TheFrameShrinksOnTheShortPhoneWithItsOwnMask) {
    // The height has to be set before the office starts, as the layout is worked out from it.
    prepare("ja", 640, GetParam().height);
    startInOffice();
    openFile();
    EXPECT_FLOAT_EQ(myFile->getFrame()->getScale(), GetParam().scale);
    // The frame sits 100 above the middle of the screen whatever its scale: 580 at height 960 and
    // 668 at 1136.
    EXPECT_FLOAT_EQ(myFile->getFrame()->getPositionY(),
                    static_cast<float>(GetParam().height) / 2.0f + 100.0f);
    EXPECT_EQ(ScreenHarness::imageOf(myFile->getMask()), GetParam().mask);
}

INSTANTIATE_TEST_SUITE_P(Heights, FrameSizeTest,
                         ::testing::Values(FrameCase{960, 0.7f, "8_Myoffice/mask2.png"},
                                           FrameCase{1136, 1.0f, "8_Myoffice/mask.png"}));

// Needs no fixture, as the paging works on a page count and a page width alone.
TEST(MadeSweetsPaging, NeighboursWrapAndTheRestLieTwoPagesAway) {
    MadeSweetsPaging paging(24, 600.0f);
    paging.turnPrevious();
    EXPECT_EQ(paging.getPageIndex(), 23);
    EXPECT_FLOAT_EQ(paging.restingX(23), 0.0f);
    // Being a neighbour comes before index order: page 0 has the lower index, yet it waits on the
    // right as the page after 23.
    EXPECT_FLOAT_EQ(paging.restingX(0), 600.0f);
    EXPECT_FLOAT_EQ(paging.restingX(22), -600.0f);
    // For the other pages the index decides the side: 10 is below 23, so it lies to the left.
    EXPECT_FLOAT_EQ(paging.restingX(10), -1200.0f);
    paging.turnNext();
    EXPECT_EQ(paging.getPageIndex(), 0);
    EXPECT_FLOAT_EQ(paging.restingX(23), -600.0f);
    // The same rule on the other side: page 2 is above page 0, so it lies to the right.
    EXPECT_FLOAT_EQ(paging.restingX(2), 1200.0f);
}

}  // namespace
}  // namespace office
