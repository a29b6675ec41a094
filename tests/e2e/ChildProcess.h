#pragma once
// Runs the built `pastelia` as a child process with pipes on its standard streams, so tests
// can talk to it line by line (control mode) or collect everything it printed (script mode).

#include <string>
#include <utility>
#include <vector>

namespace e2e {

class ChildProcess {
public:
    // Environment changes for the child: (name, value), an empty value removes the variable.
    using Environment = std::vector<std::pair<std::string, std::string>>;

    // Starts `program` with `args` (no shell). The SDL drivers are "dummy" unless
    // `environment` says otherwise.
    ChildProcess(const std::string& program, const std::vector<std::string>& args,
                 const Environment& environment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return myPid > 0; }
    void writeLine(const std::string& line);
    // Closes the child's standard input (end of file for it).
    void closeInput();
    // Stops reading the child's standard output (its next write there fails).
    void closeOutput();
    // One line of standard output without its line feed; false at the end or after
    // `timeoutSeconds` without a whole line.
    bool readLine(std::string& line, double timeoutSeconds = 20.0);
    // Whether a whole line of standard output is waiting to be read (never blocks).
    bool hasLine();
    // Waits for the exit (killing the child after `timeoutSeconds`); returns the exit status,
    // or -1 when it was killed or died from a signal. Collects what is left of both outputs.
    int wait(double timeoutSeconds = 60.0);
    // What the child has written to standard error so far and not yet taken (never blocks).
    // Taken text is not repeated by standardError().
    std::string takeStandardError();
    // Sends a signal to the child.
    void signal(int signalNumber);

    const std::string& standardOutput() const { return myOut; }  // after wait()
    const std::string& standardError() const { return myErr; }   // after wait()

private:
    void drain(int fd, std::string& into);

    int myPid = -1;
    int myIn = -1;
    int myOutFd = -1;
    int myErrFd = -1;
    std::string myOut;  // read but not yet handed out by readLine
    std::string myErr;
};

// A fresh folder under the system's temporary folder, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::string& path() const { return myPath; }
    std::string file(const std::string& name) const { return myPath + "/" + name; }
    void write(const std::string& name, const std::string& contents) const;

private:
    std::string myPath;
};

// The program under test and the common options of every run (a temporary data folder).
std::string pasteliaPath();

}  // namespace e2e
