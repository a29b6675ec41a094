/*
 * Keeps typed settings as text in an in-memory map and mirrors changes to an SQLite file. Setters
 * update the map and a separate set of pending changes, getters read only the map, and commits
 * hand the whole pending set to the database. The Director's frame hooks open a batch at the start
 * of each frame and commit at its end, so flush() matters only outside a batch. A single owning
 * slot holds the open store, and replacing or emptying it runs the destructor, which commits a
 * last time. A store opened for reading only takes writes in memory and never commits them.
 */
#include "engine/services/UserDefault.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/services/SettingsDatabase.h"

namespace engine {
namespace {

const char* const kTypeString = "string";
const char* const kTypeInt = "int";
const char* const kTypeFloat = "float";
const char* const kTypeDouble = "double";
const char* const kTypeBool = "bool";

// Holds the one owning pointer that getInstance(), the reopen functions and shutdown() share. It
// is null before the first use and after shutdown().
std::unique_ptr<UserDefault>& instanceSlot() {
    static std::unique_ptr<UserDefault> instance;
    return instance;
}

// Nine significant digits are enough for a float to survive the trip through text: 0.1f is stored
// as "0.100000001", which strtof turns back into the same float.
std::string formatFloat(float value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    return buffer;
}

// A double needs seventeen significant digits for the same round trip, so 0.1 is stored as
// "0.10000000000000001".
std::string formatDouble(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

}  // namespace

// The state behind the store. Reads see `values`, which already includes uncommitted writes, while
// `pending` holds what the file still lacks, so a change must reach both.
struct UserDefault::Impl {
    using Entry = SettingsDatabase::Entry;

    SettingsDatabase database;
    std::map<std::string, Entry> values;
    // Writes not yet committed, in key order; nullopt marks a deletion. Kept after a failed
    // commit so that the next commit retries exactly them.
    std::map<std::string, std::optional<Entry>> pending;
    // While true, flush() does nothing and leaves the writing to commit().
    bool inBatch = false;
    // True from a failed commit until the next successful one, so a run of failures, perhaps one
    // per frame, is logged once.
    bool failing = false;
    bool readOnly = false;
    std::string path;
    // The reason given by the last failed open or commit, or the read-only notice. Only a commit
    // that really wrote something clears it.
    std::string problem;

    // Treats a key stored under another type like a missing one. The pointer aims into `values`,
    // so it is good only until that entry is erased or the map is replaced.
    const Entry* find(const std::string& key, const char* type) const {
        auto it = values.find(key);
        if (it == values.end() || it->second.type != type)
            return nullptr;
        return &it->second;
    }

    // The last write to a key wins: three writes in one frame leave one pending entry, and a write
    // after a deletion replaces the deletion mark.
    void set(const std::string& key, const char* type, std::string value) {
        Entry entry{type, std::move(value)};
        values[key] = entry;
        pending[key] = std::move(entry);
    }

