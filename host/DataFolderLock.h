#pragma once
// One running game per data folder. Two programs on one folder would each keep their own copy
// of the saved game in memory and commit over each other, so the program takes an exclusive
// advisory lock (flock) on the file "pastelia.lock" in the folder before it opens the store,
// and holds it for the rest of the process. The system drops the lock when the process ends,
// however it ends, so a killed game never leaves a stale lock; the file itself stays and means
// nothing while unlocked. The descriptor is close-on-exec: a browser the game starts does not
// inherit the lock.
//
// Reading the folder (an export) takes a shared lock instead, so it waits for no other reader
// and works on a read-only folder: on an existing lock file it needs no write permission, and
// where no lock file exists and none can be made, no game can be writing there either, so it
// reads without a lock.
//
// Whatever stands at the lock path that is not a plain file (a folder, a symlink, dangling or
// not, a FIFO) is no lock of ours: it is moved aside to "pastelia.lock.broken-YYYYMMDD-HHMMSS"
// like a damaged store, with a log line, and a plain file is made in its place. The file is
// opened without following links and without waiting on a FIFO.

#include <string>

namespace host {

class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "pastelia.lock";

    enum class Result { ACQUIRED, HELD, FAILED };
    enum class Mode { EXCLUSIVE, SHARED };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock of `folder` without waiting. HELD when another process holds it (an
    // exclusive lock, or for EXCLUSIVE any lock), FAILED (with `error`) when the lock file
    // cannot be made or locked. A SHARED lock is ACQUIRED without a descriptor when none can
    // exist (see above).
    Result acquire(const std::string& folder, std::string& error, Mode mode = Mode::EXCLUSIVE);
    bool isAcquired() const { return myFd >= 0 || myLockless; }
    // Whether the lock is held through a lock file (false for a lockless read).
    bool holdsFile() const { return myFd >= 0; }

    // The one line a second start prints: which folder is in use and what to do.
    static std::string heldLine(const std::string& folder);
    // The short message a second start in a window shows, in the device language (Japanese,
    // traditional or simplified Chinese, English for the others).
    static std::string heldMessage();

private:
    int myFd = -1;
    bool myLockless = false;
};

}  // namespace host
