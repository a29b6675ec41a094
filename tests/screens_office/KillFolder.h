#pragma once
// The shared folder of an office kill test and its child: a fresh temporary folder (removed at
// the end) holding the child's store and the markers it leaves ("ready", "done").

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

namespace office {

struct KillFolder {
    std::string myPath;
    KillFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "office-kill-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            myPath = pattern;
        }
    }
    ~KillFolder() {
        std::error_code ec;
        std::filesystem::remove_all(myPath, ec);
    }
    KillFolder(const KillFolder&) = delete;
    KillFolder& operator=(const KillFolder&) = delete;
    bool has(const std::string& name) const { return std::filesystem::exists(myPath + "/" + name); }
    // Waits up to 60 s for the marker; false when it did not come.
    bool waitFor(const std::string& marker) const {
        for (int i = 0; i < 60000 && !has(marker); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return has(marker);
    }
};

}  // namespace office
