/*
 * Runs the frame loop and decides when one scene gives way to another. A replacement is just noted
 * in myNextScene while callbacks run; tick swaps it in after the scheduler and the actions have
 * finished, so the running scene is not exchanged in the middle of their work. A fade is a scene
 * too: it sits in myRunningScene and holds the outgoing and incoming scenes until
 * advanceTransition hands over to the latter. A retired scene exits first, if it is running, and
 * is then cleaned up.
 */
#include "engine/core/Director.h"

#include "engine/base/Log.h"
#include "engine/core/ActionManager.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TransitionFade.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// Ends a scene that will not run again: it leaves the running tree (when it was in it) and
// drops its actions, callbacks and listeners.
void retireScene(Scene* scene) {
    // Null is accepted because a fade may have no outgoing scene and reset may find no scene at
    // all.
    if (!scene)
        return;
    // A scene that already exited when its fade began must not exit a second time; it still needs
    // the cleanup.
    if (scene->isRunning())
        scene->onExit();
    scene->cleanup();
}

}  // namespace

Director& Director::getInstance() {
    // Never destroyed: nodes released during static destruction still reach the managers.
    static Director* instance = new Director();
    return *instance;
}

Director::Director()
    : myScheduler(std::make_unique<Scheduler>()),
      myActionManager(std::make_unique<ActionManager>()),
      myEventDispatcher(std::make_unique<EventDispatcher>()) {}

void Director::reset() {
    // The local references keep both scenes alive until their teardown is complete.
    Ptr<Scene> running = std::move(myRunningScene);
    Ptr<Scene> next = std::move(myNextScene);
    // The scenes inside a fade are not in myRunningScene themselves, so they are retired one by
    // one before the fade.
    if (auto* transition = dynamic_cast<TransitionFade*>(running.get())) {
        retireScene(transition->getOutScene());
        retireScene(transition->getInScene());
    }
    retireScene(running.get());
    // A pending fade gets its outgoing scene in setNextScene, so here it has just the incoming one
    // to retire.
    if (auto* transition = dynamic_cast<TransitionFade*>(next.get())) {
        retireScene(transition->getInScene());
    }
    retireScene(next.get());
    running.reset();
    next.reset();
    // Sweeps up what was not tied to the retired scenes.
    myActionManager->removeAllActions();
    myScheduler->unscheduleAll();
    myEventDispatcher->forgetTouches();
    myEventDispatcher->removeAllEventListeners();
    myFrameSize = Size(640.0f, 960.0f);
    myDesignSize = Size(640.0f, 960.0f);
    myPolicy = ResolutionPolicy::FIXED_WIDTH;
    updateVisibleSize();
    myPixelScale = 1.0f;
    myAnimationInterval = 1.0 / 60.0;
    myAnimationRunning = true;
    myTotalFrames = 0;
    myRenderer = nullptr;
    myPictureChanged = true;
    // Comes last so that objects autoreleased during the teardown go as well.
    AutoreleasePool::getInstance().drain();
}

void Director::setFrameSize(const Size& frameSize) {
    myFrameSize = frameSize;
    markPictureChanged();
    updateVisibleSize();
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    myDesignSize = Size(width, height);
    myPolicy = policy;
    updateVisibleSize();
    markPictureChanged();
}

void Director::updateVisibleSize() {
    // Without a usable frame size there is no aspect ratio, and the division below would fail; the
    // design size stands in.
    if (myFrameSize.width <= 0.0f || myFrameSize.height <= 0.0f) {
        myVisibleSize = myDesignSize;
        return;
    }
    // A 640 x 960 design on a 1080 x 1920 frame gives 640 x 1137.8 with FIXED_WIDTH. On a 1536 x
    // 2048 frame FIXED_HEIGHT gives 720 x 960.
    if (myPolicy == ResolutionPolicy::FIXED_WIDTH) {
        myVisibleSize =
            Size(myDesignSize.width, myDesignSize.width * myFrameSize.height / myFrameSize.width);
    } else {
        myVisibleSize =
            Size(myDesignSize.height * myFrameSize.width / myFrameSize.height, myDesignSize.height);
    }
}

void Director::setPixelScale(float scale) {
    // An unchanged scale raises no mark, so a host may report it repeatedly without causing
    // redraws.
    if (scale > 0.0f && scale != myPixelScale) {
        myPixelScale = scale;
        markPictureChanged();
    }
}

float Director::getFrameScale() const {
    if (myVisibleSize.width <= 0.0f)
        return 1.0f;
    // Width alone is enough, since both policies keep the frame's aspect: 1080 / 640 and 1920 /
    // 1137.8 are both 1.6875.
    return myFrameSize.width / myVisibleSize.width;
}

void Director::runWithScene(Scene* scene) {
    if (!scene)
        return;
    // This call and the one back from replaceScene cannot loop, because the two methods test
    // myRunningScene for opposite states.
    if (myRunningScene) {
        replaceScene(scene);
        return;
    }
    // Set before onEnter, so a replaceScene made while the scene enters is queued for a later step
    // instead of entering a second scene at once.
    myRunningScene = scene;
    markPictureChanged();
    scene->onEnter();
}

