#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Canvas.h"

// Collects the frames of every atlas while the painters run (from any thread), then packs each
// atlas into one PNG sheet beside its index file. The index is our XML format:
//   <atlas image="sheet.png"><frame name="a.png" x=".." y=".." w=".." h=".."/>...</atlas>
// with rectangles in points in the sheet (pixels of the first set), origin top-left, the sheet
// path relative to the index.
class AtlasBuilder {
public:
    void addFrame(const std::string& atlasPath, const std::string& frameName, Canvas&& frame);
    // Writes every atlas under outDir; false and a message on the first failure.
    bool writeAll(const std::string& outDir, std::string& error);

private:
    struct Frame {
        std::string myName;
        std::unique_ptr<Canvas> myCanvas;
        int myX = 0;
        int myY = 0;
    };
    static bool writeAtlas(const std::string& outDir, const std::string& atlasPath,
                           std::vector<Frame>& frames, std::string& error);

    std::mutex myMutex;
    std::map<std::string, std::vector<Frame>> myAtlases;
};
