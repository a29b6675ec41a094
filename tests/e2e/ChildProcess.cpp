/*
 * Starts a program with its three standard streams on pipes and lets the caller trade text with it
 * from one thread. Standard output gathers in myOut, which readLine, hasLine and wait all fill, so
 * bytes read by one remain there for the next. A descriptor or process id of -1 means closed or
 * finished, and the methods test for that before they touch it. A usual run writes and reads
 * lines, then calls wait, which closes the input, collects the remaining output and reaps the
 * child. The temporary folder class gives such runs a place for their files.
 */
#include "e2e/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

extern char** environ;

namespace e2e {

namespace {

// The steady clock keeps timeouts right even when the system time is changed during a run.
double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The child's whole environment as "NAME=value" entries: ours with the SDL drivers set to
// "dummy", then `changes` in order (an empty value removes the variable).
std::vector<std::string> childEnvironment(const ChildProcess::Environment& changes) {
    std::map<std::string, std::string> values;
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        // Only the first '=' separates, so "A=b=c" gives the name A and the value "b=c".
        const size_t equals = text.find('=');
        if (equals == std::string::npos) {
            entries.push_back(text);
        } else {
            values[text.substr(0, equals)] = text.substr(equals + 1);
        }
    }
    // Set before the changes are applied, so a caller can replace a driver, or remove the variable
    // with an empty value.
    values["SDL_VIDEODRIVER"] = "dummy";
    values["SDL_AUDIODRIVER"] = "dummy";
    for (const auto& [name, value] : changes) {
        if (value.empty()) {
            values.erase(name);
        } else {
            values[name] = value;
        }
    }
    for (const auto& [name, value] : values) {
        entries.push_back(name + "=" + value);
    }
    return entries;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const Environment& environment) {
    int in[2];
    int out[2];
    int err[2];
    // Without its pipes nothing is forked: myPid stays -1 and started() returns false.
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) {
        return;
    }
    std::vector<std::string> argvStore;
    argvStore.push_back(program);
    argvStore.insert(argvStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argvStore) {
        // These pointers reach into argvStore's strings, so argvStore must not grow or change from
        // here until execve.
        argv.push_back(a.data());
    }
    // execve finds the end of the list by this null pointer; the environment list needs one too.
    argv.push_back(nullptr);
    // Everything the child needs is built before forking: the tests run servers on threads,
    // and a child that allocates before it execs (setenv does) hangs for good when another
    // thread held the allocator's lock at the fork.
    std::vector<std::string> envStore = childEnvironment(environment);
    std::vector<char*> envp;
    for (std::string& e : envStore) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        // The copies on 0, 1 and 2 are enough. If the child kept in[1], it would hold its own
        // input open and never see end of file after closeInput.
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) {
            close(fd);
        }
        execve(program.c_str(), argv.data(), envp.data());
        // Reached only when execve fails. _exit skips the exit handlers and buffered output copied
        // from the parent; wait then reports 127.
        _exit(127);
    }
    // The parent drops the child's ends. With out[1] or err[1] still open here, reads would never
    // come to an end after the child exits.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    myPid = pid;
    myIn = in[1];
    myOutFd = out[0];
    myErrFd = err[0];
    // A child that dies early must not kill the test with SIGPIPE on the next write.
    ::signal(SIGPIPE, SIG_IGN);
}

ChildProcess::~ChildProcess() {
    if (myPid > 0) {
        kill(myPid, SIGKILL);
        // Reaps the killed child, which would otherwise remain as a zombie while the tests run.
        waitpid(myPid, nullptr, 0);
    }
    for (int fd : {myIn, myOutFd, myErrFd}) {
        if (fd >= 0) {
            close(fd);
        }
    }
}

// A pipe may accept only part of the data, so this loops until all is written. On an error other
// than an interruption the rest is dropped without a report.
void ChildProcess::writeLine(const std::string& line) {
    if (myIn < 0) {
        return;
    }
    const std::string data = line + "\n";
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(myIn, data.data() + done, data.size() - done);
        if (n <= 0) {
            if (n < 0 && errno == EINTR) {
                continue;
            }
            return;
        }
        done += static_cast<size_t>(n);
    }
}

void ChildProcess::closeInput() {
    if (myIn >= 0) {
        close(myIn);
        myIn = -1;
    }
}

// Lines already in myOut can still be taken by readLine.
void ChildProcess::closeOutput() {
    if (myOutFd >= 0) {
        close(myOutFd);
        myOutFd = -1;
    }
}

