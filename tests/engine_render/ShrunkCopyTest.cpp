// An image of a larger set shown much smaller than its pixels is held by the renderer as a
// smaller copy: the box average (alpha-weighted, partial blocks at the edges), chosen as the
// most the drawn size allows, made again at full size once the image is drawn larger, never
// for part of an image nor for an image of the first set.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/ShrunkPixels.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

using namespace engine;
using namespace rendertest;

namespace {

SDL_Surface* surfaceOf(int w, int h, const std::vector<uint32_t>& pixels) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y) {
        std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                    pixels.data() + static_cast<size_t>(y * w), static_cast<size_t>(w) * 4);
    }
    return s;
}

uint32_t pixelOf(const SDL_Surface* s, int x, int y) {
    uint32_t p = 0;
    std::memcpy(&p, static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4, sizeof p);
    return p;
}

struct ShrinkCase {
    const char* what;
    int w, h, factor;
    std::vector<uint32_t> pixels;
    int outW, outH;
    std::vector<uint32_t> expected;
};

TEST(ShrunkPixels, EachPixelIsTheAlphaWeightedAverageOfItsBlock) {
    const std::vector<ShrinkCase> cases = {
        {"blocks of one colour each",
         4, 2, 2,
         {0xffff0000, 0xffff0000, 0xff0000ff, 0xff0000ff,
          0xffff0000, 0xffff0000, 0xff0000ff, 0xff0000ff},
         2, 1, {0xffff0000, 0xff0000ff}},
        {"a mixed block averages",
         2, 2, 2, {0xff000000, 0xffffffff, 0xff000000, 0xffffffff}, 1, 1, {0xff808080}},
        {"transparent pixels give alpha but no colour",
         2, 2, 2, {0xffff0000, 0x0000ff00, 0x0000ff00, 0x0000ff00}, 1, 1, {0x40ff0000}},
        {"partial blocks at the right and bottom edges",
         3, 3, 2,
         {0xff000000, 0xff000000, 0xffffffff,
          0xff000000, 0xff000000, 0xffffffff,
          0xff00ff00, 0xff00ff00, 0xff0000ff},
         2, 2, {0xff000000, 0xffffffff, 0xff00ff00, 0xff0000ff}},
        {"a factor of one copies", 2, 1, 1, {0x80102030, 0xff405060}, 2, 1,
         {0x80102030, 0xff405060}},
    };
    for (const ShrinkCase& c : cases) {
        SDL_Surface* source = surfaceOf(c.w, c.h, c.pixels);
        SDL_Surface* out = shrinkPixels(source, c.factor);
        ASSERT_NE(out, nullptr) << c.what;
        EXPECT_EQ(out->w, c.outW) << c.what;
        EXPECT_EQ(out->h, c.outH) << c.what;
        EXPECT_EQ(shrunkSide(c.w, c.factor), c.outW) << c.what;
        for (int y = 0; y < out->h; ++y) {
            for (int x = 0; x < out->w; ++x) {
                EXPECT_EQ(pixelOf(out, x, y), c.expected[static_cast<size_t>(y * c.outW + x)])
                    << c.what << " at " << x << "," << y;
            }
        }
        SDL_FreeSurface(out);
        SDL_FreeSurface(source);
    }
}

class ShrunkCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        myRenderer = SdlRenderer::createOffscreen(200, 200);
        ASSERT_TRUE(myRenderer);
        // Left half red, right half blue: a copy too small would blur the middle.
        myPath = writeTexturePng(makeSplitTexture(128, 128, kRed, kBlue), "shrunk_split.png");
        AutoreleasePool::getInstance().drain();
    }
    void TearDown() override {
        std::remove(myPath.c_str());
        myRenderer.reset();
        TextureCache::getInstance().removeAllTextures();
        AutoreleasePool::getInstance().drain();
    }
    // Draws `part` (texture points) of the image as a `size` × `size` square at the origin.
    void frame(Texture2D* texture, float size, const Rect& part = Rect(0, 0, 64, 64)) {
        myRenderer->beginFrame(kWhite);
        myRenderer->drawTexture(texture, part, AffineTransform::translation(0, 200 - size),
                                Rect(0, 0, size, size), kWhite, false, false);
        myRenderer->endFrame();
    }

    std::unique_ptr<SdlRenderer> myRenderer;
    std::string myPath;
};

TEST_F(ShrunkCopyTest, ACopyIsAsSmallAsTheDrawnSizeAllowsAndGrowsWhenDrawnLarger) {
    Ptr<Texture2D> image(Texture2D::createDeferred(myPath, 2.0f));  // 64 points of 2 pixels
    struct Step {
        float size;
        int shrink;
    };
    // 128 pixels drawn at 16: an eighth; at 20 an eighth would have fewer pixels than drawn,
    // so a quarter; drawn small again, the larger copy stays.
    const std::vector<Step> steps = {{16, 8}, {20, 4}, {40, 2}, {10, 2}, {64, 2}, {100, 1}};
    for (const Step& step : steps) {
        frame(image.get(), step.size);
        EXPECT_EQ(myRenderer->getCopyShrink(image.get()), step.shrink) << "at " << step.size;
        const int s = static_cast<int>(step.size);
        EXPECT_TRUE(near(myRenderer->readPixel(s / 8, s / 2), kRed)) << "at " << step.size;
        EXPECT_TRUE(near(myRenderer->readPixel(s - 1 - s / 8, s / 2), kBlue)) << "at " << step.size;
    }
    EXPECT_EQ(image->getPixelsWide(), 128) << "the texture keeps its own size";
}

TEST_F(ShrunkCopyTest, PartOfAnImageAndAnImageOfTheFirstSetUseTheWholeCopy) {
    Ptr<Texture2D> first(Texture2D::createDeferred(myPath));
    frame(first.get(), 16, Rect(0, 0, 128, 128));
    EXPECT_EQ(myRenderer->getCopyShrink(first.get()), 1) << "one pixel a point already";
    EXPECT_TRUE(near(myRenderer->readPixel(2, 8), kRed));
    Ptr<Texture2D> image(Texture2D::createDeferred(myPath, 2.0f));
    frame(image.get(), 8, Rect(32, 0, 32, 32));
    EXPECT_EQ(myRenderer->getCopyShrink(image.get()), 1);
    EXPECT_TRUE(near(myRenderer->readPixel(4, 4), kBlue)) << "the right half, scaled down";
    frame(image.get(), 8);
    EXPECT_EQ(myRenderer->getCopyShrink(image.get()), 1) << "a copy never shrinks while kept";
}

}  // namespace
