/*
 * Keeps one entry per target node, holding that node's action records, and steps the live records
 * in order. Removal happens in two stages: markRemoved flags a record and stops its action, and
 * compact later erases flagged records and frees emptied entries. The split lets actions start and
 * stop others while update is walking the lists, because compact does nothing until the walk depth
 * is back at 0. The entry list and the lookup map describe the same entries and must change
 * together.
 */
#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Action.h"
#include "engine/core/Node.h"

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    // Actions are stopped while the manager's structures still exist, since stopping them may call
    // back into it.
    removeAllActions();
}

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target)
        return;
    if (action->getTarget()) {
        // Already running (here or elsewhere, or inside a sequence): restarting it would
        // corrupt the state it captured.
        Log::info("ActionManager: an action that is running cannot be run again; ignored");
        return;
    }
    TargetEntry* entry = nullptr;
    auto it = myEntryByTarget.find(target);
    if (it != myEntryByTarget.end()) {
        entry = it->second;
    } else {
        // Entries are separate heap objects, so pointers to them stay valid when the entry list
        // grows.
        entry = new TargetEntry();
        entry->target = target;
        myEntries.push_back(entry);
        myEntryByTarget[target] = entry;
    }
    Record record;
    record.action = action;
    // The record starts out pending, so an update already under way passes over it. It is stored
    // before the action starts, so a lookup made during the start finds it.
    entry->records.push_back(record);
    action->startWithTarget(target);
}

void ActionManager::markRemoved(Record& record) {
    if (record.removed)
        return;
    // Flagged before the stop, so a nested removal of the same action returns early and does not
    // stop it twice.
    record.removed = true;
    myHasGarbage = true;
    // Keep the action alive through its stop (the record may be the last reference once
    // compacted).
    Ptr<Action> keep = record.action;
    keep->stop();
}

void ActionManager::removeAction(Action* action) {
    if (!action)
        return;
    for (TargetEntry* entry : myEntries) {
        for (Record& record : entry->records) {
            if (record.action == action && !record.removed) {
                // The loops are left right after this call, because stopping the action may change
                // the lists being iterated.
                markRemoved(record);
                compact();
                return;
            }
        }
    }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    auto it = myEntryByTarget.find(target);
    if (it == myEntryByTarget.end())
        return;
    // markRemoved may run code that adds records to this entry: walk by index.
    std::vector<Record>& records = it->second->records;
    for (size_t i = 0; i < records.size(); ++i) {
        if (!records[i].removed && records[i].action->getTag() == tag) {
            markRemoved(records[i]);
            // Only the first live action with the tag is removed; others sharing it keep running.
            break;
        }
    }
    compact();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    auto it = myEntryByTarget.find(target);
    if (it == myEntryByTarget.end())
        return;
    TargetEntry* entry = it->second;
    // The size is read again on each pass, so a record appended by a stop is removed as well.
    for (size_t i = 0; i < entry->records.size(); ++i) markRemoved(entry->records[i]);
    compact();
}

void ActionManager::removeAllActions() {
    for (size_t e = 0; e < myEntries.size(); ++e) {
        for (size_t i = 0; i < myEntries[e]->records.size(); ++i) {
            markRemoved(myEntries[e]->records[i]);
        }
    }
    compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    auto it = myEntryByTarget.find(target);
    if (it == myEntryByTarget.end())
        return nullptr;
    for (const Record& record : it->second->records) {
        // Flagged records can linger until the walk ends, so lookups have to skip them.
        if (!record.removed && record.action->getTag() == tag)
            return record.action.get();
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    auto it = myEntryByTarget.find(target);
    if (it == myEntryByTarget.end())
        return 0;
    return static_cast<size_t>(std::count_if(it->second->records.begin(), it->second->records.end(),
                                             [](const Record& r) { return !r.removed; }));
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t count = 0;
    for (const TargetEntry* entry : myEntries)
        count += getNumberOfRunningActionsInTarget(entry->target.get());
    return count;
}

void ActionManager::pauseTarget(const Node* target) {
    auto it = myEntryByTarget.find(target);
    // The pause mark lives in the entry, so a node without one is left as it is.
    if (it != myEntryByTarget.end())
        it->second->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    auto it = myEntryByTarget.find(target);
    if (it != myEntryByTarget.end())
        it->second->paused = false;
}

void ActionManager::beginFrame() {
    for (TargetEntry* entry : myEntries) {
        for (Record& record : entry->records) record.pending = false;
    }
}

void ActionManager::update(float dt) {
    // A depth counter rather than a flag keeps compact waiting until the outermost of any nested
    // walks has ended.
    ++myWalkDepth;
    // By index throughout: actions may start or stop actions (growing these vectors) while
    // they step. Entries are only freed by `compact`, after the walk.
    const size_t entryCount = myEntries.size();
    for (size_t e = 0; e < entryCount; ++e) {
        TargetEntry* entry = myEntries[e];
        Node* target = entry->target.get();
        if (!target || entry->paused || target->isPaused() || !target->isRunning())
            continue;
        // The count is fixed before stepping, so records appended by these actions are not visited
        // in this pass.
        const size_t recordCount = entry->records.size();
        for (size_t i = 0; i < recordCount; ++i) {
            if (entry->records[i].removed || entry->records[i].pending)
                continue;
            // Checked again for each record, because the previous action may have paused the node
            // or taken it out of the running tree.
            if (entry->paused || target->isPaused() || !target->isRunning())
                break;
            // This reference keeps the action alive through its step and the isDone call after it.
            Ptr<Action> action = entry->records[i].action;
            action->step(dt);
            Record& record = entry->records[i];  // re-fetched: the vector may have grown
            // An action removed during its own step has already been stopped, so it must not be
            // marked again.
            if (!record.removed && action->isDone())
                markRemoved(record);
        }
    }
    --myWalkDepth;
    compact();
}

void ActionManager::compact() {
    if (myWalkDepth > 0 || !myHasGarbage)
        return;
    // Cleared before anything is released, so a removal triggered by a destructor can set it again
    // and run its own compact.
    myHasGarbage = false;
    // Releasing an action or a target may destroy a node, whose destructor calls back into
    // this manager; so the structures are made consistent first and released afterwards.
    std::vector<Ptr<Action>> releasedActions;
    std::vector<TargetEntry*> releasedEntries;
    for (TargetEntry* entry : myEntries) {
        auto& records = entry->records;
        for (Record& record : records) {
            if (record.removed)
                releasedActions.push_back(std::move(record.action));
        }
        records.erase(std::remove_if(records.begin(), records.end(),
                                     [](const Record& r) { return r.removed; }),
                      records.end());
        if (records.empty()) {
            // The map key is taken from the entry's target, so this has to happen before the entry
            // is deleted.
            myEntryByTarget.erase(entry->target.get());
            releasedEntries.push_back(entry);
        }
    }
    myEntries.erase(std::remove_if(myEntries.begin(), myEntries.end(),
                                   [](const TargetEntry* entry) { return entry->records.empty(); }),
                    myEntries.end());
    // Actions go first, while the emptied entries still hold their target nodes; deleting the
    // entries then drops those nodes.
    releasedActions.clear();
    for (TargetEntry* entry : releasedEntries) delete entry;
}

}  // namespace engine