// Serves buffered text first, so a line that arrived earlier is returned even with a timeout of 0.
// An unfinished last line is never handed out; it stays in myOut.
bool ChildProcess::readLine(std::string& line, double timeoutSeconds) {
    const auto start = std::chrono::steady_clock::now();
    while (true) {
        const size_t feed = myOut.find('\n');
        if (feed != std::string::npos) {
            line = myOut.substr(0, feed);
            myOut.erase(0, feed + 1);
            return true;
        }
        const double left = timeoutSeconds - secondsSince(start);
        if (myOutFd < 0 || left <= 0.0) {
            return false;
        }
        pollfd p{myOutFd, POLLIN, 0};
        // The added millisecond makes up for the cast's rounding down: 0.0004 seconds left would
        // become 0 and spin, but now waits 1 ms.
        const int ready = poll(&p, 1, static_cast<int>(left * 1000.0) + 1);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return false;
        }
        char buffer[4096];
        const ssize_t n = read(myOutFd, buffer, sizeof buffer);
        if (n <= 0) {
            close(myOutFd);
            // The next round finds no line feed and a closed descriptor, and returns false.
            myOutFd = -1;
            continue;
        }
        myOut.append(buffer, static_cast<size_t>(n));
    }
}

bool ChildProcess::hasLine() {
    char buffer[4096];
    pollfd p{myOutFd, POLLIN, 0};
    // A zero poll timeout and the POLLIN test mean read is called only when it has something to
    // return at once.
    while (myOut.find('\n') == std::string::npos && myOutFd >= 0 && poll(&p, 1, 0) > 0 &&
           (p.revents & POLLIN) != 0) {
        const ssize_t n = read(myOutFd, buffer, sizeof buffer);
        if (n <= 0) {
            // The descriptor stays open here; readLine meets the end itself and closes it.
            break;
        }
        myOut.append(buffer, static_cast<size_t>(n));
    }
    return myOut.find('\n') != std::string::npos;
}

std::string ChildProcess::takeStandardError() {
    std::string taken;
    char buffer[4096];
    pollfd p{myErrFd, POLLIN, 0};
    while (myErrFd >= 0 && poll(&p, 1, 0) > 0 && (p.revents & POLLIN) != 0) {
        const ssize_t n = read(myErrFd, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        taken.append(buffer, static_cast<size_t>(n));
    }
    return taken;
}

// Blocks until every write end of the pipe is closed or a read fails.
void ChildProcess::drain(int fd, std::string& into) {
    char buffer[4096];
    while (true) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return;
        }
        into.append(buffer, static_cast<size_t>(n));
    }
}

// Works once per child: a later call returns -1 at once.
int ChildProcess::wait(double timeoutSeconds) {
    if (myPid <= 0) {
        return -1;
    }
    closeInput();
    // Read both outputs while waiting, so a chatty child never blocks on a full pipe.
    std::string err;
    // The thread fills its own string, merged into myErr only after the join, so the two threads
    // share no buffer.
    std::thread errReader([this, &err] { drain(myErrFd, err); });
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    bool killed = false;
    while (true) {
        // WNOHANG returns at once while the child runs, leaving this loop free to read output and
        // check the timeout.
        const pid_t done = waitpid(myPid, &status, WNOHANG);
        if (done == myPid) {
            break;
        }
        if (secondsSince(start) > timeoutSeconds) {
            kill(myPid, SIGKILL);
            waitpid(myPid, &status, 0);
            killed = true;
            break;
        }
        if (myOutFd >= 0) {
            pollfd p{myOutFd, POLLIN, 0};
            // Waiting at most 20 ms keeps the exit and timeout checks frequent when the child is
            // silent.
            if (poll(&p, 1, 20) > 0) {
                char buffer[4096];
                const ssize_t n = read(myOutFd, buffer, sizeof buffer);
                if (n > 0) {
                    myOut.append(buffer, static_cast<size_t>(n));
                } else if (n == 0) {
                    close(myOutFd);
                    myOutFd = -1;
                }
            }
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    // The id is reaped and the system may reuse it, so signal and the destructor must no longer
    // send to it.
    myPid = -1;
    if (myOutFd >= 0) {
        // Output written just before the exit may still be in the pipe.
        drain(myOutFd, myOut);
    }
    errReader.join();
    myErr += err;
    if (killed || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

void ChildProcess::signal(int signalNumber) {
    if (myPid > 0) {
        kill(myPid, signalNumber);
    }
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pastelia-e2e-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real path. On failure myPath
    // stays empty and the destructor removes nothing.
    if (mkdtemp(pattern.data()) != nullptr) {
        myPath = pattern;
    }
}

TemporaryFolder::~TemporaryFolder() {
    if (!myPath.empty()) {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(myPath, ec);
    }
}

void TemporaryFolder::write(const std::string& name, const std::string& contents) const {
    // The temporary stream closes at the end of this statement, so a child started next finds the
    // contents written out.
    std::ofstream(file(name), std::ios::binary) << contents;
}

std::string pasteliaPath() {
    return PASTELIA_BINARY_DIR "/host/pastelia";
}

}  // namespace e2e
