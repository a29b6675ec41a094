#pragma once
// The game's bridge to the platform. One instance, made on first use; every operation is
// virtual and forwards to the installed `PlatformHost` (argument orders as the host takes
// them). With no host installed the defaults of `PlatformHost` answer. The Fluct operations
// exist for callers that name them and do nothing.
//
// Main thread only.

#include <string>

class PlatformHost;

class CommonFunction {
public:
    static CommonFunction* getInstance();
    virtual ~CommonFunction() = default;

    // Not owned; the host outlives every call (pass nullptr to uninstall).
    void setHost(PlatformHost* host);
    PlatformHost* getHost() const;

    virtual std::string getPackageName();
    virtual std::string getPackageVersion();
    virtual std::string getOSVersion();
    virtual std::string getModelName();
    virtual std::string getApplicationLanguage();
    virtual bool isTablet();
    virtual bool isNetworkAvailable();
    virtual bool isAppInstalled(const std::string& scheme);
    // Wall-clock whole seconds, the host's whole count: 64 bits, so that selling, growing and
    // missions go on after January 2038.
    virtual int64_t getCurrentTime();
    virtual void initWebView();
    virtual void preLoadUrl(const std::string& url);
    virtual bool isWebViewVisible();
    virtual void hideWebView();
    virtual void openUrl(const std::string& url, bool flag);
    virtual void initWebViewIcon();
    virtual void showWebViewIcon();
    virtual void hideWebViewIcon();
    virtual void setWebViewGravity(int gravity);
    virtual void initWebViewAds(int count, float width, float height, bool flag);
    virtual void setWebViewAdsUrl(int index, const std::string& url);
    virtual void setWebViewAdsSize(int index, float width, float height);
    virtual void setWebViewAdsPos(int index, float x, float y);
    virtual void showWebViewAds(int index);
    virtual void hideWebViewAds(int index);
    virtual void showDialogAds(const std::string& title, const std::string& message,
                               const std::string& cancelLabel, const std::string& okLabel,
                               const std::string& url);
    virtual void showAlertDialog(const std::string& message, const std::string& buttonLabel);
    virtual void rateApp();
    virtual void showGameReportMail();
    virtual void initGameShare();
    virtual void setGameShareInfo(const std::string& title, const std::string& text,
                                  const std::string& link, const std::string& imageFile);
    virtual void showGameShareTwitter();
    virtual bool isGameShared();
    virtual void resetGameShared();
    virtual void initLeaderboard(const std::string& id, int value);
    virtual void initAidSDK(const std::string& id);
    virtual void startAidSDKLoading();
    virtual void stopAidSDKLoading();
    virtual void showAidSDKDialog();
    virtual void initImobileFullScreen(const std::string& publisherId, const std::string& mediaId,
                                       const std::string& spotId);
    virtual void showImobileFullScreen(const std::string& spotId);
    virtual void initAdfurikunInterstitial(const std::string& id);
    virtual void initNendInterstitial(const std::string& apiKey, const std::string& spotId);
    virtual void showNendFullBorad();
    virtual void initChartBoost(const std::string& id, const std::string& signature);
    virtual void showChartBoostInterstitial();
    virtual void showAdStirAds(bool flag);

    // Fluct: no network behind them.
    virtual void initFluctBanner() {}
    virtual void showFluctBanner(bool /*bottom*/) {}
    virtual void hideFluctBanner() {}
    virtual void initFluctInters() {}
    virtual void showFluctInters() {}
    virtual void hideFluctInters() {}
    virtual void initFluctIcon() {}
    virtual void showFluctIcon() {}
    virtual void hideFluctIcon() {}

protected:
    CommonFunction() = default;

private:
    PlatformHost& host() const;

    PlatformHost* myHost = nullptr;
};
