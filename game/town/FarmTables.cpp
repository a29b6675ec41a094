/*
 * Holds the farm's constants as static tables and answers lookups on them without keeping any
 * changing state. An object's kind leads to its area through areaOfKind(), and the area leads to
 * grow times, list category, yields and sound. A harvest is worked out in two steps: drawCount()
 * turns one random number into a number of draws, then unitsPerDraw() gives the units of each
 * draw.
 */
#include "town/FarmTables.h"

#include <cstddef>

namespace {

constexpr int KIND_ANIMALS = 101;
constexpr int KIND_FIELD_STACK = 102;
constexpr int KIND_FIELD_THIRD = 103;
constexpr int KIND_ORCHARD = 104;
constexpr int KIND_FLOUR = 105;
constexpr int KIND_SPICES = 106;

// Areas count from 0 but levels from 1, so a level that passes can be used as the index level - 1.
bool inRange(int area, int level) {
    return area >= 0 && area < FarmTables::AREA_COUNT && level >= 1 &&
           level <= FarmTables::MAX_LEVEL;
}

}  // namespace

// Row order matters, because the index gives the plot: object 10 is an orchard row and 10 mod 3 =
// 1, so it is plot 1. Animals fill two groups of three, cattle 0..2 and chickens 3..5, so each
// animal plot has two objects. Within a group standing at different heights, a lower y goes with a
// higher z, so nearer objects cover those behind.
const std::array<FarmObjectInfo, FarmTables::OBJECT_COUNT>& FarmTables::objects() {
    static const std::array<FarmObjectInfo, OBJECT_COUNT> table = {{
        {"3_Farm/obj_cattle.png", 410, 670, 301, KIND_ANIMALS},
        {"3_Farm/obj_cattle.png", 580, 640, 302, KIND_ANIMALS},
        {"3_Farm/obj_cattle.png", 400, 590, 303, KIND_ANIMALS},
        {"3_Farm/obj_chickens_b.png", 160, 670, 251, KIND_ANIMALS},
        {"3_Farm/obj_chickens_a.png", 240, 640, 252, KIND_ANIMALS},
        {"3_Farm/obj_chickens_a.png", 150, 580, 253, KIND_ANIMALS},
        {"3_Farm/obj_Field_harvest_lv1.png", 320, 360, 151, KIND_FIELD_STACK},
        {"3_Farm/obj_Field_harvest_lv2.png", 320, 360, 152, KIND_FIELD_STACK},
        {"3_Farm/obj_Field_harvest_lv3.png", 320, 180, 153, KIND_FIELD_THIRD},
        {"3_Farm/obj_tree_lv1.png", 620, 460, 356, KIND_ORCHARD},
        {"3_Farm/obj_tree_lv2.png", 870, 500, 354, KIND_ORCHARD},
        {"3_Farm/obj_tree_lv3.png", 750, 610, 352, KIND_ORCHARD},
        {"3_Farm/obj_flour_harvest.png", 1280, 640, 400, KIND_FLOUR},
        {"3_Farm/obj_flour_harvest.png", 1180, 630, 401, KIND_FLOUR},
        {"3_Farm/obj_flour_harvest.png", 1260, 590, 402, KIND_FLOUR},
        {"3_Farm/obj_spices_harvest_lv1.png", 1050, 200, 450, KIND_SPICES},
        {"3_Farm/obj_spices_harvest_lv2.png", 1050, 200, 451, KIND_SPICES},
        {"3_Farm/obj_spices_harvest_lv3.png", 1050, 200, 452, KIND_SPICES},
    }};
    return table;
}

// Each base lies one z step behind its own tree (355 under 356, 353 under 354, 351 under 352),
// which keeps the pairs interleaved correctly where trees overlap. Kind 0 belongs to no area, so
// areaOfKind() answers -1 for these.
const std::array<FarmObjectInfo, 3>& FarmTables::treeBases() {
    static const std::array<FarmObjectInfo, 3> table = {{
        {"3_Farm/obj_tree_lv1_base.png", 620, 460, 355, 0},
        {"3_Farm/obj_tree_lv2_base.png", 850, 490, 353, 0},
        {"3_Farm/obj_tree_lv3_base.png", 740, 600, 351, 0},
    }};
    return table;
}

const std::array<FarmObjectInfo, 3>& FarmTables::spiceTrucks() {
    static const std::array<FarmObjectInfo, 3> table = {{
        {"3_Farm/obj_Track.png", 1150, 10, 502, 0},
        {"3_Farm/obj_Track.png", 1280, 70, 501, 0},
        {"3_Farm/obj_Track.png", 1400, 160, 500, 0},
    }};
    return table;
}

// At z 1 the ground is drawn beneath everything in the other tables, whose lowest z is 151.
const FarmObjectInfo& FarmTables::thirdFieldGround() {
    static const FarmObjectInfo ground = {"3_Farm/bg_farm_lv3_field.png", 0, 0, 1, 0};
    return ground;
}

