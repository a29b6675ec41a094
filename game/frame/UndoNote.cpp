/*
 * Shows a plate with a text and a button that can take back one action. show replaces an earlier
 * note, stores the two callbacks and builds the plate; update then counts the time and asks each
 * frame whether the undo is still possible. The note ends through close, reached from update, from
 * press or from a newer note. Only press runs the undo.
 */
#include "frame/UndoNote.h"

#include <algorithm>
#include <utility>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Menu.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/MenuItemSprite.h"
#include "frame/AudioManager.h"
#include "frame/Game.h"
#include "frame/Toast.h"
#include "frame/Util.h"

namespace {

constexpr float FONT_SIZE = 24.0f;
constexpr float BUTTON_FONT_SIZE = 26.0f;
constexpr float PADDING = 18.0f;
constexpr float GAP = 20.0f;
constexpr float PLATE_WIDTH = 560.0f;
constexpr float BUTTON_MIN_WIDTH = 120.0f;
constexpr float BUTTON_HEIGHT = 56.0f;
// Just above the footer (whose top is at 240), which stays free to press; a two-second note
// shown meanwhile goes above it.
constexpr float BOTTOM_Y = 250.0f;
const engine::Color4B PLATE(70, 45, 40, 230);
const engine::Color4B BUTTON(214, 90, 120, 255);
const engine::Color4B BUTTON_PRESSED(170, 60, 90, 255);

// Makes one state of the button, a coloured plate with centred text. build calls it twice with the
// same width, so the button keeps its size when pressed.
engine::Node* buttonFace(const std::string& text, const engine::Color4B& colour, float width) {
    engine::LayerColor* face = engine::LayerColor::create(colour, width, BUTTON_HEIGHT);
    engine::Label* label =
        engine::Label::createWithTTF(text, Game::currentFontName(), BUTTON_FONT_SIZE);
    label->setColor(engine::Color3B::WHITE);
    label->setPosition(width / 2, BUTTON_HEIGHT / 2);
    face->addChild(label);
    return face;
}

}  // namespace

UndoNote* UndoNote::current() {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    // The cast gives nullptr for a node that has the name but is another type, so callers can use
    // UndoNote's methods on the result.
    return scene ? dynamic_cast<UndoNote*>(scene->getChildByName(NAME)) : nullptr;
}

UndoNote* UndoNote::show(const std::string& text, const std::string& buttonText, Undo undo,
                         Possible stillPossible) {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (scene == nullptr) {
        // Without a running scene the callbacks are dropped unused, so a caller must expect
        // nullptr.
        return nullptr;
    }
    if (UndoNote* old = current()) {
        // Closing the old note discards its undo without running it; from here on that action can
        // no longer be taken back through a note.
        old->close();
    }
    auto* note = new UndoNote();
    note->myUndo = std::move(undo);
    note->myStillPossible = std::move(stillPossible);
    // The callbacks are stored before this point, but nothing asks them until the note is in the
    // scene and its updates are scheduled.
    if (!note->init() || !note->build(text, buttonText)) {
        delete note;
        return nullptr;
    }
    note->autorelease();
    // One step below Toast's order, so a toast is drawn over this note if the two ever overlap.
    scene->addChild(note, Toast::Z_ORDER - 1, NAME);
    note->scheduleUpdate();
    return note;
}

bool UndoNote::build(const std::string& text, const std::string& buttonText) {
    myText = text;
    // This label is never added to the note; it only measures the button's text, because the
    // button's width decides how much is left for the message.
    engine::Label* probe =
        engine::Label::createWithTTF(buttonText, Game::currentFontName(), BUTTON_FONT_SIZE);
    const float buttonWidth =
        std::max(BUTTON_MIN_WIDTH, probe->getContentSize().width + 2 * PADDING);
    // The three paddings are the left edge, the space between text and button, and the right edge.
    // With the narrowest button the text gets 560 - 54 - 120 = 386.
    const float textWidth = PLATE_WIDTH - 3 * PADDING - buttonWidth;
    engine::Label* label =
        engine::Label::createWithTTF(text, Game::currentFontName(), FONT_SIZE,
                                     engine::Size(textWidth, 0), engine::TextHAlignment::LEFT);
    label->setColor(engine::Color3B::WHITE);
    // The taller of button and text sets the height, so the plate is at least 56 + 36 = 92 high
    // and long messages make it grow upwards from BOTTOM_Y.
    const float height = std::max(BUTTON_HEIGHT, label->getContentSize().height) + 2 * PADDING;

    engine::LayerColor* plate = engine::LayerColor::create(PLATE, PLATE_WIDTH, height);
    plate->setPosition(Util::POINT_CENTER.x - PLATE_WIDTH / 2, BOTTOM_Y);
    // Toast reads this through getTop to place itself above the plate.
    myTop = BOTTOM_Y + height;
    addChild(plate);
    label->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    label->setPosition(PADDING, height / 2);
    plate->addChild(label);

    engine::MenuItemSprite* button = engine::MenuItemSprite::create(
        buttonFace(buttonText, BUTTON, buttonWidth),
        buttonFace(buttonText, BUTTON_PRESSED, buttonWidth), [this](engine::Ref*) { press(); });
    button->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    button->setPosition(PLATE_WIDTH - PADDING, height / 2);
    myButton = button;
    engine::Menu* menu = engine::Menu::create(button);
    menu->setPosition(engine::Vec2::ZERO);
    plate->addChild(menu);

    // The note's plate is its own: a touch on it beside the button reaches nothing beneath.
    engine::EventListenerTouchOneByOne* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    // Returning false for a touch outside the plate, or while the note is hidden, leaves that
    // touch to whatever lies beneath.
    touches->onTouchBegan = [this, plate](engine::Touch* touch, engine::Event*) {
        return isVisible() && plate->getBoundingBox().containsPoint(touch->getLocation());
    };
    engine::Director::getInstance().getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        touches, this);
    return true;
}

void UndoNote::update(float dt) {
    myElapsed += dt;
    // An empty stillPossible counts as always possible, and the note then ends by time alone.
    if (myElapsed >= SECONDS || (myStillPossible && !myStillPossible())) {
        close();
    }
}

void UndoNote::press() {
    // The test is made again here because the undo may have become impossible since the last
    // update; such a press closes the note without sound or undo.
    if (myElapsed >= SECONDS || (myStillPossible && !myStillPossible())) {
        close();
        return;
    }
    AudioManager::playTapSound();
    // Once: the note goes before the undo runs, so nothing can press it twice.
    Undo undo = std::move(myUndo);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    myUndo = nullptr;
    // Closing may release the last reference to the note, so from here on only the local undo is
    // used and no member is touched. It also means an undo that shows a new note finds this one
    // already gone.
    close();
    if (undo) {
        undo();
    }
}

void UndoNote::close() {
    // A note without a parent is already closed, so a second call does nothing.
    if (getParent() != nullptr) {
        // Removal can drop the scene's reference, the one that keeps the note alive; this one
        // holds it until the function ends.
        engine::Ptr<engine::Node> keep(this);
        unscheduleUpdate();
        removeFromParent();
    }
}

void UndoNote::describe(engine::NodeDescription& out) const {
    engine::Node::describe(out);
    out.kind = "UndoNote";
    out.text = myText;
}
