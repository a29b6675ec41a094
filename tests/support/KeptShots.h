#pragma once
// Screenshots worth keeping. A test writes and checks its pictures in its own folder; when
// PASTELIA_SCREENSHOT_DIR names a folder (how docs/screens/ is made) each kept picture is also
// copied there under its own file name. The folder is made if missing, and the copy lands
// whole or not at all (written beside, then renamed), since the test processes run at once
// and may keep pictures of the same name. A copy that fails fails the test: whoever set the
// variable wants every picture.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace shots {

// The folder PASTELIA_SCREENSHOT_DIR names, or "" when it is unset or empty.
inline std::string keptFolder() {
    const char* folder = std::getenv("PASTELIA_SCREENSHOT_DIR");
    return folder ? std::string(folder) : std::string();
}

// Copies the picture at `path` into the kept folder (nothing without one); false, with a
// test failure, when it could not.
inline bool keep(const std::string& path) {
    const std::string folder = keptFolder();
    if (folder.empty()) {
        return true;
    }
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(folder, error);
    const fs::path target = fs::path(folder) / fs::path(path).filename();
    const fs::path partial = target.string() + ".part" + std::to_string(::getpid());
    if (!error) {
        fs::copy_file(path, partial, fs::copy_options::overwrite_existing, error);
    }
    if (!error) {
        fs::rename(partial, target, error);
    }
    if (error) {
        std::error_code ignored;
        fs::remove(partial, ignored);
        ADD_FAILURE() << "the picture " << path << " was not kept in " << folder << ": "
                      << error.message();
        return false;
    }
    return true;
}

}  // namespace shots
