// One off-screen 640 × 1136 frame of 300 alpha-blended 100 × 100 sprites (a third drawn 1:1,
// a third rotated, a third scaled) and 20 Japanese labels, one draw per sprite per frame,
// each engine figure next to a bare SDL program doing the same work in the same run:
//   bare_pretransformed  rotated and scaled sprites drawn 1:1 from textures transformed once
//                        before the run; labels as pre-rendered text textures;
//   engine               the scene graph through SdlRenderer in its steady state: measures
//                        the cache (scaled and rotated sprites come from its pre-transformed
//                        textures), against bare_pretransformed;
//   bare_transform       the same draws transformed every frame (RenderCopyEx, scaled
//                        RenderCopy);
//   engine_nocache       the engine with its cache off (no cache measured), against
//                        bare_transform;
//   engine_animated / engine_animated_nocache   every sprite turns a little every frame, so
//                        the cache cannot help: what it costs then (goal: at most 1.02x).

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/render/Label.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace {

// Draws one fixed arrangement of sprites and labels through plain SDL calls and through the scene
// graph, so that the two times can be divided. Both sides take their sprites from placements() and
// makeSpriteSurface() and use the same texts, label grid, background colour and draw order. A
// change to any of these on one side must be made on the other, or the ratios compare different
// pictures. Set-up happens before each timed loop: BareScene builds its SDL objects in its
// constructor, and engineFrame builds its tree and draws warm-up frames. main then pairs the
// results by benchmark name.
constexpr int kWidth = 640;
constexpr int kHeight = 1136;
// The kind of sprite follows i % 3 and its colour i % 4, so with 300 sprites each of the 12
// combinations occurs 25 times.
constexpr int kSprites = 300;
constexpr int kLabels = 20;
const char* const kFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
const char* const kTexts[4] = {"いらっしゃいませ！", "ショートケーキ 350円", "本日のおすすめ",
                               "在庫数：012"};

// x and y are the centre of the sprite, with y counted upwards from the bottom edge. rotation is
// in degrees and scale is a factor of the 100-pixel picture.
struct Placement {
    float x, y, rotation, scale;
};

// A soft-edged disc in one of four colours: every pixel blends.
SDL_Surface* makeSpriteSurface(int variant) {
    // The caller owns the returned surface: BareScene frees it after making a texture, while
    // engineFrame hands it to createWithSurface.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    const uint32_t colours[4] = {0xE05050, 0x50A0E0, 0xE0C040, 0x60C060};
    auto* pixels = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            float d = std::hypot(static_cast<float>(x) - 49.5f, static_cast<float>(y) - 49.5f);
            // Opacity is full up to 44 pixels from the centre and falls to zero at 50. At d = 47
            // the ramp gives 3 / 6 = 0.5, times 0.85 is 0.425, stored as alpha 108; the highest
            // alpha is 216.
            float a = std::fmin(1.0f, std::fmax(0.0f, (50.0f - d) / 6.0f)) * 0.85f;
            // The colours must keep their top byte zero, because the alpha is OR-ed into it.
            // Indexing by y * 100 relies on rows of 100 four-byte pixels without padding.
            pixels[y * 100 + x] = (static_cast<uint32_t>(a * 255.0f) << 24) | colours[variant];
        }
    }
    return s;
}

std::vector<Placement> placements() {
    std::vector<Placement> out;
    // The fixed seed makes each call return the same list, which is what lets separate benchmarks
    // draw the same scene.
    uint32_t seed = 12345;
    auto next = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        // The unsigned product wraps at 32 bits. Dropping the low 8 bits leaves 24, which a float
        // holds exactly, so the result lies from 0 up to but not including 1.
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < kSprites; ++i) {
        // Braced initialisers are evaluated left to right, so x takes the first random number and
        // y the second.
        Placement p{next() * kWidth, next() * kHeight, 0.0f, 1.0f};
        if (i % 3 == 1) {
            // Starting at 10 degrees keeps the rotation away from 0, the value the bare benchmarks
            // test for to recognise an unrotated sprite.
            p.rotation = 10.0f + 340.0f * next();
        } else if (i % 3 == 2) {
            // Scales run from 0.6 to 1.6, giving squares of 60 to 160 pixels.
            p.scale = 0.6f + next();
        }
        out.push_back(p);
    }
    return out;
}

// The bare program's pictures: the four sprite textures and the labels' text textures.
struct BareScene {
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::vector<SDL_Texture*> textures;
    std::vector<SDL_Texture*> labels;
    // Entry i is the place and size of labels[i]; finish() walks both by the same index.
    std::vector<SDL_Rect> labelRects;
    TTF_Font* font = nullptr;

