/*
 * Looks up image sizes and atlas frames in a built asset folder, and expands a compact list of
 * image names into the full one. Constructing an index parses the atlases once into two maps,
 * frames by name and sheet paths by atlas, which the lookups then only read. Image sizes are not
 * cached: each request reads the file again and takes the size from its header bytes, without
 * decoding pixels. An atlas that cannot be parsed is skipped silently and shows up later as a
 * failed sheet or frame lookup.
 */
#include "AssetIndex.h"

#include <tinyxml2.h>

#include <cstdint>
#include <fstream>
#include <set>
#include <sstream>

namespace {

// The bytes go through unsigned char because a plain char may be signed, and 0xff would then
// spread its sign over the higher bytes. The caller makes sure that four bytes exist at the
// offset.
uint32_t bigEndian32(const std::string& s, size_t at) {
    return (static_cast<uint32_t>(static_cast<unsigned char>(s[at])) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(s[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(s[at + 2])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(s[at + 3]));
}

int bigEndian16(const std::string& s, size_t at) {
    return (static_cast<unsigned char>(s[at]) << 8) | static_cast<unsigned char>(s[at + 1]);
}

bool pngSize(const std::string& data, ImageSize& out) {
    // The 24 bytes are the 8-byte signature, the first chunk's length and type, and the width and
    // height at offsets 16 and 20.
    if (data.size() < 24 || data.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        data.compare(12, 4, "IHDR") != 0) {
        return false;
    }
    out.myWidth = static_cast<int>(bigEndian32(data, 16));
    out.myHeight = static_cast<int>(bigEndian32(data, 20));
    return true;
}

bool jpegSize(const std::string& data, ImageSize& out) {
    if (data.size() < 4 || static_cast<unsigned char>(data[0]) != 0xff ||
        static_cast<unsigned char>(data[1]) != 0xd8) {
        return false;
    }
    size_t at = 2;
    // Walks the segments that follow the two-byte start marker. The bound keeps the furthest byte
    // read, at + 8, inside the data.
    while (at + 9 < data.size()) {
        if (static_cast<unsigned char>(data[at]) != 0xff) {
            return false;
        }
        const int marker = static_cast<unsigned char>(data[at + 1]);
        const int length = bigEndian16(data, at + 2);
        // A start-of-frame segment: after the length and one precision byte comes the height, then
        // the width.
        if (marker >= 0xc0 && marker <= 0xc3) {
            out.myHeight = bigEndian16(data, at + 5);
            out.myWidth = bigEndian16(data, at + 7);
            return true;
        }
        // The stored length counts its own two bytes but not the marker, so a segment of length 16
        // at offset 2 leads to offset 20.
        at += 2 + static_cast<size_t>(length);
    }
    return false;
}

std::string suffixOf(int language) {
    return language == 1 ? "_cht" : language == 2 ? "_chs" : language == 3 ? "_en" : "";
}

// Replaces the first placeholder by n, padded with zeros: "sweets_%03d.png" with 7 gives
// "sweets_007.png". The pattern must contain a %, and a number longer than the width keeps all its
// digits.
std::string fillNumber(const std::string& pattern, int n) {
    const size_t at = pattern.find('%');
    size_t end = at + 1;
    while (end < pattern.size() && pattern[end] >= '0' && pattern[end] <= '9') {
        ++end;
    }
    const size_t width = end > at + 1 ? std::stoul(pattern.substr(at + 1, end - at - 1)) : 0;
    std::string digits = std::to_string(n);
    while (digits.size() < width) {
        digits.insert(digits.begin(), '0');
    }
    return pattern.substr(0, at) + digits + pattern.substr(end + 1);
}

}  // namespace

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

AssetIndex::AssetIndex(std::string hdDir) : myHdDir(std::move(hdDir)) {
    for (const std::string& atlas : loadedAtlases()) {
        loadAtlas(atlas);
    }
}

const std::vector<std::string>& AssetIndex::loadedAtlases() {
    static const std::vector<std::string> atlases = {
        "7_foodstuff_list/7_foodstuff_list.plist", "5_Sweets/smallsweet_default.plist",
        "4_foodstuff/mat1-hd.plist", "4_foodstuff/mat2-hd.plist"};
    return atlases;
}

void AssetIndex::loadAtlas(const std::string& atlas) {
    tinyxml2::XMLDocument doc;
    const std::string text = readFile(myHdDir + "/" + atlas);
    if (text.empty() || doc.Parse(text.c_str()) != tinyxml2::XML_SUCCESS) {
        return;
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (root == nullptr || root->Attribute("image") == nullptr) {
        return;
    }
    const std::string folder = atlas.substr(0, atlas.find_last_of('/') + 1);
    mySheets[atlas] = folder + root->Attribute("image");
    for (const auto* f = root->FirstChildElement("frame"); f != nullptr;
         f = f->NextSiblingElement("frame")) {
        AtlasFrame frame;
        frame.myAtlas = atlas;
        // A missing position becomes -1, which a range check can tell from a real 0.
        frame.myX = f->IntAttribute("x", -1);
        frame.myY = f->IntAttribute("y", -1);
        frame.myW = f->IntAttribute("w");
        frame.myH = f->IntAttribute("h");
        // The atlases share one map, so a frame name that comes up again in a later atlas replaces
        // the earlier frame.
        myFrames[f->Attribute("name") == nullptr ? "" : f->Attribute("name")] = frame;
    }
}

bool AssetIndex::fileSize(const std::string& path, ImageSize& out) const {
    const std::string data = readFile(myHdDir + "/" + path);
    return pngSize(data, out) || jpegSize(data, out);
}

bool AssetIndex::frame(const std::string& name, AtlasFrame& out) const {
    auto it = myFrames.find(name);
    if (it == myFrames.end()) {
        return false;
    }
    out = it->second;
    return true;
}

std::vector<std::pair<std::string, AtlasFrame>> AssetIndex::framesOf(
    const std::string& atlas) const {
    std::vector<std::pair<std::string, AtlasFrame>> out;
    for (const auto& [name, f] : myFrames) {
        if (f.myAtlas == atlas) {
            out.emplace_back(name, f);
        }
    }
    return out;
}

bool AssetIndex::sheetSize(const std::string& atlas, ImageSize& out) const {
    auto it = mySheets.find(atlas);
    return it != mySheets.end() && fileSize(it->second, out);
}

std::vector<std::string> AssetIndex::expandedImageNames(const std::string& listPath) {
    std::vector<std::string> out;
    std::set<std::string> seen;
    auto add = [&out, &seen](const std::string& name) {
        if (seen.insert(name).second) {
            out.push_back(name);
        }
    };
    std::ifstream in(listPath);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::stringstream ss(line);
        std::string pattern;
        std::string range;
        ss >> pattern >> range;
        int first = 0;
        int last = 0;
        if (!range.empty()) {
            first = std::stoi(range.substr(0, range.find("..")));
            last = std::stoi(range.substr(range.find("..") + 2));
        }
        // Without a range both ends are 0 and the body runs once on the bare pattern. The number
        // is filled in first, so in a ranged line it must stand before any %s or %e.
        for (int n = first; n <= last; ++n) {
            const std::string numbered = range.empty() ? pattern : fillNumber(pattern, n);
            size_t s = numbered.find("%s");
            // "%e": only Japanese (shared by the Chinese games) and English.
            const bool sharedWords = s == std::string::npos;
            if (sharedWords) {
                s = numbered.find("%e");
            }
            if (s == std::string::npos) {
                add(numbered);
                continue;
            }
            for (int language = 0; language < 4; ++language) {
                if (!sharedWords || language == 0 || language == 3) {
                    // "tx_op_01%s.png" gives the plain name, then _cht, _chs and _en; with %e only
                    // the plain name and _en come out.
                    add(numbered.substr(0, s) + suffixOf(language) + numbered.substr(s + 2));
                }
            }
        }
    }
    return out;
}
