#include "host/demo/DemoScene.h"

#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Repeat.h"
#include "host/demo/ColorPanel.h"

namespace host {

namespace {

const engine::Color3B CREAM(255, 244, 236);
const engine::Color3B ROSE(240, 150, 180);
const engine::Color3B CARAMEL(214, 150, 84);

}  // namespace

DemoScene* DemoScene::create() {
    auto* scene = new DemoScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool DemoScene::init() {
    if (!engine::Scene::init()) {
        return false;
    }
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();

    addChild(ColorPanel::create(CREAM, visible), -1);

    auto* header = ColorPanel::create(ROSE, engine::Size(visible.width, 120.0f));
    header->setPosition(0.0f, visible.height - 120.0f);
    addChild(header);

    // The turning sweet: an action that runs forever.
    auto* sweet = ColorPanel::create(CARAMEL, engine::Size(140.0f, 140.0f));
    sweet->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    sweet->setPosition(visible.width * 0.5f, visible.height * 0.5f);
    sweet->runAction(engine::RepeatForever::create(engine::RotateBy::create(4.0f, 360.0f)));
    addChild(sweet, 1, TAG_SWEET);
    return true;
}

void DemoScene::buttonCallback() { ++myTapCount; }

}  // namespace host
