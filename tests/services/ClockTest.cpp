/*
 * Checks the clock, which follows the system or is stepped by hand, and the random numbers, which
 * come from a script, a seeded generator or a 48-bit sequence. Both keep static state, so the
 * fixture goes back to real time and drops any script after each test. Seeds are not restored, so
 * a test that draws numbers seeds first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <set>

#include "engine/base/Clock.h"

using engine::Clock;
using engine::Random;

namespace {

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override {
        Clock::useReal();
        Random::clearScript();
    }
};

}  // namespace

TEST_F(ClockTest, RealClocksFollowTheSystem) {
    Clock::useReal();
    EXPECT_FALSE(Clock::isVirtual());
    int64_t now = static_cast<int64_t>(std::time(nullptr));
    // The margin allows for the second changing between the two readings.
    EXPECT_NEAR(static_cast<double>(Clock::wallSeconds()), static_cast<double>(now), 2.0);
    EXPECT_NEAR(static_cast<double>(Clock::calendarSeconds()), static_cast<double>(now), 2.0);
}

TEST_F(ClockTest, VirtualClockCountsWholeSecondsOfFramesAndJumps) {
    Clock::useVirtual(1000000);
    EXPECT_TRUE(Clock::isVirtual());
    EXPECT_EQ(Clock::wallSeconds(), 1000000);
    for (int frame = 0; frame < 59; ++frame) Clock::advance(1.0 / 60.0);
    EXPECT_EQ(Clock::wallSeconds(), 1000000);  // 59 frames are not yet a second
    Clock::advance(1.0 / 60.0);
    EXPECT_EQ(Clock::wallSeconds(), 1000001);  // 60 frames are, despite rounding in the sum
    Clock::advance(3600.0);
    EXPECT_EQ(Clock::wallSeconds(), 1003601);
    EXPECT_EQ(Clock::calendarSeconds(), Clock::wallSeconds());
    Clock::advance(-50.0);  // time never runs backwards
    EXPECT_EQ(Clock::wallSeconds(), 1003601);
    Clock::useVirtual(5);
    EXPECT_EQ(Clock::wallSeconds(), 5);
}

TEST_F(ClockTest, ScriptedNumbersComeFirstThenTheSeededGenerator) {
    Random::seed(7);
    uint32_t first = Random::next32();
    uint32_t second = Random::next32();
    // Seeding again rewinds the generator. The scripted numbers must not use up any of its
    // sequence, so the third draw equals first.
    Random::seed(7);
    Random::script({5, 0xFFFFFFFFu});
    EXPECT_EQ(Random::next32(), 5u);
    EXPECT_EQ(Random::next32(), 0xFFFFFFFFu);
    EXPECT_EQ(Random::next32(), first);
    EXPECT_EQ(Random::next32(), second);

    Random::script({1, 2});
    Random::clearScript();
    Random::seed(7);
    EXPECT_EQ(Random::next32(), first);
}

TEST_F(ClockTest, SeededGeneratorSpreadsOverTheRange) {
    Random::seed(12345);
    std::set<uint32_t> distinct;
    int high = 0;
    for (int i = 0; i < 1000; ++i) {
        uint32_t n = Random::next32();
        distinct.insert(n);
        if (n >= 0x80000000u)
            ++high;
    }
    // Among 2^32 values, 1000 draws should hardly ever repeat, so this bound is loose.
    EXPECT_GT(distinct.size(), 990u);
    // About 500 of 1000 should fall in the upper half. The seed is fixed, so the outcome is the
    // same on every run.
    EXPECT_GT(high, 400);
    EXPECT_LT(high, 600);
}

class Random48Test : public ::testing::TestWithParam<long> {};

// The 48-bit generator must give the C library's drand48/lrand48 sequence for the same seed,
// so that weights behave as the ad rotation expects.
TEST_P(Random48Test, MatchesTheCLibrarySequence) {
    long seed = GetParam();
    Random::seed48(seed);
    ::srand48(seed);
    for (int i = 0; i < 50; ++i) {
        // Both kinds of draw advance one state in the C library, so alternating them also checks
        // that next48 and nextInt48 share theirs.
        EXPECT_DOUBLE_EQ(Random::next48(), ::drand48()) << "step " << i;
        EXPECT_EQ(Random::nextInt48(), ::lrand48()) << "step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Random48Test,
                         ::testing::Values(0L, 1L, 1766000000L, -1L, 0x7FFFFFFFL));
