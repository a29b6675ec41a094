#pragma once
// Starts this test program afresh as a child that runs one test, for tests that kill a
// process mid-write. A fresh program, not a fork: the parent may already run worker threads,
// and a forked child of a threaded process must not allocate.

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace testsupport {

// Runs the test `testName` ("Suite.Name") with `variable`=`value` added to the environment and
// the child's standard output discarded. Returns the child's pid, or -1.
inline pid_t startTestChild(const std::string& testName, const std::string& variable,
                            const std::string& value) {
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=" + testName;
    char* argv[] = {program.data(), filter.data(), nullptr};
    std::vector<std::string> environment = {variable + "=" + value};
    for (char** entry = environ; *entry; ++entry) {
        environment.emplace_back(*entry);
    }
    std::vector<char*> envp;
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : child;
}

}  // namespace testsupport
