#pragma once
// The root of a tree that the director runs. A scene covers the visible area: its content
// size is the visible size when it is created, and its position places its bottom-left corner.

#include "engine/core/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    void describe(NodeDescription& out) const override;

protected:
    Scene() = default;
};

}  // namespace engine
