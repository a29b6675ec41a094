/*
 * Turns the host's launch, background and foreground calls into steps of the game. Launch prepares
 * the screen, files, fonts and language before Game::init uses them, and only then builds the
 * first scene. Background and foreground mirror each other for animation, sound and the AID SDK,
 * and reach the main scene through optional hooks.
 */
#include "frame/GameApplication.h"

#include "engine/base/FileUtils.h"
#include "engine/core/Director.h"
#include "frame/AudioManager.h"
#include "frame/FontFaces.h"
#include "frame/Game.h"
#include "frame/LanguageChoice.h"
#include "frame/MainSceneHooks.h"
#include "frame/SplashScene.h"
#include "platform/CommonFunction.h"

namespace {

GameApplication* theInstance = nullptr;

}  // namespace

GameApplication* GameApplication::getInstance() {
    return theInstance;
}

// Game exists from construction, but its services wait for init at launch.
GameApplication::GameApplication() : myGame(std::make_unique<Game>()) {
    theInstance = this;
}

GameApplication::~GameApplication() {
    if (theInstance == this) {
        theInstance = nullptr;
    }
}

bool GameApplication::didFinishLaunching() {
    // The host made the window (titled "Pastelia") before launching; nothing to create here.
    engine::Director& director = engine::Director::getInstance();
    CommonFunction* bridge = CommonFunction::getInstance();
    director.setDesignResolutionSize(640.0f, 960.0f,
                                     bridge->isTablet() ? engine::ResolutionPolicy::FIXED_HEIGHT
                                                        : engine::ResolutionPolicy::FIXED_WIDTH);
    director.setAnimationInterval(1.0 / 60.0);
    engine::FileUtils::getInstance().setSearchPaths({"hd"});
    FontFaces::registerAll();
    // Must precede init, whose applyLanguage takes the language in force at that moment.
    LanguageChoice::applyAtLaunch();

    myGame->init();

    engine::Scene* splash = SplashScene::scene();
    bridge->startAidSDKLoading();
    director.runWithScene(splash);
    return true;
}

void GameApplication::didEnterBackground() {
    engine::Director::getInstance().stopAnimation();
    AudioManager::pauseSound();
    CommonFunction::getInstance()->stopAidSDKLoading();
    // An unset hook is skipped, so leaving the game without one saves nothing here.
    if (MainSceneHooks::get().saveGame) {
        MainSceneHooks::get().saveGame();
    }
}

void GameApplication::willEnterForeground() {
    engine::Director::getInstance().startAnimation();
    AudioManager::resumeSound();
    CommonFunction::getInstance()->startAidSDKLoading();
    MainSceneHooks& hooks = MainSceneHooks::get();
    if (hooks.checkSellBackFromBackground) {
        hooks.checkSellBackFromBackground();
    }
    if (hooks.setReturnFlag) {
        hooks.setReturnFlag();
    }
    myGame->showFBPromoteDialog();
}
