// Pictures of the office drawn off-screen on the 3:2 and 16:9 phones in Japanese and
// traditional Chinese: the office, the payment dialog with its notice, the ending, the
// made-sweets file (a page and a sweet's details) and help (topics, a page, trouble). The
// checks read the pictures back: each has the screen's size, and the ending dims the office.
// With PASTELIA_SCREENSHOT_DIR set the pictures are also copied there (how docs/screens/ is
// made).

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>

#include "OfficeScreenTest.h"
#include "support/KeptShots.h"

namespace office {
namespace {

using Picture = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

Picture load(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    Picture picture(
        loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr,
        SDL_FreeSurface);
    if (loaded) {
        SDL_FreeSurface(loaded);
    }
    return picture;
}

// The brightness (sum of red, green and blue) of the pixel at design point (x, y), y up.
int brightness(const SDL_Surface& picture, int x, int y) {
    const auto* row =
        static_cast<const uint8_t*>(picture.pixels) + (picture.h - 1 - y) * picture.pitch;
    const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
    return static_cast<int>(((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF));
}

struct ShotCase {
    const char* language;
    const char* tag;  // file name part
    int height;
};

class OfficeShotsTest : public OfficeScreenTest, public ::testing::WithParamInterface<ShotCase> {
protected:
    std::string take(const std::string& state) {
        const ShotCase& c = GetParam();
        const std::string name =
            "office_" + state + "_" + c.tag + "_640x" + std::to_string(c.height) + ".png";
        const std::string path = harness().folder() + "/" + name;
        EXPECT_TRUE(harness().shot(path)) << name;
        shots::keep(path);
        const Picture picture = load(path);
        EXPECT_TRUE(picture != nullptr) << name;
        if (picture) {
            EXPECT_EQ(picture->w, 640) << name;
            EXPECT_EQ(picture->h, c.height) << name;
        }
        return path;
    }
};

TEST_P(OfficeShotsTest, TheOfficeItsPanelsAndTheEnding) {
    const ShotCase& c = GetParam();
    prepare(c.language, 640, c.height);
    saveMade({1, 2, 3, 5, 8, 10, 11, 12, 15, 16, 17});
    SavedGame game;
    game.money = 1234567;
    game.debt = 1000000;
    startInOffice(game);
    harness().runSeconds(0.5);
    const std::string officeShot = take("main");

    pay("99999999");
    take("payment_notice");
    field()->setText("");
    harness().tap(office()->getPaymentDialog()->getOkButton());
    scene().showMenu(GameScene::MENU_SHOP);
    openOffice();

    ASSERT_NE(openFile(), nullptr);
    harness().tap(myFile->getArrowRight());
    harness().runSeconds(1.0);
    take("file_page");
    harness().tap(myFile->getCell(11));
    harness().runFrames(2);
    take("file_details");
    harness().tap(myFile->getBackButton());
    harness().runFrames(1);
    harness().tap(myFile->getCloseButton());
    harness().runFrames(2);

    ASSERT_NE(openHelp(), nullptr);
    harness().runFrames(1);
    take("help_topics");
    harness().tap(myHelp->getTopicButton(HelpMenu::TOPIC_OFFICE));
    harness().runFrames(1);
    take("help_page");
    harness().tap(myHelp->getBackButton());
    harness().tap(myHelp->getTroubleButton());
    harness().runFrames(1);
    take("help_trouble");
    harness().tap(myHelp->getCloseButton());
    harness().runFrames(2);

    pay("1000000");
    harness().runSeconds(4.0);
    const std::string endingShot = take("ending");
    // The dim layer darkens the office round the panel, at the top corners.
    const Picture before = load(officeShot);
    const Picture after = load(endingShot);
    ASSERT_TRUE(before && after);
    for (int x : {10, 630}) {
        EXPECT_LT(brightness(*after, x, c.height - 10), brightness(*before, x, c.height - 10) / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, OfficeShotsTest,
                         ::testing::Values(ShotCase{"ja", "ja", 960}, ShotCase{"ja", "ja", 1136},
                                           ShotCase{"zh_TW", "zh_TW", 960},
                                           ShotCase{"zh_TW", "zh_TW", 1136}),
                         [](const auto& testInfo) {
                             return std::string(testInfo.param.tag) + "_" +
                                    std::to_string(testInfo.param.height);
                         });

}  // namespace
}  // namespace office
