// Recipe hints: red names the ingredients, blue the cooking method, and the whole hint fits
// the recipe book's row (420 points at size 22: 19 full-width characters a line, 3 lines).
// English hints are checked as far as they are translated (an untranslated one is the
// Japanese hint, checked as such); their names may differ in capitals from the catalog's.

#include <gtest/gtest.h>

#include <algorithm>

#include "ContentCatalog.h"
#include "ContentRules.h"
#include "TextCheck.h"
#include "engine/render/Utf8.h"

namespace {

class HintTextTest : public ::testing::TestWithParam<int> {
protected:
    // Whether the sweet's hint is checked in this language.
    bool checked(const SweetEntry& s) const { return GetParam() != ENG || translated(s.hint); }
    // Names compared as the language writes them: English ignores capitals.
    std::string comparable(const std::string& text) const {
        std::string out = text;
        if (GetParam() == ENG) {
            std::transform(out.begin(), out.end(), out.begin(), [](char ch) {
                return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
            });
        }
        return out;
    }
};

INSTANTIATE_TEST_SUITE_P(Languages, HintTextTest, ::testing::Values(JAP, CHI, SIM, ENG),
                         [](const auto& testCase) {
                             return std::string(testCase.param == JAP   ? "Japanese"
                                                : testCase.param == CHI ? "Traditional"
                                                : testCase.param == SIM ? "Simplified"
                                                                        : "English");
                         });

TEST_P(HintTextTest, RedSpansAreTheRecipesIngredients) {
    const ContentCatalog& c = ContentCatalog::get();
    const size_t k = static_cast<size_t>(GetParam());
    for (const SweetEntry& s : c.sweets) {
        if (!checked(s)) {
            continue;
        }
        const textcheck::Markup markup = textcheck::parseMarkup(s.hint[k]);
        ASSERT_TRUE(markup.wellFormed) << "sweet " << s.id << ": " << s.hint[k];
        std::vector<std::string> expected;
        for (int id : s.materials) {
            expected.push_back(comparable(c.ingredient(id).name[k]));
        }
        std::sort(expected.begin(), expected.end());
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        std::vector<std::string> red;
        for (const std::string& span : markup.red) {
            red.push_back(comparable(span));
        }
        std::sort(red.begin(), red.end());
        EXPECT_EQ(red, expected) << "sweet " << s.id << ": " << s.hint[k];
    }
}

TEST_P(HintTextTest, TheOneBlueSpanIsTheCookingMethod) {
    const size_t k = static_cast<size_t>(GetParam());
    for (const SweetEntry& s : ContentCatalog::get().sweets) {
        if (!checked(s)) {
            continue;
        }
        const textcheck::Markup markup = textcheck::parseMarkup(s.hint[k]);
        ASSERT_EQ(markup.blue.size(), 1u) << "sweet " << s.id << ": " << s.hint[k];
        EXPECT_EQ(comparable(markup.blue[0]), comparable(rules::methodName(s.method)[k]))
            << "sweet " << s.id;
    }
}

// The label counts hidden stretches (；…＋) in whole full-width characters, so hints use no
// half-width character and none of the two hiding marks.
TEST_P(HintTextTest, HintsUseOnlyFullWidthCharactersAndNoHidingMarks) {
    if (GetParam() == ENG) {
        GTEST_SKIP() << "English hints are half-width; see EnglishHintsHoldNoCjkBesideTheirMarks";
    }
    const size_t k = static_cast<size_t>(GetParam());
    for (const SweetEntry& s : ContentCatalog::get().sweets) {
        for (char32_t ch : engine::Utf8::decode(s.hint[k])) {
            EXPECT_TRUE(textcheck::isFullWidth(ch)) << "sweet " << s.id << ": " << s.hint[k];
            EXPECT_NE(ch, U'；') << "sweet " << s.id;
            EXPECT_NE(ch, U'＋') << "sweet " << s.id;
        }
        EXPECT_TRUE(textcheck::wellFormed(s.hint[k])) << "sweet " << s.id;
    }
}

TEST_P(HintTextTest, HintsFitThreeLinesOfNineteenCharacters) {
    if (GetParam() == ENG) {
        GTEST_SKIP() << "English is measured in its font by HintLabelTest";
    }
    const size_t k = static_cast<size_t>(GetParam());
    for (const SweetEntry& s : ContentCatalog::get().sweets) {
        const std::string shown = textcheck::parseMarkup(s.hint[k]).shown;
        EXPECT_LE(textcheck::wrappedLineCount(shown, 19), 3) << "sweet " << s.id << ": " << shown;
    }
}

// The only full-width characters of a translated English hint are its colour marks, which the
// label hides; the label's hidden stretches (；…＋) do not occur.
TEST(EnglishHintTest, EnglishHintsHoldNoCjkBesideTheirMarks) {
    for (const SweetEntry& s : ContentCatalog::get().sweets) {
        if (!translated(s.hint)) {
            continue;
        }
        const std::string shown = textcheck::parseMarkup(s.hint[ENG]).shown;
        EXPECT_EQ(textcheck::firstCjk(shown), "") << "sweet " << s.id << ": " << s.hint[ENG];
        EXPECT_TRUE(textcheck::wellFormed(shown)) << "sweet " << s.id;
    }
}

// The measure itself, on texts whose wrapping is known.
TEST(HintMeasureTest, LineCountFollowsTheLabelsBreakingRules) {
    // Exactly 19 characters fill one line; the 20th, in the next check, opens a second.
    EXPECT_EQ(textcheck::wrappedLineCount("あいうえおかきくけこさしすせそたちつて", 19), 1);
    EXPECT_EQ(textcheck::wrappedLineCount("あいうえおかきくけこさしすせそたちつてと", 19), 2);
    // A full stop may not begin a line: it takes the character before it along.
    EXPECT_EQ(textcheck::wrappedLineCount("あいうえおかきくけこさしすせそたちつて。", 19), 2);
    // Half-width letters count half: 26 + 12 = 38 letters take the room of 19 full-width
    // characters.
    EXPECT_EQ(textcheck::wrappedLineCount("abcdefghijklmnopqrstuvwxyzabcdefghijkl", 19), 1);
    EXPECT_EQ(textcheck::wrappedLineCount("一\n二", 19), 2);
}

TEST(HintMeasureTest, MarkupSplitsColoursAndRejectsBrokenSpans) {
    // Corner brackets 「」 mark red and 【】 mark blue; the brackets are dropped from the shown text,
    // and characters outside them stay in it uncoloured.
    const textcheck::Markup ok = textcheck::parseMarkup("X「ab」Y【c】");
    EXPECT_TRUE(ok.wellFormed);
    EXPECT_EQ(ok.shown, "XabYc");
    EXPECT_EQ(ok.red, std::vector<std::string>{"ab"});
    EXPECT_EQ(ok.blue, std::vector<std::string>{"c"});
    // The four broken forms are a span left open, one span inside another, an empty span, and a
    // span closed by the other colour's bracket.
    EXPECT_FALSE(textcheck::parseMarkup("「a").wellFormed);
    EXPECT_FALSE(textcheck::parseMarkup("「a【b】」").wellFormed);
    EXPECT_FALSE(textcheck::parseMarkup("「」").wellFormed);
    EXPECT_FALSE(textcheck::parseMarkup("「a】").wellFormed);
}

// The hints' byte check, on texts whose fault is known.
TEST(HintMeasureTest, WellFormedTakesOnlyReadableUtf8) {
    const struct {
        const char* name;
        std::string text;
        bool wellFormed;
    } cases[] = {
        {"plain", "abc", true},
        {"kana and kanji", "いちご大福", true},
        {"four bytes", "\xF0\x9F\x8D\xB0", true},
        {"the replacement character itself", "\xEF\xBF\xBD", true},
        {"empty", "", true},
        {"cut off", "\xE3\x81", false},
        {"stray continuation", "a\x80" "b", false},
        {"overlong slash", "\xC0\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(textcheck::wellFormed(c.text), c.wellFormed) << c.name;
    }
}

}  // namespace
