// Sharing the shop window: the share button saves a half-size screenshot named after the
// local time in the writable folder, and half a second after the first press hands it to the
// bridge's share, once, with the last screenshot taken.

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "ShopScreenTest.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/MenuItemImage.h"
#include "frame/LocalizedString.h"

namespace {

using screens::ScreenHarness;

// A file that can't be opened gives an empty vector, since reading a failed stream ends at once.
// The format test relies on this to see that a refused name left no file.
std::vector<unsigned char> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
}

// Width and height from a PNG's header; 0 × 0 when it is no PNG.
std::pair<int, int> pngSize(const std::vector<unsigned char>& bytes) {
    static const unsigned char MAGIC[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // After the 8 signature bytes come a 4-byte length and the 4-byte chunk type, so the width
    // starts at 16 and the height at 20. The last byte read is 23, hence the minimum of 24.
    if (bytes.size() < 24 || !std::equal(MAGIC, MAGIC + 8, bytes.begin())) {
        return {0, 0};
    }
    // PNG stores its numbers with the highest byte first: 0, 0, 1, 64 reads as 256 + 64 = 320.
    auto be32 = [&](size_t at) {
        return (bytes[at] << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3];
    };
    return {be32(16), be32(20)};
}

// Works the name out separately from ShopMenu::screenshotName: strftime gives padded fields such
// as 2024_01_02, and each goes through a number and back, which leaves 2024_1_2.
std::string expectedName(int64_t seconds) {
    const std::time_t when = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&when, &local);
    char name[64];
    std::strftime(name, sizeof name, "%Y_%m_%d_%H_%M_%S", &local);
    // The game writes the numbers without leading zeros.
    std::string out = "screenshot";
    std::string field;
    // The closing null is handled like an underscore, so the last field, the seconds, is written
    // out before the loop ends.
    for (const char* p = name;; ++p) {
        if (*p == '_' || *p == '\0') {
            // stoi reads base ten, so "08" becomes 8. It would throw on an empty field, which this
            // format never produces.
            out += std::to_string(std::stoi(field));
            field.clear();
            if (*p == '\0') {
                break;
            }
            out += '_';
        } else {
            field += *p;
        }
    }
    return out + ".png";
}

class ShareTest : public ShopScreenTest {
protected:
    size_t shares() { return harness().host().countOf("showGameShareTwitter"); }
};

TEST_F(ShareTest, TheNameIsTheLocalTimeWithoutLeadingZeros) {
    // 2024-01-02 03:04:05 local time.
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 mean January 2024.
    local.tm_year = 124;
    local.tm_mon = 0;
    local.tm_mday = 2;
    local.tm_hour = 3;
    local.tm_min = 4;
    local.tm_sec = 5;
    // A negative value lets mktime find out whether daylight time applies on that date; a fixed
    // value could shift the hour in some time zones.
    local.tm_isdst = -1;
    const std::time_t when = std::mktime(&local);
    EXPECT_EQ(ShopMenu::screenshotName(when), "screenshot2024_1_2_3_4_5.png");
    // Checks the helper against the same moment as the literal above, so the tests below can use
    // it for times they don't know beforehand.
    EXPECT_EQ(ShopMenu::screenshotName(when), expectedName(when));
}

TEST_F(ShareTest, AShareSavesAHalfSizeScreenshotAndHandsItOverHalfASecondLater) {
    ScreenHarness& game = launchGame();
    // Taken before the tap, because the file is named after the second of the press and not of the
    // later share.
    const int64_t pressedAt = engine::Clock::calendarSeconds();
    const size_t clicks = ScreenHarness::countPlayed("playEffect", "S081-1308.mp3");
    game.host().clearCalls();  // the launch sets up the share too
    ASSERT_TRUE(game.tap(shop().myShareButton));
    const std::string name = expectedName(pressedAt);
    EXPECT_EQ(shop().myShotFileName, name);
    const std::string path = game.folder() + "/" + name;
    const std::pair<int, int> size = pngSize(readFile(path));
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    EXPECT_EQ(size.first, static_cast<int>(visible.width / 2));
    EXPECT_EQ(size.second, static_cast<int>(visible.height / 2));
    EXPECT_EQ(ScreenHarness::countPlayed("playEffect", "S081-1308.mp3"), clicks + 1);

    // The two runs straddle the half second: nothing has been shared at 0.45, and the one share is
    // there by 0.55.
    game.runSeconds(0.45);
    EXPECT_EQ(shares(), 0u);
    game.runSeconds(0.1);
    ASSERT_EQ(shares(), 1u);
    const std::vector<std::string> info = game.host().callsNamed("setGameShareInfo");
    ASSERT_EQ(info.size(), 1u);
    EXPECT_NE(info[0].find(LocalizedString("APP_NAME")), std::string::npos) << info[0];
    EXPECT_NE(info[0].find("http://" + LocalizedString("SHARE_URL_AND")), std::string::npos)
        << info[0];
    EXPECT_NE(info[0].find(path), std::string::npos) << info[0];
    EXPECT_FALSE(scene().getRunState().myShareForSale);
    // Another second shows that the share is not repeated.
    game.runSeconds(1.0);
    EXPECT_EQ(shares(), 1u);
}

