#pragma once
// Child-process modes of the services test program, and the parent's way of starting them.

#include <sys/types.h>

#include <string>
#include <vector>

// Runs the child mode named by argv[1] and returns its exit code, or -1 when argv names none.
int runStoreChild(int argc, char** argv);

// Starts this program with `arguments`; its standard output goes to `outputFd` and its
// standard error to `errorFd` (each kept when -1). Returns the child's pid, or -1.
pid_t spawnSelf(const std::vector<std::string>& arguments, int outputFd, int errorFd = -1);

// Number of keys each frame of the frame writer sets, all to the frame's number.
constexpr int kKeysPerFrame = 70;
