// Pixel checks of the drawing nodes rendered through an off-screen renderer, and rendering
// nodes into image files.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "RenderTestSupport.h"
#include "support/PictureMarkCases.h"
#include "engine/core/Director.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/Label.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/LayerColor.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"

using namespace engine;
using namespace rendertest;

namespace {

// 200 × 200 design points on a 200 × 200 target; design (x, y) is pixel (x, 199 − y).
class NodeRenderTest : public AssetTest {
protected:
    // The base fixture runs first because it creates the asset folder and makes it the only search
    // path; the tests then load images by bare name. The root is held by a `Ptr`, so it lives
    // through the whole test.
    void SetUp() override {
        AssetTest::SetUp();
        myRenderer = SdlRenderer::createOffscreen(200, 200);
        myRoot = Node::create();
    }
    // Undoes `SetUp` in reverse. The tree and the renderer are let go before the base class
    // empties the texture caches, drains the autorelease pool and deletes the folder.
    void TearDown() override {
        myRoot = nullptr;
        myRenderer.reset();
        AssetTest::TearDown();
    }
    // Draws the whole tree onto a freshly whitened target, so a test can change a node and call
    // this again without seeing pixels of the earlier picture. Wherever nothing is drawn, `at`
    // reads white.
    void render() {
        myRenderer->beginFrame(kWhite);
        myRoot->visit(*myRenderer, AffineTransform::IDENTITY);
        myRenderer->endFrame();
    }
    // Reads by design coordinates, whose y grows upwards, while the renderer counts rows from the
    // top: `at(15, 15)` reads pixel (15, 184).
    Color4B at(int x, int y) { return myRenderer->readPixel(x, 199 - y); }
    // The texture has one pixel for each design point, and the anchor makes `bottomLeft` the
    // square's lower-left corner in its parent's space. A size of 20 at (10, 10) covers 10 to 30
    // both ways. Fractions of `size` are cut off for the texture.
    Sprite* redSquare(float size, const Vec2& bottomLeft) {
        Sprite* s = Sprite::createWithTexture(
            makeSolidTexture(static_cast<int>(size), static_cast<int>(size), kRed));
        s->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        s->setPosition(bottomLeft);
        return s;
    }

