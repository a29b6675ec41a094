/*
 * Draws small textures and rectangles into an off-screen target, then checks single pixels and the
 * renderer's draw counters. Cases draw between beginFrame and endFrame and read back afterwards,
 * so an expectation describes a finished frame. Colours are read through at(), which turns y-up
 * design points into y-down pixel rows, except where a viewport changes that mapping. The counters
 * cover one frame and tell which path drew: direct, scaled, rotated, geometry or cached. Tests
 * aimed at one transform path turn the cache off, while the cache tests repeat a frame until
 * cached copies appear.
 */
#include "engine/render/SdlRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "RenderTestSupport.h"
#include "engine/base/Log.h"

using namespace engine;
using namespace rendertest;

namespace {

// A 200 × 200 off-screen target, one pixel per design point; design (x, y) is pixel
// (x, 199 − y) for the pixel whose centre is at design (x + 0.5, y + 0.5).
class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        myRenderer = SdlRenderer::createOffscreen(200, 200);
        // A fatal failure here makes gtest skip the test body, so the tests can use myRenderer
        // without a null check.
        ASSERT_TRUE(myRenderer);
    }
    void TearDown() override {
        // The renderer goes while textures may still wait in the autorelease pool; the drain then
        // frees them with no renderer left.
        myRenderer.reset();
        AutoreleasePool::getInstance().drain();
    }
    // Fractions are cut off before the flip, so at(50, 50) reads pixel (50, 149). Both coordinates
    // must lie in 0..199 to stay inside the target.
    Color4B at(float designX, float designY) {
        return myRenderer->readPixel(static_cast<int>(designX), 199 - static_cast<int>(designY));
    }
    // Both rect arguments cover the full content size from the origin, so `t` alone decides where
    // the image lands and how large it gets. The default white tint leaves the texture's colours
    // unchanged.
    void drawAt(Texture2D* texture, const AffineTransform& t, const Color4B& tint = kWhite,
                bool flipX = false, bool flipY = false) {
        Size size = texture->getContentSize();
        myRenderer->drawTexture(texture, Rect(Vec2::ZERO, size), t, Rect(Vec2::ZERO, size), tint,
                                flipX, flipY);
    }

    std::unique_ptr<SdlRenderer> myRenderer;
};

TEST_F(SdlRendererTest, TextureLandsWhereItsTransformPutsIt) {
    Texture2D* red = makeSolidTexture(20, 20, kRed);
    myRenderer->beginFrame(kWhite);
    drawAt(red, AffineTransform::translation(50, 50));
    myRenderer->endFrame();
    // The quad covers 50 up to but not including 70 on both axes: 50 and 69 are the outermost red
    // pixels, 49 and 70 the nearest white ones.
    EXPECT_TRUE(near(at(50, 50), kRed));
    EXPECT_TRUE(near(at(69, 69), kRed));
    EXPECT_TRUE(near(at(49, 60), kWhite));
    EXPECT_TRUE(near(at(70, 60), kWhite));
    EXPECT_TRUE(near(at(60, 70), kWhite));
    // A pure translation needs no scaling or rotation and is expected on the direct path.
    EXPECT_EQ(myRenderer->getStats().directCopies, 1);
}

TEST_F(SdlRendererTest, RotationByNinetyDegreesCoversTheRotatedArea) {
    // 40 wide, 10 high, rotated 90° clockwise about its origin then moved to (100, 100):
    // it covers x 100..110, y 60..100.
    Texture2D* red = makeSolidTexture(40, 10, kRed);
    // concat applies the left transform first: the turn takes local (x, y) to (y, −x), then the
    // move adds 100, so corner (40, 10) ends at (110, 60).
    AffineTransform t = AffineTransform::rotationDegreesClockwise(90.0f).concat(
        AffineTransform::translation(100, 100));
    // With the cache off, the pixels come from the rotating draw itself and not from a stored
    // image.
    myRenderer->setTransformCacheEnabled(false);
    myRenderer->beginFrame(kWhite);
    drawAt(red, t);
    myRenderer->endFrame();
    EXPECT_TRUE(near(at(105, 65), kRed));
    EXPECT_TRUE(near(at(105, 95), kRed));
    EXPECT_TRUE(near(at(115, 95), kWhite)) << "the unrotated extent must stay empty";
    // An unrotated draw would cover x 100..140, y 100..110, and this point lies inside that box.
    EXPECT_TRUE(near(at(130, 105), kWhite));
    EXPECT_TRUE(near(at(105, 55), kWhite));
}

