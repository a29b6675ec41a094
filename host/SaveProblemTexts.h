#pragma once
// What the player is told when progress cannot be saved: the message that stops a start on a
// store that cannot be opened or created, and the banner shown over the game while commits
// fail. Each in the device language (Japanese, traditional or simplified Chinese, English for
// the others); the reason is the store's own (the system's words, untranslated).

#include <string>

namespace host {

class SaveProblemTexts {
public:
    // The exit status of a start stopped because the store cannot be opened or created.
    static constexpr int EXIT_STORE_UNUSABLE = 3;

    // The line printed to stderr (in English, for logs and scripts).
    static std::string startLine(const std::string& path, const std::string& reason);
    // The message box of a stopped start.
    static std::string startMessage(const std::string& path, const std::string& reason);
    // The banner: "progress is not being saved: <reason>".
    static std::string banner(const std::string& reason);
};

}  // namespace host
