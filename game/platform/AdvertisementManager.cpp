/*
 * Runs weighted plug-in banners, a large house image, rotating icons and a native dialog, and
 * shows interstitials on request. The setters record what to show and, for images, start a
 * download whose response handler saves the file and builds a hidden menu button. tick() must then
 * be called regularly with the current layer, since it decides from countdown timers or stored
 * times when something appears. The house image takes precedence over banners: showing it hides
 * the current one, and the banner draw waits until it is closed. Its download state and last
 * showing are kept in UserDefault, so they outlast a restart.
 */
#include "platform/AdvertisementManager.h"

#include <cmath>
#include <string_view>

#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Menu.h"
#include "engine/core/MenuItem.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/ImageHeader.h"
#include "engine/render/Sprite.h"
#include "engine/services/HttpClient.h"
#include "engine/services/Json.h"
#include "engine/services/UserDefault.h"
#include "frame/BuildSettings.h"
#include "frame/DataManager.h"
#include "frame/Language.h"
#include "frame/LocalizedString.h"
#include "platform/AdsPluginSlot.h"
#include "platform/CommonFunction.h"
#include "platform/MyAdsListener.h"

namespace {

// Set by the constructor and cleared by the destructor, so getInstance() returns nullptr before
// the first manager exists and after the current one is gone.
AdvertisementManager* theInstance = nullptr;

// These strings are the stored keys. Renaming one makes an installed game lose that value: the
// house image would be downloaded again, or an ad would count as not yet shown.
const char* const HOUSE_ADS_LINK = "HOUSE_ADS_LINK";
const char* const HOUSE_ADS_IMAGE_LINK = "HOUSE_ADS_IMAGE_LINK";
const char* const HOUSE_ADS_FREQ = "HOUSE_ADS_FREQ";
const char* const HOUSE_ADS_DOWNLOAD_FLAG = "HOUSE_ADS_DOWNLOAD_FLAG";
const char* const HOUSE_ADS_LAST_TIME = "HOUSE_ADS_LAST_TIME";
const char* const DIALOG_ADS_LAST_TIME = "DIALOG_ADS_LAST_TIME";
// One above the icons, so the house image covers them when both menus hang on the same layer.
constexpr int HOUSE_ADS_Z = 10001;
constexpr int ICON_ADS_Z = 10000;

engine::UserDefault& store() {
    return engine::UserDefault::getInstance();
}

// Calendar time, not time since launch, because it is compared with values saved in earlier runs.
int64_t now() {
    return engine::Clock::calendarSeconds();
}

// lrand48(): the generator's top 31 bits.
long nextRandom() {
    // The factor is 2 to the power 31, so a draw of 0.5 becomes 1073741824. For draws from 0 up to
    // but excluding 1 the result is never negative, which the callers' % relies on.
    return static_cast<long>(std::floor(engine::Random::next48() * 2147483648.0));
}

// A button showing one image in both states; its content size is the image's.
engine::MenuItem* makeImageItem(const std::string& file,
                                const engine::MenuItem::Callback& callback) {
    // The sprite is anchored at its lower left corner to fill the item's box exactly, while the
    // item is anchored in the middle, so callers position it by its centre.
    engine::MenuItem* item = engine::MenuItem::create(callback);
    engine::Sprite* image = engine::Sprite::create(file);
    image->setAnchorPoint(engine::Vec2::ZERO);
    item->setContentSize(image->getContentSize());
    item->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    item->addChild(image);
    return item;
}

// Downloaded ad images are checked by their header and decoded only when about to be shown:
// the game draws them at most 520 points wide, and a small download can declare an image of
// gigabytes that would stall the frame decoding it.
constexpr int kLargestAdImageSide = 2048;

// False, logged, when a header declares more pixels than the game shows.
bool fitsTheGame(bool known, int width, int height, const std::string& name) {
    // Either side alone is enough to refuse: 2048 x 2048 passes, 2049 x 10 does not. An image of
    // unknown size passes here; showAdImage later skips it because its button has no width.
    if (known && (width > kLargestAdImageSide || height > kLargestAdImageSide)) {
        engine::Log::info("ad image %s is %dx%d, larger than the game shows; not used",
                          name.c_str(), width, height);
        return false;
    }
    return true;
}

// Whether a downloaded body may be kept: an image too large to show is not even written.
bool isKeepableDownload(const std::string& body, const std::string& name) {
    // The size is read from the bytes in memory, before anything is written, so a refused download
    // leaves the file already on disk untouched.
    int width = 0;
    int height = 0;
    const bool known = engine::ImageHeader::readSize(std::string_view(body), width, height);
    return fitsTheGame(known, width, height, name);
}

// A button for a downloaded image, sized by the image's header, without the picture yet
// (showAdImage adds it). nullptr, logged, when the header declares more than the game shows.
// An image whose header does not parse gets size 0 × 0 and is never decoded.
engine::MenuItem* makeAdImageItem(const std::string& file,
                                  const engine::MenuItem::Callback& callback) {
    int width = 0;
    int height = 0;
    const bool known = engine::ImageHeader::readSize(file, width, height);
    // Checked again here because the file may come from an earlier run, in which case this run
    // never passed it through isKeepableDownload.
    if (!fitsTheGame(known, width, height, file)) {
        return nullptr;
    }
    engine::MenuItem* item = engine::MenuItem::create(callback);
    item->setContentSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
    item->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    return item;
}

// Decodes the picture on the first showing. A child means that has been done, so later calls cost
// almost nothing, and a width of 0 means the header could not be read. The sprite keeps its own
// size; the scale set on the item applies to it as a child.
void showAdImage(engine::MenuItem* item, const std::string& file) {
    if (!item || item->getChildrenCount() > 0 || item->getContentSize().width <= 0) {
        return;
    }
    engine::Sprite* image = engine::Sprite::create(file);
    image->setAnchorPoint(engine::Vec2::ZERO);
    item->addChild(image);
}

std::string houseAdsPath() {
    return engine::FileUtils::getInstance().getWritablePath() +
           AdvertisementManager::HOUSE_ADS_FILE;
}

std::string tabletSize() {
    return CommonFunction::getInstance()->isTablet() ? "2" : "1";
}

}  // namespace

