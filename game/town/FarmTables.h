#pragma once
// The farm's fixed tables: the 18 harvest objects and the decorations on the farm picture,
// the grow times, the number of draws and units of a harvest, and the first-harvest yields.
// Plain data and pure functions; random numbers are passed in, so the callers decide the
// order in which they are drawn.

#include <array>
#include <cstdint>
#include <vector>

// One sprite on the farm picture; positions are in the picture's own coordinates (origin at
// its bottom-left corner).
struct FarmObjectInfo {
    const char* image;
    float x;
    float y;
    int z;
    int kind;  // the engine tag: 101 animals, 102 stacked field, 103 field plot 2, ...
};

// A fixed yield: `units` of ingredient `matID`.
struct FarmYield {
    int matID;
    int units;
};

class FarmTables {
public:
    static constexpr int AREA_COUNT = 5;
    static constexpr int PLOT_COUNT = 3;
    static constexpr int OBJECT_COUNT = 18;
    static constexpr int MAX_LEVEL = 3;

    static constexpr int AREA_ANIMALS = 0;
    static constexpr int AREA_FIELD = 1;
    static constexpr int AREA_ORCHARD = 2;
    static constexpr int AREA_FLOUR = 3;
    static constexpr int AREA_SPICES = 4;

    // Plot statuses.
    static constexpr int PLOT_ABSENT = 0;
    static constexpr int PLOT_GROWING = 1;
    static constexpr int PLOT_READY = 2;

    // Objects that share a place on the picture (the two stacks) and the third field plot.
    static constexpr int FIELD_STACK_FIRST = 6;
    static constexpr int FIELD_STACK_SECOND = 7;
    static constexpr int FIELD_THIRD = 8;
    static constexpr int SPICE_FIRST = 15;

    // The objects in index order; object i belongs to plot i mod 3 of its kind's area.
    static const std::array<FarmObjectInfo, OBJECT_COUNT>& objects();
    // The tree bases (orchard plots 0..2), the spice trucks (spice plots 0..2) and the
    // third field's ground, all children of the picture.
    static const std::array<FarmObjectInfo, 3>& treeBases();
    static const std::array<FarmObjectInfo, 3>& spiceTrucks();
    static const FarmObjectInfo& thirdFieldGround();

    // Area 0..4 of a kind code; -1 for an unknown code.
    static int areaOfKind(int kind);
    // The ingredient category an area harvests (1 flour .. 5 other).
    static int categoryOfArea(int area);
    // The animal object harvested together with object i (the cow's chickens and back).
    static int animalPartner(int index);

    // Seconds a plot needs at the area's level; 0 for combinations outside the table.
    static float getGrowTime(int area, int level, int plot);
    // How many ingredients one harvest draws at the area's level, from one random number;
    // 0 outside levels 1..3.
    static int drawCount(int area, int level, uint32_t random);
    // Whether the units of one draw of this ingredient need a random number.
    static bool hasRandomUnits(int area, int matID);
    // Units of one draw; `random` is used only when hasRandomUnits().
    static int unitsPerDraw(int area, int matID, uint32_t random);
    // The first harvest of an area (field object 8 has none: it never reaches here).
    static std::vector<FarmYield> firstYield(int area);

    // The sound of a harvest in the area.
    static const char* harvestSound(int area);
};
