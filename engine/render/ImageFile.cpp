/*
 * Saves a surface as PNG or JPEG, choosing the encoder from the path's extension. save() settles
 * the format and checks the surface before it touches the disk, then encodes to a sibling file and
 * renames that over the target.
 */
#include "engine/render/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/base/Log.h"

namespace engine {

ImageFile::Format ImageFile::formatForPath(const std::string& path) {
    size_t dot = path.find_last_of('.');
    size_t slash = path.find_last_of('/');
    // A dot before the last slash belongs to a folder name: in "shots.v2/cover" the dot is at 5
    // and the slash at 8, so there is no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return Format::Unsupported;
    }
    std::string extension = path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == "png") {
        return Format::Png;
    }
    if (extension == "jpg" || extension == "jpeg") {
        return Format::Jpeg;
    }
    return Format::Unsupported;
}

bool ImageFile::save(SDL_Surface* surface, const std::string& fullPath) {
    Format format = formatForPath(fullPath);
    if (format == Format::Unsupported) {
        Log::info("image not saved: only PNG or JPG can be saved: %s", fullPath.c_str());
        return false;
    }
    if (!surface) {
        Log::info("image not saved: nothing to save: %s", fullPath.c_str());
        return false;
    }
    // The temporary name keeps the extension so the writer sees the same format.
    size_t dot = fullPath.find_last_of('.');
    // formatForPath() has already proved that a dot exists, so both substr() calls get a real
    // index. "out/a.png" is written as "out/a.partial.png".
    std::string temporary = fullPath.substr(0, dot) + ".partial" + fullPath.substr(dot);
    int result = format == Format::Png ? IMG_SavePNG(surface, temporary.c_str())
                                       : IMG_SaveJPG(surface, temporary.c_str(), 90);
    // The rename runs only after the encoder has returned 0, so an incomplete file does not take
    // the target's name.
    if (result != 0 || std::rename(temporary.c_str(), fullPath.c_str()) != 0) {
        std::remove(temporary.c_str());
        Log::info("image not saved: %s: %s", fullPath.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
