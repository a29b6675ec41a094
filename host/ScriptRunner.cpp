/*
 * Feeds a script line by line through CommandParser and hands the parsed commands to the target,
 * counting failures and carrying on. The run ends with the text, at a quit command or when
 * stopRequested says so; only quit sets quitCommand.
 */
#include "host/ScriptRunner.h"

#include <ostream>
#include <sstream>

#include "host/CommandParser.h"

namespace host {

ScriptResult ScriptRunner::run(const std::string& scriptText, CommandTarget& target,
                               std::ostream& out, const std::function<bool()>& stopRequested) {
    ScriptResult result;
    std::istringstream lines(scriptText);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        // Counted before anything can skip the line, so lines that parse to Nothing count too and
        // error messages give the line's place in the script.
        ++lineNumber;
        if (stopRequested && stopRequested()) {
            break;
        }
        Command command;
        std::string error;
        if (!CommandParser::parse(line, command, error)) {
            out << "error: line " << lineNumber << ": " << error << '\n' << std::flush;
            ++result.errorCount;
            continue;
        }
        if (command.kind == CommandKind::Nothing) {
            continue;
        }
        if (command.kind == CommandKind::Quit) {
            result.quitCommand = true;
            break;
        }
        const CommandReply reply = target.execute(command);
        if (!reply.ok) {
            out << "error: line " << lineNumber << ": " << reply.error << '\n' << std::flush;
            ++result.errorCount;
        } else if (!reply.json.empty()) {
            out << reply.json << '\n' << std::flush;
        }
    }
    return result;
}

}  // namespace host
