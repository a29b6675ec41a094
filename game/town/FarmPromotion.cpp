/*
 * Builds the promotion button once, then drives it from the stored time of the last dismissal.
 * process() compares that time with the calendar clock and calls showAds() or hideAds(), which
 * look at the button's own visibility and scale to decide whether to start an animation. open()
 * and close() affect later process() calls through the time they store in Game. build() has to run
 * first; until then process() does nothing.
 */
#include "town/FarmPromotion.h"

#include <cstdint>
#include <limits>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/core/ActionEase.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Menu.h"
#include "engine/core/Repeat.h"
#include "engine/core/Sequence.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "frame/BuildSettings.h"
#include "frame/Game.h"
#include "platform/CommonFunction.h"

namespace {

constexpr float POP_SECONDS = 0.5f;
constexpr float POP_PERIOD = 100.0f;

}  // namespace

engine::MenuItemImage* FarmPromotion::build(engine::Menu* menu,
                                            engine::MenuItem::Callback openAction,
                                            engine::MenuItem::Callback closeAction) {
    myButton = engine::MenuItemImage::create("3_Farm/adv/none_149.png", "3_Farm/adv/none_149.png",
                                             openAction);
    myButton->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    myButton->setPosition(15, 238);
    const engine::Size size = myButton->getContentSize();

    engine::Sprite* character = engine::Sprite::create("3_Farm/adv/adv_char.png");
    character->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_BOTTOM);
    character->setPosition(size.width / 2, 0);
    myButton->addChild(character, 1);
    // One cycle lasts 2.0 + 0.2 + 1.5 + 0.3 = 4 seconds; the bottom anchor makes the character
    // swell upwards from its base.
    character->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(2.0f, 1.05f), engine::DelayTime::create(0.2f),
        engine::ScaleTo::create(1.5f, 1.0f), engine::DelayTime::create(0.3f), nullptr)));

    engine::Sprite* text = engine::Sprite::create("3_Farm/adv/adv_text.png");
    text->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_BOTTOM);
    text->setPosition(size.width / 2, 0);
    myButton->addChild(text, 2);

    engine::MenuItemImage* cancel = engine::MenuItemImage::create(
        "3_Farm/adv/adv_cancel.png", "3_Farm/adv/adv_cancel.png", closeAction);
    cancel->setAnchorPoint(engine::Vec2::ANCHOR_TOP_RIGHT);
    cancel->setPosition(size.width, size.height);
    engine::Menu* cancelMenu = engine::Menu::create(cancel, nullptr);
    cancelMenu->setPosition(engine::Vec2::ZERO);
    myButton->addChild(cancelMenu);

    // showAds() acts only on an invisible button and grows it from its present scale, so it has to
    // start hidden and at 0.
    myButton->setScale(0.0f);
    myButton->setVisible(false);
    menu->addChild(myButton);
    return myButton;
}

void FarmPromotion::process() {
    const Game* game = Game::getInstance();
    if (!myButton || !game) {
        return;
    }
    // 64-bit: the dismissal time may be the largest value (tapped), never reached.
    const int64_t now = engine::Clock::calendarSeconds();
    // Strictly more than a day: dismissed at 1000, the button is still hidden at 87400 and shows
    // at 87401. The largest stored value makes the difference negative, so the button stays
    // hidden.
    if (now - game->getFdnLastTime() > SHOW_AFTER_SECONDS) {
        showAds();
    } else {
        hideAds();
    }
}

void FarmPromotion::showAds() {
    if (!myButton || myButton->isVisible()) {
        return;
    }
    myButton->setVisible(true);
    myButton->runAction(
        engine::EaseElasticIn::create(engine::ScaleTo::create(POP_SECONDS, 1.0f), POP_PERIOD));
}

void FarmPromotion::hideAds() {
    // A button still popping in is left alone. A dismissal during that time is not lost: the
    // stored time makes process() call this again until the scale has reached 1.
    if (!myButton || !myButton->isVisible() || myButton->getScale() < 1.0f) {
        return;
    }
    // The button stays visible until Hide runs, so showAds() cannot restart it while it shrinks;
    // afterwards it is back at scale 0 and hidden, as build() left it.
    myButton->runAction(engine::Sequence::create(
        engine::EaseElasticOut::create(engine::ScaleTo::create(POP_SECONDS, 0.0f), POP_PERIOD),
        engine::Hide::create(), nullptr));
}

void FarmPromotion::open() {
    engine::Log::write("ads Clicked");
    CommonFunction::getInstance()->openUrl(BuildSettings::PROMOTION_URL, false);
    hideAds();
    if (Game* game = Game::getInstance()) {
        game->setFdnLastTime(std::numeric_limits<int64_t>::max());
    }
}

void FarmPromotion::close() {
    hideAds();
    if (Game* game = Game::getInstance()) {
        game->setFdnLastTime(engine::Clock::calendarSeconds());
    }
}
