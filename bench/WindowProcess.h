#pragma once
// What the window benchmarks share: starting a child process quietly, a display to open
// windows on (an Xvfb server of their own, or $DISPLAY), the CPU time of a process, and a
// saved game on its shop window at level 3 with 60 sweets.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../tests/support/GameHarness.h"
#include "engine/services/UserDefault.h"
#include "shop/DessertManager.h"
#include "shop/GameScene.h"

extern char** environ;

namespace benchwindow {

// Starts `args` with the environment plus `extraEnv`; standard error goes to /dev/null, and
// standard output too unless `outputFd` is given. -1 (and errno) when it cannot start.
inline pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
                   int outputFd = -1) {
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        env.emplace_back(*e);
    }
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> envp;
    for (const std::string& e : env) {
        envp.push_back(const_cast<char*>(e.c_str()));
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outputFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        error != 0) {
        pid = -1;
        errno = error;  // for the caller's message
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

inline void stop(pid_t pid) {
    if (pid > 0) {
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
    }
}

// The display to open windows on: an Xvfb server started for this run with a screen of
// `screen` ("WxHxDEPTH"), or $DISPLAY when `useOwn` is false or there is no Xvfb.
class Display {
public:
    explicit Display(const std::string& screen = "1280x1024x24", bool useOwn = false) {
        const char* display = std::getenv("DISPLAY");
        const bool hasDisplay = display != nullptr && *display != '\0';
        if (hasDisplay && (!useOwn || access("/usr/bin/Xvfb", X_OK) != 0)) {
            myName = display;
            return;
        }
        int fds[2];
        if (pipe(fds) != 0) {
            return;
        }
        // The server writes its display number on fds[1], inherited (not close-on-exec).
        myServer = spawn({"/usr/bin/Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                          screen, "-nolisten", "tcp"},
                         {});
        close(fds[1]);
        char buffer[16] = {};
        const ssize_t got = read(fds[0], buffer, sizeof buffer - 1);
        close(fds[0]);
        if (myServer > 0 && got > 0) {
            myName = ":" + std::string(buffer, static_cast<size_t>(got));
            while (!myName.empty() && (myName.back() == '\n' || myName.back() == ' ')) {
                myName.pop_back();
            }
        }
    }
    ~Display() { stop(myServer); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    const std::string& name() const { return myName; }

private:
    std::string myName;
    pid_t myServer = -1;
};

// User plus system CPU seconds of a process so far.
inline double cpuSecondsOf(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // Fields after the command name (which may hold spaces) start after the last ')'.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    double ticks = 0.0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14 || i == 15) {
            ticks += std::stod(field);
        }
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

inline std::string freshFolder(const char* name) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

// Selling time given to each sweet of a selling window, seconds.
constexpr int kSellingSeconds = 100;

// A saved game in `folder` on its shop window at level 3 with 60 sweets. Without `dueFrom`
// none of them is due for years (times are 32-bit seconds); with it, four of them fall due
// every second from the wall-clock second `dueFrom` on, so a window started with a clock at
// or a little before `dueFrom` keeps selling for a quarter of a minute.
inline std::string prepareFullShop(const std::string& folder,
                                   std::optional<int64_t> dueFrom = std::nullopt) {
    {
        screens::ScreenHarness game("ja", 640, 1136);
        screens::ScreenHarness::data().saveData("KEY_SHOW_WINDOW_FLAG", 1);
        screens::ScreenHarness::data().saveData("KEY_SHOW_WINDOW_FLAG_2", 1);
        game.launch(5.0);
        DessertManager& sweets = *GameScene::getInstance()->myDessertManager;
        for (int i = 0; i < 60; ++i) {
            sweets.addToStore(1 + i % 50);
        }
        // Their saved records: produce time, then the two selling times.
        int position = 1;
        for (const auto& dessert : sweets.myDessertInStoreManager) {
            std::string record;
            if (dueFrom) {
                const int64_t due = *dueFrom + (position - 1) / 4;
                record = std::to_string(due - kSellingSeconds) + ":" +
                         std::to_string(kSellingSeconds) + ";" + std::to_string(kSellingSeconds);
            } else {
                record = std::to_string(static_cast<int64_t>(dessert->myProduceTime) + 400000000) +
                         ":" + std::to_string(dessert->mySellingTimeFew) + ";" +
                         std::to_string(dessert->mySellingTimeMany);
            }
            screens::ScreenHarness::data().saveData(
                "KEY_PRODUCT_PRODUCE_SAVED_TIME_" + std::to_string(position++), record);
        }
        engine::UserDefault::getInstance().commit();
        engine::UserDefault::getInstance().syncFully();
        std::filesystem::copy(game.folder(), folder, std::filesystem::copy_options::recursive);
    }
    return folder;
}

}  // namespace benchwindow
