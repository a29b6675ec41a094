/*
 * Turns atlas index files into named sprite frames and hands them out by name. Loading resolves
 * the index to a full path, parses it, gets its sheet from TextureCache and stores frames that
 * hold a reference to that sheet. Two tables work together: myFrames owns the frames, and
 * myLoadedFiles remembers which names an index supplied, so that it can be skipped when loaded
 * again or taken out as a group.
 */
#include "engine/render/SpriteFrameCache.h"

#include <iterator>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/AtlasIndex.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return cache;
}

std::string SpriteFrameCache::keyFor(const std::string& indexPath) const {
    return indexPath.empty() ? "" : FileUtils::getInstance().fullPathForFilename(indexPath);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& indexPath) {
    std::string key = keyFor(indexPath);
    if (key.empty()) {
        Log::info("missing atlas: %s", indexPath.c_str());
        return false;
    }
    if (myLoadedFiles.count(key) != 0) {
        return true;
    }
    AtlasIndex index;
    std::string error;
    if (!AtlasIndex::parse(FileUtils::getInstance().getStringFromFile(key), index, error)) {
        Log::info("malformed atlas %s: %s", key.c_str(), error.c_str());
        return false;
    }
    // The index names its sheet relative to its own folder: for /res/ui/main.atlas the last slash
    // is at 7, so the folder is /res/ui/ with the slash kept.
    size_t slash = key.find_last_of('/');
    std::string folder = slash == std::string::npos ? "" : key.substr(0, slash + 1);
    std::string sheetPath = folder + index.image;
    if (!FileUtils::getInstance().isFileExist(sheetPath)) {
        Log::info("missing atlas sheet: %s (for %s)", sheetPath.c_str(), key.c_str());
        return false;
    }
    Texture2D* sheet = TextureCache::getInstance().addImage(sheetPath);
    if (!sheet) {
        return false;  // the texture cache logged it
    }
    // Checks all rectangles before either table is touched, so a bad one leaves no half-loaded
    // atlas.
    for (const AtlasFrameRect& f : index.frames) {
        // Frames are in points, as the sheet's content size, whichever set its pixels are of.
        const Size sheetSize = sheet->getContentSize();
        // The half point leaves room for odd pixel sizes at scale 2: a sheet 511 pixels wide is
        // 255.5 points, and a frame ending at 256 still passes.
        if (static_cast<float>(f.x + f.w) > sheetSize.width + 0.5f ||
            static_cast<float>(f.y + f.h) > sheetSize.height + 0.5f) {
            Log::info("malformed atlas %s: frame %s lies outside the sheet", key.c_str(),
                      f.name.c_str());
            return false;
        }
    }
    // Creates the entry even for an index without frames, which then counts as loaded. A name
    // listed twice keeps its last rectangle.
    std::unordered_set<std::string>& names = myLoadedFiles[key];
    for (const AtlasFrameRect& f : index.frames) {
        Rect rect(static_cast<float>(f.x), static_cast<float>(f.y), static_cast<float>(f.w),
                  static_cast<float>(f.h));
        myFrames[f.name] = SpriteFrame::createWithTexture(sheet, rect);
        names.insert(f.name);
    }
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& indexPath) const {
    // An unresolved path gives an empty key, which is never stored, so the answer is false.
    return myLoadedFiles.count(keyFor(indexPath)) != 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) {
        myFrames[name] = frame;
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = myFrames.find(name);
    return it == myFrames.end() ? nullptr : it->second.get();
}

std::string SpriteFrameCache::getNameForFrame(const SpriteFrame* frame) const {
    for (const auto& pair : myFrames) {
        if (pair.second.get() == frame) {
            return pair.first;
        }
    }
    return "";
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    // The name stays in its index's set; unless it is added again, removeUnusedSpriteFrames finds
    // it gone and forgets the index.
    myFrames.erase(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& indexPath) {
    auto it = myLoadedFiles.find(keyFor(indexPath));
    if (it == myLoadedFiles.end()) {
        return;
    }
    for (const std::string& name : it->second) {
        myFrames.erase(name);
    }
    myLoadedFiles.erase(it);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = myFrames.begin(); it != myFrames.end();) {
        // A count of 1 is the cache's own reference. Dropping a frame also drops its hold on the
        // sheet, so run this before TextureCache::removeUnusedTextures.
        if (it->second->getReferenceCount() == 1) {
            it = myFrames.erase(it);
        } else {
            ++it;
        }
    }
    // An index that lost frames counts as not loaded, so loading it again restores them.
    for (auto it = myLoadedFiles.begin(); it != myLoadedFiles.end();) {
        bool complete = true;
        for (const std::string& name : it->second) {
            complete = complete && myFrames.count(name) != 0;
        }
        it = complete ? std::next(it) : myLoadedFiles.erase(it);
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    myFrames.clear();
    myLoadedFiles.clear();
}

}  // namespace engine
