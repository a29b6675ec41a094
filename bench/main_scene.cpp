// The main scene's steady cost, each figure next to a baseline measured in the same run:
//   frame_main_scene  one frame of the whole game on the shop window with 60 sweets on sale at
//                     level 3 and nothing due: the main scene's update (every screen, the
//                     selling check, the ads) and one off-screen 640 × 1136 render of it;
//   frame_bare        a plain SDL program with no engine and no game doing the same drawing:
//                     every draw the engine made for that frame (recorded once before the
//                     run: the same textures, source and target rectangles, tints, fills and
//                     clips) issued straight to an SDL software renderer, one draw each;
//                     like the engine it scales a picture once and then copies it 1:1, and
//                     skips what lies outside the clips;
//   sale_frame        one frame in which one sweet sells: the selling check, the sale with all
//                     its signed saves, and the store's one commit at the end of the frame;
//   bare_commit       one plain store write committed on its own (bench_sale compares the
//                     sale with the very rows it writes).
// After the runs it prints each figure next to its baseline.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../tests/support/GameHarness.h"
#include "OffscreenFrame.h"
#include "RatioReporter.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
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

// What the engine asked of its renderer in one frame, in world design points.
struct Draw {
    enum class Kind { Texture, Fill, PushClip, PopClip } kind = Kind::Texture;
    engine::Texture2D* texture = nullptr;
    engine::Rect source;
    engine::Rect target;
    engine::Color4B colour;
    bool flipX = false;
    bool flipY = false;
};

class RecordingRenderer : public engine::Renderer {
public:
    void drawTexture(engine::Texture2D* texture, const engine::Rect& textureRect,
                     const engine::AffineTransform& nodeToWorld, const engine::Rect& quad,
                     const engine::Color4B& tint, bool flipX, bool flipY) override {
        myDraws.push_back({Draw::Kind::Texture, texture, textureRect,
                           nodeToWorld.applyToRect(quad), tint, flipX, flipY});
    }
    void drawSolidRect(const engine::AffineTransform& nodeToWorld, const engine::Rect& rect,
                       const engine::Color4B& color) override {
        myDraws.push_back({Draw::Kind::Fill, nullptr, {}, nodeToWorld.applyToRect(rect), color});
    }
    void pushClipRect(const engine::Rect& worldRect) override {
        myDraws.push_back({Draw::Kind::PushClip, nullptr, {}, worldRect, {}});
    }
    void popClipRect() override {
        Draw pop;
        pop.kind = Draw::Kind::PopClip;
        myDraws.push_back(pop);
    }
    const std::vector<Draw>& draws() const { return myDraws; }

private:
    std::vector<Draw> myDraws;
};

// Design points to target pixels (one pixel per point, y down).
SDL_Rect toPixels(const engine::Rect& r) {
    const int x0 = static_cast<int>(std::lround(r.getMinX()));
    const int x1 = static_cast<int>(std::lround(r.getMaxX()));
    const int y0 = static_cast<int>(std::lround(kHeight - r.getMaxY()));
    const int y1 = static_cast<int>(std::lround(kHeight - r.getMinY()));
    return {x0, y0, x1 - x0, y1 - y0};
}

