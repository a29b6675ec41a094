// The hint mark-up: red and blue spans lose their brackets and keep their colours across
// wrapped lines and in either order; hide marks stay in the text and hide the letters two
// after them.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Label.h"
#include "engine/render/Utf8.h"
#include "frame/Game.h"
#include "kitchen/ColorLabel.h"
#include "support/ScreenHarness.h"

namespace {

using screens::ScreenHarness;

const engine::Color3B RED(255, 0, 0);
const engine::Color3B BLUE(0, 0, 255);
const engine::Color3B BLACK(0, 0, 0);

bool same(const engine::Color3B& a, const engine::Color3B& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

class ColorLabelTest : public screens::ScreenTest {
protected:
    void SetUp() override { launchGame(); }

    // The hint label as the recipe book makes it: 22 points, 420 wide, free height.
    engine::Label* make(const std::string& text) {
        ColorLabel* label = ColorLabel::create();
        label->createColorLabel(text, Game::getInstance()->getFontName(), 22, engine::Size(420, 0),
                                engine::TextHAlignment::LEFT, engine::TextVAlignment::CENTER);
        ScreenHarness::runningScene()->addChild(label);
        return label->getLabel();
    }
    // The colours of every letter, as R, B or K (black), "." for no letter.
    static std::string inks(engine::Label* label) {
        std::string out;
        for (int i = 0; i < label->getStringLength(); ++i) {
            engine::LabelLetter* letter = label->getLetter(i);
            if (!letter) {
                out += '.';
            } else if (same(letter->getColor(), RED)) {
                out += 'R';
            } else if (same(letter->getColor(), BLUE)) {
                out += 'B';
            } else {
                out += same(letter->getColor(), BLACK) ? 'K' : '?';
            }
        }
        return out;
    }
    static std::string hidden(engine::Label* label) {
        std::string out;
        for (int i = 0; i < label->getStringLength(); ++i) {
            engine::LabelLetter* letter = label->getLetter(i);
            out += !letter ? '.' : (letter->isVisible() ? 'v' : 'h');
        }
        return out;
    }
};

TEST_F(ColorLabelTest, BracketsGoAndTheirTextIsColoured) {
    engine::Label* label = make("X「ab」Y【c】");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "XabYc");
    EXPECT_EQ(inks(label), "KRRKB");
}

TEST_F(ColorLabelTest, ABlueSpanBeforeARedOneShiftsNothing) {
    engine::Label* label = make("【青】と「赤い」");
    EXPECT_EQ(label->getString(), "青と赤い");
    EXPECT_EQ(inks(label), "BKRR");
}

TEST_F(ColorLabelTest, ARedSpanOverThreeWrappedLinesIsRedThroughout) {
    // 19 full-width characters fill a line; 50 red ones run over three lines.
    std::u32string red(50, U'あ');
    const std::string text = "前「" + engine::Utf8::encode(red) + "」後";
    engine::Label* label = make(text);
    ASSERT_GE(label->getStringNumLines(), 3);
    EXPECT_EQ(inks(label), "K" + std::string(50, 'R') + "K");
}

TEST_F(ColorLabelTest, HideMarksHideFromTwoAfterTheOpeningThroughTwoAfterTheClosing) {
    // Positions: あ0 ；1 い2 う3 え4 ＋5 お6 か7 き8 く9.
    engine::Label* label = make("あ；いうえ＋おかきく");
    EXPECT_EQ(label->getString(), "あ；いうえ＋おかきく");
    EXPECT_EQ(hidden(label), "vvvhhhhhvv");
}

TEST_F(ColorLabelTest, ALineFeedInAHiddenStretchWidensIt) {
    // Positions: ；0 あ1 い2 \n3 う4 ＋5 え6 お7 か8 き9 (the line feed counts 1 byte, so
    // positions after it are rounded up by the 3-byte rule: ＋ sits at byte 13 → 5).
    engine::Label* label = make("；あい\nう＋えおかき");
    EXPECT_EQ(hidden(label), "vvh.hhhhhv");
}

}  // namespace
