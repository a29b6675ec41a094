/*
 * Loads ad plug-ins by name from the plug-in manager, drives them through configuring, showing,
 * hiding and spending, and checks what they recorded, what they told their listener and where
 * their placeholder sits. The manager is a singleton shared by the tests, so the fixture unloads
 * the plug-ins after each one. The placement suite builds on the same fixture and runs one test
 * body over a table of positions and sizes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/services/DesktopAdPlugin.h"
#include "engine/services/PluginManager.h"

using engine::AdInfo;
using engine::AdPlugin;
using engine::AdPosition;
using engine::AdResult;
using engine::DesktopAdPlugin;
using engine::PluginManager;

namespace {

class MockAdListener : public engine::AdListener {
public:
    MOCK_METHOD(void, onAdResult, (AdResult code, const std::string& message), (override));
    MOCK_METHOD(void, onPointsEarned, (AdPlugin * plugin, int points), (override));
};

class AdPluginTest : public ::testing::Test {
protected:
    // Turning the echo off only quiets stderr; the recent lines are still kept, and the
    // refused-name test reads them.
    void SetUp() override { engine::Log::setEchoToStderr(false); }
    void TearDown() override {
        // Plug-ins left loaded would be counted by a later test that expects exactly 3 from
        // getLoadedPlugins.
        PluginManager::getInstance().unloadAll();
        engine::Log::setEchoToStderr(true);
    }
    // Gives null both when the manager refuses the name and when the plug-in it returns is not a
    // DesktopAdPlugin.
    static DesktopAdPlugin* load(const std::string& name) {
        return dynamic_cast<DesktopAdPlugin*>(PluginManager::getInstance().loadPlugin(name));
    }
};

}  // namespace

TEST_F(AdPluginTest, DesktopNetworksAreMadeByNameAndUnknownNamesAreRefused) {
    DesktopAdPlugin* admob = load("AdsAdmob");
    DesktopAdPlugin* adstir = load("AdsAdstir");
    ASSERT_NE(admob, nullptr);
    ASSERT_NE(adstir, nullptr);
    EXPECT_EQ(admob->getName(), "AdsAdmob");
    EXPECT_EQ(adstir->getName(), "AdsAdstir");
    // Drops earlier lines, so a match below can only come from the refused load.
    engine::Log::clearRecent();
    EXPECT_EQ(PluginManager::getInstance().loadPlugin("AdsNowhere"), nullptr);
    EXPECT_TRUE(engine::Log::recentContains("AdsNowhere"));
    // Two loads of one network are two plug-ins with their own settings.
    DesktopAdPlugin* second = load("AdsAdmob");
    // If the two shared their settings, the later "second" would overwrite "first" and the check
    // on admob would fail.
    admob->configDeveloperInfo({{"AdmobID", "first"}});
    second->configDeveloperInfo({{"AdmobID", "second"}});
    EXPECT_EQ(admob->getDeveloperInfo().at("AdmobID"), "first");
    // The three are admob, adstir and second; the refused name adds nothing.
    EXPECT_EQ(PluginManager::getInstance().getLoadedPlugins().size(), 3u);
    PluginManager::getInstance().unloadPlugin(second);
    EXPECT_EQ(PluginManager::getInstance().getLoadedPlugins().size(), 2u);
}

TEST_F(AdPluginTest, RecordsWhatItIsAskedAndReportsToItsListener) {
    MockAdListener listener;
    DesktopAdPlugin* plugin = load("AdsAdstir");
    plugin->setListener(&listener);
    const AdInfo developer{{"AdstirMediaID", "M"}, {"AdstirFrameNo", "3"}};
    const AdInfo show{{"AdstirType", "1"}, {"AdstirSizeEnum", "1"}};
    // With no Times, each of these three calls must come exactly once. They are in no sequence, so
    // their order is not checked.
    EXPECT_CALL(listener, onAdResult(AdResult::Received, ::testing::HasSubstr("AdsAdstir")));
    EXPECT_CALL(listener, onAdResult(AdResult::PointsSpent, ::testing::HasSubstr("5")));
    EXPECT_CALL(listener, onPointsEarned(plugin, 12));

    plugin->configDeveloperInfo(developer);
    plugin->showAds(show, AdPosition::Top);
    EXPECT_TRUE(plugin->isShowing());
    EXPECT_EQ(plugin->getPosition(), AdPosition::Top);
    plugin->hideAds(show);
    EXPECT_FALSE(plugin->isShowing());
    plugin->simulatePointsEarned(12);
    plugin->spendPoints(5);

    const auto& calls = plugin->getCalls();
    // The four entries are the configure, show, hide and spend calls. The simulated earning
    // reaches the listener but is not recorded, so the spend sits at index 3.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].operation, "configDeveloperInfo");
    EXPECT_EQ(calls[0].info, developer);
    EXPECT_EQ(calls[1].operation, "showAds");
    EXPECT_EQ(calls[1].info, show);
    EXPECT_EQ(calls[1].position, AdPosition::Top);
    EXPECT_EQ(calls[2].operation, "hideAds");
    EXPECT_EQ(calls[3].points, 5);
    EXPECT_EQ(plugin->getLabel(), "AdsAdstir banner");
}

TEST_F(AdPluginTest, PlaceholdersAreOffUntilTheHostTurnsThemOn) {
    EXPECT_FALSE(PluginManager::getInstance().arePlaceholdersEnabled());
    PluginManager::getInstance().setPlaceholdersEnabled(true);
    EXPECT_TRUE(PluginManager::getInstance().arePlaceholdersEnabled());
    // The switch belongs to the singleton and TearDown does not touch it, so it is put back here.
    PluginManager::getInstance().setPlaceholdersEnabled(false);
}

struct PlacementCase {
    const char* name;
    AdPosition position;
    // Passed as text under AdmobSizeEnum. In the table "1" goes with a 640 × 100 banner and "2"
    // with 728 × 90.
    const char* sizeEnum;
    engine::Rect expected;  // in a 640 × 1136 visible area
};

class PlaceholderPlacementTest : public AdPluginTest,
                                 public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PlaceholderPlacementTest, SitsAtTheAskedPosition) {
    DesktopAdPlugin* plugin = load("AdsAdmob");
    plugin->showAds({{"AdmobType", "1"}, {"AdmobSizeEnum", GetParam().sizeEnum}},
                    GetParam().position);
    engine::Rect rect = plugin->getPlaceholderRect(engine::Size(640.0f, 1136.0f));
    EXPECT_FLOAT_EQ(rect.origin.x, GetParam().expected.origin.x);
    EXPECT_FLOAT_EQ(rect.origin.y, GetParam().expected.origin.y);
    EXPECT_FLOAT_EQ(rect.size.width, GetParam().expected.size.width);
    EXPECT_FLOAT_EQ(rect.size.height, GetParam().expected.size.height);
}

// The y axis points up, so Bottom is y = 0 and Top is 1136 - 100 = 1036, or 1136 - 90 = 1046 for
// the lower banner. Center is (1136 - 100) / 2 = 518. A 728 wide banner is not shrunk to fit 640:
// centred it starts at (640 - 728) / 2 = -44, and aligned right at 640 - 728 = -88.
INSTANTIATE_TEST_SUITE_P(
    Positions, PlaceholderPlacementTest,
    ::testing::Values(PlacementCase{"PhoneBottom", AdPosition::Bottom, "1", {0, 0, 640, 100}},
                      PlacementCase{"PhoneTop", AdPosition::Top, "1", {0, 1036, 640, 100}},
                      PlacementCase{"PhoneCenter", AdPosition::Center, "1", {0, 518, 640, 100}},
                      PlacementCase{
                          "TabletBottomRight", AdPosition::BottomRight, "2", {-88, 0, 728, 90}},
                      PlacementCase{"TabletTopLeft", AdPosition::TopLeft, "2", {0, 1046, 728, 90}},
                      PlacementCase{"TabletBottom", AdPosition::Bottom, "2", {-44, 0, 728, 90}}),
    [](const ::testing::TestParamInfo<PlacementCase>& param) {
        // Becomes part of the test's name, so each must be unique and hold only letters, digits or
        // underscores.
        return std::string(param.param.name);
    });
