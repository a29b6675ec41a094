#include "engine/render/TransformedTextureCache.h"

#include <SDL.h>

#include <functional>

namespace engine {

size_t CachedDrawKeyHash::operator()(const CachedDrawKey& k) const {
    size_t h = std::hash<const void*>()(k.source);
    auto mix = [&h](int64_t v) {
        h ^= std::hash<int64_t>()(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    };
    mix(k.srcX);
    mix(k.srcY);
    mix(k.srcW);
    mix(k.srcH);
    mix(k.edgeUx);
    mix(k.edgeUy);
    mix(k.edgeDx);
    mix(k.edgeDy);
    return h;
}

TransformedTextureCache::~TransformedTextureCache() {
    clear();
}

const CachedDraw* TransformedTextureCache::find(const CachedDrawKey& key, uint64_t frame,
                                                bool& shouldBuild) {
    shouldBuild = false;
    auto it = myEntries.find(key);
    if (it == myEntries.end()) {
        myEntries.emplace(key, Entry{CachedDraw{}, frame});
        return nullptr;
    }
    Entry& entry = it->second;
    if (entry.draw.texture) {
        entry.lastFrame = frame;
        return &entry.draw;
    }
    shouldBuild = entry.lastFrame + 1 == frame;
    entry.lastFrame = frame;
    return nullptr;
}

const CachedDraw* TransformedTextureCache::insert(const CachedDrawKey& key, const CachedDraw& draw,
                                                  uint64_t frame) {
    Entry& entry = myEntries[key];
    destroy(entry);
    entry.draw = draw;
    entry.lastFrame = frame;
    myBytes += static_cast<size_t>(draw.width) * static_cast<size_t>(draw.height) * 4;
    return &entry.draw;
}

void TransformedTextureCache::endFrame(uint64_t frame) {
    for (auto it = myEntries.begin(); it != myEntries.end();) {
        if (it->second.lastFrame + kKeepFrames < frame) {
            destroy(it->second);
            it = myEntries.erase(it);
        } else {
            ++it;
        }
    }
}

void TransformedTextureCache::dropSource(SDL_Texture* source) {
    for (auto it = myEntries.begin(); it != myEntries.end();) {
        if (it->first.source == source) {
            destroy(it->second);
            it = myEntries.erase(it);
        } else {
            ++it;
        }
    }
}

void TransformedTextureCache::clear() {
    for (auto& pair : myEntries) {
        destroy(pair.second);
    }
    myEntries.clear();
    myBytes = 0;
}

void TransformedTextureCache::destroy(Entry& entry) {
    if (entry.draw.texture) {
        SDL_DestroyTexture(entry.draw.texture);
        myBytes -=
            static_cast<size_t>(entry.draw.width) * static_cast<size_t>(entry.draw.height) * 4;
        entry.draw.texture = nullptr;
    }
}

}  // namespace engine
