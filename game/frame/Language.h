#pragma once
// The device language as the game distinguishes it, and the game's edition. The host reports
// the device's language and country codes once at start-up (tests set them directly). The
// edition is the language the game is played in when the player (or the command line) chose
// one; without a choice the device language decides, as it always did. Everything that
// depends on the game's language (image suffixes, fonts, catalog text elements, the string
// table) asks here; what depends on the device itself (the advertising networks, the login)
// asks `isJapanese()`, which an edition does not change.

#include <string>

class Language {
public:
    // Language types.
    static constexpr int JAPANESE_OR_OTHER = 0;
    static constexpr int TRADITIONAL_CHINESE = 1;
    static constexpr int SIMPLIFIED_CHINESE = 2;
    static constexpr int ENGLISH = 3;

    // Codes as the platform gives them, e.g. ("zh", "TW"); case-sensitive as reported.
    static void setDeviceLocale(const std::string& languageCode, const std::string& countryCode);
    // Parses a locale text such as "zh_TW.UTF-8", "zh-HK", "ja" or "en_US" into the two codes.
    static void setDeviceLocaleFromText(const std::string& locale);
    static const std::string& getLanguageCode();
    static const std::string& getCountryCode();

    // Edition codes: "ja", "zh_TW", "zh_CN", "en". Any other text (the empty one included)
    // leaves the language to the device.
    static bool isEditionCode(const std::string& code);
    static void setEdition(const std::string& code);
    // The edition in force, or "" when the device decides.
    static const std::string& getEdition();

    // 0 Japanese (and every other device language without an edition), 1 traditional
    // Chinese, 2 simplified Chinese, 3 English (only by edition).
    static int getLanguageType();
    // The type the device language alone gives (0, 1 or 2).
    static int getDeviceLanguageType();
    // True when the device language is one the game was first written for (Japanese or
    // Chinese): such a device never needs to be asked for a language.
    static bool deviceHasOwnEdition();
    // Only the "ja" device language counts; other languages also have type 0 but are not
    // Japanese. The edition does not change it.
    static bool isJapanese();
    // "Localized_ja", "Localized_zh", "Localized_sh" or "Localized_en".
    static std::string getStringTableName();
    // "", "_cht", "_chs" or "_en".
    static std::string getImageSuffix();
    // The suffix of images whose words the Japanese and Chinese games share: "_en" in
    // English, "" otherwise.
    static std::string getSharedImageSuffix();
    static std::string getFontName();
    // The font of a language type (0 to 3), and of an edition code (the device's for "").
    static std::string getFontNameOf(int languageType);
    static std::string getFontNameOfEdition(const std::string& code);
    // Child element of a localized catalog field: "Jap", "Chi", "Sim" or "Eng".
    static std::string getCatalogTextElement();
    // Catalog element used where the language's own is missing: "Jap" for English (the
    // catalogs are translated entry by entry), "" for the others.
    static std::string getCatalogFallbackElement();
};
