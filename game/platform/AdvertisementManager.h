#pragma once
// Decides which advertisement is on screen: banners of up to ten plug-in slots rotated by
// weight every 30 s, the interstitial network, and the maker's house ad, icon ads and dialog
// ad, whose contents come with the login. Downloads go to the writable directory; the house-ad
// keys and DIALOG_ADS_LAST_TIME live in the plain settings store.
//
// Ticked once per frame by the main scene (frame time in seconds); schedules of house and
// dialog ads use the calendar clock. `getInstance()` is the one constructed last.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {
class Menu;
class MenuItem;
class Node;
struct HttpResponse;
}  // namespace engine

class AdsPluginSlot;
class MyAdsListener;

class AdvertisementManager : public engine::Ref {
public:
    static constexpr int SLOT_COUNT = 10;
    static constexpr int ICON_COUNT = 10;
    static constexpr int SLOT_ADMOB = 0;
    static constexpr int SLOT_ADMEDIATION = 1;
    static constexpr int SLOT_ADSTIR = 2;
    static constexpr int SLOT_FLUCT = 3;
    static constexpr float BANNER_SECONDS = 30.0f;
    static constexpr float ICON_SECONDS = 31.0f;
    static constexpr int POSITION_BOTTOM = 4;
    static constexpr const char* HOUSE_ADS_FILE = "houseads.png";

    static AdvertisementManager* getInstance();
    static AdvertisementManager* create();
    bool init();
    ~AdvertisementManager() override;

    void tick(float seconds, engine::Node* layer);

    void setCanShowBannerAds(bool canShow);
    void setCanShowHouseAds(bool canShow) { myCanShowHouseAds = canShow; }
    void setcanShowIconAds(bool canShow);
    void setCanShowDialogAds(bool canShow) { myCanShowDialogAds = canShow; }
    void setHasDialogAds(bool hasDialog) { myHasDialogAds = hasDialog; }
    void setCanShowWebViewIconAds(bool canShow);
    void setWebViewIconsGravity(int gravity);
    void setBannerGravity(int position);
    void setIconPos(const engine::Vec2& position) { myIconPosition = position; }
    void setIconAdsCount(int count) { myIconCount = count; }

    void setAdmob(const std::string& publisherId, int weight);
    void setAdmediation(const std::string& key, int weight);
    void setAdstir(const std::string& mediaId, const std::string& frameNo, int weight);

    void showInterstitial(bool flag, int number);
    void setInterstitialRatio(const std::string& url);

    void setHouseAds(const std::string& imageUrl, const std::string& link, int frequency);
    void setIconAds(int index, const std::string& imageUrl, const std::string& link);
    void setDialogAds(const std::string& link, const std::string& text, int frequency);

    bool loadedHouseAds() const;
    void loadHouseAds();
    void loadIconAds(int index);
    void houseAdsClicked();
    void houseAdsCloseClicked();
    void iconAdsClicked(int index);

    // The writable-directory file of icon n.
    static std::string iconFilePath(int index);
    // An image address as fetched: "-hd.png" appended when it holds no ".png".
    static std::string imageFetchUrl(const std::string& imageUrl);

    // Read-only views for the main scene and tests.
    int getCurrentBannerSlot() const { return myCurrentSlot; }
    const AdsPluginSlot* getSlot(int slot) const;
    int getSlotWeight(int slot) const;
    bool isSlotFilled(int slot) const;
    int getImobileWeight() const { return myImobileWeight; }
    int getNendWeight() const { return myNendWeight; }
    int getIconCount() const { return myIconCount; }
    int getCurrentIconIndex() const { return myCurrentIconIndex; }
    bool hasIconItem(int index) const;
    const std::string& getIconLink(int index) const;
    engine::Menu* getHouseAdsMenu() const { return myHouseMenu.get(); }
    engine::MenuItem* getHouseAdsItem() const { return myHouseItem.get(); }
    engine::Menu* getIconMenu() const { return myIconMenu.get(); }
    bool isHouseAdsDownloading() const { return myHouseDownloading; }
    const std::string& getHouseAdsLink() const { return myHouseLink; }
    int getHouseAdsFrequency() const { return myHouseFrequency; }
    const std::string& getDialogAdsLink() const { return myDialogLink; }
    const std::string& getDialogAdsText() const { return myDialogText; }
    int getDialogAdsFrequency() const { return myDialogFrequency; }
    bool hasDialogAds() const { return myHasDialogAds; }

protected:
    AdvertisementManager();

private:
    void processHouseAds(float seconds, engine::Node* layer);
    void processIconAds(float seconds, engine::Node* layer);
    void processDialogAds(float seconds, engine::Node* layer);
    void processBannerAds(float seconds, engine::Node* layer);
    void showBanner(int slot);
    void hideBanner(int slot);
    void fillSlot(int slot, const std::string& pluginName,
                  const std::map<std::string, std::string>& developerInfo,
                  const std::map<std::string, std::string>& showInfo, int weight);
    void onHouseAdsDownloaded(const engine::HttpResponse& response);
    void onIconDownloaded(int index, const engine::HttpResponse& response);
    void onInterstitialRatio(const engine::HttpResponse& response);
    void closeHouseAds();
    // A GET whose answer reaches `onResponse` only if this manager still exists by then.
    void get(const std::string& url, const std::string& tag,
             std::function<void(const engine::HttpResponse&)> onResponse);

    // Interstitials.
    int myNendWeight = 50;
    int myImobileWeight = 50;

    // House ad.
    engine::Ptr<engine::Menu> myHouseMenu;
    engine::Ptr<engine::MenuItem> myHouseItem;
    std::string myHouseLink;
    std::string myHouseImageUrl;
    int myHouseFrequency = 60;
    bool myCanShowHouseAds = false;
    bool myHouseDownloading = false;

    // Icon ads.
    engine::Ptr<engine::Menu> myIconMenu;
    std::array<engine::Ptr<engine::MenuItem>, ICON_COUNT> myIconItems;
    std::array<std::string, ICON_COUNT> myIconLinks;
    engine::Vec2 myIconPosition;
    int myIconCount = 0;
    int myCurrentIconIndex = -1;
    float myIconTimer = 0.0f;
    bool myCanShowIconAds = false;

    // Dialog ad.
    std::string myDialogLink;
    std::string myDialogText;
    int myDialogFrequency = 0;
    bool myCanShowDialogAds = false;
    bool myHasDialogAds = false;

    // Banners.
    int myBannerPosition = POSITION_BOTTOM;
    std::unique_ptr<MyAdsListener> myListener;
    std::array<std::unique_ptr<AdsPluginSlot>, SLOT_COUNT> mySlots;
    int myCurrentSlot = -1;
    bool myCanShowBannerAds = false;
    float myBannerTimer = 0.0f;

    // Web-view icons.
    bool myCanShowWebViewIconAds = false;
    int myWebViewIconsGravity = 0;

    // Downloads answered after the manager is gone are dropped.
    std::shared_ptr<int> myAliveToken = std::make_shared<int>(0);
};
