// What a presented frame of the real window costs, next to the least any program pays to
// present a frame of that size, in the same run. Each figure is CPU time of the process per
// presented frame, over 3 s, with the renderer the window picks (as a player gets it: the
// software renderer where OpenGL rasterises on the CPU, as under Xvfb):
//   floor_WxH          a bare SDL program (no engine, no game) with a window of that size and
//                      the same renderer, presenting one full precomposed frame every tick;
//   shop_selling_WxH   the game's window on its shop window at level 3 with 60 sweets, four
//                      of them selling every second (the sold animation and the money);
//   farm_WxH           the game's window on the farm (opened with a click on the footer).
// Sizes: 640x1136 (the phone), 1920x1080 and 3840x2160 (the scene fitted to the height,
// art beside it). Goal: shop_selling and farm at most 2x the floor at every size. The
// counters give presents per second, the share of a core and the game window's peak RSS
// (goal for the full shop: at most 180 MB at 640x1136 and 260 MB at 3840x2160).
//
// The windows open on an Xvfb server of this run (the xvfb package), large enough for
// 3840x2160, else on $DISPLAY; without either every benchmark is skipped. Each window is a
// child process: this program started again with --child.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "WindowProcess.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/services/UserDefault.h"
#include "platform/CommonFunction.h"
#include "host/ApplicationFactory.h"
#include "host/DesktopPlatform.h"
#include "host/EngineSetup.h"
#include "host/HostSession.h"
#include "host/Letterbox.h"
#include "host/SceneFrame.h"
#include "host/WindowCanvas.h"
#include "host/WindowHost.h"

namespace {

const char* const kSizes[] = {"640x1136", "1920x1080", "3840x2160"};
constexpr double kTapAt = 5.0;  // seconds after start: the splash (3 s) and its fade are over
constexpr double kMeasureFrom = 7.0;
constexpr double kMeasureSeconds = 3.0;
constexpr double kFloorSettle = 1.0;
constexpr int kDueAfter = 6;  // the first sweets sell this many seconds after start

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

long peakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

bool parseSize(const std::string& text, int& w, int& h) {
    return std::sscanf(text.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0;
}

// The line a child prints: CPU seconds and presented frames over the measured time, peak RSS.
void report(double cpu, unsigned long frames, double wall) {
    std::printf("%.6f %lu %.6f %ld\n", cpu, frames, wall, peakRssKb());
    std::fflush(stdout);
}

// Ticks of the measured window, counted on the main thread by a per-frame callback.
struct Measure {
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    double cpuBefore = 0.0;
    unsigned long framesBefore = 0;
    std::chrono::steady_clock::time_point wallBefore;
    bool tapped = false;
    bool measuring = false;
    bool done = false;
    double cpu = 0.0;
    unsigned long frames = 0;
    double wall = 0.0;

    double seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Call once per tick with the frames presented so far; true once the measure is over.
    bool tick(unsigned long presented) {
        const double now = seconds();
        if (!measuring && !done && now >= kMeasureFrom) {
            measuring = true;
            cpuBefore = processCpuSeconds();
            framesBefore = presented;
            wallBefore = std::chrono::steady_clock::now();
        } else if (measuring && now >= kMeasureFrom + kMeasureSeconds) {
            measuring = false;
            done = true;
            cpu = processCpuSeconds() - cpuBefore;
            frames = presented - framesBefore;
            wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore)
                       .count();
        }
        return done;
    }
};

void pushClick(SDL_Window* window, const engine::Vec2& designPoint) {
    int ww = 0;
    int wh = 0;
    int pw = 0;
    int ph = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(SDL_GetRenderer(window), &pw, &ph);
    const host::Letterbox letterbox(
        engine::Director::getInstance().getVisibleSize(),
        engine::Size(static_cast<float>(ww), static_cast<float>(wh)),
        engine::Size(static_cast<float>(pw), static_cast<float>(ph)));
    const engine::Vec2 at = letterbox.designToWindow(designPoint);
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = SDL_GetWindowID(window);
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = static_cast<int>(at.x);
        event.button.y = static_cast<int>(at.y);
        SDL_PushEvent(&event);
    }
}

