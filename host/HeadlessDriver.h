#pragma once
// Runs commands without a window, on the virtual clock.
//
// Time: `wait S` runs round(S × 60) frames of 1/60 s and advances engine::Clock by 1/60 s
// before each, so the game's wall-clock rules and its frame animations agree; `clock +S`
// jumps the clocks without frames. Frames are ticked with no renderer attached; `shot`
// draws the current scene once into an off-screen surface of the screen's pixel size and
// saves all of it: the scene fitted and centred (SceneFrame.h), the art beside it
// (SideArt.h) where it is narrower than the screen.
//
// One finger (id 0): `press` puts it down, `move` and `release` need it down; `tap` and
// `drag` need it up. `background` cancels a finger that is down, and in the background every
// input command is refused until `foreground`.

#include <functional>
#include <memory>

#include "engine/base/Types.h"
#include "host/AdPlaceholders.h"
#include "host/SaveProblemBanner.h"
#include "host/CommandTarget.h"
#include "host/HostSession.h"
#include "host/SideArt.h"

namespace engine {
class SdlRenderer;
}

namespace host {

class HeadlessDriver : public CommandTarget {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;

    // `session` must outlive the driver; `screenWidth` × `screenHeight` pixels are simulated.
    HeadlessDriver(HostSession& session, int screenWidth, int screenHeight);
    ~HeadlessDriver() override;

    CommandReply execute(const Command& command) override;

    // Runs `count` frames of 1/60 s, fewer when a stop is requested meanwhile.
    void runFrames(long count);
    // Asked before every frame; a long `wait` ends early when it says so (SIGTERM).
    void setStopRequested(std::function<bool()> stopRequested) {
        myStopRequested = std::move(stopRequested);
    }

private:
    static bool isInput(CommandKind kind);
    CommandReply drag(const Command& command);
    CommandReply shot(const std::string& path);

    HostSession& mySession;
    int myScreenWidth;
    int myScreenHeight;
    // Wall time of the frames run since the last `frames` command.
    long myFramesRun = 0;
    double myFrameSecondsTotal = 0.0;
    double myWorstFrameSeconds = 0.0;
    double myWorstFrameCpuSeconds = 0.0;  // of this thread: what the frame itself cost
    bool myFingerDown = false;
    engine::Vec2 myFingerPoint;
    std::function<bool()> myStopRequested;
    // Every this many frames (10 s of game time) images nothing drew since give up their
    // memory.
    static constexpr long IMAGE_SWEEP_FRAMES = 600;
    void releaseIdleImages();

    std::unique_ptr<engine::SdlRenderer> myShotRenderer;
    SideArt mySideArt;  // after the renderer: its texture goes first
    AdPlaceholders myAdPlaceholders;
    SaveProblemBanner mySaveProblemBanner;
};

}  // namespace host
