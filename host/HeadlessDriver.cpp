/*
 * Carries out one command at a time against a HostSession and simulates the screen, the finger and
 * the passing of time. Input commands become session events at once, while `wait` and `drag` also
 * run frames, each of which advances the virtual clock and is timed. The finger state kept here
 * decides which touch commands are accepted, so the session gets a matched sequence of touches. A
 * shot attaches an off-screen renderer to the director for one drawing and detaches it again,
 * which leaves the frames themselves without a renderer.
 */
#include "host/HeadlessDriver.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/base/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/ImageFile.h"
#include "engine/render/ImageSets.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureCache.h"
#include "host/Letterbox.h"
#include "host/SceneDump.h"

namespace host {

namespace {

constexpr int FINGER = 0;

CommandReply failure(const std::string& error) {
    CommandReply reply;
    reply.ok = false;
    reply.error = error;
    return reply;
}

// CPU time used by the calling thread, so waiting and time given to other threads do not count.
// The value means something only as the difference of two calls on the same thread.
double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Rounds to the nearest whole frame: 0.5 s gives 30 frames, 0.01 s (0.6 of a frame) gives 1, and
// 0.008 s (0.48) gives 0.
long framesFor(double seconds) {
    return std::lround(seconds / HeadlessDriver::FRAME_SECONDS);
}

}  // namespace

HeadlessDriver::HeadlessDriver(HostSession& session, int screenWidth, int screenHeight)
    : mySession(session), myScreenWidth(screenWidth), myScreenHeight(screenHeight) {}

HeadlessDriver::~HeadlessDriver() {
    engine::Director& director = engine::Director::getInstance();
    // The director is given a plain pointer to the shot renderer, so it must let go of it before
    // the member is destroyed.
    if (director.getRenderer() == myShotRenderer.get()) {
        director.setRenderer(nullptr);
    }
}

void HeadlessDriver::releaseIdleImages() {
    // As in a window, what nothing has drawn for a while keeps no pixels (a long session of
    // the control protocol visits every screen; their images must not all stay decoded).
    // Headless frames run faster than real time, so "a while" is the game time between two
    // looks: whatever was decoded and not drawn since, and what the last shot did not show.
    engine::TextureCache::getInstance().releaseUndrawnPixels(0.0);
    if (myShotRenderer) {
        myShotRenderer->releaseIdleTextures(0.0);
    }
}

void HeadlessDriver::runFrames(long count) {
    for (long i = 0; i < count; ++i) {
        // Asked before the clock moves, so a stopped run leaves no clock step without its frame.
        if (myStopRequested && myStopRequested()) {
            return;
        }
        engine::Clock::advance(FRAME_SECONDS);
        // The steady clock is used for timing because the engine's own clock is virtual and moves
        // by exactly one frame here, however long the work takes.
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadCpuSeconds();
        mySession.frame(static_cast<float>(FRAME_SECONDS));
        const double took =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++myFramesRun;
        if (myFramesRun % IMAGE_SWEEP_FRAMES == 0) {
            releaseIdleImages();
        }
        myFrameSecondsTotal += took;
        myWorstFrameSeconds = std::max(myWorstFrameSeconds, took);
        myWorstFrameCpuSeconds = std::max(myWorstFrameCpuSeconds, threadCpuSeconds() - cpuStart);
    }
}

// Decides what is refused in the background. A new kind of input command has to be listed here,
// since the default lets it through.
bool HeadlessDriver::isInput(CommandKind kind) {
    switch (kind) {
        case CommandKind::Tap:
        case CommandKind::Press:
        case CommandKind::Move:
        case CommandKind::Release:
        case CommandKind::Drag:
        case CommandKind::Wheel:
        case CommandKind::Key:
        case CommandKind::Text:
            return true;
        default:
            return false;
    }
}

// A refused command returns before it changes the finger state or reaches the session, so the
// sender can correct the order and go on. An empty reply means success.
CommandReply HeadlessDriver::execute(const Command& command) {
    // A game in the background gets no input, as on a phone.
    if (isInput(command.kind) && mySession.isInBackground()) {
        return failure("the game is in the background; send foreground first");
    }
    const engine::Vec2 point(command.x1, command.y1);
    switch (command.kind) {
        case CommandKind::Wait:
            // Waiting is not input, so frames also run while the game is in the background.
            runFrames(framesFor(command.seconds));
            return {};
        case CommandKind::Clock:
            engine::Clock::advance(command.seconds);
            return {};
        case CommandKind::Tap:
            if (myFingerDown) {
                return failure("the finger is down; release it before a tap");
            }
            // Both events go out with no frame between them, so the game sees the whole tap before
            // its next tick.
            mySession.touchBegan(FINGER, point);
            mySession.touchEnded(FINGER, point);
            return {};
        case CommandKind::Press:
            if (myFingerDown) {
                return failure("the finger is already down");
            }
            myFingerDown = true;
            // Remembered, and updated by each move, because a `background` command has no point of
            // its own and must cancel the touch where the finger last was.
            myFingerPoint = point;
            mySession.touchBegan(FINGER, point);
            return {};
        case CommandKind::Move:
            if (!myFingerDown) {
                return failure("no finger is down; press first");
            }
            myFingerPoint = point;
            mySession.touchMoved(FINGER, point);
            return {};
        case CommandKind::Release:
            if (!myFingerDown) {
                return failure("no finger is down; press first");
            }
            myFingerDown = false;
            mySession.touchEnded(FINGER, point);
            return {};
        case CommandKind::Drag:
            return drag(command);
        case CommandKind::Wheel:
            // For a wheel command the second pair of numbers holds the scroll steps, not a point.
            // The reply is ok whether or not something scrolled.
            mySession.scroll(point, engine::Vec2(command.x2, command.y2));
            return {};
        case CommandKind::Key:
            mySession.key(command.key);
            return {};
        case CommandKind::Text:
            if (!mySession.typeText(command.text)) {
                return failure("no edit box has the focus; tap one first");
            }
            return {};
        case CommandKind::Background:
            if (mySession.isInBackground()) {
                return failure("already in the background");
            }
            // Leaving the screen cancels a finger that is down.
            if (myFingerDown) {
                myFingerDown = false;
                mySession.touchCancelled(FINGER, myFingerPoint);
            }
            mySession.enterBackground();
            return {};
        case CommandKind::Foreground:
            if (!mySession.enterForeground()) {
                return failure("not in the background");
            }
            return {};
        case CommandKind::Shot:
            return shot(command.text);
        case CommandKind::Dump: {
            CommandReply reply;
            reply.json = SceneDump::toJsonLine(engine::Director::getInstance().getRunningScene());
            return reply;
        }
        case CommandKind::Frames: {
            CommandReply reply;
            char line[200];
            // Seconds become milliseconds: 120 frames that took 0.24 s in all, the slowest 0.005
            // s, give mean_ms 2 and worst_ms 5. With no frames run the mean is 0 instead of a
            // division by zero.
            std::snprintf(
                line, sizeof line,
                "{\"frames\": %ld, \"worst_ms\": %.6f, \"mean_ms\": %.6f, \"worst_cpu_ms\": %.6f}",
                myFramesRun, myWorstFrameSeconds * 1000.0,
                myFramesRun > 0 ? myFrameSecondsTotal * 1000.0 / myFramesRun : 0.0,
                myWorstFrameCpuSeconds * 1000.0);
            reply.json = line;
            // Starting again from zero makes each report cover just the frames since the previous
            // one.
            myFramesRun = 0;
            myFrameSecondsTotal = 0.0;
            myWorstFrameSeconds = 0.0;
            myWorstFrameCpuSeconds = 0.0;
            return reply;
        }
        case CommandKind::Nothing:
        case CommandKind::Quit:
            return {};
    }
    return {};
}

// Sends a complete touch within one command, so myFingerDown stays false throughout. When a stop
// is requested, runFrames() returns at once, but the remaining moves and the end are still sent
// and the touch is not left open.
CommandReply HeadlessDriver::drag(const Command& command) {
    if (myFingerDown) {
        return failure("the finger is down; release it before a drag");
    }
    const engine::Vec2 from(command.x1, command.y1);
    const engine::Vec2 to(command.x2, command.y2);
    mySession.touchBegan(FINGER, from);
    // One move per frame along the straight line, the last one exactly at the end.
    const long steps = std::max(1L, framesFor(command.seconds));
    for (long i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        mySession.touchMoved(FINGER, from + (to - from) * t);
        runFrames(1);
    }
    mySession.touchEnded(FINGER, to);
    return {};
}

CommandReply HeadlessDriver::shot(const std::string& path) {
    engine::Director& director = engine::Director::getInstance();
    // Made at the first shot and kept for later ones; a run without shots never creates it.
    if (!myShotRenderer) {
        myShotRenderer = engine::SdlRenderer::createOffscreen(myScreenWidth, myScreenHeight);
        if (!myShotRenderer) {
            return failure("cannot make an off-screen surface for " + path);
        }
        // A shot is a one-off picture: scaled images are sampled smoothly, as a window's
        // graphics card does, not picked to the nearest pixel for speed.
        myShotRenderer->setSmoothScaling(true);
    }
    const engine::Size screen(static_cast<float>(myScreenWidth),
                              static_cast<float>(myScreenHeight));
    // Window and drawable size are the same here, so window points equal pixels. A visible size of
    // 320x568 on a 640x1136 screen would give a scale of 2 and no bars.
    const Letterbox box(director.getVisibleSize(), screen, screen);
    myShotRenderer->setViewport(box.viewport(), director.getVisibleSize());
    engine::ImageSets::setPixelScale(box.scale());
    // Drawn outside a tick, so the shot shows the scene exactly as the last frame left it.
    director.setRenderer(myShotRenderer.get());
    myShotRenderer->beginFrame(engine::Color4B(0, 0, 0, 255));
    director.drawScene();
    // Drawn after the scene and before endFrame(), so both lie on top of it in the same frame.
    myAdPlaceholders.draw(*myShotRenderer, director.getVisibleSize());
    mySaveProblemBanner.draw(*myShotRenderer, director.getVisibleSize());
    myShotRenderer->endFrame();
    // Detached at once, so that the following frames tick without a renderer again.
    director.setRenderer(nullptr);
    // The side art is taken from the finished frame, so it comes after endFrame(), and it must be
    // drawn before the pixels are read back or the saved picture would lack it.
    mySideArt.capture(*myShotRenderer);
    mySideArt.draw(*myShotRenderer);
    // The whole screen, the art beside a narrower scene included.
    SDL_Surface* screenPixels = myShotRenderer->readPixels({0, 0, myScreenWidth, myScreenHeight});
    // Null pixels skip the save and end in the same error; SDL_FreeSurface accepts null.
    const bool saved = screenPixels != nullptr && engine::ImageFile::save(screenPixels, path);
    SDL_FreeSurface(screenPixels);
    if (!saved) {
        return failure("cannot save " + path +
                       " (a .png, .jpg or .jpeg file in a folder that exists)");
    }
    return {};
}

}  // namespace host
