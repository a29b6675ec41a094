/*
 * Builds and clears away the isolated surroundings a frame test runs in. SetUp makes a temporary
 * folder, points file lookup, writing and the settings store at it, then resets process-wide state
 * such as the clock, log, language and string table. TearDown detaches the host first and deletes
 * the folder last.
 */
#include "FrameTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/services/UserDefault.h"
#include "frame/Language.h"
#include "frame/LanguageChoice.h"
#include "frame/StringTable.h"
#include "platform/CommonFunction.h"

std::string makeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "frame-test-XXXXXX").string();
    // mkdtemp overwrites the X characters in place, so it needs a writable buffer. On failure the
    // result is an empty string, which SetUp asserts against.
    const char* made = ::mkdtemp(pattern.data());
    return made ? std::string(made) : std::string();
}

void removeFolder(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void FrameTest::SetUp() {
    myFolder = makeTemporaryFolder();
    ASSERT_FALSE(myFolder.empty());
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot("");
    files.setSearchPaths({myFolder + "/"});
    files.setWritablePath(myFolder + "/");
    engine::UserDefault::reopen(myFolder);
    engine::Clock::useVirtual(1700000000);
    engine::Log::clearRecent();
    Language::setDeviceLocale("ja", "JP");
    Language::setEdition("");
    LanguageChoice::setCommandLineEdition("");
    StringTable::getInstance().clear();
    CommonFunction::getInstance()->setHost(&myHost);
}

void FrameTest::TearDown() {
    // The host is a member of the fixture, so the shared CommonFunction must drop its pointer
    // before the fixture is destroyed.
    CommonFunction::getInstance()->setHost(nullptr);
    StringTable::getInstance().clear();
    Language::setDeviceLocale("ja", "JP");
    Language::setEdition("");
    LanguageChoice::setCommandLineEdition("");
    engine::AutoreleasePool::getInstance().drain();
    engine::Clock::useReal();
    removeFolder(myFolder);
}

std::string FrameTest::writeFile(const std::string& relativePath, const std::string& contents) {
    const std::filesystem::path path = std::filesystem::path(myFolder) / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << contents;
    return path.string();
}
