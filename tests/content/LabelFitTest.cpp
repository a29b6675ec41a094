// Names and remarks laid out by the engine's label in the language's font, in the boxes the
// screens give them: the sweets-creation row (220 points at size 23), the food store's name
// box (320 at size 28, " x10" after flour), the book store's name (310 at size 20), the
// tool store's description box (300 × 200 at size 16), the street's voice field (590 at
// size 24) and the sales page's mission text (500 at size 17).

#include <gtest/gtest.h>

#include <filesystem>

#include "ContentCatalog.h"
#include "ContentRules.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Ref.h"
#include "engine/render/Label.h"

namespace {

// The name becomes the test's suffix, textIndex picks the language's entry in each catalog text,
// and fontFile is found under the HD directory that SetUp makes the only search path.
struct LanguageFont {
    const char* name;
    int textIndex;
    const char* fontFile;
};

class LabelFitTest : public ::testing::TestWithParam<LanguageFont> {
protected:
    // FileUtils is one instance shared by the whole test program, so the old search paths are
    // saved before they are replaced. A missing font is a fatal failure that skips the test body,
    // but TearDown still runs and puts the paths back.
    void SetUp() override {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        mySearchPaths = files.getSearchPaths();
        files.setSearchPaths({std::string(PASTELIA_HD_DIR) + "/"});
        ASSERT_TRUE(
            std::filesystem::exists(std::string(PASTELIA_HD_DIR) + "/" + GetParam().fontFile));
    }
    void TearDown() override {
        // Nothing releases the labels from layOut by hand; draining the autorelease pool lets them
        // go after each test.
        engine::AutoreleasePool::getInstance().drain();
        engine::FileUtils::getInstance().setSearchPaths(mySearchPaths);
    }

    // Height 0 leaves the height open: the text wraps at the given width and grows as tall as it
    // needs, so its lines and height can be read afterwards. The label belongs to the autorelease
    // pool and must not be kept past the test.
    engine::Label* layOut(const std::string& text, float size, float width) const {
        return engine::Label::createWithTTF(text, GetParam().fontFile, size,
                                            engine::Size(width, 0));
    }
    int lines(const std::string& text, float size, float width) const {
        return layOut(text, size, width)->getStringNumLines();
    }
    size_t k() const { return static_cast<size_t>(GetParam().textIndex); }

    std::vector<std::string> mySearchPaths;
};

INSTANTIATE_TEST_SUITE_P(Languages, LabelFitTest,
                         ::testing::Values(LanguageFont{"Japanese", JAP, "fonts/japanese.ttc"},
                                           LanguageFont{"Traditional", CHI, "fonts/chinese.ttc"},
                                           LanguageFont{"Simplified", SIM, "fonts/simChinese.otf"},
                                           LanguageFont{"English", ENG, "fonts/english.ttf"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_P(LabelFitTest, SweetNamesTakeAtMostTwoLinesOfTheCreationRow) {
    for (const SweetEntry& s : ContentCatalog::get().sweets) {
        EXPECT_LE(lines(s.name[k()], 23, 220), 2) << "sweet " << s.id << ": " << s.name[k()];
    }
}

TEST_P(LabelFitTest, IngredientNamesFitTheFoodStoreBox) {
    for (const IngredientEntry& m : ContentCatalog::get().ingredients) {
        // The suffix is measured together with the name, since it can push a name that just fits
        // onto another line.
        const std::string shown = m.id == rules::FLOUR ? m.name[k()] + " x10" : m.name[k()];
        EXPECT_LE(lines(shown, 28, 320), 2) << "ingredient " << m.id << ": " << shown;
    }
}

TEST_P(LabelFitTest, BookNamesTakeAtMostTwoLines) {
    for (const BookEntry& b : ContentCatalog::get().books) {
        EXPECT_LE(lines(b.name[k()], 20, 310), 2) << "book " << b.id << ": " << b.name[k()];
    }
}

// Compares the height instead of a line count, so the font's own line spacing matters: a
// description may take as many lines as 200 points hold.
TEST_P(LabelFitTest, ToolDescriptionsFitTheirBox) {
    for (const ToolEntry& t : ContentCatalog::get().tools) {
        EXPECT_LE(layOut(t.desc[k()], 16, 300)->getContentSize().height, 200.0f)
            << "tool " << t.id << ": " << t.desc[k()];
    }
}

TEST_P(LabelFitTest, VoicesTakeAtMostThreeLinesOfTheVoiceField) {
    for (const VoiceEntry& v : ContentCatalog::get().voices) {
        EXPECT_LE(lines(v.content[k()], 24, 590), 3) << "voice " << v.id << ": " << v.content[k()];
    }
}

// A mission holds several texts, and each must fit by itself.
TEST_P(LabelFitTest, MissionTextsTakeAtMostTwoLinesOfTheSalesPage) {
    for (const MissionEntry& m : ContentCatalog::get().missions) {
        for (const Texts& text : m.texts) {
            EXPECT_LE(lines(text[k()], 17, 500), 2) << "mission " << m.id << ": " << text[k()];
        }
    }
}

}  // namespace
