/*
 * Guards one data folder with a non-blocking flock on a file inside it, and words the refusal for
 * a second start. `acquire` opens the file, tries the lock and stores the descriptor in `myFd`,
 * which the destructor closes. The two message functions use no object state, so they work without
 * a lock.
 */
#include "host/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "frame/Language.h"

namespace host {

DataFolderLock::~DataFolderLock() {
    if (myFd >= 0) {
        ::close(myFd);  // closing the only descriptor drops the lock
    }
}

DataFolderLock::Result DataFolderLock::acquire(const std::string& folder, std::string& error) {
    // One object holds one lock for its life, so a repeated call changes nothing.
    if (myFd >= 0) {
        return Result::ACQUIRED;
    }
    std::string path = folder;
    // An empty folder adds no slash, so the file is then made in the current directory.
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    path += FILE_NAME;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot make the lock file " + path + ": " + std::strerror(errno);
        return Result::FAILED;
    }
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // `close` may overwrite errno, so the cause is kept first.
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
    // "/data//" is shown as "/data", while the size check keeps a lone "/".
    while (shown.size() > 1 && shown.back() == '/') {
        shown.pop_back();
    }
    return "the data folder " + shown +
           " is in use by another running game; close it first (or use another --data-dir)";
}

std::string DataFolderLock::heldMessage() {
    switch (Language::getLanguageType()) {
        case Language::TRADITIONAL_CHINESE:
            return "這份存檔正由另一個執行中的帕斯特莉亞甜點店使用。請先關閉它，再重新啟動。";
        case Language::SIMPLIFIED_CHINESE:
            return "这份存档正由另一个运行中的帕斯特莉亚甜点店使用。请先关闭它，再重新启动。";
        default:
            break;
    }
    if (Language::isJapanese()) {
        return "このセーブデータは、起動中の別の洋菓子店パステリアが使っています。"
               "そちらを閉じてから、もう一度起動してください。";
    }
    return "This saved game is in use by another running Pastelia Sweets Shop. Close that one "
           "first, then start again.";
}

}  // namespace host
