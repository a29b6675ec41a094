/*
 * Keeps the device's two locale codes and derives the language-dependent names from them. The
 * getters work from the current codes on each call, with getLanguageType() as the shared decision.
 * Game::init() copies the font and suffix, so the locale must be set before it; a later change
 * would not reach those copies.
 */
#include "frame/Language.h"

namespace {

// Until the host reports otherwise the game runs in Japanese, its own language.
std::string& languageCode() {
    static std::string code = "ja";
    return code;
}

std::string& countryCode() {
    static std::string code = "JP";
    return code;
}

}  // namespace

void Language::setDeviceLocale(const std::string& language, const std::string& country) {
    languageCode() = language;
    countryCode() = country;
}

void Language::setDeviceLocaleFromText(const std::string& locale) {
    // Drops an encoding or modifier: "zh_TW.UTF-8" becomes "zh_TW". With neither present,
    // find_first_of gives npos and substr keeps the whole text.
    std::string text = locale.substr(0, locale.find_first_of(".@"));
    // Only the first separator splits, so "zh-Hant-TW" gives the language "zh" and the country
    // "Hant-TW".
    const size_t separator = text.find_first_of("_-");
    if (separator == std::string::npos) {
        setDeviceLocale(text, "");
    } else {
        setDeviceLocale(text.substr(0, separator), text.substr(separator + 1));
    }
}

const std::string& Language::getLanguageCode() {
    return languageCode();
}

const std::string& Language::getCountryCode() {
    return countryCode();
}

int Language::getLanguageType() {
    if (languageCode() != "zh") {
        return JAPANESE_OR_OTHER;
    }
    const std::string& country = countryCode();
    // Searches inside the code rather than comparing it, so "Hant-TW" still counts as TW. Chinese
    // with an empty country falls through to simplified.
    if (country.find("HK") != std::string::npos || country.find("TW") != std::string::npos) {
        return TRADITIONAL_CHINESE;
    }
    return SIMPLIFIED_CHINESE;
}

bool Language::isJapanese() {
    return languageCode() == "ja";
}

std::string Language::getStringTableName() {
    switch (getLanguageType()) {
        case TRADITIONAL_CHINESE:
            return "Localized_zh";
        case SIMPLIFIED_CHINESE:
            return "Localized_sh";
        default:
            // Type 0 covers two tables: a French device shares the Japanese font and images but
            // reads the English texts.
            return isJapanese() ? "Localized_ja" : "Localized_en";
    }
}

std::string Language::getImageSuffix() {
    switch (getLanguageType()) {
        case TRADITIONAL_CHINESE:
            return "_cht";
        case SIMPLIFIED_CHINESE:
            return "_chs";
        default:
            return "";
    }
}

std::string Language::getFontName() {
    switch (getLanguageType()) {
        case TRADITIONAL_CHINESE:
            return "fonts/chinese.ttc";
        case SIMPLIFIED_CHINESE:
            return "fonts/simChinese.otf";
        default:
            return "fonts/japanese.ttc";
    }
}

std::string Language::getCatalogTextElement() {
    switch (getLanguageType()) {
        case TRADITIONAL_CHINESE:
            return "Chi";
        case SIMPLIFIED_CHINESE:
            return "Sim";
        default:
            return "Jap";
    }
}
