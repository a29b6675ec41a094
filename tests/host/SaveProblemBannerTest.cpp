// The banner over the game while progress is not being saved: it comes with the first failed
// commit, says why in the player's language, stays while commits fail, and goes with the
// first commit that succeeds, which writes what was kept meanwhile.

#include "host/SaveProblemBanner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/base/Ref.h"
#include "engine/render/SdlRenderer.h"
#include "frame/Language.h"
#include "services/FileSizeLimit.h"
#include "services/StoreFixture.h"

namespace {

const engine::Size VISIBLE(640, 1136);
const engine::Color4B CLEAR(255, 255, 255, 255);

class SaveProblemBannerTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        Language::setDeviceLocaleFromText("en_US");
        myRenderer = engine::SdlRenderer::createOffscreen(640, 1136);
        ASSERT_NE(myRenderer, nullptr);
        myRenderer->setViewport({0, 0, 640, 1136}, VISIBLE);
    }
    void TearDown() override {
        myRenderer.reset();
        engine::AutoreleasePool::getInstance().drain();
        Language::setDeviceLocale("ja", "JP");
        StoreFixture::TearDown();
    }
    // The frame's pixel near the top-left corner, where the banner lies, clear of its text.
    engine::Color4B drawAndSampleTop() {
        myRenderer->beginFrame(CLEAR);
        myBanner.draw(*myRenderer, VISIBLE);
        myRenderer->endFrame();
        return myRenderer->readPixel(4, 4);
    }
    // A frame whose writes the full disk refuses.
    void failingFrame(int money) {
        FileSizeLimit full(static_cast<rlim_t>(std::filesystem::file_size(storePath())));
        store().beginBatch();
        store().setIntegerForKey("MONEY", money);
        store().setStringForKey("FILLER", std::string(200000, 'f'));  // needs new pages
        EXPECT_FALSE(store().commit());
    }

    std::unique_ptr<engine::SdlRenderer> myRenderer;
    host::SaveProblemBanner myBanner;
};

TEST_F(SaveProblemBannerTest, StaysWhileCommitsFailAndGoesWithTheFirstSuccess) {
    store().setIntegerForKey("MONEY", 100);
    store().flush();
    store().syncFully();
    myBanner.refresh(VISIBLE);
    EXPECT_FALSE(myBanner.isShown());
    EXPECT_EQ(drawAndSampleTop(), CLEAR);

    failingFrame(150);
    myBanner.refresh(VISIBLE);
    ASSERT_TRUE(myBanner.isShown());
    EXPECT_EQ(myBanner.getText().rfind("progress is not being saved: ", 0), 0u)
        << myBanner.getText();
    EXPECT_GT(myBanner.getText().size(), std::string("progress is not being saved: ").size());
    const engine::Color4B shown = drawAndSampleTop();
    EXPECT_GT(shown.r, shown.g + 60) << "the red strip is drawn over the frame";

    failingFrame(170);  // a second failure keeps it
    myBanner.refresh(VISIBLE);
    EXPECT_TRUE(myBanner.isShown());
    EXPECT_EQ(committedValue("MONEY"), "100");

    store().beginBatch();
    EXPECT_TRUE(store().commit());  // room again: what was kept is written now
    myBanner.refresh(VISIBLE);
    EXPECT_FALSE(myBanner.isShown());
    EXPECT_EQ(drawAndSampleTop(), CLEAR);
    EXPECT_EQ(committedValue("MONEY"), "170");
}

TEST_F(SaveProblemBannerTest, SpeaksThePlayersLanguage) {
    store().setIntegerForKey("MONEY", 100);
    store().flush();
    Language::setDeviceLocaleFromText("ja_JP");
    failingFrame(1);
    myBanner.refresh(VISIBLE);
    EXPECT_NE(myBanner.getText().find("保存されていません"), std::string::npos)
        << myBanner.getText();
    store().beginBatch();
    EXPECT_TRUE(store().commit());
}

}  // namespace
