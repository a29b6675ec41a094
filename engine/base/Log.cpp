/*
 * Formats messages into lines, echoes them to stderr and keeps the latest in memory. info formats
 * and passes its line to write, which does the echoing and storing. One mutex guards both the
 * lines and the echo flag, so threads may log at the same time.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <deque>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::deque<std::string> lines;
    bool echo = true;
};

// Never destroyed: static destructors (a store closing at exit) may still log, and a sink
// that went before them would be written after its death.
LogState& state() {
    static LogState* s = new LogState;
    return *s;
}

}  // namespace

void Log::info(const char* format, ...) {
    char buffer[4096];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    write(buffer);
}

void Log::write(const std::string& line) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.echo) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    s.lines.push_back(line);
    // Drops the oldest lines: the 513th line pushes out the first.
    while (s.lines.size() > capacity()) {
        s.lines.pop_front();
    }
}

// Returns a copy, so the caller can read it without the lock.
std::vector<std::string> Log::recent() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return {s.lines.begin(), s.lines.end()};
}

void Log::clearRecent() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.lines.clear();
}

bool Log::recentContains(const std::string& fragment) {
    // Searches the copy from recent, which has already released the mutex.
    for (const std::string& line : recent()) {
        if (line.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void Log::setEchoToStderr(bool echo) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.echo = echo;
}

}  // namespace engine
