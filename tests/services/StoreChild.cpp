#include "services/StoreChild.h"

#include <spawn.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/base/Log.h"
#include "engine/services/UserDefault.h"

extern char** environ;

namespace {

std::string frameKey(int index) {
    return "FRAME_KEY_" + std::to_string(index);
}

// Writes frames forever: every frame sets all keys to its number (and a long text, so a commit
// spans many pages), flushes, and commits; after each commit the frame number is reported.
int writeFrames(const std::string& directory) {
    engine::Log::setEchoToStderr(false);
    engine::UserDefault::reopen(directory);
    engine::UserDefault& store = engine::UserDefault::getInstance();
    int frame = store.getIntegerForKey(frameKey(0), 0);
    const std::string padding(900, 'x');
    for (;;) {
        ++frame;
        store.beginBatch();
        for (int k = 0; k < kKeysPerFrame; ++k) {
            store.setIntegerForKey(frameKey(k), frame);
            store.setStringForKey(frameKey(k) + "_TEXT", std::to_string(frame) + padding);
            store.flush();
        }
        if (!store.commit())
            return 3;
        std::printf("%d\n", frame);
        std::fflush(stdout);
    }
}

// Opens the store as an unprivileged user, so that a folder without write permission really is
// read-only; reports what it read and whether a commit succeeded.
int openWithoutPermission(const std::string& directory) {
    engine::Log::setEchoToStderr(false);
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
        return 10;
    engine::UserDefault::reopen(directory);
    engine::UserDefault& store = engine::UserDefault::getInstance();
    std::printf("read %d\n", store.getIntegerForKey("KEPT", -1));
    store.setIntegerForKey("KEPT", 2);
    bool committed = store.commit();
    std::printf("commit %d pending %d logged %d\n", committed ? 1 : 0,
                store.hasPendingWrites() ? 1 : 0,
                engine::Log::recentContains("UserDefault") ? 1 : 0);
    std::fflush(stdout);
    std::_Exit(0);  // no destructor commit: the parent checks the file as this run left it
}

// Opens a store whose file this user may not write, sets a key and returns from main without
// closing the store: it closes during static destruction, which must still be able to log.
int leaveReadOnlyStoreOpenAtExit(const std::string& directory) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
        return 10;
    engine::UserDefault::reopen(directory);
    // As in the game, the log is first used after the store opened, so it is destroyed first.
    engine::Log::info("store opened");
    engine::UserDefault::getInstance().setIntegerForKey("KEPT", 2);
    return 0;
}

}  // namespace

int runStoreChild(int argc, char** argv) {
    if (argc < 3)
        return -1;
    if (std::strcmp(argv[1], "--store-frame-writer") == 0)
        return writeFrames(argv[2]);
    if (std::strcmp(argv[1], "--store-without-permission") == 0) {
        return openWithoutPermission(argv[2]);
    }
    if (std::strcmp(argv[1], "--store-read-only-at-exit") == 0) {
        return leaveReadOnlyStoreOpenAtExit(argv[2]);
    }
    return -1;
}

pid_t spawnSelf(const std::vector<std::string>& arguments, int outputFd, int errorFd) {
    std::vector<std::string> all{"/proc/self/exe"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outputFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outputFd, 1);
    if (errorFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, errorFd, 2);
    pid_t pid = -1;
    int error = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}