int FarmTables::areaOfKind(int kind) {
    switch (kind) {
        case KIND_ANIMALS:
            return AREA_ANIMALS;
        case KIND_FIELD_STACK:
        case KIND_FIELD_THIRD:
            return AREA_FIELD;
        case KIND_ORCHARD:
            return AREA_ORCHARD;
        case KIND_FLOUR:
            return AREA_FLOUR;
        case KIND_SPICES:
            return AREA_SPICES;
        default:
            return -1;
    }
}

// The areas and the list's categories are ordered differently: flour is area 3 but category 1. An
// unknown area gives 0, which matches no tab of the inventory list.
int FarmTables::categoryOfArea(int area) {
    static constexpr std::array<int, AREA_COUNT> categories = {2, 3, 4, 1, 5};
    return area >= 0 && area < AREA_COUNT ? categories[static_cast<std::size_t>(area)] : 0;
}

// Cow 1 and chickens 4 are both plot 1, so the step of 3 keeps the plot. Valid for 0..5 only; the
// index is not checked.
int FarmTables::animalPartner(int index) {
    return index <= 2 ? index + 3 : index - 3;
}

// Example: area 3, level 3, plot 1 takes 40 seconds. Level 2 has 0 for plot 2, so a caller cannot
// tell that case from an argument out of range.
float FarmTables::getGrowTime(int area, int level, int plot) {
    // [area][level - 1][plot]; a zero where a level has no such plot.
    static constexpr float table[AREA_COUNT][MAX_LEVEL][PLOT_COUNT] = {
        {{50, 50, 50}, {35, 40, 0}, {20, 30, 35}}, {{45, 45, 45}, {35, 40, 0}, {25, 30, 35}},
        {{40, 40, 40}, {35, 40, 0}, {30, 30, 35}}, {{60, 60, 60}, {40, 60, 0}, {20, 40, 50}},
        {{60, 60, 60}, {50, 55, 0}, {35, 40, 45}},
    };
    if (!inRange(area, level) || plot < 0 || plot >= PLOT_COUNT) {
        return 0.0f;
    }
    return table[area][level - 1][plot];
}

int FarmTables::drawCount(int area, int level, uint32_t random) {
    // {modulus, offset} by [area][level - 1].
    struct Draw {
        uint32_t modulus;
        int offset;
    };
    static constexpr Draw table[AREA_COUNT][MAX_LEVEL] = {
        {{4, 3}, {4, 4}, {5, 6}}, {{3, 4}, {5, 4}, {5, 6}}, {{4, 3}, {5, 4}, {5, 6}},
        {{3, 3}, {4, 4}, {5, 6}}, {{4, 3}, {3, 5}, {4, 7}},
    };
    if (!inRange(area, level)) {
        return 0;
    }
    const Draw& draw = table[area][level - 1];
    // The result runs from offset to offset + modulus - 1. Animals at level 1 have {4, 3}, giving
    // 3..6: a random number of 10 leaves 2, so 5 draws.
    return static_cast<int>(random % draw.modulus) + draw.offset;
}

// Ask this before drawing a random number for unitsPerDraw(), so that none is used up on a fixed
// amount. Flour falls to the default because its units are fixed.
bool FarmTables::hasRandomUnits(int area, int matID) {
    switch (area) {
        case AREA_ANIMALS:
            return matID == 9 || matID == 11 || matID == 15 || matID == 41;
        case AREA_FIELD:
            return matID == 1;
        case AREA_ORCHARD:
            return matID == 28;
        case AREA_SPICES:
            return matID == 5;
        default:
            return false;
    }
}

int FarmTables::unitsPerDraw(int area, int matID, uint32_t random) {
    if (hasRandomUnits(area, matID)) {
        // Gives 1..3 units; a random number of 7 leaves 1, so 2 units.
        return static_cast<int>(random % 3) + 1;
    }
    if (area == AREA_FLOUR && matID == 6) {
        return 5;
    }
    return 1;
}

// An ingredient may be listed twice: animals give two entries of 10, so 20 units of ingredient 41
// in all. An unknown area yields an empty list.
std::vector<FarmYield> FarmTables::firstYield(int area) {
    switch (area) {
        case AREA_ANIMALS:
            return {{41, 10}, {41, 10}};
        case AREA_FIELD:
            return {{29, 5}};
        case AREA_ORCHARD:
            return {{33, 5}, {33, 5}};
        case AREA_FLOUR:
            return {{6, 10}, {6, 10}};
        case AREA_SPICES:
            return {{5, 10}, {72, 5}};
        default:
            return {};
    }
}

const char* FarmTables::harvestSound(int area) {
    return area == AREA_ANIMALS ? "sounds/S311-14.mp3" : "sounds/S321-0415.mp3";
}
