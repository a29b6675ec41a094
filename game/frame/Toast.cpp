/*
 * Shows one short text note at a time on the running scene. The scene itself holds the note under
 * a fixed name, which is how current finds it again, so no pointer is kept here that could outlive
 * the scene. A sequence of actions on the note fades it and removes it.
 */
#include "frame/Toast.h"

#include <algorithm>

#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Sequence.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "frame/Game.h"
#include "frame/UndoNote.h"
#include "frame/Util.h"

namespace {

constexpr float FONT_SIZE = 26.0f;
constexpr float PADDING = 22.0f;
constexpr float MAX_TEXT_WIDTH = 520.0f;
// The fade is part of the note's two seconds, not added to them: 1.75 s at full strength, then
// 0.25 s of fading.
constexpr float FADE = 0.25f;
// Above the footer, where a tap on a screen's lower half still sees it.
constexpr float CENTRE_Y = 330.0f;
constexpr float GAP_ABOVE_UNDO = 12.0f;

}  // namespace

engine::Node* Toast::current() {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    return scene ? scene->getChildByName(NAME) : nullptr;
}

void Toast::show(const std::string& text) {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    // An empty text returns before the old note is touched, so a note already showing stays.
    if (scene == nullptr || text.empty()) {
        return;
    }
    // The old note goes before the new one is added, so the name never stands for two notes at
    // once.
    if (engine::Node* old = current()) {
        old->removeFromParent();
    }
    engine::Label* label = engine::Label::createWithTTF(text, Game::currentFontName(), FONT_SIZE,
                                                        engine::Size(MAX_TEXT_WIDTH, 0),
                                                        engine::TextHAlignment::CENTER);
    label->setColor(engine::Color3B::WHITE);
    // The plate is sized from the laid-out text, so the label has to exist first. A text 30 high
    // gives a plate 74 high, and its bottom edge is at 330 - 37 = 293.
    const engine::Size textSize = label->getContentSize();
    const engine::Size plate(textSize.width + 2 * PADDING, textSize.height + 2 * PADDING);
    engine::LayerColor* note =
        engine::LayerColor::create(engine::Color4B(70, 45, 40, 215), plate.width, plate.height);
    note->setName(NAME);
    // Over an undo note shown now, not across it.
    float bottom = CENTRE_Y - plate.height / 2;
    if (const UndoNote* undo = UndoNote::current()) {
        // An undo note's top is at least 342 (250 plus its smallest height of 92), so the bottom
        // edge moves up to 354 or higher.
        bottom = std::max(bottom, undo->getTop() + GAP_ABOVE_UNDO);
    }
    note->setPosition(Util::POINT_CENTER.x - plate.width / 2, bottom);
    label->setPosition(plate.width / 2, plate.height / 2);
    note->addChild(label);
    scene->addChild(note, Z_ORDER);
    // RemoveSelf comes last and takes the note out of the scene; without it an invisible note
    // would stay there and current would still return it.
    note->runAction(engine::Sequence::create(engine::DelayTime::create(SECONDS - FADE),
                                             engine::FadeOut::create(FADE),
                                             engine::RemoveSelf::create()));
}
