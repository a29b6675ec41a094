#pragma once
// Keys. The host maps its own keys (Escape on the desktop) to these codes.

#include <functional>

#include "engine/core/EventListener.h"

namespace engine {

class Event;

enum class KeyCode { NONE, BACK, MENU, ENTER };

class EventListenerKeyboard : public EventListener {
public:
    using KeyCallback = std::function<void(KeyCode, Event*)>;

    static EventListenerKeyboard* create();

    KeyCallback onKeyPressed;
    KeyCallback onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}
};

}  // namespace engine
