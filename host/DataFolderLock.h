#pragma once
// One running game per data folder. Two programs on one folder would each keep their own copy
// of the saved game in memory and commit over each other, so the program takes an exclusive
// advisory lock (flock) on the file "pastelia.lock" in the folder before it opens the store,
// and holds it for the rest of the process. The system drops the lock when the process ends,
// however it ends, so a killed game never leaves a stale lock; the file itself stays and means
// nothing while unlocked. The descriptor is close-on-exec: a browser the game starts does not
// inherit the lock.

#include <string>

namespace host {

class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "pastelia.lock";

    enum class Result { ACQUIRED, HELD, FAILED };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock of `folder` without waiting. HELD when another process holds it, FAILED
    // (with `error`) when the lock file cannot be made; the lock is kept only on ACQUIRED.
    Result acquire(const std::string& folder, std::string& error);
    bool isAcquired() const { return myFd >= 0; }

    // The one line a second start prints: which folder is in use and what to do.
    static std::string heldLine(const std::string& folder);
    // The short message a second start in a window shows, in the device language (Japanese,
    // traditional or simplified Chinese, English for the others).
    static std::string heldMessage();

private:
    int myFd = -1;
};

}  // namespace host
