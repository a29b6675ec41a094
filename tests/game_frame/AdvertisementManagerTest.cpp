/*
 * Drives the ad manager through a recording host, a virtual clock and a local HTTP server, and
 * checks what it shows, stores and fetches. Ads are configured by one call, allowed by a separate
 * switch and brought up by tick(), so a typical test configures, allows, ticks and then looks.
 * Banners and icons rotate on the seconds handed to tick(), while the house ad and the dialog ad
 * wait for minutes of engine::Clock. Tests that download pump the HTTP client until the answer is
 * in before they look at files, settings or menus.
 */
#include "platform/AdvertisementManager.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "FrameTestSupport.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Menu.h"
#include "engine/core/Scene.h"
#include "engine/core/TouchSimulator.h"
#include "engine/render/TextureCache.h"
#include "engine/services/DesktopAdPlugin.h"
#include "engine/services/HttpClient.h"
#include "engine/services/UserDefault.h"
#include "frame/Language.h"
#include "platform/AdsPluginSlot.h"
#include "support/LocalHttpServer.h"

namespace {

// The manager is created after the base fixture is set up, because its construction already calls
// the host. The layer is a bare node that stands in for the scene the ads are attached to.
class AdvertisementManagerTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        engine::Director::getInstance().reset();
        // A fixed seed makes the weighted banner draws come out the same on every run.
        engine::Random::seed48(12345);
        myManager = AdvertisementManager::create();
        myLayer = engine::Node::create();
    }
    void TearDown() override {
        myManager.reset();
        myLayer.reset();
        // Requests still under way are pumped to their end after the manager is released, so that
        // a late answer cannot arrive in the middle of the next test.
        pumpHttpUntil([] { return engine::HttpClient::getInstance().pendingCount() == 0; });
        engine::Director::getInstance().reset();
        FrameTest::TearDown();
    }
    void tick(float seconds) { myManager->tick(seconds, myLayer.get()); }
    engine::UserDefault& store() { return engine::UserDefault::getInstance(); }

    engine::Ptr<AdvertisementManager> myManager;
    engine::Ptr<engine::Node> myLayer;
};

// No tick is needed for either result: creating the manager sets up the strip and makes it the
// shared instance.
TEST_F(AdvertisementManagerTest, ConstructionSetsUpTheIconStrip) {
    EXPECT_EQ(myHost.countOf("initWebViewIcon"), 1u);
    EXPECT_EQ(AdvertisementManager::getInstance(), myManager.get());
}

TEST_F(AdvertisementManagerTest, BannerSlotsAreConfiguredOnce) {
    myManager->setAdstir("MEDIA-12345678", "1", 100);
    // The second call is ignored as a whole: media ID, frame number and weight all stay those of
    // the first, so the weight below is 100 and not 5.
    myManager->setAdstir("OTHER", "2", 5);
    const AdsPluginSlot* slot = myManager->getSlot(AdvertisementManager::SLOT_ADSTIR);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->getPluginName(), "AdsAdstir");
    EXPECT_EQ(slot->getDeveloperInfo().at("AdstirMediaID"), "MEDIA-12345678");
    EXPECT_EQ(slot->getDeveloperInfo().at("AdstirFrameNo"), "1");
    EXPECT_EQ(slot->getShowInfo().at("AdstirSizeEnum"), "1");
    EXPECT_EQ(slot->getWeight(), 100);
    // The flag is set before the AdMob slot is configured, since that call fills in the size for
    // the device.
    myHost.myTablet = true;
    myManager->setAdmob("pub-1", 1);
    EXPECT_EQ(
        myManager->getSlot(AdvertisementManager::SLOT_ADMOB)->getShowInfo().at("AdmobSizeEnum"),
        "2");
}

