#pragma once
// The application-wide singleton: the advertisement manager and the server login for the
// life of the process, the language's image suffix, font and localized recipe-screen images,
// and the time the farm's promotion was last dismissed. Made by GameApplication;
// `getInstance()` returns the one made last (nullptr before and after).

#include <array>
#include <cstdint>
#include <string>

#include "engine/base/Ref.h"

class AdvertisementManager;
class ApplicationLogin;

class Game {
public:
    static constexpr int LOCALIZED_IMAGE_COUNT = 35;
    static constexpr int TEXT_BUFFER_SIZE = 255;
    static constexpr const char* DEFAULT_FONT = "fonts/japanese.ttc";
    // Seconds between two showings of the promotion dialog, minus one.
    static constexpr int64_t PROMOTION_INTERVAL = 86399;

    static Game* getInstance();

    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Once, from launch, after the design resolution is set.
    void init();

    // 0 Japanese and other languages, 1 traditional Chinese, 2 simplified Chinese, 3 English.
    static int getLanguageType();
    // Takes the font, the image suffix, the localized images and the string table from the
    // language in force (init does it once; a language chosen before the main scene again).
    void applyLanguage();

    void showFBPromoteDialog();
    void showInterstitial(int kind);
    void showImobileInterstitial(int kind);
    void showNendInterstitial();

    const std::string& getLanguageSuffix() const { return myLanguageSuffix; }
    const std::string& getFontName() const { return myFontName; }
    // The font of the game's language, or the Japanese font while no game exists (the
    // start-up placeholder, tests of a single screen).
    static std::string currentFontName();
    // The localized path of a recipe-screen image by its base name ("btn_cook" →
    // "2_Recipe/btn_cook_cht.png"); an unknown base name is built the same way.
    std::string getLocalizedImage(const std::string& baseName) const;
    const std::array<std::string, LOCALIZED_IMAGE_COUNT>& getLocalizedImages() const {
        return myLocalizedImages;
    }
    AdvertisementManager* getAdManager() const { return myAdManager.get(); }
    ApplicationLogin* getLogin() const { return myLogin.get(); }

    // Calendar seconds; setting it also saves KEY_FDN_LASTTIME.
    int64_t getFdnLastTime() const { return myFdnLastTime; }
    void setFdnLastTime(int64_t seconds);

    // The base names of the localized images, in their fixed order.
    static const std::array<const char*, LOCALIZED_IMAGE_COUNT>& localizedImageBases();

private:
    void initPlatform();
    void initAdvertising();
    void initFdnLastTime();
    void buildLocalizedImages();

    engine::Ptr<ApplicationLogin> myLogin;
    engine::Ptr<AdvertisementManager> myAdManager;
    std::array<std::string, LOCALIZED_IMAGE_COUNT> myLocalizedImages;
    std::string myLanguageSuffix;
    std::string myFontName = DEFAULT_FONT;
    int64_t myFdnLastTime = 0;
    std::array<char, TEXT_BUFFER_SIZE> TEXT_BUFFER{};
};