AdvertisementManager* AdvertisementManager::getInstance() {
    return theInstance;
}

// The result is autoreleased, so a caller that wants to keep it must hold its own reference. If
// init() fails, the delete also takes the half-built manager out of theInstance.
AdvertisementManager* AdvertisementManager::create() {
    auto* manager = new AdvertisementManager();
    if (!manager->init()) {
        delete manager;
        return nullptr;
    }
    manager->autorelease();
    return manager;
}

// Registering here rather than in create() makes getInstance() work during init(). A second
// manager replaces the first as the one returned.
AdvertisementManager::AdvertisementManager() : myListener(std::make_unique<MyAdsListener>()) {
    theInstance = this;
}

bool AdvertisementManager::init() {
    CommonFunction::getInstance()->initWebViewIcon();
    return true;
}

// The buttons' callbacks hold a plain pointer to this manager, and a layer may keep a menu alive
// longer than the manager. The buttons are therefore removed first, then the menus.
AdvertisementManager::~AdvertisementManager() {
    if (myHouseMenu) {
        myHouseMenu->removeAllChildren();
        myHouseMenu->removeFromParent();
    }
    if (myIconMenu) {
        myIconMenu->removeAllChildren();
        myIconMenu->removeFromParent();
    }
    // A newer manager may have registered itself in the meantime; its entry must stay.
    if (theInstance == this) {
        theInstance = nullptr;
    }
}

std::string AdvertisementManager::iconFilePath(int index) {
    return DataManager::formatString(
        "%siconads%d.png", engine::FileUtils::getInstance().getWritablePath().c_str(), index);
}

// Looks for ".png" anywhere in the text, not just at the end: "pics/ad" becomes "pics/ad-hd.png",
// while "pics/ad.png" stays as it is.
std::string AdvertisementManager::imageFetchUrl(const std::string& imageUrl) {
    return imageUrl.find(".png") == std::string::npos ? imageUrl + "-hd.png" : imageUrl;
}

