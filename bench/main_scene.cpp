// The main scene's steady cost, each figure next to a baseline measured in the same run:
//   frame_main_scene  one frame of the whole game on the shop window with 60 sweets on sale at
//                     level 3 and nothing due: the main scene's update (every screen, the
//                     selling check, the ads) and an off-screen 640 × 1136 render;
//   frame_bare        the same sprites (copied with their transforms into a plain scene that
//                     has no update) ticked and rendered the same way;
//   sale_frame        one frame in which one sweet sells: the selling check, the sale with all
//                     its signed saves, and the store's one commit at the end of the frame;
//   bare_commit       one plain store write committed on its own.
// After the runs it prints each figure next to its baseline.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../tests/support/GameHarness.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/services/UserDefault.h"
#include "shop/DessertManager.h"
#include "shop/GameScene.h"
#include "shop/ShopMenu.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 1136;
constexpr int kSweets = 60;

// The game on its shop window at level 3 with 60 sweets whose times lie far ahead.
std::unique_ptr<screens::ScreenHarness> startFullShop() {
    auto game = std::make_unique<screens::ScreenHarness>("ja", kWidth, kHeight);
    screens::ScreenHarness::data().saveData("KEY_SHOW_WINDOW_FLAG", 1);
    screens::ScreenHarness::data().saveData("KEY_SHOW_WINDOW_FLAG_2", 1);
    game->launch(5.0);
    DessertManager& sweets = *GameScene::getInstance()->myDessertManager;
    for (int i = 0; i < kSweets; ++i) {
        sweets.addToStore(1 + i % 50);
    }
    for (auto& dessert : sweets.myDessertInStoreManager) {
        dessert->myProduceTime += 1000000;
    }
    GameScene::getInstance()->showMenu(GameScene::MENU_SHOP);
    game->runFrames(2);
    return game;
}

void renderOffscreen(engine::SdlRenderer& renderer) {
    renderer.beginFrame(engine::Color4B(0, 0, 0, 255));
    engine::Director::getInstance().drawScene();
    renderer.endFrame();
}

// Copies every visible sprite of `from` (with its world transform as position, scale and
// rotation) into `into`, so the bare scene draws the same pictures without any game node.
void copySprites(engine::Node* from, engine::Node* into) {
    for (engine::Node* child : from->getChildren()) {
        if (!child->isVisible()) {
            continue;
        }
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) {
            engine::NodeDescription description;
            sprite->describe(description);
            engine::Sprite* copy = engine::Sprite::create(description.image);
            copy->setOpacity(sprite->getOpacity());
            const engine::Rect box = sprite->getWorldBoundingBox();
            copy->setPosition(box.origin + engine::Vec2(box.size.width / 2, box.size.height / 2));
            copy->setScale(box.size.width / std::max(1.0f, sprite->getContentSize().width));
            into->addChild(copy, static_cast<int>(into->getChildrenCount()));
        }
        copySprites(child, into);
    }
}

// Times one frame (update and off-screen render) of whatever scene is running.
template <class Game>
void measureFrames(benchmark::State& state, Game& game) {
    auto renderer = engine::SdlRenderer::createOffscreen(kWidth, kHeight);
    renderer->setViewport({0, 0, kWidth, kHeight},
                          engine::Director::getInstance().getVisibleSize());
    engine::Director::getInstance().setRenderer(renderer.get());
    for (auto _ : state) {
        game.runFrames(1);
        renderOffscreen(*renderer);
    }
    engine::Director::getInstance().setRenderer(nullptr);
}

void BM_frame_main_scene(benchmark::State& state) {
    auto game = startFullShop();
    measureFrames(state, *game);
}
BENCHMARK(BM_frame_main_scene)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_frame_bare(benchmark::State& state) {
    auto game = startFullShop();
    engine::Scene* bare = engine::Scene::create();
    copySprites(screens::ScreenHarness::runningScene(), bare);
    engine::Director::getInstance().replaceScene(bare);
    game->runFrames(1);
    measureFrames(state, *game);
}
BENCHMARK(BM_frame_bare)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_sale_frame(benchmark::State& state) {
    auto game = startFullShop();
    DessertManager& sweets = *GameScene::getInstance()->myDessertManager;
    for (auto _ : state) {
        state.PauseTiming();
        // One sweet due now, at the end of the window.
        sweets.myDessertInStoreManager.back()->myProduceTime = 0;
        state.ResumeTiming();
        game->runFrames(1);
        state.PauseTiming();
        sweets.addToStore(1);
        sweets.myDessertInStoreManager.back()->myProduceTime += 1000000;
        // Sold sweets without a picture would pile up in the trash list.
        auto& trash = sweets.myTrashManager;
        trash.erase(std::remove_if(trash.begin(), trash.end(),
                                   [](const auto& d) { return d->mySprite == nullptr; }),
                    trash.end());
        engine::UserDefault::getInstance().commit();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_sale_frame)->Unit(benchmark::kMicrosecond);

void BM_bare_commit(benchmark::State& state) {
    auto game = startFullShop();
    engine::UserDefault& store = engine::UserDefault::getInstance();
    int value = 0;
    for (auto _ : state) {
        store.beginBatch();
        store.setIntegerForKey("BENCH_KEY", ++value);
        store.flush();
        store.commit();
    }
}
BENCHMARK(BM_bare_commit)->Unit(benchmark::kMicrosecond);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string name = run.benchmark_name();
            myTimes[name.substr(0, name.find('/'))] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void printRatios() const {
        printRatio("BM_frame_main_scene", "BM_frame_bare", "ms per frame");
        printRatio("BM_sale_frame", "BM_bare_commit", "us");
    }

private:
    void printRatio(const std::string& name, const std::string& baseline, const char* unit) const {
        const auto measured = myTimes.find(name);
        const auto base = myTimes.find(baseline);
        if (measured == myTimes.end() || base == myTimes.end() || base->second <= 0.0) {
            return;
        }
        std::printf("%-20s %.3f %s = %.2f x %s (%.3f)\n", name.c_str(), measured->second, unit,
                    measured->second / base->second, baseline.c_str(), base->second);
    }

    std::map<std::string, double> myTimes;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
