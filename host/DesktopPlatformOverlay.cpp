#include "host/DesktopPlatformOverlay.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Menu.h"
#include "engine/core/MenuItem.h"
#include "engine/render/Label.h"
#include "engine/render/Renderer.h"

namespace host {
namespace {

constexpr float PANEL_WIDTH = 520.0f;
constexpr float PANEL_HEIGHT = 360.0f;
constexpr float BUTTON_WIDTH = 200.0f;
constexpr float BUTTON_HEIGHT = 72.0f;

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
        shown.a = static_cast<uint8_t>(myColor.a * getDisplayedOpacity() / 255);
        renderer.drawSolidRect(nodeToWorld, engine::Rect(engine::Vec2::ZERO, getContentSize()),
                               shown);
    }

private:
    explicit SolidRect(const engine::Color4B& color) : myColor(color) {}
    engine::Color4B myColor;
};

engine::Label* makeLabel(const std::string& text, float size, float width) {
    engine::Label* label = engine::Label::createWithSystemFont(
        text, "", size, engine::Size(width, 0), engine::TextHAlignment::CENTER,
        engine::TextVAlignment::CENTER);
    return label;
}

engine::MenuItem* makeButton(const std::string& text, const engine::Color4B& color,
                             const engine::MenuItem::Callback& callback) {
    engine::MenuItem* item = engine::MenuItem::create(callback);
    item->setContentSize(engine::Size(BUTTON_WIDTH, BUTTON_HEIGHT));
    item->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    item->addChild(SolidRect::create(item->getContentSize(), color));
    engine::Label* label = makeLabel(text, 28.0f, BUTTON_WIDTH - 10.0f);
    label->setPosition(BUTTON_WIDTH / 2, BUTTON_HEIGHT / 2);
    item->addChild(label, 1);
    return item;
}

}  // namespace

DesktopPlatformOverlay* DesktopPlatformOverlay::create(const std::string& title,
                                                       const std::string& message,
                                                       const std::string& cancelLabel,
                                                       const std::string& okLabel,
                                                       std::function<void(bool ok)> answer) {
    auto* overlay = new DesktopPlatformOverlay();
    overlay->myMessage = message;
    overlay->myAnswer = std::move(answer);
    if (!overlay->init() || !overlay->build(title, cancelLabel, okLabel)) {
        delete overlay;
        return nullptr;
    }
    overlay->autorelease();
    return overlay;
}

bool DesktopPlatformOverlay::build(const std::string& title, const std::string& cancelLabel,
                                   const std::string& okLabel) {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    setContentSize(visible);
    const engine::Vec2 centre(visible.width / 2, visible.height / 2);

    SolidRect* panel = SolidRect::create(engine::Size(PANEL_WIDTH, PANEL_HEIGHT),
                                         engine::Color4B(250, 244, 232, 255));
    panel->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    panel->setPosition(centre);
    addChild(panel);

    if (!title.empty()) {
        engine::Label* titleLabel = makeLabel(title, 32.0f, PANEL_WIDTH - 40.0f);
        titleLabel->setColor(engine::Color3B(120, 60, 40));
        titleLabel->setPosition(centre + engine::Vec2(0, PANEL_HEIGHT / 2 - 50));
        addChild(titleLabel, 1);
    }
    engine::Label* messageLabel = makeLabel(myMessage, 26.0f, PANEL_WIDTH - 40.0f);
    messageLabel->setColor(engine::Color3B(76, 60, 48));
    messageLabel->setPosition(centre + engine::Vec2(0, 20));
    addChild(messageLabel, 1);

    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Vec2::ZERO);
    const float buttonY = centre.y - PANEL_HEIGHT / 2 + 60;
    engine::MenuItem* ok =
        makeButton(okLabel.empty() ? "OK" : okLabel, engine::Color4B(220, 120, 130, 255),
                   [this](engine::Ref*) { answer(true); });
    if (cancelLabel.empty()) {
        ok->setPosition(centre.x, buttonY);
    } else {
        engine::MenuItem* cancel = makeButton(cancelLabel, engine::Color4B(170, 160, 150, 255),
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
    blocker->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance().getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        blocker, this);
    return true;
}

void DesktopPlatformOverlay::answer(bool ok) {
    std::function<void(bool)> callback = std::move(myAnswer);
    myAnswer = nullptr;
    if (callback) {
        callback(ok);
    }
}

void DesktopPlatformOverlay::draw(engine::Renderer& renderer,
                                  const engine::AffineTransform& nodeToWorld) {
    renderer.drawSolidRect(nodeToWorld, engine::Rect(engine::Vec2::ZERO, getContentSize()),
                           engine::Color4B(0, 0, 0, 150));
}

void DesktopPlatformOverlay::describe(engine::NodeDescription& out) const {
    engine::Node::describe(out);
    out.kind = "Dialog";
    out.text = myMessage;
}

}  // namespace host
