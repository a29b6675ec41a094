// A scaled copy that reaches past the target shows the part of the image that falls inside,
// where it falls, the same in a whole frame and in one redrawn in part.

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/base/Ref.h"
#include "engine/render/SdlRenderer.h"

using namespace engine;
using namespace rendertest;

namespace {

// 400 × 40 pixels in four bands of 100: red, green, blue, black.
Texture2D* bands() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 400, 40, 32, SDL_PIXELFORMAT_ARGB8888);
    const Uint32 colours[] = {0xffff0000, 0xff00ff00, 0xff0000ff, 0xff000000};
    for (int i = 0; i < 4; ++i) {
        SDL_Rect band{i * 100, 0, 100, 40};
        SDL_FillRect(s, &band, colours[i]);
    }
    return Texture2D::createWithSurface(s);
}

TEST(ScaledCopy, APartPastTheTargetShowsWhereItFalls) {
    Ptr<Texture2D> image(bands());
    AutoreleasePool::getInstance().drain();  // the pointer is the image's one owner
    const Color4B green{0, 255, 0, 255};
    // The image drawn 360 × 36 (0.9 ×) from x = -120 across a 200 × 100 target and past its
    // top (rows -16 to 20 from the top): red until -30, green until 60, blue until 150, black
    // until 240.
    struct Probe {
        int x;
        Color4B colour;
    };
    const std::vector<Probe> probes = {{0, green},  {55, green}, {65, kBlue},
                                       {145, kBlue}, {155, kBlack}, {199, kBlack}};
    std::vector<std::vector<Color4B>> frames;
    for (bool partial : {false, true}) {
        std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen(200, 100);
        ASSERT_TRUE(renderer);
        renderer->setKeepsPixels(partial);
        std::vector<Color4B> seen;
        for (float y : {75.0f, 80.0f}) {  // the second frame moves it: redrawn in part
            renderer->beginFrame(kWhite);
            renderer->drawTexture(image.get(), Rect(0, 0, 400, 40),
                                  AffineTransform::translation(-120, y), Rect(0, 0, 360, 36),
                                  kWhite, false, false);
            renderer->endFrame();
        }
        const int row = 10;
        for (const Probe& probe : probes) {
            const Color4B at = renderer->readPixel(probe.x, row);
            EXPECT_TRUE(near(at, probe.colour)) << "x " << probe.x << (partial ? " (partial)" : "");
            seen.push_back(at);
        }
        EXPECT_TRUE(near(renderer->readPixel(100, 0), kBlue)) << "up to the target's edge";
        EXPECT_TRUE(near(renderer->readPixel(100, 19), kBlue)) << "down to its bottom";
        EXPECT_TRUE(near(renderer->readPixel(100, 22), kWhite)) << "the old place is cleared";
        frames.push_back(seen);
    }
    for (size_t i = 0; i < probes.size(); ++i) {
        EXPECT_EQ(frames[0][i], frames[1][i]) << "the same pixels at x " << probes[i].x;
    }
}

}  // namespace
