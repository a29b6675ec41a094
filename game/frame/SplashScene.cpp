#include "frame/SplashScene.h"

#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "frame/Game.h"
#include "frame/Language.h"
#include "frame/LanguageChoice.h"
#include "frame/LanguageChoicePanel.h"
#include "frame/MainSceneHooks.h"
#include "frame/StartupPlaceholderScene.h"
#include "frame/Util.h"

engine::Scene* SplashScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(SplashScene::create());
    return scene;
}

// A layer whose init() fails is deleted by hand, because it has not yet been handed over with
// autorelease().
SplashScene* SplashScene::create() {
    auto* layer = new SplashScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool SplashScene::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    engine::Sprite* splash = engine::Sprite::create(SPLASH_IMAGE);
    splash->setPosition(Util::POINT_CENTER);
    addChild(splash, 0);
    runAction(engine::Sequence::create(engine::DelayTime::create(SHOW_SECONDS),
                                       engine::CallFunc::create([this] { afterSplash(); })));
    return true;
}

void SplashScene::onExit() {
    engine::Layer::onExit();
    // The sprite keeps the texture while this layer lives; once both go, so do its pixels
    // and every renderer's copy of them (a full-screen image, 30 MB at 3840x2160).
    engine::TextureCache::getInstance().removeTextureForKey(SPLASH_IMAGE);
}

void SplashScene::afterSplash() {
    if (!LanguageChoice::isNeeded()) {
        gotoMain();
        return;
    }
    // The game's language decides every image, font and catalog text of the main scene, so
    // it is chosen before the main scene is made.
    myLanguageChoice = LanguageChoicePanel::create(
        LanguageChoicePanel::Use::FirstStart,
        [](const std::string& edition) {
            LanguageChoice::save(edition);
            Language::setEdition(edition);
            if (Game* game = Game::getInstance()) {
                game->applyLanguage();
            }
        },
        [this] { gotoMain(); });
    addChild(myLanguageChoice, LANGUAGE_CHOICE_Z);
}

void SplashScene::gotoMain() {
    const MainSceneHooks& hooks = MainSceneHooks::get();
    // An unset hook and a hook that returns null both leave next null, so one test below covers
    // both.
    engine::Scene* next = hooks.createScene ? hooks.createScene() : nullptr;
    if (!next) {
        next = StartupPlaceholderScene::scene();
    }
    engine::Director::getInstance().replaceScene(next, FADE_SECONDS);
}
