// Pictures of the town drawn off-screen on the 3:2 and 16:9 phones in Japanese and traditional
// Chinese: the street's tutorial, the locked street, the book store before and after book 1,
// the unlocked street with a drawn sale and a mission voice, the tool store in its running sale
// and the food store after a purchase. With PASTELIA_SCREENSHOT_DIR set the pictures are also
// copied there (how docs/screens/ is made).

#include <gtest/gtest.h>

#include <filesystem>

#include "TownTest.h"
#include "engine/render/Sprite.h"
#include "support/KeptShots.h"

namespace towntest {
namespace {

struct ShotCase {
    const char* language;
    const char* tag;
    int height;
};

class TownShots : public TownTest, public ::testing::WithParamInterface<ShotCase> {
protected:
    void take(const std::string& state) {
        const ShotCase& c = GetParam();
        const std::string name =
            "town_" + state + "_" + c.tag + "_640x" + std::to_string(c.height) + ".png";
        const std::string path = harness().folder() + "/" + name;
        ASSERT_TRUE(harness().shot(path)) << name;
        EXPECT_GT(std::filesystem::file_size(path), 10000u) << name;
        shots::keep(path);
    }
};

TEST_P(TownShots, FromTheLockedStreetToARunningSale) {
    const ShotCase& c = GetParam();
    prepareGame(false, false, c.language, c.height);
    for (int id : {6, 12, 2, 3}) {
        saveHarvested(id);
    }
    saveMoney(1234567);
    openStreet();
    harness().runSeconds(1.0);
    take("street_tutorial");
    finishTutorial();
    harness().runFrames(1);
    take("street_locked");

    ItemStoreMenu* books = openItemStore(StoreSale::BOOK_STORE);
    ASSERT_TRUE(books->isShown());
    take("books_first");
    buyItem(books, 1);
    ASSERT_EQ(books->getItems().size(), 19u);
    take("books_bought");
    closeStore(books->getFrame());

    revisitStreet({9, StoreSale::TOOL_STORE, 33});  // a sale drawn and a mission voice
    finishTutorial();
    harness().runSeconds(1.2);
    ASSERT_TRUE(street()->getShareButton(StoreSale::TOOL_STORE)->isEffectivelyVisible());
    ASSERT_TRUE(street()->getMemoPicture()->isEffectivelyVisible());
    take("street_sale_drawn");

    tapStreetButton(StoreSale::TOOL_STORE, true);
    take("tools_share_offered");
    harness().tap(tools()->getFrame().getShareButton());
    harness().host().myGameShared = true;
    harness().runFrames(2);
    ASSERT_TRUE(scene().getRunState().isInSaleTime());
    for (const engine::Sprite* tag : tools()->getDiscountTags()) {
        ASSERT_TRUE(tag->isEffectivelyVisible());
    }
    take("tools_sale");
    closeStore(tools()->getFrame());

    tapStreetButton(StoreSale::FOOD_STORE);
    harness().tap(rowOf(foodList()->getItems(), 6));
    harness().runSeconds(0.3);
    take("food_bought");
}

INSTANTIATE_TEST_SUITE_P(Phones, TownShots,
                         ::testing::Values(ShotCase{"ja", "ja", 960}, ShotCase{"ja", "ja", 1136},
                                           ShotCase{"zh_TW", "zh_TW", 960},
                                           ShotCase{"zh_TW", "zh_TW", 1136}),
                         [](const auto& shot) {
                             return std::string(shot.param.tag) + "_" +
                                    std::to_string(shot.param.height);
                         });

}  // namespace
}  // namespace towntest
