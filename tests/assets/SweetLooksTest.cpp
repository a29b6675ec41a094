// The sweets' pictures as the shop window shows them: every pair of sweets of one cooking
// method must differ at a glance. Each picture is laid on white and shrunk to a 40 x 40
// thumbnail (coarser than the window's 120-pixel pictures); two thumbnails whose mean colour
// difference over the cells either sweet covers stays under MIN_DIFFERENCE would read as the
// same sweet.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "assets/AssetIndex.h"

namespace {

constexpr int THUMB = 40;
constexpr int SWEETS = 211;
// Mean difference of the channels over the covered cells, 0..1. Two pictures drawn from one
// design in the same colours come out near 0.002, and one design in two colours (an orange
// and a grape sherbet in the same glass) near 0.02; sweets drawn as kinds of their own, with
// the fruit of their name, stay above 0.032.
constexpr double MIN_DIFFERENCE = 0.03;

// Colour on white (3 channels) and coverage (1) of every cell.
using Thumb = std::array<float, THUMB * THUMB * 4>;

bool thumbnail(const std::string& path, Thumb& out) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        return false;
    }
    out.fill(0.0f);
    std::array<int, THUMB * THUMB> counts{};
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const float a = row[x * 4 + 3] / 255.0f;
            const int cell = (y * THUMB / rgba->h) * THUMB + x * THUMB / rgba->w;
            for (int k = 0; k < 3; ++k) {
                out[cell * 4 + k] += (row[x * 4 + k] / 255.0f) * a + (1.0f - a);
            }
            out[cell * 4 + 3] += a;
            ++counts[cell];
        }
    }
    SDL_FreeSurface(rgba);
    for (int cell = 0; cell < THUMB * THUMB; ++cell) {
        for (int k = 0; k < 4; ++k) {
            out[cell * 4 + k] /= static_cast<float>(std::max(1, counts[cell]));
        }
    }
    return true;
}

double difference(const Thumb& a, const Thumb& b) {
    double sum = 0.0;
    int cells = 0;
    for (int cell = 0; cell < THUMB * THUMB; ++cell) {
        if (std::max(a[cell * 4 + 3], b[cell * 4 + 3]) < 0.1f) {
            continue;
        }
        ++cells;
        for (int k = 0; k < 3; ++k) {
            sum += std::fabs(static_cast<double>(a[cell * 4 + k]) -
                             static_cast<double>(b[cell * 4 + k]));
        }
    }
    return cells == 0 ? 0.0 : sum / (3.0 * cells);
}

// Cooking method and Japanese name of every sweet, from the catalog.
std::map<int, std::pair<int, std::string>> catalog() {
    std::map<int, std::pair<int, std::string>> sweets;
    tinyxml2::XMLDocument doc;
    const std::string path = std::string(PASTELIA_SOURCE_DIR) + "/assets/data/product.xml";
    if (doc.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS || doc.RootElement() == nullptr) {
        return sweets;
    }
    for (const auto* p = doc.RootElement()->FirstChildElement("product"); p != nullptr;
         p = p->NextSiblingElement("product")) {
        const auto* id = p->FirstChildElement("ID");
        const auto* method = p->FirstChildElement("Method");
        const auto* name = p->FirstChildElement("Name");
        const auto* jap = name ? name->FirstChildElement("Jap") : nullptr;
        if (id && method && jap && jap->GetText()) {
            sweets[id->IntText()] = {method->IntText(), jap->GetText()};
        }
    }
    return sweets;
}

TEST(SweetLooks, NoTwoSweetsOfAMethodLookAlikeAtWindowSize) {
    const auto sweets = catalog();
    ASSERT_EQ(sweets.size(), static_cast<size_t>(SWEETS));
    std::map<int, Thumb> thumbs;
    char name[64];
    for (const auto& [id, info] : sweets) {
        std::snprintf(name, sizeof name, "/5_Sweets/sweets_%03d.png", id);
        ASSERT_TRUE(thumbnail(PASTELIA_HD_DIR + std::string(name), thumbs[id])) << name;
    }
    int alike = 0;
    double closest = 1.0;
    for (auto a = sweets.begin(); a != sweets.end(); ++a) {
        for (auto b = std::next(a); b != sweets.end(); ++b) {
            if (a->second.first != b->second.first) {
                continue;
            }
            const double d = difference(thumbs[a->first], thumbs[b->first]);
            closest = std::min(closest, d);
            if (d < MIN_DIFFERENCE) {
                ++alike;
                ADD_FAILURE() << a->first << " " << a->second.second << " and " << b->first << " "
                              << b->second.second << " look alike (" << d << ")";
            }
        }
    }
    EXPECT_EQ(alike, 0) << "closest pair " << closest;
}

}  // namespace
