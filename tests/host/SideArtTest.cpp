// The art beside a narrower scene: a dimmed, soft copy of the scene's own colours that covers
// the whole screen and follows what the scene shows, drawn only outside the scene.

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "engine/render/SdlRenderer.h"
#include "host/SideArt.h"

namespace {

uint32_t pixel(const SDL_Surface* s, int x, int y) {
    uint32_t v = 0;
    SDL_memcpy(&v, static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4, sizeof v);
    return v;
}

int red(uint32_t v) { return static_cast<int>((v >> 16) & 0xffu); }
int green(uint32_t v) { return static_cast<int>((v >> 8) & 0xffu); }
int blue(uint32_t v) { return static_cast<int>(v & 0xffu); }

SDL_Surface* solid(int w, int h, uint32_t rgb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xff000000u | rgb);
    return s;
}

TEST(SideArt, TheBackdropIsADimmedCopyOfTheScenesColoursOverTheWholeScreen) {
    // A scene pink on its left half and green on its right, in the middle of a wide screen.
    SDL_Surface* scene = solid(108, 192, 0xf0a0c0u);
    SDL_Rect right{54, 0, 54, 192};
    SDL_FillRect(scene, &right, 0xff60c060u);
    SDL_Surface* art = host::SideArt::backdrop(scene, {246, 0, 108, 192}, 600, 192);
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(art->w, 600);
    EXPECT_EQ(art->h, 192);
    const uint32_t left = pixel(art, 10, 96);
    const uint32_t farRight = pixel(art, 590, 96);
    EXPECT_GT(red(left), green(left)) << "the left side takes the scene's pink";
    EXPECT_GT(green(farRight), red(farRight)) << "the right side takes its green";
    EXPECT_LT(red(left), 0xf0) << "dimmed";
    EXPECT_GT(red(left) + green(left) + blue(left), 120) << "but not black";
    SDL_FreeSurface(art);
    SDL_FreeSurface(scene);
}

TEST(SideArt, IsDrawnBesideTheSceneOnlyAndNotWhereTheSceneCoversTheScreen) {
    std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::createOffscreen(300, 100);
    ASSERT_NE(renderer, nullptr);
    host::SideArt art;
    renderer->setViewport({0, 0, 300, 100}, engine::Size(300, 100));
    EXPECT_FALSE(host::SideArt::isNeeded(*renderer));
    art.capture(*renderer);
    EXPECT_FALSE(art.hasArt());

    renderer->setViewport({120, 0, 60, 100}, engine::Size(60, 100));
    ASSERT_TRUE(host::SideArt::isNeeded(*renderer));
    renderer->beginFrame(engine::Color4B(0, 0, 0, 255));
    SDL_Renderer* sdl = renderer->getSdlRenderer();
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_SetRenderDrawColor(sdl, 250, 200, 40, 255);  // the scene: all yellow
    SDL_Rect scene{120, 0, 60, 100};
    SDL_RenderFillRect(sdl, &scene);
    renderer->endFrame();
    art.capture(*renderer);
    ASSERT_TRUE(art.hasArt());
    art.draw(*renderer);
    const engine::Color4B side = renderer->readPixel(20, 50);
    EXPECT_GT(side.r, 100);
    EXPECT_GT(side.g, 80);
    EXPECT_LT(side.r, 250) << "dimmed";
    const engine::Color4B inside = renderer->readPixel(150, 50);
    EXPECT_EQ(inside.r, 250) << "the scene itself is left as drawn";
    EXPECT_EQ(inside.b, 40);
}

}  // namespace