TEST_F(AdvertisementManagerTest, ASingleBannerIsShownAgainEveryThirtySeconds) {
    myManager->setAdstir("m", "1", 100);
    myManager->setCanShowBannerAds(true);
    const AdsPluginSlot* slot = myManager->getSlot(AdvertisementManager::SLOT_ADSTIR);
    // This first tick shows the banner at once, without waiting for an interval to pass.
    tick(1.0f / 60);
    EXPECT_EQ(myManager->getCurrentBannerSlot(), AdvertisementManager::SLOT_ADSTIR);
    EXPECT_EQ(slot->getShowCount(), 1);
    EXPECT_EQ(slot->getLastPosition(), AdvertisementManager::POSITION_BOTTOM);
    // 29 × 60 frames add 29 seconds to the first frame, which stays just short of the 30-second
    // change.
    for (int frame = 0; frame < 29 * 60; ++frame) {
        tick(1.0f / 60);
    }
    EXPECT_EQ(slot->getShowCount(), 1);
    EXPECT_EQ(slot->getHideCount(), 0);
    // One more second reaches the 30-second mark, and the 61st frame leaves room for rounding in
    // the summed float steps. It is far too short for a second change.
    for (int frame = 0; frame < 61; ++frame) {
        tick(1.0f / 60);
    }
    // With one slot configured the rotation picks the same slot again. It is still hidden and then
    // shown, which gives one hide, two shows and the "2->2" in the log.
    EXPECT_EQ(slot->getHideCount(), 1);
    EXPECT_EQ(slot->getShowCount(), 2);
    EXPECT_TRUE(slot->isShown());
    EXPECT_TRUE(engine::Log::recentContains("Banner Ads Show: 2->2"));
}

TEST_F(AdvertisementManagerTest, WeightsOneToThreeChooseAdstirThreeTimesAsOften) {
    myManager->setAdmob("pub", 1);
    myManager->setAdstir("m", "1", 3);
    myManager->setCanShowBannerAds(true);
    int admob = 0;
    int adstir = 0;
    for (int rotation = 0; rotation < 8000; ++rotation) {
        // Each tick is a full interval long, so every round of the loop makes one new weighted
        // draw.
        tick(30.0f);
        (myManager->getCurrentBannerSlot() == AdvertisementManager::SLOT_ADMOB ? admob : adstir)++;
    }
    const double ratio = static_cast<double>(adstir) / admob;
    // Weights 1 and 3 should split the 8000 draws into about 2000 for AdMob and 6000 for Adstir.
    // The bounds leave room for chance: they hold while AdMob gets between roughly 1860 and 2160
    // draws.
    EXPECT_GT(ratio, 2.7);
    EXPECT_LT(ratio, 3.3);
    // Only the current banner is shown.
    EXPECT_NE(myManager->getSlot(0)->isShown(), myManager->getSlot(2)->isShown());
}

TEST_F(AdvertisementManagerTest, TurningBannersOffAndOnShowsOneOnTheNextFrame) {
    myManager->setAdstir("m", "1", 100);
    myManager->setCanShowBannerAds(true);
    tick(0.1f);
    tick(0.1f);
    const AdsPluginSlot* slot = myManager->getSlot(AdvertisementManager::SLOT_ADSTIR);
    // Switching off acts at once, without a tick, and sets the current slot back to -1. Switching
    // on takes effect at the next tick, and 0.1 seconds are enough because the 30-second wait does
    // not apply when no banner is up.
    myManager->setCanShowBannerAds(false);
    EXPECT_FALSE(slot->isShown());
    EXPECT_EQ(myManager->getCurrentBannerSlot(), -1);
    tick(0.1f);
    EXPECT_FALSE(slot->isShown());
    myManager->setCanShowBannerAds(true);
    tick(0.1f);
    EXPECT_TRUE(slot->isShown());
}

TEST_F(AdvertisementManagerTest, NoBannerWithoutPermissionOrWeight) {
    // The slot is configured and banners are allowed, but a weight of 0 gives it no share in the
    // draw, so no slot becomes current.
    myManager->setAdmob("pub", 0);
    myManager->setCanShowBannerAds(true);
    tick(1.0f);
    EXPECT_EQ(myManager->getCurrentBannerSlot(), -1);
}

TEST_F(AdvertisementManagerTest, BannerGravityMovesTheShownBanner) {
    myManager->setAdstir("m", "1", 100);
    myManager->setCanShowBannerAds(true);
    tick(0.1f);
    // The position is checked without a tick in between: a banner that is already up is moved by
    // the call itself.
    myManager->setBannerGravity(1);
    EXPECT_EQ(myManager->getSlot(AdvertisementManager::SLOT_ADSTIR)->getLastPosition(), 1);
}

