#pragma once
// Which face of a font collection a font file means, which file stands in for the characters
// a font file lacks, and which file the "system font" is.
// Labels made with a font file use the face registered for that file (0 by default), so the
// game can say once at start-up that, for example, a ".ttc" stands for its traditional
// Chinese face.

#include <string>

namespace engine {

class FontRegistry {
public:
    // `fontFile` as the game names it (an asset name or a full path).
    static void setFaceForFile(const std::string& fontFile, int faceIndex);
    static int getFaceForFile(const std::string& fontFile);
    // Also clears the fallbacks.
    static void clearFaces();

    // Characters `fontFile` has no glyph for are drawn from `fallbackFile` (an asset name, at
    // its registered face) by every label made with `fontFile`; "" removes the fallback.
    static void setFallbackForFile(const std::string& fontFile, const std::string& fallbackFile);
    static std::string getFallbackForFile(const std::string& fontFile);

    // The file (and face) that labels made with a system font name use. The default is the
    // Noto Sans CJK collection of the desktop, face 0.
    static void setSystemFont(const std::string& fontFile, int faceIndex);
    static const std::string& getSystemFontFile();
    static int getSystemFontFace();
};

}  // namespace engine
