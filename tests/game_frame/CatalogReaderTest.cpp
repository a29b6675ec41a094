/*
 * Checks CatalogReader from loading a document, by file or from text, through stepping over its
 * entries to reading their fields. The reader owns the parsed document and the static helpers work
 * on element pointers into it, so a reader must outlive the entries taken from it. Localised reads
 * also depend on the process-wide language settings, which some tests change midway. Tables at the
 * end pin down number parsing and the refusal of broken files.
 */
#include "frame/CatalogReader.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <climits>

#include "FrameTestSupport.h"
#include "frame/Language.h"

namespace {

// Shaped to catch shortcuts in walking: comments and loose text sit between entries, a header
// precedes the first product, and an element with another name stands between two products.
const char* const CATALOG = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- a comment before the root -->
<products>
  <header>ignored</header>
  <product>
    <ID>1</ID>
    <Price> 120yen</Price>
    <Name><Jap>ショートケーキ</Jap><Chi>草莓蛋糕</Chi><Sim>草莓蛋糕S</Sim></Name>
    <Desc>  two  spaces &amp; an entity  </Desc>
  </product>
  <!-- comments between entries are skipped -->
  <other>
    <ID>2</ID>
  </other>
  text between entries
  <product>
    <ID>-3</ID>
    <Price>abc</Price>
    <Desc></Desc>
  </product>
</products>
)";

class CatalogReaderTest : public FrameTest {};

TEST_F(CatalogReaderTest, WalksEveryElementAfterTheFirstEntry) {
    writeFile("data/product.xml", CATALOG);
    CatalogReader reader;
    ASSERT_TRUE(reader.load("data/product.xml"));
    std::vector<int> ids;
    // The name only finds the starting point; from there each sibling element counts, whatever it
    // is called. The header comes too early to be visited, but the differently named element with
    // ID 2 is included, giving 3 entries.
    const int count = reader.forEachEntry("product", [&](const tinyxml2::XMLElement& entry) {
        ids.push_back(CatalogReader::readInt(&entry, "ID"));
    });
    EXPECT_EQ(count, 3);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, -3}));
}

TEST_F(CatalogReaderTest, ReadsFieldsAsWritten) {
    CatalogReader reader;
    ASSERT_TRUE(reader.loadFromText(CATALOG));
    const tinyxml2::XMLElement* first = reader.firstEntry("product");
    ASSERT_NE(first, nullptr);
    // Leading space is skipped and reading stops at the first non-digit, so " 120yen" gives 120.
    EXPECT_EQ(CatalogReader::readInt(first, "Price"), 120);
    // Text keeps its outer and inner spaces, while the entity is decoded to a plain ampersand.
    EXPECT_EQ(CatalogReader::readText(first, "Desc"), "  two  spaces & an entity  ");
    // Two steps from the first product lead over the comment, the differently named element and
    // the loose text to the last product.
    const tinyxml2::XMLElement* third = CatalogReader::nextEntry(CatalogReader::nextEntry(first));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(CatalogReader::readInt(third, "Price"), 0);
    // An empty field and a missing one read alike, as empty text or 0, so callers cannot tell them
    // apart by these functions.
    EXPECT_EQ(CatalogReader::readText(third, "Desc"), "");
    EXPECT_EQ(CatalogReader::readText(third, "Missing"), "");
    EXPECT_EQ(CatalogReader::readInt(third, "Missing"), 0);
    EXPECT_EQ(CatalogReader::readLocalizedText(third, "Name"), "");
}

TEST_F(CatalogReaderTest, LocalizedFieldsFollowTheLanguageType) {
    CatalogReader reader;
    ASSERT_TRUE(reader.loadFromText(CATALOG));
    const tinyxml2::XMLElement* first = reader.firstEntry("product");
    EXPECT_EQ(CatalogReader::readLocalizedText(first, "Name"), "ショートケーキ");
    Language::setDeviceLocale("zh", "TW");
    EXPECT_EQ(CatalogReader::readLocalizedText(first, "Name"), "草莓蛋糕");
    Language::setDeviceLocale("zh", "CN");
    EXPECT_EQ(CatalogReader::readLocalizedText(first, "Name"), "草莓蛋糕S");
    Language::setDeviceLocale("en", "GB");
    // This catalogue has no Eng element, so an English device is shown the Japanese name.
    EXPECT_EQ(CatalogReader::readLocalizedText(first, "Name"), "ショートケーキ");
}

