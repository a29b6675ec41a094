#pragma once
// Sharing a cooking result: the screenshot's name from the local time, the half-size
// screenshot in the writable folder, and the share text and link handed to the bridge.

#include <cstdint>
#include <string>

namespace engine {
class Node;
}

class KitchenShare {
public:
    // "screenshot%d_%d_%d_%d_%d_%d.png" with the local year, month (1..12), day, hour, minute
    // and second of `calendarSeconds`.
    static std::string screenshotName(int64_t calendarSeconds);
    // Renders `node` at the visible size, halves it and writes it into the writable folder as
    // PNG or JPEG by the name's ending; any other ending logs and writes nothing (false).
    static bool saveScreenshot(const std::string& fileName, engine::Node* node);
    // The language's result text with the sweet's name in place of its "#nnn#" mark.
    static std::string shareText(const std::string& sweetName);
    // Hands the share (the game's name, the text, the download link, the image) to the bridge
    // and opens it.
    static void share(const std::string& imagePath, const std::string& sweetName);
};
