// The catalogs loaded by the game's own managers, in every language the game tells apart:
// each manager fills all its slots, and picks the texts of the game's language (the device's,
// or the edition chosen; English reads Japanese where it is not translated yet).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "ContentCatalog.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Ref.h"
#include "engine/services/UserDefault.h"
#include "frame/Language.h"
#include "kitchen/MatManager.h"
#include "office/Voice.h"
#include "office/VoiceManager.h"
#include "shop/DessertManager.h"
#include "shop/GameScene.h"
#include "town/StoreManager.h"

namespace {

// One device setting and the language expected from it. An empty edition stands for a player who
// has chosen none.
struct Locale {
    const char* name;
    const char* language;
    const char* country;
    const char* edition;
    int textIndex;  // which of Jap / Chi / Sim / Eng the game must show
};

// Gives each test a fresh game scene over the real assets, with a temporary folder of its own for
// saved data and a fixed clock, so no run depends on an earlier one.
class GameReadersTest : public ::testing::TestWithParam<Locale> {
protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "content-test-XXXXXX").string();
        // mkdtemp writes the final name over the X's, so it needs a mutable buffer, and the folder
        // name is copied only afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        myFolder = pattern;
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setResourceRoot("");
        files.setSearchPaths({ContentCatalog::sourcePath("assets/")});
        files.setWritablePath(myFolder + "/");
        engine::UserDefault::reopen(myFolder);
        engine::Clock::useVirtual(1700000000);
        Language::setDeviceLocale(GetParam().language, GetParam().country);
        Language::setEdition(GetParam().edition);
        // The scene comes last so that its init() already finds the search path, the empty
        // storage, the clock and the language set above.
        myScene = std::make_unique<GameScene>();
        ASSERT_TRUE(myScene->init());
    }

    void TearDown() override {
        // The scene goes before the pool is drained, and both before the clock and language are
        // put back for the next test.
        myScene.reset();
        engine::AutoreleasePool::getInstance().drain();
        engine::Clock::useReal();
        Language::setDeviceLocale("ja", "JP");
        Language::setEdition("");
        std::error_code ignored;
        // The error_code overload reports a failure instead of throwing, so cleaning up cannot
        // fail the test.
        std::filesystem::remove_all(myFolder, ignored);
    }

    std::unique_ptr<GameScene> myScene;
    std::string myFolder;
};

// The edition outranks the device: "ja" on an English device expects Japanese. An English device
// with no edition also expects Japanese. The names become part of the test names, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Languages, GameReadersTest,
    ::testing::Values(
        Locale{"Japanese", "ja", "JP", "", JAP}, Locale{"Taiwan", "zh", "TW", "", CHI},
        Locale{"HongKong", "zh", "HK", "", CHI}, Locale{"Mainland", "zh", "CN", "", SIM},
        Locale{"English", "en", "US", "", JAP}, Locale{"EnglishEdition", "en", "US", "en", ENG},
        Locale{"JapaneseEditionOnEnglishDevice", "en", "US", "ja", JAP},
        Locale{"SimplifiedEditionOnJapaneseDevice", "ja", "JP", "zh_CN", SIM}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// These totals are written out here, so adding an entry to a catalog means changing them too.
TEST_P(GameReadersTest, EveryManagerFillsAllItsSlots) {
    EXPECT_EQ(myScene->myMatManager->getCount(), 72);
    EXPECT_EQ(myScene->myDessertManager->getCount(), 211);
    EXPECT_EQ(myScene->myStoreManager->getBookCount(), 35);
    EXPECT_EQ(myScene->myStoreManager->getToolCount(), 15);
    EXPECT_EQ(myScene->myVoiceManager->getVoiceCount(), 136);
    EXPECT_EQ(myScene->myVoiceManager->getMissionCount(), 30);
}

TEST_P(GameReadersTest, TextsComeInTheDevicesLanguage) {
    const ContentCatalog& c = ContentCatalog::get();
    const size_t k = static_cast<size_t>(GetParam().textIndex);
    // The first, a middle and the last ID are sampled, which would show a list that is shifted or
    // cut short. The expected texts come from the separate reading in ContentCatalog.
    for (int id : {1, 41, 72}) {
        EXPECT_EQ(myScene->myMatManager->getNameByID(id), c.ingredient(id).name[k]);
    }
    for (int id : {1, 106, 211}) {
        EXPECT_EQ(myScene->myDessertManager->getName(id), c.sweet(id).name[k]);
        EXPECT_EQ(myScene->myDessertManager->getHintDesc(id), c.sweet(id).hint[k]);
    }
    EXPECT_EQ(myScene->myStoreManager->getBookNameByID(26), c.book(26).name[k]);
    EXPECT_EQ(myScene->myStoreManager->getToolNameByID(15), c.tool(15).name[k]);
    ASSERT_NE(myScene->myVoiceManager->getVoiceByID(136), nullptr);
    EXPECT_EQ(myScene->myVoiceManager->getVoiceByID(136)->getContent(), c.voice(136).content[k]);
    EXPECT_EQ(myScene->myVoiceManager->getMissionNameByID(30), c.mission(30).name[k]);
}

}  // namespace