// An address as the server announces it, and the address that must be requested for it.
struct FetchCase {
    std::string address;
    std::string fetched;
};

class ImageFetchUrlTest : public ::testing::TestWithParam<FetchCase> {};

// An address containing ".png" is fetched as it stands, even when a query follows. The others get
// "-hd.png" appended to the whole address, so "house.jpg" becomes "house.jpg-hd.png" with its old
// extension kept.
INSTANTIATE_TEST_SUITE_P(
    Addresses, ImageFetchUrlTest,
    ::testing::Values(FetchCase{"http://a.test/house", "http://a.test/house-hd.png"},
                      FetchCase{"http://a.test/house.png", "http://a.test/house.png"},
                      FetchCase{"http://a.test/house.png?v=2", "http://a.test/house.png?v=2"},
                      FetchCase{"http://a.test/house.jpg", "http://a.test/house.jpg-hd.png"}));

TEST_P(ImageFetchUrlTest, AppendsTheHdSuffixWithoutPng) {
    EXPECT_EQ(AdvertisementManager::imageFetchUrl(GetParam().address), GetParam().fetched);
}

TEST_F(AdvertisementManagerTest, AHouseAdIsDownloadedOnceAndThenReusedWithoutFetching) {
    LocalHttpServer server;
    // The body is no real PNG. The ad is stored and its menu built all the same, so a file whose
    // size cannot be read from a header is not refused here.
    server.answer("/ads/house-hd.png", {200, "PNG-BYTES", {}});
    const std::string image = server.baseUrl() + "/ads/house";
    myManager->setHouseAds(image, "shop.example/app", 60);
    EXPECT_TRUE(myManager->isHouseAdsDownloading());
    // The default passed is the opposite of the expected value, so a key that was never written
    // would fail the check. The flag is false while the download runs and turns true once the file
    // is stored.
    EXPECT_FALSE(store().getBoolForKey("HOUSE_ADS_DOWNLOAD_FLAG", true));
    EXPECT_EQ(store().getIntegerForKey("HOUSE_ADS_FREQ", 0), 60);
    ASSERT_TRUE(pumpHttpUntil([&] { return !myManager->isHouseAdsDownloading(); }));
    EXPECT_EQ(server.receivedCount("/ads/house-hd.png"), 1u);
    EXPECT_TRUE(store().getBoolForKey("HOUSE_ADS_DOWNLOAD_FLAG", false));
    EXPECT_EQ(engine::FileUtils::getInstance().getStringFromFile(folder() + "/houseads.png"),
              "PNG-BYTES");
    EXPECT_NE(myManager->getHouseAdsMenu(), nullptr);

    // The next run announces the same ad: the stored file is used, nothing is fetched.
    myManager.reset();
    // The pool may still hold the first manager. Draining it makes sure that manager is gone
    // before the next one is created, as in a real restart.
    engine::AutoreleasePool::getInstance().drain();
    myManager = AdvertisementManager::create();
    myManager->setHouseAds(image, "shop.example/app", 60);
    EXPECT_FALSE(myManager->isHouseAdsDownloading());
    EXPECT_EQ(engine::HttpClient::getInstance().pendingCount(), 0u);
    EXPECT_NE(myManager->getHouseAdsMenu(), nullptr);
    // Loading the stored file builds the menu but leaves it hidden until house ads are allowed and
    // a tick runs.
    EXPECT_FALSE(myManager->getHouseAdsMenu()->isVisible());
    EXPECT_EQ(server.receivedCount("/ads/house-hd.png"), 1u);
}

TEST_F(AdvertisementManagerTest, AFailedHouseAdDownloadLeavesTheAdUnloaded) {
    LocalHttpServer server;
    // The server has no answer set for this path, so the request comes back as a failure. The
    // download still counts as ended, while the flag stays false and no menu is built.
    myManager->setHouseAds(server.baseUrl() + "/missing.png", "x", 60);
    ASSERT_TRUE(pumpHttpUntil([&] { return !myManager->isHouseAdsDownloading(); }));
    EXPECT_FALSE(store().getBoolForKey("HOUSE_ADS_DOWNLOAD_FLAG", true));
    EXPECT_EQ(myManager->getHouseAdsMenu(), nullptr);
    EXPECT_TRUE(engine::Log::recentContains("response failed"));
}

