#pragma once
// The process-wide cache of loaded images, keyed by full path. Asset names are resolved
// through the search paths (FileUtils); a full path is used as it is. The key is the path in
// the first image set; the pixels may come from the larger set (ImageSets.h).

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Texture2D;

class TextureCache {
public:
    static TextureCache& getInstance();

    // The texture of the image `path`, loaded on first use. A missing or unreadable image
    // logs one line and gives nullptr.
    Texture2D* addImage(const std::string& path);
    // The loaded texture for an asset name or full path, or nullptr; never loads.
    Texture2D* getTextureForKey(const std::string& key) const;
    // Every cached texture read from a file takes its pixels from the image set in use
    // (ImageSets.h); called when the set changes.
    void reloadFromImageSets();
    // The key (full path) under which `texture` is cached, or "".
    std::string getKeyForTexture(const Texture2D* texture) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Frees the decoded pixels of images queued for decoding `idleSeconds` ago or more that
    // nothing has drawn since (a screen built but not shown); they are read again from the
    // file when first drawn. Returns how many were freed.
    size_t releaseUndrawnPixels(double idleSeconds);
    // Drops the textures nothing but the cache uses.
    void removeUnusedTextures();
    void removeAllTextures();
    void removeAll() { removeAllTextures(); }
    size_t getTextureCount() const { return myTextures.size(); }
    // The keys (full paths) of every cached texture, in no particular order.
    std::vector<std::string> getKeys() const;

private:
    TextureCache() = default;
    std::string keyFor(const std::string& path) const;

    std::unordered_map<std::string, Ptr<Texture2D>> myTextures;
};

}  // namespace engine
