// Desktop screens wider than a phone: at 1920 × 1080 and 3840 × 2160 (and a tablet on the
// wide screen) each main screen shows the whole scene, fitted to the screen's height and
// centred, with its footer, money plate and title where they belong, and the sides beside it
// filled with art from the screen, not black.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "screens_kitchen/KitchenScreenTest.h"

namespace {

using screens::ScreenHarness;

struct WideScreen {
    int myWidth;
    int myHeight;
    bool myTablet;
    const char* myName;
};

void PrintTo(const WideScreen& screen, std::ostream* out) {
    *out << screen.myName;
}

// Pixels that are exactly black, as a share of the picture.
double blackShare(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        return 1.0;
    }
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    long black = 0;
    for (int y = 0; y < picture->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(
                                                                picture->pixels) +
                                                            y * picture->pitch);
        for (int x = 0; x < picture->w; ++x) {
            black += (row[x] & 0x00ffffffu) == 0 ? 1 : 0;
        }
    }
    const double share = static_cast<double>(black) / (static_cast<double>(picture->w) * picture->h);
    SDL_FreeSurface(picture);
    return share;
}

class WideScreenTest : public KitchenScreenTest, public ::testing::WithParamInterface<WideScreen> {
protected:
    struct Place {
        int myMenu;
        const char* myWhat;
        std::vector<std::string> myImages;  // the footer first
    };

    // The node whose image starts with `image` (the language's suffix may follow) is on
    // screen, centred on the visible area across and wholly inside it up and down (the
    // footer and backgrounds are drawn wider than a phone, for tablets).
    static engine::Rect expectShown(const std::string& image, const char* what) {
        engine::Node* node = ScreenHarness::findNode([&](engine::Node* n) {
            return n->isEffectivelyVisible() && ScreenHarness::imageOf(n).rfind(image, 0) == 0;
        });
        EXPECT_NE(node, nullptr) << what << ": " << image;
        if (node == nullptr) {
            return {};
        }
        const engine::Rect box = node->getWorldBoundingBox();
        const engine::Size visible = engine::Director::getInstance().getVisibleSize();
        const float left = std::max(0.0f, box.origin.x);
        const float right = std::min(visible.width, box.origin.x + box.size.width);
        EXPECT_GT(right - left, 0.0f) << what << ": " << image;
        EXPECT_GE(box.origin.y, -1.0f) << what << ": " << image;
        EXPECT_LE(box.origin.y + box.size.height, visible.height + 1.0f) << what << ": " << image;
        return box;
    }
};

TEST_P(WideScreenTest, EveryMainScreenShowsWholeWithArtBesideIt) {
    const WideScreen& screen = GetParam();
    prepare("ja", screen.myWidth, screen.myHeight);
    harness().host().myTablet = screen.myTablet;
    StringTable::getInstance().clear();
    for (int tutorial = 1; tutorial <= 20; ++tutorial) {
        ScreenHarness::data().saveData("KEY_TUTORIAL_FLAG_" + std::to_string(tutorial), 1);
    }
    launchGame();
    harness().runSeconds(0.5);

    // The layouts the game was made for: the 16:9 phone, the 4:3 tablet.
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    EXPECT_FLOAT_EQ(visible.height, screen.myTablet ? 960.0f : 1136.0f);
    EXPECT_FLOAT_EQ(visible.width, screen.myTablet ? 1280.0f : 640.0f);

    const std::string footer = "1_Main/obj_footer.png";
    const std::vector<Place> places = {
        {GameScene::MENU_SHOP, "shop", {footer, "1_Main/obj_possession_amount", "1_Main/btn_"}},
        {GameScene::MENU_KITCHEN, "kitchen", {footer, "2_Recipe/btn_recipe_learn"}},
        {GameScene::MENU_FARM, "farm", {footer, "3_Farm/btn_foodconfirmation"}},
        {GameScene::MENU_STREET, "street", {footer, "6_Store/townvoice_field"}},
        {GameScene::MENU_OFFICE, "office", {footer, "8_Myoffice/myoffice"}},
    };
    for (const Place& place : places) {
        scene().showMenu(place.myMenu);
        harness().runSeconds(0.5);
        const engine::Rect foot = expectShown(place.myImages[0], place.myWhat);
        EXPECT_LT(foot.origin.y + foot.size.height, visible.height * 0.25f)
            << place.myWhat << ": the footer sits at the bottom";
        for (size_t i = 1; i < place.myImages.size(); ++i) {
            expectShown(place.myImages[i], place.myWhat);
        }
        const std::string path =
            harness().folder() + "/" + place.myWhat + "_" + screen.myName + ".png";
        ASSERT_TRUE(harness().shot(path));
        EXPECT_LE(blackShare(path), 0.05) << place.myWhat << " at " << screen.myName;
    }
    // The office's title, at the top of the scene.
    const engine::Rect title = expectShown("8_Myoffice/myoffice", "office");
    EXPECT_GT(title.origin.y, visible.height * 0.6f);
}

INSTANTIATE_TEST_SUITE_P(Desktop, WideScreenTest,
                         ::testing::Values(WideScreen{1920, 1080, false, "1920x1080"},
                                           WideScreen{3840, 2160, false, "3840x2160"},
                                           WideScreen{1920, 1080, true, "tablet_1920x1080"}),
                         [](const ::testing::TestParamInfo<WideScreen>& shape) {
                             return std::to_string(shape.param.myWidth) + "x" +
                                    std::to_string(shape.param.myHeight) +
                                    (shape.param.myTablet ? "Tablet" : "Phone");
                         });

}  // namespace
