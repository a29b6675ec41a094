/*
 * Brings up the game's services at launch and keeps what depends on the language. init runs the
 * host bridge, advertising and login, then the saved farm time, the promotion dialog and the
 * language assets. applyLanguage can run again later and replaces the font, suffix and image paths
 * together. Two kinds of test decide by language: isJapanese looks at the device and chooses the
 * ad services and the promotion, while the assets follow the language type, which a chosen edition
 * can override. The farm time is kept through the signed DataManager, the dialog time directly in
 * UserDefault.
 */
#include "frame/Game.h"

#include <cinttypes>
#include <cstdlib>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/services/UserDefault.h"
#include "frame/BuildSettings.h"
#include "frame/DataManager.h"
#include "frame/Language.h"
#include "frame/LocalizedString.h"
#include "frame/StringTable.h"
#include "frame/Util.h"
#include "platform/AdvertisementManager.h"
#include "platform/ApplicationLogin.h"
#include "platform/CommonFunction.h"

namespace {

Game* theInstance = nullptr;

const char* const KEY_FDN_LASTTIME = "KEY_FDN_LASTTIME";
const char* const DIALOG_FB_LAST_TIME = "DIALOG_FB_LAST_TIME";

}  // namespace

Game* Game::getInstance() {
    return theInstance;
}

std::string Game::currentFontName() {
    return theInstance ? theInstance->getFontName() : std::string(DEFAULT_FONT);
}

Game::Game() {
    // The newest Game takes over the global pointer, even if an older one is still alive.
    theInstance = this;
}

Game::~Game() {
    // Only the Game that is still current clears the pointer, so destroying an older one leaves
    // the newer one reachable.
    if (theInstance == this) {
        theInstance = nullptr;
    }
}

const std::array<const char*, Game::LOCALIZED_IMAGE_COUNT>& Game::localizedImageBases() {
    // The position in this list is also the index into myLocalizedImages, so reordering it changes
    // which path each index gives. Keep LOCALIZED_IMAGE_COUNT equal to the number of names: with
    // too few, the array still compiles but ends in null pointers, from which buildLocalizedImages
    // cannot make a string.
    static const std::array<const char*, LOCALIZED_IMAGE_COUNT> bases = {"btn_close",
                                                                         "btn_cook",
                                                                         "btn_cookingstart",
                                                                         "btn_drink_off",
                                                                         "btn_drink_on",
                                                                         "btn_fry_off",
                                                                         "btn_fry_on",
                                                                         "btn_evaluate",
                                                                         "btn_method1_4s",
                                                                         "btn_method1",
                                                                         "btn_method2_4s",
                                                                         "btn_method2",
                                                                         "btn_method3_4s",
                                                                         "btn_method3",
                                                                         "btn_method4_4s",
                                                                         "btn_method4",
                                                                         "btn_method5_4s",
                                                                         "btn_method5",
                                                                         "btn_recipe_create_off",
                                                                         "btn_recipe_create_on",
                                                                         "btn_recipe_learn_off",
                                                                         "btn_recipe_learn_on",
                                                                         "btn_recipeconfirmation",
                                                                         "btn_retry",
                                                                         "btn_unused_off",
                                                                         "btn_unused_on",
                                                                         "cook_dialog",
                                                                         "cook_failure",
                                                                         "display_number",
                                                                         "foodstuff_shortage",
                                                                         "obj_cookmethod_select",
                                                                         "obj_foodselect",
                                                                         "obj_recipe",
                                                                         "tx_finish",
                                                                         "tx_recipe_complete"};
    return bases;
}

int Game::getLanguageType() {
    return Language::getLanguageType();
}

void Game::init() {
    myLanguageSuffix.clear();
    TEXT_BUFFER.fill(0);
    Util::init();
    initPlatform();
    initAdvertising();
    initFdnLastTime();
    CommonFunction* bridge = CommonFunction::getInstance();
    // This asks for the device language, not the edition: a Japanese device set to the English
    // edition still skips Chartboost.
    if (!Language::isJapanese()) {
        bridge->initChartBoost(BuildSettings::CHARTBOOST_APP_ID,
                               BuildSettings::CHARTBOOST_APP_SIGNATURE);
    }
    showFBPromoteDialog();
    applyLanguage();
    engine::Log::info("Device model: %s", bridge->getModelName().c_str());
}

void Game::initPlatform() {
    CommonFunction* bridge = CommonFunction::getInstance();
    bridge->initWebView();
    bridge->initGameShare();
    bridge->setGameShareInfo(BuildSettings::SHARE_TITLE, BuildSettings::SHARE_TEXT,
                             BuildSettings::SHARE_LINK, BuildSettings::SHARE_IMAGE);
    bridge->initAidSDK(BuildSettings::AID_SDK_APP_ID);
}

