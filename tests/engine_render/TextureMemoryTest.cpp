// An image read from a file is held once: a renderer's copy replaces the decoded pixels, a
// texture no frame has shown for a while loses its copy, a decode nothing drew is freed, and
// each comes back from its file with the same pixels when it is drawn again.

#include <gtest/gtest.h>

#include <cstdio>

#include <memory>
#include <string>

#include "RenderTestSupport.h"
#include "engine/base/FileUtils.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

using namespace engine;
using namespace rendertest;

namespace {

// Each test gets a fresh 100 × 100 offscreen renderer and two 20 × 20 PNG files, one red and one
// blue, so that a texture which lost its pixels has a file to come back from.
class TextureMemoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        myRenderer = SdlRenderer::createOffscreen(100, 100);
        ASSERT_TRUE(myRenderer);
        myRedPath = writeTexturePng(makeSolidTexture(20, 20, kRed), "memory_red.png");
        myBluePath = writeTexturePng(makeSolidTexture(20, 20, kBlue), "memory_blue.png");
        AutoreleasePool::getInstance().drain();
    }
    void TearDown() override {
        std::remove(myRedPath.c_str());
        std::remove(myBluePath.c_str());
        myRenderer.reset();
        // The cache is a singleton: a texture left in it would outlive the test that added it.
        TextureCache::getInstance().removeAllTextures();
        AutoreleasePool::getInstance().drain();
    }
    // Draws one whole frame on white, each texture untinted at its full 20 × 20 size with its left
    // edge at `x`. What is left out of `draws` counts as not shown in that frame.
    void frame(std::initializer_list<std::pair<Texture2D*, float>> draws) {
        myRenderer->beginFrame(kWhite);
        for (const auto& [texture, x] : draws) {
            myRenderer->drawTexture(texture, Rect(0, 0, 20, 20),
                                    AffineTransform::translation(x, 10), Rect(0, 0, 20, 20),
                                    kWhite, false, false);
        }
        myRenderer->endFrame();
    }
    // Reads the middle of the square drawn at `x`. The square covers heights 10 to 30 from the
    // bottom, so its middle is at 20, which is row 80 counted from the top.
    Color4B at(int x) { return myRenderer->readPixel(x + 10, 100 - 20); }

    std::unique_ptr<SdlRenderer> myRenderer;
    std::string myRedPath;
    std::string myBluePath;
};

TEST_F(TextureMemoryTest, AFileImageKeepsNoPixelsOnceARendererHasItsCopy) {
    Ptr<Texture2D> red(Texture2D::createDeferred(myRedPath));
    frame({{red.get(), 0}});
    EXPECT_TRUE(near(at(0), kRed));
    EXPECT_FALSE(red->isDecoded()) << "the renderer's copy is the only one";
    frame({{red.get(), 30}});
    EXPECT_TRUE(near(at(30), kRed));
    EXPECT_FALSE(red->isDecoded()) << "drawing again uses the copy, not the file";
    // The first frame had to upload red, so a count of 0 here covers the latest frame alone.
    EXPECT_EQ(myRenderer->getStats().uploads, 0);
    EXPECT_EQ(red->getPixelsWide(), 20);
    EXPECT_TRUE(near(red->getPixel(5, 5), kRed)) << "read again from the file on demand";
}

TEST_F(TextureMemoryTest, GeneratedPixelsAreNeverGivenUp) {
    Ptr<Texture2D> generated(makeSolidTexture(20, 20, kRed));
    frame({{generated.get(), 0}});
    EXPECT_FALSE(generated->releasePixels());
    EXPECT_TRUE(generated->isDecoded());
    Ptr<Texture2D> replaced(Texture2D::createDeferred(myRedPath));
    // This texture does have a file, but the blue pixels no longer match it: reading the file
    // again would bring back red.
    replaced->setSurface(SDL_DuplicateSurface(makeSolidTexture(20, 20, kBlue)->getSurface()));
    EXPECT_FALSE(replaced->releasePixels()) << "pixels set by hand exist nowhere else";
}

TEST_F(TextureMemoryTest, ATextureNotShownForAWhileIsDroppedAndComesBackWhenDrawn) {
    Ptr<Texture2D> red(Texture2D::createDeferred(myRedPath));
    Ptr<Texture2D> blue(Texture2D::createDeferred(myBluePath));
    frame({{red.get(), 0}, {blue.get(), 40}});
    ASSERT_EQ(myRenderer->getBoundTextureCount(), 2u);
    // Blue is left out of this frame. With a limit of 0 seconds its age is enough to drop it,
    // while red is spared for being in the latest frame.
    frame({{red.get(), 0}});
    EXPECT_EQ(myRenderer->releaseIdleTextures(0.0), 1u) << "the last frame's red stays";
    EXPECT_EQ(myRenderer->getBoundTextureCount(), 1u);
    EXPECT_EQ(myRenderer->releaseIdleTextures(60.0), 0u);
    frame({{red.get(), 0}, {blue.get(), 40}});
    EXPECT_TRUE(near(at(40), kBlue)) << "made again from its file";
    EXPECT_TRUE(near(at(0), kRed));
}

TEST_F(TextureMemoryTest, ADecodeNothingDrewIsFreedAndReadAgainOnFirstUse) {
    FileUtils::getInstance().setSearchPaths({::testing::TempDir()});
    Texture2D* blue = TextureCache::getInstance().addImage(myBluePath);
    ASSERT_NE(blue, nullptr);
    // The same undrawn decode is asked about twice: it is younger than 60 seconds, so it stays,
    // and a limit of 0 then takes it.
    EXPECT_EQ(TextureCache::getInstance().releaseUndrawnPixels(60.0), 0u) << "too recent";
    EXPECT_EQ(TextureCache::getInstance().releaseUndrawnPixels(0.0), 1u);
    EXPECT_FALSE(blue->isDecoded());
    frame({{blue, 0}});
    EXPECT_TRUE(near(at(0), kBlue));
}

}  // namespace
