/*
 * Checks how a device's language and country decide the language type, string table, image suffix,
 * font and catalog element, and how a locale text is split into those two codes. Both suites are
 * tables of cases: a test sets the locale through Language's static functions, then reads the
 * results back through its static getters. Because that locale is shared by the whole process,
 * both fixtures put Japanese back after each case.
 */
#include "frame/Language.h"

#include <gtest/gtest.h>

namespace {

struct LanguageCase {
    const char* name;
    std::string language;
    std::string country;
    int type;
    bool japanese;
    std::string table;
    std::string suffix;
    std::string font;
    std::string element;
};

class LanguageTableTest : public ::testing::TestWithParam<LanguageCase> {
protected:
    // Runs even when an expectation failed, so a case's locale cannot leak into later tests that
    // expect Japanese.
    void TearDown() override { Language::setDeviceLocale("ja", "JP"); }
};

// The country matters only together with "zh": "XTWX" still gives type 1 because it contains TW,
// no country gives type 2, and "en" with TW stays at type 0. Type 0 is shared by Japanese, English
// and Korean, so the type alone does not tell which string table applies; Japanese reads
// Localized_ja and the other two read Localized_en.
INSTANTIATE_TEST_SUITE_P(
    Devices, LanguageTableTest,
    ::testing::Values(LanguageCase{"Japanese", "ja", "JP", 0, true, "Localized_ja", "",
                                   "fonts/japanese.ttc", "Jap"},
                      LanguageCase{"Taiwan", "zh", "TW", 1, false, "Localized_zh", "_cht",
                                   "fonts/chinese.ttc", "Chi"},
                      LanguageCase{"HongKong", "zh", "HK", 1, false, "Localized_zh", "_cht",
                                   "fonts/chinese.ttc", "Chi"},
                      LanguageCase{"ChinaMainland", "zh", "CN", 2, false, "Localized_sh", "_chs",
                                   "fonts/simChinese.otf", "Sim"},
                      LanguageCase{"ChineseNoCountry", "zh", "", 2, false, "Localized_sh", "_chs",
                                   "fonts/simChinese.otf", "Sim"},
                      LanguageCase{"CountryContainingTW", "zh", "XTWX", 1, false, "Localized_zh",
                                   "_cht", "fonts/chinese.ttc", "Chi"},
                      LanguageCase{"English", "en", "US", 0, false, "Localized_en", "",
                                   "fonts/japanese.ttc", "Jap"},
                      LanguageCase{"Korean", "ko", "KR", 0, false, "Localized_en", "",
                                   "fonts/japanese.ttc", "Jap"},
                      LanguageCase{"TaiwanCountryOtherLanguage", "en", "TW", 0, false,
                                   "Localized_en", "", "fonts/japanese.ttc", "Jap"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_P(LanguageTableTest, ChoosesTypeTableSuffixFontAndCatalogElement) {
    const LanguageCase& c = GetParam();
    Language::setDeviceLocale(c.language, c.country);
    EXPECT_EQ(Language::getLanguageType(), c.type);
    EXPECT_EQ(Language::isJapanese(), c.japanese);
    EXPECT_EQ(Language::getStringTableName(), c.table);
    EXPECT_EQ(Language::getImageSuffix(), c.suffix);
    EXPECT_EQ(Language::getFontName(), c.font);
    EXPECT_EQ(Language::getCatalogTextElement(), c.element);
}

struct LocaleText {
    std::string text;
    std::string language;
    std::string country;
};

class LocaleTextTest : public ::testing::TestWithParam<LocaleText> {
protected:
    void TearDown() override { Language::setDeviceLocale("ja", "JP"); }
};

// Either "_" or "-" separates the codes, and whatever follows the country is dropped:
// "en_US.UTF-8@euro" gives "en" and "US". Without a separator the country is empty, and an empty
// text leaves both codes empty.
INSTANTIATE_TEST_SUITE_P(Forms, LocaleTextTest,
                         ::testing::Values(LocaleText{"zh_TW.UTF-8", "zh", "TW"},
                                           LocaleText{"zh-HK", "zh", "HK"},
                                           LocaleText{"ja", "ja", ""},
                                           LocaleText{"en_US.UTF-8@euro", "en", "US"},
                                           LocaleText{"C", "C", ""}, LocaleText{"", "", ""}));

TEST_P(LocaleTextTest, SplitsLanguageAndCountry) {
    Language::setDeviceLocaleFromText(GetParam().text);
    EXPECT_EQ(Language::getLanguageCode(), GetParam().language);
    EXPECT_EQ(Language::getCountryCode(), GetParam().country);
}

}  // namespace
