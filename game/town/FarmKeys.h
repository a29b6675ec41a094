#pragma once
// The saved keys of the farm (signed store): per area "%s_%d", per plot "%s_%d_%d", the
// first-harvest flags with the areas numbered 1..5.

#include <string>

class FarmKeys {
public:
    static constexpr const char* FIRST_TIME_START_GAME = "KEY_FIRST_TIME_START_GAME";

    static std::string level(int area);                // int, default 1
    static std::string status(int area, int plot);     // int, default 0
    static std::string growTime(int area, int plot);   // float seconds, default 0
    static std::string growStart(int area, int plot);  // text of host-clock seconds, "0"
    static std::string tutorialFlag(int area);         // int: the area's first harvest done
};
