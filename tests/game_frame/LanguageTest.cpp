/*
 * Checks how the game's language follows from the device locale, from an edition laid over it, and
 * from a saved or command-line choice. The table tests set a locale, and for editions an edition
 * as well, then read back the values derived from Language's shared state. That state outlives a
 * test, so the fixtures put back ja/JP and, where one was set, clear the edition. The choice tests
 * build on FrameTest because they also need a fresh settings store.
 */
#include "frame/Language.h"

#include <gtest/gtest.h>

#include "FrameTestSupport.h"
#include "engine/services/UserDefault.h"
#include "frame/DataManager.h"
#include "frame/LanguageChoice.h"

namespace {

struct LanguageCase {
    // Becomes part of the test's name through the generator lambda, so it must be unique within
    // the table and made of letters and digits.
    const char* name;
    std::string language;
    std::string country;
    int type;
    // Kept apart from type because type 0 also covers languages without a type of their own:
    // English and Korean devices have type 0 but are not Japanese.
    bool japanese;
    std::string table;
    std::string suffix;
    std::string font;
    std::string element;
};

class LanguageTableTest : public ::testing::TestWithParam<LanguageCase> {
protected:
    void TearDown() override { Language::setDeviceLocale("ja", "JP"); }
};

// Only Chinese looks at the country: one that contains TW, such as XTWX, or is HK gives type 1,
// and anything else, even an empty one, gives type 2. For other languages the country is ignored,
// so en with TW stays type 0. Those devices get the English string table but keep the Japanese
// font, images and catalog element.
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

// Either "_" or "-" parts language from country, and an encoding or modifier from the "." onwards
// is dropped: en_US.UTF-8@euro gives en and US. Without a separator the country stays empty, and
// "C" is passed through as a language code.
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

// An edition decides the game's language over the device's; the device still decides what
// asks whether it is Japanese (the advertising set-up) and the string table of the Japanese
// edition, which is exactly the game a device in that language always had.
struct EditionCase {
    const char* name;
    std::string language;
    std::string edition;
    // 0 to 2 mean the same as in the device table; 3 is reached only through the English edition,
    // since an English device without an edition has type 0.
    int type;
    // Follows the device language and not the edition: the English edition on a ja device still
    // expects true.
    bool japanese;
    std::string table;
    std::string suffix;
    std::string font;
    std::string element;
};

class EditionTableTest : public ::testing::TestWithParam<EditionCase> {
protected:
    void TearDown() override {
        Language::setDeviceLocale("ja", "JP");
        Language::setEdition("");
    }
};

// The ja edition on an en device shows the split: type, font and images are the Japanese ones, but
// the string table stays Localized_en because the device is not Japanese. An unknown edition such
// as "fr" has no effect, so zh falls back to the device rule and gives type 2.
INSTANTIATE_TEST_SUITE_P(
    Editions, EditionTableTest,
    ::testing::Values(EditionCase{"EnglishOnEnglishDevice", "en", "en", 3, false, "Localized_en",
                                  "_en", "fonts/english.ttf", "Eng"},
                      EditionCase{"EnglishOnJapaneseDevice", "ja", "en", 3, true, "Localized_en",
                                  "_en", "fonts/english.ttf", "Eng"},
                      EditionCase{"JapaneseOnEnglishDeviceIsTodaysGame", "en", "ja", 0, false,
                                  "Localized_en", "", "fonts/japanese.ttc", "Jap"},
                      EditionCase{"TraditionalChineseOnKoreanDevice", "ko", "zh_TW", 1, false,
                                  "Localized_zh", "_cht", "fonts/chinese.ttc", "Chi"},
                      EditionCase{"SimplifiedChineseOnJapaneseDevice", "ja", "zh_CN", 2, true,
                                  "Localized_sh", "_chs", "fonts/simChinese.otf", "Sim"},
                      EditionCase{"UnknownEditionLeavesTheDevice", "zh", "fr", 2, false,
                                  "Localized_sh", "_chs", "fonts/simChinese.otf", "Sim"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_P(EditionTableTest, ChoosesTypeTableSuffixFontAndCatalogElement) {
    const EditionCase& c = GetParam();
    // The country is left empty, so a zh device alone would give type 2 and only an edition could
    // lead to type 1 here.
    Language::setDeviceLocale(c.language, "");
    Language::setEdition(c.edition);
    EXPECT_EQ(Language::getLanguageType(), c.type);
    EXPECT_EQ(Language::isJapanese(), c.japanese);
    EXPECT_EQ(Language::getStringTableName(), c.table);
    EXPECT_EQ(Language::getImageSuffix(), c.suffix);
    EXPECT_EQ(Language::getFontName(), c.font);
    EXPECT_EQ(Language::getCatalogTextElement(), c.element);
    // Only the English edition names a second catalog element to fall back on; for the others the
    // fallback is empty.
    EXPECT_EQ(Language::getCatalogFallbackElement(), c.type == 3 ? "Jap" : "");
}

class LanguageChoiceTest : public FrameTest {};

// Who is asked on the first start: only a device in a language the game was not first
// written for, with nothing chosen before, on the command line or saved.
TEST_F(LanguageChoiceTest, AsksOnlyOtherDeviceLanguagesOnTheirFirstStart) {
    Language::setDeviceLocale("ja", "JP");
    EXPECT_FALSE(LanguageChoice::isNeeded());
    Language::setDeviceLocale("zh", "HK");
    EXPECT_FALSE(LanguageChoice::isNeeded());
    Language::setDeviceLocale("en", "US");
    EXPECT_TRUE(LanguageChoice::isNeeded());
    // A command-line edition answers the question by itself. It is cleared again below so that the
    // later checks depend on saved data alone.
    LanguageChoice::setCommandLineEdition("en");
    EXPECT_FALSE(LanguageChoice::isNeeded());
    LanguageChoice::setCommandLineEdition("");
    // A player who saw the opening before editions existed keeps playing as before.
    DataManager::getInstance()->saveData("KEY_OPENING_FLAG", 2);
    EXPECT_FALSE(LanguageChoice::isNeeded());
    // Setting the flag back to 0 brings the question back, so the save that follows is the only
    // thing left that can silence it.
    DataManager::getInstance()->saveData("KEY_OPENING_FLAG", 0);
    EXPECT_TRUE(LanguageChoice::isNeeded());
    LanguageChoice::save("ja");
    EXPECT_FALSE(LanguageChoice::isNeeded());
}

TEST_F(LanguageChoiceTest, TheChoiceIsAPlainSettingAndTheCommandLineWinsAtLaunch) {
    Language::setDeviceLocale("en", "US");
    LanguageChoice::save("zh_TW");
    LanguageChoice::save("fr");  // not an edition: ignored
    EXPECT_EQ(engine::UserDefault::getInstance().getStringForKey("KEY_EDITION", ""), "zh_TW");
    // The choice is written straight to UserDefault without a signature, so DataManager, which
    // reads signed values, gives back the default.
    EXPECT_EQ(DataManager::getInstance()->loadData("KEY_EDITION", ""), "") << "not a signed key";
    // Saving does not change the running language; applyAtLaunch carries the choice into Language,
    // taking the command-line edition first if there is one.
    LanguageChoice::applyAtLaunch();
    EXPECT_EQ(Language::getLanguageType(), Language::TRADITIONAL_CHINESE);
    LanguageChoice::setCommandLineEdition("en");
    LanguageChoice::applyAtLaunch();
    EXPECT_EQ(Language::getLanguageType(), Language::ENGLISH);
    EXPECT_EQ(LanguageChoice::saved(), "zh_TW") << "the command line saves nothing";
    // A saved text that is no edition is as good as none.
    engine::UserDefault::getInstance().setStringForKey("KEY_EDITION", "klingon");
    LanguageChoice::setCommandLineEdition("");
    LanguageChoice::applyAtLaunch();
    // The English edition applied above is gone too, so applyAtLaunch clears the edition when it
    // finds no valid choice.
    EXPECT_EQ(Language::getEdition(), "");
    EXPECT_TRUE(LanguageChoice::isNeeded());
}

}  // namespace
