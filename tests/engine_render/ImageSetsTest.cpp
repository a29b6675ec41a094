// Images at two sizes: above ~1.3 pixels per point the images of the larger set are drawn
// (textures loaded before reload in place), below ~1.2 the first set again; sizes, atlas
// rectangles and what shows where stay in design points; labels compose their text at the
// screen's scale with the same size.

#include "engine/render/ImageSets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "RenderTestSupport.h"
#include "engine/core/Director.h"
#include "engine/render/Label.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

using namespace engine;
using namespace rendertest;

namespace {

class ImageSetsTest : public AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        myLarge = myFolder.substr(0, myFolder.size() - 1) + "_2x/";
        std::filesystem::create_directories(myLarge);
        // One image in both sets (red at 1x, blue at 2x, so the test sees which is drawn),
        // one only in the first.
        writeImage("a.png", 10, 8, kRed, kRed);
        writeLarge("a.png", 20, 16, kBlue, kBlue);
        writeImage("only.png", 6, 6, kRed, kRed);
        ImageSets::setScaledSet(myFolder, myLarge, 2.0f);
    }
    void TearDown() override {
        ImageSets::reset();
        std::error_code ignored;
        std::filesystem::remove_all(myLarge, ignored);
        AssetTest::TearDown();
    }
    void writeLarge(const std::string& name, int w, int h, Color4B left, Color4B right) {
        std::filesystem::create_directories(std::filesystem::path(myLarge + name).parent_path());
        Texture2D* texture = makeSplitTexture(w, h, left, right);
        IMG_SavePNG(texture->getSurface(), (myLarge + name).c_str());
    }
    // Draws `node` centred on a renderer of `pixelsPerPoint` pixels per point over a 40 × 40
    // point frame and reads the pixel at the node's centre.
    Color4B drawCentre(Node* node, int pixelsPerPoint) {
        const int side = 40 * pixelsPerPoint;
        std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen(side, side);
        renderer->setViewport({0, 0, side, side}, Size(40, 40));
        node->setPosition(20, 20);
        renderer->beginFrame(kWhite);
        node->visit(*renderer, AffineTransform::IDENTITY);
        renderer->endFrame();
        return renderer->readPixel(side / 2, side / 2);
    }

    std::string myLarge;
};

TEST_F(ImageSetsTest, LargeScreensDrawTheLargerImagesAtTheSameSize) {
    Ptr<Sprite> sprite = Sprite::create("a.png");
    Ptr<Sprite> only = Sprite::create("only.png");
    EXPECT_EQ(sprite->getContentSize(), Size(10, 8));
    EXPECT_TRUE(near(drawCentre(sprite.get(), 1), kRed));

    ImageSets::setPixelScale(2.0f);
    EXPECT_FLOAT_EQ(ImageSets::getImageScale(), 2.0f);
    EXPECT_FLOAT_EQ(Director::getInstance().getPixelScale(), 2.0f);
    EXPECT_EQ(sprite->getContentSize(), Size(10, 8)) << "the sprite keeps its size";
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 20);
    EXPECT_TRUE(near(drawCentre(sprite.get(), 2), kBlue)) << "and shows the larger image";
    EXPECT_FLOAT_EQ(only->getTexture()->getScale(), 1.0f) << "an image without a large copy";
    Ptr<Sprite> later = Sprite::create("a.png");
    EXPECT_EQ(later->getContentSize(), Size(10, 8));
    EXPECT_FLOAT_EQ(later->getTexture()->getScale(), 2.0f);

    ImageSets::setPixelScale(1.25f);  // between the thresholds: no reloading back and forth
    EXPECT_FLOAT_EQ(ImageSets::getImageScale(), 2.0f);
    ImageSets::setPixelScale(1.0f);
    EXPECT_FLOAT_EQ(ImageSets::getImageScale(), 1.0f);
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 10);
    EXPECT_TRUE(near(drawCentre(sprite.get(), 1), kRed));
}

TEST_F(ImageSetsTest, AtlasFramesStayInPointsOverTheLargerSheet) {
    // The sheet: red left half, blue right half, so the right frame is blue in both sets.
    writeImage("sheet.png", 20, 10, kRed, kBlue);
    writeLarge("sheet.png", 40, 20, kRed, kBlue);
    writeText("sheet.plist", R"(<atlas image="sheet.png">
  <frame name="left.png" x="0" y="0" w="10" h="10"/>
  <frame name="right.png" x="10" y="0" w="10" h="10"/>
</atlas>)");
    ImageSets::setPixelScale(2.0f);
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet.plist"));
    Ptr<Sprite> right = Sprite::createWithSpriteFrameName("right.png");
    EXPECT_EQ(right->getContentSize(), Size(10, 10));
    EXPECT_FLOAT_EQ(right->getTexture()->getScale(), 2.0f);
    EXPECT_TRUE(near(drawCentre(right.get(), 2), kBlue));
}

TEST_F(ImageSetsTest, LabelsComposeAtTheScreensScaleWithTheSameSize) {
    Ptr<Label> label = Label::createWithTTF(
        "ケーキ", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 20);
    const Size size = label->getContentSize();
    std::unique_ptr<SdlRenderer> small = SdlRenderer::createOffscreen(100, 100);
    small->beginFrame(kWhite);
    label->visit(*small, AffineTransform::IDENTITY);
    small->endFrame();
    Director::getInstance().setPixelScale(2.0f);
    std::unique_ptr<SdlRenderer> large = SdlRenderer::createOffscreen(200, 200);
    large->setViewport({0, 0, 200, 200}, Size(100, 100));
    large->beginFrame(kWhite);
    label->visit(*large, AffineTransform::IDENTITY);
    large->endFrame();
    EXPECT_EQ(label->getContentSize(), size);
    // The composed text has twice the pixels, drawn 1:1 (not scaled up).
    EXPECT_EQ(large->getStats().directCopies, 1);
    EXPECT_EQ(large->getStats().scaledCopies + large->getStats().cachedCopies, 0);
}

}  // namespace
