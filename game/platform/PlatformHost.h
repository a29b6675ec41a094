#pragma once
// What the game needs from the platform it runs on, one virtual per bridge operation. The
// desktop host and the tests' recording host implement it; every default does what the
// bridge does when the platform lacks the operation: nothing, and queries give "", false or 0.
// The exception is the wall clock, which defaults to the engine's clock seam so that the game's
// rules keep time with no host installed.
//
// All calls come from the main thread.

#include <cstdint>
#include <string>

class PlatformHost {
public:
    virtual ~PlatformHost() = default;

    // Device and application facts.
    virtual std::string getPackageName() { return std::string(); }
    virtual std::string getPackageVersion() { return std::string(); }
    virtual std::string getOSVersion() { return std::string(); }
    virtual std::string getModelName() { return std::string(); }
    virtual std::string getApplicationLanguage() { return std::string(); }
    virtual bool isTablet() { return false; }
    virtual bool isNetworkAvailable() { return false; }
    virtual bool isAppInstalled(const std::string& /*scheme*/) { return false; }
    // Wall-clock seconds since the epoch (the full count; the bridge keeps the low half).
    virtual int64_t getCurrentTime();

    // Web views.
    virtual void initWebView() {}
    virtual void preLoadUrl(const std::string& /*url*/) {}
    virtual bool isWebViewVisible() { return false; }
    virtual void hideWebView() {}
    virtual void openUrl(const std::string& /*url*/, bool /*flag*/) {}

    // Icon strip.
    virtual void initWebViewIcon() {}
    virtual void showWebViewIcon() {}
    virtual void hideWebViewIcon() {}
    virtual void setWebViewGravity(int /*gravity*/) {}

    // Web ad panels.
    virtual void initWebViewAds(int /*count*/, bool /*flag*/) {}
    virtual void setWebViewAdsUrl(const std::string& /*url*/, int /*index*/) {}
    virtual void setWebViewAdsSize(float /*width*/, float /*height*/, int /*index*/) {}
    virtual void setWebViewAdsPos(float /*x*/, float /*y*/, int /*index*/) {}
    virtual void showWebViewAds(int /*index*/) {}
    virtual void hideWebViewAds(int /*index*/) {}

    // Dialogs.
    virtual void showDialogAds(const std::string& /*title*/, const std::string& /*message*/,
                               const std::string& /*cancelLabel*/, const std::string& /*okLabel*/,
                               const std::string& /*url*/) {}
    virtual void showAlertDialog(const std::string& /*message*/,
                                 const std::string& /*buttonLabel*/) {}
    virtual void rateApp() {}
    virtual void showGameReportMail() {}

    // Sharing.
    virtual void initGameShare() {}
    virtual void setGameShareInfo(const std::string& /*title*/, const std::string& /*text*/,
                                  const std::string& /*link*/, const std::string& /*imageFile*/) {}
    virtual void showGameShareTwitter() {}
    virtual bool isGameShared() { return false; }
    virtual void resetGameShared() {}

    // Leaderboard.
    virtual void initLeaderboard(const std::string& /*id*/, int /*value*/) {}

    // Ad networks.
    virtual void initAidSDK(const std::string& /*id*/) {}
    virtual void startAidSDKLoading() {}
    virtual void stopAidSDKLoading() {}
    // The exit question of the back key.
    virtual void showAidSDKDialog() {}
    virtual void initImobileFullScreen(const std::string& /*publisherId*/,
                                       const std::string& /*mediaId*/,
                                       const std::string& /*spotId*/) {}
    virtual void showImobileFullScreen(const std::string& /*spotId*/) {}
    virtual void initAdfurikunInterstitial(const std::string& /*id*/) {}
    virtual void initNendInterstitial(const std::string& /*apiKey*/,
                                      const std::string& /*spotId*/) {}
    virtual void showNendFullBorad() {}
    virtual void initChartBoost(const std::string& /*id*/, const std::string& /*signature*/) {}
    virtual void showChartBoostInterstitial() {}
    virtual void showAdStirAds(bool /*flag*/) {}
};
