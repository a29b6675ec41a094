#pragma once
// Keys. BACK is the device's back key; the host maps its own keys to the others (Escape, Enter
// and the digits 1 to 5 of a desktop keyboard).

#include <functional>

#include "engine/core/EventListener.h"

namespace engine {

class Event;

enum class KeyCode { NONE, BACK, MENU, ENTER, ESCAPE, DIGIT_1, DIGIT_2, DIGIT_3, DIGIT_4, DIGIT_5 };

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
