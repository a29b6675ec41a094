/*
 * Imitates a platform by writing actions down as text instead of performing them. An action turns
 * its arguments into strings with textOf, and record() joins them into one line appended to
 * myCalls, which callsNamed() later searches by operation name. Queries answer from member fields
 * and, apart from isAppInstalled, leave no line. Hiding the web view and resetting the shared
 * state also clear the field behind the matching query, so later answers agree with the log.
 */
#include "platform/RecordingPlatformHost.h"

#include <cstdio>

namespace {

// Strings are passed to record() directly, not through textOf: a string literal given to textOf
// would convert to bool and come out as "true".
std::string textOf(bool value) {
    return value ? "true" : "false";
}

std::string textOf(int value) {
    return std::to_string(value);
}

// %g keeps six significant digits and drops trailing zeros: 320.0f becomes "320" and 0.5f becomes
// "0.5", while 1234567.0f becomes "1.23457e+06". Expected lines must use this form. The longest
// results are far below 32 characters.
std::string textOf(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

// Builds lines such as "setWebViewAdsUrl(a, 2)", or "rateApp()" when there are no arguments. Text
// is neither quoted nor escaped, so an argument containing ", " looks like two. Lines are kept in
// call order.
void RecordingPlatformHost::record(const std::string& name,
                                   const std::vector<std::string>& arguments) {
    std::string line = name + "(";
    for (size_t i = 0; i < arguments.size(); ++i) {
        line += (i ? ", " : "") + arguments[i];
    }
    myCalls.push_back(line + ")");
}

// Returns copies in call order, or an empty vector when the operation was not called.
std::vector<std::string> RecordingPlatformHost::callsNamed(const std::string& name) const {
    std::vector<std::string> found;
    // The bracket ends the name; without it, "initWebView" would also match "initWebViewIcon()"
    // and "initWebViewAds(2, true)".
    const std::string prefix = name + "(";
    for (const std::string& call : myCalls) {
        // compare() shortens the range for a call shorter than the prefix, so such a call is
        // simply unequal.
        if (call.compare(0, prefix.size(), prefix) == 0) {
            found.push_back(call);
        }
    }
    return found;
}

// This and the other device facts are answered without a line, so reading them does not disturb a
// comparison of the log.
std::string RecordingPlatformHost::getPackageName() {
    return myPackageName;
}

std::string RecordingPlatformHost::getPackageVersion() {
    return myPackageVersion;
}

std::string RecordingPlatformHost::getOSVersion() {
    return myOSVersion;
}

std::string RecordingPlatformHost::getModelName() {
    return myModelName;
}

std::string RecordingPlatformHost::getApplicationLanguage() {
    return myApplicationLanguage;
}

bool RecordingPlatformHost::isTablet() {
    return myTablet;
}

bool RecordingPlatformHost::isNetworkAvailable() {
    return myNetworkAvailable;
}

// Recorded although it is a query, so the log shows which schemes were asked for. The match is
// exact, and an unlisted scheme gives false.
bool RecordingPlatformHost::isAppInstalled(const std::string& scheme) {
    record("isAppInstalled", {scheme});
    return myInstalledSchemes.count(scheme) > 0;
}

void RecordingPlatformHost::initWebView() {
    record("initWebView");
}

void RecordingPlatformHost::preLoadUrl(const std::string& url) {
    record("preLoadUrl", {url});
}

bool RecordingPlatformHost::isWebViewVisible() {
    return myWebViewVisible;
}

// Clears the flag as well, so isWebViewVisible() answers false afterwards.
void RecordingPlatformHost::hideWebView() {
    record("hideWebView");
    myWebViewVisible = false;
}

// Leaves myWebViewVisible alone: opening a page does not by itself make the web view count as
// visible.
void RecordingPlatformHost::openUrl(const std::string& url, bool flag) {
    record("openUrl", {url, textOf(flag)});
}

void RecordingPlatformHost::initWebViewIcon() {
    record("initWebViewIcon");
}

void RecordingPlatformHost::showWebViewIcon() {
    record("showWebViewIcon");
}

void RecordingPlatformHost::hideWebViewIcon() {
    record("hideWebViewIcon");
}

void RecordingPlatformHost::setWebViewGravity(int gravity) {
    record("setWebViewGravity", {textOf(gravity)});
}

// Calls through the bridge arrive without width and height, so the line holds just the count and
// the flag.
void RecordingPlatformHost::initWebViewAds(int count, bool flag) {
    record("initWebViewAds", {textOf(count), textOf(flag)});
}

void RecordingPlatformHost::setWebViewAdsUrl(const std::string& url, int index) {
    record("setWebViewAdsUrl", {url, textOf(index)});
}

// Logged in the host's order, index last: the bridge call setWebViewAdsSize(1, 320, 50) appears as
// "setWebViewAdsSize(320, 50, 1)".
void RecordingPlatformHost::setWebViewAdsSize(float width, float height, int index) {
    record("setWebViewAdsSize", {textOf(width), textOf(height), textOf(index)});
}

void RecordingPlatformHost::setWebViewAdsPos(float x, float y, int index) {
    record("setWebViewAdsPos", {textOf(x), textOf(y), textOf(index)});
}

void RecordingPlatformHost::showWebViewAds(int index) {
    record("showWebViewAds", {textOf(index)});
}

void RecordingPlatformHost::hideWebViewAds(int index) {
    record("hideWebViewAds", {textOf(index)});
}

// An empty text still keeps its place: an empty message gives "showDialogAds(title, , cancel, ok,
// url)" for those sample values.
void RecordingPlatformHost::showDialogAds(const std::string& title, const std::string& message,
                                          const std::string& cancelLabel,
                                          const std::string& okLabel, const std::string& url) {
    record("showDialogAds", {title, message, cancelLabel, okLabel, url});
}

void RecordingPlatformHost::showAlertDialog(const std::string& message,
                                            const std::string& buttonLabel) {
    record("showAlertDialog", {message, buttonLabel});
}

void RecordingPlatformHost::rateApp() {
    record("rateApp");
}

void RecordingPlatformHost::showGameReportMail() {
    record("showGameReportMail");
}

void RecordingPlatformHost::initGameShare() {
    record("initGameShare");
}

void RecordingPlatformHost::setGameShareInfo(const std::string& title, const std::string& text,
                                             const std::string& link,
                                             const std::string& imageFile) {
    record("setGameShareInfo", {title, text, link, imageFile});
}

// Does not set myGameShared, so a recorded share leaves isGameShared() unchanged.
void RecordingPlatformHost::showGameShareTwitter() {
    record("showGameShareTwitter");
}

bool RecordingPlatformHost::isGameShared() {
    return myGameShared;
}

// The line is added even when the flag was already false, so repeated resets can be counted.
void RecordingPlatformHost::resetGameShared() {
    record("resetGameShared");
    myGameShared = false;
}

void RecordingPlatformHost::initLeaderboard(const std::string& id, int value) {
    record("initLeaderboard", {id, textOf(value)});
}

void RecordingPlatformHost::initAidSDK(const std::string& id) {
    record("initAidSDK", {id});
}

void RecordingPlatformHost::startAidSDKLoading() {
    record("startAidSDKLoading");
}

void RecordingPlatformHost::stopAidSDKLoading() {
    record("stopAidSDKLoading");
}

void RecordingPlatformHost::showAidSDKDialog() {
    record("showAidSDKDialog");
}

void RecordingPlatformHost::initImobileFullScreen(const std::string& publisherId,
                                                  const std::string& mediaId,
                                                  const std::string& spotId) {
    record("initImobileFullScreen", {publisherId, mediaId, spotId});
}

void RecordingPlatformHost::showImobileFullScreen(const std::string& spotId) {
    record("showImobileFullScreen", {spotId});
}

void RecordingPlatformHost::initAdfurikunInterstitial(const std::string& id) {
    record("initAdfurikunInterstitial", {id});
}

void RecordingPlatformHost::initNendInterstitial(const std::string& apiKey,
                                                 const std::string& spotId) {
    record("initNendInterstitial", {apiKey, spotId});
}

void RecordingPlatformHost::showNendFullBorad() {
    record("showNendFullBorad");
}

void RecordingPlatformHost::initChartBoost(const std::string& id, const std::string& signature) {
    record("initChartBoost", {id, signature});
}

void RecordingPlatformHost::showChartBoostInterstitial() {
    record("showChartBoostInterstitial");
}

// The flag appears as a word, giving "showAdStirAds(true)" or "showAdStirAds(false)".
void RecordingPlatformHost::showAdStirAds(bool flag) {
    record("showAdStirAds", {textOf(flag)});
}
