#pragma once
// A scene change through black: for the first half of the duration the outgoing scene is
// drawn under a black cover that grows opaque, for the second half the incoming scene under
// one that clears. The outgoing scene leaves the running tree when the transition starts
// (it is drawn, not updated); the incoming scene enters (onEnter) when the transition ends
// and the director makes it the running scene. Touches reach neither scene meanwhile.

#include "engine/core/Scene.h"

namespace engine {

class TransitionFade : public Scene {
public:
    static TransitionFade* create(float duration, Scene* scene);

    Scene* getInScene() const { return myInScene.get(); }
    Scene* getOutScene() const { return myOutScene.get(); }
    float getDuration() const { return myDuration; }
    bool isFinished() const { return myElapsed >= myDuration; }

    // Called by the director: the scene being replaced, then the frame's time.
    void setOutScene(Scene* scene) { myOutScene = scene; }
    void advance(float dt) { myElapsed += dt; }
    // Black cover opacity now (0..255).
    uint8_t getCoverOpacity() const;

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    void describe(NodeDescription& out) const override;

private:
    TransitionFade(float duration, Scene* scene) : myDuration(duration), myInScene(scene) {}

    float myDuration;
    float myElapsed = 0.0f;
    Ptr<Scene> myInScene;
    Ptr<Scene> myOutScene;
};

}  // namespace engine
