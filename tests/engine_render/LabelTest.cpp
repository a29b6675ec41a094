/*
 * Checks text labels in two ways: by the sizes and letter positions they report, and by drawing
 * them into an offscreen frame of 480 × 320 and counting pixels of a colour. A test hangs its
 * labels under the fixture's root, calls `render`, and only then `count`, which reads the frame
 * last drawn. The font registry and the glyph counter are shared by the whole process, so tests
 * undo their registry changes and compare glyph counts as differences. Fonts are read from fixed
 * system paths, so the results depend on those being installed.
 */
#include "engine/render/Label.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "RenderTestSupport.h"
#include "engine/render/Font.h"
#include "engine/render/FontRegistry.h"
#include "engine/render/SdlRenderer.h"

using namespace engine;
using namespace rendertest;

namespace {

// A collection: one file with several faces, chosen by index through
// `FontRegistry::setFaceForFile`.
const char* const kCjkFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

class LabelTest : public AssetTest {
protected:
    // Goes from user to used: the fixture's hold on the node tree is dropped first, then the
    // renderer that drew it, then the registry's faces, and the base fixture last.
    void TearDown() override {
        myRoot = nullptr;
        myRenderer.reset();
        FontRegistry::clearFaces();
        AssetTest::TearDown();
    }
    // The renderer is made on the first call and kept for the rest of the test, so a second call
    // draws with whatever the first left cached. Tests that only measure never create one.
    void render(const Color4B& background = kWhite) {
        if (!myRenderer) {
            myRenderer = SdlRenderer::createOffscreen(480, 320);
        }
        myRenderer->beginFrame(background);
        myRoot->visit(*myRenderer, AffineTransform::IDENTITY);
        myRenderer->endFrame();
    }
    // Counts the pixels of the square of side `2 * radius` around a design point that match.
    int count(const Vec2& world, int radius, const std::function<bool(Color4B)>& match) {
        // Design points count y upwards from the bottom and pixel rows count downwards from the
        // top, hence 319 - y in a frame 320 high. For the point (100, 40) and radius 8 the square
        // starts at column 92 and row 319 - 40 - 8 = 271 and is 16 pixels wide and high.
        SDL_Surface* s = myRenderer->readPixels({static_cast<int>(world.x) - radius,
                                                 319 - static_cast<int>(world.y) - radius,
                                                 2 * radius, 2 * radius});
        int n = 0;
        // A null surface gives a count of 0. The pixels are walked as one run of 32-bit values
        // without padding between rows, and alpha is ignored by passing 255.
        for (int i = 0; s && i < s->w * s->h; ++i) {
            uint32_t v = static_cast<uint32_t*>(s->pixels)[i];
            n += match(Color4B(static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                               static_cast<uint8_t>(v), 255));
        }
        SDL_FreeSurface(s);
        return n;
    }
    // The limits leave out the blended edge pixels of a glyph: red half mixed with white is about
    // (255, 128, 128) and counts neither as red nor as dark.
    static bool isRed(Color4B c) { return c.r > 150 && c.g < 90 && c.b < 90; }
    static bool isDark(Color4B c) { return c.r < 90 && c.g < 90 && c.b < 90; }
    // The label's bottom left corner lies at (10, 10) in the frame, so a test can work out where
    // its text is drawn. Black on the white background is what `isDark` looks for.
    Label* addLabel(const std::string& text, float size, const Size& box) {
        Label* label = Label::createWithTTF(text, kCjkFont, size, box);
        label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        label->setPosition(10, 10);
        label->setColor(Color3B::BLACK);
        myRoot->addChild(label);
        return label;
    }