// Times one frame (update and one off-screen render) of whatever scene is running.
void BM_frame_main_scene(benchmark::State& state) {
    auto game = startFullShop();
    auto renderer = makeOffscreenRenderer(kWidth, kHeight);
    for (auto _ : state) {
        game->runFrames(1);  // no renderer attached: the tick draws nothing
        drawRunningScene(*renderer);
    }
    state.counters["draws"] = renderer->getStats().texturedDraws;
}
BENCHMARK(BM_frame_main_scene)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_frame_bare(benchmark::State& state) {
    auto game = startFullShop();
    RecordingRenderer recording;
    engine::Director& director = engine::Director::getInstance();
    director.setRenderer(&recording);
    director.drawScene();
    director.setRenderer(nullptr);

    // The bare program: its own SDL renderer and textures made from the same pixels.
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    std::map<engine::Texture2D*, SDL_Texture*> textures;
    struct Step {
        Draw::Kind kind;
        SDL_Texture* texture;
        SDL_Rect source;
        SDL_Rect target;
        engine::Color4B colour;
        int flip;
    };
    std::vector<Step> steps;
    std::vector<SDL_Texture*> scaledCopies;
    std::vector<SDL_Rect> clipStack(1, SDL_Rect{0, 0, kWidth, kHeight});
    for (const Draw& d : recording.draws()) {
        Step step{d.kind, nullptr, {}, toPixels(d.target), d.colour, 0};
        if (d.kind == Draw::Kind::PushClip) {
            SDL_Rect clip{};
            SDL_IntersectRect(&clipStack.back(), &step.target, &clip);
            clipStack.push_back(clip);
        } else if (d.kind == Draw::Kind::PopClip && clipStack.size() > 1) {
            clipStack.pop_back();
        }
        SDL_Rect shown{};
        if ((d.kind == Draw::Kind::Texture || d.kind == Draw::Kind::Fill) &&
            !SDL_IntersectRect(&clipStack.back(), &step.target, &shown)) {
            continue;  // a program of its own would not draw what nobody sees either
        }
        if ((d.kind == Draw::Kind::Texture || d.kind == Draw::Kind::Fill) && d.colour.a == 0) {
            continue;
        }
        if (d.kind == Draw::Kind::Texture) {
            SDL_Texture*& t = textures[d.texture];
            if (t == nullptr) {
                t = SDL_CreateTextureFromSurface(sdl, d.texture->getSurface());
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            }
            step.texture = t;
            step.source = {static_cast<int>(d.source.origin.x), static_cast<int>(d.source.origin.y),
                           static_cast<int>(d.source.size.width),
                           static_cast<int>(d.source.size.height)};
            step.flip = (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0);
            if (step.source.w != step.target.w || step.source.h != step.target.h) {
                // Scaled once here, as the engine's cache does, then copied 1:1 every frame.
                SDL_Texture* scaled = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888,
                                                        SDL_TEXTUREACCESS_TARGET, step.target.w,
                                                        step.target.h);
                SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
                SDL_SetRenderTarget(sdl, scaled);
                SDL_RenderCopy(sdl, t, &step.source, nullptr);
                SDL_SetRenderTarget(sdl, nullptr);
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                SDL_SetTextureBlendMode(scaled, SDL_BLENDMODE_BLEND);
                scaledCopies.push_back(scaled);
                step.texture = scaled;
                step.source = {0, 0, step.target.w, step.target.h};
            }
        }
        steps.push_back(step);
    }
    std::vector<SDL_Rect> clips;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        clips.assign(1, SDL_Rect{0, 0, kWidth, kHeight});
        SDL_RenderSetClipRect(sdl, &clips.back());
        for (const Step& s : steps) {
            switch (s.kind) {
                case Draw::Kind::Texture:
                    SDL_SetTextureColorMod(s.texture, s.colour.r, s.colour.g, s.colour.b);
                    SDL_SetTextureAlphaMod(s.texture, s.colour.a);
                    if (s.flip == 0) {
                        SDL_RenderCopy(sdl, s.texture, &s.source, &s.target);
                    } else {
                        SDL_RenderCopyEx(sdl, s.texture, &s.source, &s.target, 0.0, nullptr,
                                         static_cast<SDL_RendererFlip>(s.flip));
                    }
                    break;
                case Draw::Kind::Fill:
                    SDL_SetRenderDrawBlendMode(
                        sdl, s.colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                    SDL_SetRenderDrawColor(sdl, s.colour.r, s.colour.g, s.colour.b, s.colour.a);
                    SDL_RenderFillRect(sdl, &s.target);
                    break;
                case Draw::Kind::PushClip: {
                    SDL_Rect clip{};
                    SDL_IntersectRect(&clips.back(), &s.target, &clip);
                    clips.push_back(clip);
                    SDL_RenderSetClipRect(sdl, &clips.back());
                    break;
                }
                case Draw::Kind::PopClip:
                    if (clips.size() > 1) {
                        clips.pop_back();
                    }
                    SDL_RenderSetClipRect(sdl, &clips.back());
                    break;
            }
        }
        SDL_RenderFlush(sdl);
        benchmark::DoNotOptimize(target->pixels);
    }
    state.counters["draws"] = static_cast<double>(steps.size());
    for (auto& [texture, sdlTexture] : textures) {
        SDL_DestroyTexture(sdlTexture);
    }
    for (SDL_Texture* scaled : scaledCopies) {
        SDL_DestroyTexture(scaled);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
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

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    reporter.addRatio("BM_frame_main_scene", "BM_frame_bare",
                      "the whole game's frame next to the same drawing without the engine");
    reporter.addRatio("BM_sale_frame", "BM_bare_commit", "a selling frame next to one write");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
