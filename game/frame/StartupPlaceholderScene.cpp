/*
 * Builds a minimal standing scene: a background picture, a title and a back-key listener, all set
 * up once in init. Each time the layer enters, it sets which kinds of advertisement may show, and
 * from then on update passes the frame time to the advertisement manager.
 */
#include "frame/StartupPlaceholderScene.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/Scene.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "frame/Game.h"
#include "frame/Util.h"
#include "platform/AdvertisementManager.h"
#include "platform/CommonFunction.h"

engine::Scene* StartupPlaceholderScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(StartupPlaceholderScene::create());
    return scene;
}

StartupPlaceholderScene* StartupPlaceholderScene::create() {
    auto* layer = new StartupPlaceholderScene();
    // Until autorelease the layer belongs to this function alone, so a failed init has to delete
    // it here.
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool StartupPlaceholderScene::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    engine::Sprite* background = engine::Sprite::create("1_Main/bg_show_window.png");
    background->setPosition(Util::POINT_CENTER);
    // The background takes the lowest layer constant and the title LAYER_UI, so the title is drawn
    // over the picture.
    addChild(background, Util::LAYER_BG);

    const std::string font = Game::currentFontName();
    engine::Label* title = engine::Label::createWithTTF("Pastelia", font, 72.0f);
    title->setColor(engine::Color3B(120, 60, 40));
    title->setPosition(Util::POINT_CENTER + engine::Vec2(0.0f, 200.0f));
    addChild(title, Util::LAYER_UI);

    engine::EventListenerKeyboard* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [](engine::KeyCode key, engine::Event*) {
        // Every other key is ignored, and the back key acts on release, not on press.
        if (key != engine::KeyCode::BACK) {
            return;
        }
        CommonFunction* bridge = CommonFunction::getInstance();
        // An open web view takes the back key first: one press hides it, and only a press with no
        // web view visible brings up the dialog.
        if (bridge->isWebViewVisible()) {
            bridge->hideWebView();
        } else {
            bridge->showAidSDKDialog();
        }
    };
    engine::Director::getInstance().getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        keys, this);
    scheduleUpdate();
    return true;
}

void StartupPlaceholderScene::onEnter() {
    engine::Layer::onEnter();
    if (AdvertisementManager* ads = AdvertisementManager::getInstance()) {
        // Banners stay on and the other four kinds go off. This is done on entry rather than in
        // init, so the manager's switches are untouched while the layer is merely built.
        ads->setCanShowWebViewIconAds(false);
        ads->setcanShowIconAds(false);
        ads->setCanShowHouseAds(false);
        ads->setCanShowDialogAds(false);
        ads->setCanShowBannerAds(true);
    }
}

void StartupPlaceholderScene::update(float dt) {
    // The manager can be absent, here as in onEnter; the scene then runs without advertisements.
    if (AdvertisementManager* ads = AdvertisementManager::getInstance()) {
        ads->tick(dt, this);
    }
}
