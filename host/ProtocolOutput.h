#pragma once
// Keeps standard output for protocol lines only. On `capture()` the real standard output is
// set aside and file descriptor 1 is pointed at standard error, so that whatever a library or
// the game prints with printf or std::cout lands among the log lines instead of breaking the
// one-line-per-command protocol. `stream()` writes to the real standard output.

#include <memory>
#include <ostream>
#include <streambuf>

namespace host {

class ProtocolOutput {
public:
    ProtocolOutput();
    ~ProtocolOutput();
    ProtocolOutput(const ProtocolOutput&) = delete;
    ProtocolOutput& operator=(const ProtocolOutput&) = delete;

    // False (and the stream then writes to file descriptor 1 as it is) if the descriptors
    // cannot be duplicated.
    bool capture();
    std::ostream& stream() { return myStream; }

private:
    class FdBuffer : public std::streambuf {
    public:
        void setFd(int fd) { myFd = fd; }

    protected:
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* data, std::streamsize count) override;
        int sync() override { return 0; }

    private:
        int myFd = 1;
    };

    FdBuffer myBuffer;
    std::ostream myStream;
    int mySavedFd = -1;
};

}  // namespace host
