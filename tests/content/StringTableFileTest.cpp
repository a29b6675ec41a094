// The four string tables, read line by line with the game's own parser.

#include <gtest/gtest.h>

#include <sstream>

#include "ContentCatalog.h"
#include "TextCheck.h"
#include "engine/render/Utf8.h"
#include "frame/StringTable.h"

namespace {

// Built once, on first use. HoldsEveryKeyTheGameLooksUp checks just these keys, so a key that is
// not listed here goes unnoticed there when a table lacks it.
const std::vector<std::string>& gameKeys() {
    static const std::vector<std::string> keys = {
        "MSG_FB",          "CANCEL_TEXT",       "TXT_OK",       "LINK_FB",
        "MOREAPP_URL_AND", "NOTICE_TEXT",       "INSTALL_TEXT", "SHARE_URL_AND",
        "SHARE_DESC",      "SHARE_DESC_RESULT", "APP_NAME"};
    return keys;
}

// Counts only U+4E00 to U+9FFF, so kana do not pass: 大 (U+5927) gives true, あ (U+3042) false.
bool hasIdeograph(const std::string& text) {
    for (char32_t c : engine::Utf8::decode(text)) {
        if (c >= 0x4E00 && c <= 0x9FFF) {
            return true;
        }
    }
    return false;
}

// The parameter is a file name under assets/strings; contents() gives the raw text, so tests can
// check it before parsing too.
class StringTableFileTest : public ::testing::TestWithParam<const char*> {
protected:
    std::string contents() const {
        return ContentCatalog::readFile(
            ContentCatalog::sourcePath(std::string("assets/strings/") + GetParam()));
    }
};

INSTANTIATE_TEST_SUITE_P(Tables, StringTableFileTest,
                         ::testing::Values("Localized_ja", "Localized_zh", "Localized_sh",
                                           "Localized_en"),
                         [](const auto& testCase) { return std::string(testCase.param); });

TEST_P(StringTableFileTest, HoldsEveryKeyTheGameLooksUp) {
    const StringTable::Entries entries = StringTable::parse(contents());
    for (const std::string& key : gameKeys()) {
        const auto it = entries.find(key);
        // Fatal, because the next line reads through the iterator; an empty value fails the test
        // but lets the loop go on.
        ASSERT_NE(it, entries.end()) << key;
        EXPECT_FALSE(it->second.empty()) << key;
    }
}

// A line the reader skips silently would lose its key; so every line is an entry or a
// comment, and no carriage return sneaks into a value.
TEST_P(StringTableFileTest, EveryLineIsAnEntryOrAComment) {
    const std::string text = contents();
    EXPECT_EQ(text.find('\r'), std::string::npos);
    std::stringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty()) {
            continue;
        }
        // Only a comment that starts in the first column and closes on the same line counts. An
        // indented one, or the first line of a longer one, must parse as an entry or the test
        // fails.
        const bool comment = line.rfind("/*", 0) == 0 && line.find("*/") != std::string::npos;
        std::string key;
        std::string value;
        EXPECT_TRUE(comment || StringTable::parseLine(line, key, value)) << line;
        if (!comment) {
            // Catches both a remark put after an entry and a value that holds an address with its
            // scheme.
            EXPECT_EQ(line.find("//"), std::string::npos) << line;
        }
    }
}

// Forbidding the colon rules out a scheme, and a port number with it; the check of the first
// character rules out an address that begins with slashes.
TEST_P(StringTableFileTest, AddressesGoWithoutTheirScheme) {
    const StringTable::Entries entries = StringTable::parse(contents());
    for (const char* key : {"LINK_FB", "MOREAPP_URL_AND", "SHARE_URL_AND"}) {
        const std::string& address = entries.at(key);
        EXPECT_EQ(address.find(':'), std::string::npos) << key << " " << address;
        EXPECT_EQ(address.find(' '), std::string::npos) << key << " " << address;
        EXPECT_NE(address.find('.'), std::string::npos) << key << " " << address;
        EXPECT_NE(address.front(), '/') << key << " " << address;
    }
}

TEST_P(StringTableFileTest, TheResultShareBeginsWithTheNamePlaceholder) {
    const std::string text = StringTable::parse(contents()).at("SHARE_DESC_RESULT");
    EXPECT_EQ(text.rfind("#nnn#", 0), 0u) << text;
    EXPECT_GT(text.size(), 5u);
}

TEST_P(StringTableFileTest, TextsAreInTheTablesLanguage) {
    const StringTable::Entries entries = StringTable::parse(contents());
    const std::string name = GetParam();
    for (const char* key : {"MSG_FB", "SHARE_DESC", "APP_NAME"}) {
        const std::string& text = entries.at(key);
        if (name == "Localized_ja") {
            EXPECT_TRUE(textcheck::hasKana(text)) << key;
        } else if (name == "Localized_en") {
            // For readable UTF-8 this holds only when the text is plain ASCII: a letter is one
            // byte and one unit, but é is two bytes and one unit, and あ three bytes and two units.
            EXPECT_EQ(textcheck::halfUnits(text), static_cast<int>(text.size())) << key;
        } else {
            // Both checks are needed, as English text has no kana either. Traditional and
            // simplified tables get the same test.
            EXPECT_FALSE(textcheck::hasKana(text)) << key;
            EXPECT_TRUE(hasIdeograph(text)) << key;
        }
    }
}

}  // namespace
