/*
 * Takes and holds the per-folder game lock through flock on a file descriptor. acquire() works in
 * stages: it builds the path, clears away anything there that is not a plain file, opens the file,
 * then asks for the lock without waiting. Only a successful flock stores the descriptor in myFd,
 * and the destructor closes it, so the lock lasts as long as the object. A shared request can also
 * succeed with no descriptor, which myLockless records.
 */
#include "host/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "frame/Language.h"

namespace host {

DataFolderLock::~DataFolderLock() {
    if (myFd >= 0) {
        ::close(myFd);  // closing the only descriptor drops the lock
    }
}

namespace {

// The errors that mean the place cannot be written, as opposed to failures such as a full
// descriptor table, which acquire() still reports as FAILED.
bool isWriteRefusal(int cause) {
    return cause == EROFS || cause == EACCES || cause == EPERM;
}

}  // namespace

DataFolderLock::Result DataFolderLock::acquire(const std::string& folder, std::string& error,
                                               Mode mode) {
    // A second call succeeds at once whatever folder or mode it names, so one object serves one
    // folder.
    if (isAcquired()) {
        return Result::ACQUIRED;
    }
    std::string path = folder;
    // "/d" and "/d/" both give "/d/pastelia.lock"; an empty folder gives a path relative to the
    // working directory.
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    path += FILE_NAME;
    const bool shared = mode == Mode::SHARED;
    struct stat info {};
    // lstat looks at a link itself, so a dangling symlink counts as present and is moved aside.
    const bool present = ::lstat(path.c_str(), &info) == 0;
    if (present && !S_ISREG(info.st_mode)) {
        const std::string backup = engine::FileUtils::moveAside(path);
        if (backup.empty()) {
            if (shared) {
                // No game can start on this folder either: it would have to move this aside.
                engine::Log::info("lock: %s is not a plain file; reading without a lock",
                                  path.c_str());
                myLockless = true;
                return Result::ACQUIRED;
            }
            error = "the lock path " + path + " is not a plain file and cannot be moved aside: " +
                    std::strerror(errno);
            return Result::FAILED;
        }
        engine::Log::info("lock: %s was not a plain file; moved aside to %s", path.c_str(),
                          backup.c_str());
    }
    // After a move aside, info still describes the old entry, so this is false and the open below
    // creates the new file.
    const bool readOnly = shared && present && S_ISREG(info.st_mode);
    int fd = engine::FileUtils::openPlainFile(path, readOnly ? O_RDONLY : O_RDWR | O_CREAT);
    if (fd < 0 && shared && isWriteRefusal(errno)) {
        // A folder where no lock file can be made holds no running game.
        myLockless = true;
        return Result::ACQUIRED;
    }
    if (fd < 0) {
        error = "cannot make the lock file " + path + ": " + std::strerror(errno);
        return Result::FAILED;
    }
    int locked;
    do {
        locked = ::flock(fd, (shared ? LOCK_SH : LOCK_EX) | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // Kept before close, which may change errno.
        const int cause = errno;
        ::close(fd);
        if (cause == EWOULDBLOCK) {
            return Result::HELD;
        }
        error = "cannot lock " + path + ": " + std::strerror(cause);
        return Result::FAILED;
    }
    myFd = fd;
    return Result::ACQUIRED;
}

std::string DataFolderLock::heldLine(const std::string& folder) {
    std::string shown = folder;
    // "/data//" is shown as "/data", while the root folder stays "/".
    while (shown.size() > 1 && shown.back() == '/') {
        shown.pop_back();
    }
    return "the data folder " + shown +
           " is in use by another running game; close it first (or use another --data-dir)";
}

namespace {

std::string englishHeldMessage() {
    return "This saved game is in use by another running Pastelia Sweets Shop. Close that one "
           "first, then start again.";
}

}  // namespace

std::string DataFolderLock::heldMessage() {
    switch (Language::getLanguageType()) {
        case Language::TRADITIONAL_CHINESE:
            return "這份存檔正由另一個執行中的帕斯特莉亞甜點店使用。請先關閉它，再重新啟動。";
        case Language::SIMPLIFIED_CHINESE:
            return "这份存档正由另一个运行中的帕斯特莉亚甜点店使用。请先关闭它，再重新启动。";
        case Language::ENGLISH:
            return englishHeldMessage();
        default:
            break;
    }
    // Japanese is recognised by its own test rather than by a case above, so the default case must
    // fall through to here.
    if (Language::isJapanese()) {
        return "このセーブデータは、起動中の別の洋菓子店パステリアが使っています。"
               "そちらを閉じてから、もう一度起動してください。";
    }
    return englishHeldMessage();
}

}  // namespace host