int AdvertisementManager::getSlotWeight(int slot) const {
    return isSlotFilled(slot) ? mySlots[static_cast<size_t>(slot)]->getWeight() : 0;
}

// The range is tested before the array is read, so callers may pass -1, the value of myCurrentSlot
// when no banner is up, and get false.
bool AdvertisementManager::isSlotFilled(int slot) const {
    return slot >= 0 && slot < SLOT_COUNT && mySlots[static_cast<size_t>(slot)] != nullptr;
}

const AdsPluginSlot* AdvertisementManager::getSlot(int slot) const {
    return isSlotFilled(slot) ? mySlots[static_cast<size_t>(slot)].get() : nullptr;
}

bool AdvertisementManager::hasIconItem(int index) const {
    return index >= 0 && index < ICON_COUNT && myIconItems[static_cast<size_t>(index)];
}

// Returns a reference, so an index out of range needs an empty string that outlives the call.
const std::string& AdvertisementManager::getIconLink(int index) const {
    static const std::string none;
    return index >= 0 && index < ICON_COUNT ? myIconLinks[static_cast<size_t>(index)] : none;
}

// House ads go before banners: when the house image appears in this tick, processBannerAds already
// finds its menu visible and does not put a banner over it.
void AdvertisementManager::tick(float seconds, engine::Node* layer) {
    processHouseAds(seconds, layer);
    processIconAds(seconds, layer);
    processDialogAds(seconds, layer);
    processBannerAds(seconds, layer);
}

// The first call for a slot wins; a later one, even with another weight, changes nothing. The slot
// number must lie within 0 to SLOT_COUNT - 1, which the setters ensure by passing constants. The
// slot only borrows the listener, which the manager owns.
void AdvertisementManager::fillSlot(int slot, const std::string& pluginName,
                                    const std::map<std::string, std::string>& developerInfo,
                                    const std::map<std::string, std::string>& showInfo,
                                    int weight) {
    if (isSlotFilled(slot)) {
        return;
    }
    mySlots[static_cast<size_t>(slot)] = std::make_unique<AdsPluginSlot>(
        pluginName, developerInfo, showInfo, weight, myListener.get());
}

void AdvertisementManager::setAdmob(const std::string& publisherId, int weight) {
    fillSlot(SLOT_ADMOB, "AdsAdmob", {{"AdmobID", publisherId}},
             {{"AdmobType", "1"}, {"AdmobSizeEnum", tabletSize()}}, weight);
}

// Loads the same plug-in name as setAdmob but fills a slot of its own, so the two take part in the
// banner draw separately, each with its own weight.
void AdvertisementManager::setAdmediation(const std::string& key, int weight) {
    fillSlot(SLOT_ADMEDIATION, "AdsAdmob", {{"AdmobID", key}},
             {{"AdmobType", "1"}, {"AdmobSizeEnum", tabletSize()}}, weight);
}

void AdvertisementManager::setAdstir(const std::string& mediaId, const std::string& frameNo,
                                     int weight) {
    fillSlot(SLOT_ADSTIR, "AdsAdstir", {{"AdstirMediaID", mediaId}, {"AdstirFrameNo", frameNo}},
             {{"AdstirType", "1"}, {"AdstirSizeEnum", tabletSize()}}, weight);
}

// Slot 3 would be the Fluct banner, shown through the bridge; nothing in the game fills it, so
// every chosen slot is a plug-in slot.
void AdvertisementManager::showBanner(int slot) {
    if (isSlotFilled(slot)) {
        mySlots[static_cast<size_t>(slot)]->show(myBannerPosition);
    }
}

void AdvertisementManager::hideBanner(int slot) {
    if (isSlotFilled(slot)) {
        mySlots[static_cast<size_t>(slot)]->hide();
    }
}

