#pragma once
// The saved keys of the town voices, the missions and the office (signed store). The debt's
// key belongs to Debt.

class OfficeKeys {
public:
    static constexpr const char* VOICE_HISTORY = "KEY_VOICE_HISTORY";  // numbered list
    // Parallel to the voice history: the mission type drawn with each entry.
    static constexpr const char* MISSION_TYPES = "KEY_CURRENT_MISSION_TYPE";
    static constexpr const char* MISSION_TIME = "KEY_MISSION_TIME";  // text of seconds, "0"
    static constexpr const char* END_FLAG = "KEY_END_FLAG";          // int: 1 once the ending ran
    // int: the office tutorial has been seen (written by the tutorial).
    static constexpr const char* TUTORIAL_FLAG = "KEY_TUTORIAL_FLAG_20";
};