// The game's window as `pastelia` runs it, on the shop or (after a click) the farm.
int runGameChild(const std::string& screen, const std::string& size, const std::string& data,
                 const std::string& clock) {
    std::vector<std::string> args = {"--data-dir", data, "--lang", "ja", "--login-url", "",
                                     "--no-browser", "--size", size, "--clock", clock};
    host::Options options;
    std::string error;
    if (!host::parseOptions(args, options, error) || !host::EngineSetup::apply(options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    host::EngineSetup::openStore();
    int status = 0;
    {
        host::DesktopPlatform platform(options);
        CommonFunction::getInstance()->setHost(&platform);
        engine::Director::getInstance().setFrameSize(
            host::SceneFrame::fit(options.width, options.height, options.tablet));
        host::HostSession session(host::ApplicationFactory::create(options));
        host::WindowHost window(options, session);
        if (!window.open(error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        Measure measure;
        engine::Director::getInstance().getScheduler()->schedule(
            [&](float) {
                if (screen == "farm" && !measure.tapped && measure.seconds() >= kTapAt) {
                    measure.tapped = true;
                    if (const engine::Node* button =
                            screens::ScreenHarness::findVisibleByImage("1_Main/btn_foodstuff.png")) {
                        pushClick(window.window(), screens::ScreenHarness::centreOf(button));
                    }
                }
                if (measure.tick(window.presentedFrames())) {
                    SDL_Event quit{};
                    quit.type = SDL_QUIT;
                    SDL_PushEvent(&quit);
                }
            },
            nullptr, 0.0f, engine::Scheduler::REPEAT_FOREVER, 0.0f, "bench-window-frame");
        status = window.run();
        report(measure.cpu, measure.frames, measure.wall);
        session.shutdown();
        engine::Director::getInstance().reset();
    }
    CommonFunction::getInstance()->setHost(nullptr);
    engine::UserDefault::shutdown();
    return status;
}

// The floor: one precomposed frame of the window's size presented every tick, at 60 Hz.
int runFloorChild(const std::string& size) {
    int w = 0;
    int h = 0;
    const std::string glRenderer = host::WindowCanvas::probeGlRenderer();
    if (!parseSize(size, w, h) || SDL_Init(SDL_INIT_VIDEO) != 0) {
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          w, h, SDL_WINDOW_ALLOW_HIGHDPI);
    std::string error;
    auto canvas = std::make_unique<host::WindowCanvas>();
    if (window == nullptr || !canvas->create(window, host::RendererPreference::Auto, glRenderer, error)) {
        return 1;
    }
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(frame->pixels) + y * frame->pitch);
        for (int x = 0; x < w; ++x) {
            row[x] = 0xff000000u | static_cast<Uint32>((x * 255 / w) << 16) |
                     static_cast<Uint32>((y * 255 / h) << 8) | 0x80u;
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(canvas->renderer(), frame);
    SDL_FreeSurface(frame);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const std::vector<engine::PixelRect> whole{{0, 0, w, h}};
    Measure measure;
    measure.start -= std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(kMeasureFrom - kFloorSettle));
    unsigned long presented = 0;
    const double period = 1.0 / 60.0;
    auto deadline = std::chrono::steady_clock::now();
    while (!measure.tick(presented)) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
        }
        SDL_RenderCopy(canvas->renderer(), texture, nullptr, nullptr);
        canvas->present(whole);
        ++presented;
        deadline += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(period));
        const auto now = std::chrono::steady_clock::now();
        if (deadline > now) {
            SDL_WaitEventTimeout(nullptr, static_cast<int>(std::chrono::duration<double, std::milli>(
                                                               deadline - now)
                                                               .count()));
        } else {
            deadline = now;
        }
    }
    report(measure.cpu, measure.frames, measure.wall);
    SDL_DestroyTexture(texture);
    canvas.reset();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

benchwindow::Display& display() {
    static benchwindow::Display server("4200x2400x24", true);
    return server;
}

// Runs this program as a child with `args` and reads its report line.
bool runChild(const std::vector<std::string>& args, double& cpu, unsigned long& frames,
              double& wall, long& peakKb, std::string& failure) {
    int fds[2];
    if (pipe(fds) != 0) {
        return false;
    }
    std::vector<std::string> all = {"/proc/self/exe"};
    all.insert(all.end(), args.begin(), args.end());
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        return false;
    }
    all[0] = std::string(self, static_cast<size_t>(length));
    const pid_t child = benchwindow::spawn(
        all, {"DISPLAY=" + display().name(), "SDL_AUDIODRIVER=dummy"}, fds[1]);
    const int spawnError = errno;
    close(fds[1]);
    if (child <= 0) {
        // Waiting for "any child" would wait for the display server for ever.
        close(fds[0]);
        failure = std::string("the window could not be started (") + std::strerror(spawnError) +
                  ")";
        return false;
    }
    std::string output;
    char buffer[256];
    for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<size_t>(got));
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // The report is the last line the child printed.
    const size_t end = output.find_last_not_of('\n');
    const size_t begin = end == std::string::npos ? 0 : output.rfind('\n', end);
    const std::string last = output.substr(begin == std::string::npos ? 0 : begin + 1);
    if (std::sscanf(last.c_str(), "%lf %lu %lf %ld", &cpu, &frames, &wall, &peakKb) == 4 &&
        frames > 0) {
        return true;
    }
    failure = "the window did not run (status " + std::to_string(status) + ", output '" + last +
              "')";
    return false;
}

