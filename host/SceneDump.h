#pragma once
// The `dump` answer: the scene graph as one line of JSON.
//
// Each node is an object {"kind", "tag", "name", "box": [x, y, w, h] (world design points),
// "visible" (effective: itself and every ancestor), "opacity" (displayed, 0..255),
// "children": [...]} plus "image" when it shows an image or sprite frame, "text" for labels
// and "enabled" (true/false) for menu items. Children are listed in drawing order.

#include <string>

namespace engine {
class Node;
}

namespace host {

class SceneDump {
public:
    // The tree under `root` as one line (no line feed). A null root gives "null".
    static std::string toJsonLine(const engine::Node* root);
};

}  // namespace host