TEST_F(CatalogReaderTest, EnglishReadsEngAndFallsBackToJapaneseWhereNotTranslated) {
    CatalogReader reader;
    ASSERT_TRUE(reader.loadFromText(R"(<products><product>
        <Name><Jap>ショートケーキ</Jap><Chi>草莓蛋糕</Chi><Sim>S</Sim><Eng>Shortcake</Eng></Name>
        <Desc><Jap>ふわふわ</Jap><Eng></Eng></Desc>
        <HintDesc><Jap>焼く</Jap></HintDesc></product></products>)"));
    const tinyxml2::XMLElement* entry = reader.firstEntry("product");
    Language::setDeviceLocale("en", "GB");
    // The device locale and the edition are separate settings, and English texts are expected here
    // with both set to English.
    Language::setEdition("en");
    EXPECT_EQ(CatalogReader::readLocalizedText(entry, "Name"), "Shortcake");
    // The Eng element exists but is empty, which counts as not translated. The next field has no
    // Eng element at all, and both must give the Japanese text.
    EXPECT_EQ(CatalogReader::readLocalizedText(entry, "Desc"), "ふわふわ");
    EXPECT_EQ(CatalogReader::readLocalizedText(entry, "HintDesc"), "焼く");
    // Only English falls back: a Chinese field never shows Japanese.
    Language::setEdition("zh_TW");
    EXPECT_EQ(CatalogReader::readLocalizedText(entry, "Desc"), "");
    // The device locale is still English here, so this also shows that the edition takes
    // precedence over it.
    Language::setEdition("ja");
    EXPECT_EQ(CatalogReader::readLocalizedText(entry, "Name"), "ショートケーキ");
    // The edition is static and would otherwise carry over into whatever test runs next.
    Language::setEdition("");
}

TEST_F(CatalogReaderTest, AListWithoutItsFirstEntryNameIsEmpty) {
    CatalogReader reader;
    ASSERT_TRUE(reader.loadFromText("<root><a/><b/></root>"));
    // Without an entry of the requested name there is no starting point, so the siblings a and b
    // are not visited either.
    EXPECT_EQ(reader.firstEntry("product"), nullptr);
    EXPECT_EQ(reader.forEachEntry("product", [](const tinyxml2::XMLElement&) {}), 0);
}

// Pairs a field's text with the int that parseInt must make of it.
struct IntCase {
    std::string text;
    int value;
};

class CatalogIntTest : public ::testing::TestWithParam<IntCase> {};

// One sign is allowed and a digit must follow it directly, so "- 3" gives 0 while "-15x" gives
// -15. Values beyond the int range stop at INT_MAX or INT_MIN instead of wrapping round.
INSTANTIATE_TEST_SUITE_P(
    LeadingDigits, CatalogIntTest,
    ::testing::Values(IntCase{"42", 42}, IntCase{"  \t\n7", 7}, IntCase{"-15x", -15},
                      IntCase{"+8", 8}, IntCase{"12.9", 12}, IntCase{"", 0}, IntCase{"x1", 0},
                      IntCase{"-", 0}, IntCase{"- 3", 0}, IntCase{"2147483647", INT_MAX},
                      IntCase{"99999999999999999999", INT_MAX}, IntCase{"-2147483648", INT_MIN},
                      IntCase{"-99999999999999", INT_MIN}));

TEST_P(CatalogIntTest, ReadsLeadingDigits) {
    EXPECT_EQ(CatalogReader::parseInt(GetParam().text), GetParam().value);
}

// The same pairing for parseLongLong, with the expected value held in 64 bits.
struct LongCase {
    std::string text;
    long long value;
};

class CatalogLongTest : public ::testing::TestWithParam<LongCase> {};

// The 64-bit reading of the same rule: past 2^31 it goes on, at the 64-bit limits it stops.
INSTANTIATE_TEST_SUITE_P(LeadingDigits, CatalogLongTest,
                         ::testing::Values(LongCase{"9999999999", 9999999999LL},
                                           LongCase{"2147483648", 2147483648LL},
                                           LongCase{" 12a", 12}, LongCase{"-5", -5},
                                           LongCase{"", 0},
                                           LongCase{"9223372036854775807", LLONG_MAX},
                                           LongCase{"9223372036854775808", LLONG_MAX},
                                           LongCase{"-9223372036854775808", LLONG_MIN},
                                           LongCase{std::string(100000, '9'), LLONG_MAX},
                                           LongCase{"-" + std::string(100000, '9'), LLONG_MIN}));

TEST_P(CatalogLongTest, ReadsLeadingDigitsIn64Bits) {
    // The rows of 100000 nines check that the limit holds for any length of digits, not only for
    // values just past the edge.
    EXPECT_EQ(CatalogReader::parseLongLong(GetParam().text), GetParam().value);
}

struct BadCatalog {
    const char* name;
    std::function<std::string()> contents;  // empty: no file at all
};

// Builds well-formed XML in a loop, without recursion, so its depth is the only ground for
// refusing it.
std::string deeplyNested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += "<product>";
    }
    for (int i = 0; i < depth; ++i) {
        text += "</product>";
    }
    return "<root>" + text + "</root>";
}

class CatalogBadInputTest : public FrameTest, public ::testing::WithParamInterface<BadCatalog> {};

// A null function stands for a missing file, whereas Empty writes a file of zero bytes. Binary
// passes its length of 10 explicitly, because a string built from the literal alone would stop at
// the first zero byte.
INSTANTIATE_TEST_SUITE_P(
    Files, CatalogBadInputTest,
    ::testing::Values(BadCatalog{"Missing", nullptr},
                      BadCatalog{"Empty", [] { return std::string(); }},
                      BadCatalog{"NotXml", [] { return std::string("ID=1, Name=cake\n"); }},
                      BadCatalog{"Truncated",
                                 [] { return std::string("<root><product><ID>1</ID>"); }},
                      BadCatalog{"Binary", [] { return std::string("\x89PNG\r\n\x1a\n\0\0", 10); }},
                      BadCatalog{"DeeplyNested", [] { return deeplyNested(100000); }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_P(CatalogBadInputTest, GivesNoEntriesAndNoCrash) {
    // An empty std::function tests as false, so the missing-file case skips the write.
    if (GetParam().contents) {
        writeFile("data/bad.xml", GetParam().contents());
    }
    CatalogReader reader;
    EXPECT_FALSE(reader.load("data/bad.xml"));
    // A reader whose load failed must remain usable and simply report no entries.
    EXPECT_EQ(reader.forEachEntry("product", [](const tinyxml2::XMLElement&) {}), 0);
}

}  // namespace