TEST_F(AdvertisementManagerTest, TheHouseAdShowsByItsFrequencyAndHidesTheBanner) {
    // File, flag and image address are laid out as a finished download would leave them.
    // setHouseAds() is then given the same image address and loads the file, so the test needs no
    // server.
    writeFile("houseads.png", "x");
    store().setBoolForKey("HOUSE_ADS_DOWNLOAD_FLAG", true);
    store().setStringForKey("HOUSE_ADS_LINK", "shop.example/app");
    store().setStringForKey("HOUSE_ADS_IMAGE_LINK", "http://img.test/h.png");
    myManager->setAdstir("m", "1", 100);
    myManager->setCanShowBannerAds(true);
    // Brings the banner up first, so that the house ad has one to hide.
    tick(0.1f);
    myManager->setHouseAds("http://img.test/h.png", "shop.example/app", 10);
    ASSERT_NE(myManager->getHouseAdsMenu(), nullptr);
    tick(0.1f);
    EXPECT_FALSE(myManager->getHouseAdsMenu()->isVisible());  // not allowed yet
    myManager->setCanShowHouseAds(true);
    tick(0.1f);
    EXPECT_TRUE(myManager->getHouseAdsMenu()->isVisible());
    EXPECT_EQ(myManager->getHouseAdsMenu()->getParent(), myLayer.get());
    EXPECT_EQ(myManager->getCurrentBannerSlot(), -1);
    // The time of showing is saved in calendar seconds, and the 10-minute wait is measured from
    // it.
    EXPECT_EQ(store().getIntegerForKey("HOUSE_ADS_LAST_TIME", 0), engine::Clock::calendarSeconds());
    // 60 seconds would be enough for two banner changes if the rotation were still running.
    tick(60.0f);  // no banner while the house ad is up
    EXPECT_EQ(myManager->getCurrentBannerSlot(), -1);
    myManager->houseAdsClicked();
    EXPECT_EQ(myHost.callsNamed("openUrl").back(), "openUrl(http://shop.example/app, false)");
    EXPECT_FALSE(myManager->getHouseAdsMenu()->isVisible());
    tick(0.1f);
    EXPECT_FALSE(myManager->getHouseAdsMenu()->isVisible());  // 10 minutes not over
    // 600 seconds are the 10 minutes given to setHouseAds(). The virtual clock has to be moved for
    // this, as the seconds passed to tick() do not stand in for it.
    engine::Clock::advance(600.0);
    tick(0.1f);
    EXPECT_TRUE(myManager->getHouseAdsMenu()->isVisible());
    myManager->houseAdsCloseClicked();
    EXPECT_FALSE(myManager->getHouseAdsMenu()->isVisible());
}

TEST_F(AdvertisementManagerTest, TheHouseAdsCloseButtonShowsItsPressedImageWhilePressed) {
    writeFile("houseads.png", "x");
    myManager->loadHouseAds();
    ASSERT_NE(myManager->getHouseAdsMenu(), nullptr);
    engine::MenuItem* close = nullptr;
    for (engine::Node* child : myManager->getHouseAdsMenu()->getChildren()) {
        // The close button is recognised by its z-order of 10 among the menu's children. If the
        // manager gives it another order, the search finds nothing and the assertion below fails.
        if (child->getLocalZOrder() == 10) {
            close = dynamic_cast<engine::MenuItem*>(child);
        }
    }
    ASSERT_NE(close, nullptr);
    // Asks the button to describe itself and returns the name of the image it currently shows, so
    // each state can be checked without drawing a frame.
    const auto shownImage = [&] {
        engine::NodeDescription description;
        close->describe(description);
        return description.image;
    };
    EXPECT_EQ(shownImage(), "Ads/btn_close_off.png");
    close->selected();
    EXPECT_EQ(shownImage(), "Ads/btn_close_on.png");
    close->unselected();
    EXPECT_EQ(shownImage(), "Ads/btn_close_off.png");
}

