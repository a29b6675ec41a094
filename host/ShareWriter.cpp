/*
 * Copies an image into a folder below the data folder so that the final name appears only once the
 * content is complete. The name is checked first, then the source is read whole into memory, and
 * only then is the target folder made or opened. From there on, files are reached through that
 * folder's descriptor, so swapping the path meanwhile cannot redirect the write. Each step's
 * failure ends the copy with false.
 */
#include "host/ShareWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace host {
namespace {

// A slash would let the name lead out of the folder, and openat ignores its folder altogether for
// an absolute path. A NUL would cut the name short in c_str(): "a\0b" would reach the system as
// "a".
bool isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// write() may take fewer bytes than asked, so the rest is offered again: of 10000 bytes, a first
// call taking 4096 leaves the next to start at offset 4096.
bool writeAll(int fd, const std::vector<unsigned char>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

// The data folder's "shares" folder, opened without following a link; -1 (logged) when it
// is refused.
int openSharesFolder(const std::string& dataFolder) {
    const int data = ::open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (data < 0) {
        engine::Log::info("share: cannot open the data folder %s: %s", dataFolder.c_str(),
                          std::strerror(errno));
        return -1;
    }
    // EEXIST is accepted whatever stands there; the openat below decides whether it is a real
    // folder.
    if (::mkdirat(data, ShareWriter::FOLDER_NAME, 0755) != 0 && errno != EEXIST) {
        engine::Log::info("share: cannot make %s/%s: %s", dataFolder.c_str(),
                          ShareWriter::FOLDER_NAME, std::strerror(errno));
        ::close(data);
        return -1;
    }
    const int shares =
        ::openat(data, ShareWriter::FOLDER_NAME, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // Saved at once, because the fstat and close calls below may overwrite errno before it is
    // logged.
    const int cause = errno;
    struct stat dataInfo {};
    struct stat sharesInfo {};
    const bool sameFileSystem = shares >= 0 && ::fstat(data, &dataInfo) == 0 &&
                                ::fstat(shares, &sharesInfo) == 0 &&
                                dataInfo.st_dev == sharesInfo.st_dev;
    ::close(data);
    if (shares < 0 || !sameFileSystem) {
        engine::Log::info("share: refused: %s/%s is a symlink, not a folder or lies outside the "
                          "data folder (%s); nothing shared",
                          dataFolder.c_str(), ShareWriter::FOLDER_NAME,
                          shares < 0 ? std::strerror(cause) : "another file system");
        if (shares >= 0) {
            ::close(shares);
        }
        return -1;
    }
    // The caller owns this descriptor and must close it.
    return shares;
}

}  // namespace

bool ShareWriter::write(const std::string& dataFolder, const std::string& name,
                        const std::string& source) {
    if (!isPlainName(name)) {
        engine::Log::info("share: refused the file name \"%s\"", name.c_str());
        return false;
    }
    const std::vector<unsigned char> bytes =
        engine::FileUtils::getInstance().getDataFromFile(source);
    // An empty source file yields no bytes either, so it is refused the same way.
    if (bytes.empty()) {
        engine::Log::info("share: cannot read %s", source.c_str());
        return false;
    }
    const int shares = openSharesFolder(dataFolder);
    if (shares < 0) {
        return false;
    }
    std::string temporary;
    int fd = -1;
    // Only a name already taken leads to another try: for "a.png" in process 12, ".a.png.12-0" is
    // followed by ".a.png.12-1".
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = "." + name + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        fd = ::openat(shares, temporary.c_str(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        engine::Log::info("share: cannot make a file in %s/%s: %s", dataFolder.c_str(),
                          FOLDER_NAME, std::strerror(errno));
        ::close(shares);
        return false;
    }
    // Synced before the rename, so that a crash cannot leave the final name on content that never
    // reached the disk.
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    int cause = errno;
    // The descriptor is closed in either case, but an earlier failure keeps its own cause.
    if (::close(fd) != 0 && ok) {
        ok = false;
        cause = errno;
    }
    if (ok && ::renameat(shares, temporary.c_str(), shares, name.c_str()) != 0) {
        ok = false;
        cause = errno;
    }
    if (!ok) {
        ::unlinkat(shares, temporary.c_str(), 0);
        engine::Log::info("share: writing %s/%s/%s failed: %s", dataFolder.c_str(), FOLDER_NAME,
                          name.c_str(), std::strerror(cause));
    } else {
        ::fsync(shares);
    }
    ::close(shares);
    return ok;
}

}  // namespace host
