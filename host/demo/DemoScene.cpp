/*
 * Builds a shop front once, in init, from the director's visible size, and afterwards changes it
 * only through actions and taps. The header, sweets and welcome text are measured down from the
 * top edge, the counter and buttons up from the bottom, so extra height opens up between the two
 * groups. A tap on the button reaches the scene through the menu item's callback, which updates
 * the count, its label and the button's animation.
 */
#include "host/demo/DemoScene.h"

#include <string>

#include "engine/core/ActionEase.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Menu.h"
#include "engine/core/Repeat.h"
#include "engine/core/Sequence.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/MenuItemSprite.h"
#include "engine/render/Sprite.h"
#include "host/demo/DemoArt.h"

namespace host {

namespace {

using engine::Color3B;
using engine::Color4B;

const Color4B CREAM(255, 246, 238, 255);
const Color4B ROSE(240, 150, 182, 255);
const Color4B ROSE_DARK(196, 96, 134, 255);
const Color3B COCOA(96, 58, 40);
constexpr float HEADER_HEIGHT = 120.0f;

// Without a texture the result is a blank sprite, so the callers can place and add it without a
// check.
engine::Sprite* spriteOf(engine::Texture2D* texture) {
    return texture != nullptr ? engine::Sprite::createWithTexture(texture)
                              : engine::Sprite::create();
}

engine::Label* textLabel(const std::string& text, float size, const engine::Size& box = {},
                         engine::TextHAlignment align = engine::TextHAlignment::CENTER) {
    return engine::Label::createWithSystemFont(text, "", size, box, align,
                                               engine::TextVAlignment::TOP);
}

std::string counterText(int taps) {
    return "タップ " + std::to_string(taps) + " 回";
}

}  // namespace

// Ownership passes to the autorelease pool only after init succeeds; before that a failure is
// deleted by hand.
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
    // Order -1 keeps the background behind the header and macarons, which are added at the default
    // order.
    addChild(engine::LayerColor::create(CREAM), -1);
    addHeader(visible);
    addSweets(visible);
    addWelcome(visible);
    addButtons(visible);
    return true;
}

void DemoScene::addHeader(const engine::Size& visible) {
    auto* header = engine::LayerColor::create(ROSE, visible.width, HEADER_HEIGHT);
    header->setPosition(0.0f, visible.height - HEADER_HEIGHT);
    addChild(header);
    auto* title = textLabel("Pastelia  パステリア", 44.0f);
    title->setColor(Color3B::WHITE);
    title->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    // Relative to the header, not the scene: half of its 120 units of height centres the title.
    title->setPosition(visible.width * 0.5f, HEADER_HEIGHT * 0.5f);
    header->addChild(title);
}

void DemoScene::addSweets(const engine::Size& visible) {
    // Three macarons in a row.
    const Color4B fills[] = {{248, 190, 210, 255}, {180, 230, 200, 255}, {255, 236, 150, 255}};
    const Color4B rims[] = {{214, 120, 156, 255}, {100, 170, 130, 255}, {214, 176, 70, 255}};
    // With a visible size of 640 by 960 this is 760, and the macarons stand at x = 160, 320 and
    // 480.
    const float y = visible.height - HEADER_HEIGHT - 80.0f;
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* macaron = spriteOf(DemoArt::disc(110, fills[i], rims[i]));
        macaron->setPosition(visible.width * (0.25f + 0.25f * static_cast<float>(i)), y);
        addChild(macaron);
    }

    engine::Sprite* cake =
        spriteOf(DemoArt::roundedBox(130, 130, 26, {246, 200, 140, 255}, {176, 110, 60, 255}));
    cake->setPosition(visible.width * 0.5f, y - 150.0f);
    // One full turn in 4 seconds ends at the angle it began with, so the repeats join without a
    // jump.
    cake->runAction(engine::RepeatForever::create(engine::RotateBy::create(4.0f, 360.0f)));
    addChild(cake, 1, TAG_CAKE);
}