TEST_F(SdlRendererTest, RotationByFortyFiveDegreesLeavesTheCornersOut) {
    Texture2D* red = makeSolidTexture(40, 40, kRed);
    // Rotated about its centre, placed at (100, 100).
    AffineTransform t = AffineTransform::translation(-20, -20)
                            .concat(AffineTransform::rotationDegreesClockwise(45.0f))
                            .concat(AffineTransform::translation(100, 100));
    myRenderer->setTransformCacheEnabled(false);
    myRenderer->beginFrame(kWhite);
    drawAt(red, t);
    myRenderer->endFrame();
    // The turned square holds the points whose |dx| + |dy| from the centre stays below 20·√2,
    // about 28.3. Here that sum is about 26; at (83, 117) it is 17 + 17 = 34, although that point
    // lies in the unrotated box 80..120.
    EXPECT_TRUE(near(at(100, 126), kRed));   // the top vertex reaches 100 + 28
    EXPECT_TRUE(near(at(83, 117), kWhite));  // an unrotated corner
    EXPECT_EQ(myRenderer->getStats().rotatedCopies, 1);
}

TEST_F(SdlRendererTest, SkewedQuadsAreDrawnAsGeometry) {
    Texture2D* red = makeSolidTexture(40, 40, kRed);
    AffineTransform skew;
    skew.c = 1.0f;  // x += y
    myRenderer->setTransformCacheEnabled(false);
    myRenderer->beginFrame(kWhite);
    drawAt(red, skew.concat(AffineTransform::translation(50, 50)));
    myRenderer->endFrame();
    // A shear turns the rectangle into a parallelogram, which no scaled or rotated copy can
    // produce.
    EXPECT_EQ(myRenderer->getStats().geometryDraws, 1);
    // Row y starts at x = 50 + (y − 50) and is 40 wide. Row 52 therefore spans 52..92 and row 85
    // spans 85..125, which leaves x = 80 white and x = 110 red.
    EXPECT_TRUE(near(at(55, 52), kRed));
    EXPECT_TRUE(near(at(80, 85), kWhite)) << "rows shift right as they rise";
    EXPECT_TRUE(near(at(110, 85), kRed));
}

TEST_F(SdlRendererTest, HalfTransparentOverWhiteBlends) {
    Texture2D* red = makeSolidTexture(20, 20, kRed);
    myRenderer->beginFrame(kWhite);
    drawAt(red, AffineTransform::translation(10, 10), Color4B(255, 255, 255, 128));
    myRenderer->endFrame();
    // Red stays at 255 because both layers have it in full; green and blue keep the white
    // background's share, 255 · (1 − 128/255) = 127.
    EXPECT_TRUE(near(at(15, 15), Color4B(255, 127, 127, 255)));
}

TEST_F(SdlRendererTest, TintMultipliesTheTextureColour) {
    Texture2D* white = makeSolidTexture(20, 20, kWhite);
    myRenderer->beginFrame(kBlack);
    drawAt(white, AffineTransform::translation(10, 10), Color4B(67, 51, 39, 255));
    myRenderer->endFrame();
    // White times the tint gives the tint itself, 255 · 67 / 255 = 67, and full alpha keeps the
    // black background out of the result.
    EXPECT_TRUE(near(at(15, 15), Color4B(67, 51, 39, 255)));
}

