// Every hint laid out by the recipe book's own label, in the language's own font from the
// built asset folder: 420 points wide at size 22, it must stay within three lines, and the
// letters the label colours must be exactly those of the hint's red and blue spans.

#include <gtest/gtest.h>

#include <filesystem>

#include "ContentCatalog.h"
#include "TextCheck.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Ref.h"
#include "engine/render/Utf8.h"
#include "engine/render/Label.h"
#include "kitchen/ColorLabel.h"

namespace {

// Pairs a language's hints with the font file they are drawn in, given relative to the built asset
// folder.
struct HintFont {
    const char* name;
    int textIndex;
    const char* fontFile;
};

class HintLabelTest : public ::testing::TestWithParam<HintFont> {
protected:
    void SetUp() override {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        // FileUtils is shared by the whole program, so the old paths are kept here and restored in
        // TearDown.
        mySearchPaths = files.getSearchPaths();
        files.setSearchPaths({std::string(PASTELIA_HD_DIR) + "/"});
    }
    void TearDown() override {
        engine::AutoreleasePool::getInstance().drain();
        engine::FileUtils::getInstance().setSearchPaths(mySearchPaths);
    }
    std::vector<std::string> mySearchPaths;
};

INSTANTIATE_TEST_SUITE_P(Languages, HintLabelTest,
                         ::testing::Values(HintFont{"Japanese", JAP, "fonts/japanese.ttc"},
                                           HintFont{"Traditional", CHI, "fonts/chinese.ttc"},
                                           HintFont{"Simplified", SIM, "fonts/simChinese.otf"},
                                           HintFont{"English", ENG, "fonts/english.ttf"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Letters of the spans: the label has no letter for a space.
size_t codePoints(const std::vector<std::string>& spans) {
    size_t n = 0;
    for (const std::string& span : spans) {
        for (char32_t c : engine::Utf8::decode(span)) {
            // Decoding first makes a character count once however many bytes it takes: "冷やす" is 3,
            // not 9, and "as is" is 4. Only the plain space is skipped, so a full-width space
            // still counts.
            n += c == U' ' ? 0 : 1;
        }
    }
    return n;
}

TEST_P(HintLabelTest, EveryHintFitsTheRecipeRowAndIsColouredByItsSpans) {
    // Stops at once with the file's name if the asset folder has not been built, rather than
    // failing for each sweet in turn.
    ASSERT_TRUE(std::filesystem::exists(std::string(PASTELIA_HD_DIR) + "/" + GetParam().fontFile))
        << GetParam().fontFile;
    const size_t k = static_cast<size_t>(GetParam().textIndex);
    for (const SweetEntry& s : ContentCatalog::get().sweets) {
        ColorLabel* block = ColorLabel::create();
        ASSERT_NE(block, nullptr);
        block->createColorLabel(s.hint[k], GetParam().fontFile, 22, engine::Size(420, 0),
                                engine::TextHAlignment::LEFT, engine::TextVAlignment::CENTER);
        engine::Label* label = block->getLabel();
        ASSERT_NE(label, nullptr);
        // A height of zero means nothing was laid out. Without this check such a label could pass
        // the line limit below.
        EXPECT_GT(label->getContentSize().height, 0.0f) << "sweet " << s.id << ": no font";
        EXPECT_LE(label->getStringNumLines(), 3) << "sweet " << s.id << ": " << s.hint[k];
        size_t red = 0;
        size_t blue = 0;
        for (int i = 0; i < label->getStringLength(); ++i) {
            const engine::LabelLetter* letter = label->getLetter(i);
            // Colours must match exactly, so letters in any other colour count for neither total.
            // getLetter() may give null for an index, which is skipped.
            if (letter && letter->getColor() == engine::Color3B(255, 0, 0)) {
                ++red;
            } else if (letter && letter->getColor() == engine::Color3B(0, 0, 255)) {
                ++blue;
            }
        }
        // The expected numbers come from parsing the same hint apart from the label. Totals per
        // colour are compared: a hint whose only red span is "冷やす" must show 3 red letters.
        const textcheck::Markup markup = textcheck::parseMarkup(s.hint[k]);
        EXPECT_EQ(red, codePoints(markup.red)) << "sweet " << s.id;
        EXPECT_EQ(blue, codePoints(markup.blue)) << "sweet " << s.id;
    }
}

}  // namespace
