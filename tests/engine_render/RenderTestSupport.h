#pragma once
// Helpers shared by the render tests: solid and split test textures, pixel comparison.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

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
// The file is named after this process too: the tests of one program run as processes of their
// own at once, and one must not read a picture another is writing.
inline std::string writeTexturePng(engine::Texture2D* texture, const std::string& name) {
    std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_" + name;
    IMG_SavePNG(texture->getSurface(), path.c_str());
    return path;
}

inline ::testing::AssertionResult near(engine::Color4B actual, engine::Color4B expected,
                                       int tolerance = 2) {
    auto close = [tolerance](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
        close(actual.a, expected.a)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", "
           << int(actual.a) << ") expected (" << int(expected.r) << ", " << int(expected.g) << ", "
           << int(expected.b) << ", " << int(expected.a) << ")";
}

const engine::Color4B kRed{255, 0, 0, 255};
const engine::Color4B kBlue{0, 0, 255, 255};
const engine::Color4B kWhite{255, 255, 255, 255};
const engine::Color4B kBlack{0, 0, 0, 255};

}  // namespace rendertest


#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace rendertest {

// A fixture with its own asset folder as the only search path; caches and the autorelease
// pool are emptied after each test.
class AssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per process: ctest runs tests in parallel processes.
        myFolder = ::testing::TempDir() + "render_assets_" + std::to_string(::getpid()) + "/";
        std::filesystem::create_directories(myFolder);
        myOldSearchPaths = engine::FileUtils::getInstance().getSearchPaths();
        engine::FileUtils::getInstance().setSearchPaths({myFolder});
        engine::Log::clearRecent();
    }
    void TearDown() override {
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
        engine::TextureCache::getInstance().removeAllTextures();
        engine::AutoreleasePool::getInstance().drain();
        engine::FileUtils::getInstance().setSearchPaths(myOldSearchPaths);
        std::error_code ignored;
        std::filesystem::remove_all(myFolder, ignored);
    }
    void writeText(const std::string& name, const std::string& text) {
        std::ofstream(myFolder + name) << text;
    }
    void writeImage(const std::string& name, int w, int h, engine::Color4B left,
                    engine::Color4B right) {
        engine::Texture2D* texture = makeSplitTexture(w, h, left, right);
        IMG_SavePNG(texture->getSurface(), (myFolder + name).c_str());
    }
    // Log lines written since the test began.
    size_t logLines() const { return engine::Log::recent().size(); }

    std::string myFolder;
    std::vector<std::string> myOldSearchPaths;
};

}  // namespace rendertest
