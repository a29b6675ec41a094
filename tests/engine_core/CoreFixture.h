#pragma once
// Shared set-up of the engine-core tests: a fresh director (no scene, default resolution, no
// renderer) before each test, and a torn-down one with a drained pool after it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Director::getInstance().reset(); }
    void TearDown() override {
        engine::Director::getInstance().reset();
        engine::AutoreleasePool::getInstance().drain();
    }

    engine::Director& director() { return engine::Director::getInstance(); }

    // Runs a fresh scene and returns it.
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        director().runWithScene(scene);
        return scene;
    }

    void tick(float dt = 1.0f / 60.0f) { director().tick(dt); }
    void tickFor(float seconds, float dt) {
        int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) tick(dt);
    }
};

// A node that records its name into a shared log whenever it is drawn or updated.
class RecordingNode : public engine::Node {
public:
    static RecordingNode* create(const std::string& name, std::vector<std::string>* log) {
        auto* node = new RecordingNode(name, log);
        node->init();
        node->autorelease();
        return node;
    }
    void draw(engine::Renderer&, const engine::AffineTransform&) override {
        myLog->push_back(getName());
    }
    void update(float) override { myLog->push_back(getName()); }

private:
    RecordingNode(const std::string& name, std::vector<std::string>* log) : myLog(log) {
        setName(name);
    }
    std::vector<std::string>* myLog;
};

// A renderer that only remembers clip rectangles and solid fills.
class RecordingRenderer : public engine::Renderer {
public:
    void drawTexture(engine::Texture2D*, const engine::Rect&, const engine::AffineTransform&,
                     const engine::Rect&, const engine::Color4B&, bool, bool) override {}
    void drawSolidRect(const engine::AffineTransform& t, const engine::Rect& rect,
                       const engine::Color4B& color) override {
        fills.push_back({t.applyToRect(rect), color});
    }
    void pushClipRect(const engine::Rect& worldRect) override {
        clips.push_back(worldRect);
        ++depth;
    }
    void popClipRect() override { --depth; }

    struct Fill {
        engine::Rect rect;
        engine::Color4B color;
    };
    std::vector<Fill> fills;
    std::vector<engine::Rect> clips;
    int depth = 0;
};
