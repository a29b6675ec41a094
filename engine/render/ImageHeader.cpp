/*
 * Finds the width and height in the leading bytes of a PNG or JPEG. The path overload loads a
 * bounded prefix of the file and passes it to the in-memory overload, which tries the PNG layout
 * and then walks the JPEG markers. Both readers write their outputs only once every check has
 * passed, so a failed PNG attempt leaves nothing behind for the JPEG one.
 */
#include "engine/render/ImageHeader.h"

#include <cstdint>
#include <fstream>
#include <string_view>

namespace engine {
namespace {

// A JPEG's frame header may follow large metadata segments; past this the file is refused.
constexpr size_t kLongestJpegPrelude = 1024 * 1024;

// The caller must ensure that at + count lies within bytes. Bytes 01 02 give 258; the unsigned
// cast keeps bytes above 7F from being sign-extended into the higher bits.
uint32_t bigEndian(std::string_view bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    }
    return value;
}

bool readPng(std::string_view bytes, int& width, int& height) {
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    // The 24 bytes are the signature (8), chunk length (4), chunk type (4), width (4) and height
    // (4), so the reads at 16 and 20 stay in range.
    if (bytes.size() < 24 || bytes.substr(0, 8) != std::string_view(kSignature, 8) ||
        bytes.substr(12, 4) != "IHDR") {
        return false;
    }
    const uint32_t w = bigEndian(bytes, 16, 4);
    const uint32_t h = bigEndian(bytes, 20, 4);
    // The upper limit keeps the casts to int from turning negative.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) {
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool isFrameMarker(unsigned char marker) {
    // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool readJpeg(std::string_view bytes, int& width, int& height) {
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
        static_cast<unsigned char>(bytes[1]) != 0xD8) {
        return false;
    }
    size_t at = 2;
    // Each step needs four bytes, two for the marker and two for a length.
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) {
            return false;
        }
        const unsigned char marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) {  // fill byte
            // Moves one byte, not two, because the second FF may itself start the marker.
            ++at;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;  // markers without a length
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) {
            return false;  // the image data starts (or ends) before any frame header
        }
        const uint32_t length = bigEndian(bytes, at + 2, 2);
        if (length < 2) {
            return false;
        }
        if (isFrameMarker(marker)) {
            // Nine bytes cover the marker (2), length (2), sample precision (1), height (2) and
            // width (2). Height comes first.
            if (at + 9 > bytes.size()) {
                return false;
            }
            const uint32_t h = bigEndian(bytes, at + 5, 2);
            const uint32_t w = bigEndian(bytes, at + 7, 2);
            if (w == 0 || h == 0) {
                return false;
            }
            width = static_cast<int>(w);
            height = static_cast<int>(h);
            return true;
        }
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16 is
        // followed by one at 20.
        at += 2 + length;
    }
    return false;
}

}  // namespace

bool ImageHeader::readSize(const std::string_view bytes, int& width, int& height) {
    return readPng(bytes, width, height) || readJpeg(bytes, width, height);
}

bool ImageHeader::readSize(const std::string& fullPath, int& width, int& height) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        return false;
    }
    std::string bytes(kLongestJpegPrelude, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer ends the read early; gcount() still gives the bytes received,
    // and the zero padding is cut off before parsing.
    bytes.resize(static_cast<size_t>(in.gcount()));
    // The explicit string_view selects the in-memory overload. Passing the string itself would
    // call this function again with the file's contents as a path.
    return readSize(std::string_view(bytes), width, height);
}

}  // namespace engine
