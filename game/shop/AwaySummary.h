#pragma once
// "While you were away": what the player's absence brought, told once on return. The scene
// notes the run as it is left (the background event, and the last time seen, kept in the plain
// settings store for a later start) and, on return, once the sales of the absence have settled,
// compares: the sweets that left the window were sold (nothing else takes them while away),
// and the money they brought is what the money grew by. The farm's ready areas and the town's
// news are read as they are then. Nothing of the game's rules depends on it.

#include <cstdint>
#include <string>
#include <vector>

class AwaySummary {
public:
    // A start or a return after at least this long away tells what happened (a start always).
    static constexpr int64_t MIN_AWAY_SECONDS = 300;
    // The sales of the absence settle in the first frames after the return: the panel comes
    // right after them, before the player is into the next taps.
    static constexpr float SETTLE_SECONDS = 0.25f;
    // The plain (unsigned) settings key of the last time the game was left.
    static constexpr const char* LAST_SEEN_KEY = "AWAY_LAST_SEEN";

    struct Snapshot {
        int64_t time = 0;
        long long money = 0;
        int windowCount = 0;
    };
    struct Report {
        int sold = 0;
        long long earned = 0;
        std::vector<int> readyAreas;  // farm areas 0..4 with a ready plot
        bool townNews = false;
        int64_t awaySeconds = 0;
        bool isEmpty() const { return sold <= 0 && readyAreas.empty() && !townNews; }
    };

    // The run as it is left; also kept as the last time seen.
    void leave(const Snapshot& now);
    // A start: the run as loaded stands for how it was left (at the saved last time seen).
    void start(const Snapshot& loaded);
    // A return at `now`: a report is due when the absence was long enough.
    void arrive(int64_t now);
    // Whether a report waits to be made once the sales have settled.
    bool isDue() const { return myDue; }
    // Seconds since the arrival, advanced by the scene's frames.
    void tick(float dt) { myWaited += dt; }
    bool hasSettled() const { return myWaited >= SETTLE_SECONDS; }
    // The report against the run as it is now; no report is due after it.
    Report take(const Snapshot& now, std::vector<int> readyAreas, bool townNews);

    // The panel's lines in the game's language.
    static std::vector<std::string> linesOf(const Report& report);

private:
    Snapshot myLeft;
    bool myHasLeft = false;
    bool myDue = false;
    float myWaited = 0.0f;
    int64_t myArrival = 0;
};
