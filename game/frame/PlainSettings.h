#pragma once
// The settings the game keeps unsigned, in the engine's store directly: the sound setting, the
// times the promotion and ad dialogs were last shown, the device id and the house ad's keys.
// Each with the type it is written as and the values the game can write: a time is a wall-
// or calendar-clock second from 1970 to the end of year 9999, the device id and the house
// ad's frequency whatever 32-bit number the login server gave, a text at most 64 KiB (the
// largest login answer read). An import of a saved game takes no other unsigned key and no
// value outside these (the host adds its own window keys).

#include <cstdint>
#include <string>
#include <vector>

struct PlainSetting {
    enum class Kind { Bool, Int, Text };
    const char* key;
    Kind kind;
    int64_t least;  // Int: the smallest value
    int64_t most;   // Int: the largest value; Text: the most bytes
};

class PlainSettings {
public:
    static const std::vector<PlainSetting>& ofTheGame();

    // The largest value any entry of the store may hold, signed or not.
    static constexpr size_t MAX_VALUE_BYTES = 64u * 1024u;
    // The last second a saved time may name (9999-12-31 23:59:59 UTC).
    static constexpr int64_t LATEST_TIME = 253402300799;

    // The store's type name of a kind ("bool", "int", "string").
    static const char* typeOf(PlainSetting::Kind kind);
    // Whether `value`, stored as `type`, is one the setting can hold; when not, `why` says
    // what is wrong ("out of range ...", "... expected").
    static bool admits(const PlainSetting& setting, const std::string& type,
                       const std::string& value, std::string& why);
};
