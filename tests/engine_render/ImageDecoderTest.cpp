// A decoded image is ARGB8888 with the file's very values, whichever byte order its decoder
// gave (PNGs with alpha come as RGBA bytes and are reordered in place), with or without alpha.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <unistd.h>
#include <cstring>
#include <string>
#include <vector>

#include "engine/render/ImageDecoder.h"

namespace {

// One round trip through a PNG: `argb` is what goes into the file, `expected` what must come out
// of the decoder.
struct DecodeCase {
    const char* what;
    Uint32 fileFormat;  // the surface written, so the PNG's colour type follows from it
    std::vector<uint32_t> argb;
    std::vector<uint32_t> expected;
};

TEST(ImageDecoder, GivesTheFilesValuesAsArgb) {
    // The second case writes a surface without an alpha channel, so the decoder has to supply 0xff
    // for each pixel. Channel values within a coloured pixel mostly differ, which exposes a swap:
    // 0xff102030 with red and blue exchanged would read 0xff302010. The pixel 0x01020304 would
    // lose its colours if they were multiplied by its alpha.
    const std::vector<DecodeCase> cases = {
        {"RGBA with alpha", SDL_PIXELFORMAT_ABGR8888,
         {0xff102030, 0x80405060, 0x00000000, 0x7fff00ff, 0xff000000, 0x01020304},
         {0xff102030, 0x80405060, 0x00000000, 0x7fff00ff, 0xff000000, 0x01020304}},
        {"RGB without alpha", SDL_PIXELFORMAT_RGB24,
         {0xff102030, 0xff405060, 0xff000000, 0xffff00ff, 0xffffffff, 0xff020304},
         {0xff102030, 0xff405060, 0xff000000, 0xffff00ff, 0xffffffff, 0xff020304}},
    };
    for (const DecodeCase& c : cases) {
        SDL_Surface* argb =
            SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < 2; ++y) {
            // Rows are copied one by one because the pitch may be larger than the 3 × 4 = 12 bytes
            // of pixels in a row.
            std::memcpy(static_cast<uint8_t*>(argb->pixels) + y * argb->pitch,
                        c.argb.data() + y * 3, 12);
        }
        SDL_Surface* file = SDL_ConvertSurfaceFormat(argb, c.fileFormat, 0);
        // The process id keeps test processes that run at the same time from writing the same
        // file.
        const std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_decode.png";
        ASSERT_EQ(IMG_SavePNG(file, path.c_str()), 0) << c.what;
        SDL_Surface* decoded = engine::ImageDecoder::decode(path);
        ASSERT_NE(decoded, nullptr) << c.what;
        EXPECT_EQ(decoded->format->format, SDL_PIXELFORMAT_ARGB8888) << c.what;
        ASSERT_EQ(decoded->w, 3);
        ASSERT_EQ(decoded->h, 2);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                uint32_t p = 0;
                // The row offset uses the decoded surface's own pitch, which need not equal that
                // of the surface written.
                std::memcpy(&p, static_cast<uint8_t*>(decoded->pixels) + y * decoded->pitch + x * 4,
                            sizeof p);
                EXPECT_EQ(p, c.expected[static_cast<size_t>(y * 3 + x)])
                    << c.what << " at " << x << "," << y;
            }
        }
        SDL_FreeSurface(decoded);
        SDL_FreeSurface(file);
        SDL_FreeSurface(argb);
        std::remove(path.c_str());
    }
}

}  // namespace