// A PNG header declaring `width` × `height` pixels, with no pixels after it: what a small
// hostile download looks like to the decoder.
std::string pngDeclaring(uint32_t width, uint32_t height) {
    // The length is given because the literal contains zero bytes, at which a plain C string would
    // end. The 16 bytes are the 8-byte signature, the 4-byte chunk length and the 4-byte chunk
    // name.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t value : {width, height}) {
        // PNG stores its numbers with the highest byte first: 16384 is 0x4000 and becomes the
        // bytes 00 00 40 00.
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
    }
    // Width and height take 8 bytes, and these 5 complete the 13 that the chunk length announces.
    // The zeros after them only give the file some bulk.
    return bytes + std::string("\x08\x06\0\0\0", 5) + std::string(4000, '\0');
}

TEST_F(AdvertisementManagerTest, AdImagesLargerThanTheGameShowsAreRefusedByTheirHeader) {
    // The house ad and an icon are both tried, since each has its own load call. The log checks
    // matter as much as the missing menus: they show that the declared size was the reason, and
    // not a missing file.
    writeFile("houseads.png", pngDeclaring(16384, 16384));
    writeFile("iconads2.png", pngDeclaring(8000, 8000));
    myManager->loadHouseAds();
    myManager->loadIconAds(2);
    EXPECT_EQ(myManager->getHouseAdsMenu(), nullptr);
    EXPECT_EQ(myManager->getIconMenu(), nullptr);
    EXPECT_TRUE(engine::Log::recentContains("is 16384x16384, larger than the game shows"));
    EXPECT_TRUE(engine::Log::recentContains("is 8000x8000, larger than the game shows"));
}

TEST_F(AdvertisementManagerTest, ADownloadedImageTooLargeToShowIsNotEvenWritten) {
    LocalHttpServer server;
    server.answer("/huge.png", {200, pngDeclaring(16384, 16384), {}});
    // One oversized answer serves both kinds of ad. The test waits until no request is pending, so
    // both downloads have been handled before the files are looked for.
    myManager->setHouseAds(server.baseUrl() + "/huge.png", "x", 60);
    myManager->setIconAds(0, server.baseUrl() + "/huge.png", "y");
    ASSERT_TRUE(
        pumpHttpUntil([] { return engine::HttpClient::getInstance().pendingCount() == 0; }));
    EXPECT_FALSE(engine::FileUtils::getInstance().isFileExist(folder() + "/houseads.png"));
    EXPECT_FALSE(
        engine::FileUtils::getInstance().isFileExist(AdvertisementManager::iconFilePath(0)));
    // The default is true, so this passes only if the flag was really stored as false: a refused
    // image does not count as downloaded.
    EXPECT_FALSE(store().getBoolForKey("HOUSE_ADS_DOWNLOAD_FLAG", true));
    EXPECT_EQ(myManager->getHouseAdsMenu(), nullptr);
}

TEST_F(AdvertisementManagerTest, AdImagesAreDecodedOnlyWhenShown) {
    // A real image is needed here, because the test follows it through to decoding. 40 × 20 pixels
    // are enough for the header to give a size.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_ARGB8888);
    const std::string house = folder() + "/houseads.png";
    const std::string icon = AdvertisementManager::iconFilePath(0);
    ASSERT_EQ(IMG_SavePNG(surface, house.c_str()), 0);
    ASSERT_EQ(IMG_SavePNG(surface, icon.c_str()), 0);
    SDL_FreeSurface(surface);
    engine::TextureCache& textures = engine::TextureCache::getInstance();
    myManager->loadHouseAds();
    myManager->loadIconAds(0);
    ASSERT_NE(myManager->getHouseAdsMenu(), nullptr);
    // The cache is asked by file path. Finding nothing after both loads means that the menus were
    // built without decoding either image.
    EXPECT_EQ(textures.getTextureForKey(house), nullptr);
    EXPECT_EQ(textures.getTextureForKey(icon), nullptr);
    // Sized by the header all the same: the house ad is drawn 520 points wide.
    const engine::MenuItem* item = myManager->getHouseAdsItem();
    EXPECT_FLOAT_EQ(item->getContentSize().width * item->getScale(), 520.0f);

    myManager->setCanShowHouseAds(true);
    myManager->setcanShowIconAds(true);
    // This tick shows both ads for the first time, and that is when their textures enter the
    // cache.
    tick(0.1f);
    ASSERT_TRUE(myManager->getHouseAdsMenu()->isVisible());
    EXPECT_NE(textures.getTextureForKey(house), nullptr);
    EXPECT_NE(textures.getTextureForKey(icon), nullptr);
}

