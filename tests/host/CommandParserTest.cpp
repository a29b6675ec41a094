/*
 * Checks how one line of text becomes a Command, or a refusal with a message. Two tables drive it:
 * accepted lines are paired with the complete Command they must produce, refused lines with a
 * piece of the error text. The helpers make and key build the expected commands, and what they are
 * not given stays zero or at its default, so a parser that fills a field the command does not use
 * fails too. Each row is parsed on its own into a fresh Command, so the order of rows does not
 * matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/CommandParser.h"

namespace {

using host::Command;
using host::CommandKind;
using host::CommandParser;

struct GoodLine {
    const char* line;
    Command expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// GoodLine. A failed case then shows its line instead of raw bytes.
void PrintTo(const GoodLine& c, std::ostream* os) {
    *os << '"' << c.line << '"';
}

class CommandAccepted : public ::testing::TestWithParam<GoodLine> {};

TEST_P(CommandAccepted, ParsesEveryField) {
    Command command;
    std::string error;
    // Stops here on a refusal, since comparing the fields of a line that was not accepted would
    // only add noise.
    ASSERT_TRUE(CommandParser::parse(GetParam().line, command, error)) << error;
    const Command& e = GetParam().expected;
    EXPECT_EQ(command.kind, e.kind);
    EXPECT_FLOAT_EQ(command.x1, e.x1);
    EXPECT_FLOAT_EQ(command.y1, e.y1);
    EXPECT_FLOAT_EQ(command.x2, e.x2);
    EXPECT_FLOAT_EQ(command.y2, e.y2);
    EXPECT_DOUBLE_EQ(command.seconds, e.seconds);
    EXPECT_EQ(command.text, e.text);
    EXPECT_EQ(command.key, e.key);
}

Command make(CommandKind kind, float x1 = 0, float y1 = 0, float x2 = 0, float y2 = 0,
             double seconds = 0, std::string text = "") {
    Command c;
    c.kind = kind;
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.seconds = seconds;
    c.text = std::move(text);
    return c;
}

Command key(engine::KeyCode code) {
    Command c = make(CommandKind::Key);
    c.key = code;
    return c;
}

// Blank lines and comments are accepted as Nothing, not refused. The limit of 3600 belongs to wait
// and is itself allowed; clock takes 86400. Tabs, repeated blanks and a trailing carriage return
// do not disturb numbers, and 1e2 reads as 100. In text, the two blanks inside "Hello  world "
// survive while the one at the end is dropped, and a shot path may contain blanks.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandAccepted,
    ::testing::Values(
        GoodLine{"", make(CommandKind::Nothing)}, GoodLine{"   \t ", make(CommandKind::Nothing)},
        GoodLine{"# tap 1 2", make(CommandKind::Nothing)},
        GoodLine{"   # indented comment", make(CommandKind::Nothing)},
        GoodLine{"wait 1.5", make(CommandKind::Wait, 0, 0, 0, 0, 1.5)},
        GoodLine{"wait 0", make(CommandKind::Wait)},
        GoodLine{"wait 3600", make(CommandKind::Wait, 0, 0, 0, 0, 3600)},
        GoodLine{"clock +86400", make(CommandKind::Clock, 0, 0, 0, 0, 86400)},
        GoodLine{"clock +0.5", make(CommandKind::Clock, 0, 0, 0, 0, 0.5)},
        GoodLine{"tap 320 480", make(CommandKind::Tap, 320, 480)},
        GoodLine{"  tap\t-10.5   1e2 \r", make(CommandKind::Tap, -10.5f, 100)},
        GoodLine{"press 1 2", make(CommandKind::Press, 1, 2)},
        GoodLine{"move 3 4", make(CommandKind::Move, 3, 4)},
        GoodLine{"release 5 6", make(CommandKind::Release, 5, 6)},
        GoodLine{"drag 10 20 30 40 0.25", make(CommandKind::Drag, 10, 20, 30, 40, 0.25)},
        GoodLine{"wheel 320 500 0 -1.5", make(CommandKind::Wheel, 320, 500, 0, -1.5f)},
        GoodLine{"key back", key(engine::KeyCode::BACK)},
        GoodLine{"key escape", key(engine::KeyCode::ESCAPE)},
        GoodLine{"key enter", key(engine::KeyCode::ENTER)},
        GoodLine{"key 1", key(engine::KeyCode::DIGIT_1)},
        GoodLine{"key 5", key(engine::KeyCode::DIGIT_5)},
        GoodLine{"text Hello  world ", make(CommandKind::Text, 0, 0, 0, 0, 0, "Hello  world")},
        GoodLine{"text ケーキ屋", make(CommandKind::Text, 0, 0, 0, 0, 0, "ケーキ屋")},
        GoodLine{"background", make(CommandKind::Background)},
        GoodLine{"foreground", make(CommandKind::Foreground)},
        GoodLine{"shot out/my shot.png", make(CommandKind::Shot, 0, 0, 0, 0, 0, "out/my shot.png")},
        GoodLine{"dump", make(CommandKind::Dump)}, GoodLine{"frames", make(CommandKind::Frames)},
        GoodLine{"quit", make(CommandKind::Quit)}));

struct BadLine {
    const char* line;
    const char* errorFragment;
};

void PrintTo(const BadLine& c, std::ostream* os) {
    *os << '"' << c.line << '"';
}

class CommandRejected : public ::testing::TestWithParam<BadLine> {};

// Looks for a fragment, so the rest of the message can change freely, but a line break in it fails
// the test.
TEST_P(CommandRejected, ExplainsInOneLine) {
    Command command;
    std::string error;
    EXPECT_FALSE(CommandParser::parse(GetParam().line, command, error));
    EXPECT_NE(error.find(GetParam().errorFragment), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

// Command names are case-sensitive, and surplus arguments are refused like missing ones. nan and
// inf count as no number, though the C library's strtod would read them. For clock the plus sign
// is checked first: "clock 5" gets the usage text, while "clock +-5" passes that step and is
// refused for not being a forward jump.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandRejected,
    ::testing::Values(
        BadLine{"jump 1 2", "unknown command 'jump'"}, BadLine{"Tap 1 2", "unknown command 'Tap'"},
        BadLine{"wait", "expected 'wait S'"}, BadLine{"wait 1 2", "expected 'wait S'"},
        BadLine{"wait soon", "'soon' is not a number"}, BadLine{"wait -1", "cannot be negative"},
        BadLine{"wait 3601", "limited to 3600"}, BadLine{"wait nan", "'nan' is not a number"},
        BadLine{"wait inf", "'inf' is not a number"}, BadLine{"tap 1", "expected 'tap X Y'"},
        BadLine{"tap 1 2 3", "expected 'tap X Y'"}, BadLine{"tap 1 y", "'y' is not a number"},
        BadLine{"tap 1,5 2", "'1,5' is not a number"}, BadLine{"press 1", "expected 'press X Y'"},
        BadLine{"move", "expected 'move X Y'"}, BadLine{"release 1 2 3", "expected 'release X Y'"},
        BadLine{"drag 1 2 3 4", "expected 'drag X1 Y1 X2 Y2 S'"},
        BadLine{"wheel 1 2 -1", "expected 'wheel X Y DX DY'"},
        BadLine{"drag 1 2 3 4 -1", "cannot be negative"}, BadLine{"clock 5", "expected 'clock +S'"},
        BadLine{"clock +", "expected 'clock +S'"}, BadLine{"clock +-5", "forward jump"},
        BadLine{"clock +x", "forward jump"}, BadLine{"key", "expected 'key back'"}, BadLine{"key 6", "expected 'key back'"},
        BadLine{"key home", "expected 'key back'"}, BadLine{"text", "expected 'text STRING'"},
        BadLine{"text    ", "expected 'text STRING'"}, BadLine{"shot", "expected 'shot FILE'"},
        BadLine{"dump now", "expected 'dump'"}, BadLine{"quit 0", "expected 'quit'"},
        BadLine{"background 1", "expected 'background'"}));

}  // namespace
