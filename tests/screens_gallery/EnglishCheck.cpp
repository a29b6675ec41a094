/*
 * Walks a running scene from its root and collects a line for each visible node whose text or
 * image isn't fit for an English player. Texts are decoded and tested character by character; an
 * image is a fault only when its English name differs from it and that variant really exists. The
 * path of node kinds grows on the way down, so a fault tells where its node hangs.
 */
#include "screens_gallery/EnglishCheck.h"

#include "engine/base/FileUtils.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Utf8.h"

namespace gallery {
namespace {

bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// A name with a slash is tried as a file first; whatever isn't found that way may still be a frame
// in a loaded sprite sheet.
bool exists(const std::string& image) {
    if (image.find('/') != std::string::npos &&
        !engine::FileUtils::getInstance().fullPathForFilename(image).empty()) {
        return true;
    }
    return engine::SpriteFrameCache::getInstance().getSpriteFrameByName(image) != nullptr;
}

void walk(engine::Node* node, const std::string& path, std::vector<std::string>& faults) {
    // An invisible node hides its children too, so the whole branch is skipped.
    if (!node->isVisible()) {
        return;
    }
    engine::NodeDescription d;
    node->describe(d);
    const std::string where = path + "/" + d.kind;
    if (!d.text.empty() && holdsCjk(d.text)) {
        faults.push_back(where + " shows \"" + d.text + "\"");
    }
    const std::string english = englishVariantOf(d.image);
    if (!english.empty() && english != d.image && exists(english)) {
        faults.push_back(where + " shows " + d.image + " instead of " + english);
    }
    for (engine::Node* child : node->getChildren()) {
        walk(child, where, faults);
    }
}

}  // namespace

bool holdsCjk(const std::string& text) {
    for (char32_t c : engine::Utf8::decode(text)) {
        if (isCjk(c)) {
            return true;
        }
    }
    return false;
}

std::string englishVariantOf(const std::string& image) {
    const size_t dot = image.rfind(".png");
    if (dot == std::string::npos || dot + 4 != image.size()) {
        return std::string();
    }
    std::string base = image.substr(0, dot);
    for (const char* suffix : {"_cht", "_chs", "_en"}) {
        const std::string s = suffix;
        // At most one suffix is cut, and never the whole name. An English name loses its "_en" and
        // gets it back, so it maps to itself.
        if (base.size() > s.size() && base.compare(base.size() - s.size(), s.size(), s) == 0) {
            base.resize(base.size() - s.size());
            break;
        }
    }
    return base + "_en.png";
}

std::vector<std::string> englishFaults(engine::Node* root) {
    std::vector<std::string> faults;
    if (root != nullptr) {
        walk(root, "", faults);
    }
    return faults;
}

}  // namespace gallery