// One row of the flip table. Mirroring can come from the flags or from a negative scale in the
// transform, and both must give the same picture.
struct FlipCase {
    const char* name;
    bool flipX;
    bool flipY;
    float scale;  // 1 for the 1:1 path, 2 for the scaled path
    // Expected colour of the half that appears on the left on screen; the other half must show the
    // other colour.
    bool leftIsRed;
};

class SdlRendererFlipTest : public SdlRendererTest,
                            public ::testing::WithParamInterface<FlipCase> {};

TEST_P(SdlRendererFlipTest, FlipMirrorsTheImage) {
    const FlipCase& c = GetParam();
    Texture2D* split = makeSplitTexture(20, 20, kRed, kBlue);
    // The sign goes into x alone; fabs keeps y positive, so a negative scale mirrors sideways
    // without turning the image upside down.
    AffineTransform t = AffineTransform::scaling(c.scale, std::fabs(c.scale))
                            .concat(AffineTransform::translation(40, 40));
    myRenderer->beginFrame(kWhite);
    drawAt(split, t, kWhite, c.flipX, c.flipY);
    myRenderer->endFrame();
    float size = 20 * std::fabs(c.scale);
    // A negative scale makes the quad grow leftwards from 40. For −1 it spans 20..40 and is
    // sampled at x = 25 and 35; for 2 it spans 40..80 and is sampled at 50 and 70.
    float left = c.scale < 0 ? 40 - size : 40;
    EXPECT_TRUE(near(at(left + size * 0.25f, 40 + size * 0.5f), c.leftIsRed ? kRed : kBlue));
    EXPECT_TRUE(near(at(left + size * 0.75f, 40 + size * 0.5f), c.leftIsRed ? kBlue : kRed));
}

