/*
 * Gives a panel a keyboard listener that swallows every key but the back key and turns a released
 * Escape or Enter into an action. attach is built on attachActions: its actions ask for the
 * current buttons and press the first that canPress accepts. The listener is tied to the panel's
 * place in the scene graph, so it hears keys before what is drawn beneath.
 */
#include "frame/PanelKeys.h"

#include <utility>

#include "engine/core/Director.h"
#include "engine/core/Event.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/Menu.h"
#include "engine/core/MenuItem.h"
#include "engine/core/Node.h"

bool PanelKeys::canPress(const engine::MenuItem* button) {
    if (button == nullptr || !button->isEnabled() || !button->isRunning() ||
        !button->isEffectivelyVisible()) {
        return false;
    }
    // A button whose parent is not a menu has no menu to disable it and passes on its own state.
    const auto* menu = dynamic_cast<const engine::Menu*>(button->getParent());
    return menu == nullptr || menu->isEnabled();
}

bool PanelKeys::pressFirst(const std::vector<engine::MenuItem*>& buttons) {
    for (engine::MenuItem* button : buttons) {
        if (canPress(button)) {
            // The callback may remove the button or its whole panel; this reference keeps the
            // button alive until activate has returned.
            engine::Ptr<engine::MenuItem> guard(button);
            button->activate();
            return true;
        }
    }
    return false;
}

void PanelKeys::attach(engine::Node* panel, Buttons escapeButtons, Buttons enterButtons) {
    attachActions(
        panel,
        [escape = std::move(escapeButtons)] {
            if (escape) {
                pressFirst(escape());
            }
        },
        [enter = std::move(enterButtons)] {
            if (enter) {
                pressFirst(enter());
            }
        });
}

void PanelKeys::attachActions(engine::Node* panel, std::function<void()> onEscape,
                              std::function<void()> onEnter) {
    if (panel == nullptr) {
        return;
    }
    // Presses are only swallowed; the actions run on release, so holding a key down does not
    // repeat them.
    engine::EventListenerKeyboard* keys = engine::EventListenerKeyboard::create();
    // The device's back key passes: it keeps its own meaning whatever is shown.
    keys->onKeyPressed = [](engine::KeyCode key, engine::Event* event) {
        if (key != engine::KeyCode::BACK) {
            event->stopPropagation();
        }
    };
    keys->onKeyReleased = [escape = std::move(onEscape), enter = std::move(onEnter)](
                              engine::KeyCode key, engine::Event* event) {
        if (key == engine::KeyCode::BACK) {
            return;
        }
        // Stopped before the action runs, so keys without an action here, such as 1 to 5, are held
        // back as well.
        event->stopPropagation();
        if (key == engine::KeyCode::ESCAPE && escape) {
            escape();
        } else if (key == engine::KeyCode::ENTER && enter) {
            enter();
        }
    };
    engine::Director::getInstance().getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        keys, panel);
}
