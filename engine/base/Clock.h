#pragma once
// The clock and randomness seams. The game reads time and random numbers only through these,
// so the desktop runs on the real clock and a seeded generator while tests and the headless
// driver substitute a virtual clock and fixed or scripted numbers.

#include <cstdint>
#include <deque>
#include <functional>

namespace engine {

class Clock {
public:
    // Wall clock in whole seconds since the epoch (what the game's rules measure).
    static int64_t wallSeconds();
    // Calendar clock, as time() gives it.
    static int64_t calendarSeconds();

    // Virtual mode: both clocks read `epochSeconds` plus what has been advanced since.
    static void useVirtual(int64_t epochSeconds);
    static void useReal();
    static bool isVirtual();
    // Advances the virtual clock by a fraction of a second (frames) or many seconds (jumps).
    static void advance(double seconds);
};

class Random {
public:
    // Uniform 32-bit numbers for game rules.
    static uint32_t next32();
    static void seed(uint32_t seed);
    // Scripted numbers: returned in order before the generator is used again.
    static void script(const std::deque<uint32_t>& numbers);
    static void clearScript();

    // The 48-bit generator (drand48 semantics): seed, and a double in [0, 1).
    static void seed48(int64_t seed);
    static double next48();
    // The same generator stepped once, as lrand48 gives it: a number in [0, 2^31).
    static int64_t nextInt48();
};

}  // namespace engine