void measureChild(benchmark::State& state, const std::function<std::vector<std::string>()>& args) {
    if (display().name().empty()) {
        state.SkipWithError("no display and no Xvfb");
        return;
    }
    for (auto _ : state) {
        double cpu = 0.0;
        double wall = 0.0;
        unsigned long frames = 0;
        long peakKb = 0;
        std::string failure;
        if (!runChild(args(), cpu, frames, wall, peakKb, failure)) {
            state.SkipWithError(failure.c_str());
            return;
        }
        state.SetIterationTime(cpu / static_cast<double>(frames));
        state.counters["presents_per_s"] = static_cast<double>(frames) / wall;
        state.counters["core_percent"] = 100.0 * cpu / wall;
        state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
    }
}

void registerSize(const std::string& size) {
    benchmark::RegisterBenchmark(("BM_floor_" + size).c_str(),
                                 [size](benchmark::State& state) {
                                     measureChild(state, [&] {
                                         return std::vector<std::string>{"--child", "floor", size};
                                     });
                                 })
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    for (const char* screen : {"shop_selling", "farm"}) {
        const std::string name = screen;
        benchmark::RegisterBenchmark(
            ("BM_" + name + "_" + size).c_str(),
            [size, name](benchmark::State& state) {
                const std::string parent = benchwindow::freshFolder("bench-window-frame");
                const int64_t start = static_cast<int64_t>(std::time(nullptr));
                const std::string data = benchwindow::prepareFullShop(
                    parent + "/data", name == "shop_selling"
                                          ? std::optional<int64_t>(start + kDueAfter)
                                          : std::nullopt);
                measureChild(state, [&] {
                    return std::vector<std::string>{"--child", name == "farm" ? "farm" : "shop",
                                                    size, data, std::to_string(start)};
                });
                std::filesystem::remove_all(parent);
            })
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::setEchoToStderr(false);
    if (argc >= 3 && std::string(argv[1]) == "--child") {
        const std::string kind = argv[2];
        if (kind == "floor" && argc == 4) {
            return runFloorChild(argv[3]);
        }
        if (argc == 6) {
            return runGameChild(kind, argv[3], argv[4], argv[5]);
        }
        return 2;
    }
    for (const char* size : kSizes) {
        registerSize(size);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    for (const char* size : kSizes) {
        const std::string floor = std::string("BM_floor_") + size;
        reporter.addRatio(std::string("BM_shop_selling_") + size, floor, "at most 2x the floor");
        reporter.addRatio(std::string("BM_farm_") + size, floor, "at most 2x the floor");
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
