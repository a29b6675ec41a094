/*
 * Duplicates descriptor 1, points 1 at descriptor 2 and sends the stream's bytes through the
 * duplicate with plain write calls. The destructor undoes the swap, so protocol output belongs
 * between a successful capture and destruction.
 */
#include "host/ProtocolOutput.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>

namespace host {

ProtocolOutput::ProtocolOutput() : myStream(&myBuffer) {}

ProtocolOutput::~ProtocolOutput() {
    // Still -1 unless capture succeeded; then there is nothing to restore.
    if (mySavedFd >= 0) {
        std::fflush(stdout);
        std::cout.flush();
        dup2(mySavedFd, 1);
        close(mySavedFd);
    }
}

bool ProtocolOutput::capture() {
    // Flushed before the swap, or text already buffered for standard output would come out on
    // standard error.
    std::fflush(stdout);
    std::cout.flush();
    mySavedFd = dup(1);
    if (mySavedFd < 0) {
        return false;
    }
    if (dup2(2, 1) < 0) {
        close(mySavedFd);
        mySavedFd = -1;
        return false;
    }
    myBuffer.setFd(mySavedFd);
    return true;
}

ProtocolOutput::FdBuffer::int_type ProtocolOutput::FdBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        return traits_type::not_eof(c);
    }
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

// Unbuffered: every line reaches the reader as soon as it is written, which the control
// protocol needs (the client waits for each answer).
std::streamsize ProtocolOutput::FdBuffer::xsputn(const char* data, std::streamsize count) {
    std::streamsize done = 0;
    // One write may take only part of the data, so the rest is offered again.
    while (done < count) {
        const ssize_t n = ::write(myFd, data + done, static_cast<size_t>(count - done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        done += n;
    }
    return done;
}

}  // namespace host
