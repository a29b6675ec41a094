#pragma once
// What scripts and the control protocol drive: the headless driver in the program, a
// recording fake in tests.

#include <string>

#include "host/Command.h"

namespace host {

struct CommandReply {
    bool ok = true;
    std::string json;   // set by commands that answer with data (dump)
    std::string error;  // one line, set when !ok
};

class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    // Runs one parsed command (never Nothing or Quit: the runners handle those).
    virtual CommandReply execute(const Command& command) = 0;
};

}  // namespace host
