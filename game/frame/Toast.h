#pragma once
// A short note over the screen for two seconds: why a tap did nothing, or what a purchase or a
// payment did. It lies above the screens and their panels and below the platform's dialogs,
// takes no touch, and a newer note replaces the one shown. The game's rules never wait on it.

#include <string>

namespace engine {
class Node;
}

class Toast {
public:
    static constexpr int Z_ORDER = 900000;
    static constexpr float SECONDS = 2.0f;
    static constexpr const char* NAME = "toast";

    // Shows `text` in the running scene (nothing without one).
    static void show(const std::string& text);
    // The note shown now, or nullptr.
    static engine::Node* current();
};
