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
// xvfb package), with the renderer the window picks, as a player gets it.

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

#include "RatioReporter.h"
#include "WindowProcess.h"
#include "engine/base/Log.h"
#include "engine/services/UserDefault.h"
#include "shop/DessertManager.h"
#include "shop/GameScene.h"

namespace {

using benchwindow::Display;
using benchwindow::freshFolder;
using benchwindow::prepareFullShop;
using benchwindow::spawn;
using benchwindow::stop;

constexpr double kSettleSeconds = 5.0;  // splash (3 s), its fade and the first frames
constexpr double kMeasureSeconds = 3.0;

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
        const double before = benchwindow::cpuSecondsOf(game);
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(kMeasureSeconds));
        const double used = benchwindow::cpuSecondsOf(game) - before;
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        stop(game);
        state.SetIterationTime(used / wall);  // seconds of CPU per second
    }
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
