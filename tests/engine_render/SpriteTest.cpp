/*
 * Checks sprites from creation to pixels: what a failed load leaves behind, how textures are
 * shared and dropped, and where a sprite appears once its node tree is visited. Images are written
 * into the fixture's temporary folder and loaded by relative name, so they pass through the search
 * paths and the shared texture cache. The pixel tests hang a sprite under a root node, visit the
 * root within one frame and read the target back.
 */
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <functional>

#include "RenderTestSupport.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteFrame.h"

using namespace engine;
using namespace rendertest;

namespace {

class SpriteTest : public AssetTest {};

// A way of creating a sprite that must fail, with text its log line must contain. `make` is a
// function so that the sprite is created inside the test, after SetUp has cleared the log.
struct MissingCase {
    const char* name;
    std::function<Sprite*()> make;
    const char* logFragment;
};

class MissingSpriteTest : public SpriteTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingSpriteTest, IsAnEmptyNodeThatDrawsNothingAfterOneLogLine) {
    const MissingCase& c = GetParam();
    Sprite* sprite = c.make();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size::ZERO);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    // Being fatal, this check also guarantees that front() below has a line to return.
    ASSERT_EQ(logLines(), 1u);
    EXPECT_TRUE(Log::recentContains(c.logFragment)) << Log::recent().front();

    auto renderer = SdlRenderer::createOffscreen(50, 50);
    sprite->setPosition(25, 25);
    // Position and scale would make any content visible at the sampled centre, so a white pixel
    // there means nothing was drawn.
    sprite->setScale(3.0f);
    renderer->beginFrame(kWhite);
    sprite->visit(*renderer, AffineTransform::IDENTITY);
    renderer->endFrame();
    EXPECT_EQ(renderer->getStats().texturedDraws, 0);
    EXPECT_TRUE(near(renderer->readPixel(25, 25), kWhite));
}

