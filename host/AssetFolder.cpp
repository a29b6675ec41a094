#include "host/AssetFolder.h"

#include <filesystem>
#include <system_error>

namespace host {

namespace fs = std::filesystem;

namespace {

// `folder` made absolute and without a trailing separator, so that its parent is its parent.
fs::path cleanFolder(const std::string& folder) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(folder, ec);
    fs::path clean = (ec ? fs::path(folder) : absolute).lexically_normal();
    if (clean.filename().empty() && clean.has_parent_path()) {
        clean = clean.parent_path();
    }
    return clean;
}

}  // namespace

const std::vector<std::string>& AssetFolder::besideProgram() {
    static const std::vector<std::string> relative = {
        "../share/games/pastelia",  // installed: PREFIX/games/pastelia
        "..",                       // the build tree: BUILD/host/pastelia beside BUILD/hd
    };
    return relative;
}

std::vector<std::string> AssetFolder::candidates(const AssetSearch& search) {
    if (!search.assetsOption.empty()) {
        return {cleanFolder(search.assetsOption).string()};
    }
    // A single set's folder names its parent as the root; the game then looks for "hd" there.
    for (const std::string* set : {&search.hdOption, &search.environment}) {
        if (!set->empty()) {
            return {cleanFolder(*set).parent_path().string()};
        }
    }
    std::vector<std::string> found;
    if (search.programFile.empty()) {
        return found;
    }
    const fs::path programFolder = fs::path(search.programFile).parent_path();
    for (const std::string& relative : besideProgram()) {
        found.push_back(cleanFolder((programFolder / relative).string()).string());
    }
    return found;
}

std::string AssetFolder::choose(const AssetSearch& search) {
    const std::vector<std::string> folders = candidates(search);
    for (const std::string& folder : folders) {
        if (holdsSets(folder)) {
            return folder;
        }
    }
    return folders.empty() ? std::string() : folders.front();
}

bool AssetFolder::holdsSets(const std::string& folder) {
    std::error_code ec;
    return !folder.empty() && fs::is_directory(fs::path(folder) / "hd", ec);
}

std::string AssetFolder::runningProgram() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.string();
}

}  // namespace host
