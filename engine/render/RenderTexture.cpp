/*
 * Draws nodes into a private off-screen SdlRenderer and hands the pixels out as a file or a
 * texture. A pass runs from beginWithClear through any number of draw calls to end; saveToFile and
 * getTexture close a pass still open, so pending draws are in the pixels they read.
 */
#include "engine/render/RenderTexture.h"

#include <SDL.h>

#include <cmath>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/render/ImageFile.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"

namespace engine {

RenderTexture* RenderTexture::create(const Size& designSize, float scale) {
    // Sizes round to the nearest pixel, halves upwards: 101 points at scale 0.5 give 50.5 and so
    // 51 pixels. A size that rounds to zero makes createOffscreen return null.
    int w = static_cast<int>(std::lround(designSize.width * scale));
    int h = static_cast<int>(std::lround(designSize.height * scale));
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen(w, h);
    if (!renderer) {
        Log::info("render texture of %d x %d pixels could not be made", w, h);
        return nullptr;
    }
    // The design frame is stretched over the whole surface, so the rounding above leaves no
    // uncovered edge.
    renderer->setViewport({0, 0, w, h}, designSize);
    // One-off images: quality over speed (their scaled draws are never cached).
    renderer->setSmoothScaling(true);
    auto* texture = new RenderTexture();
    texture->myRenderer = std::move(renderer);
    texture->myPixelWidth = w;
    texture->myPixelHeight = h;
    texture->autorelease();
    return texture;
}

RenderTexture::~RenderTexture() = default;

void RenderTexture::beginWithClear(const Color4B& color) {
    myRenderer->beginFrame(color);
    myDrawing = true;
}

void RenderTexture::draw(Node* node) {
    if (!node || !myDrawing) {
        return;
    }
    // A node without a parent starts from the identity, so its own position is taken as a world
    // position.
    Node* parent = node->getParent();
    node->visit(*myRenderer,
                parent ? parent->getNodeToWorldTransform() : AffineTransform::IDENTITY);
}

void RenderTexture::end() {
    if (myDrawing) {
        myRenderer->endFrame();
        myDrawing = false;
    }
}

bool RenderTexture::saveToFile(const std::string& path) {
    end();
    // Only a leading slash marks a path as absolute.
    std::string fullPath =
        !path.empty() && path[0] == '/' ? path : FileUtils::getInstance().getWritablePath() + path;
    // Checked before the read-back, so a refused extension costs no pixel copy.
    if (ImageFile::formatForPath(fullPath) == ImageFile::Format::Unsupported) {
        return ImageFile::save(nullptr, fullPath);  // logs the refusal
    }
    SDL_Surface* surface = myRenderer->readPixels({0, 0, myPixelWidth, myPixelHeight});
    bool saved = ImageFile::save(surface, fullPath);
    SDL_FreeSurface(surface);
    return saved;
}

Texture2D* RenderTexture::getTexture() {
    end();
    // Null when the pixels cannot be read. Later passes do not change a texture already returned,
    // since it was made from a copy.
    SDL_Surface* surface = myRenderer->readPixels({0, 0, myPixelWidth, myPixelHeight});
    return surface ? Texture2D::createWithSurface(surface) : nullptr;
}

bool RenderTexture::saveNode(Node* node, const Size& designSize, float scale,
                             const std::string& path) {
    // The target is autoreleased by create, so no path here releases it.
    RenderTexture* target = create(designSize, scale);
    if (!target) {
        return false;
    }
    target->beginWithClear(Color4B(0, 0, 0, 255));
    target->draw(node);
    target->end();
    return target->saveToFile(path);
}

}  // namespace engine
