/*
 * Tests reading an image's width and height from its header alone. Two builders assemble small PNG
 * and JPEG headers in memory, and a table pairs them, whole or cut short, with the expected
 * result; refused input is expected to leave both sizes at 0. A second test has SDL_image write
 * real files and reads their sizes by path.
 */
#include "engine/render/ImageHeader.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

// A PNG signature and IHDR chunk declaring `width` × `height`, with no image data after it.
std::string pngHeader(uint32_t width, uint32_t height) {
    // The explicit length of 16 keeps the zero bytes inside the literal; without it the string
    // would end at the first of them.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t value : {width, height}) {
        // Writes the value big-endian, highest byte first: 16384 is 0x4000 and becomes 00 00 40
        // 00.
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
    }
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

// A JPEG start, an APP1 segment of `metadata` bytes, then a baseline frame header.
std::string jpegHeader(int width, int height, size_t metadata) {
    std::string bytes("\xFF\xD8", 2);
    bytes += "\xFF\xE1";
    // A segment's length includes its own two bytes, so 30000 bytes of metadata are declared as
    // 30002, or 0x7532. The field has 16 bits, which limits metadata to 65533.
    bytes += static_cast<char>((metadata + 2) >> 8);
    bytes += static_cast<char>((metadata + 2) & 0xFF);
    bytes += std::string(metadata, 'm');
    bytes += std::string("\xFF\xC0\x00\x11\x08", 5);
    // A JPEG frame header gives the height before the width, two bytes each.
    bytes += static_cast<char>(height >> 8);
    bytes += static_cast<char>(height & 0xFF);
    bytes += static_cast<char>(width >> 8);
    bytes += static_cast<char>(width & 0xFF);
    return bytes + std::string(12, '\0');
}

struct HeaderCase {
    const char* name;
    std::string bytes;
    bool readable;
    int width;
    int height;
};

// GoogleTest finds this overload through the argument's namespace and prints the name in place of
// the raw bytes.
void PrintTo(const HeaderCase& c, std::ostream* os) {
    *os << c.name;
}

class ImageHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

// TruncatedPng keeps 20 bytes, which end after the width and before the height.
// JpegSegmentPastTheEnd keeps 60 bytes of a file whose segment claims 102, so skipping that
// segment leads past the end.
INSTANTIATE_TEST_SUITE_P(
    Headers, ImageHeaderTest,
    ::testing::Values(
        HeaderCase{"HugePng", pngHeader(16384, 16384), true, 16384, 16384},
        HeaderCase{"SmallPng", pngHeader(3, 2), true, 3, 2},
        HeaderCase{"PngWithoutSize", pngHeader(0, 5), false, 0, 0},
        HeaderCase{"TruncatedPng", pngHeader(3, 2).substr(0, 20), false, 0, 0},
        HeaderCase{"JpegAfterMetadata", jpegHeader(8000, 6000, 30000), true, 8000, 6000},
        HeaderCase{"JpegWithoutFrame", std::string("\xFF\xD8\xFF\xDA\0\x02", 6), false, 0, 0},
        HeaderCase{"JpegSegmentPastTheEnd", jpegHeader(10, 10, 100).substr(0, 60), false, 0, 0},
        HeaderCase{"Text", "not an image", false, 0, 0}, HeaderCase{"Empty", "", false, 0, 0}),
    [](const ::testing::TestParamInfo<HeaderCase>& param) {
        return std::string(param.param.name);
    });

TEST_P(ImageHeaderTest, ReadsTheDeclaredSizeOrRefuses) {
    int width = 0;
    int height = 0;
    // The string_view is spelled out to pass the bytes themselves; a plain string is taken as a
    // file path, as in the next test.
    EXPECT_EQ(engine::ImageHeader::readSize(std::string_view(GetParam().bytes), width, height),
              GetParam().readable);
    EXPECT_EQ(width, GetParam().width);
    EXPECT_EQ(height, GetParam().height);
}

TEST(ImageHeaderFileTest, AgreesWithTheDecoderOnFilesItWrote) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    // The process id keeps test processes that run at the same time from sharing files.
    const std::string base = "/tmp/pastelia-header-" + std::to_string(::getpid());
    ASSERT_EQ(IMG_SavePNG(surface, (base + ".png").c_str()), 0);
    ASSERT_EQ(IMG_SaveJPG(surface, (base + ".jpg").c_str(), 80), 0);
    SDL_FreeSurface(surface);
    for (const std::string& path : {base + ".png", base + ".jpg"}) {
        int width = 0;
        int height = 0;
        EXPECT_TRUE(engine::ImageHeader::readSize(path, width, height)) << path;
        EXPECT_EQ(width, 7) << path;
        EXPECT_EQ(height, 5) << path;
        std::remove(path.c_str());
    }
    int width = 0;
    int height = 0;
    EXPECT_FALSE(engine::ImageHeader::readSize(base + ".missing", width, height));
}

}  // namespace
