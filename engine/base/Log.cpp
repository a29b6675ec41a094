/*
 * Sends each line to stderr, a bounded list in memory and an optional file. Formatted messages
 * pass through info into write, which serves all three sinks under one mutex, so concurrent lines
 * keep the same order everywhere. That mutex is not recursive: code holding it must not log or
 * call another method here that locks.
 */
#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>

#include "engine/base/FileUtils.h"

namespace engine {
namespace {

// A descriptor of -1 means that no file is open, which is the state until setFile succeeds.
struct LogState {
    std::mutex mutex;
    std::deque<std::string> lines;
    bool echo = true;
    std::string filePath;
    int fd = -1;
    size_t fileBytes = 0;
    size_t fileCap = Log::DEFAULT_FILE_CAP;
};

// Never destroyed: static destructors (a store closing at exit) may still log, and a sink
// that went before them would be written after its death.
LogState& state() {
    static LogState* s = new LogState;
    return *s;
}

int openLogFile(const std::string& path, size_t* bytes) {
    const int fd = FileUtils::openPlainFile(path, O_WRONLY | O_CREAT | O_APPEND);
    struct stat info {};
    // Starts from the existing size, so lines left by an earlier run count towards the cap.
    if (fd >= 0 && ::fstat(fd, &info) == 0)
        *bytes = static_cast<size_t>(info.st_size);
    return fd;
}

// Called with the mutex held.
void appendToFile(LogState& s, const std::string& line) {
    if (s.fd < 0)
        return;
    const size_t size = line.size() + 1;
    // With a cap of 100 and 90 bytes stored, a 10-character line needs 11 with its newline, and
    // 101 forces a new file. An empty file is never rotated, even for a line longer than the cap.
    if (s.fileBytes > 0 && s.fileBytes + size > s.fileCap) {
        ::close(s.fd);
        s.fd = -1;
        std::rename(s.filePath.c_str(), (s.filePath + ".1").c_str());
        s.fd = openLogFile(s.filePath, &s.fileBytes);
        // The file sink then stays off until setFile is called again.
        if (s.fd < 0)
            return;
    }
    std::string text = line;
    text += '\n';
    const ssize_t written = ::write(s.fd, text.data(), text.size());
    if (written > 0)
        s.fileBytes += static_cast<size_t>(written);
}

}  // namespace

void Log::info(const char* format, ...) {
    char buffer[4096];
    va_list args;
    va_start(args, format);
    // Longer text is cut to 4095 characters plus the terminator.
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
    appendToFile(s, line);
    s.lines.push_back(line);
    while (s.lines.size() > capacity()) {
        s.lines.pop_front();
    }
}

// Returns a copy, so callers can walk it while other threads log.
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

bool Log::setFile(const std::string& path, size_t maxBytes) {
    // Carries the error out of the locked block, because info takes the same mutex and would
    // deadlock inside it.
    int failure = 0;
    {
        LogState& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.fd >= 0)
            ::close(s.fd);
        s.fd = -1;
        s.filePath = path;
        // A cap of zero selects the default.
        s.fileCap = maxBytes > 0 ? maxBytes : DEFAULT_FILE_CAP;
        if (path.empty())
            return true;
        s.fd = openLogFile(path, &s.fileBytes);
        if (s.fd < 0)
            failure = errno;
    }
    if (failure != 0) {
        info("Log: cannot write the log file %s (%s); the log goes to stderr only", path.c_str(),
             std::strerror(failure));
        return false;
    }
    return true;
}

}  // namespace engine
