/*
 * Process-wide font settings in one shared record, read and written through static calls. A change
 * affects later lookups only; nothing here tells existing users about it.
 */
#include "engine/render/FontRegistry.h"

#include <unordered_map>

namespace engine {
namespace {

struct Registry {
    std::unordered_map<std::string, int> faces;
    std::string systemFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    int systemFace = 0;
};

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
    // An unregistered file gives face 0 and adds no entry. Names are compared exactly, so a bare
    // name and a full path are different keys.
    return it == registry().faces.end() ? 0 : it->second;
}

void FontRegistry::clearFaces() {
    // The system font choice is kept.
    registry().faces.clear();
}

void FontRegistry::setSystemFont(const std::string& fontFile, int faceIndex) {
    registry().systemFile = fontFile;
    registry().systemFace = faceIndex;
}

const std::string& FontRegistry::getSystemFontFile() {
    return registry().systemFile;
}

int FontRegistry::getSystemFontFace() {
    return registry().systemFace;
}

}  // namespace engine
