// The shop window's panels in the gallery's shapes: its two record panels (stock and recent
// sales; the town voices heard), the rating question over the window and the panel of what
// sold while the player was away.

#include <string>
#include <vector>

#include "engine/render/Label.h"
#include "frame/StringTable.h"
#include "kitchen/EmptyListNote.h"
#include "office/SaleConfirmation.h"
#include "office/VoiceManager.h"
#include "platform/AdvertisementManager.h"
#include "screens_gallery/GalleryShapes.h"
#include "screens_shop/ShopScreenTest.h"
#include "shop/AwayPanel.h"
#include "shop/RateDialog.h"
#include "support/TutorialSteps.h"

namespace {

using gallery::Shape;

// Each test is run once for each shape; start brings the game up in the shape's language and size,
// and look saves and checks the picture.
class GalleryShopPanelsTest : public ShopScreenTest, public ::testing::WithParamInterface<Shape> {
protected:
    void start() {
        const Shape& shape = GetParam();
        prepare(shape.myLanguage, shape.myWidth, shape.myHeight);
        harness().host().myTablet = shape.myTablet;
        // The string table is shared by all cases of the run, so it is emptied before the launch
        // to keep out the texts of the language before.
        StringTable::getInstance().clear();
        launchGame();
        harness().runSeconds(1.0);  // past the splash's fade
    }
    void look(const std::string& what) { gallery::look(harness(), GetParam(), what); }
};

TEST_P(GalleryShopPanelsTest, TheTwoRecordPanels) {
    start();
    // A new shop: nothing on display, nothing sold; each list says so.
    ASSERT_TRUE(harness().tap(shop().mySalesButton));
    harness().runFrames(1);
    for (const char* key : {EmptyListNote::STOCK, EmptyListNote::SOLD}) {
        auto* note = dynamic_cast<engine::Label*>(screens::ScreenHarness::findByName(key));
        ASSERT_NE(note, nullptr) << key;
        EXPECT_TRUE(note->isEffectivelyVisible()) << key;
        // The note's node is named after its key, so a text equal to the key would mean that no
        // translation was found.
        EXPECT_NE(note->getString(), key);
    }
    look("shop_sales_record_empty");
    ASSERT_TRUE(harness().tap(shop().mySalesWindow->getCloseButton()));
    harness().runFrames(1);

    for (const int id : {12, 40, 12, 7, 88, 151, 211}) {
        addSweets(id, 1);
    }
    scene().getRunState().mySoldHistory = {40, 3, 3, 151, 9, 211, 120, 66, 1};
    VoiceManager& voices = *scene().myVoiceManager;
    std::vector<int> heard;
    // Takes up to eight mission voices. After a hit the 7 and the loop's own step add up to 8: a
    // hit at 1 is followed by a try at 9.
    for (int id = 1; id <= VoiceManager::MAX_VOICES && heard.size() < 8; ++id) {
        if (voices.getVoiceByID(id) && voices.getVoiceByID(id)->isMissionVoice()) {
            heard.push_back(id);
            id += 7;  // voices of different missions
        }
    }
    scene().getRunState().myVoiceHistory = heard;
    // The types pair with the voices by index, so the old ones are cleared and one is added for
    // each voice heard, 0 and 1 in turn.
    scene().getRunState().myMissionTypes.clear();
    for (size_t k = 0; k < heard.size(); ++k) {
        scene().getRunState().myMissionTypes.push_back(static_cast<int>(k % 2));  // both kinds of mission
    }
    // The shop is shown again so that the panels are opened on the new stock and histories.
    reshowShop();
    harness().runFrames(1);

    ASSERT_TRUE(harness().tap(shop().mySalesButton));
    harness().runFrames(1);
    look("shop_sales_record");
    ASSERT_TRUE(harness().tap(shop().mySalesWindow->getCloseButton()));
    harness().runFrames(1);

    ASSERT_TRUE(harness().tap(shop().myVoiceButton));
    harness().runFrames(1);
    look("shop_voice_record");
}

TEST_P(GalleryShopPanelsTest, TheRatingQuestion) {
    start();
    // The recipe count and the ad flag are both set before the shop is shown again, as it is on
    // that showing that the question must open.
    scene().getRunState().myRecipeStatusCount = 3;
    scene().myAdManager->setHasDialogAds(true);
    reshowShop();
    harness().runFrames(1);
    ASSERT_TRUE(screens::tutorialOverlay().getRateDialog()->isOpen());
    look("shop_rate_dialog");
}

TEST_P(GalleryShopPanelsTest, WhileYouWereAway) {
    start();
    // Something has to be on display before the player leaves, or nothing could sell meanwhile.
    for (const int id : {12, 40, 12, 7, 88}) {
        addSweets(id, 1);
    }
    harness().background();
    // The clock jumps two hours between leaving and returning, so the game finds the gap when it
    // comes back to the foreground.
    screens::ScreenHarness::jumpClock(7200.0);
    harness().foreground();
    harness().runSeconds(1.0);
    auto* panel = dynamic_cast<AwayPanel*>(screens::ScreenHarness::findByName(AwayPanel::NAME));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isEffectivelyVisible());
    look("shop_away_panel");
}

INSTANTIATE_TEST_SUITE_P(Screens, GalleryShopPanelsTest, gallery::galleryShapes(),
                         gallery::shapeName);

}  // namespace
