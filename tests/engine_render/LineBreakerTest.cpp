/*
 * Checks how text is divided into lines and how UTF-8 is converted to and from code points. The
 * line breaker gets its character widths from a function passed in, so simple made-up widths
 * replace a real font and each expected break can be worked out by hand. One table lists short
 * texts with their exact lines; a longer text is then run at several widths against general rules
 * instead of fixed results. The breaker works on decoded code points, so all these tests depend on
 * the conversion checked at the end.
 */
#include "engine/render/LineBreaker.h"

#include <gtest/gtest.h>

#include "engine/render/Utf8.h"

using namespace engine;

namespace {

// CJK characters are 10 wide, everything else 5, like a full-width and a half-width font.
float advance(char32_t c) {
    // With these widths a limit of 50 holds five CJK characters or ten Latin ones.
    return LineBreaker::isCjk(c) ? 10.0f : 5.0f;
}

std::string joined(const std::string& text, float maxWidth) {
    // A `TextLine` holds indexes of code points, from `begin` up to but not including `end`, so
    // the text must be decoded before it is cut.
    std::u32string u = Utf8::decode(text);
    std::string out;
    for (const TextLine& line : LineBreaker::breakLines(u, advance, maxWidth)) {
        if (!out.empty()) {
            out += "|";
        }
        // Characters dropped at a break, such as spaces and line feeds, lie between the ranges of
        // two lines and so do not appear in the result.
        out += Utf8::encode(u.substr(line.begin, line.end - line.begin));
    }
    return out;
}

// A `maxWidth` of 0 turns wrapping off, and then only line feeds divide the text.
struct BreakCase {
    const char* name;
    const char* text;
    float maxWidth;
    const char* expected;  // lines joined by "|"
};

class LineBreakerCaseTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreakerCaseTest, BreaksWhereExpected) {
    const BreakCase& c = GetParam();
    EXPECT_EQ(joined(c.text, c.maxWidth), c.expected);
}

