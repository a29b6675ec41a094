#pragma once
// An off-screen image that nodes are drawn into, to be saved as PNG or JPEG or shown by a
// sprite. Its pixels are upright (row 0 at the top), unlike GPU render targets: a sprite
// showing `getTexture()` needs no flip.
//
// Size: `designSize` points at `scale` pixels per point, so a screen rendered at scale 0.5
// gives a half-size screenshot directly.

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Node;
class SdlRenderer;
class Texture2D;

class RenderTexture : public Ref {
public:
    // nullptr when the size is empty or the image cannot be made.
    static RenderTexture* create(const Size& designSize, float scale = 1.0f);
    ~RenderTexture() override;

    // Starts a drawing pass on an image cleared to `color` (transparent by `begin`).
    void beginWithClear(const Color4B& color);
    void begin() { beginWithClear(Color4B(0, 0, 0, 0)); }
    // Draws `node` and its subtree where it stands in the world (through its ancestors'
    // transforms), whether or not it is in a running scene. Between begin and end.
    void draw(Node* node);
    void end();

    // PNG or JPEG by the extension of `path`; a relative path is taken in the writable
    // directory. False (and one log line) for another extension or a failed write.
    bool saveToFile(const std::string& path);
    // A new texture holding the current pixels (upright).
    Texture2D* getTexture();
    int getPixelsWide() const { return myPixelWidth; }
    int getPixelsHigh() const { return myPixelHeight; }
    SdlRenderer& getRenderer() { return *myRenderer; }

    // Renders `node` into an image of `designSize` at `scale` (cleared to opaque black) and
    // saves it as by `saveToFile`.
    static bool saveNode(Node* node, const Size& designSize, float scale, const std::string& path);

private:
    RenderTexture() = default;

    std::unique_ptr<SdlRenderer> myRenderer;
    int myPixelWidth = 0;
    int myPixelHeight = 0;
    bool myDrawing = false;
};

}  // namespace engine
