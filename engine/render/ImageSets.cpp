/*
 * Decides which of two image folders a picture is read from, based on the screen's pixels per
 * design point. setScaledSet and setPixelScale update the shared state, and when the set in use
 * flips they reload the loaded textures. choose then maps a path to the file to read and its
 * scale.
 */
#include "engine/render/ImageSets.h"

#include "engine/base/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

struct State {
    std::string baseFolder;    // with a trailing '/'
    std::string scaledFolder;  // with a trailing '/', or empty
    float scaledScale = 1.0f;
    float pixelScale = 1.0f;
    bool scaledInUse = false;
};

State& state() {
    static State s;
    return s;
}

std::string asFolder(const std::string& path) {
    if (path.empty() || path.back() == '/') {
        return path;
    }
    return path + "/";
}

// Moves every loaded texture to the set now in use.
void applySet() {
    // Callers change the state before this, so a choose made during the reload already answers for
    // the new set.
    TextureCache::getInstance().reloadFromImageSets();
    Director::getInstance().markPictureChanged();
}

}  // namespace

void ImageSets::setScaledSet(const std::string& baseFolder, const std::string& scaledFolder,
                             float scale) {
    State& s = state();
    s.baseFolder = asFolder(baseFolder);
    // A scale of 1 or less drops the second set.
    s.scaledFolder = scale > 1.0f ? asFolder(scaledFolder) : std::string();
    s.scaledScale = scale > 1.0f ? scale : 1.0f;
    const bool inUse = !s.scaledFolder.empty() && s.pixelScale > SCALED_ABOVE;
    if (inUse != s.scaledInUse) {
        s.scaledInUse = inUse;
        applySet();
    }
}

void ImageSets::setPixelScale(float pixelScale) {
    State& s = state();
    if (pixelScale <= 0.0f) {
        return;  // a minimised window: keep what there is
    }
    s.pixelScale = pixelScale;
    Director::getInstance().setPixelScale(pixelScale);
    bool inUse = s.scaledInUse;
    // Between the two thresholds the current set stays: at 1.25 a window coming down from 1.4
    // keeps the second set, and one growing from 1.0 keeps the first.
    if (s.scaledFolder.empty()) {
        inUse = false;
    } else if (pixelScale > SCALED_ABOVE) {
        inUse = true;
    } else if (pixelScale < FIRST_BELOW) {
        inUse = false;
    }
    if (inUse != s.scaledInUse) {
        s.scaledInUse = inUse;
        applySet();
    }
}

float ImageSets::getPixelScale() {
    return state().pixelScale;
}

float ImageSets::getImageScale() {
    return state().scaledInUse ? state().scaledScale : 1.0f;
}

std::string ImageSets::choose(const std::string& fullPath, float& scale) {
    const State& s = state();
    scale = 1.0f;
    // The trailing '/' of baseFolder keeps "/art/" from matching "/artwork/a.png".
    if (!s.scaledInUse || s.baseFolder.empty() ||
        fullPath.compare(0, s.baseFolder.size(), s.baseFolder) != 0) {
        return fullPath;
    }
    // With folders "/art/" and "/art2x/", "/art/ui/a.png" becomes "/art2x/ui/a.png".
    const std::string scaled = s.scaledFolder + fullPath.substr(s.baseFolder.size());
    if (!FileUtils::getInstance().isFileExist(scaled)) {
        return fullPath;
    }
    scale = s.scaledScale;
    return scaled;
}

void ImageSets::reset() {
    State& s = state();
    // Read before the state is cleared, since the reload is needed only if the second set was in
    // use.
    const bool wasScaled = s.scaledInUse;
    s = State();
    Director::getInstance().setPixelScale(1.0f);
    if (wasScaled) {
        applySet();
    }
}

}  // namespace engine