// In あいうえお。かきく at 50, five characters fit, but the stop may not start a line, so お goes down with
// it. The limit decides between two number cases: あい100 is 10 + 10 + 15 = 35 wide and 円 would make
// 45, over 40, so the break falls before 円; 価格は100円 reaches 55, over 50, and there the break after
// は is taken, which keeps the number with its unit.
INSTANTIATE_TEST_SUITE_P(
    Rules, LineBreakerCaseTest,
    ::testing::Values(
        BreakCase{"CjkBreaksAnywhere", "あいうえおかきくけこ", 50, "あいうえお|かきくけこ"},
        BreakCase{"FullStopMovesWithItsPredecessor", "あいうえお。かきく", 50,
                  "あいうえ|お。かきく"},
        BreakCase{"ClosingBracketAndStopMoveTogether", "あいうえお」。か", 60,
                  "あいうえ|お」。か"},
        BreakCase{"ABracketedPhraseMovesDownWhole", "あいう「えお」。か", 60,
                  "あいう|「えお」。か"},
        BreakCase{"CommaAndExclamationNeverStartALine", "あいうえ、かきくけ！", 40,
                  "あいう|え、|かきく|け！"},
        BreakCase{"NNeverStartsALine", "あいうえおんかき", 50, "あいうえ|おんかき"},
        BreakCase{"SmallKanaAndLongVowelNeverStartALine", "あいうえおっかケーキ", 50,
                  "あいうえ|おっか|ケーキ"},
        BreakCase{"BreaksAfterAParticleThatFollowsANoun", "まだレシピはありません。", 100,
                  "まだレシピは|ありません。"},
        BreakCase{"KeepsAVerbWithItsEndings", "今日はお菓子が売れませんでした。", 100,
                  "今日はお菓子が|売れませんでした。"},
        BreakCase{"PrefersTheEndOfAClause", "あいうえ、かきくけこさし", 80,
                  "あいうえ、|かきくけこさし"},
        BreakCase{"HonorificPrefixStaysWithItsNoun", "ほしいのはおいしいお菓子", 100,
                  "ほしいのはおいしい|お菓子"},
        BreakCase{"NoPreferredBreakInTheFirstHalf", "ねこはいぬよりもずっとおおきい", 60,
                  "ねこはいぬよ|りもずっとお|おきい"},
        BreakCase{"OpeningBracketAtTheEndMovesDown", "あいうえ「おか」", 50, "あいうえ|「おか」"},
        BreakCase{"ProlongedSoundMarkStaysBehind", "ケーキケーキ", 20, "ケー|キ|ケー|キ"},
        BreakCase{"LatinBreaksAtSpaces", "hello world again", 60, "hello world|again"},
        BreakCase{"SpacesAtABreakAreDropped", "one   two", 20, "one|two"},
        BreakCase{"EnglishApostropheAndQuotesStayInTheirWord", "don’t “bake” it…", 55,
                  "don’t|“bake”|it…"},
        BreakCase{"QuotesBesideCjkStillBreakAsCjk", "あい“うえ”お", 30, "あい|“う|え”お"},
        BreakCase{"LongWordIsCutWhereItOverflows", "abcdefghij", 25, "abcde|fghij"},
        BreakCase{"WordThenCjkMayBreakBetween", "あい100円です", 40, "あい100|円です"},
        BreakCase{"ANumberStaysWithItsUnitAfterAParticle", "価格は100円です", 50,
                  "価格は|100円です"},
        BreakCase{"IdeographicSpaceIsASpace", "あいう　えお", 30, "あいう|えお"},
        BreakCase{"AllProhibitedRunIsCut", "。。。。。。", 30, "。。。|。。。"},
        BreakCase{"LineFeedsBreakAlways", "あい\nうえ", 0, "あい|うえ"},
        BreakCase{"LineFeedsWithWrapping", "あいうえ\nおか", 30, "あいう|え|おか"},
        BreakCase{"EmptyLinesAreKept", "あ\n\nい\n", 0, "あ||い|"},
        BreakCase{"NoWidthMeansNoWrapping", "あいうえおかきくけこ", 0, "あいうえおかきくけこ"},
        BreakCase{"FitsExactly", "あいうえお", 50, "あいうえお"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A long Japanese text in boxes of many widths: every line fits, no line starts with a
// closing mark nor ends with an opening one, and no character is lost or repeated.
class LongJapaneseTextTest : public ::testing::TestWithParam<int> {};

TEST_P(LongJapaneseTextTest, KeepsEveryRuleAtEveryWidth) {
    const std::u32string text = Utf8::decode(
        "お店のショーケースに並べたお菓子は、時間がたつと自動的に売れていきます。"
        "「レシピ」を覚えたら、キッチンで新しいお菓子を作りましょう！"
        "材料は畑（ファーム）で育てるか、町の食材屋さんで買えます。"
        "借金は3,000,000円……がんばって返済しよう？");
    float maxWidth = static_cast<float>(GetParam());
    std::vector<TextLine> lines = LineBreaker::breakLines(text, advance, maxWidth);
    // With a single line the checks on neighbouring lines would have nothing to test.
    ASSERT_GT(lines.size(), 1u);
    std::u32string rebuilt;
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        // The text has no line feeds, so an empty line would be an error; this also makes the
        // reads at `line.begin` and `line.end - 1` below valid.
        ASSERT_LT(line.begin, line.end) << "line " << i;
        EXPECT_LE(line.width, maxWidth) << "line " << i;
        // Only a start that the breaker chose is checked, not the start of the text; likewise the
        // end of the last line is left out below.
        if (i > 0) {
            EXPECT_FALSE(LineBreaker::isClosing(text[line.begin]))
                << "line " << i << " starts with " << Utf8::encode(text[line.begin]);
            EXPECT_EQ(lines[i - 1].end, line.begin) << "no spaces in this text";
        }
        if (i + 1 < lines.size()) {
            EXPECT_FALSE(LineBreaker::isOpening(text[line.end - 1]))
                << "line " << i << " ends with " << Utf8::encode(text[line.end - 1]);
        }
        rebuilt += text.substr(line.begin, line.end - line.begin);
    }
    // Because nothing may be dropped here, joining the lines must give back the text exactly.
    EXPECT_EQ(rebuilt, text);
}

// At 40 the number 3,000,000 is 9 × 5 = 45 wide, more than a whole line, so that width also covers
// cutting a run that cannot fit.
INSTANTIATE_TEST_SUITE_P(Widths, LongJapaneseTextTest,
                         ::testing::Values(40, 50, 70, 100, 130, 190, 240));

TEST(Utf8Test, RoundTripsAndReplacesBadBytes) {
    // One character for each UTF-8 length, from one byte to four.
    std::string text = "a\xC3\xA9\xE3\x81\x82\xF0\x9F\x8D\xB0";  // a é あ 🍰
    std::u32string decoded = Utf8::decode(text);
    EXPECT_EQ(decoded, (std::u32string{U'a', 0xE9, 0x3042, 0x1F370}));
    EXPECT_EQ(Utf8::encode(decoded), text);
    // A three-byte sequence cut short after two bytes: each byte left over becomes its own U+FFFD.
    EXPECT_EQ(Utf8::decode("\xE3\x81"), (std::u32string{0xFFFD, 0xFFFD}));
    // These two bytes would carry the value 0x2F, a slash, which fits in one byte; the longer form
    // is refused and replaced byte by byte.
    EXPECT_EQ(Utf8::decode("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD})) << "overlong";
}

}  // namespace
