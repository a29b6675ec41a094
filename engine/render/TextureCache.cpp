/*
 * Keeps one shared texture per image and creates it on first request. A path is resolved to a
 * full-path key, ImageSets picks the file and scale for that key, and Texture2D defers the
 * decoding where it can. Entries stay under the key whichever file supplied the pixels, so a set
 * change reloads textures in place and whatever holds them needs no update. The table owns a
 * reference to each texture, so one removed here lives on while something else uses it.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/ImageSets.h"
#include "engine/render/Texture2D.h"

namespace engine {

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

std::string TextureCache::keyFor(const std::string& path) const {
    if (path.empty()) {
        return "";
    }
    return FileUtils::getInstance().fullPathForFilename(path);
}

Texture2D* TextureCache::addImage(const std::string& path) {
    std::string key = keyFor(path);
    if (key.empty()) {
        Log::info("missing image: %s", path.c_str());
        return nullptr;
    }
    auto it = myTextures.find(key);
    if (it != myTextures.end()) {
        return it->second.get();
    }
    // Pixels come from the background decoder; a texture nothing draws costs no decode here.
    float scale = 1.0f;
    const std::string file = ImageSets::choose(key, scale);
    Texture2D* texture = Texture2D::createDeferred(file, scale);
    // When the chosen file cannot be read, the key's own file is tried at scale 1. Failures are
    // not stored, so the next call tries again.
    if (!texture && file != key) {
        texture = Texture2D::createDeferred(key);
    }
    if (!texture) {
        Log::info("unreadable image: %s", key.c_str());
        return nullptr;
    }
    myTextures.emplace(key, texture);
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = myTextures.find(key);
    if (it == myTextures.end()) {
        // A full path hits on the first lookup; an asset name needs resolving.
        it = myTextures.find(keyFor(key));
    }
    return it == myTextures.end() ? nullptr : it->second.get();
}

void TextureCache::reloadFromImageSets() {
    for (auto& [key, texture] : myTextures) {
        float scale = 1.0f;
        const std::string file = ImageSets::choose(key, scale);
        // Skips textures already on the chosen file, which saves a decode and a version change. If
        // reloadFrom fails, the texture keeps its old pixels.
        if (file != texture->getPath() || scale != texture->getScale()) {
            texture->reloadFrom(file, scale);
        }
    }
}

std::string TextureCache::getKeyForTexture(const Texture2D* texture) const {
    for (const auto& pair : myTextures) {
        if (pair.second.get() == texture) {
            return pair.first;
        }
    }
    return "";
}

std::vector<std::string> TextureCache::getKeys() const {
    std::vector<std::string> keys;
    keys.reserve(myTextures.size());
    for (const auto& pair : myTextures) {
        keys.push_back(pair.first);
    }
    return keys;
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = myTextures.begin(); it != myTextures.end(); ++it) {
        if (it->second.get() == texture) {
            myTextures.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    if (myTextures.erase(key) == 0) {
        myTextures.erase(keyFor(key));
    }
}

size_t TextureCache::releaseUndrawnPixels(double idleSeconds) {
    size_t released = 0;
    for (auto& entry : myTextures) {
        Texture2D* texture = entry.second.get();
        // The time test has to come first, or releasePixels would also drop decoded pixels. With
        // idleSeconds 30, a texture pending for 45 seconds is released, while one pending for 10,
        // or decoded and reporting -1, is left alone.
        if (texture->secondsPending() >= idleSeconds && texture->releasePixels()) {
            ++released;
        }
    }
    return released;
}

void TextureCache::removeUnusedTextures() {
    for (auto it = myTextures.begin(); it != myTextures.end();) {
        // Sprite frames hold references too, so a sheet stays until its frames are gone.
        if (it->second->getReferenceCount() == 1) {
            it = myTextures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    myTextures.clear();
}

}  // namespace engine