void Game::initAdvertising() {
    CommonFunction* bridge = CommonFunction::getInstance();
    // The manager has to exist before the login, whose init receives it as a raw pointer. The
    // three switches are set before the login starts.
    myAdManager = AdvertisementManager::create();
    myAdManager->setcanShowIconAds(false);
    myAdManager->setCanShowBannerAds(true);
    myAdManager->setCanShowWebViewIconAds(false);

    myLogin = ApplicationLogin::create();
    myLogin->init(myAdManager.get());
    myLogin->login();
    // The game keeps no leaderboard of its own: it only sets up the host's.
    bridge->initLeaderboard(BuildSettings::LEADERBOARD_ID, 1);

    if (Language::isJapanese()) {
        myAdManager->setAdstir(BuildSettings::ADSTIR_MEDIA_ID, BuildSettings::ADSTIR_FRAME_NO, 100);
    }
    bridge->initImobileFullScreen(BuildSettings::IMOBILE_PUBLISHER_ID,
                                  BuildSettings::IMOBILE_MEDIA_ID, BuildSettings::IMOBILE_SPOT_ID);
    bridge->initAdfurikunInterstitial(BuildSettings::ADFURIKUN_APP_ID);
    bridge->initNendInterstitial(BuildSettings::NEND_API_KEY, BuildSettings::NEND_SPOT_ID);
    // The localized text holds the address without its scheme, which is added here before the page
    // is loaded ahead of use.
    bridge->preLoadUrl(
        DataManager::formatString("http://%s", LocalizedString("MOREAPP_URL_AND").c_str()));

    bridge->initWebViewAds(1, Util::POINT_SCREEN.x, Util::POINT_SCREEN.y, false);
    bridge->setWebViewAdsUrl(0, BuildSettings::NATIVE_AD_PAGE_URL);
    bridge->setWebViewAdsSize(0, 200.0f, 240.0f);
    // The vertical position is 140 below the screen value: with POINT_SCREEN.y at 480 it is 340.
    // The page is set up completely and then hidden, so launch does not show it.
    bridge->setWebViewAdsPos(0, 110.0f, Util::POINT_SCREEN.y - 140.0f);
    bridge->hideWebViewAds(0);
}

void Game::initFdnLastTime() {
    const std::string saved = DataManager::getInstance()->loadData(KEY_FDN_LASTTIME, "");
    // Empty means that nothing was saved or that the signature did not match, since loadData
    // returns the default in both cases. The time then starts from now and is saved at once, so
    // the next launch finds it.
    if (saved.empty()) {
        setFdnLastTime(engine::Clock::calendarSeconds());
    } else {
        // The time is kept as decimal text because DataManager has no 64-bit integer overload.
        myFdnLastTime = std::strtoll(saved.c_str(), nullptr, 10);
    }
}

void Game::setFdnLastTime(int64_t seconds) {
    myFdnLastTime = seconds;
    DataManager::getInstance()->saveData(
        KEY_FDN_LASTTIME, DataManager::formatString("%lli", static_cast<long long>(seconds)));
}

void Game::applyLanguage() {
    myFontName = Language::getFontName();
    // The suffix must be set before buildLocalizedImages, which puts it into each path; the other
    // way round the images would keep the previous language.
    myLanguageSuffix = Language::getImageSuffix();
    buildLocalizedImages();
    // Texts held for the previous language are dropped here, so a change of language does not
    // leave old strings in the table.
    StringTable::getInstance().clear();
}

void Game::buildLocalizedImages() {
    for (size_t i = 0; i < myLocalizedImages.size(); ++i) {
        myLocalizedImages[i] = getLocalizedImage(localizedImageBases()[i]);
    }
}

std::string Game::getLocalizedImage(const std::string& baseName) const {
    // Japanese has an empty suffix, giving "2_Recipe/btn_cook.png", while English gives
    // "2_Recipe/btn_cook_en.png".
    return "2_Recipe/" + baseName + myLanguageSuffix + ".png";
}

void Game::showFBPromoteDialog() {
    // Japanese devices leave before the stored time is read or changed.
    if (Language::isJapanese()) {
        return;
    }
    const std::string message = LocalizedString("MSG_FB");
    const std::string cancel = LocalizedString("CANCEL_TEXT");
    const std::string ok = LocalizedString("TXT_OK");
    const std::string link = LocalizedString("LINK_FB");
    engine::UserDefault& store = engine::UserDefault::getInstance();
    const int64_t now = engine::Clock::calendarSeconds();
    // The strict comparison asks for a full day: after a showing at 1000000, a call at 1086399 has
    // a difference of 86399 and shows nothing, while 1086400 shows the dialog. A device with no
    // stored time reads 0 and so passes on the first call.
    if (now - store.getInteger64ForKey(DIALOG_FB_LAST_TIME, 0) > PROMOTION_INTERVAL) {
        CommonFunction::getInstance()->showDialogAds("Lumoria Tech.", message, cancel, ok, link);
        // The time counts from the showing, whatever the player answers, and is flushed at once so
        // that a restart does not bring the dialog back the same day.
        store.setInteger64ForKey(DIALOG_FB_LAST_TIME, now);
        store.flush();
    }
}

void Game::showInterstitial(int kind) {
    // The manager is null until init has run, so an earlier request does nothing.
    if (myAdManager) {
        myAdManager->showInterstitial(true, kind);
    }
}

void Game::showImobileInterstitial(int kind) {
    // This and showNendInterstitial go through the shared manager; the name picks no network here,
    // only the kind is passed on.
    showInterstitial(kind);
}

void Game::showNendInterstitial() {
    showInterstitial(0);
}
