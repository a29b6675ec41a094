#pragma once
// A full-screen group: content size is the visible size when it is created, and the position
// places its bottom-left corner (so a layer at (0, 0) covers the visible area) while scaling
// and rotation turn about its centre.

#include "engine/core/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    void describe(NodeDescription& out) const override;

protected:
    Layer() = default;
};

}  // namespace engine
