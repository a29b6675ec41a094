/*
 * Holds fixed tables of the game's rules and two calculations over the loaded catalog: which
 * ingredients can be come by, and how likely a farm draw is. The tables are function-local statics
 * handed out by reference or looked up by number, and the calculations read nothing but the
 * catalog they are given.
 */
#include "ContentRules.h"

#include <algorithm>
#include <array>

namespace rules {

// Slot 0 is a blank placeholder so that methods 1 to 5 index the table directly. Another number, a
// negative one included, makes at() throw.
const Texts& methodName(int method) {
    // English as the buttons print it; the hints may write it in small letters.
    static const std::array<Texts, 6> names = {Texts{"", "", "", ""},
                                               Texts{"冷やす", "冷藏", "冷藏", "Chill"},
                                               Texts{"そのまま", "原樣", "原样", "Raw"},
                                               Texts{"焼く", "烘烤", "烘烤", "Bake"},
                                               Texts{"揚げる", "油炸", "油炸", "Fry"},
                                               Texts{"飲み物", "飲品", "饮品", "Drink"}};
    return names.at(static_cast<size_t>(method));
}

// Area 3, for example, gives category 1. An area outside 0 to 4 throws.
int categoryOfArea(int area) {
    static const std::array<int, 5> categories = {2, 3, 4, 1, 5};
    return categories.at(static_cast<size_t>(area));
}

const std::map<int, int>& firstHarvest() {
    static const std::map<int, int> yields = {{41, 20}, {29, 5}, {33, 10},
                                              {6, 20},  {5, 10}, {72, 5}};
    return yields;
}

const std::map<int, int>& bookCovers() {
    static const std::map<int, int> covers = {
        {1, 74},   {2, 62},   {3, 1},    {4, 17},   {5, 31},   {6, 12},   {7, 81},
        {8, 32},   {9, 43},   {10, 53},  {11, 71},  {12, 157}, {13, 82},  {14, 54},
        {15, 146}, {16, 87},  {17, 91},  {18, 98},  {19, 110}, {20, 104}, {21, 126},
        {22, 121}, {23, 132}, {24, 107}, {25, 137}, {26, 2},   {27, 151}, {28, 27},
        {29, 194}, {30, 189}, {31, 193}, {32, 182}, {33, 172}, {34, 186}, {35, 205}};
    return covers;
}

std::set<int> obtainableIngredients(const ContentCatalog& catalog) {
    std::set<int> have;
    for (const IngredientEntry& m : catalog.ingredients) {
        if (m.rate > 0 && m.level >= 1 && m.level <= 3) {
            have.insert(m.id);
        }
    }
    bool grew = true;
    // Repeats until a pass adds nothing, because a side product may complete a sweet that stands
    // earlier in the list. insert().second is true only for a new ID, so repeats of a side product
    // cannot keep the loop running.
    while (grew) {
        grew = false;
        for (const SweetEntry& s : catalog.sweets) {
            const bool makeable = std::all_of(s.materials.begin(), s.materials.end(),
                                              [&](int id) { return have.count(id) > 0; });
            if (makeable && s.sideProduct > 0 && have.insert(s.sideProduct).second) {
                grew = true;
            }
        }
    }
    return have;
}

double drawChance(const ContentCatalog& catalog, int id, int level) {
    const IngredientEntry& target = catalog.ingredient(id);
    int total = 0;
    for (const IngredientEntry& m : catalog.ingredients) {
        if (m.category == target.category && m.level <= level) {
            total += m.rate;
        }
    }
    // Avoids dividing by zero, and gives 0 for an ingredient not yet unlocked even when others of
    // its category can be drawn.
    if (total == 0 || target.level > level) {
        return 0.0;
    }
    return static_cast<double>(target.rate) / total;
}

}  // namespace rules