TEST_F(ShareTest, TwoPressesWithinHalfASecondShareOnceWithTheSecondShot) {
    ScreenHarness& game = launchGame();
    scene().getRunState().myShareForSale = true;  // left over from a store's share
    game.host().clearCalls();
    ASSERT_TRUE(game.tap(shop().myShareButton));
    const std::string first = shop().myShotFileName;
    // Names change only once a second, so without the jump both presses could get the same name.
    // The jump doesn't bring the share forward: none has come when the later count is checked.
    ScreenHarness::jumpClock(1.0);
    game.runSeconds(0.2);
    ASSERT_TRUE(game.tap(shop().myShareButton));
    const std::string second = shop().myShotFileName;
    ASSERT_NE(first, second);
    EXPECT_FALSE(pngSize(readFile(game.folder() + "/" + second)).first == 0);
    // The first press is now 0.45 seconds old and the second 0.25. A delay started anew by the
    // second press would end at 0.7, too late for the check at 0.55.
    game.runSeconds(0.25);
    EXPECT_EQ(shares(), 0u);
    game.runSeconds(0.1);  // half a second after the first press
    ASSERT_EQ(shares(), 1u);
    const std::vector<std::string> info = game.host().callsNamed("setGameShareInfo");
    // Two presses give one call, so the share's details are put together when it goes out. That is
    // how it can name the second file.
    ASSERT_EQ(info.size(), 1u);
    EXPECT_NE(info[0].find(second), std::string::npos) << info[0] << " " << second;
    EXPECT_FALSE(scene().getRunState().myShareForSale) << "a share from the shop window starts no sale";
    game.runSeconds(1.0);
    EXPECT_EQ(shares(), 1u);
}

struct ShotNameCase {
    const char* name;
    bool saved;
    unsigned char firstByte;  // PNG 0x89, JPEG 0xFF
};

class ScreenshotFormatTest : public ShopScreenTest,
                             public ::testing::WithParamInterface<ShotNameCase> {};

TEST_P(ScreenshotFormatTest, OnlyPngAndJpgNamesAreSavedInTheirFormat) {
    ScreenHarness& game = launchGame();
    // Emptied after the launch, so that the refusal message found below can only come from this
    // save.
    engine::Log::clearRecent();
    const ShotNameCase& c = GetParam();
    EXPECT_EQ(shop().saveScreenshot(c.name, &shop()), c.saved);
    const std::vector<unsigned char> bytes = readFile(game.folder() + "/" + c.name);
    if (c.saved) {
        ASSERT_FALSE(bytes.empty());
        // The first byte shows the format really written, so PNG data under a .jpg name would fail
        // here.
        EXPECT_EQ(bytes[0], c.firstByte);
    } else {
        EXPECT_TRUE(bytes.empty());
        EXPECT_TRUE(engine::Log::recentContains("only JPG or PNG can be saved"));
    }
}

// The ending has to match exactly: "shot.jpeg" is refused although "shot.jpg" is saved. The 0 in
// the refused rows is not compared with anything.
INSTANTIATE_TEST_SUITE_P(Names, ScreenshotFormatTest,
                         ::testing::Values(ShotNameCase{"shot.png", true, 0x89},
                                           ShotNameCase{"shot.jpg", true, 0xFF},
                                           ShotNameCase{"shot.bmp", false, 0},
                                           ShotNameCase{"shot.jpeg", false, 0},
                                           ShotNameCase{"shot", false, 0}));

}  // namespace