// FlipY still expects red on the left, since the split image looks the same upside down;
// FlipYMirrorsVertically uses an image that can show the difference.
INSTANTIATE_TEST_SUITE_P(Flips, SdlRendererFlipTest,
                         ::testing::Values(FlipCase{"Plain", false, false, 1, true},
                                           FlipCase{"FlipX", true, false, 1, false},
                                           FlipCase{"FlipY", false, true, 1, true},
                                           FlipCase{"FlipXScaled", true, false, 2, false},
                                           FlipCase{"NegativeScaleX", false, false, -1, false}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(SdlRendererTest, FlipYMirrorsVertically) {
    // Top half red, bottom half blue: made by rotating a split texture's sampling.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_ARGB8888);
    // Surface rows count downwards from the top, so rows 0..9 form the upper half.
    SDL_Rect top{0, 0, 20, 10};
    SDL_Rect bottom{0, 10, 20, 10};
    SDL_FillRect(s, &top, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &bottom, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    Texture2D* texture = Texture2D::createWithSurface(s);
    myRenderer->beginFrame(kWhite);
    drawAt(texture, AffineTransform::translation(0, 0));
    drawAt(texture, AffineTransform::translation(100, 0), kWhite, false, true);
    myRenderer->endFrame();
    // Each quad spans y 0..20, so y = 15 samples its upper half and y = 5 its lower half. The
    // flipped copy at x = 100 must show the two colours exchanged.
    EXPECT_TRUE(near(at(5, 15), kRed)) << "the texture's top row is at the quad's top";
    EXPECT_TRUE(near(at(5, 5), kBlue));
    EXPECT_TRUE(near(at(105, 15), kBlue));
    EXPECT_TRUE(near(at(105, 5), kRed));
}

TEST_F(SdlRendererTest, ClipRectsIntersectAndPop) {
    Texture2D* red = makeSolidTexture(100, 100, kRed);
    myRenderer->beginFrame(kWhite);
    myRenderer->pushClipRect(Rect(20, 20, 50, 50));
    // The second clip narrows the first instead of replacing it: x 20..70 meets 40..140 and y
    // 20..70 meets 0..100, leaving x 40..70, y 20..70.
    myRenderer->pushClipRect(Rect(40, 0, 100, 100));
    drawAt(red, AffineTransform::translation(0, 0));
    myRenderer->popClipRect();
    myRenderer->popClipRect();
    // This quad lies wholly outside both clips, so it can appear only if the two pops have
    // restored the unclipped state.
    drawAt(red, AffineTransform::translation(100, 100));
    myRenderer->endFrame();
    EXPECT_TRUE(near(at(50, 50), kRed));
    EXPECT_TRUE(near(at(30, 50), kWhite)) << "outside the inner clip";
    EXPECT_TRUE(near(at(50, 80), kWhite)) << "outside the outer clip";
    EXPECT_TRUE(near(at(150, 150), kRed)) << "clips end at their pop";
}

TEST_F(SdlRendererTest, SolidRectsFillAndBlend) {
    myRenderer->beginFrame(kWhite);
    myRenderer->drawSolidRect(AffineTransform::translation(10, 10), Rect(0, 0, 30, 30), kBlue);
    // Here the offset sits in the rect and the transform is the identity, the reverse of the call
    // above.
    myRenderer->drawSolidRect(AffineTransform::IDENTITY, Rect(100, 100, 30, 30),
                              Color4B(0, 0, 0, 128));
    // The turn is about the local origin, so the 40 × 10 rect becomes an upright strip over x
    // 150..160, y 10..50.
    myRenderer->drawSolidRect(AffineTransform::rotationDegreesClockwise(90.0f).concat(
                                  AffineTransform::translation(150, 50)),
                              Rect(0, 0, 40, 10), kRed);
    myRenderer->endFrame();
    EXPECT_TRUE(near(at(25, 25), kBlue));
    EXPECT_TRUE(near(at(45, 25), kWhite));
    // Black at alpha 128 leaves 255 · 127 / 255 = 127 of the white beneath.
    EXPECT_TRUE(near(at(115, 115), Color4B(127, 127, 127, 255)));
    EXPECT_TRUE(near(at(155, 30), kRed));
    EXPECT_TRUE(near(at(175, 45), kWhite));
}

// One row of the stencil table: the arguments for endStencil and the colour expected in each half
// of the target.
struct StencilCase {
    const char* name;
    bool inverted;
    float threshold;
    Color4B left;   // expected left of x = 100
    Color4B right;  // expected right of it
};

class SdlRendererStencilTest : public SdlRendererTest,
                               public ::testing::WithParamInterface<StencilCase> {};

TEST_P(SdlRendererStencilTest, ContentShowsOnlyWhereTheStencilAllows) {
    const StencilCase& c = GetParam();
    Texture2D* red = makeSolidTexture(200, 200, kRed);
    // Stencil: opaque on the left half, alpha 100 on the right half.
    Texture2D* stencil = makeSplitTexture(200, 200, kBlack, Color4B(0, 0, 0, 100));
    myRenderer->beginFrame(kWhite);
    // Content is drawn before its mask. The calls must run beginStencilContent, content,
    // beginStencilMask, mask shape, endStencil, and the last one takes the threshold and the
    // inversion.
    myRenderer->beginStencilContent();
    drawAt(red, AffineTransform::IDENTITY);
    myRenderer->beginStencilMask();
    // The mask's black must not show up in the result; its alpha alone decides where the red
    // content stays.
    drawAt(stencil, AffineTransform::IDENTITY);
    myRenderer->endStencil(c.threshold, c.inverted);
    myRenderer->endFrame();
    EXPECT_TRUE(near(at(50, 100), c.left));
    EXPECT_TRUE(near(at(150, 100), c.right));
}

// Alpha 100 is about 0.39, so the right half passes a threshold of 0 but fails 0.5. Inversion
// swaps shown and hidden, which at 0 hides both halves. A threshold of 1 shows all the content
// instead of hiding the right half.
INSTANTIATE_TEST_SUITE_P(
    Stencils, SdlRendererStencilTest,
    ::testing::Values(StencilCase{"ThresholdZero", false, 0.0f, kRed, kRed},
                      StencilCase{"ThresholdHalf", false, 0.5f, kRed, kWhite},
                      StencilCase{"InvertedThresholdHalf", true, 0.5f, kWhite, kRed},
                      StencilCase{"InvertedThresholdZero", true, 0.0f, kWhite, kWhite},
                      StencilCase{"NoAlphaTest", false, 1.0f, kRed, kRed}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(SdlRendererTest, StencilKeepsHalfTransparentContentColours) {
    Texture2D* red = makeSolidTexture(200, 200, kRed);
    Texture2D* stencil = makeSolidTexture(200, 200, kBlack);
    myRenderer->beginFrame(kWhite);
    myRenderer->beginStencilContent();
    drawAt(red, AffineTransform::IDENTITY, Color4B(255, 255, 255, 128));
    myRenderer->beginStencilMask();
    drawAt(stencil, AffineTransform::IDENTITY);
    myRenderer->endStencil(0.0f, false);
    myRenderer->endFrame();
    // The content's alpha must weigh in once. Applied a second time when the masked content
    // reaches the target, it would bring red down to about 64 + 127 = 191.
    EXPECT_TRUE(near(at(100, 100), Color4B(255, 127, 127, 255), 3));
}

TEST_F(SdlRendererTest, SteadyScaledAndRotatedDrawsComeFromTheCache) {
    Texture2D* split = makeSplitTexture(20, 20, kRed, kBlue);
    AffineTransform scaled =
        AffineTransform::scaling(2.5f, 2.5f).concat(AffineTransform::translation(10, 10));
    AffineTransform rotated = AffineTransform::rotationDegreesClockwise(30.0f).concat(
        AffineTransform::translation(120, 120));
    // The offset is concatenated last, so it moves both shapes in design space and leaves their
    // scale and rotation as they were.
    auto frame = [&](const AffineTransform& extraOffset) {
        myRenderer->beginFrame(kWhite);
        drawAt(split, scaled.concat(extraOffset));
        drawAt(split, rotated.concat(extraOffset));
        myRenderer->endFrame();
    };
    frame(AffineTransform::IDENTITY);
    // A first sighting of a transform is drawn directly; images are built when the same draw comes
    // back in the next frame.
    EXPECT_EQ(myRenderer->getStats().scaledCopies, 1);
    EXPECT_EQ(myRenderer->getStats().rotatedCopies, 1);
    // The caller owns the returned surface and has to free it, as done after the comparison.
    SDL_Surface* direct = myRenderer->readPixels({0, 0, 200, 200});
    frame(AffineTransform::IDENTITY);
    // Both images are built and already used within this second frame, hence two builds and two
    // cached copies.
    EXPECT_EQ(myRenderer->getStats().cacheBuilds, 2);
    EXPECT_EQ(myRenderer->getStats().cachedCopies, 2);
    SDL_Surface* cached = myRenderer->readPixels({0, 0, 200, 200});
    // The cached path reproduces the direct one up to edge and seam pixels (sub-pixel
    // placement, smoother sampling): fewer than the shapes' perimeters, 200 + 80.
    int differing = 0;
    // Walking the pixels as one flat array relies on 4 bytes per pixel and rows of exactly 800
    // bytes without padding.
    for (int i = 0; i < 200 * 200; ++i) {
        differing +=
            static_cast<uint32_t*>(direct->pixels)[i] != static_cast<uint32_t*>(cached->pixels)[i];
    }
    EXPECT_LT(differing, 280);
    SDL_FreeSurface(direct);
    SDL_FreeSurface(cached);
    // Moving does not invalidate the entries; they are reused without building.
    frame(AffineTransform::translation(7, 3));
    EXPECT_EQ(myRenderer->getStats().cacheBuilds, 0);
    EXPECT_EQ(myRenderer->getStats().cachedCopies, 2);
    // The scaled quad now starts at (17, 13) and is 50 wide, with its colour seam at x = 42. The
    // samples at 27 and 57 lie well to either side.
    EXPECT_TRUE(near(at(17 + 10, 13 + 25), kRed));
    EXPECT_TRUE(near(at(17 + 40, 13 + 25), kBlue));
}

TEST_F(SdlRendererTest, CachedImagesFollowPixelChangesAndAgeOut) {
    Texture2D* texture = makeSolidTexture(20, 20, kRed);
    AffineTransform scaled = AffineTransform::scaling(3, 3);
    auto frame = [&](bool draw) {
        myRenderer->beginFrame(kWhite);
        if (draw) {
            drawAt(texture, scaled);
        }
        myRenderer->endFrame();
    };
    // Two equal frames are needed: the first draws directly and the second builds the cached image
    // and copies from it.
    frame(true);
    frame(true);
    ASSERT_EQ(myRenderer->getStats().cachedCopies, 1);
    EXPECT_TRUE(near(at(30, 30), kRed));
    // A duplicate is handed over so that the two textures do not share one surface.
    texture->setSurface(SDL_DuplicateSurface(makeSolidTexture(20, 20, kBlue)->getSurface()));
    frame(true);
    EXPECT_TRUE(near(at(30, 30), kBlue)) << "no stale cached image after a pixel change";
    frame(true);
    EXPECT_EQ(myRenderer->getStats().cachedCopies, 1);
    EXPECT_TRUE(near(at(30, 30), kBlue));
    EXPECT_GE(myRenderer->getCachedTextureCount(), 1u);
    // Entries age by frames in which they are not drawn; one hundred empty frames is the upper
    // limit this test allows.
    for (int i = 0; i < 100; ++i) {
        frame(false);
    }
    EXPECT_EQ(myRenderer->getCachedTextureCount(), 0u) << "unused entries are dropped";
}

TEST_F(SdlRendererTest, AnimatedScaleIsNeverCached) {
    Texture2D* red = makeSolidTexture(20, 20, kRed);
    for (int i = 0; i < 5; ++i) {
        // The scale runs 1.5, 1.6 and so on to 1.9 and never repeats, so an image built for one
        // frame would be useless in the next.
        float s = 1.5f + 0.1f * static_cast<float>(i);
        myRenderer->beginFrame(kWhite);
        drawAt(red, AffineTransform::scaling(s, s));
        myRenderer->endFrame();
        EXPECT_EQ(myRenderer->getStats().cacheBuilds, 0);
        EXPECT_EQ(myRenderer->getStats().scaledCopies, 1);
    }
}

TEST_F(SdlRendererTest, ViewportLetterboxesTheDesignFrame) {
    // A 400 × 200 design frame shown in the middle band of the target at half size.
    myRenderer->setViewport({0, 50, 200, 100}, Size(400, 200));
    Texture2D* red = makeSolidTexture(40, 40, kRed);
    myRenderer->beginFrame(kBlack);
    drawAt(red, AffineTransform::IDENTITY);               // bottom-left corner
    drawAt(red, AffineTransform::translation(380, 180));  // pokes out of the top-right
    myRenderer->endFrame();
    // The 40-point square shrinks to 20 pixels: columns 0..19, rows 130..149.
    EXPECT_TRUE(near(myRenderer->readPixel(5, 145), kRed));
    EXPECT_TRUE(near(myRenderer->readPixel(25, 145), kBlack));
    EXPECT_TRUE(near(myRenderer->readPixel(195, 52), kRed));
    // Unclipped, the second square would reach design y = 220, which is row 40, so row 45 would be
    // red.
    EXPECT_TRUE(near(myRenderer->readPixel(195, 45), kBlack)) << "nothing spills into the bars";
}

TEST_F(SdlRendererTest, TextureChangesReachTheRenderer) {
    Texture2D* texture = makeSolidTexture(20, 20, kRed);
    // The renderer has to draw the red pixels once first; otherwise the later change would not
    // test an update.
    myRenderer->beginFrame(kWhite);
    drawAt(texture, AffineTransform::IDENTITY);
    myRenderer->endFrame();
    EXPECT_TRUE(near(at(5, 5), kRed));
    Texture2D* blue = makeSolidTexture(20, 20, kBlue);
    SDL_Surface* copy = SDL_DuplicateSurface(blue->getSurface());
    texture->setSurface(copy);
    myRenderer->beginFrame(kWhite);
    drawAt(texture, AffineTransform::IDENTITY);
    myRenderer->endFrame();
    EXPECT_TRUE(near(at(5, 5), kBlue));
}

TEST_F(SdlRendererTest, TexturesAndRenderersMayDieInEitherOrder) {
    Texture2D* first = makeSolidTexture(20, 20, kRed);
    // This reference belongs to the test and is given back by release() below; the pool's share
    // ends with the drain.
    first->retain();
    auto second = SdlRenderer::createOffscreen(50, 50);
    // Drawing with both renderers binds the one texture to each of them.
    for (SdlRenderer* r : {myRenderer.get(), second.get()}) {
        r->beginFrame(kWhite);
        r->drawTexture(first, Rect(0, 0, 20, 20), AffineTransform::scaling(2, 2),
                       Rect(0, 0, 20, 20), kWhite, false, false);
        r->endFrame();
    }
    second.reset();  // the renderer goes first; the other binding keeps working
    myRenderer->beginFrame(kWhite);
    drawAt(first, AffineTransform::translation(100, 100));
    myRenderer->endFrame();
    EXPECT_TRUE(near(at(110, 110), kRed));
    first->release();  // then the texture, still bound to myRenderer (the sanitizer build
    AutoreleasePool::getInstance().drain();  // checks that neither side touches freed memory)
    // A frame after the texture's end shows that the surviving renderer still works and clears to
    // white.
    myRenderer->beginFrame(kWhite);
    myRenderer->endFrame();
    EXPECT_TRUE(near(at(110, 110), kWhite));
}

TEST_F(SdlRendererTest, SavesTheFrameAsPngAndJpegButNothingElse) {
    Texture2D* red = makeSolidTexture(200, 200, kRed);
    myRenderer->beginFrame(kWhite);
    drawAt(red, AffineTransform::IDENTITY);
    myRenderer->endFrame();
    std::string png = ::testing::TempDir() + "render_frame.png";
    // The upper-case ending checks that the file type is recognised regardless of case.
    std::string jpg = ::testing::TempDir() + "render_frame.JPG";
    std::string bmp = ::testing::TempDir() + "render_frame.bmp";
    // A file left by an earlier run would make the check that nothing was written fail.
    std::remove(bmp.c_str());
    EXPECT_TRUE(myRenderer->saveFrameToFile(png));
    EXPECT_TRUE(myRenderer->saveFrameToFile(jpg));
    Log::clearRecent();
    EXPECT_FALSE(myRenderer->saveFrameToFile(bmp));
    EXPECT_TRUE(Log::recentContains("only PNG or JPG"));
    EXPECT_EQ(SDL_RWFromFile(bmp.c_str(), "rb"), nullptr);
    for (const std::string& path : {png, jpg}) {
        Texture2D* loaded = Texture2D::createWithFile(path);
        ASSERT_NE(loaded, nullptr) << path;
        EXPECT_EQ(loaded->getPixelsWide(), 200);
        // JPEG is lossy, so the tolerance is wider than the default of 2.
        EXPECT_TRUE(near(loaded->getPixel(100, 100), kRed, 8)) << path;
    }
}

}  // namespace
