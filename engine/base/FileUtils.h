#pragma once
// Files: search paths for assets, whole-file reads, the writable directory and atomic writes.
// Relative asset paths are looked up in each search path in order (then as given).

#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils& getInstance();

    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return mySearchPaths; }
    // Root that relative search paths are taken from (the host sets the folder holding "hd").
    void setResourceRoot(const std::string& root);
    const std::string& getResourceRoot() const { return myResourceRoot; }
    // Full path of an asset, or "" when it is found nowhere. Absolute paths are returned as
    // they are when the file exists.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& path) const;               // asset lookup or absolute path
    std::string getStringFromFile(const std::string& path) const;  // "" when unreadable
    std::vector<unsigned char> getDataFromFile(const std::string& path) const;

    // Writable directory, ending with "/"; created on first use.
    void setWritablePath(const std::string& path);
    std::string getWritablePath() const;
    // Writes the whole file through a temporary file in the same folder, fsync and rename,
    // then fsyncs the folder. Returns false (and logs) on any failure; the old file stays.
    bool writeFileAtomically(const std::string& fullPath, const std::string& contents) const;
    bool writeFileAtomically(const std::string& fullPath,
                             const std::vector<unsigned char>& contents) const;
    // fsyncs a folder so that a rename or a new file in it survives a power loss.
    static bool syncFolder(const std::string& folder);
    // Renames whatever stands at `path` (a file, a folder, a symlink, a FIFO: nothing is
    // followed or opened) to "<path>.broken-YYYYMMDD-HHMMSS", with "-2", "-3"... when that
    // exists, and fsyncs the folder. The new path, or "" when it cannot be renamed.
    static std::string moveAside(const std::string& path);
    // open(2) with `flags` plus close-on-exec, no-follow and non-blocking (a FIFO does not
    // hang it), keeping the descriptor only when it is a plain file: -1 with errno otherwise
    // (EINVAL when something else stands there).
    static int openPlainFile(const std::string& path, int flags);

private:
    FileUtils() = default;

    std::vector<std::string> mySearchPaths;
    std::string myResourceRoot;
    std::string myWritablePath;
};

}  // namespace engine
