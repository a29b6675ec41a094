#pragma once
// Helpers shared by the render tests: solid and split test textures, pixel comparison.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/render/Texture2D.h"

namespace rendertest {

// A texture of `w` × `h` pixels: the left half `left`, the right half `right`.
inline engine::Texture2D* makeSplitTexture(int w, int h, engine::Color4B left,
                                           engine::Color4B right) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect l{0, 0, w / 2, h};
    SDL_Rect r{w / 2, 0, w - w / 2, h};
    SDL_FillRect(s, &l, SDL_MapRGBA(s->format, left.r, left.g, left.b, left.a));
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, right.r, right.g, right.b, right.a));
    return engine::Texture2D::createWithSurface(s);
}

inline engine::Texture2D* makeSolidTexture(int w, int h, engine::Color4B color) {
    return makeSplitTexture(w, h, color, color);
}

// Writes `texture` as PNG into the test's temporary folder and returns the path.
inline std::string writeTexturePng(engine::Texture2D* texture, const std::string& name) {
    std::string path = ::testing::TempDir() + name;
    IMG_SavePNG(texture->getSurface(), path.c_str());
    return path;
}

inline ::testing::AssertionResult near(engine::Color4B actual, engine::Color4B expected,
                                       int tolerance = 2) {
    auto close = [tolerance](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) &&
        close(actual.b, expected.b) && close(actual.a, expected.a)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
           << ", " << int(actual.a) << ") expected (" << int(expected.r) << ", "
           << int(expected.g) << ", " << int(expected.b) << ", " << int(expected.a) << ")";
}

const engine::Color4B kRed{255, 0, 0, 255};
const engine::Color4B kBlue{0, 0, 255, 255};
const engine::Color4B kWhite{255, 255, 255, 255};
const engine::Color4B kBlack{0, 0, 0, 255};

}  // namespace rendertest
