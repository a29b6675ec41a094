#pragma once
// The dialog that tells the player the shop window is full: the dialog frame with its text in
// the language's font and an OK button. Built hidden; the main scene shows and hides it.

#include <functional>

namespace engine {
class Ref;
class Sprite;
}  // namespace engine

class ShopFullAlert {
public:
    // A new autoreleased, hidden dialog centred on the visible area; `onOk` runs on OK.
    static engine::Sprite* create(const std::function<void(engine::Ref*)>& onOk);
    // The text for the current language.
    static const char* text();
};
