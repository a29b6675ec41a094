#pragma once
// The director: one per process. It owns the scheduler, the action manager and the event
// dispatcher, holds the running scene, knows the design resolution and the visible area, and
// runs one frame per `tick`.
//
// One frame (`tick(dt)`), in this fixed order:
//   1. BeginFrame hooks (services: HTTP deliveries, the settings store's batch begin);
//   2. the scheduler: per-frame updates and timed callbacks;
//   3. the action manager steps every running action;
//   4. a fade in progress advances (and, at its end, hands over to the incoming scene);
//      then a scene replaced during the frame (or between frames) becomes the running one;
//   5. when a renderer is attached, the running scene (or transition) is drawn;
//   6. EndFrame hooks (the settings store's commit);
//   7. the autorelease pool is drained.
// While animation is stopped (`stopAnimation`, the application's background), `tick` does
// nothing at all.
//
// The picture-changed mark: every change that can alter what is drawn raises it (node
// setters that change a value, children added, removed or reordered, textures, label texts,
// scene changes and fades, a new frame size). A host that draws only when something changed
// (the window) tests it after a tick and clears it once it has presented the frame; a tick
// that raised nothing leaves the last frame on the screen as it is.

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;

// FIXED_WIDTH (phones): the visible area is 640 wide and as high as the screen's aspect gives.
// FIXED_HEIGHT (tablets): it is 960 high and as wide as the aspect gives.
enum class ResolutionPolicy { FIXED_WIDTH, FIXED_HEIGHT };

enum class FramePhase { BeginFrame, EndFrame };

class Director {
public:
    static Director& getInstance();
    // Tears down the running and pending scenes, every action, scheduled callback and
    // listener, and restores the default resolution, animation and frame count; frame hooks
    // stay (services register them once per process). Drains the autorelease pool.
    void reset();

    // Screen size in pixels; with the design resolution it gives the visible size.
    void setFrameSize(const Size& frameSize);
    const Size& getFrameSize() const { return myFrameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return myDesignSize; }
    ResolutionPolicy getResolutionPolicy() const { return myPolicy; }
    // Design points of the visible area; its origin is always (0, 0).
    const Size& getVisibleSize() const { return myVisibleSize; }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }
    // The design frame after the policy: the same as the visible size.
    const Size& getWinSize() const { return myVisibleSize; }
    // Screen pixels per design point.
    float getFrameScale() const;
    // Pixels per design point of the picture as the host draws it now (a window's drawable
    // over its design frame; it changes as the window is resized). Labels compose their text
    // at this scale, so it stays crisp. 1 until the host says otherwise.
    void setPixelScale(float scale);
    float getPixelScale() const { return myPixelScale; }

    // Seconds per frame the host aims for (1/60 by default).
    void setAnimationInterval(double seconds) { myAnimationInterval = seconds; }
    double getAnimationInterval() const { return myAnimationInterval; }
    void stopAnimation() { myAnimationRunning = false; }
    void startAnimation() { myAnimationRunning = true; }
    bool isAnimationRunning() const { return myAnimationRunning; }

    // The first scene enters at once. Later scenes passed to `replaceScene` become running in
    // step 4 of the next `tick`: the old scene exits and is cleaned up, the new one enters.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    // The same through a fade to black and back over `fadeSeconds` (a TransitionFade).
    void replaceScene(Scene* scene, float fadeSeconds);
    // The scene that receives updates and touches (a transition while one runs).
    Scene* getRunningScene() const;

    Scheduler* getScheduler() const { return myScheduler.get(); }
    ActionManager* getActionManager() const { return myActionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return myEventDispatcher.get(); }
    // Frames ticked since start (or the last reset).
    unsigned long getTotalFrames() const { return myTotalFrames; }

    // Not owned; nullptr (the default) draws nothing, which is how tests run.
    void setRenderer(Renderer* renderer) { myRenderer = renderer; }
    Renderer* getRenderer() const { return myRenderer; }

    void tick(float dt);
    void markPictureChanged() { myPictureChanged = true; }
    bool isPictureChanged() const { return myPictureChanged; }
    void clearPictureChanged() { myPictureChanged = false; }
    // Draws the running scene through the attached renderer (no-op without one).
    void drawScene();

    // Services plug into the frame here without the core knowing them. Returns an id for
    // `removeFrameHook`. Hooks may add or remove hooks while running; changes apply to the
    // next frame.
    int addFrameHook(FramePhase phase, std::function<void()> hook);
    void removeFrameHook(int id);

private:
    Director();
    void updateVisibleSize();
    void setNextScene();
    void advanceTransition(float dt);
    void runHooks(FramePhase phase);

    struct FrameHook {
        int id = 0;
        FramePhase phase = FramePhase::BeginFrame;
        std::function<void()> fn;
        bool removed = false;
    };

    std::unique_ptr<Scheduler> myScheduler;
    std::unique_ptr<ActionManager> myActionManager;
    std::unique_ptr<EventDispatcher> myEventDispatcher;
    Ptr<Scene> myRunningScene;
    Ptr<Scene> myNextScene;
    Renderer* myRenderer = nullptr;
    Size myFrameSize{640.0f, 960.0f};
    Size myDesignSize{640.0f, 960.0f};
    Size myVisibleSize{640.0f, 960.0f};
    ResolutionPolicy myPolicy = ResolutionPolicy::FIXED_WIDTH;
    float myPixelScale = 1.0f;
    double myAnimationInterval = 1.0 / 60.0;
    bool myAnimationRunning = true;
    unsigned long myTotalFrames = 0;
    bool myPictureChanged = true;  // nothing has been presented yet
    std::vector<std::shared_ptr<FrameHook>> myHooks;
    int myNextHookId = 1;
};

}  // namespace engine
