// Ad placeholders drawn into an off-screen frame: only with placeholders enabled, only for a
// banner that is showing, and at the banner's place.

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/SdlRenderer.h"
#include "engine/services/AdPlugin.h"
#include "engine/services/DesktopAdPlugin.h"
#include "engine/services/PluginManager.h"
#include "host/AdPlaceholders.h"

namespace {

const engine::Size VISIBLE(640, 1136);
// Opaque white and not transparent. A sampled pixel equal to it means that nothing was drawn
// there.
const engine::Color4B CLEAR(255, 255, 255, 255);

class AdPlaceholdersTest : public ::testing::Test {
protected:
    void SetUp() override {
        myRenderer = engine::SdlRenderer::createOffscreen(640, 1136);
        ASSERT_NE(myRenderer, nullptr);
        // The viewport has the size of the design area, so one design unit is one pixel and no
        // scaling enters the sampling below.
        myRenderer->setViewport({0, 0, 640, 1136}, VISIBLE);
        // loadPlugin() returns a more general type, while the tests need the desktop plugin for
        // its placeholder rectangle. The cast gives null if another kind was loaded.
        myPlugin = dynamic_cast<engine::DesktopAdPlugin*>(
            engine::PluginManager::getInstance().loadPlugin("AdsAdmob"));
        ASSERT_NE(myPlugin, nullptr);
    }
    void TearDown() override {
        engine::PluginManager::getInstance().unloadAll();
        // The plugin manager is shared by all tests, so the switch goes back to off; the first
        // test relies on that default.
        engine::PluginManager::getInstance().setPlaceholdersEnabled(false);
        myPlaceholders.reset();
        myRenderer.reset();
        engine::AutoreleasePool::getInstance().drain();
    }

    // The frame's pixel just inside the banner's bottom-left corner, clear of its label
    // (design y up → pixel row).
    engine::Color4B drawAndSampleBanner() {
        // Each sample starts from a cleared frame, so a box from an earlier call cannot be
        // mistaken for a new one.
        myRenderer->beginFrame(CLEAR);
        myPlaceholders->draw(*myRenderer, VISIBLE);
        myRenderer->endFrame();
        const engine::Rect r = myPlugin->getPlaceholderRect(VISIBLE);
        // Design y grows upwards and pixel rows grow downwards, so y is taken from the height. For
        // a box whose bottom is at y = 0 the row is 1136 - 0 - 3 = 1133.
        return myRenderer->readPixel(static_cast<int>(r.getMinX() + 3),
                                     static_cast<int>(VISIBLE.height - r.getMinY() - 3));
    }

    std::unique_ptr<engine::SdlRenderer> myRenderer;
    std::unique_ptr<host::AdPlaceholders> myPlaceholders = std::make_unique<host::AdPlaceholders>();
    engine::DesktopAdPlugin* myPlugin = nullptr;
};

TEST_F(AdPlaceholdersTest, AShowingBannerIsDrawnOnlyWhenPlaceholdersAreOn) {
    myPlugin->showAds({}, engine::AdPosition::Bottom);
    EXPECT_TRUE(drawAndSampleBanner() == CLEAR) << "placeholders are off by default";

    engine::PluginManager::getInstance().setPlaceholdersEnabled(true);
    const engine::Color4B shown = drawAndSampleBanner();
    EXPECT_FALSE(shown == CLEAR);
    // The background has a red value of 255, so a value below 200 means a clearly darker box and
    // not just a slight tint.
    EXPECT_LT(shown.r, 200) << "a dark box at the banner's place";

    myPlugin->hideAds({});
    EXPECT_TRUE(drawAndSampleBanner() == CLEAR) << "a hidden banner leaves no box behind";
}

TEST_F(AdPlaceholdersTest, TheBoxFollowsTheBannerWhenItMoves) {
    engine::PluginManager::getInstance().setPlaceholdersEnabled(true);
    myPlugin->showAds({}, engine::AdPosition::Top);
    const engine::Rect top = myPlugin->getPlaceholderRect(VISIBLE);
    EXPECT_FALSE(drawAndSampleBanner() == CLEAR);
    // The second call moves the banner without a hideAds() in between.
    myPlugin->showAds({}, engine::AdPosition::Bottom);
    // If both positions had the same y, the last check would sample the new box and say nothing
    // about the old place.
    ASSERT_NE(myPlugin->getPlaceholderRect(VISIBLE).origin.y, top.origin.y);
    EXPECT_FALSE(drawAndSampleBanner() == CLEAR);
    // Nothing is left where the banner was.
    EXPECT_TRUE(myRenderer->readPixel(static_cast<int>(top.getMidX()),
                                      static_cast<int>(VISIBLE.height - top.getMidY())) == CLEAR);
}

}  // namespace
