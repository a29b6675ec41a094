/*
 * Finds assets on disk, reads files whole, and replaces files through a temporary sibling and a
 * rename. The asset reads share one lookup, fullPathForFilename, and pass its result to a single
 * read loop, while writes use the path exactly as given. Search paths, resource root and writable
 * path are kept in one process-wide instance without locking, and lookups depend on what was set
 * before them. The static helpers that open, sync and move files aside use none of that state, so
 * the log can open its file through them.
 */
#include "engine/base/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "engine/base/Log.h"

namespace engine {
namespace {

bool isAbsolute(const std::string& path) {
    return !path.empty() && path[0] == '/';
}

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

std::string withTrailingSlash(std::string path) {
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path;
}

// The whole file in one buffer sized from fstat and filled with read(2): no stream, no
// byte-by-byte copy. A file that grows while it is read is read to its end all the same.
template <class Bytes>
bool readWholeFile(const std::string& path, Bytes& out) {
    // Opens the path as given; the lookup has already happened in the callers.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    // The extra byte leaves room for the read that reports the end: a 10-byte file gets 11 bytes,
    // so the second read returns 0 without the buffer being doubled. Files that report size 0 but
    // still have contents, as many under /proc do, start from 4096.
    size_t capacity = ::fstat(fd, &info) == 0 && info.st_size > 0
                          ? static_cast<size_t>(info.st_size) + 1
                          : 4096;
    out.resize(capacity);
    size_t filled = 0;
    bool ok = true;
    for (;;) {
        // A read of zero bytes returns 0 and would look like the end of the file, so there must be
        // free room before each call.
        if (filled == out.size())
            out.resize(out.size() * 2);
        const ssize_t got = ::read(fd, &out[filled], out.size() - filled);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        filled += static_cast<size_t>(got);
    }
    ::close(fd);
    // Cuts off the unused tail. After a read error the result is empty, not partial.
    out.resize(ok ? filled : 0);
    return ok;
}

// mkdir -p; true when the folder exists afterwards.
bool makeFolders(const std::string& path) {
    if (path.empty())
        return false;
    std::string partial;
    size_t start = 0;
    while (start <= path.size()) {
        // Each pass creates one longer prefix. For "/a/b" the first prefix is empty and skipped,
        // then "/a" and "/a/b" are made in turn.
        size_t slash = path.find('/', start);
        if (slash == std::string::npos)
            slash = path.size();
        partial = path.substr(0, slash);
        if (!partial.empty()) {
            if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST)
                return false;
        }
        start = slash + 1;
    }
    // EEXIST is also reported when a plain file has that name, so only this check proves that the
    // path is a folder.
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string folderOf(const std::string& fullPath) {
    size_t slash = fullPath.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // For "/x" the substring before the slash would be empty, so the root is returned by name.
    if (slash == 0)
        return "/";
    return fullPath.substr(0, slash);
}

// write(2) may take fewer bytes than it was offered, so the loop moves on by what was accepted and
// retries when a signal interrupts it.
bool writeAll(int fd, const unsigned char* data, size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

bool writeAtomically(const std::string& fullPath, const unsigned char* data, size_t size) {
    const std::string folder = folderOf(fullPath);
    std::string name =
        fullPath.substr(fullPath.rfind('/') == std::string::npos ? 0 : fullPath.rfind('/') + 1);
    // The temporary file must live in the same folder so that rename() replaces atomically.
    std::string pattern = joinPath(folder, "." + name + ".XXXXXX");
    // mkstemp replaces the six X characters in place, so it needs a writable, null-terminated copy
    // of the pattern.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    int fd = ::mkstemp(buffer.data());
    if (fd < 0) {
        Log::info("FileUtils: cannot create a temporary file beside %s: %s", fullPath.c_str(),
                  std::strerror(errno));
        return false;
    }
    const std::string temporary(buffer.data());
    // mkstemp gives access to the owner alone, hence the fchmod. The fsync must precede the
    // rename, or a power loss could leave the final name on data that never reached the disk.
    bool ok = writeAll(fd, data, size) && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
    // The close and unlink below can overwrite errno, so the value for the log message is kept
    // here.
    int savedErrno = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && ::rename(temporary.c_str(), fullPath.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        Log::info("FileUtils: writing %s failed: %s", fullPath.c_str(), std::strerror(savedErrno));
        return false;
    }
    FileUtils::syncFolder(folder);
    return true;
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    mySearchPaths = paths;
}

void FileUtils::setResourceRoot(const std::string& root) {
    myResourceRoot = root;
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty())
        return "";
    if (isAbsolute(filename))
        return isRegularFile(filename) ? filename : "";
    for (const std::string& searchPath : mySearchPaths) {
        // With root "/g" and search path "hd", "a.png" is tried as "/g/hd/a.png". An absolute
        // search path ignores the root.
        std::string folder =
            isAbsolute(searchPath) ? searchPath : joinPath(myResourceRoot, searchPath);
        std::string candidate = joinPath(folder, filename);
        if (isRegularFile(candidate))
            return candidate;
    }
    if (!myResourceRoot.empty()) {
        std::string candidate = joinPath(myResourceRoot, filename);
        if (isRegularFile(candidate))
            return candidate;
    }
    // The last resort is the name relative to the process's working directory.
    return isRegularFile(filename) ? filename : "";
}

bool FileUtils::isFileExist(const std::string& path) const {
    return !fullPathForFilename(path).empty();
}

std::string FileUtils::getStringFromFile(const std::string& path) const {
    std::string text;
    const std::string full = fullPathForFilename(path);
    if (!full.empty())
        readWholeFile(full, text);
    return text;
}

// A missing file, an empty file and a failed read all give an empty vector; isFileExist can tell
// the first from the others.
std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& path) const {
    std::vector<unsigned char> bytes;
    const std::string full = fullPathForFilename(path);
    if (!full.empty())
        readWholeFile(full, bytes);
    return bytes;
}

void FileUtils::setWritablePath(const std::string& path) {
    myWritablePath = withTrailingSlash(path);
}

// The default is worked out again on each call and not stored, and the folders are checked each
// time, so one deleted in the meantime is recreated.
std::string FileUtils::getWritablePath() const {
    std::string path = myWritablePath;
    if (path.empty()) {
        const char* dataHome = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        // A relative XDG_DATA_HOME is ignored and HOME is tried next.
        if (dataHome && isAbsolute(dataHome)) {
            path = joinPath(dataHome, "pastelia/");
        } else if (home && *home) {
            path = joinPath(home, ".local/share/pastelia/");
        } else {
            path = "./pastelia/";
        }
    }
    // A failure is only logged and the path is still returned, so callers must check their own
    // writes.
    if (!makeFolders(path.substr(0, path.size() - 1))) {
        Log::info("FileUtils: cannot create the writable folder %s: %s", path.c_str(),
                  std::strerror(errno));
    }
    return path;
}

bool FileUtils::writeFileAtomically(const std::string& fullPath,
                                    const std::string& contents) const {
    return writeAtomically(fullPath, reinterpret_cast<const unsigned char*>(contents.data()),
                           contents.size());
}

bool FileUtils::writeFileAtomically(const std::string& fullPath,
                                    const std::vector<unsigned char>& contents) const {
    return writeAtomically(fullPath, contents.data(), contents.size());
}

bool FileUtils::syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

int FileUtils::openPlainFile(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0)
        return -1;
    // Checking the open descriptor instead of the path ensures that the file examined is the one
    // returned.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        // Set after close, which could change errno itself.
        errno = EINVAL;
        return -1;
    }
    return fd;
}

std::string FileUtils::moveAside(const std::string& path) {
    // Reads the system time directly, so a virtual Clock does not affect the name.
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + ".broken-" + stamp;
    std::string backup = base;
    struct stat info {};
    // lstat also counts a dangling symlink as a taken name, which stat would report as absent.
    for (int n = 2; ::lstat(backup.c_str(), &info) == 0; ++n) {
        backup = base + "-" + std::to_string(n);
    }
    if (std::rename(path.c_str(), backup.c_str()) != 0)
        return "";
    syncFolder(folderOf(path));
    return backup;
}

}  // namespace engine
