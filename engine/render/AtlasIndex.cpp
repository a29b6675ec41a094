/*
 * Reads an atlas index from XML text into a sheet image name and a list of frame rectangles.
 * Checks run from the document inwards, and the first failure stops the parse with a message. The
 * result is built in a local and moved out only at the end, so a caller never sees a partial list.
 */
#include "engine/render/AtlasIndex.h"

#include <tinyxml2.h>

namespace engine {

bool AtlasIndex::parse(const std::string& text, AtlasIndex& out, std::string& error) {
    // Cleared before any check, so earlier contents do not survive a failed parse.
    out = AtlasIndex();
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        error = "not well-formed XML";
        return false;
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root || std::string(root->Name()) != "atlas") {
        error = "no <atlas> element";
        return false;
    }
    const char* image = root->Attribute("image");
    if (!image || !*image) {
        error = "no sheet image";
        return false;
    }
    AtlasIndex index;
    index.image = image;
    // Other elements are ignored, file order is kept, and no frames at all still succeeds.
    for (const tinyxml2::XMLElement* e = root->FirstChildElement("frame"); e;
         e = e->NextSiblingElement("frame")) {
        AtlasFrameRect frame;
        const char* name = e->Attribute("name");
        if (!name || !*name) {
            error = "a frame has no name";
            return false;
        }
        frame.name = name;
        // The range tests run only after all four numbers were read; x 0 passes, w 0 fails.
        if (e->QueryIntAttribute("x", &frame.x) != tinyxml2::XML_SUCCESS ||
            e->QueryIntAttribute("y", &frame.y) != tinyxml2::XML_SUCCESS ||
            e->QueryIntAttribute("w", &frame.w) != tinyxml2::XML_SUCCESS ||
            e->QueryIntAttribute("h", &frame.h) != tinyxml2::XML_SUCCESS || frame.x < 0 ||
            frame.y < 0 || frame.w <= 0 || frame.h <= 0) {
            error = "frame " + frame.name + " has no valid rectangle";
            return false;
        }
        index.frames.push_back(std::move(frame));
    }
    out = std::move(index);
    return true;
}

}  // namespace engine
