/*
 * Draws a modal dialog as a node covering the visible area: a dimming layer, a panel, an optional
 * title plate, the message and one or two buttons. create() stores the answer callback and build()
 * lays out the children and registers the touch and key listeners. Buttons and keys all lead to
 * answer(), which passes the choice on at most once. The overlay does not remove itself; that is
 * left to whoever receives the answer.
 */
#include "host/DesktopPlatformOverlay.h"

#include "engine/base/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Event.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Menu.h"
#include "engine/core/MenuItem.h"
#include "engine/render/Label.h"
#include "engine/render/Renderer.h"
#include "engine/render/Scale9Sprite.h"
#include "frame/Language.h"

namespace host {
namespace {

// Sizes in the scene's units. The layout in build() depends on them: two 200-wide buttons centred
// 120 either side of the middle leave a gap of 40 and reach 220 out, inside the panel's half width
// of 260.
constexpr float PANEL_WIDTH = 520.0f;
constexpr float PANEL_HEIGHT = 360.0f;
constexpr float BUTTON_WIDTH = 200.0f;
constexpr float BUTTON_HEIGHT = 72.0f;
constexpr float TITLE_HEIGHT = 60.0f;

// A filled rectangle over its content size.
class SolidRect : public engine::Node {
public:
    static SolidRect* create(const engine::Size& size, const engine::Color4B& color) {
        auto* node = new SolidRect(color);
        node->init();
        node->setContentSize(size);
        node->autorelease();
        return node;
    }
    void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) override {
        engine::Color4B shown = myColor;
        // Scales the colour's own alpha by the node's displayed opacity, so the rectangle fades
        // with it: alpha 200 at opacity 128 gives 25600 / 255, cut to 100.
        shown.a = static_cast<uint8_t>(myColor.a * getDisplayedOpacity() / 255);
        renderer.drawSolidRect(nodeToWorld, engine::Rect(engine::Vec2::ZERO, getContentSize()),
                               shown);
    }

private:
    explicit SolidRect(const engine::Color4B& color) : myColor(color) {}
    engine::Color4B myColor;
};

// The game's pictures for the dialog (the generated "Dialog/" images); without them (a host
// run without the game's assets) plain rectangles in the same colours stand in.
constexpr const char* PANEL_IMAGE = "Dialog/frame_dialog.png";
constexpr const char* TITLE_IMAGE = "Dialog/title_plate.png";
constexpr const char* OK_IMAGE = "Dialog/btn_ok.png";
constexpr const char* CANCEL_IMAGE = "Dialog/btn_cancel.png";
const engine::Color3B INK(76, 60, 48);

// Returns a node of the asked size either way, so callers can lay it out without knowing whether
// the image was found.
engine::Node* picture(const char* image, const engine::Size& size,
                      const engine::Color4B& fallback) {
    if (engine::FileUtils::getInstance().isFileExist(image)) {
        engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(image);
        sprite->setPreferredSize(size);
        return sprite;
    }
    return SolidRect::create(size, fallback);
}

// In the game's font when the game has one for its language, else the system font.
engine::Label* makeLabel(const std::string& text, float size, float width) {
    const std::string font = Language::getFontName();
    if (engine::FileUtils::getInstance().isFileExist(font)) {
        return engine::Label::createWithTTF(text, font, size, engine::Size(width, 0),
                                            engine::TextHAlignment::CENTER,
                                            engine::TextVAlignment::CENTER);
    }
    return engine::Label::createWithSystemFont(text, "", size, engine::Size(width, 0),
                                               engine::TextHAlignment::CENTER,
                                               engine::TextVAlignment::CENTER);
}

// Builds the item with its background and text as children, so they move with it when build()
// positions the item.
engine::MenuItem* makeButton(const std::string& text, const char* image,
                             const engine::Color4B& fallback,
                             const engine::MenuItem::Callback& callback) {
    engine::MenuItem* item = engine::MenuItem::create(callback);
    item->setContentSize(engine::Size(BUTTON_WIDTH, BUTTON_HEIGHT));
    item->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    engine::Node* back = picture(image, item->getContentSize(), fallback);
    // Anchored at its lower left corner and placed at the item's origin, the background covers
    // exactly the item's area.
    back->setAnchorPoint(engine::Vec2::ZERO);
    back->setPosition(engine::Vec2::ZERO);
    item->addChild(back);
    // Leaves 12 units free at each side, so longer text wraps at 176.
    engine::Label* label = makeLabel(text, 28.0f, BUTTON_WIDTH - 24.0f);
    label->setColor(engine::Color3B::WHITE);
    label->setPosition(BUTTON_WIDTH / 2, BUTTON_HEIGHT / 2 + 2);
    item->addChild(label, 1);
    return item;
}

}  // namespace

// Returns null when init() or build() fails. Otherwise the overlay is already autoreleased, so a
// caller that wants to keep it must hold its own reference.
DesktopPlatformOverlay* DesktopPlatformOverlay::create(const std::string& title,
                                                       const std::string& message,
                                                       const std::string& cancelLabel,
                                                       const std::string& okLabel,
                                                       std::function<void(bool ok)> answer) {
    auto* overlay = new DesktopPlatformOverlay();
    overlay->myMessage = message;
    overlay->myAnswer = std::move(answer);
    if (!overlay->init() || !overlay->build(title, cancelLabel, okLabel)) {
        // Deleted directly, since it has not been handed to the autorelease pool yet.
        delete overlay;
        return nullptr;
    }
    overlay->autorelease();
    return overlay;
}

