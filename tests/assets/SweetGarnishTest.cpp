// Every garnish touches what it garnishes. The generator draws each sweet picture (at full size
// and at the shop window's size) once more as two layers, the sweet and its garnish (leaves, a
// chocolate heart or a star; some sweets have none); the garnish's solid pixels, grown by
// 2 pixels, must meet the sweet's solid pixels, or the garnish floats beside the sweet. The
// toppings drawn with the sweet itself (fruit, dust, seeds) may not hang in the air either.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Sizes in pixels of the pieces of `body`: solid pixels joined when within REACH of each other.
std::vector<long> pieces(const generatorrun::Picture& body) {
    const int w = body.myWidth;
    const int h = body.myHeight;
    std::vector<char> seen(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    std::vector<long> sizes;
    std::vector<int> stack;
    for (int start = 0; start < w * h; ++start) {
        if (seen[static_cast<size_t>(start)] || !solid(body, start % w, start / w)) {
            continue;
        }
        long size = 0;
        seen[static_cast<size_t>(start)] = 1;
        stack.push_back(start);
        while (!stack.empty()) {
            const int p = stack.back();
            stack.pop_back();
            ++size;
            const int x = p % w;
            const int y = p / w;
            for (int ny = std::max(0, y - REACH); ny <= std::min(h - 1, y + REACH); ++ny) {
                for (int nx = std::max(0, x - REACH); nx <= std::min(w - 1, x + REACH); ++nx) {
                    const int q = ny * w + nx;
                    if (!seen[static_cast<size_t>(q)] && solid(body, nx, ny)) {
                        seen[static_cast<size_t>(q)] = 1;
                        stack.push_back(q);
                    }
                }
            }
        }
        sizes.push_back(size);
    }
    return sizes;
}

struct Layers {
    generatorrun::Picture myBody;
    generatorrun::Picture myGarnish;
};

}  // namespace

// Draws the layers of every sweet at both sizes once for the tests below.
class SweetLayers : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ourFolder = new TempFolder();
        const std::string source = PASTELIA_SOURCE_DIR;
        ourRun = generatorrun::run(
            *ourFolder, {"--art", source + "/assets/art", "--data", source + "/assets/data",
                         "--sweet-layers", ourFolder->file("layers")});
    }
    static void TearDownTestSuite() {
        delete ourFolder;
        ourFolder = nullptr;
    }
    static bool load(int size, int id, Layers& out) {
        char name[32];
        std::snprintf(name, sizeof name, "%03d.png", id);
        const std::string dir = ourFolder->file("layers/" + std::to_string(size) + "/");
        return generatorrun::load(dir + "body_" + name, out.myBody) &&
               generatorrun::load(dir + "garnish_" + name, out.myGarnish);
    }
    static TempFolder* ourFolder;
    static generatorrun::Result ourRun;
};

TempFolder* SweetLayers::ourFolder = nullptr;
generatorrun::Result SweetLayers::ourRun;

TEST_F(SweetLayers, EveryGarnishTouchesItsSweet) {
    ASSERT_EQ(ourRun.myStatus, 0) << ourRun.myOutput;
    int garnished = 0;
    for (const int size : {400, 120}) {
        for (int id = 1; id <= SWEETS; ++id) {
            Layers layers;
            ASSERT_TRUE(load(size, id, layers)) << size << " " << id;
            bool any = false;
            const bool touching = touches(layers.myGarnish, layers.myBody, any);
            garnished += any ? 1 : 0;
            EXPECT_TRUE(touching || !any)
                << "the garnish of sweet " << id << " floats at " << size << " pixels";
        }
    }
    // Three sweets in four wear a garnish: the check must have seen most of them.
    EXPECT_GT(garnished, SWEETS);
}

// A sweet may be several things (three cookies, a cup on its saucer), but a crumb, a seed or a
// piece of fruit standing apart from everything else hangs in the air: no piece smaller than
// 0.4% of the picture (24 x 24 pixels of 400 x 400) may stand alone.
TEST_F(SweetLayers, NoPieceOfASweetHangsInTheAir) {
    ASSERT_EQ(ourRun.myStatus, 0) << ourRun.myOutput;
    for (const int size : {400, 120}) {
        const long crumb = static_cast<long>(size) * size * 4 / 1000;
        for (int id = 1; id <= SWEETS; ++id) {
            Layers layers;
            ASSERT_TRUE(load(size, id, layers)) << size << " " << id;
            const std::vector<long> sizes = pieces(layers.myBody);
            ASSERT_FALSE(sizes.empty()) << "sweet " << id << " is blank at " << size;
            if (sizes.size() == 1) {
                continue;
            }
            for (const long piece : sizes) {
                EXPECT_GE(piece, crumb) << "a piece of " << piece << " pixels of sweet " << id
                                        << " stands apart at " << size << " pixels";
            }
        }
    }
}
