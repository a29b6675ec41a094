/*
 * Keeps two lists, per-frame node updates and keyed timers, and walks both in `update`, updates
 * first. Removal marks an entry dead and leaves the freeing to `collectGarbage`, which waits until
 * no walk is in progress. Node updates added during a walk gather in a pending list and are merged
 * in once the outermost walk ends. A map from node to its live update entry gives quick lookup and
 * must change together with the lists.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"

namespace engine {

struct Scheduler::UpdateEntry {
    Node* target = nullptr;
    int priority = 0;
    unsigned long order = 0;
    bool dead = false;
};

struct Scheduler::Timer {
    Ref* target = nullptr;
    Node* node = nullptr;  // the target when it is a node, for the running check
    std::string key;
    Callback callback;
    float interval = 0.0f;
    float delay = 0.0f;
    unsigned int repeat = 0;
    unsigned int timesExecuted = 0;
    float elapsed = 0.0f;
    bool dead = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

// An earlier entry is dropped first, so a target has at most one live entry. It also gets a fresh
// order number: if A and B share priority 0 with orders 0 and 1, scheduling A again gives it 2 and
// it now runs after B.
void Scheduler::scheduleUpdate(Node* target, int priority) {
    if (!target)
        return;
    unscheduleUpdate(target);
    auto entry = std::make_unique<UpdateEntry>();
    entry->target = target;
    entry->priority = priority;
    entry->order = myNextOrder++;
    myUpdateByTarget[target] = entry.get();
    // Inserting into the sorted list mid-walk would shift later entries, so the index loop could
    // run one twice.
    if (myWalkDepth > 0) {
        myPendingUpdates.push_back(std::move(entry));
    } else {
        insertUpdate(std::move(entry));
    }
}

void Scheduler::insertUpdate(std::unique_ptr<UpdateEntry> entry) {
    auto pos = std::upper_bound(
        myUpdates.begin(), myUpdates.end(), entry,
        [](const std::unique_ptr<UpdateEntry>& a, const std::unique_ptr<UpdateEntry>& b) {
            if (a->priority != b->priority)
                return a->priority < b->priority;
            return a->order < b->order;
        });
    myUpdates.insert(pos, std::move(entry));
}

void Scheduler::unscheduleUpdate(Node* target) {
    auto it = myUpdateByTarget.find(target);
    if (it == myUpdateByTarget.end())
        return;
    // Mark before forgetting: once the map entry is erased, this flag is all that stops a walk
    // from calling the target.
    it->second->dead = true;
    myUpdateByTarget.erase(it);
    myHasGarbage = true;
    collectGarbage();
}

bool Scheduler::isUpdateScheduled(const Node* target) const {
    return myUpdateByTarget.count(target) != 0;
}

void Scheduler::schedule(const Callback& callback, Ref* target, float interval, unsigned int repeat,
                         float delay, const std::string& key) {
    unschedule(key, target);
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->node = dynamic_cast<Node*>(target);
    timer->key = key;
    timer->callback = callback;
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->repeat = repeat;
    myTimers.push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, const Ref* target) {
    for (auto& timer : myTimers) {
        if (!timer->dead && timer->target == target && timer->key == key) {
            timer->dead = true;
            myHasGarbage = true;
        }
    }
    collectGarbage();
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
    for (const auto& timer : myTimers) {
        if (!timer->dead && timer->target == target && timer->key == key)
            return true;
    }
    return false;
}

void Scheduler::unscheduleAllForTarget(const Ref* target) {
    if (!target)
        return;
    for (auto& timer : myTimers) {
        if (!timer->dead && timer->target == target) {
            timer->dead = true;
            myHasGarbage = true;
        }
    }
    if (const Node* node = dynamic_cast<const Node*>(target)) {
        auto it = myUpdateByTarget.find(node);
        if (it != myUpdateByTarget.end()) {
            it->second->dead = true;
            myUpdateByTarget.erase(it);
            myHasGarbage = true;
        }
    }
    // Pause counts are keyed by address, so a stale one would hold a new object created at the
    // same place.
    myPausedTargets.erase(target);
    collectGarbage();
}

void Scheduler::unscheduleAll() {
    for (auto& timer : myTimers) timer->dead = true;
    for (auto& entry : myUpdates) entry->dead = true;
    for (auto& entry : myPendingUpdates) entry->dead = true;
    myUpdateByTarget.clear();
    myPausedTargets.clear();
    myHasGarbage = true;
    collectGarbage();
}

// Pauses nest: two calls need two `resumeTarget` calls. Mere presence in the map means paused, so
// a count is erased when it reaches zero.
void Scheduler::pauseTarget(const Ref* target) {
    ++myPausedTargets[target];
}

void Scheduler::resumeTarget(const Ref* target) {
    auto it = myPausedTargets.find(target);
    if (it != myPausedTargets.end() && --it->second <= 0)
        myPausedTargets.erase(it);
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    return myPausedTargets.count(target) != 0;
}

bool Scheduler::isHeld(const Ref* target, const Node* node) const {
    if (node && (!node->isRunning() || node->isPaused()))
        return true;
    return target && !myPausedTargets.empty() && myPausedTargets.count(target) != 0;
}

void Scheduler::update(float dt) {
    // A depth rather than a flag: an `update` called from a callback must not free entries that
    // the outer walk still indexes.
    ++myWalkDepth;
    // Entries are reached by index: vectors may grow during callbacks, and entries removed
    // meanwhile stay in place (marked dead) until the walk ends.
    const size_t updateCount = myUpdates.size();
    for (size_t i = 0; i < updateCount; ++i) {
        UpdateEntry* entry = myUpdates[i].get();
        if (entry->dead || isHeld(entry->target, entry->target))
            continue;
        Ptr<Ref> keep(entry->target);  // a node may remove itself in its update
        entry->target->update(dt);
    }
    const size_t timerCount = myTimers.size();
    for (size_t i = 0; i < timerCount; ++i) {
        Timer* timer = myTimers[i].get();
        // A held timer gains no elapsed time, so it carries on from where it stopped.
        if (timer->dead || isHeld(timer->target, timer->node))
            continue;
        timer->elapsed += dt;
        // With delay 2 and interval 0.5, the first call is due at 2 seconds and later ones 0.5
        // after the previous call.
        float due =
            (timer->timesExecuted == 0 && timer->delay > 0.0f) ? timer->delay : timer->interval;
        if (timer->elapsed < due)
            continue;
        float since = timer->elapsed;
        // Time past the due point is dropped, not carried over: with interval 0.5 and frames of
        // 0.3, calls come at 0.6 and 1.2, each passed 0.6.
        timer->elapsed = 0.0f;
        ++timer->timesExecuted;
        // `repeat` counts calls after the first: with 2, the third call makes 3 > 2 and is the
        // last.
        bool last = timer->repeat != REPEAT_FOREVER && timer->timesExecuted > timer->repeat;
        if (last) {
            // Dead before the call, so the callback already sees the key as free and may schedule
            // it again.
            timer->dead = true;
            myHasGarbage = true;
        }
        // The callback may unschedule or replace this very timer: call a copy.
        Callback callback = timer->callback;
        Ptr<Ref> keep(timer->target);  // the callback may release its own target
        callback(since);
    }
    --myWalkDepth;
    if (myWalkDepth == 0) {
        for (auto& entry : myPendingUpdates) {
            if (!entry->dead)
                insertUpdate(std::move(entry));
        }
        myPendingUpdates.clear();
    }
    collectGarbage();
}

void Scheduler::collectGarbage() {
    if (myWalkDepth > 0 || !myHasGarbage)
        return;
    myHasGarbage = false;
    myUpdates.erase(std::remove_if(myUpdates.begin(), myUpdates.end(),
                                   [](const std::unique_ptr<UpdateEntry>& e) { return e->dead; }),
                    myUpdates.end());
    myPendingUpdates.erase(
        std::remove_if(myPendingUpdates.begin(), myPendingUpdates.end(),
                       [](const std::unique_ptr<UpdateEntry>& e) { return e->dead; }),
        myPendingUpdates.end());
    myTimers.erase(std::remove_if(myTimers.begin(), myTimers.end(),
                                  [](const std::unique_ptr<Timer>& t) { return t->dead; }),
                   myTimers.end());
}

}  // namespace engine
