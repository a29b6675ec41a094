// The login server turned hostile, one way per case: the game must go on drawing frames as
// usual while the answer (or the lack of one) arrives and is handled. Each case starts the
// built game with --login-url, lets it reach the main scene, then releases the server's answer
// and watches the frames for a few seconds through the host's own frame measure.

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "e2e/ChildProcess.h"
#include "support/LocalHttpServer.h"

namespace {

using e2e::ChildProcess;
using e2e::TemporaryFolder;

const char* const kLoginPath = "/veska/post/post_android.php";
// A frame that takes longer than this is a stall the player sees (three frames at 60 Hz).
// Normal frames here cost well under a millisecond, the worst case about 12 ms; the faults
// this table keeps found cost from 125 ms to 8.5 s. The bound holds for the frame's own work
// (its thread's CPU time) and for its wall time, which also counts waiting (an fsync, a lock).
constexpr double kWorstFrameCpuMs = 50.0;
constexpr double kWorstFrameWallMs = 50.0;
// Frames are watched this long at least, and on until the answer was handled (or the longest).
constexpr double kWatchSeconds = 2.5;
constexpr double kLongestWatchSeconds = 40.0;

// A PNG header declaring `side` × `side` pixels, padded like a real download.
std::string hugePng(uint32_t side) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (int i = 0; i < 2; ++i) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(side >> shift);
    }
    return bytes + std::string("\x08\x06\0\0\0", 5) + std::string(780000, '\0');
}

std::string deepJson() {
    return std::string(30000, '[') + std::string(30000, ']');
}

std::string largeValidAnswer() {
    std::string text = "{\"USERID\": 9, \"PAD\": [";
    for (int i = 0; i < 330000; ++i) {
        text += "\"xxxxxxxxxxxxxxxx\",";
    }
    return text + "0]}";
}