INSTANTIATE_TEST_SUITE_P(
    Missing, MissingSpriteTest,
    ::testing::Values(
        MissingCase{"Image", [] { return Sprite::create("nowhere/none.png"); }, "missing image"},
        MissingCase{"Frame", [] { return Sprite::createWithSpriteFrameName("none.png"); },
                    "missing sprite frame"},
        MissingCase{"NullFrame", [] { return Sprite::createWithSpriteFrame(nullptr); },
                    "without a frame"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(SpriteTest, UnreadableImageIsEmptyAfterOneLogLine) {
    // The file exists but cannot be decoded, which must be reported differently from a missing
    // one.
    writeText("broken.png", "this is not a picture");
    Sprite* sprite = Sprite::create("broken.png");
    EXPECT_EQ(sprite->getContentSize(), Size::ZERO);
    ASSERT_EQ(logLines(), 1u);
    EXPECT_TRUE(Log::recentContains("unreadable image"));
}

TEST_F(SpriteTest, ImageFromTheSearchPathsIsLoadedOnceAndDescribed) {
    writeImage("red.png", 30, 20, kRed, kRed);
    Sprite* a = Sprite::create("red.png");
    Sprite* b = Sprite::create("red.png");
    EXPECT_EQ(a->getContentSize(), Size(30, 20));
    // Equal pointers show that the second create reused the cached texture instead of loading the
    // file again.
    EXPECT_EQ(a->getTexture(), b->getTexture());
    EXPECT_EQ(a->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    EXPECT_EQ(TextureCache::getInstance().getTextureCount(), 1u);
    NodeDescription description;
    a->describe(description);
    EXPECT_EQ(description.kind, "Sprite");
    EXPECT_EQ(description.image, "red.png");
    EXPECT_EQ(logLines(), 0u);
}

TEST_F(SpriteTest, UnusedTexturesAreDroppedAndUsedOnesKept) {
    writeImage("a.png", 4, 4, kRed, kRed);
    writeImage("b.png", 4, 4, kBlue, kBlue);
    // The Ptr holds this sprite, and with it the texture, through the drain; the second sprite has
    // just the pool to keep it alive.
    Ptr<Sprite> kept = Sprite::create("a.png");
    Sprite::create("b.png");
    // The drain must come first: until then the pooled sprite still uses b.png and its texture
    // would not count as unused.
    AutoreleasePool::getInstance().drain();
    TextureCache::getInstance().removeUnusedTextures();
    EXPECT_NE(TextureCache::getInstance().getTextureForKey("a.png"), nullptr);
    EXPECT_EQ(TextureCache::getInstance().getTextureForKey("b.png"), nullptr);
}

// A red sprite placed in a scene-like parent is red exactly where its box is, with its
// anchor, scale, rotation and the parent's opacity honoured.
class SpritePixelTest : public SpriteTest {
protected:
    void SetUp() override {
        // The base class creates the asset folder, so it has to run before writeImage.
        SpriteTest::SetUp();
        writeImage("split.png", 40, 20, kRed, kBlue);
        myRenderer = SdlRenderer::createOffscreen(200, 200);
        myRoot = Node::create();
    }
    void TearDown() override {
        // The node tree and the renderer are let go before the base class empties the caches and
        // drains the pool.
        myRoot = nullptr;
        myRenderer.reset();
        SpriteTest::TearDown();
    }
    void render() {
        myRenderer->beginFrame(kWhite);
        myRoot->visit(*myRenderer, AffineTransform::IDENTITY);
        myRenderer->endFrame();
    }
    Color4B at(int x, int y) { return myRenderer->readPixel(x, 199 - y); }

    std::unique_ptr<SdlRenderer> myRenderer;
    Ptr<Node> myRoot;
};

TEST_F(SpritePixelTest, AnchoredAtItsCentre) {
    Sprite* sprite = Sprite::create("split.png");
    sprite->setPosition(100, 100);
    myRoot->addChild(sprite);
    render();
    // The 40 × 20 image centred on (100, 100) covers x 80..120, y 90..110, with the colour seam at
    // x = 100.
    EXPECT_TRUE(near(at(85, 100), kRed));
    EXPECT_TRUE(near(at(115, 100), kBlue));
    EXPECT_TRUE(near(at(100, 115), kWhite));
    EXPECT_TRUE(near(at(75, 100), kWhite));
}

TEST_F(SpritePixelTest, RotatedNinetyDegreesStandsUp) {
    Sprite* sprite = Sprite::create("split.png");
    sprite->setPosition(100, 100);
    sprite->setRotation(90.0f);  // clockwise: the red left half ends on top
    myRoot->addChild(sprite);
    render();
    // The box now covers x 90..110, y 80..120. The point (115, 100), inside the unrotated box,
    // must therefore be white.
    EXPECT_TRUE(near(at(100, 115), kRed));
    EXPECT_TRUE(near(at(100, 85), kBlue));
    EXPECT_TRUE(near(at(115, 100), kWhite));
}

TEST_F(SpritePixelTest, FlippedAndScaledWithParentOpacity) {
    Sprite* sprite = Sprite::create("split.png");
    sprite->setPosition(100, 100);
    sprite->setFlippedX(true);
    sprite->setScale(2.0f);
    myRoot->addChild(sprite);
    // Opacity is set on the parent alone, so the blended colours below show that it reaches the
    // child.
    myRoot->setOpacity(128);
    render();
    // The flip puts blue on the left, and at opacity 128 the white behind adds 127 to red and
    // green. The doubled box covers x 60..140, y 80..120.
    EXPECT_TRUE(near(at(70, 100), Color4B(127, 127, 255, 255)));
    EXPECT_TRUE(near(at(130, 100), Color4B(255, 127, 127, 255)));
    EXPECT_TRUE(near(at(90, 117), Color4B(127, 127, 255, 255)));
    EXPECT_TRUE(near(at(100, 122), kWhite)) << "scaled twice: 80 × 40 about the centre";
    EXPECT_TRUE(near(at(57, 100), kWhite));
}

TEST_F(SpritePixelTest, TextureRectShowsPartOfTheImage) {
    // The rect picks the image's right half, which is blue.
    Sprite* sprite = Sprite::create("split.png", Rect(20, 0, 20, 20));
    sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    sprite->setPosition(10, 10);
    myRoot->addChild(sprite);
    render();
    EXPECT_EQ(sprite->getContentSize(), Size(20, 20));
    EXPECT_TRUE(near(at(12, 12), kBlue));
    // The 20-point part ends at x = 30; the full image would have reached 50 and covered this
    // point.
    EXPECT_TRUE(near(at(32, 12), kWhite));
}

}  // namespace
