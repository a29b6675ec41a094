// A renderer whose target keeps its pixels redraws only where a frame's draws differ from the
// last frame's. Every frame of a sequence of changes (moves, removals, a new order, a new
// tint, new pixels, a stencil section) must come out pixel for pixel as the same frame drawn
// whole, and the changed areas must stay near what changed.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/render/SdlRenderer.h"

using namespace engine;
using namespace rendertest;

namespace {

// Side of both the kept and the whole target, in pixels; comparing them pixel by pixel needs the
// two to be equal.
constexpr int kSide = 200;

// All that can vary between frames. At first red covers 20 to 50 and blue 30 to 60 both ways, so
// they overlap and their order shows.
struct Picture {
    AffineTransform red = AffineTransform::translation(20, 20);
    AffineTransform blue = AffineTransform::translation(30, 30);
    bool blueOnTop = true;
    bool showBlue = true;
    Color4B redTint{255, 255, 255, 255};
    bool stencil = false;
};

class PartialFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        myKept = SdlRenderer::createOffscreen(kSide, kSide);
        ASSERT_TRUE(myKept);
        // Turns on what is tested here: the target keeps the last frame, so a new frame may redraw
        // only a part.
        myKept->setKeepsPixels(true);
        // The cache draws a steady turned sprite up to a pixel apart from a direct draw;
        // without it both renderers take the same path for every draw.
        myKept->setTransformCacheEnabled(false);
        myRed = makeSolidTexture(30, 30, kRed);
        // The half-transparent right half shows errors an opaque image would hide: blended again
        // over its own old pixels, without a redraw of what lies beneath, it would come out too
        // strong.
        myBlue = makeSplitTexture(30, 30, kBlue, Color4B(0, 255, 0, 128));
        myMask = makeSplitTexture(60, 60, Color4B(0, 0, 0, 255), Color4B(0, 0, 0, 0));
    }
    // The texture members are plain pointers and the autorelease pool keeps the textures alive, so
    // the pool is drained only here, after the renderer is gone.
    void TearDown() override {
        myKept.reset();
        AutoreleasePool::getInstance().drain();
    }

    // Draws the whole texture at its own size, so any scaling or turning comes from `t` alone.
    void draw(SdlRenderer& renderer, Texture2D* texture, const AffineTransform& t,
              const Color4B& tint = kWhite) {
        const Size size = texture->getContentSize();
        renderer.drawTexture(texture, Rect(Vec2::ZERO, size), t, Rect(Vec2::ZERO, size), tint,
                             false, false);
    }
    // Both renderers get their frames from here, with the same calls in the same order, so a
    // difference in pixels can only come from how a frame is drawn. The strip at the top stays the
    // same in every picture.
    void drawPicture(SdlRenderer& renderer, const Picture& p) {
        renderer.beginFrame(kWhite);
        renderer.drawSolidRect(AffineTransform::IDENTITY, Rect(0, 150, 200, 50),
                               Color4B(250, 200, 0, 255));
        // Kept as a lambda so that blue can be drawn before or after red without a second copy of
        // the code.
        auto blue = [&] {
            if (p.showBlue) {
                draw(renderer, myBlue, p.blue);
            }
        };
        if (!p.blueOnTop) {
            blue();
        }
        draw(renderer, myRed, p.red, p.redTint);
        if (p.blueOnTop) {
            blue();
        }
        // The red square doubled to 60 × 60 matches the mask in size and place, 120 to 180 across
        // and 100 to 160 up. The mask's left half is opaque and its right half transparent, and
        // the section also overlaps the strip that begins at 150.
        if (p.stencil) {
            renderer.beginStencilContent();
            draw(renderer, myRed, AffineTransform::scaling(2, 2).concat(
                                      AffineTransform::translation(120, 100)));
            renderer.beginStencilMask();
            draw(renderer, myMask, AffineTransform::translation(120, 100));
            renderer.endStencil(0.5f, false);
        }
        renderer.endFrame();
    }
    // Pixels of `p` drawn on the kept target, and the count that differ from a whole frame.
    int differingFromWhole(const Picture& p) {
        drawPicture(*myKept, p);
        // A new renderer has no earlier frame to build on and must draw everything, which makes it
        // the reference.
        auto whole = SdlRenderer::createOffscreen(kSide, kSide);
        whole->setTransformCacheEnabled(false);
        drawPicture(*whole, p);
        SDL_Surface* a = myKept->readPixels({0, 0, kSide, kSide});
        SDL_Surface* b = whole->readPixels({0, 0, kSide, kSide});
        int differing = 0;
        // Compares exactly, without tolerance. One index runs over all pixels, which relies on
        // 32-bit pixels and rows without padding. Both surfaces belong to the caller and are freed
        // below.
        for (int i = 0; i < kSide * kSide; ++i) {
            differing += static_cast<uint32_t*>(a->pixels)[i] != static_cast<uint32_t*>(b->pixels)[i];
        }
        SDL_FreeSurface(a);
        SDL_FreeSurface(b);
        return differing;
    }
    // Sums the rectangles' sizes, so areas that overlap would count twice. With no areas the
    // result is 0.
    long changedPixels() const {
        long sum = 0;
        for (const PixelRect& r : myKept->getChangedAreas()) {
            sum += static_cast<long>(r.w) * r.h;
        }
        return sum;
    }

    std::unique_ptr<SdlRenderer> myKept;
    Texture2D* myRed = nullptr;
    Texture2D* myBlue = nullptr;
    Texture2D* myMask = nullptr;
};

