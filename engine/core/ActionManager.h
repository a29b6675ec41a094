#pragma once
// Steps the running actions of every node once per frame.
//
// While a node has actions, the manager retains it (so a node that runs an action stays alive
// until the action ends or is stopped). Actions of a node that is not running, or paused, are
// held. An action started during a frame (or between frames) is first stepped in the next
// frame: the director calls `beginFrame` at the start of every tick. Starting and stopping
// actions from inside an action is safe; a stopped action is not stepped again, even later in
// the same walk.

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target);
    // Removal does not apply end states.
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    // Makes actions started so far eligible for the next `update`.
    void beginFrame();
    void update(float dt);

private:
    struct Record {
        Ptr<Action> action;
        bool pending = true;
        bool removed = false;
    };
    struct TargetEntry {
        Ptr<Node> target;
        std::vector<Record> records;
        bool paused = false;
    };

    void markRemoved(Record& record);
    void compact();

    std::vector<TargetEntry*> myEntries;  // in order of first action, for a stable step order
    std::unordered_map<const Node*, TargetEntry*> myEntryByTarget;
    int myWalkDepth = 0;
    bool myHasGarbage = false;
};

}  // namespace engine
