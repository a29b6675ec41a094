/*
 * Draws a framed bar with a percent text over it and keeps both in step with one number, the whole
 * percent repaid. build() stacks the parts and ends in setDebt(), the one place that changes fill
 * and text, which redraws only when percentRepaid() gives a new percent.
 */
#include "office/DebtProgress.h"

#include <algorithm>
#include <string>

#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "frame/Game.h"
#include "frame/LocalizedString.h"
#include "office/Debt.h"

namespace {

constexpr float BORDER = 3.0f;
constexpr float FONT_SIZE = 20.0f;
const engine::Color4B FRAME(110, 70, 60, 255);
const engine::Color4B TRACK(250, 240, 230, 255);
const engine::Color4B FILL(236, 128, 150, 255);

}  // namespace

DebtProgress* DebtProgress::create() {
    auto* progress = new DebtProgress();
    if (!progress->init() || !progress->build()) {
        delete progress;
        return nullptr;
    }
    progress->autorelease();
    return progress;
}

int DebtProgress::percentRepaid(long long debt) {
    // Dividing whole numbers rounds down, so 100 means nothing is left to pay: a debt of 1 gives
    // 299999900 / 3000000 = 99.
    const long long repaid = std::clamp<long long>(Debt::START - debt, 0, Debt::START);
    return static_cast<int>(repaid * 100 / Debt::START);
}

bool DebtProgress::build() {
    setContentSize(engine::Size(WIDTH, HEIGHT));
    setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    addChild(engine::LayerColor::create(FRAME, WIDTH, HEIGHT));
    engine::LayerColor* track =
        engine::LayerColor::create(TRACK, WIDTH - 2 * BORDER, HEIGHT - 2 * BORDER);
    track->setPosition(BORDER, BORDER);
    addChild(track);
    myFill = engine::LayerColor::create(FILL, WIDTH - 2 * BORDER, HEIGHT - 2 * BORDER);
    myFill->setPosition(BORDER, BORDER);
    // Scaling starts from the anchor, so this keeps the left edge still while the fill grows.
    myFill->setAnchorPoint(engine::Vec2::ZERO);
    addChild(myFill);
    myLabel = engine::Label::createWithTTF("", Game::currentFontName(), FONT_SIZE);
    myLabel->setColor(engine::Color3B(80, 45, 40));
    myLabel->setPosition(WIDTH / 2, HEIGHT / 2);
    addChild(myLabel);
    // myPercent is still -1, so this call gets past the early return and writes the first text.
    setDebt(Debt::START);
    return true;
}

void DebtProgress::setDebt(long long debt) {
    const int percent = percentRepaid(debt);
    if (percent == myPercent) {
        return;
    }
    myPercent = percent;
    myFill->setScaleX(static_cast<float>(percent) / 100.0f);
    myFill->setVisible(percent > 0);
    myLabel->setString(LocalizedFormat("PROGRESS_REPAID", {std::to_string(percent) + "%"}));
}
