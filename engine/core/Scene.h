#pragma once
// The root of a tree that the director runs. A scene is a layer: it covers the visible area
// as a layer does.

#include "engine/core/Layer.h"

namespace engine {

class Scene : public Layer {
public:
    static Scene* create();
    void describe(NodeDescription& out) const override;

protected:
    Scene() = default;
};

}  // namespace engine
