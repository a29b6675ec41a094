// Switching screens, timed to the first frame drawn after the switch, with all 211 recipes
// known (the recipe book's longest list):
//   recipe_book_again   the book shown again once it has been built and drawn before, the
//                       baseline: a switch that builds nothing;
//   recipe_book_first   the book's first visit: the screen and its 211 rows built and the
//                       first 640 × 1136 frame drawn off-screen. Goal: at most 50 ms; rows
//                       outside the list's clip are neither composed nor drawn.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "../tests/support/GameHarness.h"
#include "OffscreenFrame.h"
#include "RatioReporter.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Font.h"
#include "engine/render/SdlRenderer.h"
#include "frame/DataManager.h"
#include "kitchen/RecipeMenu.h"
#include "shop/GameScene.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 1136;
constexpr int kSweets = 211;

// The game on its shop window with every sweet made once.
std::unique_ptr<screens::ScreenHarness> startWithAllRecipes() {
    auto game = std::make_unique<screens::ScreenHarness>("ja", kWidth, kHeight);
    DataManager& data = screens::ScreenHarness::data();
    data.saveData("KEY_SHOW_WINDOW_FLAG", 1);
    data.saveData("KEY_SHOW_WINDOW_FLAG_2", 1);
    for (int id = 1; id <= kSweets; ++id) {
        data.saveData("KEY_PRODUCT_MADE_FLAG_" + std::to_string(id), 1);
        data.saveData("KEY_RECIPE_STATUS_" + std::to_string(id), 2);
    }
    game->launch(5.0);
    return game;
}

std::unique_ptr<engine::SdlRenderer> makeRenderer() {
    return makeOffscreenRenderer(kWidth, kHeight);
}

// One tick of the game, then one frame drawn.
void frame(screens::ScreenHarness& game, engine::SdlRenderer& renderer) {
    game.runFrames(1);
    drawRunningScene(renderer);
}

void BM_recipe_book_again(benchmark::State& state) {
    auto game = startWithAllRecipes();
    auto renderer = makeRenderer();
    GameScene* scene = GameScene::getInstance();
    scene->showMenu(GameScene::MENU_RECIPE);
    frame(*game, *renderer);
    for (auto _ : state) {
        state.PauseTiming();
        scene->screen<RecipeMenu>()->hide();
        frame(*game, *renderer);
        state.ResumeTiming();
        scene->showMenu(GameScene::MENU_RECIPE);
        frame(*game, *renderer);
    }
}
BENCHMARK(BM_recipe_book_again)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_recipe_book_first(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = startWithAllRecipes();
        auto renderer = makeRenderer();
        frame(*game, *renderer);
        state.ResumeTiming();
        const uint64_t glyphs = engine::Font::renderedGlyphCount();
        GameScene::getInstance()->showMenu(GameScene::MENU_RECIPE);
        frame(*game, *renderer);
        state.PauseTiming();
        state.counters["glyphs"] = static_cast<double>(engine::Font::renderedGlyphCount() - glyphs);
        state.counters["uploads"] = renderer->getStats().uploads;
        renderer.reset();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_recipe_book_first)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::setEchoToStderr(false);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    reporter.addRatio("BM_recipe_book_first", "BM_recipe_book_again", "at most 50 ms");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
