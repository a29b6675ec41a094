#pragma once
// Per-frame updates of nodes and keyed timed callbacks.
//
// Targets are not retained; a node unschedules itself when it is cleaned up or destroyed.
// A target that is a node is held while it is not running (outside the running scene) or
// paused. Scheduling and unscheduling from inside a callback is safe: entries removed during
// a walk are skipped and freed after it; entries added during a walk start on the next
// `update`.
//
// Order within one `update`: node updates by ascending priority (ties in the order they were
// scheduled), then timed callbacks in the order they were scheduled.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;
class Ref;

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned int REPEAT_FOREVER = 0xffffffffu;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Calls `target->update(dt)` every frame. Scheduling again changes the priority.
    void scheduleUpdate(Node* target, int priority);
    void unscheduleUpdate(Node* target);
    bool isUpdateScheduled(const Node* target) const;

    // Calls `callback(secondsSinceLastCall)` first after `delay` seconds (or `interval` when
    // `delay` is 0), then every `interval` seconds (0 = every frame), `repeat` more times
    // (REPEAT_FOREVER for no end). At most one call per frame. The same key on the same
    // target replaces the earlier callback. `target` may be nullptr (never held).
    void schedule(const Callback& callback, Ref* target, float interval, unsigned int repeat,
                  float delay, const std::string& key);
    void unschedule(const std::string& key, const Ref* target);
    bool isScheduled(const std::string& key, const Ref* target) const;
    // Removes the target's timed callbacks and its update.
    void unscheduleAllForTarget(const Ref* target);
    void unscheduleAll();

    void pauseTarget(const Ref* target);
    void resumeTarget(const Ref* target);
    bool isTargetPaused(const Ref* target) const;

    void update(float dt);

private:
    struct UpdateEntry;
    struct Timer;

    bool isHeld(const Ref* target, const Node* node) const;
    void insertUpdate(std::unique_ptr<UpdateEntry> entry);
    void collectGarbage();

    std::vector<std::unique_ptr<UpdateEntry>> myUpdates;  // sorted by (priority, order)
    std::vector<std::unique_ptr<UpdateEntry>> myPendingUpdates;
    std::unordered_map<const Node*, UpdateEntry*> myUpdateByTarget;
    std::vector<std::unique_ptr<Timer>> myTimers;  // in scheduling order
    std::unordered_map<const Ref*, int> myPausedTargets;
    unsigned long myNextOrder = 0;
    int myWalkDepth = 0;
    bool myHasGarbage = false;
};

}  // namespace engine
