/*
 * Reads commands line by line, runs them on the target and answers each line read with one line.
 * Quit, the end of the input, a failed output or a stop request ends the loop. A line that cannot
 * be parsed or a command that fails is answered with an error and counted, and the loop goes on;
 * the count is the result.
 */
#include "host/ControlLoop.h"

#include <istream>
#include <ostream>
#include <string>

#include "host/CommandParser.h"

namespace host {

namespace {

// An error text must not break the one-line protocol.
std::string oneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return text;
}

}  // namespace

int ControlLoop::run(std::istream& in, CommandTarget& target, std::ostream& out,
                     const std::function<bool()>& stopRequested) {
    int errors = 0;
    // The stop request is looked at only between lines, so a read that is waiting for input delays
    // it.
    std::string line;
    // A failed answer (the client hung up) ends the loop like the end of the input.
    while (out && !(stopRequested && stopRequested()) && std::getline(in, line)) {
        Command command;
        std::string error;
        if (!CommandParser::parse(line, command, error)) {
            // Flushed so that a client waiting for this answer before it sends the next command is
            // not left hanging.
            out << "error: " << oneLine(error) << '\n' << std::flush;
            ++errors;
            continue;
        }
        if (command.kind == CommandKind::Nothing) {
            out << "ok\n" << std::flush;
            continue;
        }
        if (command.kind == CommandKind::Quit) {
            out << "ok\n" << std::flush;
            break;
        }
        const CommandReply reply = target.execute(command);
        if (!reply.ok) {
            out << "error: " << oneLine(reply.error) << '\n' << std::flush;
            ++errors;
        } else if (!reply.json.empty()) {
            // Line breaks between JSON tokens are mere white space, so turning them into spaces
            // keeps the data's meaning.
            out << oneLine(reply.json) << '\n' << std::flush;
        } else {
            out << "ok\n" << std::flush;
        }
    }
    return errors;
}

}  // namespace host