std::string garbage() {
    std::mt19937 random(5);
    std::string bytes(60000, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

// How the server answers the login (after the test releases it).
struct Hostility {
    const char* name;
    LocalHttpServer::Handler answer;
    // A line of the game's log that shows the answer was handled while the frames were
    // watched ("" for servers that never finish answering).
    const char* handled;
    bool refusesImages = false;  // the answer sends the game to fetch images it must refuse
};

void PrintTo(const Hostility& h, std::ostream* os) {
    *os << h.name;
}

const Hostility kHostilities[] = {
    {"HugeBody",
     [](const httplib::Request&, httplib::Response& r, const std::atomic<bool>&) {
         r.set_content(std::string(20u << 20, 'x'), "application/json");
     },
     "response failed"},
    {"LargeValidAnswer",
     [](const httplib::Request&, httplib::Response& r, const std::atomic<bool>&) {
         r.set_content(largeValidAnswer(), "application/json");
     },
     "more than the 65536 this game reads"},
    {"Endless",
     [](const httplib::Request&, httplib::Response& r, const std::atomic<bool>& stopping) {
         r.set_chunked_content_provider(
             "application/json", [&stopping](size_t, httplib::DataSink& sink) {
                 static const std::string chunk(65536, '[');
                 return !stopping && sink.write(chunk.data(), chunk.size());
             });
     },
     "response failed"},
    {"Slow",
     [](const httplib::Request&, httplib::Response& r, const std::atomic<bool>& stopping) {
         r.set_chunked_content_provider(
             "application/json", [&stopping](size_t, httplib::DataSink& sink) {
                 LocalHttpServer::sleepUnless(stopping, std::chrono::milliseconds(200));
                 return !stopping && sink.write("{", 1);
             });
     },
     ""},
    {"Silent",
     [](const httplib::Request&, httplib::Response& r, const std::atomic<bool>& stopping) {
         LocalHttpServer::sleepUnless(stopping, std::chrono::seconds(60));
         r.set_content("{}", "application/json");
     },
     ""},
    {"RedirectLoop",
     [](const httplib::Request&, httplib::Response& r, const std::atomic<bool>&) {
         r.set_redirect(kLoginPath, 307);
     },
     "response failed"},
    {"Garbage",
     [](const httplib::Request&, httplib::Response& r, const std::atomic<bool>&) {
         r.set_content(garbage(), "application/octet-stream");
     },
     "VESKA json:"},
    {"DeepJson",
     [](const httplib::Request&, httplib::Response& r, const std::atomic<bool>&) {
         r.set_content(deepJson(), "application/json");
     },
     "VESKA json:"},
    {"HugeImages",
     [](const httplib::Request& request, httplib::Response& r, const std::atomic<bool>&) {
         const std::string base = "http://" + request.get_header_value("Host") + "/img/";
         r.set_content(
             "{\"HOUSEAD\": {\"URL_SCHEME\": \"a://\", \"LINK_URL\": \"a.example\", "
             "\"IMG_URL\": \"" +
                 base +
                 "house.png\", \"FREQUENCY\": 1}, "
                 "\"ICONAD\": {\"IMG1_URL\": \"" +
                 base +
                 "icon1.png\", "
                 "\"LINK1_URL\": \"one\", \"IMG2_URL\": \"" +
                 base +
                 "icon2.png\", "
                 "\"LINK2_URL\": \"two\"}}",
             "application/json");
     },
     "larger than the game shows", true},
};

// The hostile server: the login waits for `released`, then answers as the case says; images
// are PNGs declaring 16384 or 8000 pixels a side.
void makeHostile(LocalHttpServer& server, const Hostility& hostility,
                 const std::atomic<bool>& released) {
    server.route(
        "POST", kLoginPath,
        [&hostility, &released](const httplib::Request& request, httplib::Response& response,
                                const std::atomic<bool>& stopping) {
            while (!released && !stopping) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            hostility.answer(request, response, stopping);
        });
    server.route(
        "GET", "/img/*",
        [](const httplib::Request& request, httplib::Response& response, const std::atomic<bool>&) {
            response.set_content(hugePng(request.path == "/img/icon2.png" ? 8000 : 16384),
                                 "image/png");
        });
}

class HostileServerTest : public ::testing::TestWithParam<Hostility> {};

}  // namespace

TEST_P(HostileServerTest, TheFramesGoOnAsUsualWhileTheAnswerArrives) {
    std::atomic<bool> released{false};
    LocalHttpServer server;
    makeHostile(server, GetParam(), released);
    TemporaryFolder folder;
    ChildProcess child(e2e::pasteliaPath(),
                       {"--headless", "--control", "--data-dir", folder.file("data"), "--clock",
                        "1700000000", "--login-url", server.baseUrl()});
    ASSERT_TRUE(child.started());
    std::string answer;
    auto ask = [&](const std::string& command) {
        child.writeLine(command);
        return child.readLine(answer, 60.0);
    };
    ASSERT_TRUE(ask("wait 4"));  // the splash and the main scene, before any answer
    ASSERT_TRUE(ask("frames"));
    released = true;
    const auto end =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(kWatchSeconds);
    long frames = 0;
    const auto last =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(kLongestWatchSeconds);
    std::string log;
    // One frame at a time at the window's pace, as the player's frames would come.
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        log += child.takeStandardError();
        const bool handled = log.find(GetParam().handled) != std::string::npos;
        if ((now >= end && handled) || now >= last) {
            break;
        }
        ASSERT_TRUE(ask("wait 0.0167"));
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    ASSERT_TRUE(ask("frames"));
    const nlohmann::json report = nlohmann::json::parse(answer, nullptr, false);
    ASSERT_TRUE(report.is_object()) << answer;
    EXPECT_EQ(report["frames"].get<long>(), frames);
    const double worst = report["worst_ms"].get<double>();
    const double worstCpu = report["worst_cpu_ms"].get<double>();
    EXPECT_LT(worstCpu, kWorstFrameCpuMs)
        << "a frame stalled while the server was " << GetParam().name;
    EXPECT_LT(worst, kWorstFrameWallMs)
        << "a frame stalled while the server was " << GetParam().name;
    std::printf("hostile server %s: %ld frames, worst %.2f ms (CPU %.2f ms), mean %.3f ms\n",
                GetParam().name, frames, worst, worstCpu, report["mean_ms"].get<double>());
    ASSERT_TRUE(ask("dump")) << "the game still answers";
    child.writeLine("quit");
    EXPECT_EQ(child.wait(30.0), 0) << child.standardError();
    EXPECT_NE(log.find(GetParam().handled), std::string::npos)
        << "the answer was not handled while the frames were watched: " << log.substr(0, 2000);
    if (GetParam().refusesImages) {
        EXPECT_FALSE(std::filesystem::exists(folder.file("data/houseads.png")))
            << "an image too large to show is not even written";
    }
}

INSTANTIATE_TEST_SUITE_P(Servers, HostileServerTest, ::testing::ValuesIn(kHostilities),
                         [](const ::testing::TestParamInfo<Hostility>& param) {
                             return std::string(param.param.name);
                         });
