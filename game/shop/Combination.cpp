/*
 * Answers which sweet a set of ingredients and a method makes. add() sorts a recipe as it is
 * stored and getCombination() sorts the query, so slot order drops out of the comparison. Call
 * init() before refilling, because add() appends and the position becomes the ID.
 */
#include "shop/Combination.h"

#include <algorithm>
#include <array>

#include "shop/ListText.h"

void Combination::init() {
    myEntries.clear();
}

void Combination::add(const std::string& materials, const std::string& method) {
    Entry entry;
    for (const std::string& piece : ListText::split(materials)) {
        entry.myMaterials.push_back(ListText::toInt(piece));
    }
    std::stable_sort(entry.myMaterials.begin(), entry.myMaterials.end());
    entry.myMethod = ListText::toInt(method);
    myEntries.push_back(entry);
}

int Combination::getCombination(int a, int b, int c, int method) const {
    std::array<int, 3> given = {a, b, c};
    // Non-zero IDs ascending, then the empty slots.
    std::sort(given.begin(), given.end(), [](int x, int y) {
        if ((x == 0) != (y == 0)) {
            return y == 0;
        }
        return x < y;
    });
    if (given[0] == 0) {
        return 0;  // an empty kitchen makes nothing, whatever the table holds
    }
    for (size_t i = 0; i < myEntries.size(); ++i) {
        const Entry& entry = myEntries[i];
        const size_t length = entry.myMaterials.size();
        // An entry without materials can't match but still occupies its position, which keeps the
        // IDs after it right.
        if (entry.myMethod != method || length == 0) {
            continue;
        }
        bool matches = true;
        for (size_t k = 0; k < std::min<size_t>(length, 3) && matches; ++k) {
            matches = entry.myMaterials[k] == given[k];
        }
        // A recipe 3,12 matches the query 12,0,3, sorted to 3,12,0, but not 3,12,20, whose third
        // slot is filled.
        if (matches && length < 3) {
            matches = given[length] == 0;
        }
        if (matches) {
            return static_cast<int>(i + 1);
        }
    }
    return 0;
}
