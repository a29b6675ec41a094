/*
 * Checks the two ways of feeding text commands to a target: ScriptRunner takes a whole script,
 * ControlLoop reads a stream line by line and answers. A recording target stands at the end of
 * both, so a test can compare which commands arrived with what was written to the output. The main
 * difference between them is what they write: a script reports only failures and data, while the
 * control loop answers each line it reads.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "host/ControlLoop.h"
#include "host/ScriptRunner.h"

namespace {

using host::Command;
using host::CommandKind;
using host::CommandReply;
using ::testing::ElementsAre;

// Records what it was asked to run; answers `dump` with JSON and fails `shot` on "bad.png".
class RecordingTarget : public host::CommandTarget {
public:
    CommandReply execute(const Command& command) override {
        // Recorded before the outcome is chosen, so a failing shot is in the list as well.
        kinds.push_back(command.kind);
        CommandReply reply;
        if (command.kind == CommandKind::Dump) {
            reply.json = "{\"kind\":\"Scene\"}";
        } else if (command.kind == CommandKind::Shot && command.text == "bad.png") {
            reply.ok = false;
            reply.error = "cannot write bad.png";
        }
        return reply;
    }
    std::vector<CommandKind> kinds;
};

// A final line feed adds no empty last line, and a last line without one still counts.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

TEST(ScriptRunner, RunsEveryGoodLineAndReportsBadOnesByNumber) {
    RecordingTarget target;
    std::ostringstream out;
    const host::ScriptResult result = host::ScriptRunner::run(
        "# a comment\n"
        "wait 1\n"
        "\n"
        "tap 1\n"
        "dump\n"
        "shot bad.png\n"
        "hop\n"
        "tap 3 4\n",
        target, out);
    EXPECT_EQ(result.errorCount, 3);
    EXPECT_FALSE(result.quitCommand);
    EXPECT_THAT(target.kinds, ElementsAre(CommandKind::Wait, CommandKind::Dump, CommandKind::Shot,
                                          CommandKind::Tap));
    const std::vector<std::string> lines = linesOf(out.str());
    ASSERT_EQ(lines.size(), 4u) << out.str();
    EXPECT_EQ(lines[0].rfind("error: line 4: ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "{\"kind\":\"Scene\"}");
    EXPECT_EQ(lines[2], "error: line 6: cannot write bad.png");
    EXPECT_EQ(lines[3], "error: line 7: unknown command 'hop'");
}

TEST(ScriptRunner, StopsAtQuitAndOnRequest) {
    RecordingTarget target;
    std::ostringstream out;
    const host::ScriptResult quit = host::ScriptRunner::run("wait 1\nquit\nwait 2\n", target, out);
    EXPECT_TRUE(quit.quitCommand);
    // quit ends the run without being passed to the target.
    EXPECT_EQ(target.kinds.size(), 1u);

    // The callback is asked before each command: it answers false at 1 and 2 and true at 3, so
    // "wait 3" never runs.
    int asked = 0;
    const host::ScriptResult stopped = host::ScriptRunner::run(
        "wait 1\nwait 2\nwait 3\n", target, out, [&asked] { return ++asked > 2; });
    EXPECT_FALSE(stopped.quitCommand);
    EXPECT_EQ(target.kinds.size(), 3u);  // one from the first run, two before the stop
    EXPECT_TRUE(out.str().empty());
}

TEST(ControlLoop, AnswersExactlyOneLinePerLineRead) {
    RecordingTarget target;
    std::istringstream in(
        "wait 0.5\n"
        "\n"
        "# note\n"
        "tap x y\n"
        "dump\n"
        "shot bad.png\n"
        "quit\n"
        "wait 1\n");
    std::ostringstream out;
    // Seven of the eight lines are answered, since quit gets its "ok" and ends the loop before
    // "wait 1". Blank lines and comments are answered too, so whoever sends a line can wait for
    // exactly one back. Data or an error takes the place of "ok".
    const int errors = host::ControlLoop::run(in, target, out);
    EXPECT_EQ(errors, 2);
    EXPECT_THAT(linesOf(out.str()),
                ElementsAre("ok", "ok", "ok", "error: 'x' is not a number in 'tap X Y'",
                            "{\"kind\":\"Scene\"}", "error: cannot write bad.png", "ok"));
    EXPECT_THAT(target.kinds, ElementsAre(CommandKind::Wait, CommandKind::Dump, CommandKind::Shot));
}

// Takes the first `limit` characters, then fails every write, as a pipe whose reader has
// hung up.
class HangingUpBuffer : public std::streambuf {
public:
    explicit HangingUpBuffer(size_t limit) : myLimit(limit) {}
    std::string taken;

protected:
    // No put area is ever set, so characters arrive here one by one. Returning eof makes the
    // ostream set its badbit, which is how a writer can notice the failure.
    int_type overflow(int_type c) override {
        if (taken.size() >= myLimit) {
            return traits_type::eof();
        }
        taken += traits_type::to_char_type(c);
        return c;
    }

private:
    size_t myLimit;
};

TEST(ControlLoop, AnAnswerThatCannotBeWrittenEndsTheLoop) {
    RecordingTarget target;
    std::istringstream in("wait 1\nwait 2\nwait 3\nwait 4\n");
    // Exactly room for the first answer, "ok" and its line feed.
    HangingUpBuffer buffer(3);
    std::ostream out(&buffer);
    host::ControlLoop::run(in, target, out);
    EXPECT_EQ(buffer.taken, "ok\n");
    // The second command ran (its answer failed); nothing after it did.
    EXPECT_THAT(target.kinds, ElementsAre(CommandKind::Wait, CommandKind::Wait));
}

TEST(ControlLoop, EndOfInputEndsTheLoop) {
    RecordingTarget target;
    std::istringstream in("background\nforeground");  // no final line feed
    std::ostringstream out;
    // The unterminated last line must still run and be answered.
    EXPECT_EQ(host::ControlLoop::run(in, target, out), 0);
    EXPECT_THAT(linesOf(out.str()), ElementsAre("ok", "ok"));
    EXPECT_THAT(target.kinds, ElementsAre(CommandKind::Background, CommandKind::Foreground));
}

}  // namespace