    // Returns true when there is nothing to write or the store is read-only, and in those cases
    // leaves `problem` and `failing` as they were. The pending set is cleared only after the
    // database accepted it.
    bool commitPending() {
        if (pending.empty() || readOnly)
            return true;
        std::string error;
        if (!database.write(pending, &error)) {
            problem = error;
            if (!failing) {
                Log::info(
                    "UserDefault: commit of %zu settings failed (%s); kept for the next "
                    "commit",
                    pending.size(), error.c_str());
            }
            failing = true;
            return false;
        }
        if (failing)
            Log::info("UserDefault: commit succeeded again");
        failing = false;
        problem.clear();
        pending.clear();
        return true;
    }
};

namespace {

// Every frame is one batch: what the frame writes is committed together at its end. The hooks
// reach whichever store is open at the time, so reopening needs no new hooks.
void installFrameHooks() {
    // The hooks stay registered across reopens, so adding them again would run each one several
    // times per frame.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    Director& director = Director::getInstance();
    director.addFrameHook(FramePhase::BeginFrame, [] { UserDefault::getInstance().beginBatch(); });
    director.addFrameHook(FramePhase::EndFrame, [] { UserDefault::getInstance().commit(); });
}

}  // namespace

UserDefault& UserDefault::getInstance() {
    std::unique_ptr<UserDefault>& slot = instanceSlot();
    if (!slot) {
        slot.reset(new UserDefault("", false));
        installFrameHooks();
    }
    return *slot;
}

// The old store is destroyed before the new one is constructed. Its destructor commits what is
// pending, so reopening the same folder reads those writes; constructing first would load the file
// without them. References from an earlier getInstance() dangle afterwards.
void UserDefault::reopen(const std::string& directory) {
    std::unique_ptr<UserDefault>& slot = instanceSlot();
    slot.reset();
    slot.reset(new UserDefault(directory, false));
    installFrameHooks();
}

// Closes the old store first, as reopen() does, so an export of the same folder includes settings
// that were still pending.
void UserDefault::reopenForReading(const std::string& directory) {
    std::unique_ptr<UserDefault>& slot = instanceSlot();
    slot.reset();
    slot.reset(new UserDefault(directory, true));
    installFrameHooks();
}

void UserDefault::shutdown() {
    instanceSlot().reset();
}

// An empty directory means the writable path. A slash is added only if missing, so "saves" and
// "saves/" both give "saves/settings.sqlite".
UserDefault::UserDefault(const std::string& directory, bool readOnly)
    : myImpl(std::make_unique<Impl>()) {
    std::string folder = directory.empty() ? FileUtils::getInstance().getWritablePath() : directory;
    if (folder.back() != '/')
        folder += '/';
    const std::string path = folder + "settings.sqlite";
    myImpl->readOnly = readOnly;
    myImpl->path = path;
    // The database member is never opened here; the values are read by a separate static function,
    // and the early return skips the normal open.
    if (readOnly) {
        myImpl->values = SettingsDatabase::readWithoutWriting(path);
        myImpl->problem = "opened for reading only";
        return;
    }
    // A failed open is not fatal: the reason is kept for getSaveProblem() and the store goes on
    // working in memory.
    if (!myImpl->database.open(path))
        myImpl->problem = myImpl->database.getLastError();
    myImpl->values = myImpl->database.readAll();
}

// The last chance for pending writes, since the pending set dies with the object. It commits even
// if a batch is still open.
UserDefault::~UserDefault() {
    if (myImpl->readOnly)
        return;
    myImpl->commitPending();
    myImpl->database.checkpoint();
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    const Impl::Entry* entry = myImpl->find(key, kTypeString);
    return entry ? entry->value : defaultValue;
}

// The whole text must be a number within 32 bits, otherwise the default is returned. "12abc" fails
// because `end` stops at the "a", and "3000000000" parses but exceeds 2147483647.
int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    const Impl::Entry* entry = myImpl->find(key, kTypeInt);
    if (!entry)
        return defaultValue;
    char* end = nullptr;
    // strtoll sets errno on overflow but never resets it, so an old error would otherwise make a
    // good value look bad.
    errno = 0;
    long long value = std::strtoll(entry->value.c_str(), &end, 10);
    if (end == entry->value.c_str() || *end != '\0' || errno != 0 || value < INT32_MIN ||
        value > INT32_MAX) {
        return defaultValue;
    }
    return static_cast<int>(value);
}

// Parses like getIntegerForKey() but without the 32-bit check, so "3000000000" is returned as it
// is.
int64_t UserDefault::getInteger64ForKey(const std::string& key, int64_t defaultValue) {
    const Impl::Entry* entry = myImpl->find(key, kTypeInt);
    if (!entry)
        return defaultValue;
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(entry->value.c_str(), &end, 10);
    if (end == entry->value.c_str() || *end != '\0' || errno != 0)
        return defaultValue;
    return static_cast<int64_t>(value);
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    const Impl::Entry* entry = myImpl->find(key, kTypeFloat);
    if (!entry)
        return defaultValue;
    char* end = nullptr;
    float value = std::strtof(entry->value.c_str(), &end);
    return (end == entry->value.c_str() || *end != '\0') ? defaultValue : value;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
    const Impl::Entry* entry = myImpl->find(key, kTypeDouble);
    if (!entry)
        return defaultValue;
    char* end = nullptr;
    double value = std::strtod(entry->value.c_str(), &end);
    return (end == entry->value.c_str() || *end != '\0') ? defaultValue : value;
}

// Only the exact texts "1" and "0" count; anything else, such as an imported "true", yields the
// default.
bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    const Impl::Entry* entry = myImpl->find(key, kTypeBool);
    if (!entry)
        return defaultValue;
    if (entry->value == "1")
        return true;
    if (entry->value == "0")
        return false;
    return defaultValue;
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    myImpl->set(key, kTypeString, value);
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    myImpl->set(key, kTypeInt, std::to_string(value));
}