    BareScene() {
        target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(target);
        for (int v = 0; v < 4; ++v) {
            SDL_Surface* s = makeSpriteSurface(v);
            textures.push_back(SDL_CreateTextureFromSurface(renderer, s));
            SDL_SetTextureBlendMode(textures.back(), SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(s);
        }
        TTF_Init();
        font = TTF_OpenFontIndex(kFont, 24, 0);
        for (int i = 0; i < kLabels; ++i) {
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, kTexts[i % 4], SDL_Color{40, 30, 20, 255});
            labels.push_back(SDL_CreateTextureFromSurface(renderer, s));
            // Two columns, each label 52 pixels below the one before: label 3 lands at x = 320, y
            // = 186.
            labelRects.push_back({20 + (i % 2) * 300, 30 + i * 52, s->w, s->h});
            SDL_FreeSurface(s);
        }
    }
    ~BareScene() {
        // Textures go before the renderer that made them, and the renderer before the surface it
        // draws into.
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
    // A copy would destroy the same SDL objects a second time.
    BareScene(const BareScene&) = delete;
    BareScene& operator=(const BareScene&) = delete;

    // The sprite's square on the target, before rotation.
    static SDL_Rect squareOf(const Placement& p) {
        int size = static_cast<int>(std::lround(100.0f * p.scale));
        // SDL counts y downwards, so the centre is flipped: at y = 100 and scale 1 the top edge is
        // 1136 - 100 - 50 = 986.
        return {static_cast<int>(p.x) - size / 2, kHeight - static_cast<int>(p.y) - size / 2, size,
                size};
    }
    void begin() {
        SDL_SetRenderDrawColor(renderer, 255, 250, 240, 255);
        SDL_RenderClear(renderer);
    }
    void finish() {
        for (int i = 0; i < kLabels; ++i) {
            SDL_RenderCopy(renderer, labels[static_cast<size_t>(i)], nullptr,
                           &labelRects[static_cast<size_t>(i)]);
        }
        // SDL may queue draw commands; flushing makes their work happen inside the timed
        // iteration.
        SDL_RenderFlush(renderer);
        benchmark::DoNotOptimize(target->pixels);
    }
};

void BM_bare_transform(benchmark::State& state) {
    BareScene bare;
    std::vector<Placement> places = placements();
    for (auto _ : state) {
        bare.begin();
        for (int i = 0; i < kSprites; ++i) {
            const Placement& p = places[static_cast<size_t>(i)];
            SDL_Texture* t = bare.textures[static_cast<size_t>(i % 4)];
            SDL_Rect dst = BareScene::squareOf(p);
            if (p.rotation != 0.0f) {
                // The null centre makes SDL turn the picture about the middle of dst, so the
                // sprite's centre stays in place.
                SDL_RenderCopyEx(bare.renderer, t, nullptr, &dst, p.rotation, nullptr,
                                 SDL_FLIP_NONE);
            } else {
                SDL_RenderCopy(bare.renderer, t, nullptr, &dst);
            }
        }
        bare.finish();
    }
}

void BM_bare_pretransformed(benchmark::State& state) {
    BareScene bare;
    std::vector<Placement> places = placements();
    // Each rotated or scaled sprite transformed once into a texture of its on-screen size.
    std::vector<SDL_Texture*> ready(places.size(), nullptr);
    std::vector<SDL_Rect> readyRects(places.size());
    for (size_t i = 0; i < places.size(); ++i) {
        const Placement& p = places[i];
        SDL_Rect square = BareScene::squareOf(p);
        // Sprites drawn 1:1 keep a null entry in ready, and the timed loop then uses the shared
        // texture.
        if (p.rotation == 0.0f && p.scale == 1.0f) {
            readyRects[i] = square;
            continue;
        }
        const double turn = static_cast<double>(p.rotation) * M_PI / 180.0;
        // Side of the upright square that encloses the turned one. At 45 degrees a 100-pixel
        // sprite needs 141.4, so 142; without rotation the side stays the sprite's own size.
        const int side = static_cast<int>(std::ceil(
            square.w * (std::fabs(std::cos(turn)) + std::fabs(std::sin(turn)))));
        SDL_Texture* t = SDL_CreateTexture(bare.renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, side, side);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(bare.renderer, t);
        // A new target texture has undefined contents, and the corners outside the turned sprite
        // must be fully transparent.
        SDL_SetRenderDrawColor(bare.renderer, 0, 0, 0, 0);
        SDL_RenderClear(bare.renderer);
        SDL_Rect inside{(side - square.w) / 2, (side - square.h) / 2, square.w, square.h};
        SDL_Texture* source = bare.textures[i % 4];
        // Copies colour and alpha unchanged. Blending onto the transparent texture would already
        // multiply the colour by alpha, and the later draw would do so again, darkening the soft
        // edge.
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_RenderCopyEx(bare.renderer, source, nullptr, &inside, p.rotation, nullptr,
                         SDL_FLIP_NONE);
        // The same four textures are drawn directly for the 1:1 sprites, which need blending.
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
        // Returns drawing to the target surface; otherwise later frames would go into this
        // texture.
        SDL_SetRenderTarget(bare.renderer, nullptr);
        ready[i] = t;
        // Keeps the sprite's centre: with side 142 the rectangle starts 21 pixels left of and
        // above the square, matching the offset in inside.
        readyRects[i] = {square.x + square.w / 2 - side / 2, square.y + square.h / 2 - side / 2,
                         side, side};
    }
    for (auto _ : state) {
        bare.begin();
        for (size_t i = 0; i < places.size(); ++i) {
            SDL_Texture* t = ready[i] != nullptr ? ready[i] : bare.textures[i % 4];
            SDL_RenderCopy(bare.renderer, t, nullptr, &readyRects[i]);
        }
        bare.finish();
    }
    // These textures belong to this function and must go while bare, and with it the renderer,
    // still exists.
    for (SDL_Texture* t : ready) {
        if (t != nullptr) {
            SDL_DestroyTexture(t);
        }
    }
}

// `animated`: every sprite turns by a degree a frame, so no draw repeats.
void engineFrame(benchmark::State& state, bool cache, bool animated) {
    std::unique_ptr<engine::SdlRenderer> renderer =
        engine::SdlRenderer::createOffscreen(kWidth, kHeight);
    renderer->setTransformCacheEnabled(cache);
    engine::Ptr<engine::Node> root = engine::Node::create();
    std::vector<engine::Texture2D*> textures;
    for (int v = 0; v < 4; ++v) {
        textures.push_back(engine::Texture2D::createWithSurface(makeSpriteSurface(v)));
    }
    std::vector<Placement> places = placements();
    std::vector<engine::Sprite*> sprites;
    for (int i = 0; i < kSprites; ++i) {
        const Placement& p = places[static_cast<size_t>(i)];
        engine::Sprite* sprite =
            engine::Sprite::createWithTexture(textures[static_cast<size_t>(i % 4)]);
        sprite->setPosition(p.x, p.y);
        sprite->setRotation(p.rotation);
        sprite->setScale(p.scale);
        root->addChild(sprite);
        sprites.push_back(sprite);
    }
    for (int i = 0; i < kLabels; ++i) {
        engine::Label* label = engine::Label::createWithTTF(kTexts[i % 4], kFont, 24);
        label->setColor(engine::Color3B(40, 30, 20));
        label->setAnchorPoint(engine::Vec2::ANCHOR_TOP_LEFT);
        // The same grid as in BareScene, with y flipped. The top-left anchor makes this point the
        // label's upper left corner, as in labelRects.
        label->setPosition(static_cast<float>(20 + (i % 2) * 300),
                           static_cast<float>(kHeight - 30 - i * 52));
        root->addChild(label);
    }
    engine::AutoreleasePool::getInstance().drain();
    // Warm-up and timing share this lambda, so both do the same work. The raw pointers in sprites
    // are used on each animated frame, so root must hold the tree until the last one.
    auto frame = [&]() {
        if (animated) {
            for (engine::Sprite* sprite : sprites) {
                // The turn adds up over frames without wrapping: a sprite that starts at 10
                // degrees stands at 110 after the 100 warm-up frames.
                sprite->setRotation(sprite->getRotation() + 1.0f);
            }
        }
        renderer->beginFrame(engine::Color4B(255, 250, 240, 255));
        root->visit(*renderer, engine::AffineTransform::IDENTITY);
        renderer->endFrame();
    };
    // The steady state: labels composed, the cache filled; animated, long enough for
    // anything the cache remembers of one-off draws to pile up as it would in play.
    for (int i = 0; i < (animated ? 100 : 2); ++i) {
        frame();
    }
    for (auto _ : state) {
        frame();
    }
    // The counters must be read before renderer.reset() below.
    state.counters["cached"] = renderer->getStats().cachedCopies;
    state.counters["scaled"] = renderer->getStats().scaledCopies;
    state.counters["rotated"] = renderer->getStats().rotatedCopies;
    root = nullptr;
    renderer.reset();
    engine::AutoreleasePool::getInstance().drain();
}

void BM_engine(benchmark::State& state) {
    engineFrame(state, true, false);
}
void BM_engine_nocache(benchmark::State& state) {
    engineFrame(state, false, false);
}
void BM_engine_animated(benchmark::State& state) {
    engineFrame(state, true, true);
}
void BM_engine_animated_nocache(benchmark::State& state) {
    engineFrame(state, false, true);
}

// Each baseline is registered directly before the benchmark divided by it, so the two normally run
// back to back. Each runs for at least a second.
BENCHMARK(BM_bare_pretransformed)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_engine)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_bare_transform)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_engine_nocache)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_engine_animated_nocache)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_engine_animated)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    // The measured benchmark comes first and its baseline second. The strings repeat the function
    // names registered above, so a rename must change both.
    reporter.addRatio("BM_engine", "BM_bare_pretransformed",
                      "with the cache: at most 1.25x the same pre-transformed draws");
    reporter.addRatio("BM_engine_nocache", "BM_bare_transform",
                      "no cache: at most 1.25x the same draws transformed every frame");
    reporter.addRatio("BM_engine_animated", "BM_engine_animated_nocache",
                      "the cache when it cannot help: at most 1.02x");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
