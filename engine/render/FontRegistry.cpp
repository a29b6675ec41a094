/*
 * Holds the process-wide font choices, keyed by the file name exactly as the caller spells it. No
 * font is opened here and no file is checked. Label reads the face when it is made and the
 * fallback each time it opens its font.
 */
#include "engine/render/FontRegistry.h"

#include <unordered_map>

namespace engine {
namespace {

struct Registry {
    std::unordered_map<std::string, int> faces;
    std::unordered_map<std::string, std::string> fallbacks;
    std::string systemFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    int systemFace = 0;
};

// Built on first use, so the defaults are in place for whichever call comes first.
Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

void FontRegistry::setFaceForFile(const std::string& fontFile, int faceIndex) {
    registry().faces[fontFile] = faceIndex;
}

int FontRegistry::getFaceForFile(const std::string& fontFile) {
    auto it = registry().faces.find(fontFile);
    return it == registry().faces.end() ? 0 : it->second;
}

// The system font setting is kept.
void FontRegistry::clearFaces() {
    registry().faces.clear();
    registry().fallbacks.clear();
}

void FontRegistry::setFallbackForFile(const std::string& fontFile,
                                      const std::string& fallbackFile) {
    // No entry means no fallback, which the getter reports as an empty string.
    if (fallbackFile.empty()) {
        registry().fallbacks.erase(fontFile);
    } else {
        registry().fallbacks[fontFile] = fallbackFile;
    }
}

std::string FontRegistry::getFallbackForFile(const std::string& fontFile) {
    auto it = registry().fallbacks.find(fontFile);
    return it == registry().fallbacks.end() ? std::string() : it->second;
}

void FontRegistry::setSystemFont(const std::string& fontFile, int faceIndex) {
    registry().systemFile = fontFile;
    registry().systemFace = faceIndex;
}

// The reference is to the stored string, so a later setSystemFont changes what it reads.
const std::string& FontRegistry::getSystemFontFile() {
    return registry().systemFile;
}

int FontRegistry::getSystemFontFace() {
    return registry().systemFace;
}

}  // namespace engine
