/*
 * Checks the way from one line of a string table to finished text on screen: reading a line,
 * reading a whole table, looking a key up in the device language's table, and filling %s places,
 * up to money amounts. The line and placeholder cases call the functions directly, while the
 * lookup tests first write Localized_ja or Localized_en and then ask for a key. That order
 * matters, because a lookup reads the table and later lookups may reuse it. A lookup without a
 * match answers with the key itself, so a result equal to the key is how the tests see a missing
 * entry.
 */
#include "frame/StringTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameTestSupport.h"
#include "frame/AmountText.h"
#include "frame/Language.h"
#include "frame/LocalizedString.h"

namespace {

// The name becomes the suffix of the generated test, so it must be unique and hold only letters,
// digits or underscores. The key and value are compared only when isEntry is true.
struct LineCase {
    const char* name;
    std::string line;
    bool isEntry;
    std::string key;
    std::string value;
};

class StringTableLineTest : public ::testing::TestWithParam<LineCase> {};

// The trimming cases depend on order: semicolons go from the end first, then quotes. So ""V";;;
// becomes ""V" and then V, while "V;" ends in a quote and keeps its semicolon. A trailing carriage
// return hides both the semicolon and the closing quote from the trimming, so they stay in the
// value. Comment marks count anywhere in the line, which is why a value with a web address is no
// entry. The split is at the first equals sign.
INSTANTIATE_TEST_SUITE_P(
    Rules, StringTableLineTest,
    ::testing::Values(
        LineCase{"Plain", "\"TXT_OK\" = \"OK\";", true, "TXT_OK", "OK"},
        LineCase{"BlockCommentOpen", "/* \"A\" = \"B\"; */", false, "", ""},
        LineCase{"LineComment", "// \"A\" = \"B\";", false, "", ""},
        LineCase{"CommentCloseOnly", "\"A\" = \"B\"; */", false, "", ""},
        LineCase{"SlashesInValue", "\"LINK\" = \"http://example.com\";", false, "", ""},
        LineCase{"NoEquals", "\"A\" \"B\";", false, "", ""},
        LineCase{"EmptyLine", "", false, "", ""},
        LineCase{"EqualsInValue", "\"Q\" = \"a=b=c\";", true, "Q", "a=b=c"},
        LineCase{"EscapedLineBreak", "\"M\" = \"one\\ntwo\";", true, "M", "one\ntwo"},
        LineCase{"TabsAndSpaces", " \t\"K\"\t=\t \"V\" \t", true, "K", "V"},
        LineCase{"ManyQuotesAndSemicolons", "\"\"K\"\" = \"\"V\";;;", true, "K", "V"},
        LineCase{"QuoteBeforeSemicolonKept", "\"K\" = \"V;\"", true, "K", "V;"},
        LineCase{"CarriageReturnIsPartOfTheLine", "\"K\" = \"V\";\r", true, "K", "V\";\r"},
        LineCase{"UnquotedKeyAndValue", "KEY=value", true, "KEY", "value"},
        LineCase{"EmptyValue", "\"K\" = \"\";", true, "K", ""},
        LineCase{"BlanksInsideKept", "\"K\" = \"a  b\";", true, "K", "a  b"},
        LineCase{"Utf8", "\"APP_NAME\" = \"パステリア\";", true, "APP_NAME", "パステリア"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_P(StringTableLineTest, ReadsTheLineAsTheRulesSay) {
    std::string key;
    std::string value;
    // The result is asserted first; what a rejected line leaves in key and value is not checked.
    ASSERT_EQ(StringTable::parseLine(GetParam().line, key, value), GetParam().isEntry);
    if (GetParam().isEntry) {
        EXPECT_EQ(key, GetParam().key);
        EXPECT_EQ(value, GetParam().value);
    }
}

TEST(StringTableParseTest, TheFirstEntryOfAKeyWins) {
    const StringTable::Entries entries =
        StringTable::parse("\"A\" = \"first\";\n\"B\" = \"b\";\n\"A\" = \"second\";\n");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.at("A"), "first");
    EXPECT_EQ(entries.at("B"), "b");
}

class LocalizedStringTest : public FrameTest {};

TEST_F(LocalizedStringTest, LooksKeysUpInTheDeviceLanguagesTable) {
    // The LINK_FB line contains two slashes and so is no entry; its lookup below answers with the
    // key although the file names it.
    writeFile("Localized_ja", "\"TXT_OK\" = \"はい\";\n\"LINK_FB\" = \"http://x\";\n");
    writeFile("Localized_en", "\"TXT_OK\" = \"OK\";\n");
    EXPECT_EQ(LocalizedString("TXT_OK"), "はい");
    EXPECT_EQ(LocalizedString("MISSING_KEY"), "MISSING_KEY");
    EXPECT_EQ(LocalizedString("LINK_FB"), "LINK_FB");
}

TEST_F(LocalizedStringTest, KoreanReadsTheEnglishTable) {
    // The Japanese table is written too, so that a fall back to it would show up as a different
    // text.
    writeFile("Localized_ja", "\"TXT_OK\" = \"はい\";\n");
    writeFile("Localized_en", "\"TXT_OK\" = \"OK\";\n");
    Language::setDeviceLocale("ko", "KR");
    EXPECT_EQ(LocalizedString("TXT_OK"), "OK");
}

TEST_F(LocalizedStringTest, AnEmptyTableIsReadAgainAtTheNextLookup) {
    // No table has been written yet, so this lookup finds nothing and must not fix the empty
    // result for later ones.
    EXPECT_EQ(LocalizedString("TXT_OK"), "TXT_OK");
    writeFile("Localized_ja", "\"TXT_OK\" = \"はい\";\n");
    EXPECT_EQ(LocalizedString("TXT_OK"), "はい");
    // A full table is kept for the run.
    writeFile("Localized_ja", "\"TXT_OK\" = \"changed\";\n");
    EXPECT_EQ(LocalizedString("TXT_OK"), "はい");
}

struct BadTable {
    const char* name;
    std::function<std::string()> contents;  // nullopt-like: empty function = no file
};

class LocalizedStringBadInputTest : public FrameTest,
                                    public ::testing::WithParamInterface<BadTable> {};

std::string binaryBytes() {
    std::string bytes;
    // 131 is odd, so the low byte runs through all 256 values before repeating, 16 times in 4096
    // bytes. The data thus holds line breaks, quotes, equals signs and NULs, and is the same on
    // each run.
    for (int i = 0; i < 4096; ++i) {
        bytes.push_back(static_cast<char>((i * 131 + 7) & 0xff));
    }
    return bytes;
}

// A null function means that no file is written, whereas Empty writes a file of no bytes. NulBytes
// passes its length of 6, as a string built from the bare literal would end at the first NUL.
INSTANTIATE_TEST_SUITE_P(
    Files, LocalizedStringBadInputTest,
    ::testing::Values(BadTable{"Missing", nullptr}, BadTable{"Empty", [] { return std::string(); }},
                      BadTable{"Binary", binaryBytes},
                      BadTable{"NulBytes", [] { return std::string("\0\0=\0\n\0", 6); }},
                      BadTable{"MegabyteLines",
                               [] {
                                   // The first line is 1,048,576 characters without an equals
                                   // sign; the second has a key of that length and a value made of
                                   // equals signs alone.
                                   return std::string(1 << 20, 'x') + "\n\"" +
                                          std::string(1 << 20, 'k') + "\" = \"" +
                                          std::string(1 << 20, '=') + "\";\n";
                               }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_P(LocalizedStringBadInputTest, LookupsStillAnswerTheKey) {
    // An empty std::function tests false; calling it would throw std::bad_function_call.
    if (GetParam().contents) {
        writeFile("Localized_ja", GetParam().contents());
    }
    EXPECT_EQ(LocalizedString("CANCEL_TEXT"), "CANCEL_TEXT");
}

TEST_F(LocalizedStringTest, AMegabyteEntryIsKeptWhole) {
    const std::string big(1 << 20, 'v');
    // The short entry after the long one shows that reading goes on correctly past a line of over
    // a megabyte.
    writeFile("Localized_ja", "\"BIG\" = \"" + big + "\";\n\"TXT_OK\" = \"OK\";\n");
    EXPECT_EQ(LocalizedString("BIG"), big);
    EXPECT_EQ(LocalizedString("TXT_OK"), "OK");
}

struct FillCase {
    const char* name;
    std::string format;
    std::vector<std::string> values;
    std::string filled;
};

class FillPlaceholdersTest : public ::testing::TestWithParam<FillCase> {};

// Values left over when the places run out are appended, so "%s" with a and b gives "ab". Filling
// does not scan inserted text again: with the values "%s" and "x", a second scan would put x into
// the first place instead of the second.
INSTANTIATE_TEST_SUITE_P(
    Places, FillPlaceholdersTest,
    ::testing::Values(
        FillCase{"One", "所持金 %s", {"100円"}, "所持金 100円"},
        FillCase{
            "TwoInOrder", "%s個売れました（%s）", {"3", "8,770円"}, "3個売れました（8,770円）"},
        FillCase{"NoPlaceAppends", "返済", {" 37%"}, "返済 37%"},
        FillCase{"MoreValuesThanPlaces", "%s", {"a", "b"}, "ab"},
        FillCase{"AValueHoldingAPlaceIsNotFilledAgain", "%s and %s", {"%s", "x"}, "%s and x"},
        FillCase{"NoValues", "%s left", {}, "%s left"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_P(FillPlaceholdersTest, FillsThePlacesInOrder) {
    const FillCase& c = GetParam();
    std::string filled;
    // The length of a braced list is fixed where it is written, so each count has its own call.
    // The last branch passes exactly two values; a case with three would need another branch.
    switch (c.values.size()) {
        case 0:
            filled = FillPlaceholders(c.format, {});
            break;
        case 1:
            filled = FillPlaceholders(c.format, {c.values[0]});
            break;
        default:
            filled = FillPlaceholders(c.format, {c.values[0], c.values[1]});
            break;
    }
    EXPECT_EQ(filled, c.filled);
}

TEST_F(LocalizedStringTest, MoneyFollowsTheTablesFormWithGroupedDigits) {
    writeFile("Localized_ja", "\"MONEY_AMOUNT\" = \"%s円\";\n\"LEFT\" = \"所持金 %s\";\n");
    EXPECT_EQ(AmountText::money(0), "0円");
    EXPECT_EQ(AmountText::money(999), "999円");
    EXPECT_EQ(AmountText::money(1000), "1,000円");
    EXPECT_EQ(AmountText::money(-3000000), "-3,000,000円");
    // The smallest 64-bit value is written as a subtraction because 9223372036854775808 does not
    // fit a long long literal. Its magnitude has no positive counterpart in that type, so
    // formatting by plain negation would overflow.
    EXPECT_EQ(AmountText::money(-9223372036854775807LL - 1), "-9,223,372,036,854,775,808円");
    EXPECT_EQ(LocalizedFormat("LEFT", {AmountText::money(1234)}), "所持金 1,234円");
}

}  // namespace
