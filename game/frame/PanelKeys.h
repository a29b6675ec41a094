#pragma once
// The window's keys for a panel shown over a screen: while the panel is shown (visible and in
// the running scene), Escape presses its close button (or, where it has one showing, its back
// button first) exactly as a tap would, and Enter its default button; and the panel takes every
// key, as it takes every touch, so nothing beneath it reacts (not the footer's 1 to 5, not the
// quit question). The top-most shown panel hears first. The device's back key is not the
// panel's: it passes on to the main scene as always.

#include <functional>
#include <vector>

namespace engine {
class MenuItem;
class Node;
}  // namespace engine

class PanelKeys {
public:
    // The panel's buttons as they are now, in the order Escape tries them (a button that may
    // be rebuilt is asked for each time rather than kept).
    using Buttons = std::function<std::vector<engine::MenuItem*>()>;

    // Binds to `panel` for its life: Escape presses the first of `escapeButtons` that a tap
    // could press now; Enter the first of `enterButtons`. Either may be empty.
    static void attach(engine::Node* panel, Buttons escapeButtons, Buttons enterButtons = nullptr);
    // The same for a panel without a close button: Escape and Enter run the actions given.
    static void attachActions(engine::Node* panel, std::function<void()> onEscape,
                              std::function<void()> onEnter = nullptr);
    // Whether a tap on `button` would press it now: shown, enabled, and in an enabled menu.
    static bool canPress(const engine::MenuItem* button);
    // Presses the first button of `buttons` that canPress; false when none can be pressed.
    static bool pressFirst(const std::vector<engine::MenuItem*>& buttons);
};
