/*
 * Passes platform requests on to one replaceable host object. Each forwarding method resolves its
 * target through host() at the moment of the call, so it needs no null check of its own, and a
 * change made by setHost() applies from the next call on. Results are not cached: the pointer to
 * the host is the only state kept here. Most bodies hand their arguments over as they come; those
 * of the web ad panels also reorder or drop some.
 */
#include "platform/CommonFunction.h"

#include <cstdint>

#include "platform/PlatformHost.h"

namespace {

// A plain PlatformHost, whose own defaults serve as the behaviour without a platform. Being a
// function-local static, it is built on first use and so does not depend on the initialisation
// order of other globals.
PlatformHost& fallbackHost() {
    static PlatformHost host;
    return host;
}

}  // namespace

CommonFunction* CommonFunction::getInstance() {
    static CommonFunction instance;
    return &instance;
}

// Only the pointer is stored, so a host must be uninstalled with nullptr before it is destroyed;
// otherwise the next forwarded call would go through a dangling pointer.
void CommonFunction::setHost(PlatformHost* host) {
    myHost = host;
}

// Null when nothing is installed: the fallback is not revealed here, so a caller can tell the two
// cases apart.
PlatformHost* CommonFunction::getHost() const {
    return myHost;
}

PlatformHost& CommonFunction::host() const {
    return myHost ? *myHost : fallbackHost();
}

std::string CommonFunction::getPackageName() {
    return host().getPackageName();
}

std::string CommonFunction::getPackageVersion() {
    return host().getPackageVersion();
}

std::string CommonFunction::getOSVersion() {
    return host().getOSVersion();
}

std::string CommonFunction::getModelName() {
    return host().getModelName();
}

std::string CommonFunction::getApplicationLanguage() {
    return host().getApplicationLanguage();
}

bool CommonFunction::isTablet() {
    return host().isTablet();
}

bool CommonFunction::isNetworkAvailable() {
    return host().isNetworkAvailable();
}

bool CommonFunction::isAppInstalled(const std::string& scheme) {
    return host().isAppInstalled(scheme);
}

// The count passes through without narrowing: 2147483648, one more than a signed 32-bit integer
// holds, arrives unchanged.
int64_t CommonFunction::getCurrentTime() {
    return host().getCurrentTime();
}

void CommonFunction::initWebView() {
    host().initWebView();
}

void CommonFunction::preLoadUrl(const std::string& url) {
    host().preLoadUrl(url);
}

bool CommonFunction::isWebViewVisible() {
    return host().isWebViewVisible();
}

void CommonFunction::hideWebView() {
    host().hideWebView();
}

void CommonFunction::openUrl(const std::string& url, bool flag) {
    host().openUrl(url, flag);
}

void CommonFunction::initWebViewIcon() {
    host().initWebViewIcon();
}

void CommonFunction::showWebViewIcon() {
    host().showWebViewIcon();
}

void CommonFunction::hideWebViewIcon() {
    host().hideWebViewIcon();
}

void CommonFunction::setWebViewGravity(int gravity) {
    host().setWebViewGravity(gravity);
}

// The host's operation takes no dimensions, so width and height end here; sizes reach it per panel
// through setWebViewAdsSize().
void CommonFunction::initWebViewAds(int count, float /*width*/, float /*height*/, bool flag) {
    host().initWebViewAds(count, flag);
}

void CommonFunction::setWebViewAdsUrl(int index, const std::string& url) {
    host().setWebViewAdsUrl(url, index);
}

// The host wants the index last. All three parameters are numbers, so a call in the wrong order
// would still compile: (2, 320, 50) must go out as (320, 50, 2), or panel 50 would be given the
// size 2 by 320.
void CommonFunction::setWebViewAdsSize(int index, float width, float height) {
    host().setWebViewAdsSize(width, height, index);
}

void CommonFunction::setWebViewAdsPos(int index, float x, float y) {
    host().setWebViewAdsPos(x, y, index);
}

void CommonFunction::showWebViewAds(int index) {
    host().showWebViewAds(index);
}

void CommonFunction::hideWebViewAds(int index) {
    host().hideWebViewAds(index);
}

void CommonFunction::showDialogAds(const std::string& title, const std::string& message,
                                   const std::string& cancelLabel, const std::string& okLabel,
                                   const std::string& url) {
    host().showDialogAds(title, message, cancelLabel, okLabel, url);
}

void CommonFunction::showAlertDialog(const std::string& message, const std::string& buttonLabel) {
    host().showAlertDialog(message, buttonLabel);
}

void CommonFunction::rateApp() {
    host().rateApp();
}

void CommonFunction::showGameReportMail() {
    host().showGameReportMail();
}

void CommonFunction::initGameShare() {
    host().initGameShare();
}

void CommonFunction::setGameShareInfo(const std::string& title, const std::string& text,
                                      const std::string& link, const std::string& imageFile) {
    host().setGameShareInfo(title, text, link, imageFile);
}

void CommonFunction::showGameShareTwitter() {
    host().showGameShareTwitter();
}

bool CommonFunction::isGameShared() {
    return host().isGameShared();
}

void CommonFunction::resetGameShared() {
    host().resetGameShared();
}

void CommonFunction::initLeaderboard(const std::string& id, int value) {
    host().initLeaderboard(id, value);
}

void CommonFunction::initAidSDK(const std::string& id) {
    host().initAidSDK(id);
}

void CommonFunction::startAidSDKLoading() {
    host().startAidSDKLoading();
}

void CommonFunction::stopAidSDKLoading() {
    host().stopAidSDKLoading();
}

void CommonFunction::showAidSDKDialog() {
    host().showAidSDKDialog();
}

// All three arguments are strings, so the compiler cannot catch two swapped ones; the order must
// match PlatformHost.
void CommonFunction::initImobileFullScreen(const std::string& publisherId,
                                           const std::string& mediaId, const std::string& spotId) {
    host().initImobileFullScreen(publisherId, mediaId, spotId);
}

void CommonFunction::showImobileFullScreen(const std::string& spotId) {
    host().showImobileFullScreen(spotId);
}

void CommonFunction::initAdfurikunInterstitial(const std::string& id) {
    host().initAdfurikunInterstitial(id);
}

void CommonFunction::initNendInterstitial(const std::string& apiKey, const std::string& spotId) {
    host().initNendInterstitial(apiKey, spotId);
}

void CommonFunction::showNendFullBorad() {
    host().showNendFullBorad();
}

void CommonFunction::initChartBoost(const std::string& id, const std::string& signature) {
    host().initChartBoost(id, signature);
}

void CommonFunction::showChartBoostInterstitial() {
    host().showChartBoostInterstitial();
}

void CommonFunction::showAdStirAds(bool flag) {
    host().showAdStirAds(flag);
}