void DemoScene::addWelcome(const engine::Size& visible) {
    // A long Japanese text in a box: it must wrap without a line starting with 。、」！
    // or ending with 「.
    engine::Label* welcome = textLabel(
        "いらっしゃいませ！パステリアは、季節の果物と焼きたての生地でお菓子を作る小さなお店です。"
        "「今日のおすすめ」は苺のタルト。ゆっくり選んでくださいね。",
        28.0f, engine::Size(520.0f, 0.0f), engine::TextHAlignment::LEFT);
    welcome->setColor(COCOA);
    // Anchored at the top so that further wrapped lines run downward, away from the cake; the text
    // starts 115 units below the cake's position (345 - 80 - 150).
    welcome->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_TOP);
    welcome->setPosition(visible.width * 0.5f, visible.height - HEADER_HEIGHT - 345.0f);
    addChild(welcome, 0, TAG_WELCOME);
}

void DemoScene::addButtons(const engine::Size& visible) {
    engine::Sprite* normal = spriteOf(DemoArt::roundedBox(300, 90, 24, ROSE, ROSE_DARK));
    // Same size as the normal image, with the rim colour as its fill, so the press darkens the
    // button without moving its outline.
    engine::Sprite* pressed = spriteOf(DemoArt::roundedBox(300, 90, 24, ROSE_DARK, ROSE_DARK));
    // The callback holds a plain pointer to the scene, which relies on the button living under the
    // scene's own menu.
    myButton =
        engine::MenuItemSprite::create(normal, pressed, [this](engine::Ref*) { buttonCallback(); });
    // Laid out from the bottom so that the 960-high phone fits everything too.
    myButton->setPosition(visible.width * 0.5f, 160.0f);
    auto* caption = textLabel("タップしてね", 32.0f);
    caption->setColor(Color3B::WHITE);
    caption->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    // The middle of the 300 by 90 image in the button's own coordinates. As a child, the caption
    // also follows the button's scaling.
    caption->setPosition(150.0f, 45.0f);
    myButton->addChild(caption, 1);
    myButton->setTag(TAG_BUTTON);

    engine::Sprite* closedImage =
        spriteOf(DemoArt::roundedBox(200, 70, 20, {210, 200, 200, 255}, {160, 150, 150, 255}));
    auto* closed = engine::MenuItemSprite::create(closedImage, nullptr, nullptr);
    closed->setPosition(visible.width * 0.5f, 60.0f);
    closed->setEnabled(false);
    closed->setTag(TAG_CLOSED_BUTTON);
    auto* closedCaption = textLabel("準備中", 26.0f);
    closedCaption->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    closedCaption->setPosition(100.0f, 35.0f);
    closed->addChild(closedCaption, 1);

    engine::Menu* menu = engine::Menu::create(myButton, closed);
    // At the origin, the items' positions inside the menu are also their scene positions.
    menu->setPosition(0.0f, 0.0f);
    addChild(menu, 2);

    myCounter = textLabel(counterText(0), 28.0f);
    myCounter->setColor(COCOA);
    myCounter->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    myCounter->setPosition(visible.width * 0.5f, 240.0f);
    addChild(myCounter, 2, TAG_COUNTER);
}

// Runs on each tap of the enabled button. The sequence swells the button to 1.12 in 0.08 seconds,
// then springs it back to 1.0 in half a second.
void DemoScene::buttonCallback() {
    ++myTapCount;
    myCounter->setString(counterText(myTapCount));
    // A tap within those 0.58 seconds would otherwise leave two sequences setting the scale at
    // once. Stopping alone could leave the button part-way, so the scale is also reset and each
    // tap starts from 1.0.
    myButton->stopAllActions();
    myButton->setScale(1.0f);
    myButton->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.08f, 1.12f),
        engine::EaseElasticOut::create(engine::ScaleTo::create(0.5f, 1.0f), 0.3f)));
}

}  // namespace host
