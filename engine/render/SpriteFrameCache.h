#pragma once
// The process-wide table of named sprite frames, filled from atlas indexes (AtlasIndex.h).

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Ref.h"

namespace engine {

class SpriteFrame;

class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    // Loads the frames of the atlas index `indexPath` (asset name or full path) and its
    // sheet. An index already loaded is not read again. When the index is missing or
    // malformed, the sheet is missing, or a frame lies outside the sheet, it logs one line,
    // adds no frame and returns false. Frames of the same name from an earlier atlas are
    // replaced.
    bool addSpriteFramesWithFile(const std::string& indexPath);
    bool isSpriteFramesWithFileLoaded(const std::string& indexPath) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // The frame `name`, or nullptr (silently: callers that show it log the miss).
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // The name under which `frame` is cached, or "" (a linear search: for rare calls).
    std::string getNameForFrame(const SpriteFrame* frame) const;

    void removeSpriteFrameByName(const std::string& name);
    // Removes the frames that the index `indexPath` added.
    void removeSpriteFramesFromFile(const std::string& indexPath);
    // Drops frames nothing but the cache uses.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    size_t getSpriteFrameCount() const { return myFrames.size(); }

private:
    SpriteFrameCache() = default;
    std::string keyFor(const std::string& indexPath) const;

    std::unordered_map<std::string, Ptr<SpriteFrame>> myFrames;
    // Index full path → names of the frames it added.
    std::unordered_map<std::string, std::unordered_set<std::string>> myLoadedFiles;
};

}  // namespace engine
