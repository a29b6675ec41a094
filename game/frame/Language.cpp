/*
 * Decides which language the game runs in and names the assets that go with it. The host reports
 * the device's locale, and a chosen edition, when there is one, overrides it in getLanguageType.
 * The string table, image suffix, font and catalog element all derive from that type on each call,
 * so a change takes effect at the next query, though callers that keep a result must ask again.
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

std::string& edition() {
    // Empty means no edition is chosen and the device decides.
    static std::string code;
    return code;
}

}  // namespace

void Language::setDeviceLocale(const std::string& language, const std::string& country) {
    languageCode() = language;
    countryCode() = country;
}

void Language::setDeviceLocaleFromText(const std::string& locale) {
    // The encoding or modifier is cut first, then the text is split at the first separator:
    // "ja_JP.UTF-8" gives "ja" and "JP", and "zh-Hant_TW" gives "zh" and "Hant_TW".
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

namespace {

// The language type of an edition code; -1 for a text that is no edition.
int typeOfEdition(const std::string& code) {
    // The match is exact, so "zh-TW" or an empty text gives -1.
    if (code == "ja") {
        return Language::JAPANESE_OR_OTHER;
    }
    if (code == "zh_TW") {
        return Language::TRADITIONAL_CHINESE;
    }
    if (code == "zh_CN") {
        return Language::SIMPLIFIED_CHINESE;
    }
    if (code == "en") {
        return Language::ENGLISH;
    }
    return -1;
}

}  // namespace

bool Language::isEditionCode(const std::string& code) {
    return typeOfEdition(code) >= 0;
}

void Language::setEdition(const std::string& code) {
    // An unknown code also removes an edition set earlier, which returns the choice to the device.
    edition() = isEditionCode(code) ? code : std::string();
}

const std::string& Language::getEdition() {
    return edition();
}

int Language::getLanguageType() {
    const int type = typeOfEdition(edition());
    return type >= 0 ? type : getDeviceLanguageType();
}

bool Language::deviceHasOwnEdition() {
    // Reads only the device's language, so a chosen edition does not change the answer.
    return isJapanese() || languageCode() == "zh";
}

int Language::getDeviceLanguageType() {
    // The device never yields ENGLISH: an "en" device has type 0 until the English edition is
    // chosen.
    if (languageCode() != "zh") {
        return JAPANESE_OR_OTHER;
    }
    const std::string& country = countryCode();
    // The country is searched rather than compared, because it may carry a script as in "Hant_TW".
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
            // Type 0 also covers other device languages: a French device without an edition gets
            // English texts, yet the Japanese font and unsuffixed images.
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
    // Chinese uses the unsuffixed shared images, unlike in getImageSuffix.
    return getLanguageType() == ENGLISH ? "_en" : "";
}

std::string Language::getFontName() {
    return getFontNameOf(getLanguageType());
}

// These paths must stay equal to those in FontFaces::registerAll, which ties the collection faces
// and the fallback to them.
std::string Language::getFontNameOf(int languageType) {
    switch (languageType) {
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

std::string Language::getFontNameOfEdition(const std::string& code) {
    const int type = typeOfEdition(code);
    // An unknown code takes the device's font, even while another edition is in force.
    return getFontNameOf(type >= 0 ? type : getDeviceLanguageType());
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
    // Empty means there is no second element to try.
    return getLanguageType() == ENGLISH ? "Jap" : "";
}
