/*
 * Gives each rules test a private game: SetUp redirects files and settings to a new temporary
 * folder, fixes clock, random numbers and locale, then builds the scene. startScene can run again
 * within a test, and what the old scene saved is then read back by the new one. Clock, random
 * script, locale and settings are shared by the whole process, so SetUp sets them before the scene
 * is built.
 */
#include "RulesTest.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/services/UserDefault.h"
#include "frame/Language.h"

namespace {

std::string fixtureRoot() {
    return std::string(PASTELIA_SOURCE_DIR) + "/tests/game_rules/data";
}

// One missing file is enough to reject a folder, so a partly filled one is not used by default.
bool hasCatalogs(const std::string& root) {
    for (const char* name : {"product.xml", "mat.xml", "store.xml", "voice.xml"}) {
        if (!std::filesystem::exists(root + "/data/" + name)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string RulesTest::catalogRoot() {
    const char* choice = std::getenv("PASTELIA_RULES_DATA");
    const std::string hd = PASTELIA_HD_DIR;
    if (choice && std::string(choice) == "fixture") {
        return fixtureRoot();
    }
    if (choice && std::string(choice) == "hd") {
        return hd;
    }
    if (choice && *choice) {
        return choice;  // any folder holding data/*.xml
    }
    return hasCatalogs(hd) ? hd : fixtureRoot();
}

bool RulesTest::usingFixtureCatalogs() {
    return catalogRoot() == fixtureRoot();
}

void RulesTest::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rules-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs the writable buffer of the string.
    const char* made = ::mkdtemp(pattern.data());
    ASSERT_NE(made, nullptr);
    myFolder = made;
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot("");
    files.setSearchPaths({catalogRoot() + "/"});
    files.setWritablePath(myFolder + "/");
    engine::UserDefault::reopen(myFolder);
    engine::Clock::useVirtual(START_TIME);
    engine::Random::clearScript();
    engine::Random::seed(12345);
    engine::Log::clearRecent();
    Language::setDeviceLocale("ja", "JP");
    startScene();
}

void RulesTest::TearDown() {
    // The scene goes before the pool is drained and the folder removed, so nothing of it outlives
    // what it uses.
    myScene.reset();
    engine::AutoreleasePool::getInstance().drain();
    engine::Random::clearScript();
    engine::Clock::useReal();
    Language::setDeviceLocale("ja", "JP");
    // With an error code remove_all reports a failure here instead of throwing out of the
    // teardown.
    std::error_code ignored;
    std::filesystem::remove_all(myFolder, ignored);
}

void RulesTest::startScene() {
    // Without this reset the new scene would be constructed while the old one still exists.
    myScene.reset();
    engine::AutoreleasePool::getInstance().drain();
    myScene = std::make_unique<GameScene>();
    ASSERT_TRUE(myScene->init());
    engine::AutoreleasePool::getInstance().drain();
}

int RulesTest::now() {
    return static_cast<int>(engine::Clock::wallSeconds());
}

void RulesTest::advance(int seconds) {
    engine::Clock::advance(seconds);
}

void RulesTest::script(const std::deque<uint32_t>& numbers) {
    engine::Random::script(numbers);
}