    std::unique_ptr<SdlRenderer> myRenderer;
    Ptr<Node> myRoot;
};

TEST_F(NodeRenderTest, LayerColorFillsWithoutDimmingItsChildren) {
    LayerColor* layer = LayerColor::create(Color4B(0, 0, 0, 128), 100, 100);
    layer->addChild(redSquare(20, Vec2(10, 10)));
    myRoot->addChild(layer);
    render();
    // Black at alpha 128 over white leaves 255 − 128 = 127 in each colour channel.
    EXPECT_TRUE(near(at(50, 50), Color4B(127, 127, 127, 255)));
    // Were the layer's alpha passed on to the child, the red would mix with what lies behind it
    // and miss `kRed`.
    EXPECT_TRUE(near(at(15, 15), kRed)) << "the fill's alpha is not the children's";
    EXPECT_TRUE(near(at(150, 150), kWhite));
    EXPECT_EQ(layer->getFillColor(), Color4B(0, 0, 0, 128));
}

TEST_F(NodeRenderTest, ClippingRectangleCutsItsSubtree) {
    // The clip rectangle is in the node's own space. With the node at (20, 20) it covers 20 to 70
    // in the world, while the child square covers 10 to 110 and so sticks out on every side.
    ClippingRectangleNode* clip = ClippingRectangleNode::create(Rect(0, 0, 50, 50));
    clip->setPosition(20, 20);
    clip->addChild(redSquare(100, Vec2(-10, -10)));
    myRoot->addChild(clip);
    myRoot->addChild(redSquare(10, Vec2(150, 150)));
    render();
    EXPECT_TRUE(near(at(25, 25), kRed));
    // Two points inside the clip's far edge at 70; the next check is two points outside it.
    EXPECT_TRUE(near(at(68, 68), kRed));
    EXPECT_TRUE(near(at(72, 50), kWhite));
    EXPECT_TRUE(near(at(15, 15), kWhite));
    EXPECT_TRUE(near(at(155, 155), kRed)) << "siblings after it are not clipped";
    // The square begins at 10, so (15, 15), white a moment ago, must turn red once the clip is
    // off.
    clip->setClippingEnabled(false);
    render();
    EXPECT_TRUE(near(at(15, 15), kRed));
}

// One way of using the stencil and the two colours it must give. `name` becomes part of the test's
// name, so it has to be unique and made of letters and digits.
struct StencilNodeCase {
    const char* name;
    bool inverted;
    Color4B insideWindow;   // where the stencil is opaque
    Color4B outsideWindow;  // where it is transparent
};

// Joins the rendering fixture with a parameter, so `TEST_P` bodies can use `render`, `at` and
// `redSquare` together with `GetParam`.
class ClippingNodeTest : public NodeRenderTest,
                         public ::testing::WithParamInterface<StencilNodeCase> {};

TEST_P(ClippingNodeTest, ShowsTheSubtreeByTheStencilsOpaquePixels) {
    const StencilNodeCase& c = GetParam();
    // A 100 × 100 stencil image at (50, 50): opaque on its left half, transparent on its right.
    writeImage("mask.png", 100, 100, kBlack, Color4B(0, 0, 0, 0));
    // The sprite finds "mask.png" through the search path, so the image must be written first.
    ClippingNode* clip = ClippingNode::create(Sprite::create("mask.png"));
    // A sprite is placed by its centre, so the image covers 50 to 150 both ways: opaque for x from
    // 50 to 100, transparent from 100 to 150.
    clip->getStencil()->setPosition(100, 100);
    clip->setAlphaThreshold(0.0f);
    clip->setInverted(c.inverted);
    // The red square fills the whole target, so each probe shows either red or the white
    // background. Black would mean that the stencil itself had been drawn.
    clip->addChild(redSquare(200, Vec2::ZERO));
    myRoot->addChild(clip);
    render();
    EXPECT_TRUE(near(at(75, 100), c.insideWindow));
    EXPECT_TRUE(near(at(125, 100), c.outsideWindow));
    EXPECT_TRUE(near(at(20, 20), c.outsideWindow)) << "outside the stencil image";
}

// The two cases swap the expected colours. The area outside the stencil image counts as
// transparent, so inverting shows the subtree there too.
INSTANTIATE_TEST_SUITE_P(Stencils, ClippingNodeTest,
                         ::testing::Values(StencilNodeCase{"Plain", false, kRed, kWhite},
                                           StencilNodeCase{"Inverted", true, kWhite, kRed}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(NodeRenderTest, LabelAtlasDrawsCellsFromTheStartCharacter) {
    // Cells of 10 × 10: "/" red, "0" blue, "1" black, in one row.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 10, 32, SDL_PIXELFORMAT_ARGB8888);
    Color4B cells[3] = {kRed, kBlue, kBlack};
    // Cell `i` begins at pixel `i * 10`, and the order of `cells` is the order of the characters
    // from '/' on.
    for (int i = 0; i < 3; ++i) {
        SDL_Rect r{i * 10, 0, 10, 10};
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, cells[i].r, cells[i].g, cells[i].b, 255));
    }
    IMG_SavePNG(s, (myFolder + "digits.png").c_str());
    SDL_FreeSurface(s);
    // A character's cell is its code minus that of the start character: '1' is 49 − 47 = 2, '0' is
    // 1 and '/' is 0. "10/" therefore shows black, blue, red, the image's cells in reverse.
    LabelAtlas* label = LabelAtlas::create("10/", "digits.png", 10, 10, '/');
    label->setPosition(50, 50);
    myRoot->addChild(label);
    // Three characters of 10 × 10 give 30 × 10, known before anything is rendered.
    EXPECT_EQ(label->getContentSize(), Size(30, 10));
    render();
    // Character `i` covers x from 50 + 10 · i, so 55, 65 and 75 are the middles of the three
    // places.
    EXPECT_TRUE(near(at(55, 55), kBlack));
    EXPECT_TRUE(near(at(65, 55), kBlue));
    EXPECT_TRUE(near(at(75, 55), kRed));
    label->setString("0x1");  // "x" has no cell: skipped, its place kept
    render();
    EXPECT_TRUE(near(at(55, 55), kBlue));
    EXPECT_TRUE(near(at(65, 55), kWhite));
    EXPECT_TRUE(near(at(75, 55), kBlack));
    NodeDescription description;
    label->describe(description);
    EXPECT_EQ(description.text, "0x1");
    EXPECT_EQ(description.image, "digits.png");

    // A character outside the run draws from the cell it is given, wherever it stands.
    label->setString("-0/");
    // '-' is code 45, two before the start character, so it has no cell by counting. It is given
    // cell 2, the black one, after the string was set, and the next frame must already show it.
    label->setCellForCharacter('-', 2);
    render();
    EXPECT_TRUE(near(at(55, 55), kBlack)) << "'-' from the third cell";
    EXPECT_TRUE(near(at(65, 55), kBlue)) << "the digits keep their cells";
    EXPECT_TRUE(near(at(75, 55), kRed));

    // Empties the log so that the count below covers the failed load alone.
    Log::clearRecent();
    // A missing image still gives a label that can be used, with an empty size and one log line,
    // not a null pointer.
    LabelAtlas* missing = LabelAtlas::create("123", "none.png", 10, 10, '0');
    EXPECT_EQ(missing->getContentSize(), Size::ZERO);
    EXPECT_EQ(logLines(), 1u);
}

TEST_F(NodeRenderTest, Scale9KeepsCornersAndStretchesTheCentre) {
    // 30 × 30: a 10-pixel blue frame around a red centre.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_ARGB8888);
    // A null rectangle fills the whole surface; the red centre is then painted over the blue.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    SDL_Rect centre{10, 10, 10, 10};
    SDL_FillRect(s, &centre, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    IMG_SavePNG(s, (myFolder + "frame.png").c_str());
    SDL_FreeSurface(s);
    Scale9Sprite* box = Scale9Sprite::create("frame.png");
    // With its lower-left corner at (20, 20) the box covers 20 to 170 across and 20 to 80 up. Its
    // borders must stay 10 points wide, so the red runs from 30 to 160 and from 30 to 70.
    box->setPreferredSize(Size(150, 60));
    box->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    box->setPosition(20, 20);
    myRoot->addChild(box);
    render();
    EXPECT_TRUE(near(at(25, 25), kBlue));   // bottom-left corner
    EXPECT_TRUE(near(at(160, 75), kBlue));  // top-right corner
    EXPECT_TRUE(near(at(95, 50), kRed));    // stretched centre
    // A plain stretch would widen the left border fivefold, to x = 70, and this point would be
    // blue.
    EXPECT_TRUE(near(at(35, 50), kRed));    // just inside the 10-point left edge
    EXPECT_TRUE(near(at(25, 50), kBlue));   // the left edge keeps its width
    EXPECT_TRUE(near(at(175, 50), kWhite));
}

TEST_F(NodeRenderTest, MenuItemImageShowsTheImageOfItsState) {
    writeImage("normal.png", 20, 20, kRed, kRed);
    writeImage("pressed.png", 20, 20, kBlue, kBlue);
    writeImage("off.png", 20, 20, kBlack, kBlack);
    MenuItemImage* item = MenuItemImage::create("normal.png", "pressed.png", "off.png");
    MenuItemImage* noDisabled = MenuItemImage::create("normal.png", "pressed.png");
    item->setPosition(50, 50);
    noDisabled->setPosition(150, 50);
    myRoot->addChild(item);
    myRoot->addChild(noDisabled);
    EXPECT_EQ(item->getContentSize(), Size(20, 20));
    // One state and what it must show in both items. `image` is the name `item` must report and
    // also labels a failing check.
    struct Step {
        bool enabled;
        bool selected;
        Color4B item;
        Color4B noDisabled;
        const char* image;
    };
    // The last row tells the two items apart: disabled, `item` shows its own third image while
    // `noDisabled`, which has none, falls back to the normal one.
    const Step steps[] = {{true, false, kRed, kRed, "normal.png"},
                          {true, true, kBlue, kBlue, "pressed.png"},
                          {false, false, kBlack, kRed, "off.png"}};
    for (const Step& step : steps) {
        // Both items are put into the full state at each step, since they carry over the state of
        // the step before.
        for (MenuItemImage* each : {item, noDisabled}) {
            each->setEnabled(step.enabled);
            step.selected ? each->selected() : each->unselected();
        }
        render();
        EXPECT_TRUE(near(at(50, 50), step.item)) << step.image;
        EXPECT_TRUE(near(at(150, 50), step.noDisabled)) << step.image;
        NodeDescription description;
        item->describe(description);
        EXPECT_EQ(description.kind, "MenuItemImage");
        EXPECT_EQ(description.image, step.image);
        EXPECT_EQ(description.enabled, step.enabled ? 1 : 0);
    }
}

TEST_F(NodeRenderTest, NodeRendersIntoAHalfSizeImageFile) {
    // A 200 × 100 "screen" with a red square in its top-right quarter.
    Ptr<Node> screen = LayerColor::create(kWhite, 200, 100);
    // The square reaches from 50 to 150 in height, past the 100-point screen, so only its lower
    // half can be in the saved picture.
    screen->addChild(redSquare(100, Vec2(100, 50)));
    std::string path = ::testing::TempDir() + "render_half.png";
    ASSERT_TRUE(RenderTexture::saveNode(screen.get(), Size(200, 100), 0.5f, path));
    Texture2D* saved = Texture2D::createWithFile(path);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->getPixelsWide(), 100);
    EXPECT_EQ(saved->getPixelsHigh(), 50);
    // `getPixel` counts rows from the top. At half size the red fills columns 50 to 99 and rows 0
    // to 24; an upside-down file would have it in the lower rows and fail here and at (75, 40).
    EXPECT_TRUE(near(saved->getPixel(75, 10), kRed)) << "upright: the top row is the top";
    EXPECT_TRUE(near(saved->getPixel(25, 10), kWhite));
    EXPECT_TRUE(near(saved->getPixel(75, 40), kWhite));

    Log::clearRecent();
    EXPECT_FALSE(RenderTexture::saveNode(screen.get(), Size(200, 100), 0.5f,
                                         ::testing::TempDir() + "render_half.gif"));
    EXPECT_TRUE(Log::recentContains("only PNG or JPG"));
}

TEST_F(NodeRenderTest, RelativeNamesAreSavedInTheWritableDirectory) {
    std::string oldWritable = FileUtils::getInstance().getWritablePath();
    FileUtils::getInstance().setWritablePath(myFolder);
    Ptr<Node> screen = LayerColor::create(kRed, 40, 40);
    bool saved = RenderTexture::saveNode(screen.get(), Size(40, 40), 1.0f, "shot.jpg");
    // Put back before the assertion, because a failing `ASSERT_TRUE` leaves the test at once and
    // later tests would keep the changed directory.
    FileUtils::getInstance().setWritablePath(oldWritable);
    ASSERT_TRUE(saved);
    Texture2D* loaded = Texture2D::createWithFile(myFolder + "shot.jpg");
    ASSERT_NE(loaded, nullptr);
    // JPG is lossy, so the colour may be off by up to 8 a channel instead of the usual 2.
    EXPECT_TRUE(near(loaded->getPixel(20, 20), kRed, 8));
}

TEST_F(NodeRenderTest, RenderTextureDrawsANodeWhereItStandsInTheWorld) {
    Node* parent = Node::create();
    // The square stands at 10 in its parent and at 60 in the world, so it covers x from 60 to 80.
    // The white probe at x = 15 is where it would land if the parent's position were ignored.
    parent->setPosition(50, 0);
    Sprite* square = redSquare(20, Vec2(10, 10));
    parent->addChild(square);
    myRoot->addChild(parent);
    RenderTexture* target = RenderTexture::create(Size(100, 100));
    target->beginWithClear(kWhite);
    target->draw(square);
    target->end();
    Texture2D* pixels = target->getTexture();
    EXPECT_TRUE(near(pixels->getPixel(65, 85), kRed));  // world (65, 15)
    EXPECT_TRUE(near(pixels->getPixel(15, 85), kWhite));
}


// What a drawing node shows beyond the base node's setters raises the picture mark too, and
// only when it differs from what is shown.
TEST_F(NodeRenderTest, TexturesTextsAndFillsRaiseThePictureMarkWhenTheyChange) {
    Texture2D* red = makeSolidTexture(4, 4, kRed);
    Texture2D* blue = makeSolidTexture(8, 4, kBlue);
    Sprite* sprite = Sprite::createWithTexture(red);
    LayerColor* layer = LayerColor::create(Color4B(1, 2, 3, 255), 10, 10);
    Label* label = Label::createWithSystemFont("12", "", 20.0f);
    ASSERT_NE(label, nullptr);
    // The actions hold the local pointers by reference and are run inside this call. They set
    // fixed values that differ from the starting ones, such as "13" after "12", so doing one again
    // changes nothing.
    testsupport::expectMarkOnlyOnChange({
        {"texture", [&] { sprite->setTexture(blue); }},
        {"texture rect", [&] { sprite->setTextureRect(Rect(0, 0, 2, 2)); }},
        {"flip", [&] { sprite->setFlippedX(true); }},
        {"fill", [&] { layer->setFillColor(Color4B(9, 9, 9, 255)); }},
        {"text", [&] { label->setString("13"); }},
        {"text colour", [&] { label->setTextColor(Color4B(5, 5, 5, 128)); }},
    });
}

}  // namespace
