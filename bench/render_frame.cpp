// One off-screen 640 × 1136 frame of 300 alpha-blended 100 × 100 sprites (a third drawn 1:1,
// a third rotated, a third scaled) and 20 Japanese labels, drawn three ways in the same run:
//   bare          the same draws issued straight to SDL (RenderCopy, RenderCopyEx, scaled
//                 RenderCopy; labels as pre-rendered text textures), the baseline;
//   engine        the scene graph through SdlRenderer, in its steady state (scaled and
//                 rotated sprites come from its cache of pre-transformed textures);
//   engine_nocache the same with that cache turned off, to show what it saves.
// After the runs it prints each figure next to the baseline.

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/render/Label.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 1136;
constexpr int kSprites = 300;
constexpr int kLabels = 20;
const char* const kFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
const char* const kTexts[4] = {"いらっしゃいませ！", "ショートケーキ 350円", "本日のおすすめ",
                               "在庫数：012"};

struct Placement {
    float x, y, rotation, scale;
};

// A soft-edged disc in one of four colours: every pixel blends.
SDL_Surface* makeSpriteSurface(int variant) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    const uint32_t colours[4] = {0xE05050, 0x50A0E0, 0xE0C040, 0x60C060};
    auto* pixels = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            float d = std::hypot(static_cast<float>(x) - 49.5f, static_cast<float>(y) - 49.5f);
            float a = std::fmin(1.0f, std::fmax(0.0f, (50.0f - d) / 6.0f)) * 0.85f;
            pixels[y * 100 + x] = (static_cast<uint32_t>(a * 255.0f) << 24) | colours[variant];
        }
    }
    return s;
}

std::vector<Placement> placements() {
    std::vector<Placement> out;
    uint32_t seed = 12345;
    auto next = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < kSprites; ++i) {
        Placement p{next() * kWidth, next() * kHeight, 0.0f, 1.0f};
        if (i % 3 == 1) {
            p.rotation = 10.0f + 340.0f * next();
        } else if (i % 3 == 2) {
            p.scale = 0.6f + next();
        }
        out.push_back(p);
    }
    return out;
}

void bareFrame(benchmark::State& state) {
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    std::vector<SDL_Texture*> textures;
    for (int v = 0; v < 4; ++v) {
        SDL_Surface* s = makeSpriteSurface(v);
        textures.push_back(SDL_CreateTextureFromSurface(renderer, s));
        SDL_SetTextureBlendMode(textures.back(), SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(s);
    }
    TTF_Init();
    TTF_Font* font = TTF_OpenFontIndex(kFont, 24, 0);
    std::vector<SDL_Texture*> labels;
    std::vector<SDL_Rect> labelRects;
    for (int i = 0; i < kLabels; ++i) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, kTexts[i % 4], SDL_Color{40, 30, 20, 255});
        labels.push_back(SDL_CreateTextureFromSurface(renderer, s));
        labelRects.push_back({20 + (i % 2) * 300, 30 + i * 52, s->w, s->h});
        SDL_FreeSurface(s);
    }
    std::vector<Placement> places = placements();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 255, 250, 240, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < kSprites; ++i) {
            const Placement& p = places[static_cast<size_t>(i)];
            SDL_Texture* t = textures[static_cast<size_t>(i % 4)];
            int size = static_cast<int>(std::lround(100.0f * p.scale));
            SDL_Rect dst{static_cast<int>(p.x) - size / 2,
                         kHeight - static_cast<int>(p.y) - size / 2, size, size};
            if (p.rotation != 0.0f) {
                SDL_RenderCopyEx(renderer, t, nullptr, &dst, p.rotation, nullptr, SDL_FLIP_NONE);
            } else {
                SDL_RenderCopy(renderer, t, nullptr, &dst);
            }
        }
        for (int i = 0; i < kLabels; ++i) {
            SDL_RenderCopy(renderer, labels[static_cast<size_t>(i)], nullptr,
                           &labelRects[static_cast<size_t>(i)]);
        }
        SDL_RenderFlush(renderer);
        benchmark::DoNotOptimize(target->pixels);
    }
    for (SDL_Texture* t : labels) {
        SDL_DestroyTexture(t);
    }
    for (SDL_Texture* t : textures) {
        SDL_DestroyTexture(t);
    }
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

void engineFrame(benchmark::State& state, bool cache) {
    std::unique_ptr<engine::SdlRenderer> renderer =
        engine::SdlRenderer::createOffscreen(kWidth, kHeight);
    renderer->setTransformCacheEnabled(cache);
    engine::Ptr<engine::Node> root = engine::Node::create();
    std::vector<engine::Texture2D*> textures;
    for (int v = 0; v < 4; ++v) {
        textures.push_back(engine::Texture2D::createWithSurface(makeSpriteSurface(v)));
    }
    std::vector<Placement> places = placements();
    for (int i = 0; i < kSprites; ++i) {
        const Placement& p = places[static_cast<size_t>(i)];
        engine::Sprite* sprite =
            engine::Sprite::createWithTexture(textures[static_cast<size_t>(i % 4)]);
        sprite->setPosition(p.x, p.y);
        sprite->setRotation(p.rotation);
        sprite->setScale(p.scale);
        root->addChild(sprite);
    }
    for (int i = 0; i < kLabels; ++i) {
        engine::Label* label = engine::Label::createWithTTF(kTexts[i % 4], kFont, 24);
        label->setColor(engine::Color3B(40, 30, 20));
        label->setAnchorPoint(engine::Vec2::ANCHOR_TOP_LEFT);
        label->setPosition(static_cast<float>(20 + (i % 2) * 300),
                           static_cast<float>(kHeight - 30 - i * 52));
        root->addChild(label);
    }
    engine::AutoreleasePool::getInstance().drain();
    auto frame = [&]() {
        renderer->beginFrame(engine::Color4B(255, 250, 240, 255));
        root->visit(*renderer, engine::AffineTransform::IDENTITY);
        renderer->endFrame();
    };
    frame();  // the steady state: labels composed, the cache filled
    frame();
    for (auto _ : state) {
        frame();
    }
    state.counters["cached"] = renderer->getStats().cachedCopies;
    state.counters["scaled"] = renderer->getStats().scaledCopies;
    state.counters["rotated"] = renderer->getStats().rotatedCopies;
    root = nullptr;
    renderer.reset();
    engine::AutoreleasePool::getInstance().drain();
}

void BM_Frame_bare(benchmark::State& state) {
    bareFrame(state);
}
void BM_Frame_engine(benchmark::State& state) {
    engineFrame(state, true);
}
void BM_Frame_engine_nocache(benchmark::State& state) {
    engineFrame(state, false);
}

BENCHMARK(BM_Frame_bare)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Frame_engine)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Frame_engine_nocache)->Unit(benchmark::kMillisecond)->MinTime(1.0);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            std::string name = run.benchmark_name();
            myTimes[name.substr(0, name.find('/'))] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void printRatios() const {
        auto bare = myTimes.find("BM_Frame_bare");
        if (bare == myTimes.end() || bare->second <= 0) {
            return;
        }
        std::printf("\nbaseline (bare SDL): %.3f ms per frame\n", bare->second);
        for (const auto& [name, time] : myTimes) {
            if (name != bare->first) {
                std::printf("%-24s %.3f ms per frame = %.2f x bare (goal <= 1.25 for engine)\n",
                            name.c_str(), time, time / bare->second);
            }
        }
    }

private:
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
