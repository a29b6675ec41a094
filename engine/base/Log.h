#pragma once
// One line per event, to stderr, to a ring buffer that tests can read, and (once a file is
// given) to a log file of capped size.
//
// The file: each line is appended with one write(2), so a killed process loses no line it
// wrote. When the next line would take the file past its cap, the file becomes "<file>.1"
// (replacing the older one) and a new file begins, so the two never hold more than twice the
// cap however long the game runs.

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class Log {
public:
    // printf-style; the line is cut at 4 KiB.
    static void info(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void write(const std::string& line);
    // The most recent lines, oldest first (at most `capacity()`).
    static std::vector<std::string> recent();
    static void clearRecent();
    static size_t capacity() { return 512; }
    // Whether any recent line contains `fragment`.
    static bool recentContains(const std::string& fragment);
    static void setEchoToStderr(bool echo);

    // Appends every later line to `path` (not followed if it is a symlink), keeping it under
    // `maxBytes` as above. False (with the reason logged) when the file cannot be opened;
    // the other sinks go on. An empty path closes the file.
    static bool setFile(const std::string& path, size_t maxBytes);
    static constexpr size_t DEFAULT_FILE_CAP = 2u << 20;
};

}  // namespace engine