bool DesktopPlatformOverlay::build(const std::string& title, const std::string& cancelLabel,
                                   const std::string& okLabel) {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    // draw() fills the content size, so this is also the area that gets dimmed.
    setContentSize(visible);
    const engine::Vec2 centre(visible.width / 2, visible.height / 2);

    engine::Node* panel = picture(PANEL_IMAGE, engine::Size(PANEL_WIDTH, PANEL_HEIGHT),
                                  engine::Color4B(250, 244, 232, 255));
    panel->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    panel->setPosition(centre);
    addChild(panel);

    if (!title.empty()) {
        engine::Label* titleLabel = makeLabel(title, 30.0f, PANEL_WIDTH - 120.0f);
        titleLabel->setColor(engine::Color3B::WHITE);
        const engine::Rect text = titleLabel->getTextRect();
        // The plate follows the measured text with 32 units to spare on each side: a title 200
        // wide gets a plate 264 wide. This is why the label is made before the plate.
        const engine::Size plateSize(text.size.width + 64.0f, TITLE_HEIGHT);
        engine::Node* plate = picture(TITLE_IMAGE, plateSize, engine::Color4B(214, 110, 130, 255));
        plate->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        // Centred 170 above the middle, the 60-high plate spans 140 to 200 and so overhangs the
        // panel's top edge, at 180, by 20.
        plate->setPosition(centre + engine::Vec2(0, PANEL_HEIGHT / 2 - 10));
        addChild(plate, 1);
        titleLabel->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        // In the plate's own coordinates, because the label becomes its child.
        titleLabel->setPosition(plateSize.width / 2, plateSize.height / 2 + 2);
        plate->addChild(titleLabel);
    }
    engine::Label* messageLabel = makeLabel(myMessage, 26.0f, PANEL_WIDTH - 80.0f);
    messageLabel->setColor(INK);
    messageLabel->setPosition(centre + engine::Vec2(0, 30));
    addChild(messageLabel, 1);

    engine::Menu* menu = engine::Menu::create();
    // With the menu at the origin, button positions can be given in the overlay's coordinates,
    // like those of the panel.
    menu->setPosition(engine::Vec2::ZERO);
    // The button centres lie 60 above the panel's lower edge; with a height of 72 that leaves 24
    // below them.
    const float buttonY = centre.y - PANEL_HEIGHT / 2 + 60;
    engine::MenuItem* ok =
        makeButton(okLabel.empty() ? "OK" : okLabel, OK_IMAGE, engine::Color4B(220, 120, 130, 255),
                   [this](engine::Ref*) { answer(true); });
    // An empty cancel label means a dialog with one button, centred; the key handling below
    // follows the same rule.
    if (cancelLabel.empty()) {
        ok->setPosition(centre.x, buttonY);
    } else {
        engine::MenuItem* cancel =
            makeButton(cancelLabel, CANCEL_IMAGE, engine::Color4B(150, 190, 215, 255),
                       [this](engine::Ref*) { answer(false); });
        cancel->setPosition(centre.x - 120, buttonY);
        ok->setPosition(centre.x + 120, buttonY);
        menu->addChild(cancel);
    }
    menu->addChild(ok);
    addChild(menu, 2);

    // Claims every touch the buttons leave, so nothing under the dialog reacts.
    engine::EventListenerTouchOneByOne* blocker = engine::EventListenerTouchOneByOne::create();
    blocker->setSwallowTouches(true);
    // Returning true claims the touch, and with swallowing on it goes no further. No other handler
    // is set, so touching outside the buttons does not close the dialog.
    blocker->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance().getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        blocker, this);

    // Keys answer as the buttons do: Enter is OK; Escape and the back key are the cancel button
    // (or OK when there is none). The dialog takes every key while it is up.
    const bool single = cancelLabel.empty();
    engine::EventListenerKeyboard* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this, single](engine::KeyCode key, engine::Event* event) {
        event->stopPropagation();
        if (key == engine::KeyCode::ENTER) {
            answer(true);
        } else if (key == engine::KeyCode::ESCAPE || key == engine::KeyCode::BACK) {
            // With a single button this passes true, so Escape on an alert counts as OK; with two
            // buttons it passes false.
            answer(single);
        }
    };
    // Presses are stopped as well, although answers come on release, so that the scene below does
    // not act on the first half of a key stroke.
    keys->onKeyPressed = [](engine::KeyCode, engine::Event* event) { event->stopPropagation(); };
    engine::Director::getInstance().getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        keys, this);
    return true;
}

// Passes the choice on once. The callback is moved to a local variable first, because running it
// may remove this overlay; the function being run then does not depend on the member.
void DesktopPlatformOverlay::answer(bool ok) {
    std::function<void(bool)> callback = std::move(myAnswer);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly; a second
    // button or key then finds nothing to call.
    myAnswer = nullptr;
    if (callback) {
        callback(ok);
    }
}

// Black at alpha 150 of 255 darkens the scene to about 41 percent of its brightness.
void DesktopPlatformOverlay::draw(engine::Renderer& renderer,
                                  const engine::AffineTransform& nodeToWorld) {
    renderer.drawSolidRect(nodeToWorld, engine::Rect(engine::Vec2::ZERO, getContentSize()),
                           engine::Color4B(0, 0, 0, 150));
}

void DesktopPlatformOverlay::describe(engine::NodeDescription& out) const {
    engine::Node::describe(out);
    out.kind = "Dialog";
    // Replaces what the base class filled in, so a description of the scene shows the dialog by
    // its message.
    out.text = myMessage;
}

}  // namespace host
