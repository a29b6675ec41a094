// The farm's fixed tables: grow times, draws per harvest, units per draw, first yields.

#include <gtest/gtest.h>

#include <ostream>

#include <set>
#include <vector>

#include "town/FarmTables.h"

namespace {

// Checks the farm's fixed tables by calling FarmTables directly, with no game started. Grow times,
// draw counts and units per draw run as parameterised cases, each a struct of inputs and expected
// results whose stream operator names the inputs in test output. First yields and the object,
// partner and category mappings are compared with lists indexed by area or object, so those lists
// must grow with AREA_COUNT and OBJECT_COUNT.
struct GrowCase {
    int area;
    int level;
    int plot;
    float seconds;
};

std::ostream& operator<<(std::ostream& out, const GrowCase& c) {
    return out << "area " << c.area << " level " << c.level << " plot " << c.plot;
}

class GrowTime : public ::testing::TestWithParam<GrowCase> {};

TEST_P(GrowTime, FollowsTheAreaLevelAndPlot) {
    const GrowCase& c = GetParam();
    EXPECT_FLOAT_EQ(FarmTables::getGrowTime(c.area, c.level, c.plot), c.seconds);
}

// Levels run from 1 to 3 and plots count from 0. A missing combination gives 0 seconds, even
// inside the level range: area 0 has a plot 2 at levels 1 and 3 but none at level 2.
INSTANTIATE_TEST_SUITE_P(
    Table, GrowTime,
    ::testing::Values(GrowCase{0, 1, 0, 50}, GrowCase{0, 1, 2, 50}, GrowCase{0, 2, 0, 35},
                      GrowCase{0, 2, 1, 40}, GrowCase{0, 3, 2, 35}, GrowCase{1, 1, 1, 45},
                      GrowCase{1, 2, 1, 40}, GrowCase{1, 3, 0, 25}, GrowCase{2, 1, 0, 40},
                      GrowCase{2, 3, 1, 30}, GrowCase{3, 1, 0, 60}, GrowCase{3, 2, 0, 40},
                      GrowCase{3, 2, 1, 60}, GrowCase{3, 3, 0, 20}, GrowCase{3, 3, 2, 50},
                      GrowCase{4, 1, 2, 60}, GrowCase{4, 2, 1, 55}, GrowCase{4, 3, 2, 45},
                      // outside the table
                      GrowCase{0, 2, 2, 0}, GrowCase{4, 2, 2, 0}, GrowCase{1, 0, 0, 0},
                      GrowCase{1, 4, 0, 0}, GrowCase{5, 1, 0, 0}, GrowCase{-1, 1, 0, 0}));

struct DrawCase {
    int area;
    int level;
    int least;
    int most;
};

std::ostream& operator<<(std::ostream& out, const DrawCase& c) {
    return out << "area " << c.area << " level " << c.level;
}

class DrawCount : public ::testing::TestWithParam<DrawCase> {};

// Every remainder of the random number lands in the range, and both ends are reached.
TEST_P(DrawCount, CoversExactlyItsRange) {
    const DrawCase& c = GetParam();
    std::set<int> seen;
    // The ranges below hold 3, 4 or 5 values, and 120 is a multiple of each, so every remainder
    // comes up equally often.
    for (uint32_t r = 0; r < 120; ++r) {
        seen.insert(FarmTables::drawCount(c.area, c.level, r));
    }
    // The largest 32-bit number guards against a signed conversion: it would turn into -1, and a
    // negative remainder could fall below the least count.
    seen.insert(FarmTables::drawCount(c.area, c.level, 0xffffffffu));
    EXPECT_EQ(*seen.begin(), c.least);
    EXPECT_EQ(*seen.rbegin(), c.most);
    // The set drops duplicates, so with both ends matched this size means no gaps: 3 to 6 must
    // give exactly 4 different counts.
    EXPECT_EQ(seen.size(), static_cast<size_t>(c.most - c.least + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Table, DrawCount,
    ::testing::Values(DrawCase{0, 1, 3, 6}, DrawCase{0, 2, 4, 7}, DrawCase{0, 3, 6, 10},
                      DrawCase{1, 1, 4, 6}, DrawCase{1, 2, 4, 8}, DrawCase{1, 3, 6, 10},
                      DrawCase{2, 1, 3, 6}, DrawCase{2, 2, 4, 8}, DrawCase{2, 3, 6, 10},
                      DrawCase{3, 1, 3, 5}, DrawCase{3, 2, 4, 7}, DrawCase{3, 3, 6, 10},
                      DrawCase{4, 1, 3, 6}, DrawCase{4, 2, 5, 7}, DrawCase{4, 3, 7, 10}));

// Levels just outside 1 to 3, and a negative one, must give 0 draws rather than read a
// neighbouring entry.
TEST(DrawCountOutsideLevels, DrawsNothing) {
    for (int level : {0, 4, -1}) {
        EXPECT_EQ(FarmTables::drawCount(FarmTables::AREA_FLOUR, level, 7), 0) << level;
    }
}

struct UnitsCase {
    int area;
    int matID;
    uint32_t random;
    int units;
};

std::ostream& operator<<(std::ostream& out, const UnitsCase& c) {
    return out << "area " << c.area << " ingredient " << c.matID << " random " << c.random;
}

class UnitsPerDraw : public ::testing::TestWithParam<UnitsCase> {};

TEST_P(UnitsPerDraw, FollowsTheIngredient) {
    const UnitsCase& c = GetParam();
    EXPECT_EQ(FarmTables::unitsPerDraw(c.area, c.matID, c.random), c.units);
}

// The cases with varying units fit random % 3 + 1: ingredient 41 with 5 gives 5 % 3 + 1 = 3.
// Ingredient 6 gives 5 units for random 0 and 2 alike, and the remaining ingredients give 1.
INSTANTIATE_TEST_SUITE_P(Table, UnitsPerDraw,
                         ::testing::Values(UnitsCase{0, 9, 0, 1}, UnitsCase{0, 11, 1, 2},
                                           UnitsCase{0, 15, 2, 3}, UnitsCase{0, 41, 5, 3},
                                           UnitsCase{0, 3, 2, 1}, UnitsCase{1, 1, 4, 2},
                                           UnitsCase{1, 4, 4, 1}, UnitsCase{2, 28, 3, 1},
                                           UnitsCase{2, 33, 2, 1}, UnitsCase{3, 6, 0, 5},
                                           UnitsCase{3, 6, 2, 5}, UnitsCase{3, 2, 2, 1},
                                           UnitsCase{4, 5, 1, 2}, UnitsCase{4, 72, 1, 1},
                                           // an ingredient counts only in its own area
                                           UnitsCase{1, 41, 2, 1}, UnitsCase{0, 6, 2, 1}));

TEST(FirstYield, IsFixedPerArea) {
    using Yields = std::vector<std::pair<int, int>>;
    // A repeated pair is two separate yields, not a mistake to merge: area 0 gives 10 + 10 = 20
    // units of ingredient 41. The order within an area counts too, since whole vectors are
    // compared.
    const std::vector<Yields> expected = {{{41, 10}, {41, 10}},
                                          {{29, 5}},
                                          {{33, 5}, {33, 5}},
                                          {{6, 10}, {6, 10}},
                                          {{5, 10}, {72, 5}}};
    for (int area = 0; area < FarmTables::AREA_COUNT; ++area) {
        Yields got;
        for (const FarmYield& yield : FarmTables::firstYield(area)) {
            got.emplace_back(yield.matID, yield.units);
        }
        EXPECT_EQ(got, expected[static_cast<size_t>(area)]) << "area " << area;
    }
}

TEST(Objects, BelongToTheirAreasAndPartners) {
    // Six objects belong to area 0 and three to each later area, so object 12 is the first of area
    // 3.
    const std::vector<int> areas = {0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
    for (int i = 0; i < FarmTables::OBJECT_COUNT; ++i) {
        EXPECT_EQ(FarmTables::areaOfKind(FarmTables::objects()[static_cast<size_t>(i)].kind),
                  areas[static_cast<size_t>(i)])
            << "object " << i;
    }
    // Partners sit three apart among the six objects of area 0, in both directions: 0 leads to 3,
    // and 4 leads back to 1.
    EXPECT_EQ(FarmTables::animalPartner(0), 3);
    EXPECT_EQ(FarmTables::animalPartner(2), 5);
    EXPECT_EQ(FarmTables::animalPartner(4), 1);
    // An unknown kind gives -1, which must not be used as an index.
    EXPECT_EQ(FarmTables::areaOfKind(100), -1);
    // Categories don't follow the order of the areas: area 3 is category 1, while area 0 is
    // category 2.
    const std::vector<int> categories = {2, 3, 4, 1, 5};
    for (int area = 0; area < FarmTables::AREA_COUNT; ++area) {
        EXPECT_EQ(FarmTables::categoryOfArea(area), categories[static_cast<size_t>(area)]);
    }
}

}  // namespace
