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

std::string& edition() {
    static std::string code;
    return code;
}

}  // namespace

void Language::setDeviceLocale(const std::string& language, const std::string& country) {
    languageCode() = language;
    countryCode() = country;
}

void Language::setDeviceLocaleFromText(const std::string& locale) {
    std::string text = locale.substr(0, locale.find_first_of(".@"));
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

bool Language::isEditionCode(const std::string& code) {
    return code == "ja" || code == "zh_TW" || code == "zh_CN" || code == "en";
}

void Language::setEdition(const std::string& code) {
    edition() = isEditionCode(code) ? code : std::string();
}

const std::string& Language::getEdition() {
    return edition();
}

int Language::getLanguageType() {
    const std::string& code = edition();
    if (code == "ja") {
        return JAPANESE_OR_OTHER;
    }
    if (code == "zh_TW") {
        return TRADITIONAL_CHINESE;
    }
    if (code == "zh_CN") {
        return SIMPLIFIED_CHINESE;
    }
    if (code == "en") {
        return ENGLISH;
    }
    return getDeviceLanguageType();
}

bool Language::deviceHasOwnEdition() {
    return isJapanese() || languageCode() == "zh";
}

int Language::getDeviceLanguageType() {
    if (languageCode() != "zh") {
        return JAPANESE_OR_OTHER;
    }
    const std::string& country = countryCode();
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
        case ENGLISH:
            return "Localized_en";
        default:
            return isJapanese() ? "Localized_ja" : "Localized_en";
    }
}

std::string Language::getImageSuffix() {
    switch (getLanguageType()) {
        case TRADITIONAL_CHINESE:
            return "_cht";
        case SIMPLIFIED_CHINESE:
            return "_chs";
        case ENGLISH:
            return "_en";
        default:
            return "";
    }
}

std::string Language::getSharedImageSuffix() {
    return getLanguageType() == ENGLISH ? "_en" : "";
}

std::string Language::getFontName() {
    switch (getLanguageType()) {
        case TRADITIONAL_CHINESE:
            return "fonts/chinese.ttc";
        case SIMPLIFIED_CHINESE:
            return "fonts/simChinese.otf";
        case ENGLISH:
            return "fonts/english.ttf";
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
        case ENGLISH:
            return "Eng";
        default:
            return "Jap";
    }
}

std::string Language::getCatalogFallbackElement() {
    return getLanguageType() == ENGLISH ? "Jap" : "";
}
