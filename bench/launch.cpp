// Launch to the first frame of the main scene, the splash excluded, each figure next to a
// baseline measured in the same run:
//   decode_first_screen  decoding, one after another on this thread, exactly the image files
//                        the main scene's first frame draws (found by one launch before the
//                        runs): the floor of any launch that shows those pictures;
//   launch_first_frame   from a cold image cache: the main scene built (catalogs, saved game,
//                        screens, atlases registered) and its first 640 × 1136 frame drawn
//                        off-screen. Goal: at most 150 ms.
// Fonts stay open between runs (as they are after the splash drew nothing but its image).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "../tests/support/GameHarness.h"
#include "OffscreenFrame.h"
#include "RatioReporter.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "shop/GameScene.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 1136;

void forgetImages() {
    engine::SpriteFrameCache::getInstance().removeSpriteFrames();
    engine::TextureCache::getInstance().removeAllTextures();
}

// The game launched and its splash shown, the main scene not built yet.
std::unique_ptr<screens::ScreenHarness> startOnSplash() {
    forgetImages();
    auto game = std::make_unique<screens::ScreenHarness>("ja", kWidth, kHeight);
    game->launch(0.1);
    return game;
}

// Builds the main scene and draws its first frame.
void firstFrame(engine::SdlRenderer& renderer) {
    engine::Director& director = engine::Director::getInstance();
    director.replaceScene(GameScene::scene());
    director.setRenderer(&renderer);
    renderer.beginFrame(engine::Color4B(0, 0, 0, 255));
    director.tick(1.0f / 60.0f);
    renderer.endFrame();
    director.setRenderer(nullptr);
}

std::unique_ptr<engine::SdlRenderer> makeRenderer() {
    return makeOffscreenRenderer(kWidth, kHeight);
}

// The files the first frame draws: the textures whose pixels it asked for.
std::vector<std::string> filesOfFirstFrame() {
    auto game = startOnSplash();
    auto renderer = makeRenderer();
    firstFrame(*renderer);
    std::vector<std::string> files;
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    for (const std::string& key : cache.getKeys()) {
        engine::Texture2D* texture = cache.getTextureForKey(key);
        // Asked for: no decode pending any more (drawn ones gave their pixels to the renderer).
        if (texture != nullptr && texture->secondsPending() < 0.0 && !texture->getPath().empty()) {
            files.push_back(texture->getPath());
        }
    }
    return files;
}

void BM_decode_first_screen(benchmark::State& state) {
    const std::vector<std::string> files = filesOfFirstFrame();
    for (auto _ : state) {
        for (const std::string& file : files) {
            SDL_FreeSurface(engine::ImageDecoder::decode(file));
        }
    }
    state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_decode_first_screen)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_launch_first_frame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = startOnSplash();
        auto renderer = makeRenderer();
        state.ResumeTiming();
        firstFrame(*renderer);
        state.PauseTiming();
        renderer.reset();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_launch_first_frame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::setEchoToStderr(false);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    reporter.addRatio("BM_launch_first_frame", "BM_decode_first_screen", "at most 150 ms");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