void AdvertisementManager::processBannerAds(float seconds, engine::Node* /*layer*/) {
    bool anyFilled = false;
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        anyFilled = anyFilled || isSlotFilled(slot);
    }
    if (!myCanShowBannerAds || !anyFilled || (myHouseMenu && myHouseMenu->isVisible())) {
        return;
    }
    // The countdown runs only past the checks above, so it stands still while banners are off or
    // the house image is open.
    myBannerTimer -= seconds;
    if (myBannerTimer > 0.0f) {
        return;
    }
    // Adding instead of assigning carries the overshoot over: a timer at -0.2 restarts at
    // BANNER_SECONDS - 0.2, which keeps the average interval right.
    myBannerTimer += BANNER_SECONDS;
    long total = 0;
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        total += getSlotWeight(slot);
    }
    if (total <= 0) {
        return;
    }
    // Weighted draw. With filled slots weighing 30, 0 and 70 the total is 100; r = 45 is not below
    // 30 and drops to 15, is not below 0, then is below 70, so the third is chosen. A slot of
    // weight 0 is never picked because r does not go below 0. The total was checked first, as % by
    // 0 is undefined.
    long r = nextRandom() % total;
    int chosen = 0;
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        if (!isSlotFilled(slot)) {
            continue;
        }
        if (r < getSlotWeight(slot)) {
            chosen = slot;
            break;
        }
        r -= getSlotWeight(slot);
    }
    engine::Log::info("Banner Ads Show: %d->%d", myCurrentSlot, chosen);
    // Drawing the slot already on screen still hides and shows it, so its plug-in is asked again
    // and picks up the current position.
    if (chosen == myCurrentSlot) {
        hideBanner(chosen);
        showBanner(chosen);
        return;
    }
    // The old banner is hidden before the new one is shown, and -1 means there is none to hide.
    if (myCurrentSlot != -1) {
        hideBanner(myCurrentSlot);
    }
    myCurrentSlot = chosen;
    showBanner(chosen);
}

// An unchanged value returns early, so calling this repeatedly does not restart the countdown.
// Switching on sets the timer to 0, which makes the next tick that passes the other checks draw at
// once. Switching off hides the current banner and forgets its slot.
void AdvertisementManager::setCanShowBannerAds(bool canShow) {
    if (canShow == myCanShowBannerAds) {
        return;
    }
    myCanShowBannerAds = canShow;
    if (canShow) {
        myBannerTimer = 0.0f;
        return;
    }
    if (myCurrentSlot != -1) {
        hideBanner(myCurrentSlot);
    }
    myCurrentSlot = -1;
}

// Moves a banner that is up by showing it again. With none up the position is just kept, and the
// next showBanner uses it.
void AdvertisementManager::setBannerGravity(int position) {
    myBannerPosition = position;
    if (myCanShowBannerAds && isSlotFilled(myCurrentSlot)) {
        showBanner(myCurrentSlot);
    }
}

// The wish is remembered as well as carried out, because closeHouseAds applies it again after the
// house image has hidden the icon.
void AdvertisementManager::setCanShowWebViewIconAds(bool canShow) {
    myCanShowWebViewIconAds = canShow;
    if (canShow) {
        CommonFunction::getInstance()->showWebViewIcon();
    } else {
        CommonFunction::getInstance()->hideWebViewIcon();
    }
}

void AdvertisementManager::setWebViewIconsGravity(int gravity) {
    myWebViewIconsGravity = gravity;
    CommonFunction::getInstance()->setWebViewGravity(gravity);
}

// Both arguments are ignored. Outside Japanese there is one provider; in Japanese two are drawn by
// weight. With myImobileWeight 30 and myNendWeight 70, draws 0 to 29 of 100 take the first and the
// rest the second. A total of 0 or less skips the draw, which would divide by zero.
void AdvertisementManager::showInterstitial(bool /*flag*/, int /*number*/) {
    CommonFunction* bridge = CommonFunction::getInstance();
    if (!Language::isJapanese()) {
        bridge->showChartBoostInterstitial();
        return;
    }
    const long total = static_cast<long>(myImobileWeight) + myNendWeight;
    if (total <= 0) {
        bridge->showNendFullBorad();
        return;
    }
    if (nextRandom() % total < myImobileWeight) {
        bridge->showImobileFullScreen(BuildSettings::IMOBILE_SPOT_ID);
    } else {
        bridge->showNendFullBorad();
    }
}

