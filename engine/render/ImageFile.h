#pragma once
// Writing images to disk as PNG or JPEG, chosen by the file's extension.

#include <string>

struct SDL_Surface;

namespace engine {

class ImageFile {
public:
    enum class Format { Unsupported, Png, Jpeg };

    // ".png" → Png; ".jpg" or ".jpeg" → Jpeg (any letter case); anything else Unsupported.
    static Format formatForPath(const std::string& path);
    // Writes `surface` to `fullPath` through a temporary file in the same folder and a rename,
    // so a failed write leaves any older file intact. False (with one log line) when the
    // extension is not PNG or JPEG or the write fails.
    static bool save(SDL_Surface* surface, const std::string& fullPath);
};

}  // namespace engine
