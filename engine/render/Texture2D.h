#pragma once
// An image held in memory as ARGB8888 pixels. Each renderer that draws it makes its own GPU
// texture from the pixels on first use (and again after the pixels change), so one texture
// serves a window and any number of off-screen renderers.
//
// Scale: a texture's pixels per design point, 1 for images of the first set and for generated
// textures, 2 for an image of a set drawn at twice the size (ImageSets.h). Its content size,
// and every rectangle of it that sprites and frames name, are in design points (pixels divided
// by the scale), so what shows it keeps its size whichever set its pixels come from.
//
// A texture may be deferred: it knows its size from the file's header and gets its pixels
// from the background decoder (ImageDecoder.h) the first time anything asks for them
// (drawing, `getSurface`, `getPixel`). A deferred file that then fails to decode shows as an
// empty texture of its size, and logs one line.
//
// Memory: an image read from a file keeps no pixels of its own once a renderer has its copy
// (`releasePixels`); a renderer drops its copies of textures it has not drawn for a while,
// and the pixels are read from the file again when one is drawn again.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/render/ImageDecoder.h"

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class SdlRenderer;

class Texture2D : public Ref {
public:
    // Loads an image file (a full path; see TextureCache for asset names). Returns nullptr
    // when the file cannot be read as an image; logs nothing (the caller does).
    static Texture2D* createWithFile(const std::string& fullPath);
    // A PNG file's texture with its pixels decoded in the background and taken on first use;
    // the same as createWithFile for anything whose size cannot be read from its header.
    static Texture2D* createDeferred(const std::string& fullPath, float scale = 1.0f);
    // Takes ownership of `surface` (any format; converted to ARGB8888), `scale` pixels per point.
    static Texture2D* createWithSurface(SDL_Surface* surface, float scale = 1.0f);
    ~Texture2D() override;

    int getPixelsWide() const;
    int getPixelsHigh() const;
    // In design points: the pixels divided by the scale.
    Size getContentSize() const;
    float getScale() const { return myScale; }
    // The full path it was loaded from ("" for generated textures).
    const std::string& getPath() const { return myPath; }

    // Replaces the pixels (ownership of `surface` passes); renderers refresh their copies.
    void setSurface(SDL_Surface* surface, float scale = 1.0f);
    // Takes its pixels from another file of the same image, drawn at `scale` pixels per point
    // (the same picture from another set), deferred like createDeferred. False, and the
    // texture unchanged, when the file cannot be read.
    bool reloadFrom(const std::string& fullPath, float scale);
    SDL_Surface* getSurface() const;
    // False while a deferred texture's pixels have not been asked for yet (or were released).
    bool isDecoded() const { return !myPendingDecode && !myReleased; }
    // Frees the pixels of an image read from a file (a renderer holds its own copy, or
    // nothing has shown it for a while); they are read from the file again when next asked
    // for. False, and nothing done, for pixels that exist nowhere else (generated images,
    // or pixels replaced by setSurface).
    bool releasePixels();
    // Seconds since a deferred texture's pixels were queued for decoding while nobody has
    // asked for them yet; negative when no decode is pending.
    double secondsPending() const;
    // Pixel at (x, y), origin top-left; transparent black outside the image.
    Color4B getPixel(int x, int y) const;
    unsigned int getVersion() const { return myVersion; }
    // Unique for the life of the process (an address may be reused by a later texture).
    uint64_t getId() const { return myId; }

private:
    friend class SdlRenderer;
    struct Binding {
        SdlRenderer* renderer = nullptr;
        SDL_Texture* texture = nullptr;
        unsigned int version = 0;
        uint64_t lastShownMs = 0;  // the renderer's clock when a frame last showed it
        int shrink = 1;            // the copy has 1/shrink of the pixels across and down
    };

    Texture2D();
    Binding* findBinding(const SdlRenderer* renderer);
    void forgetRenderer(const SdlRenderer* renderer);

    // Pixels and pending decode are filled lazily by the const getters.
    mutable SDL_Surface* mySurface = nullptr;
    mutable std::shared_ptr<ImageDecoder::Job> myPendingDecode;
    int myWidth = 0;  // of a deferred or released texture, until its pixels arrive
    int myHeight = 0;
    mutable bool myReleased = false;  // no pixels held: read from the file on demand
    bool myPixelsFromFile = false;    // the pixels are the file's own (so they can be re-read)
    double myQueuedAt = 0.0;          // steady-clock seconds when the decode was queued
    std::string myPath;
    float myScale = 1.0f;
    unsigned int myVersion = 1;
    uint64_t myId = 0;
    std::vector<Binding> myBindings;
};

}  // namespace engine
