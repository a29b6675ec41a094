/*
 * Stores pre-drawn textures by draw key, and decides from two sets of missed keys when a draw is
 * worth building. On a miss, find notes the key and compares it with the previous frame's misses;
 * the caller then draws the texture and passes it to insert. Each hit stamps the entry with the
 * frame, and endFrame drops entries whose stamp is too old. Textures are released through destroy,
 * which keeps the byte total in step.
 */
#include "engine/render/TransformedTextureCache.h"

#include <SDL.h>

#include <functional>
#include <iterator>
#include <utility>

namespace engine {

// Must mix in only fields that operator== compares, or equal keys could land in different buckets
// and never be found.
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

// Has to run while the SDL renderer still exists, since SDL_DestroyRenderer frees its textures
// itself.
TransformedTextureCache::~TransformedTextureCache() {
    clear();
}

void TransformedTextureCache::roll(uint64_t frame) {
    if (frame == myAskedFrame) {
        return;
    }
    // Only directly following frames count: a key missed in frames 10 and 11 is built in 11, one
    // missed in 10 and 12 is not. The swap reuses the old set's storage.
    if (frame == myAskedFrame + 1) {
        std::swap(myAskedBefore, myAskedNow);
    } else {
        myAskedBefore.clear();
    }
    myAskedNow.clear();
    myAskedFrame = frame;
}

const CachedDraw* TransformedTextureCache::find(const CachedDrawKey& key, uint64_t frame,
                                                bool& shouldBuild) {
    shouldBuild = false;
    auto it = myEntries.find(key);
    if (it != myEntries.end()) {
        it->second.lastFrame = frame;
        return &it->second.draw;
    }
    roll(frame);
    myAskedNow.insert(key);
    shouldBuild = myAskedBefore.count(key) != 0;
    return nullptr;
}

const CachedDraw* TransformedTextureCache::insert(const CachedDrawKey& key, const CachedDraw& draw,
                                                  uint64_t frame) {
    Entry& entry = myEntries[key];
    // Frees the texture this key held before, if there is one, and takes its bytes off the total.
    // `draw` must carry a texture, because destroy subtracts bytes only for one.
    destroy(entry);
    entry.draw = draw;
    entry.lastFrame = frame;
    myBytes += static_cast<size_t>(draw.width) * static_cast<size_t>(draw.height) * 4;
    return &entry.draw;
}

void TransformedTextureCache::endFrame(uint64_t frame) {
    if (frame % kSweepFrames != 0) {
        return;
    }
    for (auto it = myEntries.begin(); it != myEntries.end();) {
        // An entry last used in frame 100 survives the sweep at 184 and goes at 192, as 190 < 192.
        // Adding to lastFrame avoids the unsigned wrap that `frame - kKeepFrames` would have in
        // the first 90 frames.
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
    // A new texture may come to live at the same address: no key of the old one stays.
    for (KeySet* keys : {&myAskedNow, &myAskedBefore}) {
        for (auto it = keys->begin(); it != keys->end();) {
            it = it->source == source ? keys->erase(it) : std::next(it);
        }
    }
}

void TransformedTextureCache::clear() {
    for (auto& pair : myEntries) {
        destroy(pair.second);
    }
    myEntries.clear();
    myAskedNow.clear();
    myAskedBefore.clear();
    myBytes = 0;
}

void TransformedTextureCache::destroy(Entry& entry) {
    if (entry.draw.texture) {
        SDL_DestroyTexture(entry.draw.texture);
        myBytes -=
            static_cast<size_t>(entry.draw.width) * static_cast<size_t>(entry.draw.height) * 4;
        // Makes a second call do nothing, so the bytes are not subtracted twice.
        entry.draw.texture = nullptr;
    }
}

}  // namespace engine