TEST_F(AdvertisementManagerTest, NothingBeneathAShownHouseAdReactsToATap) {
    engine::Scene* scene = engine::Scene::create();
    // Simulated touches need a running scene, which the fixture's bare layer is not.
    engine::Director::getInstance().runWithScene(scene);
    int fired = 0;
    engine::MenuItem* beneath = engine::MenuItem::create([&](engine::Ref*) { ++fired; });
    // The button is 640 wide and 100 high around (320, 50), so it covers the bottom strip where
    // the test taps.
    beneath->setContentSize({640, 100});
    beneath->setPosition(320, 50);  // along the bottom, beside the centred ad image
    scene->addChild(engine::Menu::create(beneath, nullptr));
    writeFile("houseads.png", "x");
    store().setBoolForKey("HOUSE_ADS_DOWNLOAD_FLAG", true);
    store().setStringForKey("HOUSE_ADS_LINK", "shop.example/app");
    store().setStringForKey("HOUSE_ADS_IMAGE_LINK", "http://img.test/h.png");
    myManager->setHouseAds("http://img.test/h.png", "shop.example/app", 10);
    myManager->setCanShowHouseAds(true);
    // Calls the manager directly, because the fixture's tick() would attach the ad to its own
    // layer and not to the running scene.
    myManager->tick(0.1f, scene);
    ASSERT_NE(myManager->getHouseAdsMenu(), nullptr);
    ASSERT_TRUE(myManager->getHouseAdsMenu()->isVisible());
    // The tap lands on the button but beside the ad image, so the shown ad has to keep touches
    // from the game over more than its own picture.
    engine::TouchSimulator::tap({320, 50});
    EXPECT_EQ(fired, 0);
    myManager->houseAdsCloseClicked();
    engine::TouchSimulator::tap({320, 50});
    EXPECT_EQ(fired, 1) << "once closed, the game hears its touches again";
}

TEST_F(AdvertisementManagerTest, AMissingHouseAdFileIsNotShown) {
    // The folder holds no houseads.png here. The load ends without a menu and leaves the reason in
    // the log.
    myManager->loadHouseAds();
    EXPECT_EQ(myManager->getHouseAdsMenu(), nullptr);
    EXPECT_TRUE(engine::Log::recentContains("file not exist"));
}

TEST_F(AdvertisementManagerTest, IconAdsRotateOverFilledSlotsEvery31Seconds) {
    // Slots 0 and 3 have files and those between them stay empty, so the rotation must step over
    // the gap.
    writeFile("iconads0.png", "x");
    writeFile("iconads3.png", "x");
    myManager->loadIconAds(0);
    myManager->loadIconAds(3);
    myManager->setcanShowIconAds(true);
    tick(0.1f);
    EXPECT_EQ(myManager->getCurrentIconIndex(), 0);
    EXPECT_EQ(myManager->getIconMenu()->getParent(), myLayer.get());
    // 0.1 + 30 seconds is still under the 31-second interval. The next second brings it to 31.1
    // and moves on to slot 3, and a further 31 seconds wrap round to slot 0.
    tick(30.0f);
    EXPECT_EQ(myManager->getCurrentIconIndex(), 0);
    tick(1.0f);
    EXPECT_EQ(myManager->getCurrentIconIndex(), 3);
    tick(31.0f);
    EXPECT_EQ(myManager->getCurrentIconIndex(), 0);
    myManager->setcanShowIconAds(false);
    // Switching icons off takes the menu out of the layer at once, without waiting for a tick.
    EXPECT_EQ(myManager->getIconMenu()->getParent(), nullptr);
}

