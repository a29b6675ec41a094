/*
 * Turns a line of text into a Command by trimming it, splitting it into words and choosing a path
 * by the first word. Verbs with plain numeric arguments go through one table and parseNumeric;
 * clock, key, text and shot have their own syntax and are tried after it. A failed parse sets the
 * error text and may leave the output partly filled, so the output counts only when the result is
 * true.
 */
#include "host/CommandParser.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace host {

namespace {

// A new entry may take at most five numbers, the size of the array in parseNumeric, and needs its
// own case in usageOf for the error messages.
struct Verb {
    const char* name;
    CommandKind kind;
    int numbers;  // how many numeric arguments follow
};

// Commands whose arguments are only numbers.
constexpr Verb NUMERIC_VERBS[] = {
    {"wait", CommandKind::Wait, 1},
    {"tap", CommandKind::Tap, 2},
    {"press", CommandKind::Press, 2},
    {"move", CommandKind::Move, 2},
    {"release", CommandKind::Release, 2},
    {"drag", CommandKind::Drag, 5},
    {"wheel", CommandKind::Wheel, 4},
    {"background", CommandKind::Background, 0},
    {"foreground", CommandKind::Foreground, 0},
    {"dump", CommandKind::Dump, 0},
    {"frames", CommandKind::Frames, 0},
    {"quit", CommandKind::Quit, 0},
};

const char* usageOf(CommandKind kind) {
    switch (kind) {
        case CommandKind::Wait:
            return "wait S";
        case CommandKind::Tap:
            return "tap X Y";
        case CommandKind::Press:
            return "press X Y";
        case CommandKind::Move:
            return "move X Y";
        case CommandKind::Release:
            return "release X Y";
        case CommandKind::Drag:
            return "drag X1 Y1 X2 Y2 S";
        case CommandKind::Wheel:
            return "wheel X Y DX DY";
        case CommandKind::Background:
            return "background";
        case CommandKind::Foreground:
            return "foreground";
        case CommandKind::Dump:
            return "dump";
        case CommandKind::Frames:
            return "frames";
        case CommandKind::Quit:
            return "quit";
        default:
            return "";
    }
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string trim(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

// A run of blanks counts as one separator, so none of the words is empty.
std::vector<std::string> splitWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (isBlank(c)) {
            if (!word.empty()) {
                words.push_back(word);
                word.clear();
            }
        } else {
            word += c;
        }
    }
    if (!word.empty()) {
        words.push_back(word);
    }
    return words;
}

bool parseNumber(const std::string& word, double& out) {
    // strtod sets errno on a range error but does not clear it on success, so an old value would
    // reject a good number.
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    // The end check refuses trailing characters as in 12x, errno catches overflow such as 1e999,
    // and isfinite is needed for inf and nan, which strtod accepts without an error.
    if (errno != 0 || end != word.c_str() + word.size() || !std::isfinite(value)) {
        return false;
    }
    out = value;
    return true;
}

// The rest of the line after the verb, for commands that take free text.
std::string restAfterVerb(const std::string& trimmed, const std::string& verb) {
    // The cut is by length, which relies on the line starting with the verb. Blanks inside the
    // text are kept; only those at its ends go.
    return trim(trimmed.substr(verb.size()));
}

bool parseNumeric(const Verb& verb, const std::vector<std::string>& words, Command& out,
                  std::string& error) {
    const int given = static_cast<int>(words.size()) - 1;
    if (given != verb.numbers) {
        error = std::string("expected '") + usageOf(verb.kind) + "'";
        return false;
    }
    double values[5] = {};
    for (int i = 0; i < given; ++i) {
        if (!parseNumber(words[static_cast<size_t>(i) + 1], values[i])) {
            error = "'" + words[static_cast<size_t>(i) + 1] + "' is not a number in '" +
                    usageOf(verb.kind) + "'";
            return false;
        }
    }
    out.kind = verb.kind;
    // The duration is the first number of wait but the last of drag: 'drag 10 20 30 40 0.5' goes
    // from (10, 20) to (30, 40) in half a second.
    if (verb.kind == CommandKind::Wait || verb.kind == CommandKind::Drag) {
        const double seconds = verb.kind == CommandKind::Wait ? values[0] : values[4];
        if (seconds < 0.0) {
            error = std::string("the seconds of '") + verb.name + "' cannot be negative";
            return false;
        }
        // Exactly 3600 still passes. The message spells the limit out, so it must change along
        // with MAX_FRAME_SECONDS.
        if (seconds > CommandParser::MAX_FRAME_SECONDS) {
            error = std::string("'") + verb.name + "' is limited to 3600 s; use 'clock +S' to jump";
            return false;
        }
        out.seconds = seconds;
    }
    if (verb.kind == CommandKind::Wait) {
        return true;
    }
    out.x1 = static_cast<float>(values[0]);
    out.y1 = static_cast<float>(values[1]);
    if (verb.kind == CommandKind::Drag || verb.kind == CommandKind::Wheel) {
        out.x2 = static_cast<float>(values[2]);
        out.y2 = static_cast<float>(values[3]);
    }
    return true;
}

bool parseClock(const std::vector<std::string>& words, Command& out, std::string& error) {
    // The size test guarantees something after the plus sign, so parseNumber is not handed an
    // empty string.
    if (words.size() != 2 || words[1].size() < 2 || words[1][0] != '+') {
        error = "expected 'clock +S'";
        return false;
    }
    double seconds = 0.0;
    // A minus after the plus gets past the first test: '+-5' is parsed as -5 and refused here.
    if (!parseNumber(words[1].substr(1), seconds) || seconds < 0.0) {
        error = "'" + words[1] + "' is not a forward jump in seconds in 'clock +S'";
        return false;
    }
    out.kind = CommandKind::Clock;
    out.seconds = seconds;
    return true;
}

// NONE doubles as the result for an unknown name, and the match is case-sensitive.
engine::KeyCode keyNamed(const std::string& name) {
    static const std::pair<const char*, engine::KeyCode> names[] = {
        {"back", engine::KeyCode::BACK},       {"escape", engine::KeyCode::ESCAPE},
        {"enter", engine::KeyCode::ENTER},     {"1", engine::KeyCode::DIGIT_1},
        {"2", engine::KeyCode::DIGIT_2},       {"3", engine::KeyCode::DIGIT_3},
        {"4", engine::KeyCode::DIGIT_4},       {"5", engine::KeyCode::DIGIT_5}};
    for (const auto& [text, key] : names) {
        if (name == text) {
            return key;
        }
    }
    return engine::KeyCode::NONE;
}

}  // namespace

