// A tall phone screen of twice the pixels (1280 × 2272) shows the detail of the art drawn at
// twice the size: its edges are steeper than those of the ordinary picture scaled up to the
// same size.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <string>

#include "screens_kitchen/KitchenScreenTest.h"

namespace {

using screens::ScreenHarness;

SDL_Surface* loadArgb(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        return nullptr;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return argb;
}

// Neighbouring pixels (across and down) whose brightness differs by more than a clear step:
// a blurred edge spreads its step over several pixels and counts less.
long steepSteps(const SDL_Surface* picture) {
    auto luma = [picture](int x, int y) {
        uint32_t v = 0;
        SDL_memcpy(&v, static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch + x * 4,
                   sizeof v);
        return static_cast<int>(((v >> 16) & 0xffu) * 3 + ((v >> 8) & 0xffu) * 6 + (v & 0xffu));
    };
    constexpr int STEP = 10 * 48;  // 48 levels of brightness (weights sum to 10)
    long steps = 0;
    for (int y = 0; y + 1 < picture->h; ++y) {
        for (int x = 0; x + 1 < picture->w; ++x) {
            const int here = luma(x, y);
            steps += std::abs(here - luma(x + 1, y)) > STEP ? 1 : 0;
            steps += std::abs(here - luma(x, y + 1)) > STEP ? 1 : 0;
        }
    }
    return steps;
}

class SharpnessTest : public KitchenScreenTest {
protected:
    std::string shopShot(int width, int height) {
        prepare("ja", width, height);
        StringTable::getInstance().clear();
        for (int tutorial = 1; tutorial <= 20; ++tutorial) {
            ScreenHarness::data().saveData("KEY_TUTORIAL_FLAG_" + std::to_string(tutorial), 1);
        }
        launchGame();
        for (int i = 0; i < 20; ++i) {
            sweets().addToStore(1 + (i * 11) % 211);
        }
        scene().showMenu(GameScene::MENU_SHOP);
        harness().runSeconds(0.5);
        const std::string path =
            ::testing::TempDir() + "sharp_" + std::to_string(width) + ".png";
        EXPECT_TRUE(harness().shot(path));
        return path;
    }
};

TEST_F(SharpnessTest, TwiceThePixelsShowsTheLargerArtsSteeperEdges) {
    SDL_Surface* small = loadArgb(shopShot(640, 1136));
    SDL_Surface* large = loadArgb(shopShot(1280, 2272));
    ASSERT_NE(small, nullptr);
    ASSERT_NE(large, nullptr);
    ASSERT_EQ(large->w, 1280);
    ASSERT_EQ(large->h, 2272);
    SDL_Surface* scaledUp =
        SDL_CreateRGBSurfaceWithFormat(0, large->w, large->h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_EQ(SDL_SoftStretchLinear(small, nullptr, scaledUp, nullptr), 0);
    const long sharp = steepSteps(large);
    const long soft = steepSteps(scaledUp);
    // Measured: about 2.8 times as many; sharp text alone over the first set's images gives
    // about 1.5 times.
    EXPECT_GT(sharp, 2 * soft) << "steep steps: " << sharp << " at 2x, " << soft
                                      << " in the picture scaled up";
    SDL_FreeSurface(scaledUp);
    SDL_FreeSurface(large);
    SDL_FreeSurface(small);
}

}  // namespace