void AdvertisementManager::get(const std::string& url, const std::string& tag,
                               std::function<void(const engine::HttpResponse&)> onResponse) {
    engine::HttpRequest request;
    request.url = url;
    request.tag = tag;
    // The handlers use this manager through a plain pointer, and a response can arrive after it is
    // gone. The weak reference expires with the manager's token and the response is then dropped.
    // This relies on responses and destruction happening on one thread.
    std::weak_ptr<int> alive = myAliveToken;
    request.callback = [alive,
                        onResponse = std::move(onResponse)](const engine::HttpResponse& response) {
        if (!alive.expired()) {
            onResponse(response);
        }
    };
    engine::HttpClient::getInstance().send(std::move(request));
}

void AdvertisementManager::setInterstitialRatio(const std::string& url) {
    get(url, "InterstitialRatio",
        [this](const engine::HttpResponse& response) { onInterstitialRatio(response); });
}

void AdvertisementManager::onInterstitialRatio(const engine::HttpResponse& response) {
    engine::Log::info("HTTP GET Video ratio json: %s", response.body.c_str());
    const engine::Json ratio = engine::Json::parse(response.body);
    // On failure the weights keep their previous values, so showInterstitial goes on with the last
    // known ratio.
    if (!response.succeeded || !ratio.isObject()) {
        engine::Log::info(
            "AdsManager: onInterstitialRatioHttpRequestCompleted parse json object failed.");
        return;
    }
    // A missing entry counts as 50: a reply with only "nend" at 80 gives 80 against 50, so the
    // other provider gets 50 draws in 130.
    myNendWeight = static_cast<int>(ratio["nend"].getInt(50));
    myImobileWeight = static_cast<int>(ratio["imobile"].getInt(50));
}

// The flag alone is not enough: the saved file belongs to the stored links, so after a change of
// link or image it no longer counts as loaded. Whether the file still exists is checked by
// loadHouseAds.
bool AdvertisementManager::loadedHouseAds() const {
    engine::UserDefault& settings = store();
    return settings.getBoolForKey(HOUSE_ADS_DOWNLOAD_FLAG, false) &&
           settings.getStringForKey(HOUSE_ADS_LINK, "") == myHouseLink &&
           settings.getStringForKey(HOUSE_ADS_IMAGE_LINK, "") == myHouseImageUrl;
}

void AdvertisementManager::setHouseAds(const std::string& imageUrl, const std::string& link,
                                       int frequency) {
    myHouseFrequency = frequency;
    myHouseLink = link;
    myHouseImageUrl = imageUrl;
    // With the right file already saved, only a missing button is built. Rebuilding on each call
    // would hide an image the player is looking at, since loadHouseAds leaves the menu invisible.
    // The new frequency applies in either case.
    if (loadedHouseAds()) {
        if (!myHouseItem) {
            loadHouseAds();
        }
        return;
    }
    if (!myHouseDownloading) {
        get(imageFetchUrl(imageUrl), "HOUSEADS",
            [this](const engine::HttpResponse& response) { onHouseAdsDownloaded(response); });
        myHouseDownloading = true;
    }
    // The flag is cleared together with storing the new links. If the game ends before the
    // download does, the next run fetches the image again instead of showing the old file under
    // the new link.
    engine::UserDefault& settings = store();
    settings.setStringForKey(HOUSE_ADS_LINK, link);
    settings.setStringForKey(HOUSE_ADS_IMAGE_LINK, imageUrl);
    settings.setIntegerForKey(HOUSE_ADS_FREQ, frequency);
    settings.setBoolForKey(HOUSE_ADS_DOWNLOAD_FLAG, false);
    settings.flush();
}

