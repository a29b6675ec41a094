/*
 * Checks that capturing standard output keeps protocol lines apart from stray prints. A forked
 * child puts pipes in place of its descriptors 1 and 2, captures, and writes in all three ways;
 * the parent reads both pipes to their end and compares.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "host/ProtocolOutput.h"

namespace {

std::string readAll(int fd) {
    std::string text;
    char buffer[256];
    ssize_t n = 0;
    // Ends at 0, which read returns only once no process holds the write end open, or at −1 on an
    // error.
    while ((n = read(fd, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<size_t>(n));
    }
    return text;
}

// In a child process (the capture rewires the process's own descriptors): stray printf and
// std::cout output must end up on standard error, protocol lines alone on standard output.
TEST(ProtocolOutput, StrayPrintsGoToStandardErrorAndLinesToStandardOutput) {
    int out[2];
    int err[2];
    ASSERT_EQ(pipe(out), 0);
    ASSERT_EQ(pipe(err), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Has to happen before capture(), which must find the pipes as the process's standard
        // descriptors.
        dup2(out[1], 1);
        dup2(err[1], 2);
        close(out[0]);
        close(err[0]);
        close(out[1]);
        close(err[1]);
        host::ProtocolOutput protocol;
        const bool captured = protocol.capture();
        std::printf("stray printf\n");
        // _exit does not flush stdio, so without this the text could be lost in the buffer.
        std::fflush(stdout);
        std::cout << "stray cout" << std::endl;
        protocol.stream() << "ok\n";
        protocol.stream() << "{\"kind\":\"Scene\"}\n";
        // Skips destructors and exit handlers, so the child never runs the parent's test shutdown.
        // The protocol lines must therefore have reached the pipe without a flush from here.
        // Status 3 tells the parent that the capture failed.
        _exit(captured ? 0 : 3);
    }
    // The parent's own copies of the write ends would keep readAll waiting forever.
    close(out[1]);
    close(err[1]);
    const std::string standardOutput = readAll(out[0]);
    const std::string standardError = readAll(err[0]);
    close(out[0]);
    close(err[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Exact, so a single stray character fails; the error side may hold other text too.
    EXPECT_EQ(standardOutput, "ok\n{\"kind\":\"Scene\"}\n");
    EXPECT_NE(standardError.find("stray printf"), std::string::npos) << standardError;
    EXPECT_NE(standardError.find("stray cout"), std::string::npos) << standardError;
}

}  // namespace
