/*
 * Lets code that talks to the device run under a test that controls what it hears and sees what it
 * asked for. Data flows two ways: the public answer fields carry values from the test to the code,
 * and myCalls carries call lines back, appended through record() and searched by callsNamed(),
 * countOf() and wasCalled(). Set the answers before running the code that queries them, and read
 * the log afterwards. The log keeps growing until clearCalls(), so a check on a single step should
 * clear it just before that step.
 */
#pragma once
// A platform host for tests and headless runs: it records every call as one line,
// "name(arg, arg)", and answers queries from public fields that the test sets.

#include <set>
#include <string>
#include <vector>

#include "platform/PlatformHost.h"

class RecordingPlatformHost : public PlatformHost {
public:
    // Answers.
    std::string myPackageName = "com.example.pastelia";
    std::string myPackageVersion = "1.0";
    std::string myOSVersion = "Test OS 1";
    std::string myModelName = "Test Model";
    std::string myApplicationLanguage = "ja";
    bool myTablet = false;
    bool myNetworkAvailable = true;
    // Starts empty, so a test has to insert the schemes it wants to count as installed.
    std::set<std::string> myInstalledSchemes;
    bool myWebViewVisible = false;
    bool myGameShared = false;

    // Lines stand in call order. Compare this list directly when the order between differently
    // named calls matters, since the helpers below filter by one name.
    std::vector<std::string> myCalls;

    // Calls whose line starts with `name` followed by "(".
    std::vector<std::string> callsNamed(const std::string& name) const;
    // The "(" in the match keeps longer names out: counting "initWebView" does not pick up
    // "initWebViewIcon(" or "initWebViewAds(".
    size_t countOf(const std::string& name) const { return callsNamed(name).size(); }
    bool wasCalled(const std::string& name) const { return countOf(name) > 0; }
    // Empties the log only; answers changed by the test stay as they are.
    void clearCalls() { myCalls.clear(); }

    std::string getPackageName() override;
    std::string getPackageVersion() override;
    std::string getOSVersion() override;
    std::string getModelName() override;
    std::string getApplicationLanguage() override;
    bool isTablet() override;
    bool isNetworkAvailable() override;
    bool isAppInstalled(const std::string& scheme) override;

    void initWebView() override;
    void preLoadUrl(const std::string& url) override;
    bool isWebViewVisible() override;
    void hideWebView() override;
    void openUrl(const std::string& url, bool flag) override;

    void initWebViewIcon() override;
    void showWebViewIcon() override;
    void hideWebViewIcon() override;
    void setWebViewGravity(int gravity) override;

    void initWebViewAds(int count, bool flag) override;
    void setWebViewAdsUrl(const std::string& url, int index) override;
    void setWebViewAdsSize(float width, float height, int index) override;
    void setWebViewAdsPos(float x, float y, int index) override;
    void showWebViewAds(int index) override;
    void hideWebViewAds(int index) override;

    // The cancel label comes before the OK label. All five parameters are strings, so swapped
    // arguments still compile.
    void showDialogAds(const std::string& title, const std::string& message,
                       const std::string& cancelLabel, const std::string& okLabel,
                       const std::string& url) override;
    void showAlertDialog(const std::string& message, const std::string& buttonLabel) override;
    void rateApp() override;
    void showGameReportMail() override;

    void initGameShare() override;
    void setGameShareInfo(const std::string& title, const std::string& text,
                          const std::string& link, const std::string& imageFile) override;
    void showGameShareTwitter() override;
    bool isGameShared() override;
    void resetGameShared() override;

    void initLeaderboard(const std::string& id, int value) override;

    void initAidSDK(const std::string& id) override;
    void startAidSDKLoading() override;
    void stopAidSDKLoading() override;
    void showAidSDKDialog() override;
    void initImobileFullScreen(const std::string& publisherId, const std::string& mediaId,
                               const std::string& spotId) override;
    void showImobileFullScreen(const std::string& spotId) override;
    void initAdfurikunInterstitial(const std::string& id) override;
    void initNendInterstitial(const std::string& apiKey, const std::string& spotId) override;
    // The spelling has to match the virtual in PlatformHost, because override turns a mismatch
    // into a compile error.
    void showNendFullBorad() override;
    void initChartBoost(const std::string& id, const std::string& signature) override;
    void showChartBoostInterstitial() override;
    void showAdStirAds(bool flag) override;

protected:
    // Appends one call line; subclasses that add behaviour still record.
    void record(const std::string& name, const std::vector<std::string>& arguments = {});
};
