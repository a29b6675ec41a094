// One frame of the director over a scene graph of 2,000 nodes of which 500 run actions
// (moves, fades, scales and rotations in repeating sequences), against a bare loop that
// makes the same 500 per-frame changes directly on the same nodes. Goal: a frame under
// 0.5 ms. Run with --benchmark_repetitions=3 for min / median / max.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "RatioReporter.h"
#include "engine/base/Ref.h"
#include "engine/core/ActionEase.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Layer.h"
#include "engine/core/Repeat.h"
#include "engine/core/Scene.h"
#include "engine/core/Sequence.h"
#include "engine/render/Renderer.h"

namespace {

using namespace engine;

constexpr int NODE_COUNT = 2000;
constexpr int ACTION_COUNT = 500;
constexpr int NODES_PER_LAYER = 100;
constexpr float FRAME = 1.0f / 60.0f;

// 20 layers of 100 nodes under one scene; every fourth node runs an action.
struct Graph {
    Ptr<Scene> scene;
    std::vector<Node*> nodes;
    std::vector<Node*> animated;

    void build(bool withActions) {
        Director::getInstance().reset();
        scene = Scene::create();
        Director::getInstance().runWithScene(scene.get());
        Layer* layer = nullptr;
        for (int i = 0; i < NODE_COUNT; ++i) {
            if (i % NODES_PER_LAYER == 0) {
                layer = Layer::create();
                scene->addChild(layer, i / NODES_PER_LAYER);
            }
            Node* node = Node::create();
            node->setContentSize({40, 40});
            node->setPosition(static_cast<float>(i % 16) * 40.0f,
                              static_cast<float>(i / 16) * 8.0f);
            layer->addChild(node, i % 3);
            nodes.push_back(node);
            if (i % (NODE_COUNT / ACTION_COUNT) == 0)
                animated.push_back(node);
        }
        if (withActions) {
            for (size_t k = 0; k < animated.size(); ++k) animated[k]->runAction(makeAction(k));
        }
        AutoreleasePool::getInstance().drain();
    }

    static Action* makeAction(size_t k) {
        switch (k % 4) {
            case 0:
                return RepeatForever::create(Sequence::create(MoveBy::create(0.5f, Vec2(30, 0)),
                                                              MoveBy::create(0.5f, Vec2(-30, 0))));
            case 1:
                return RepeatForever::create(Sequence::create(
                    FadeTo::create(0.4f, 60), FadeTo::create(0.4f, 255), CallFunc::create([] {})));
            case 2:
                return RepeatForever::create(
                    Sequence::create(EaseElasticOut::create(ScaleTo::create(0.6f, 1.2f), 0.3f),
                                     ScaleTo::create(0.3f, 1.0f), DelayTime::create(0.1f)));
            default:
                return RepeatForever::create(RotateBy::create(1.0f, 360.0f));
        }
    }

    void tearDown() {
        nodes.clear();
        animated.clear();
        scene.reset();
        Director::getInstance().reset();
    }
};

// The same per-frame changes written by hand: what the action machinery costs is the gap.
void BM_BareLoop(benchmark::State& state) {
    Graph graph;
    graph.build(false);
    float t = 0.0f;
    for (auto _ : state) {
        t += FRAME;
        float phase = t - static_cast<float>(static_cast<int>(t));
        for (size_t k = 0; k < graph.animated.size(); ++k) {
            Node* node = graph.animated[k];
            switch (k % 4) {
                case 0:
                    node->setPositionX(phase * 30.0f);
                    break;
                case 1:
                    node->setOpacity(static_cast<uint8_t>(60 + phase * 195.0f));
                    break;
                case 2:
                    node->setScale(1.0f + phase * 0.2f);
                    break;
                default:
                    node->setRotation(phase * 360.0f);
                    break;
            }
        }
        benchmark::DoNotOptimize(graph.nodes.data());
    }
    graph.tearDown();
}
BENCHMARK(BM_BareLoop)->Unit(benchmark::kMicrosecond);

void BM_DirectorTick(benchmark::State& state) {
    Graph graph;
    graph.build(true);
    graph.scene->scheduleUpdate();  // the main scene's per-frame update, as in the game
    for (auto _ : state) {
        Director::getInstance().tick(FRAME);
    }
    state.counters["running_actions"] = static_cast<double>(
        graph.animated.front()->getNumberOfRunningActions() * graph.animated.size());
    graph.tearDown();
}
BENCHMARK(BM_DirectorTick)->Unit(benchmark::kMicrosecond);

// Draws nothing: what remains is the engine's walk of the tree (transforms, order, snapshots).
class NullRenderer : public Renderer {
public:
    void drawTexture(Texture2D*, const Rect&, const AffineTransform&, const Rect&, const Color4B&,
                     bool, bool) override {}
    void drawSolidRect(const AffineTransform&, const Rect&, const Color4B&) override {}
    void pushClipRect(const Rect&) override {}
    void popClipRect() override {}
};

// The drawing walk over the same graph (the renderer's own cost excluded).
void BM_VisitWalk(benchmark::State& state) {
    Graph graph;
    graph.build(false);
    NullRenderer renderer;
    Director::getInstance().setRenderer(&renderer);
    for (auto _ : state) {
        Director::getInstance().drawScene();
    }
    Director::getInstance().setRenderer(nullptr);
    graph.tearDown();
}
BENCHMARK(BM_VisitWalk)->Unit(benchmark::kMicrosecond);

// One touch move delivered over the same graph with 50 node-bound listeners (every 40th
// node) and one fixed listener, as during a drag over a busy screen.
void BM_TouchMove(benchmark::State& state) {
    Graph graph;
    graph.build(false);
    EventDispatcher& dispatcher = *Director::getInstance().getEventDispatcher();
    int claims = 0;
    for (size_t i = 0; i < graph.nodes.size(); i += 40) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [&claims](Touch*, Event*) { return ++claims > 0; };
        listener->onTouchMoved = [](Touch*, Event*) {};
        dispatcher.addEventListenerWithSceneGraphPriority(listener, graph.nodes[i]);
    }
    auto* fixed = EventListenerTouchOneByOne::create();
    fixed->onTouchBegan = [](Touch*, Event*) { return true; };
    dispatcher.addEventListenerWithFixedPriority(fixed, 100);
    dispatcher.dispatchTouchBegan(0, Vec2(100, 100));
    float y = 100.0f;
    for (auto _ : state) {
        y += 0.5f;
        dispatcher.dispatchTouchMoved(0, Vec2(100, y));
    }
    dispatcher.dispatchTouchEnded(0, Vec2(100, y));
    graph.tearDown();
}
BENCHMARK(BM_TouchMove)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // With --benchmark_repetitions=N each figure is printed as min / median / max.
    RatioReporter reporter;
    reporter.addRatio("BM_DirectorTick", "BM_BareLoop",
                      "a director frame (2000 nodes, 500 running actions) under 500 us");
    reporter.addRatio("BM_TouchMove", "BM_DirectorTick", "a touch move, 51 listeners");
    reporter.addRatio("BM_VisitWalk", "BM_DirectorTick",
                      "the drawing walk, every node visited, nothing drawn");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