    Ptr<Node> myRoot = Node::create();
    std::unique_ptr<SdlRenderer> myRenderer;
};

TEST_F(LabelTest, MissingFontIsAnEmptyLabelAfterOneLogLine) {
    Label* label = Label::createWithTTF("こんにちは", "fonts/none.ttf", 24, Size(200, 0));
    // The box asked for is 200 wide, yet without a font the size is zero in both directions, while
    // the string is still kept.
    EXPECT_EQ(label->getContentSize(), Size::ZERO);
    EXPECT_EQ(label->getString(), "こんにちは");
    ASSERT_EQ(logLines(), 1u);
    EXPECT_TRUE(Log::recentContains("missing font: fonts/none.ttf"));
    myRoot->addChild(label);
    render();
    EXPECT_EQ(myRenderer->getStats().texturedDraws, 0);
}

TEST_F(LabelTest, SystemFontNamesFallBackToTheRegisteredSystemFont) {
    Label* label = Label::createWithSystemFont("x05", "Arial", 22);
    EXPECT_GT(label->getContentSize().width, 0.0f);
    EXPECT_EQ(logLines(), 0u);
    // The registered system font is global, so file and face are saved here and put back before
    // anything is checked; the label made in between is the only one to meet the bad path.
    std::string oldFile = FontRegistry::getSystemFontFile();
    int oldFace = FontRegistry::getSystemFontFace();
    FontRegistry::setSystemFont("/nowhere/font.ttf", 0);
    Label* missing = Label::createWithSystemFont("x05", "Arial", 22);
    FontRegistry::setSystemFont(oldFile, oldFace);
    EXPECT_EQ(missing->getContentSize(), Size::ZERO);
    // The earlier check found no lines, so this single one comes from the missing file.
    EXPECT_EQ(logLines(), 1u);
}

// A Latin font names a CJK fallback: its labels measure and draw the characters it lacks
// from the fallback, and its own letters from itself.
TEST_F(LabelTest, CharactersTheFontLacksComeFromItsFallback) {
    const char* latin = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    const float cjkWidth = Label::createWithTTF("国", kCjkFont, 22)->getContentSize().width;
    const float latinA = Label::createWithTTF("A", latin, 22)->getContentSize().width;
    // Measured while the Latin font has no fallback yet; the last check of the test expects this
    // width again.
    const float alone = Label::createWithTTF("国", latin, 22)->getContentSize().width;
    FontRegistry::setFallbackForFile(latin, kCjkFont);
    Label* mixed = Label::createWithTTF("A国", latin, 22);
    EXPECT_FLOAT_EQ(mixed->getContentSize().width, latinA + cjkWidth);
    mixed->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    mixed->setPosition(10, 10);
    mixed->setColor(Color3B::BLACK);
    myRoot->addChild(mixed);
    render();
    // The centre of the second character: the label starts at x = 10, then comes the Latin letter,
    // then half of the CJK one.
    const float middle = 10 + latinA + cjkWidth / 2;
    EXPECT_GT(count(Vec2(middle, 10 + mixed->getContentSize().height / 2), 8, isDark), 10)
        << "the fallback's glyph is drawn";
    FontRegistry::setFallbackForFile(latin, "");
    EXPECT_FLOAT_EQ(Label::createWithTTF("国", latin, 22)->getContentSize().width, alone);
}

TEST_F(LabelTest, JapaneseWrapsAtNineteenFullWidthCharactersInA420Box) {
    // 19 × 22 = 418 fits in 420; 20 would not.
    std::string text;
    // Forty characters at 19 to a line give 19 + 19 + 2, hence three lines.
    for (int i = 0; i < 40; ++i) {
        text += "国";
    }
    Label* label = addLabel(text, 22, Size(420, 0));
    EXPECT_EQ(label->getStringNumLines(), 3);
    // The content size takes the box's width of 420, not the 418 of the longest line; the height
    // of 0 in the box lets it grow with the number of lines.
    EXPECT_EQ(label->getContentSize().width, 420.0f);
    EXPECT_EQ(label->getContentSize().height, 3 * label->getLineHeight());
    // Letter 19 starts the second line at the left edge, below letter 0.
    EXPECT_FLOAT_EQ(label->getLetter(19)->getPosition().x, label->getLetter(0)->getPosition().x);
    // y grows upwards, so the first line has the larger y and the difference is positive.
    EXPECT_FLOAT_EQ(label->getLetter(0)->getPosition().y - label->getLetter(19)->getPosition().y,
                    label->getLineHeight());
}

// The text's block sits inside the box where the alignment puts it: a short right-aligned,
// vertically centred line in a wide, tall box lies at its right, halfway down.
TEST_F(LabelTest, TextRectIsWhereTheLinesLieInTheBox) {
    Label* label = addLabel("国国", 20, Size(200, 100));
    label->setAlignment(TextHAlignment::RIGHT, TextVAlignment::CENTER);
    const Rect text = label->getTextRect();
    // Two full-width characters of size 20 make a block 40 wide, which right alignment places from
    // x = 160 to 200.
    EXPECT_NEAR(text.size.width, 40.0f, 2.0f);
    EXPECT_FLOAT_EQ(text.size.height, label->getLineHeight());
    EXPECT_NEAR(text.getMaxX(), 200.0f, 1.0f);
    EXPECT_NEAR(text.getMidY(), 50.0f, 1.0f);
    label->setString("");
    EXPECT_FLOAT_EQ(label->getTextRect().size.width * label->getTextRect().size.height, 0.0f);
}

TEST_F(LabelTest, LettersAreIndexedByCharacterWithoutSpacesAndLineFeeds) {
    Label* label = addLabel("ab c\nお菓子", 20, Size::ZERO);
    // Spaces and line feeds keep their index although they have no letter: a 0, b 1, space 2, c 3,
    // line feed 4, お 5, 菓 6, 子 7. That makes 2 and 4 null inside the string, while 8 and -1 are
    // null for lying outside it.
    EXPECT_EQ(label->getStringLength(), 8);
    EXPECT_NE(label->getLetter(0), nullptr);
    EXPECT_EQ(label->getLetter(2), nullptr);
    EXPECT_EQ(label->getLetter(4), nullptr);
    EXPECT_NE(label->getLetter(7), nullptr);
    EXPECT_EQ(label->getLetter(8), nullptr);
    EXPECT_EQ(label->getLetter(-1), nullptr);
    EXPECT_EQ(label->getStringNumLines(), 2);
    NodeDescription description;
    label->describe(description);
    EXPECT_EQ(description.kind, "Label");
    EXPECT_EQ(description.text, "ab c\nお菓子");
}

TEST_F(LabelTest, ColouredSpanFollowsTheWrappedLines) {
    // 10 letters per line; letters 7..12 are red and span the first wrap.
    std::string text;
    for (int i = 0; i < 25; ++i) {
        text += "国";
    }
    // 245 / 24 is a little over 10, so the lines hold letters 0 to 9, 10 to 19 and 20 to 24.
    Label* label = addLabel(text, 24, Size(245, 0));
    ASSERT_EQ(label->getStringNumLines(), 3);
    for (int i = 7; i <= 12; ++i) {
        label->getLetter(i)->setColor(Color3B::RED);
    }
    label->getLetter(20)->setVisible(false);
    render();
    auto world = [&](int i) {
        // A letter's position is its centre in the label's space, so the result can go straight to
        // `count`.
        return label->convertToWorldSpace(label->getLetter(i)->getPosition());
    };
    // 7 and 9 lie on the first line, 10 and 12 on the second. The square of 16 pixels stays within
    // a letter's 24, so a neighbour's colour does not reach the count.
    for (int i : {7, 9, 10, 12}) {
        EXPECT_GT(count(world(i), 8, isRed), 10) << "letter " << i << " should be red";
        EXPECT_EQ(count(world(i), 8, isDark), 0) << "letter " << i;
    }
    // 6 and 13 are the letters just outside the span, where a colour shifted by one index would
    // show.
    for (int i : {6, 13, 0, 24}) {
        EXPECT_EQ(count(world(i), 8, isRed), 0) << "letter " << i << " should be black";
        EXPECT_GT(count(world(i), 8, isDark), 10) << "letter " << i;
    }
    EXPECT_EQ(count(world(20), 8, isDark), 0) << "hidden letter";
    EXPECT_EQ(label->getLetter(12)->getColor(), Color3B::RED);
    EXPECT_EQ(label->getLetter(13)->getColor(), Color3B::BLACK);
}

TEST_F(LabelTest, AFrameWithoutTextChangesRendersNoGlyph) {
    Label* label = addLabel("飴とケーキ", 31, Size::ZERO);  // a size no other test uses
    // The counter runs on across tests, so only the difference from here is meaningful.
    uint64_t before = Font::renderedGlyphCount();
    render();
    // The five characters are all different, so each is rendered once.
    EXPECT_EQ(Font::renderedGlyphCount() - before, 5u);
    before = Font::renderedGlyphCount();
    render();
    EXPECT_EQ(Font::renderedGlyphCount(), before);
    label->setString("ケーキと飴");  // the same glyphs in another order
    render();
    EXPECT_EQ(Font::renderedGlyphCount(), before);
    label->setString("ケーキとパン");
    render();
    // ケ, ー, キ and と are already there; only パ and ン are new.
    EXPECT_EQ(Font::renderedGlyphCount() - before, 2u);
}

struct AlignCase {
    const char* name;
    TextHAlignment h;
    TextVAlignment v;
    float expectedMidX;  // of the text block in a 200 × 100 box
};

// Combines the label fixture with a parameter, so each case gets its own root and teardown.
class LabelAlignTest : public LabelTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(LabelAlignTest, PlacesTheTextInsideTheBox) {
    const AlignCase& c = GetParam();
    Label* label = Label::createWithTTF("国国", kCjkFont, 20, Size(200, 100), c.h, c.v);
    float line = label->getLineHeight();
    EXPECT_EQ(label->getContentSize(), Size(200, 100));
    // Halfway between the centres of the two letters is the middle of the text block. Left-aligned
    // at size 20 the centres are 10 and 30, giving 20; right-aligned they are 170 and 190, giving
    // 180.
    float midX = (label->getLetter(0)->getPosition().x + label->getLetter(1)->getPosition().x) / 2;
    // The centre of the single line, with y counted from the bottom of the box: half a line below
    // 100 at the top, half a line above 0 at the bottom.
    float expectedY = c.v == TextVAlignment::TOP      ? 100 - line / 2
                      : c.v == TextVAlignment::CENTER ? 50
                                                      : line / 2;
    EXPECT_NEAR(midX, c.expectedMidX, 1.0f);
    EXPECT_NEAR(label->getLetter(0)->getPosition().y, expectedY, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Alignments, LabelAlignTest,
    ::testing::Values(AlignCase{"LeftTop", TextHAlignment::LEFT, TextVAlignment::TOP, 20},
                      AlignCase{"CenterCenter", TextHAlignment::CENTER, TextVAlignment::CENTER,
                                100},
                      AlignCase{"RightBottom", TextHAlignment::RIGHT, TextVAlignment::BOTTOM, 180}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(LabelTest, TextIsDrawnInItsColourInsideItsBox) {
    Label* label = addLabel("国国国", 40, Size::ZERO);
    label->setColor(Color3B::RED);
    render();
    Vec2 centre = label->convertToWorldSpace(
        Vec2(label->getContentSize().width / 2, label->getContentSize().height / 2));
    EXPECT_GT(count(centre, 20, isRed), 50);
    // The text is about 120 wide from x = 10, so this square from x = 260 on must stay free of
    // red.
    EXPECT_EQ(count(Vec2(300, 200), 40, isRed), 0);
}

TEST_F(LabelTest, RegisteredFaceOfACollectionIsUsed) {
    // 骨 and 直 are drawn differently in the Japanese and the traditional Chinese faces.
    auto pixelsOf = [&]() {
        // The old label is removed and a new one made on each call, so the text is set up after
        // the face was chosen.
        myRoot->removeAllChildren();
        addLabel("骨直", 40, Size::ZERO);
        render();
        // The lowest 120 rows of the 320, at the left edge, which take in the whole label of two
        // 40-point characters at (10, 10).
        SDL_Surface* s = myRenderer->readPixels({0, 200, 120, 120});
        std::vector<uint32_t> pixels(static_cast<uint32_t*>(s->pixels),
                                     static_cast<uint32_t*>(s->pixels) + s->w * s->h);
        SDL_FreeSurface(s);
        return pixels;
    };
    std::vector<uint32_t> japanese = pixelsOf();
    FontRegistry::setFaceForFile(kCjkFont, 3);
    EXPECT_EQ(FontRegistry::getFaceForFile(kCjkFont), 3);
    std::vector<uint32_t> chinese = pixelsOf();
    EXPECT_NE(japanese, chinese);
    // Going back to face 0 must give the first picture again, so glyphs of face 3 may not linger
    // in a cache; it also leaves the setting as other tests expect it.
    FontRegistry::setFaceForFile(kCjkFont, 0);
    EXPECT_EQ(pixelsOf(), japanese);
}

}  // namespace
