#pragma once
// Turns one line of a script or of the control protocol into a Command.

#include <string>

#include "host/Command.h"

namespace host {

class CommandParser {
public:
    // Longest `wait` or `drag`: a longer stretch of time is a `clock` jump, not frames.
    static constexpr double MAX_FRAME_SECONDS = 3600.0;

    // Returns false with a one-line `error` (without a line number) when the line cannot be
    // parsed. Blank lines and lines whose first non-blank character is '#' give Nothing.
    static bool parse(const std::string& line, Command& out, std::string& error);
};

}  // namespace host
