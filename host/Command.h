#pragma once
// One command of a script or of the control protocol, in design points (y up) and seconds.

#include <string>

#include "engine/core/EventListenerKeyboard.h"

namespace host {

enum class CommandKind {
    Nothing,  // a blank line or a comment
    Wait,     // run frames for `seconds`
    Clock,    // jump the clocks by `seconds` without frames
    Tap,
    Press,
    Move,
    Release,
    Drag,   // press at (x1, y1), move to (x2, y2) over `seconds`, release
    Wheel,  // a wheel scroll of (x2, y2) steps with the pointer at (x1, y1)
    Key,   // `key`: back (the device's back key), escape, enter, 1 to 5 (the window's keys)
    Text,  // type `text` into the focused edit box
    Background,
    Foreground,
    Shot,  // save the current frame as a PNG at `text`
    Dump,
    Frames,  // how long the frames since the last `frames` took: wall time and CPU time
    Quit,
};

struct Command {
    CommandKind kind = CommandKind::Nothing;
    float x1 = 0.0f;
    float y1 = 0.0f;
    float x2 = 0.0f;
    float y2 = 0.0f;
    double seconds = 0.0;
    std::string text;
    engine::KeyCode key = engine::KeyCode::NONE;
};

}  // namespace host
