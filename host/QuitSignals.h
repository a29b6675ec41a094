#pragma once
// SIGINT and SIGTERM ask the program to quit the orderly way (background event, store synced)
// instead of dying mid-frame. The handlers only set a flag that the loops poll.

namespace host {

class QuitSignals {
public:
    // Installs the handlers without SA_RESTART, so a blocking read of standard input returns;
    // ignores SIGPIPE.
    static void install();
    static bool requested();
    // For tests and for the window's close button, which shares the path.
    static void request();
};

}  // namespace host