TEST_F(AdvertisementManagerTest, TheDialogAdShowsByItsFrequency) {
    // The dialog's title and button labels are looked up in the string table, so the test writes
    // one holding the three texts expected in the host call below.
    writeFile("Localized_ja",
              "\"NOTICE_TEXT\" = \"Notice\";\n\"CANCEL_TEXT\" = \"Cancel\";\n"
              "\"INSTALL_TEXT\" = \"Install\";\n");
    myManager->setDialogAds("app.example", "Try our app", 10);
    tick(0.1f);
    EXPECT_EQ(myHost.countOf("showDialogAds"), 0u);  // not allowed
    myManager->setCanShowDialogAds(true);
    // The first dialog appears on the first tick after it is allowed, with no initial wait.
    tick(0.1f);
    ASSERT_EQ(myHost.countOf("showDialogAds"), 1u);
    EXPECT_EQ(myHost.callsNamed("showDialogAds")[0],
              "showDialogAds(Notice, Try our app, Cancel, Install, app.example)");
    // The frequency of 10 minutes is 600 seconds: after 599 the dialog must stay away, and the one
    // second more that makes exactly 600 is enough.
    engine::Clock::advance(599.0);
    tick(0.1f);
    EXPECT_EQ(myHost.countOf("showDialogAds"), 1u);
    engine::Clock::advance(1.0);
    tick(0.1f);
    EXPECT_EQ(myHost.countOf("showDialogAds"), 2u);
}

TEST_F(AdvertisementManagerTest, TheInterstitialRatioComesFromTheServer) {
    LocalHttpServer server;
    server.answer("/ratio", {200, "{\"nend\": 10, \"imobile\": 30}", {}});
    server.answer("/bad", {200, "not json", {}});
    myManager->setInterstitialRatio(server.baseUrl() + "/ratio");
    ASSERT_TRUE(pumpHttpUntil([&] { return myManager->getNendWeight() == 10; }));
    EXPECT_EQ(myManager->getImobileWeight(), 30);
    myManager->setInterstitialRatio(server.baseUrl() + "/bad");
    // A refused answer changes no weight that could be waited for, so the test waits until no
    // request is pending. The weight from the first answer must then still be in place.
    ASSERT_TRUE(
        pumpHttpUntil([] { return engine::HttpClient::getInstance().pendingCount() == 0; }));
    EXPECT_EQ(myManager->getNendWeight(), 10);
    EXPECT_TRUE(engine::Log::recentContains("parse json object failed"));
}

TEST_F(AdvertisementManagerTest, ADownloadAnsweredAfterTheManagerIsGoneIsDropped) {
    LocalHttpServer server;
    // The 300 ms delay keeps the answer back until the manager has been released, so that it
    // arrives with no one left to take it.
    server.answer("/slow.png", {200, "x", std::chrono::milliseconds(300)});
    myManager->setHouseAds(server.baseUrl() + "/slow.png", "x", 1);
    myManager.reset();
    // Releasing the test's own pointer may not be enough while the pool still holds the manager,
    // so the pool is drained as well.
    engine::AutoreleasePool::getInstance().drain();
    ASSERT_TRUE(
        pumpHttpUntil([] { return engine::HttpClient::getInstance().pendingCount() == 0; }));
    EXPECT_FALSE(engine::FileUtils::getInstance().isFileExist(folder() + "/houseads.png"));
}

}  // namespace

namespace {

TEST_F(AdvertisementManagerTest, BannersReachTheEnginePlugins) {
    myManager->setAdstir("MEDIA-1", "1", 100);
    // The slot is also checked from the far side: the plugin behind it must be the desktop one,
    // which records the calls it receives. A null cast would mean that another plugin was loaded.
    auto* plugin = dynamic_cast<engine::DesktopAdPlugin*>(
        myManager->getSlot(AdvertisementManager::SLOT_ADSTIR)->getPlugin());
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->getDeveloperInfo().at("AdstirMediaID"), "MEDIA-1");
    myManager->setCanShowBannerAds(true);
    tick(0.1f);
    EXPECT_TRUE(plugin->isShowing());
    EXPECT_EQ(plugin->getPosition(), engine::AdPosition::Bottom);
    EXPECT_EQ(plugin->getCalls().back().info.at("AdstirType"), "1");
    // Points reported by the plugin are logged and spent at once: the last recorded call must be
    // spendPoints with the same 7 points.
    plugin->simulatePointsEarned(7);
    EXPECT_TRUE(engine::Log::recentContains("Player get points : 7"));
    EXPECT_EQ(plugin->getCalls().back().operation, "spendPoints");
    EXPECT_EQ(plugin->getCalls().back().points, 7);
    myManager->setCanShowBannerAds(false);
    EXPECT_FALSE(plugin->isShowing());
}

}  // namespace
