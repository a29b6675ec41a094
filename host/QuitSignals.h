#pragma once
// SIGINT and SIGTERM ask the program to quit the orderly way (background event, store synced)
// instead of dying mid-frame. The handlers only set a flag that the loops poll.

namespace host {

class QuitSignals {
public:
    // Installs the handlers without SA_RESTART, so a blocking read of standard input returns.
    static void install();
    // Control mode: a client that hangs up must not kill the game before it has saved; writes
    // then fail with EPIPE and the control loop ends the orderly way. (Not for window mode:
    // programs it starts would inherit the ignored signal.)
    static void ignoreBrokenPipe();
    static bool requested();
    // For tests and for the window's close button, which shares the path.
    static void request();
};

}  // namespace host
