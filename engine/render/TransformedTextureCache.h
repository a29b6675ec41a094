#pragma once
// Textures pre-drawn at the pixel size and rotation at which they are being shown, so that a
// software renderer copies them 1:1 instead of scaling or rotating them every frame.
//
// A draw is identified by its source (GPU texture and source rectangle) and its pixel-space
// edge vectors (the quad's top edge and left edge, quantised), so translation does not
// matter and equal draws share one entry. An entry is built only when the same draw was also
// asked for in the previous frame: a node whose scale or rotation animates asks for a new
// key every frame and keeps being drawn directly, so animations never churn the cache.
// Entries not used for a while are dropped; the total size is capped.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

struct SDL_Texture;

namespace engine {

struct CachedDrawKey {
    SDL_Texture* source = nullptr;
    int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
    int32_t edgeUx = 0, edgeUy = 0, edgeDx = 0, edgeDy = 0;  // 1/64 pixel

    bool operator==(const CachedDrawKey& o) const {
        return source == o.source && srcX == o.srcX && srcY == o.srcY && srcW == o.srcW &&
               srcH == o.srcH && edgeUx == o.edgeUx && edgeUy == o.edgeUy && edgeDx == o.edgeDx &&
               edgeDy == o.edgeDy;
    }
};

struct CachedDrawKeyHash {
    size_t operator()(const CachedDrawKey& k) const;
};

// A pre-drawn texture: its pixels cover the bounding box of the transformed quad, whose
// top-left corner lies at (offsetX, offsetY) from the quad's first corner.
struct CachedDraw {
    SDL_Texture* texture = nullptr;  // owned by the cache once inserted
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    int width = 0;
    int height = 0;
};

class TransformedTextureCache {
public:
    static constexpr int64_t kKeepFrames = 90;
    // Unused entries are looked for every this many frames, not every frame.
    static constexpr uint64_t kSweepFrames = 8;
    static constexpr size_t kDefaultBudgetBytes = size_t{96} << 20;

    TransformedTextureCache() = default;
    ~TransformedTextureCache();
    TransformedTextureCache(const TransformedTextureCache&) = delete;
    TransformedTextureCache& operator=(const TransformedTextureCache&) = delete;

    // The ready entry for `key`, or nullptr. `shouldBuild` tells whether the caller should
    // build and insert one now (asked for in the previous frame too, and within budget).
    const CachedDraw* find(const CachedDrawKey& key, uint64_t frame, bool& shouldBuild);
    const CachedDraw* insert(const CachedDrawKey& key, const CachedDraw& draw, uint64_t frame);
    bool hasRoomFor(size_t bytes) const { return myBytes + bytes <= myBudgetBytes; }
    void setBudgetBytes(size_t bytes) { myBudgetBytes = bytes; }

    // Drops (every kSweepFrames frames) entries not used in the last kKeepFrames frames.
    void endFrame(uint64_t frame);
    // Drops every entry drawn from `source` (it is being destroyed or replaced).
    void dropSource(SDL_Texture* source);
    void clear();
    size_t size() const { return myEntries.size(); }
    size_t bytes() const { return myBytes; }

private:
    struct Entry {
        CachedDraw draw;
        uint64_t lastFrame = 0;
    };
    using KeySet = std::unordered_set<CachedDrawKey, CachedDrawKeyHash>;
    void destroy(Entry& entry);
    // Moves the asked-for sets on to `frame`.
    void roll(uint64_t frame);

    std::unordered_map<CachedDrawKey, Entry, CachedDrawKeyHash> myEntries;  // built only
    KeySet myAskedNow;     // asked for in frame myAskedFrame, not built
    KeySet myAskedBefore;  // asked for in the frame before it, not built
    uint64_t myAskedFrame = 0;
    size_t myBytes = 0;
    size_t myBudgetBytes = kDefaultBudgetBytes;
};

}  // namespace engine