void UserDefault::setInteger64ForKey(const std::string& key, int64_t value) {
    myImpl->set(key, kTypeInt, std::to_string(value));
}

void UserDefault::setFloatForKey(const std::string& key, float value) {
    myImpl->set(key, kTypeFloat, formatFloat(value));
}

void UserDefault::setDoubleForKey(const std::string& key, double value) {
    myImpl->set(key, kTypeDouble, formatDouble(value));
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    myImpl->set(key, kTypeBool, value ? "1" : "0");
}

// Deleting a key the store doesn't know records nothing. A key set and deleted within one batch
// still leaves a deletion mark, because the file may hold an older row for it.
void UserDefault::deleteValueForKey(const std::string& key) {
    if (myImpl->values.erase(key) > 0 || myImpl->pending.count(key) > 0) {
        myImpl->pending[key] = std::nullopt;
    }
}

void UserDefault::flush() {
    if (!myImpl->inBatch)
        myImpl->commitPending();
}

void UserDefault::beginBatch() {
    myImpl->inBatch = true;
}

// Ends the batch and writes everything pending, whether or not flush() was called in between.
bool UserDefault::commit() {
    myImpl->inBatch = false;
    return myImpl->commitPending();
}

// Commits at once even inside a batch. The batch stays open, so writes made later in the same
// frame go into a second transaction.
void UserDefault::syncFully() {
    if (myImpl->readOnly)
        return;
    myImpl->commitPending();
    myImpl->database.checkpoint();
}

bool UserDefault::isPersistent() const {
    return myImpl->database.isOpen();
}

std::string UserDefault::getSaveProblem() const {
    return myImpl->problem;
}

std::string UserDefault::getPath() const {
    return myImpl->path;
}

// Stays true after a failed commit, and in a read-only store from the first write on.
bool UserDefault::hasPendingWrites() const {
    return !myImpl->pending.empty();
}

std::map<std::string, std::pair<std::string, std::string>> UserDefault::entries() const {
    std::map<std::string, std::pair<std::string, std::string>> result;
    for (const auto& [key, entry] : myImpl->values) {
        result.emplace(key, std::make_pair(entry.type, entry.value));
    }
    return result;
}

// Checks every type before touching anything, so one unknown type refuses the whole import. The
// value texts are not checked: an "int" entry holding "abc" is accepted and its getters return the
// default.
bool UserDefault::replaceAll(
    const std::map<std::string, std::pair<std::string, std::string>>& entries) {
    if (myImpl->readOnly)
        return false;
    std::map<std::string, Impl::Entry> replacement;
    for (const auto& [key, typed] : entries) {
        const std::string& type = typed.first;
        if (type != kTypeString && type != kTypeInt && type != kTypeFloat && type != kTypeDouble &&
            type != kTypeBool) {
            Log::info("UserDefault: import refused, key %s has the unknown type %s", key.c_str(),
                      type.c_str());
            return false;
        }
        replacement[key] = Impl::Entry{type, typed.second};
    }
    // Pending writes go first so that the replacement is the last word on every key.
    if (!myImpl->commitPending())
        return false;
    std::string error;
    if (!myImpl->database.replaceAll(replacement, &error)) {
        Log::info("UserDefault: import failed (%s); store unchanged", error.c_str());
        return false;
    }
    // Memory changes only after the database has accepted the replacement, so a failed import
    // leaves the reads as they were.
    myImpl->values = std::move(replacement);
    return true;
}

}  // namespace engine
