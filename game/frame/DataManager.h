#pragma once
// The signed settings store. Every value saved here is stored under its key K with the store's
// setter of its type, and its signature under K + "_SHA1": the lower-case hex SHA-1 of the bytes
// of K, the value's text form and the build's 12-character salt. A value whose signature does
// not match loads as the caller's default; loading never writes.
//
// Atomicity: a value and its signature are written together and then flushed once, so they
// land in the same store transaction (inside a frame or host event, at its end; outside, at
// once). A kill can lose a whole save but never leave a value under a stale signature.
//
// Main thread only.

#include <cstddef>
#include <string>

namespace engine {
class UserDefault;
}

class DataManager {
public:
    static DataManager* getInstance();

    void saveData(const std::string& key, const std::string& value);
    // Without this overload a string literal would pick the bool one.
    void saveData(const std::string& key, const char* value);
    void saveData(const std::string& key, int value);
    void saveData(const std::string& key, float value);
    void saveData(const std::string& key, double value);
    void saveData(const std::string& key, bool value);

    std::string loadData(const std::string& key, const std::string& defaultValue);
    std::string loadData(const std::string& key, const char* defaultValue);
    int loadData(const std::string& key, int defaultValue);
    float loadData(const std::string& key, float defaultValue);
    double loadData(const std::string& key, double defaultValue);
    bool loadData(const std::string& key, bool defaultValue);

    // Writes the signature of the pair; does not flush (the caller's save does).
    void saveSHA1(const std::string& key, const std::string& valueText);
    // Whether the stored signature equals the one computed for the pair (absent never matches).
    bool checkSHA1(const std::string& key, const std::string& valueText);

    // The signature as stored: 40 lower-case hex digits.
    static std::string signatureOf(const std::string& key, const std::string& valueText);
    static std::string getHexString(const unsigned char* bytes, size_t length);
    // printf-style, truncated to the 102,400-byte work buffer.
    static std::string formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));

    // Text forms that are signed.
    static std::string textOf(int value);
    static std::string textOf(bool value);
    static std::string textOf(float value);
    static std::string textOf(double value);

    static std::string signatureKeyOf(const std::string& key);

private:
    DataManager() = default;
    static engine::UserDefault& store();
};
