#pragma once
// One line per event, to stderr and to a ring buffer that tests can read.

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
};

}  // namespace engine
