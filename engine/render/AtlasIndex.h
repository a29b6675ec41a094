#pragma once
// The atlas index format: an XML file naming the sheet image (relative to the index file's
// folder) and the rectangle of every frame in it, in points (the pixels of a sheet of the first
// image set; see Texture2D), origin top-left:
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <atlas image="7_foodstuff_list.png">
//     <frame name="obj_foodstuff_base.png" x="0" y="0" w="120" h="140"/>
//   </atlas>

#include <string>
#include <vector>

namespace engine {

struct AtlasFrameRect {
    std::string name;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

struct AtlasIndex {
    std::string image;
    std::vector<AtlasFrameRect> frames;

    // Parses an index. All or nothing: on any fault (not XML, no <atlas> root, no image, a
    // frame without a name or with a missing, negative or zero-sized rectangle) it returns
    // false, leaves `out` empty and says why in `error`.
    static bool parse(const std::string& text, AtlasIndex& out, std::string& error);
};

}  // namespace engine