void AdvertisementManager::onHouseAdsDownloaded(const engine::HttpResponse& response) {
    // A failed download may be tried again by a later intake.
    myHouseDownloading = false;
    if (!response.succeeded) {
        engine::Log::info("response failed");
        engine::Log::info("error buffer: %s", response.errorText.c_str());
        return;
    }
    engine::FileUtils& files = engine::FileUtils::getInstance();
    if (!isKeepableDownload(response.body, HOUSE_ADS_FILE)) {
        return;
    }
    const std::vector<unsigned char> bytes(response.body.begin(), response.body.end());
    if (!files.writeFileAtomically(files.getWritablePath() + HOUSE_ADS_FILE, bytes)) {
        return;
    }
    // Set only after the whole file has been written, so a failed or refused download leaves the
    // flag false and a later setHouseAds can try again.
    store().setBoolForKey(HOUSE_ADS_DOWNLOAD_FLAG, true);
    store().flush();
    loadHouseAds();
    engine::Log::info("write house ads file success");
}

void AdvertisementManager::loadHouseAds() {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string path = houseAdsPath();
    if (!files.isFileExist(path)) {
        engine::Log::info("file not exist,%s", path.c_str());
        return;
    }
    // The pointer keeps the new item alive until the menu takes it. It is built before the menu is
    // touched, so a refused image leaves the existing menu as it was.
    engine::Ptr<engine::MenuItem> houseItem(
        makeAdImageItem(path, [this](engine::Ref*) { houseAdsClicked(); }));
    if (!houseItem) {
        return;
    }
    if (!myHouseMenu) {
        myHouseMenu = engine::Menu::create();
        myHouseMenu->setPosition(engine::Vec2::ZERO);
        // Shown over the game: its backdrop is a disabled item, which claims no touch.
        myHouseMenu->setModal(true);
    }
    // The menu is reused but filled anew, otherwise a second image would add another backdrop and
    // close button on top of the first.
    myHouseMenu->removeAllChildren();
    const engine::Director& director = engine::Director::getInstance();
    const engine::Size visible = director.getVisibleSize();
    const engine::Vec2 centre =
        director.getVisibleOrigin() + engine::Vec2(visible.width / 2, visible.height / 2);

    engine::MenuItem* backdrop = makeImageItem("Ads/none.png", nullptr);
    backdrop->setEnabled(false);
    backdrop->setPosition(centre);
    const engine::Size backdropSize = backdrop->getContentSize();
    // Stretched on each axis to twice the visible size around the centre: for a visible width of
    // 640 and an image 100 wide the scale is 12.8, covering 1280. The test avoids dividing by zero
    // when the image has no size.
    if (backdropSize.width > 0 && backdropSize.height > 0) {
        backdrop->setScale(visible.width * 2 / backdropSize.width,
                           visible.height * 2 / backdropSize.height);
    }
    myHouseMenu->addChild(backdrop);

    myHouseItem = houseItem;
    myHouseItem->setPosition(centre);
    const engine::Size imageSize = myHouseItem->getContentSize();
    // Makes the image 520 points wide and keeps its proportions: 1040 x 800 gets scale 0.5 and
    // appears as 520 x 400. An image without a width keeps scale 1.
    const float scale = imageSize.width > 0 ? 520.0f / imageSize.width : 1.0f;
    myHouseItem->setScale(scale);
    myHouseMenu->addChild(myHouseItem.get());

    engine::MenuItem* close =
        engine::MenuItemImage::create("Ads/btn_close_off.png", "Ads/btn_close_on.png",
                                      [this](engine::Ref*) { houseAdsCloseClicked(); });
    // Puts the button 5 points outside the image's upper right corner; for the 520 x 400 example
    // that is 265 right of and 205 above the centre.
    close->setPosition(
        centre + engine::Vec2(imageSize.width * scale / 2 + 5, imageSize.height * scale / 2 + 5));
    myHouseMenu->addChild(close, 10);
    engine::Log::info("loading house ads:%s", path.c_str());
    // Loading only prepares the menu; processHouseAds makes it visible when its time has come.
    myHouseMenu->setVisible(false);
}