// The last request before the switch wins. Passing the scene that is already running withdraws an
// earlier request.
void Director::replaceScene(Scene* scene) {
    if (!scene)
        return;
    if (!myRunningScene) {
        runWithScene(scene);
        return;
    }
    // Replacing a scene by itself would clean it up (stopping its actions) and re-enter it.
    myNextScene = scene == myRunningScene.get() ? nullptr : scene;
}

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    replaceScene(TransitionFade::create(fadeSeconds, scene));
}

Scene* Director::getRunningScene() const {
    return myRunningScene.get();
}

void Director::setNextScene() {
    if (!myNextScene)
        return;
    // Both scenes are held locally, as the raw pointers below depend on them until the switch is
    // done.
    Ptr<Scene> next = std::move(myNextScene);
    Ptr<Scene> old = std::move(myRunningScene);
    Scene* shownBefore = old.get();
    if (auto* oldTransition = dynamic_cast<TransitionFade*>(old.get())) {
        // Replaced mid-way: the scene it was bringing in is what the new change starts from.
        retireScene(oldTransition->getOutScene());
        shownBefore = oldTransition->getInScene();
    }
    if (auto* transition = dynamic_cast<TransitionFade*>(next.get())) {
        // The shown scene exits but is not cleaned up yet: it becomes the new fade's outgoing
        // scene and is retired when that fade ends.
        if (shownBefore && shownBefore->isRunning())
            shownBefore->onExit();
        transition->setOutScene(shownBefore);
        // The two differ when a fade was interrupted. Then the old fade is retired, after its
        // incoming scene has been passed on; otherwise old is the outgoing scene itself and has to
        // wait.
        if (shownBefore != old.get())
            retireScene(old.get());
    } else {
        // A plain switch keeps nothing: after an interrupted fade, both its incoming scene and the
        // fade are retired.
        if (shownBefore != old.get())
            retireScene(shownBefore);
        retireScene(old.get());
    }
    myRunningScene = next;
    markPictureChanged();
    next->onEnter();
}

void Director::advanceTransition(float dt) {
    auto* transition = dynamic_cast<TransitionFade*>(myRunningScene.get());
    if (!transition)
        return;
    transition->advance(dt);
    markPictureChanged();  // the cover's opacity follows the time
    if (!transition->isFinished())
        return;
    // Assigning myRunningScene below drops the director's reference to the fade, so the fade and
    // its incoming scene are held here until the handover is over.
    Ptr<Scene> keep(transition);
    Ptr<Scene> in(transition->getInScene());
    retireScene(transition->getOutScene());
    retireScene(transition);
    transition->setOutScene(nullptr);
    myRunningScene = in;
    // Enters last, when the outgoing scene and the fade have been retired and getRunningScene
    // already returns the new scene.
    in->onEnter();
}

void Director::tick(float dt) {
    if (!myAnimationRunning)
        return;
    ++myTotalFrames;
    // Must precede the hooks and the scheduler: an action they start in this tick is then first
    // stepped in the next one.
    myActionManager->beginFrame();
    runHooks(FramePhase::BeginFrame);
    myScheduler->update(dt);
    myActionManager->update(dt);
    // Runs before setNextScene, so a fade that ends in this tick has handed over before a queued
    // scene replaces its result, and a fade installed in this tick starts advancing in the next.
    advanceTransition(dt);
    setNextScene();
    drawScene();
    runHooks(FramePhase::EndFrame);
    // Draining at the very end keeps autoreleased objects valid through drawing and the EndFrame
    // hooks.
    AutoreleasePool::getInstance().drain();
}

void Director::drawScene() {
    if (myRenderer && myRunningScene) {
        myRunningScene->visit(*myRenderer, AffineTransform::IDENTITY);
    }
}

int Director::addFrameHook(FramePhase phase, std::function<void()> hook) {
    // Shared ownership lets a snapshot in runHooks see the removed flag after the list has dropped
    // the entry.
    auto entry = std::make_shared<FrameHook>();
    entry->id = myNextHookId++;
    entry->phase = phase;
    entry->fn = std::move(hook);
    myHooks.push_back(entry);
    return entry->id;
}

// An unknown id changes nothing.
void Director::removeFrameHook(int id) {
    for (auto it = myHooks.begin(); it != myHooks.end(); ++it) {
        if ((*it)->id == id) {
            (*it)->removed = true;
            myHooks.erase(it);
            return;
        }
    }
}

void Director::runHooks(FramePhase phase) {
    // A snapshot: hooks added now wait for the next frame; removed ones are skipped.
    std::vector<std::shared_ptr<FrameHook>> hooks = myHooks;
    for (const auto& hook : hooks) {
        // Both phases share one list, so the hooks of a phase run in the order they were added.
        if (!hook->removed && hook->phase == phase && hook->fn)
            hook->fn();
    }
}

}  // namespace engine