TEST_F(PartialFrameTest, EveryFrameLooksAsIfDrawnWhole) {
    // Each change is applied on top of those before it, so the order matters. Swapping the order
    // moves nothing, yet the overlap must be redrawn. Red "beside the stencil" covers 100 to 130
    // by 90 to 120 and reaches into the stencil's area, so redrawing there involves the stencil
    // section as well.
    const std::vector<std::pair<const char*, std::function<void(Picture&)>>> changes = {
        {"first frame", [](Picture&) {}},
        {"nothing changed", [](Picture&) {}},
        {"red moved", [](Picture& p) { p.red = AffineTransform::translation(90, 40); }},
        {"red moved under blue", [](Picture& p) { p.red = AffineTransform::translation(35, 35); }},
        {"order swapped", [](Picture& p) { p.blueOnTop = false; }},
        {"blue removed", [](Picture& p) { p.showBlue = false; }},
        {"blue back, turned",
         [](Picture& p) {
             p.showBlue = true;
             p.blue = AffineTransform::rotationDegreesClockwise(30).concat(
                 AffineTransform::translation(60, 60));
         }},
        {"red tinted", [](Picture& p) { p.redTint = Color4B(255, 255, 255, 100); }},
        {"stencil shown", [](Picture& p) { p.stencil = true; }},
        {"red moved beside the stencil",
         [](Picture& p) { p.red = AffineTransform::translation(100, 90); }},
        {"stencil gone", [](Picture& p) { p.stencil = false; }},
    };
    Picture picture;
    for (const auto& [label, change] : changes) {
        change(picture);
        EXPECT_EQ(differingFromWhole(picture), 0) << label;
    }
}

TEST_F(PartialFrameTest, ChangedAreasStayNearWhatChanged) {
    Picture picture;
    drawPicture(*myKept, picture);
    EXPECT_EQ(changedPixels(), long{kSide} * kSide) << "the first frame is whole";
    drawPicture(*myKept, picture);
    EXPECT_TRUE(myKept->getChangedAreas().empty()) << "an unchanged frame changes nothing";
    // Old place 20 to 50 and new place 22 to 52 together span 32 × 30 = 960 pixels, between the
    // limits of 900 and 1600. Reported as two separate areas they would sum to 1800 and fail.
    picture.red = AffineTransform::translation(22, 20);
    drawPicture(*myKept, picture);
    EXPECT_GT(changedPixels(), 30 * 30);
    EXPECT_LT(changedPixels(), 40 * 40) << "the old and new place of a sprite moved 2 points";
    // The picture is the same as in the last frame, so without this call nothing would be redrawn.
    myKept->invalidate();
    drawPicture(*myKept, picture);
    EXPECT_EQ(changedPixels(), long{kSide} * kSide) << "after invalidate() the frame is whole";
    // The viewport covers a quarter of the target, but the whole 200 × 200 must count as changed.
    myKept->setViewport({0, 0, 100, 100}, Size(200, 200));
    drawPicture(*myKept, picture);
    EXPECT_EQ(changedPixels(), long{kSide} * kSide) << "a new viewport redraws everything";
}

TEST_F(PartialFrameTest, NewPixelsOfTheSameTextureAreRedrawn) {
    Picture picture;
    drawPicture(*myKept, picture);
    // The texture object and its draw stay the same and only the pixels differ, so comparing the
    // draws' positions and tints would find no change. The duplicate keeps the two textures from
    // sharing one surface.
    myRed->setSurface(SDL_DuplicateSurface(makeSolidTexture(30, 30, kBlack)->getSurface()));
    drawPicture(*myKept, picture);
    EXPECT_FALSE(myKept->getChangedAreas().empty());
    // Design point (22, 22) lies on the red square but outside blue, which begins at 30, so
    // nothing covers the new black.
    EXPECT_TRUE(near(myKept->readPixel(22, kSide - 1 - 22), kBlack));
}

}  // namespace