void AdvertisementManager::processHouseAds(float /*seconds*/, engine::Node* layer) {
    if (!myCanShowHouseAds || !myHouseItem || !myHouseMenu || myHouseMenu->isVisible() || !layer) {
        return;
    }
    const int64_t current = now();
    // The frequency is in minutes: 30 means at least 1800 seconds between showings, and 0 means no
    // wait at all. The cast comes before the multiplication so that a large value does not
    // overflow int.
    if (current - store().getInteger64ForKey(HOUSE_ADS_LAST_TIME, 0) <
        static_cast<int64_t>(myHouseFrequency) * 60) {
        return;
    }
    // After a scene change the layer is a different one, so the menu moves over. Passing false
    // keeps its state for reuse, and myHouseMenu keeps it alive between the two parents.
    if (myHouseMenu->getParent() != layer) {
        myHouseMenu->removeFromParentAndCleanup(false);
        layer->addChild(myHouseMenu.get(), HOUSE_ADS_Z);
    }
    showAdImage(myHouseItem.get(), houseAdsPath());
    myHouseMenu->setVisible(true);
    if (myCurrentSlot != -1) {
        hideBanner(myCurrentSlot);
    }
    // With no current slot and the timer at 0, the first tick after the house image closes draws a
    // fresh banner at once, if banners are still allowed.
    myCurrentSlot = -1;
    myBannerTimer = 0.0f;
    // Calls the bridge directly and not setCanShowWebViewIconAds(false), which would overwrite the
    // wish that closeHouseAds has to restore.
    CommonFunction::getInstance()->hideWebViewIcon();
    // The interval counts from the showing, not the closing. It is flushed at once so that ending
    // the game now does not bring the image back early.
    store().setInteger64ForKey(HOUSE_ADS_LAST_TIME, current);
    store().flush();
}

void AdvertisementManager::closeHouseAds() {
    if (myHouseMenu) {
        myHouseMenu->setVisible(false);
    }
    setCanShowWebViewIconAds(myCanShowWebViewIconAds);
}

void AdvertisementManager::houseAdsClicked() {
    // The link is expected without its scheme, which is added here.
    CommonFunction::getInstance()->openUrl("http://" + myHouseLink, false);
    closeHouseAds();
}

void AdvertisementManager::houseAdsCloseClicked() {
    closeHouseAds();
    engine::Log::info("house ads closed");
}

void AdvertisementManager::setIconAds(int index, const std::string& imageUrl,
                                      const std::string& link) {
    // Once an icon has its button, further calls for that index are ignored. Until then a later
    // call replaces the link and starts another download.
    if (index < 0 || index >= ICON_COUNT || hasIconItem(index)) {
        return;
    }
    myIconLinks[static_cast<size_t>(index)] = link;
    get(imageFetchUrl(imageUrl), std::to_string(index),
        [this, index](const engine::HttpResponse& response) { onIconDownloaded(index, response); });
}

// Unlike the house image, icons leave no record in the settings. A failed download just leaves the
// position empty, and the rotation passes over it.
void AdvertisementManager::onIconDownloaded(int index, const engine::HttpResponse& response) {
    if (!response.succeeded) {
        engine::Log::info("response failed");
        engine::Log::info("error buffer: %s", response.errorText.c_str());
        return;
    }
    if (!isKeepableDownload(response.body, iconFilePath(index))) {
        return;
    }
    const std::vector<unsigned char> bytes(response.body.begin(), response.body.end());
    if (!engine::FileUtils::getInstance().writeFileAtomically(iconFilePath(index), bytes)) {
        return;
    }
    loadIconAds(index);
}

void AdvertisementManager::loadIconAds(int index) {
    // Two downloads for the same index can both get this far; the first one builds the button and
    // the second stops here.
    if (index < 0 || index >= ICON_COUNT || hasIconItem(index)) {
        return;
    }
    engine::MenuItem* item = makeAdImageItem(
        iconFilePath(index), [this, index](engine::Ref*) { iconAdsClicked(index); });
    if (!item) {
        return;
    }
    if (!myIconMenu) {
        myIconMenu = engine::Menu::create();
        myIconMenu->setPosition(engine::Vec2::ZERO);
    }
    item->setPosition(myIconPosition);
    item->setVisible(false);
    const float width = item->getContentSize().width;
    // Makes the icon 100 points wide: an image 200 wide gets scale 0.5. Without a width there is
    // nothing to scale, and showAdImage will not decode it either.
    if (width > 0) {
        item->setScale(100.0f / width);
    }
    myIconMenu->addChild(item);
    myIconItems[static_cast<size_t>(index)] = item;
}

