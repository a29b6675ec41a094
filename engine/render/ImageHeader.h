#pragma once
// The pixel size an image file declares in its header, read without decoding it: a small
// download can declare an image of gigabytes, and only its header says so cheaply.

#include <string>
#include <string_view>

namespace engine {

class ImageHeader {
public:
    // PNG (its IHDR chunk) and baseline or progressive JPEG (its first frame header). False,
    // with width and height untouched, for other formats and for headers that do not parse.
    static bool readSize(const std::string& fullPath, int& width, int& height);
    // The same from bytes already in memory.
    static bool readSize(const std::string_view bytes, int& width, int& height);
};

}  // namespace engine
