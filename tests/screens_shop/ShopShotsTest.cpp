// Pictures of the shop window drawn off-screen: empty, full at level 1 (the upper shelves
// covered) and with 45 sweets at level 3, on the 3:2 and 16:9 phones, in Japanese and
// traditional Chinese, and the window's two record panels and the rating question over it.
// The checks read the pixels back: the sweets show on the shelves that are open and the
// covers hide the others; the panels fill their frame. With PASTELIA_SCREENSHOT_DIR set the
// pictures are also copied there (how docs/screens/ is made).

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>
#include <vector>

#include "ShopScreenTest.h"
#include "engine/render/MenuItemImage.h"
#include "office/SaleConfirmation.h"
#include "office/VoiceManager.h"
#include "platform/AdvertisementManager.h"
#include "shop/RateDialog.h"
#include "support/KeptShots.h"
#include "support/TutorialSteps.h"

namespace {

using screens::ScreenHarness;

struct Surface {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> mySurface{nullptr, SDL_FreeSurface};
    explicit Surface(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            mySurface.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0));
            SDL_FreeSurface(loaded);
        }
    }
    int width() const { return mySurface ? mySurface->w : 0; }
    int height() const { return mySurface ? mySurface->h : 0; }
    // How many pixels of the band of design rows [y0, y1) (y up) differ from `other`.
    long differingPixels(const Surface& other, float y0, float y1) const {
        long count = 0;
        for (int row = height() - static_cast<int>(y1); row < height() - static_cast<int>(y0);
             ++row) {
            for (int x = 0; x < width(); ++x) {
                if (pixel(x, row) != other.pixel(x, row)) {
                    ++count;
                }
            }
        }
        return count;
    }
    uint32_t pixel(int x, int y) const {
        const auto* row = static_cast<const uint8_t*>(mySurface->pixels) + y * mySurface->pitch;
        return reinterpret_cast<const uint32_t*>(row)[x];
    }
};

struct ShotCase {
    const char* language;
    const char* tag;  // file name part
    int height;
};

class ShopShotsTest : public ShopScreenTest, public ::testing::WithParamInterface<ShotCase> {
protected:
    std::string take(const std::string& state) {
        const ShotCase& c = GetParam();
        const std::string name =
            "shop_" + state + "_" + c.tag + "_640x" + std::to_string(c.height) + ".png";
        const std::string path = harness().folder() + "/" + name;
        EXPECT_TRUE(harness().shot(path)) << name;
        shots::keep(path);
        return path;
    }
    ScreenHarness& start(int level) {
        const ShotCase& c = GetParam();
        prepare(c.language, 640, c.height);
        saveWindowLevel(level);
        ScreenHarness& game = launchGame();
        game.runSeconds(1.0);  // past the splash's fade
        return game;
    }
};

TEST_P(ShopShotsTest, EmptyFullAndFortyFiveSweets) {
    const int height = GetParam().height;
    start(1);
    const Surface empty(take("empty"));
    ASSERT_EQ(empty.width(), 640);
    ASSERT_EQ(empty.height(), height);

    addSweets(SWEET, 20);
    reshowShop();
    harness().runFrames(1);
    const Surface full(take("full_level1"));
    // First shelf (design rows about 700..800) shows sweets; the covered shelves do not.
    EXPECT_GT(full.differingPixels(empty, 700, 800), 2000);
    EXPECT_EQ(full.differingPixels(empty, 460, 600), 0) << "the broken glass lets sweets show";
    EXPECT_EQ(full.differingPixels(empty, 260, 400), 0) << "the lid lets sweets show";

    start(3);
    addSweets(SWEET, 45);
    reshowShop();
    harness().runFrames(1);
    const Surface many(take("45_level3"));
    EXPECT_GT(many.differingPixels(empty, 700, 800), 2000);
    EXPECT_GT(many.differingPixels(empty, 500, 600), 2000);
    EXPECT_GT(many.differingPixels(empty, 300, 400), 500);
}

TEST_P(ShopShotsTest, TheTwoRecordViews) {
    start(1);
    const Surface empty(take("empty"));
    for (const int id : {12, 40, 12, 7, 88}) {
        addSweets(id, 1);
    }
    scene().getRunState().mySoldHistory = {40, 3, 3, 151, 9};
    VoiceManager& voices = *scene().myVoiceManager;
    std::vector<int> missionVoices;
    for (int id = 1; id <= VoiceManager::MAX_VOICES && missionVoices.size() < 3; ++id) {
        if (voices.getVoiceByID(id) && voices.getVoiceByID(id)->isMissionVoice()) {
            missionVoices.push_back(id);
            id += 7;  // voices of different missions
        }
    }
    ASSERT_EQ(missionVoices.size(), 3u);
    scene().getRunState().myVoiceHistory = missionVoices;
    scene().getRunState().myMissionTypes = {0, 1, 0};
    reshowShop();
    harness().runFrames(1);

    ASSERT_TRUE(harness().tap(shop().mySalesButton));
    harness().runFrames(1);
    const Surface sales(take("sales_record"));
    // Both lists fill their part of the frame.
    const float middle = static_cast<float>(GetParam().height) / 2 + 70.0f;
    EXPECT_GT(sales.differingPixels(empty, middle + 60, middle + 160), 20000);
    EXPECT_GT(sales.differingPixels(empty, middle - 250, middle - 150), 20000);
    ASSERT_TRUE(harness().tap(shop().mySalesWindow->getCloseButton()));

    ASSERT_TRUE(harness().tap(shop().myVoiceButton));
    harness().runFrames(1);
    const Surface memo(take("voice_record"));
    EXPECT_GT(memo.differingPixels(empty, middle - 250, middle - 150), 20000);
}

TEST_P(ShopShotsTest, TheRatingQuestion) {
    start(1);
    const Surface empty(take("empty"));
    scene().getRunState().myRecipeStatusCount = 3;
    scene().myAdManager->setHasDialogAds(true);
    scene().showMenu(GameScene::MENU_SHOP);
    harness().runFrames(1);
    ASSERT_TRUE(screens::tutorialOverlay().getRateDialog()->isOpen());
    const Surface rate(take("rate_dialog"));
    // The backdrop darkens the whole screen, the dialog stands above the middle.
    const float middle = static_cast<float>(GetParam().height) / 2;
    EXPECT_GT(rate.differingPixels(empty, 20, 60), 20000);
    EXPECT_GT(rate.differingPixels(empty, middle + 60, middle + 160), 20000);
}

INSTANTIATE_TEST_SUITE_P(Phones, ShopShotsTest,
                         ::testing::Values(ShotCase{"ja", "ja", 960}, ShotCase{"ja", "ja", 1136},
                                           ShotCase{"zh_TW", "zh_TW", 960},
                                           ShotCase{"zh_TW", "zh_TW", 1136}),
                         [](const ::testing::TestParamInfo<ShotCase>& c) {
                             return std::string(c.param.tag) + "_" + std::to_string(c.param.height);
                         });

}  // namespace
