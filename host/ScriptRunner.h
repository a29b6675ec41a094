#pragma once
// Script mode: runs every line of a script against a target. Lines that cannot be parsed and
// commands that fail are answered "error: line N: ..." on `out` and the run goes on; `dump`
// answers are written to `out` as they come; nothing else is written there.

#include <functional>
#include <iosfwd>
#include <string>

#include "host/CommandTarget.h"

namespace host {

struct ScriptResult {
    int errorCount = 0;
    bool quitCommand = false;  // stopped at `quit` (rather than at the end or on a signal)
};

class ScriptRunner {
public:
    // `stopRequested` is asked before each line (a signal arrived); may be empty.
    static ScriptResult run(const std::string& scriptText, CommandTarget& target, std::ostream& out,
                            const std::function<bool()>& stopRequested = {});
};

}  // namespace host
