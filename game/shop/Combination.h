#pragma once
// The recipe table: one entry per catalog sweet, in catalog order, so an entry's 1-based
// position is the sweet's ID. A lookup is an exact match of the multiset of ingredients and
// the cooking method; when two sweets share both, the lower ID wins.

#include <string>
#include <vector>

class Combination {
public:
    void init();
    // `materials` as in the sweets catalog ("12,3"); `method` the method number as text.
    void add(const std::string& materials, const std::string& method);
    // The sweet made from ingredients a, b, c (0 for an empty slot, in any order) with the
    // method, or 0 when no recipe matches.
    int getCombination(int a, int b, int c, int method) const;
    size_t size() const { return myEntries.size(); }

private:
    struct Entry {
        std::vector<int> myMaterials;  // ascending, duplicates kept
        int myMethod = 0;
    };
    std::vector<Entry> myEntries;
};
