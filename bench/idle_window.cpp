// What a real window costs while the player looks at a screen where nothing moves, next to
// the same window drawing an animation at 60 frames per second, in the same run. Each figure
// is the CPU time the game's process uses per second of wall time, in microseconds
// (30,000 = 3 % of a core), measured over 3 s after the splash is gone:
//   window_animating   the host's demo scene (a cake turning for ever): a frame drawn and
//                      presented every tick, the baseline;
//   window_idle_empty  the game on its shop window, nothing on sale;
//   window_idle_full   the game on its shop window at level 3 with 60 sweets on sale and
//                      none due. Goal for both: at most 30,000 (3 % of a core).
// The window opens on $DISPLAY, or on an Xvfb server of its own when there is none (the
// xvfb package). SDL's default renderer is used, as a player gets it.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../tests/support/GameHarness.h"
#include "RatioReporter.h"
#include "engine/base/Log.h"
#include "engine/services/UserDefault.h"
#include "shop/DessertManager.h"
#include "shop/GameScene.h"

extern char** environ;

namespace {

constexpr double kSettleSeconds = 5.0;  // splash (3 s), its fade and the first frames
constexpr double kMeasureSeconds = 3.0;

pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
            int keepFd = -1) {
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
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    (void)keepFd;  // inherited as it is (not close-on-exec)
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

void stop(pid_t pid) {
    if (pid > 0) {
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
    }
}

// The display to open windows on: $DISPLAY, or an Xvfb started for this run.
class Display {
public:
    Display() {
        const char* display = std::getenv("DISPLAY");
        if (display != nullptr && *display != '\0') {
            myName = display;
            return;
        }
        int fds[2];
        if (pipe(fds) != 0) {
            return;
        }
        myServer = spawn({"/usr/bin/Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                          "1280x1024x24", "-nolisten", "tcp"},
                         {}, fds[1]);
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

double cpuSecondsOf(pid_t pid) {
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

// A saved game on its shop window at level 3 with 60 sweets, none due for years.
std::string prepareFullShop(const std::string& folder) {
    {
        screens::ScreenHarness game("ja", 640, 1136);
        screens::ScreenHarness::data().saveData("KEY_SHOW_WINDOW_FLAG", 1);
        screens::ScreenHarness::data().saveData("KEY_SHOW_WINDOW_FLAG_2", 1);
        game.launch(5.0);
        DessertManager& sweets = *GameScene::getInstance()->myDessertManager;
        for (int i = 0; i < 60; ++i) {
            sweets.addToStore(1 + i % 50);
        }
        // Their saved records (produce time, then the two selling times) moved years ahead
        // (times are 32-bit seconds): against the real clock none of them is due.
        int position = 1;
        for (const auto& dessert : sweets.myDessertInStoreManager) {
            screens::ScreenHarness::data().saveData(
                "KEY_PRODUCT_PRODUCE_SAVED_TIME_" + std::to_string(position++),
                std::to_string(static_cast<int64_t>(dessert->myProduceTime) + 400000000) + ":" +
                    std::to_string(dessert->mySellingTimeFew) + ";" +
                    std::to_string(dessert->mySellingTimeMany));
        }
        engine::UserDefault::getInstance().commit();
        engine::UserDefault::getInstance().syncFully();
        std::filesystem::copy(game.folder(), folder, std::filesystem::copy_options::recursive);
    }
    return folder;
}

// CPU seconds per wall second of the game's window with `options`, once it has settled.
void measureWindow(benchmark::State& state, const std::vector<std::string>& options,
                   const std::string& dataDir) {
    static Display display;
    if (display.name().empty()) {
        state.SkipWithError("no display and no Xvfb");
        return;
    }
    for (auto _ : state) {
        std::vector<std::string> args = {PASTELIA_BINARY, "--data-dir", dataDir, "--lang", "ja",
                                         "--login-url", "", "--no-browser"};
        args.insert(args.end(), options.begin(), options.end());
        const pid_t game = spawn(args, {"DISPLAY=" + display.name(), "SDL_AUDIODRIVER=dummy"});
        std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
        const double before = cpuSecondsOf(game);
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(kMeasureSeconds));
        const double used = cpuSecondsOf(game) - before;
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        stop(game);
        state.SetIterationTime(used / wall);  // seconds of CPU per second
    }
}

std::string freshFolder(const char* name) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

void BM_window_animating(benchmark::State& state) {
    const std::string folder = freshFolder("bench-idle-demo");
    measureWindow(state, {"--demo"}, folder);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_window_animating)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

void BM_window_idle_empty(benchmark::State& state) {
    const std::string folder = freshFolder("bench-idle-empty");
    measureWindow(state, {}, folder);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_window_idle_empty)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

void BM_window_idle_full(benchmark::State& state) {
    const std::string parent = freshFolder("bench-idle-full");
    const std::string folder = prepareFullShop(parent + "/data");
    measureWindow(state, {}, folder);
    std::filesystem::remove_all(parent);
}
BENCHMARK(BM_window_idle_full)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::setEchoToStderr(false);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    reporter.addRatio("BM_window_idle_empty", "BM_window_animating",
                      "at most 30000 us of CPU per second (3 % of a core)");
    reporter.addRatio("BM_window_idle_full", "BM_window_animating",
                      "at most 30000 us of CPU per second (3 % of a core)");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
