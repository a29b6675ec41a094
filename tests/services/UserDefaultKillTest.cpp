#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <sstream>
#include <thread>

#include "services/StoreChild.h"
#include "services/StoreFixture.h"

namespace {

class StoreKillTest : public StoreFixture {
protected:
    // The last frame number the child reported as committed (0 when none).
    static int lastReported(const std::string& output) {
        std::istringstream lines(output);
        int last = 0;
        for (std::string line; std::getline(lines, line);) {
            if (!lines.eof())
                last = std::stoi(line);  // a cut-off last line is not a report
        }
        return last;
    }
};

}  // namespace

// A writer process is killed with SIGKILL at random moments, again and again, on the same file.
// Each time, the reopened store must hold exactly one completed frame: every key the same frame
// number, that frame at least the last one the writer saw committed and at most the one after.
TEST_F(StoreKillTest, KilledWriterLeavesExactlyTheLastCompletedFrame) {
    engine::UserDefault::reopen(myFolder.file("elsewhere"));
    std::mt19937 generator(20261223);
    std::uniform_int_distribution<int> delayMicroseconds(0, 40000);
    int previousFrame = 0;
    int killsAfterProgress = 0;
    for (int round = 0; round < 25; ++round) {
        int output[2];
        ASSERT_EQ(::pipe(output), 0);
        pid_t child = spawnSelf({"--store-frame-writer", myFolder.path()}, output[1]);
        ::close(output[1]);
        ASSERT_GT(child, 0);
        std::string report;
        // Most rounds let the writer get going (however slow its start, e.g. under sanitizers)
        // before the random delay; every fifth round kills it early, while it opens the file.
        if (round % 5 != 4) {
            pollfd ready{output[0], POLLIN, 0};
            ASSERT_EQ(::poll(&ready, 1, 20000), 1) << "the writer reported nothing";
            char first[64];
            ssize_t n = ::read(output[0], first, sizeof first);
            if (n > 0)
                report.append(first, static_cast<size_t>(n));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(generator)));
        ::kill(child, SIGKILL);
        char buffer[4096];
        for (ssize_t n; (n = ::read(output[0], buffer, sizeof buffer)) > 0;) {
            report.append(buffer, static_cast<size_t>(n));
        }
        ::close(output[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;

        reopen();
        const int frame = store().getIntegerForKey("FRAME_KEY_0", 0);
        for (int k = 0; k < kKeysPerFrame; ++k) {
            const std::string key = "FRAME_KEY_" + std::to_string(k);
            ASSERT_EQ(store().getIntegerForKey(key, 0), frame) << "round " << round << " " << key;
            const std::string text = store().getStringForKey(key + "_TEXT", "");
            ASSERT_EQ(frame == 0 ? "" : text.substr(0, text.size() - 900),
                      frame == 0 ? "" : std::to_string(frame))
                << "round " << round << " " << key;
        }
        const int reported = lastReported(report);
        ASSERT_GE(frame, std::max(previousFrame, reported)) << "round " << round;
        ASSERT_LE(frame, std::max(previousFrame, reported) + 1) << "round " << round;
        if (frame > previousFrame)
            ++killsAfterProgress;
        previousFrame = frame;
        engine::UserDefault::reopen(myFolder.file("elsewhere"));
    }
    EXPECT_GT(previousFrame, 0) << "the writer never completed a frame";
    EXPECT_GT(killsAfterProgress, 5);
}
