/*
 * Manages the pixels of one image through three states: held in mySurface, pending in the
 * background decoder, or released and to be read from myPath again. In the last two, myWidth and
 * myHeight answer for the size, so asking for it forces no decode. getSurface brings a texture
 * back to the first state, and releasePixels lets go of what the file can restore. Replacing the
 * picture raises myVersion and tells the Director, so that renderers refresh the copies listed in
 * myBindings.
 */
#include "engine/render/Texture2D.h"

#include <SDL.h>

#include <chrono>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/SdlRenderer.h"

namespace engine {
namespace {

// Takes over the surface: the result is either the same one or a converted copy with the input
// freed, also when conversion fails and gives nullptr. Callers must not use their old pointer
// afterwards.
SDL_Surface* toArgb(SDL_Surface* surface) {
    if (!surface) {
        return nullptr;
    }
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
        return surface;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    return converted;
}

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

uint64_t nextTextureId() {
    static uint64_t last = 0;
    return ++last;
}

}  // namespace

Texture2D::Texture2D() : myId(nextTextureId()) {}

Texture2D* Texture2D::createWithFile(const std::string& fullPath) {
    if (fullPath.empty()) {
        return nullptr;
    }
    SDL_Surface* surface = ImageDecoder::decode(fullPath);
    if (!surface) {
        return nullptr;
    }
    Texture2D* texture = createWithSurface(surface);
    texture->myPath = fullPath;
    texture->myPixelsFromFile = true;
    return texture;
}

Texture2D* Texture2D::createDeferred(const std::string& fullPath, float scale) {
    int width = 0;
    int height = 0;
    if (!ImageDecoder::readPngSize(fullPath, width, height)) {
        // Without a size from the header the file is decoded at once. createWithFile leaves the
        // scale at 1, so it is set afterwards.
        Texture2D* texture = createWithFile(fullPath);
        if (texture) {
            texture->myScale = scale;
        }
        return texture;
    }
    auto* texture = new Texture2D();
    texture->myPath = fullPath;
    texture->myScale = scale;
    texture->myWidth = width;
    texture->myHeight = height;
    texture->myPendingDecode = ImageDecoder::enqueue(fullPath);
    texture->myPixelsFromFile = true;
    texture->myQueuedAt = steadySeconds();
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createWithSurface(SDL_Surface* surface, float scale) {
    auto* texture = new Texture2D();
    texture->mySurface = toArgb(surface);
    texture->myScale = scale;
    texture->autorelease();
    return texture;
}

bool Texture2D::reloadFrom(const std::string& fullPath, float scale) {
    int width = 0;
    int height = 0;
    if (ImageDecoder::readPngSize(fullPath, width, height)) {
        ImageDecoder::cancel(myPendingDecode);
        SDL_FreeSurface(mySurface);
        mySurface = nullptr;
        myWidth = width;
        myHeight = height;
        myPendingDecode = ImageDecoder::enqueue(fullPath);
        myQueuedAt = steadySeconds();
    } else {
        // Decodes before anything is let go, so a failure leaves the old pixels, path and scale in
        // place.
        SDL_Surface* surface = ImageDecoder::decode(fullPath);
        if (!surface) {
            return false;
        }
        ImageDecoder::cancel(myPendingDecode);
        myPendingDecode.reset();
        SDL_FreeSurface(mySurface);
        mySurface = toArgb(surface);
    }
    myPath = fullPath;
    myScale = scale;
    // If this stayed true, the first getSurface would take the new pixels and the second would
    // decode the file all over again.
    myReleased = false;
    myPixelsFromFile = true;
    ++myVersion;
    Director::getInstance().markPictureChanged();
    return true;
}

Texture2D::~Texture2D() {
    // Bindings remove themselves from this list as the renderers drop them.
    while (!myBindings.empty()) {
        // Copied and popped before the call, so the list shrinks each round even if the renderer
        // calls forgetRenderer, which then finds nothing.
        Binding binding = myBindings.back();
        myBindings.pop_back();
        binding.renderer->textureDestroyed(this, binding.texture);
    }
    ImageDecoder::cancel(myPendingDecode);
    SDL_FreeSurface(mySurface);
}

SDL_Surface* Texture2D::getSurface() const {
    if (myPendingDecode) {
        std::shared_ptr<ImageDecoder::Job> job = std::move(myPendingDecode);
        myPendingDecode.reset();
        mySurface = ImageDecoder::take(job);
        if (!mySurface) {
            Log::info("unreadable image: %s", myPath.c_str());
            // Keeps the size the header promised, so frames cut from it stay valid.
            mySurface = SDL_CreateRGBSurfaceWithFormat(0, myWidth, myHeight, 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
        }
    } else if (myReleased) {
        // Cleared before decoding, so a file that fails is tried and logged once and then stays
        // blank.
        myReleased = false;
        mySurface = ImageDecoder::decode(myPath);
        // A file whose size has changed counts as unreadable too, because frame rectangles were
        // cut for the old size.
        if (!mySurface || mySurface->w != myWidth || mySurface->h != myHeight) {
            Log::info("unreadable image: %s", myPath.c_str());
            SDL_FreeSurface(mySurface);
            mySurface = SDL_CreateRGBSurfaceWithFormat(0, myWidth, myHeight, 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
        }
    }
    return mySurface;
}

bool Texture2D::releasePixels() {
    if (!myPixelsFromFile || myPath.empty()) {
        return false;
    }
    if (myPendingDecode) {
        ImageDecoder::cancel(myPendingDecode);
        myPendingDecode.reset();
    } else if (mySurface) {
        // The size must be saved before the surface goes; a pending texture already has it from
        // the header.
        myWidth = mySurface->w;
        myHeight = mySurface->h;
        SDL_FreeSurface(mySurface);
        mySurface = nullptr;
    } else {
        return myReleased;
    }
    myReleased = true;
    return true;
}

double Texture2D::secondsPending() const {
    return myPendingDecode ? steadySeconds() - myQueuedAt : -1.0;
}

int Texture2D::getPixelsWide() const {
    if (myPendingDecode || myReleased) {
        return myWidth;
    }
    return mySurface ? mySurface->w : 0;
}

int Texture2D::getPixelsHigh() const {
    if (myPendingDecode || myReleased) {
        return myHeight;
    }
    return mySurface ? mySurface->h : 0;
}

Size Texture2D::getContentSize() const {
    // For example, 512 pixels at scale 2 are 256 points.
    return {static_cast<float>(getPixelsWide()) / myScale,
            static_cast<float>(getPixelsHigh()) / myScale};
}

void Texture2D::setSurface(SDL_Surface* surface, float scale) {
    // A job left pending would make the next getSurface overwrite the new surface with the old
    // file's pixels.
    ImageDecoder::cancel(myPendingDecode);
    myPendingDecode.reset();
    myReleased = false;
    // myPath is kept, so this flag is what stops releasePixels from discarding pixels the file
    // does not contain.
    myPixelsFromFile = false;
    SDL_FreeSurface(mySurface);
    mySurface = toArgb(surface);
    myScale = scale;
    ++myVersion;
    Director::getInstance().markPictureChanged();  // sprites showing it draw new pixels
}

Color4B Texture2D::getPixel(int x, int y) const {
    getSurface();
    if (!mySurface || x < 0 || y < 0 || x >= mySurface->w || y >= mySurface->h) {
        return {0, 0, 0, 0};
    }
    // Rows are pitch bytes apart, which can be more than four times the width.
    const auto* row = static_cast<const uint8_t*>(mySurface->pixels) + y * mySurface->pitch;
    uint32_t value = 0;
    SDL_memcpy(&value, row + x * 4, sizeof value);
    // Alpha is in the top byte: 0x80FF4020 gives red 255, green 64, blue 32 and alpha 128.
    return {static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
            static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 24)};
}

// The pointer goes into myBindings, so adding or removing a binding can invalidate it.
Texture2D::Binding* Texture2D::findBinding(const SdlRenderer* renderer) {
    for (Binding& binding : myBindings) {
        if (binding.renderer == renderer) {
            return &binding;
        }
    }
    return nullptr;
}

void Texture2D::forgetRenderer(const SdlRenderer* renderer) {
    for (size_t i = 0; i < myBindings.size(); ++i) {
        if (myBindings[i].renderer == renderer) {
            myBindings.erase(myBindings.begin() + static_cast<long>(i));
            return;
        }
    }
}

}  // namespace engine
