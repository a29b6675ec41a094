// The layout check on small scenes of its own: it must see overlapping texts, a label off its
// plate and a label off a painted box, and must not report what a scroll view hides.

#include "screens_gallery/TextLayoutCheck.h"

#include <gtest/gtest.h>

#include "engine/core/Menu.h"
#include "engine/render/MenuItemImage.h"
#include "engine/core/Node.h"
#include "engine/core/ScrollView.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"

namespace {

const char* const kFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

const std::string kRow = std::string(PASTELIA_HD_DIR) + "/2_Recipe/labeldump.png";  // 600x160

class TextLayoutCheckTest : public ::testing::Test {
protected:
    static engine::Label* label(const std::string& text, engine::Node* parent, float x, float y) {
        engine::Label* l = engine::Label::createWithTTF(text, kFont, 24);
        l->setPosition(x, y);
        parent->addChild(l);
        return l;
    }
    // A row picture with its lower left corner at (x, y).
    engine::Sprite* row(float x, float y) {
        engine::Sprite* s = engine::Sprite::create(kRow);
        EXPECT_NE(s, nullptr) << kRow;
        s->setAnchorPoint(engine::Vec2::ZERO);
        s->setPosition(x, y);
        myRoot->addChild(s);
        return s;
    }
    std::vector<std::string> faults(const std::vector<gallery::PaintedBox>& painted = {}) {
        return gallery::layoutFaults(myRoot.get(), painted);
    }
    // The scenes are built outside any frame, so nothing drains what they autoreleased.
    void TearDown() override {
        myRoot = nullptr;
        engine::AutoreleasePool::getInstance().drain();
    }
    engine::Ptr<engine::Node> myRoot = engine::Node::create();
};

TEST_F(TextLayoutCheckTest, TextsApartPassAndOverlappingTextsAreReported) {
    label("いちご", myRoot.get(), 100, 100);
    engine::Label* other = label("x16", myRoot.get(), 300, 100);
    EXPECT_TRUE(faults().empty());
    other->setPosition(120, 105);
    const std::vector<std::string> found = faults();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("overlaps"), std::string::npos) << found[0];
}

// The captions, stamps and pages of the art description are words of their own.
TEST_F(TextLayoutCheckTest, APictureOfWordsIsAText) {
    engine::Sprite* words =
        engine::Sprite::create(std::string(PASTELIA_HD_DIR) + "/9_Help/tx_reset_02_cht.png");
    ASSERT_NE(words, nullptr);
    words->setPosition(300, 300);
    myRoot->addChild(words);
    engine::Label* text = label("いちご", myRoot.get(), 300, 100);
    EXPECT_TRUE(faults().empty());
    text->setPosition(300, 300);
    EXPECT_EQ(faults().size(), 1u);
}

TEST_F(TextLayoutCheckTest, ALabelMustStayOnItsPlate) {
    engine::Sprite* plate = row(0, 0);
    engine::Label* text = label("150円", plate, 300, 80);
    EXPECT_TRUE(faults().empty());
    text->setPosition(590, 80);
    const std::vector<std::string> found = faults();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("leaves its plate"), std::string::npos) << found[0];
}

TEST_F(TextLayoutCheckTest, ALabelCentredInAPaintedBoxMustFitIt) {
    engine::Sprite* plate = row(0, 0);
    engine::Label* number = label("No. 1", plate, 80, 80);
    const std::vector<gallery::PaintedBox> tag = {{kRow, engine::Rect(10, 14, 124, 136)}};
    EXPECT_TRUE(faults(tag).empty());
    number->setString("No. 123456");
    const std::vector<std::string> found = faults(tag);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("leaves the box painted"), std::string::npos) << found[0];
}

// A count beside a close button must keep off the button; the button's own words are its own.
TEST_F(TextLayoutCheckTest, ATextDrawnOverAButtonNotItsOwnIsReported) {
    const std::string close = std::string(PASTELIA_HD_DIR) + "/2_Recipe/btn_close_en.png";  // 200x56
    engine::MenuItemImage* button = engine::MenuItemImage::create(close, close, close);
    ASSERT_NE(button, nullptr);
    button->setAnchorPoint(engine::Vec2::ZERO);
    engine::Menu* menu = engine::Menu::create(button);
    menu->setPosition(0, 0);
    myRoot->addChild(menu);
    engine::Label* count = label("15 / 211", myRoot.get(), 300, 28);
    EXPECT_TRUE(faults().empty());
    count->setPosition(190, 28);
    std::vector<std::string> found = faults();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("drawn over the button"), std::string::npos) << found[0];
    // Under a picture drawn after the button (a panel over it) the button is not seen.
    row(0, 0);
    count->setLocalZOrder(1);
    EXPECT_TRUE(faults().empty());
}

TEST_F(TextLayoutCheckTest, WhatAScrollViewHidesIsNotChecked) {
    engine::ScrollView* view = engine::ScrollView::create(engine::Size(400, 100));
    view->setPosition(0, 200);
    myRoot->addChild(view);
    // Scrolled below the view's band, right where a label outside the view stands.
    label("隠れた", view->getContainer(), 100, -50);
    label("見える", myRoot.get(), 100, 150);
    EXPECT_TRUE(faults().empty());
    label("重なる", view->getContainer(), 110, 50);
    label("重なる", myRoot.get(), 110, 250);
    EXPECT_EQ(faults().size(), 1u);
}

TEST_F(TextLayoutCheckTest, APictureDrawnOverTextsHidesThem) {
    label("下の字", myRoot.get(), 100, 100);
    label("重なる", myRoot.get(), 110, 100);
    EXPECT_EQ(faults().size(), 1u);
    row(0, 0)->setLocalZOrder(1);  // a panel over both
    EXPECT_TRUE(faults().empty());
    label("上の字", myRoot.get(), 120, 100)->setLocalZOrder(2);
    EXPECT_TRUE(faults().empty()) << "the texts beneath are not seen";
    label("上の二", myRoot.get(), 130, 100)->setLocalZOrder(2);
    EXPECT_EQ(faults().size(), 1u) << "texts over the panel are checked";
}

TEST_F(TextLayoutCheckTest, WhatADarkCoverHidesIsNotChecked) {
    label("下の字", myRoot.get(), 100, 100);
    engine::Sprite* cover =
        engine::Sprite::create(std::string(PASTELIA_HD_DIR) + "/10_Opening/black.png");
    ASSERT_NE(cover, nullptr);
    myRoot->addChild(cover, 5);
    label("上の字", myRoot.get(), 110, 100)->setLocalZOrder(6);
    EXPECT_TRUE(faults().empty()) << "the first text lies dimmed under the cover";
    cover->setVisible(false);
    EXPECT_EQ(faults().size(), 1u);
    cover->setVisible(true);
    label("上の二", myRoot.get(), 120, 100)->setLocalZOrder(7);
    EXPECT_EQ(faults().size(), 1u) << "texts above the cover are still checked";
}

}  // namespace