bool CommandParser::parse(const std::string& line, Command& out, std::string& error) {
    // A reused Command must not carry values over from an earlier line; the fresh one also has the
    // kind Nothing, which blank and comment lines return.
    out = Command();
    const std::string trimmed = trim(line);
    if (trimmed.empty() || trimmed[0] == '#') {
        return true;
    }
    const std::vector<std::string> words = splitWords(trimmed);
    const std::string& verb = words[0];
    for (const Verb& v : NUMERIC_VERBS) {
        if (verb == v.name) {
            return parseNumeric(v, words, out, error);
        }
    }
    if (verb == "clock") {
        return parseClock(words, out, error);
    }
    if (verb == "key") {
        // A missing name or an extra word ends in NONE too, so it gets the same error as an
        // unknown key.
        const engine::KeyCode key = words.size() == 2 ? keyNamed(words[1]) : engine::KeyCode::NONE;
        if (key == engine::KeyCode::NONE) {
            error = "expected 'key back', 'key escape', 'key enter' or 'key 1' to 'key 5'";
            return false;
        }
        out.kind = CommandKind::Key;
        out.key = key;
        return true;
    }
    if (verb == "text" || verb == "shot") {
        out.text = restAfterVerb(trimmed, verb);
        if (out.text.empty()) {
            error = verb == "text" ? "expected 'text STRING'" : "expected 'shot FILE'";
            return false;
        }
        out.kind = verb == "text" ? CommandKind::Text : CommandKind::Shot;
        return true;
    }
    error = "unknown command '" + verb + "'";
    return false;
}

}  // namespace host
