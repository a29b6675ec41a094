#pragma once
// The player's choice of the game's language (its edition), kept in the engine's plain
// settings store under KEY_EDITION: it is a preference, not game state, so it is neither
// signed nor lost with a save. A device in Japanese or Chinese is never asked and plays as it
// always did; any other device is asked once, on the first start, before the opening. An
// edition given on the command line wins over the saved choice and is never asked for.

#include <string>

class LanguageChoice {
public:
    static constexpr const char* KEY_EDITION = "KEY_EDITION";

    // The command line's edition ("" for none); set by the host before launch.
    static void setCommandLineEdition(const std::string& code);
    // At launch, before anything reads the language: the command line's edition, else the
    // saved choice, else none (the device decides).
    static void applyAtLaunch();
    // True on a first start (the opening not seen yet) of a device in a language the game was
    // not first written for, while nothing has been chosen and the command line chose nothing.
    static bool isNeeded();
    // The saved choice, "" when none (or when the saved text is not an edition).
    static std::string saved();
    // Saves `code` (an edition code) in the plain store, flushed at once.
    static void save(const std::string& code);
    // The edition the next start will run in: the command line's, else the saved one, else
    // the one in force now.
    static std::string nextStartEdition();
    // The edition in force now as a code; the device's own when none was chosen.
    static std::string currentEdition();
};
