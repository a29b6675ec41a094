/*
 * Gives a fuzz process its own temporary folder and points the engine's resources, writable files
 * and settings store at it. The first prepareWorld() does the setup and registers the clean-up for
 * process exit; later calls return at once. The folder's path is made on first use and kept, so
 * the setup, the file writes and the clean-up agree on it.
 */
#include "FuzzWorld.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/services/UserDefault.h"
#include "frame/Language.h"

namespace fuzz {
namespace {

std::string makeScratchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "pastelia-fuzz-XXXXXX").string();
    // mkdtemp() replaces the X characters in place, so it needs the string's own writable buffer.
    const char* made = ::mkdtemp(pattern.data());
    return made ? std::string(made) + "/" : std::string("/tmp/");
}

void removeScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(scratchFolder(), ignored);
}

}  // namespace

const std::string& scratchFolder() {
    static const std::string folder = makeScratchFolder();
    return folder;
}

void prepareWorld() {
    static bool prepared = false;
    if (prepared) {
        return;
    }
    prepared = true;
    engine::Log::setEchoToStderr(false);
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot("");
    files.setSearchPaths({scratchFolder()});
    files.setWritablePath(scratchFolder());
    engine::UserDefault::reopen(scratchFolder());
    engine::Clock::useVirtual(1700000000);
    engine::Random::seed(1);
    Language::setDeviceLocale("ja", "JP");
    std::atexit([] {
        // The store lives in the folder, so it is shut down before the folder is removed.
        engine::UserDefault::shutdown();
        removeScratchFolder();
    });
}

void clearStore() {
    engine::UserDefault::getInstance().replaceAll({});
}

void writeFile(const std::string& path, const unsigned char* bytes, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
}

}  // namespace fuzz
