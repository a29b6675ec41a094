// The opening's two pages and every page of every tutorial sequence, each over the screen that
// starts it, in the gallery's shapes. A page is a picture of words: it must stay on the screen
// and clear of every text not under the dark layer.

#include <string>

#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "frame/StringTable.h"
#include "screens_gallery/GalleryShapes.h"
#include "screens_shop/ShopScreenTest.h"
#include "shop/LocalizedImageName.h"
#include "shop/TutorialSequences.h"
#include "support/TutorialSteps.h"
#include "town/TownKeys.h"
#include "town/Book.h"

namespace {

using gallery::Shape;
using screens::ScreenHarness;

class GalleryTutorialsTest : public ShopScreenTest, public ::testing::WithParamInterface<Shape> {
protected:
    void look(const std::string& what) { gallery::look(harness(), GetParam(), what); }
    // The page on screen lies inside the visible area.
    void expectOnScreen(const engine::Node* page, const std::string& what) {
        ASSERT_NE(page, nullptr) << what;
        const engine::Rect box = page->getWorldBoundingBox();
        const engine::Rect seen(engine::Vec2::ZERO,
                                engine::Director::getInstance().getVisibleSize());
        EXPECT_GE(box.getMinX(), seen.getMinX() - 1) << what;
        EXPECT_LE(box.getMaxX(), seen.getMaxX() + 1) << what;
        EXPECT_GE(box.getMinY(), seen.getMinY() - 1) << what;
        EXPECT_LE(box.getMaxY(), seen.getMaxY() + 1) << what;
    }
};

TEST_P(GalleryTutorialsTest, OpeningAndEveryTutorialPage) {
    const Shape& shape = GetParam();
    prepare(shape.myLanguage, shape.myWidth, shape.myHeight);
    harness().host().myTablet = shape.myTablet;
    StringTable::getInstance().clear();
    // Only the opening unseen: each sequence is started below, over its own screen.
    ScreenHarness::markIntroductionsSeen(true);
    ScreenHarness::data().saveData("KEY_OPENING_FLAG", 0);
    ScreenHarness::data().saveData(TownKeys::BUY_FIRST_BOOK, 1);
    ScreenHarness::data().saveData(Book::statusKey(1), 2);
    launchGame();
    harness().runSeconds(4.0);

    for (const char* number : {"1", "2"}) {
        const std::string page =
            LocalizedImageName::of(std::string("10_Opening/tx_op_0") + number + ".png");
        const std::string what = std::string("play_opening_") + number;
        expectOnScreen(ScreenHarness::findVisibleByImage(page), what);
        look(what);
        screens::tapTutorialNext(harness());
    }
    ASSERT_TRUE(scene().myGameLoaded);

    for (const TutorialSequence& sequence : TutorialSequences::all()) {
        scene().showMenu(sequence.screen);
        harness().runSeconds(0.5);
        screens::tutorialOverlay().showTutorial(sequence.firstPage);
        harness().runFrames(1);
        for (int page = sequence.firstPage; page <= sequence.lastPage; ++page) {
            ASSERT_EQ(screens::shownTutorialPage(), page);
            const std::string what =
                std::string(page < 10 ? "play_tutorial_0" : "play_tutorial_") + std::to_string(page);
            expectOnScreen(screens::tutorialOverlay().getPage(page), what);
            look(what);
            screens::tapTutorialNext(harness());
        }
        ASSERT_EQ(screens::shownTutorialPage(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, GalleryTutorialsTest, gallery::galleryShapes(),
                         gallery::shapeName);

}  // namespace
