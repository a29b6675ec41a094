#pragma once
// What a screen shows beside a scene narrower (or shorter) than itself: a soft, dimmed copy
// of the scene, widened to cover the whole screen. The sides so take the colours of the
// screen being shown (the shop's pink curtains, the farm's green fields, a panel's shade)
// and follow it when it changes, where plain bars would be black.
//
// The copy is taken from the scene's own drawn pixels (`capture`, after the scene has been
// drawn into the viewport and before presenting), shrunk to a few dozen pixels, blurred and
// darkened, and kept at a few hundred pixels across (a blur needs no more); `draw` stretches
// it onto the parts of the target outside the viewport. A window takes a new copy a
// few times a second at most: the sides need the screen's colours, not its every frame.
//
// A SideArt belongs to one SDL renderer (its texture lives there) and must be destroyed
// before that renderer.

#include "engine/render/SdlRenderer.h"

struct SDL_Surface;
struct SDL_Texture;

namespace host {

class SideArt {
public:
    SideArt() = default;
    ~SideArt();
    SideArt(const SideArt&) = delete;
    SideArt& operator=(const SideArt&) = delete;

    // Whether the viewport leaves any of the target uncovered.
    static bool isNeeded(const engine::SdlRenderer& renderer);
    // Takes a new copy of the scene drawn in `renderer`'s viewport. Does nothing (and keeps
    // no copy) when the scene covers the whole target.
    void capture(engine::SdlRenderer& renderer);
    // Copies the art onto the target outside the viewport; nothing before the first capture
    // or after the target changed size.
    void draw(engine::SdlRenderer& renderer) const;
    bool hasArt() const { return myTexture != nullptr; }
    void clear();

    // The copy itself, `width` × `height` pixels, from the scene's pixels `scene` (ARGB8888)
    // that show in the viewport `viewport` of a `width` × `height` target: the scene scaled
    // to cover the target, blurred and dimmed. The caller frees it; nullptr when SDL fails.
    static SDL_Surface* backdrop(SDL_Surface* scene, const engine::PixelRect& viewport,
                                 int width, int height);

private:
    SDL_Texture* myTexture = nullptr;
    int myWidth = 0;
    int myHeight = 0;
    int myStep = 1;  // target pixels per art pixel
};

}  // namespace host
