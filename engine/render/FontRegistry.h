#pragma once
// Which face of a font collection a font file means, and which file the "system font" is.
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
    static void clearFaces();

    // The file (and face) that labels made with a system font name use. The default is the
    // Noto Sans CJK collection of the desktop, face 0.
    static void setSystemFont(const std::string& fontFile, int faceIndex);
    static const std::string& getSystemFontFile();
    static int getSystemFontFace();
};

}  // namespace engine
