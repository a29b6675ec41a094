#pragma once

#include <map>
#include <string>
#include <vector>

// Test-side view of a built hd/ folder: image sizes read from PNG and JPEG headers, and the
// frames of the atlases the main scene loads.
struct ImageSize {
    int myWidth = 0;
    int myHeight = 0;
};

struct AtlasFrame {
    std::string myAtlas;  // index path under hd/
    int myX = 0;
    int myY = 0;
    int myW = 0;
    int myH = 0;
};

class AssetIndex {
public:
    explicit AssetIndex(std::string hdDir);

    const std::string& hdDir() const { return myHdDir; }
    // Size of an image file under hd/ (PNG or JPEG, recognised by content); false when the file
    // is missing or not an image.
    bool fileSize(const std::string& path, ImageSize& out) const;
    // A frame of the loaded atlases; false when no atlas has it.
    bool frame(const std::string& name, AtlasFrame& out) const;
    // Every frame of one atlas, and the size of its sheet.
    std::vector<std::pair<std::string, AtlasFrame>> framesOf(const std::string& atlas) const;
    bool sheetSize(const std::string& atlas, ImageSize& out) const;

    static const std::vector<std::string>& loadedAtlases();
    // The names of the committed list, with "%s" and numbered ranges expanded, each once.
    static std::vector<std::string> expandedImageNames(const std::string& listPath);

private:
    void loadAtlas(const std::string& atlas);

    std::string myHdDir;
    std::map<std::string, AtlasFrame> myFrames;
    std::map<std::string, std::string> mySheets;  // atlas -> sheet path under hd/
};

// Reads a whole file; empty when it cannot be read.
std::string readFile(const std::string& path);
