#pragma once
// Control mode: reads commands from `in`, one per line, and answers every line read with
// exactly one line on `out`: "ok", "error: ..." or a JSON line. Blank lines and comments are
// answered "ok" too, so a client can always pair questions and answers. Stops after answering
// `quit`, at the end of the input, when an answer cannot be written, or when `stopRequested`
// says so.

#include <functional>
#include <iosfwd>

#include "host/CommandTarget.h"

namespace host {

class ControlLoop {
public:
    // Returns the number of lines answered with an error.
    static int run(std::istream& in, CommandTarget& target, std::ostream& out,
                   const std::function<bool()>& stopRequested = {});
};

}  // namespace host
