/*
 * Saves typed settings together with a salted signature, and returns a value other than the
 * caller's default only while that signature still fits. A save stores the value, signs its text
 * form and flushes; a load reads the value, rebuilds the same text and compares signatures. Both
 * directions therefore depend on textOf and signatureOf: a change to either makes settings already
 * on a device load as defaults. The class holds no settings itself, as they live in the engine's
 * UserDefault.
 */
#include "frame/DataManager.h"

#include <cstdarg>
#include <cstdio>
#include <string_view>
#include <vector>

#include "engine/services/UserDefault.h"
#include "frame/BuildSettings.h"
#include "frame/SHA1.h"

namespace {

constexpr size_t FORMAT_BUFFER_SIZE = 102400;

}  // namespace

DataManager* DataManager::getInstance() {
    static DataManager instance;
    return &instance;
}

engine::UserDefault& DataManager::store() {
    return engine::UserDefault::getInstance();
}

std::string DataManager::signatureKeyOf(const std::string& key) {
    return key + "_SHA1";
}

std::string DataManager::textOf(int value) {
    return std::to_string(value);
}

std::string DataManager::textOf(bool value) {
    return value ? "1" : "0";
}

std::string DataManager::textOf(float value) {
    return textOf(static_cast<double>(value));
}

std::string DataManager::textOf(double value) {
    char text[64];
    // "%g" keeps six significant digits: 0.1f widens to 0.10000000149 yet is signed as "0.1", and
    // 1234567.0 as "1.23457e+06". Floats come through here too, so both types share one text form.
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string DataManager::getHexString(const unsigned char* bytes, size_t length) {
    static const char digits[] = "0123456789abcdef";
    std::string hex(length * 2, '0');
    for (size_t i = 0; i < length; ++i) {
        // The high half of the byte goes first: 0xa7 becomes "a7". A 20-byte SHA-1 digest thus
        // gives 40 digits.
        hex[2 * i] = digits[bytes[i] >> 4];
        hex[2 * i + 1] = digits[bytes[i] & 0x0f];
    }
    return hex;
}

std::string DataManager::formatString(const char* format, ...) {
    // Main thread only, so one work buffer serves every call.
    static std::vector<char> buffer(FORMAT_BUFFER_SIZE);
    va_list arguments;
    va_start(arguments, format);
    const int written = std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    va_end(arguments);
    // A negative count is an encoding error and gives an empty string. Longer output is cut but
    // still terminated, so the buffer can be copied out as a C string, and the next call may then
    // overwrite it.
    if (written < 0) {
        return std::string();
    }
    return std::string(buffer.data());
}

std::string DataManager::signatureOf(const std::string& key, const std::string& valueText) {
    SHA1 sha;
    // The order key, value text, salt is part of the stored format. Hashing the key ties a
    // signature to its own setting, so one copied from another key does not match.
    sha.addBytes(key.data(), key.size());
    sha.addBytes(valueText.data(), valueText.size());
    static const std::string_view salt = BuildSettings::SETTINGS_SALT;
    sha.addBytes(salt.data(), salt.size());
    const SHA1::Digest digest = sha.getDigest();
    return getHexString(digest.data(), digest.size());
}

void DataManager::saveSHA1(const std::string& key, const std::string& valueText) {
    store().setStringForKey(signatureKeyOf(key), signatureOf(key, valueText));
}

bool DataManager::checkSHA1(const std::string& key, const std::string& valueText) {
    const std::string stored = store().getStringForKey(signatureKeyOf(key), "");
    return !stored.empty() && stored == signatureOf(key, valueText);
}

void DataManager::saveData(const std::string& key, const std::string& value) {
    store().setStringForKey(key, value);
    saveSHA1(key, value);
    store().flush();
}

void DataManager::saveData(const std::string& key, const char* value) {
    // A null pointer is saved and signed as an empty string.
    saveData(key, std::string(value ? value : ""));
}

void DataManager::saveData(const std::string& key, int value) {
    store().setIntegerForKey(key, value);
    saveSHA1(key, textOf(value));
    store().flush();
}

void DataManager::saveData(const std::string& key, float value) {
    store().setFloatForKey(key, value);
    saveSHA1(key, textOf(value));
    store().flush();
}

void DataManager::saveData(const std::string& key, double value) {
    store().setDoubleForKey(key, value);
    saveSHA1(key, textOf(value));
    store().flush();
}

void DataManager::saveData(const std::string& key, bool value) {
    store().setBoolForKey(key, value);
    saveSHA1(key, textOf(value));
    store().flush();
}

std::string DataManager::loadData(const std::string& key, const std::string& defaultValue) {
    std::string value = store().getStringForKey(key, defaultValue);
    // A missing key comes back as the default and ends here. A stored value equal to the default
    // needs no check either, because both outcomes would return the same text.
    if (value == defaultValue) {
        return defaultValue;
    }
    return checkSHA1(key, value) ? value : defaultValue;
}

std::string DataManager::loadData(const std::string& key, const char* defaultValue) {
    return loadData(key, std::string(defaultValue ? defaultValue : ""));
}

int DataManager::loadData(const std::string& key, int defaultValue) {
    const int value = store().getIntegerForKey(key, defaultValue);
    if (value == defaultValue) {
        return defaultValue;
    }
    // With 250 stored and a default of 0, the signature is computed again over "250"; a missing or
    // different one gives 0.
    return checkSHA1(key, textOf(value)) ? value : defaultValue;
}

float DataManager::loadData(const std::string& key, float defaultValue) {
    const float value = store().getFloatForKey(key, defaultValue);
    if (value == defaultValue) {
        return defaultValue;
    }
    return checkSHA1(key, textOf(value)) ? value : defaultValue;
}

double DataManager::loadData(const std::string& key, double defaultValue) {
    const double value = store().getDoubleForKey(key, defaultValue);
    if (value == defaultValue) {
        return defaultValue;
    }
    return checkSHA1(key, textOf(value)) ? value : defaultValue;
}

bool DataManager::loadData(const std::string& key, bool defaultValue) {
    const bool value = store().getBoolForKey(key, defaultValue);
    if (value == defaultValue) {
        return defaultValue;
    }
    return checkSHA1(key, textOf(value)) ? value : defaultValue;
}