void AdvertisementManager::processIconAds(float seconds, engine::Node* layer) {
    bool anyIcon = false;
    for (int i = 0; i < ICON_COUNT; ++i) {
        anyIcon = anyIcon || hasIconItem(i);
    }
    if (!myCanShowIconAds || !anyIcon || !myIconMenu) {
        return;
    }
    myIconTimer -= seconds;
    if (myIconTimer > 0.0f) {
        return;
    }
    myIconTimer += ICON_SECONDS;
    // A menu that already has a parent stays there. It gets a new layer only after being detached,
    // as setcanShowIconAds(false) does.
    if (!myIconMenu->getParent() && layer) {
        layer->addChild(myIconMenu.get(), ICON_ADS_Z);
    }
    if (hasIconItem(myCurrentIconIndex)) {
        myIconItems[static_cast<size_t>(myCurrentIconIndex)]->setVisible(false);
    }
    // Goes round from the icon after the current one. With icons at 0 and 2 and 0 current, it
    // passes the empty 1 and shows 2; the next turn wraps round to 0. The last of the ICON_COUNT
    // steps returns to the start, so a single icon, hidden just above, is shown again.
    int index = myCurrentIconIndex;
    for (int step = 0; step < ICON_COUNT; ++step) {
        index = (index + 1) % ICON_COUNT;
        if (hasIconItem(index)) {
            myCurrentIconIndex = index;
            engine::MenuItem* item = myIconItems[static_cast<size_t>(index)].get();
            // Set on each turn because the position may have changed since the button was built.
            item->setPosition(myIconPosition);
            showAdImage(item, iconFilePath(index));
            item->setVisible(true);
            return;
        }
    }
}

void AdvertisementManager::setcanShowIconAds(bool canShow) {
    myCanShowIconAds = canShow;
    if (hasIconItem(myCurrentIconIndex)) {
        engine::MenuItem* item = myIconItems[static_cast<size_t>(myCurrentIconIndex)].get();
        if (canShow) {
            showAdImage(item, iconFilePath(myCurrentIconIndex));
        }
        item->setVisible(canShow);
    }
    if (!canShow) {
        if (myIconMenu) {
            // Detached without cleanup, so the menu and its buttons can be used again, on another
            // layer too. It comes back when the timer, set to one second here, runs out after
            // icons are allowed again.
            myIconMenu->removeFromParentAndCleanup(false);
        }
        myIconTimer = 1.0f;
    }
}

void AdvertisementManager::iconAdsClicked(int index) {
    CommonFunction::getInstance()->openUrl("http://" + getIconLink(index), false);
}

// Takes effect at the next tick. A frequency of 0 or less turns the dialog off, since
// processDialogAds tests for it.
void AdvertisementManager::setDialogAds(const std::string& link, const std::string& text,
                                        int frequency) {
    myDialogLink = link;
    myDialogText = text;
    myDialogFrequency = frequency;
    engine::Log::info("Dialog Ads:%s,%s,%d", link.c_str(), text.c_str(), frequency);
}

void AdvertisementManager::processDialogAds(float /*seconds*/, engine::Node* /*layer*/) {
    if (!myCanShowDialogAds || myDialogFrequency <= 0) {
        return;
    }
    const int64_t current = now();
    // Minutes again, measured from the stored last showing, so restarting the game does not
    // shorten the wait.
    if (current - store().getInteger64ForKey(DIALOG_ADS_LAST_TIME, 0) <
        static_cast<int64_t>(myDialogFrequency) * 60) {
        return;
    }
    CommonFunction::getInstance()->showDialogAds(LocalizedString("NOTICE_TEXT"), myDialogText,
                                                 LocalizedString("CANCEL_TEXT"),
                                                 LocalizedString("INSTALL_TEXT"), myDialogLink);
    // Recorded as soon as the dialog has been requested, whatever the player answers; without it
    // the next tick would ask for the dialog again.
    store().setInteger64ForKey(DIALOG_ADS_LAST_TIME, current);
    store().flush();
}
