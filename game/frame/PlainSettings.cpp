/*
 * Lists the unsigned settings with their kinds and limits, and checks a stored type and text value
 * against one entry. The meaning of the limits depends on the kind: a number range for Int, a byte
 * count for Text, while Bool is compared with "0" and "1" directly. admits writes the reason only
 * when it refuses and leaves it untouched otherwise.
 */
#include "frame/PlainSettings.h"

#include <cerrno>
#include <cstdlib>

const std::vector<PlainSetting>& PlainSettings::ofTheGame() {
    using Kind = PlainSetting::Kind;
    static const std::vector<PlainSetting> settings = {
        {"KEY_SOUND", Kind::Bool, 0, 1},
        {"DIALOG_FB_LAST_TIME", Kind::Int, 0, LATEST_TIME},
        {"device_id", Kind::Int, INT32_MIN, INT32_MAX},
        {"HOUSE_ADS_LINK", Kind::Text, 0, MAX_VALUE_BYTES},
        {"HOUSE_ADS_IMAGE_LINK", Kind::Text, 0, MAX_VALUE_BYTES},
        {"HOUSE_ADS_FREQ", Kind::Int, INT32_MIN, INT32_MAX},
        {"HOUSE_ADS_DOWNLOAD_FLAG", Kind::Bool, 0, 1},
        {"HOUSE_ADS_LAST_TIME", Kind::Int, 0, LATEST_TIME},
        {"DIALOG_ADS_LAST_TIME", Kind::Int, 0, LATEST_TIME},
        // The last time the game was left, in seconds as text: the away summary's start.
        {"AWAY_LAST_SEEN", Kind::Text, 0, 20},
    };
    return settings;
}

const char* PlainSettings::typeOf(PlainSetting::Kind kind) {
    switch (kind) {
        case PlainSetting::Kind::Bool:
            return "bool";
        case PlainSetting::Kind::Int:
            return "int";
        case PlainSetting::Kind::Text:
            break;
    }
    return "string";
}

bool PlainSettings::admits(const PlainSetting& setting, const std::string& type,
                           const std::string& value, std::string& why) {
    // The type has to match exactly before the value is looked at, so "1" stored as "int" is
    // refused for a Bool setting.
    if (type != typeOf(setting.kind)) {
        why = std::string("of type ") + type + ", where " + typeOf(setting.kind) +
              " is expected";
        return false;
    }
    switch (setting.kind) {
        case PlainSetting::Kind::Bool:
            if (value != "0" && value != "1") {
                why = "out of range (0 or 1 expected)";
                return false;
            }
            return true;
        case PlainSetting::Kind::Int: {
            char* end = nullptr;
            // strtoll sets errno on overflow but does not clear it on success, so an older error
            // would otherwise refuse a good number.
            errno = 0;
            const long long number = std::strtoll(value.c_str(), &end, 10);
            // Each test catches a different case: strtoll reads an empty text as 0, stops at the
            // "a" of "12a", and clamps a number too large for 64 bits while setting errno. Only
            // then do the setting's own limits count, so "-1" is refused where the least is 0.
            if (value.empty() || *end != '\0' || errno != 0 || number < setting.least ||
                number > setting.most) {
                why = "out of range (" + std::to_string(setting.least) + " to " +
                      std::to_string(setting.most) + " expected)";
                return false;
            }
            return true;
        }
        case PlainSetting::Kind::Text:
            // The length is counted in bytes, not characters: a Japanese character usually takes
            // three in UTF-8. The content of a text is not examined.
            if (value.size() > static_cast<size_t>(setting.most)) {
                why = "out of range (at most " + std::to_string(setting.most) + " bytes)";
                return false;
            }
            return true;
    }
    return false;
}
