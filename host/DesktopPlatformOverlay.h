#pragma once
// The window's modal dialog: a dimmed cover over the whole visible area that claims every
// touch, a panel with the title and message, and one or two buttons. A button calls the
// answer callback once (true for OK); the owner then removes the overlay. Keys answer too:
// Enter is OK, Escape and the back key cancel (OK when there is only OK); no key passes it.

#include <functional>
#include <string>

#include "engine/core/Node.h"

namespace host {

class DesktopPlatformOverlay : public engine::Node {
public:
    // Above every screen and ad of the game.
    static constexpr int Z_ORDER = 1000000;

    // `cancelLabel` empty: a single OK button. Autoreleased.
    static DesktopPlatformOverlay* create(const std::string& title, const std::string& message,
                                          const std::string& cancelLabel,
                                          const std::string& okLabel,
                                          std::function<void(bool ok)> answer);

    void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) override;
    void describe(engine::NodeDescription& out) const override;
    const std::string& getMessage() const { return myMessage; }

private:
    DesktopPlatformOverlay() = default;
    bool build(const std::string& title, const std::string& cancelLabel,
               const std::string& okLabel);
    void answer(bool ok);

    std::string myMessage;
    std::function<void(bool)> myAnswer;
};

}  // namespace host
