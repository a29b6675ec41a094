/*
 * Answers time and random number requests from two process-wide states that take no lock. Both
 * clocks read the system until useVirtual switches them to a start time plus the seconds passed to
 * advance. Random holds two independent generators: next32 serves scripted numbers before its
 * Mersenne Twister, while the 48-bit one ignores the script.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <random>

namespace engine {
namespace {

struct ClockState {
    bool isVirtual = false;
    int64_t epochSeconds = 0;
    double advancedSeconds = 0.0;  // kept as a sum so that 60 frames of 1/60 s make 1 s
};

ClockState& clockState() {
    static ClockState state;
    return state;
}

// The small addend covers rounding: sixty additions of 1/60 may end just under 1, which floor
// would turn into 0. Epoch 1000 with 2.5 s advanced reads 1002.
int64_t virtualSeconds() {
    const ClockState& state = clockState();
    return state.epochSeconds + static_cast<int64_t>(std::floor(state.advancedSeconds + 1e-9));
}

// The generator starts differently in each run until seeded; state48 starts from a constant, so
// its sequence repeats.
struct RandomState {
    std::mt19937 generator{std::random_device{}()};
    std::deque<uint32_t> script;
    // drand48 state: 48 bits, stepped by x' = (a·x + c) mod 2^48.
    uint64_t state48 = 0x1234ABCD330EULL;
};

RandomState& randomState() {
    static RandomState state;
    return state;
}

constexpr uint64_t kMultiplier48 = 0x5DEECE66DULL;
constexpr uint64_t kIncrement48 = 0xBULL;
constexpr uint64_t kMask48 = (1ULL << 48) - 1;

uint64_t step48() {
    RandomState& state = randomState();
    // The product may wrap at 2^64, which leaves the low 48 bits correct.
    state.state48 = (kMultiplier48 * state.state48 + kIncrement48) & kMask48;
    return state.state48;
}

}  // namespace

int64_t Clock::wallSeconds() {
    if (clockState().isVirtual)
        return virtualSeconds();
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int64_t Clock::calendarSeconds() {
    if (clockState().isVirtual)
        return virtualSeconds();
    return static_cast<int64_t>(std::time(nullptr));
}

void Clock::useVirtual(int64_t epochSeconds) {
    ClockState& state = clockState();
    state.isVirtual = true;
    state.epochSeconds = epochSeconds;
    state.advancedSeconds = 0.0;
}

void Clock::useReal() {
    clockState().isVirtual = false;
}

bool Clock::isVirtual() {
    return clockState().isVirtual;
}

void Clock::advance(double seconds) {
    // Virtual time cannot be moved backwards here; zero and negative steps are ignored.
    if (seconds > 0.0)
        clockState().advancedSeconds += seconds;
}

uint32_t Random::next32() {
    RandomState& state = randomState();
    if (!state.script.empty()) {
        uint32_t number = state.script.front();
        state.script.pop_front();
        return number;
    }
    return static_cast<uint32_t>(state.generator());
}

// Queued script numbers still come out first after seeding.
void Random::seed(uint32_t seed) {
    randomState().generator.seed(seed);
}

// Appends to numbers still waiting rather than replacing them.
void Random::script(const std::deque<uint32_t>& numbers) {
    RandomState& state = randomState();
    state.script.insert(state.script.end(), numbers.begin(), numbers.end());
}

void Random::clearScript() {
    randomState().script.clear();
}

// Seed 1 gives the state 0x1330E.
void Random::seed48(int64_t seed) {
    // srand48: the high 32 bits of the state are the seed's low 32 bits, the low 16 are 0x330E.
    randomState().state48 = ((static_cast<uint64_t>(seed) & 0xFFFFFFFFULL) << 16) | 0x330EULL;
}

double Random::next48() {
    // 48 bits fit a double exactly, so the largest result stays below 1.
    return std::ldexp(static_cast<double>(step48()), -48);
}

int64_t Random::nextInt48() {
    // Dropping 17 of 48 bits leaves the top 31.
    return static_cast<int64_t>(step48() >> 17);
}

}  // namespace engine
