// Every garnish touches what it garnishes. The generator draws each sweet picture (at full size
// and at the shop window's size) once more as two layers, the sweet and its garnish (leaves, a
// chocolate heart or a star; some sweets have none); the garnish's solid pixels, grown by
// 2 pixels, must meet the sweet's solid pixels, or the garnish floats beside the sweet.
#include <gtest/gtest.h>

#include <string>

#include "assets/GeneratorRun.h"

namespace {

constexpr int SWEETS = 211;
// Solid: more than half opaque, so soft shadows and faint steam are not what a garnish rests on.
constexpr int SOLID = 128;
constexpr int REACH = 2;

bool solid(const generatorrun::Picture& p, int x, int y) {
    return p.alpha(x, y) > SOLID;
}

// Whether any solid pixel of `garnish` lies within REACH pixels (across and down) of a solid
// pixel of `body`; `any` says whether the garnish has solid pixels at all.
bool touches(const generatorrun::Picture& garnish, const generatorrun::Picture& body, bool& any) {
    any = false;
    for (int y = 0; y < garnish.myHeight; ++y) {
        for (int x = 0; x < garnish.myWidth; ++x) {
            if (!solid(garnish, x, y)) {
                continue;
            }
            any = true;
            for (int ny = std::max(0, y - REACH); ny <= std::min(body.myHeight - 1, y + REACH);
                 ++ny) {
                for (int nx = std::max(0, x - REACH); nx <= std::min(body.myWidth - 1, x + REACH);
                     ++nx) {
                    if (solid(body, nx, ny)) {
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

}  // namespace

TEST(SweetGarnish, EveryGarnishTouchesItsSweet) {
    TempFolder folder;
    const std::string source = PASTELIA_SOURCE_DIR;
    const generatorrun::Result run = generatorrun::run(
        folder, {"--art", source + "/assets/art", "--data", source + "/assets/data",
                 "--sweet-layers", folder.file("layers")});
    ASSERT_EQ(run.myStatus, 0) << run.myOutput;
    int garnished = 0;
    for (const int size : {400, 120}) {
        for (int id = 1; id <= SWEETS; ++id) {
            char name[32];
            std::snprintf(name, sizeof name, "%03d.png", id);
            const std::string dir = folder.file("layers/" + std::to_string(size) + "/");
            generatorrun::Picture body;
            generatorrun::Picture garnish;
            ASSERT_TRUE(generatorrun::load(dir + "body_" + name, body)) << size << " " << id;
            ASSERT_TRUE(generatorrun::load(dir + "garnish_" + name, garnish)) << size << " " << id;
            bool any = false;
            const bool touching = touches(garnish, body, any);
            garnished += any ? 1 : 0;
            EXPECT_TRUE(touching || !any)
                << "the garnish of sweet " << id << " floats at " << size << " pixels";
        }
    }
    // Three sweets in four wear a garnish: the check must have seen most of them.
    EXPECT_GT(garnished, SWEETS);
}
