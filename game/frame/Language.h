#pragma once
// The device language as the game distinguishes it. The host reports the device's language
// and country codes once at start-up (tests set them directly); everything that depends on
// the language (image suffixes, fonts, catalog text elements, the string table) asks here.

#include <string>

class Language {
public:
    // Language types.
    static constexpr int JAPANESE_OR_OTHER = 0;
    static constexpr int TRADITIONAL_CHINESE = 1;
    static constexpr int SIMPLIFIED_CHINESE = 2;

    // Codes as the platform gives them, e.g. ("zh", "TW"); case-sensitive as reported.
    static void setDeviceLocale(const std::string& languageCode, const std::string& countryCode);
    // Parses a locale text such as "zh_TW.UTF-8", "zh-HK", "ja" or "en_US" into the two codes.
    static void setDeviceLocaleFromText(const std::string& locale);
    static const std::string& getLanguageCode();
    static const std::string& getCountryCode();

    // 0 Japanese and every other language, 1 traditional Chinese, 2 simplified Chinese.
    static int getLanguageType();
    // Only the "ja" language counts; other languages also have type 0 but are not Japanese.
    static bool isJapanese();
    // "Localized_ja", "Localized_zh", "Localized_sh" or "Localized_en".
    static std::string getStringTableName();
    // "", "_cht" or "_chs".
    static std::string getImageSuffix();
    static std::string getFontName();
    // Child element of a localized catalog field: "Jap", "Chi" or "Sim".
    static std::string getCatalogTextElement();
};
