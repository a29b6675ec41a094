/*
 * Builds a scene in two steps, construction then `init`, and labels it in the node description.
 */
#include "engine/core/Scene.h"

namespace engine {

Scene* Scene::create() {
    auto* scene = new Scene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

void Scene::describe(NodeDescription& out) const {
    Layer::describe(out);
    out.kind = "Scene";
}

}  // namespace engine
