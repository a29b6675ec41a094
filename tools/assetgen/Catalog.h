#pragma once

#include <array>
#include <string>
#include <vector>

// What the painters need from the content catalogs (assets/data/product.xml and mat.xml).
// Either file may be absent or partial while the content is being written: lookups then fall
// back to designs derived from the ID alone.
struct SweetInfo {
    int myId = 0;
    int myMethod = 0;              // 1 cool, 2 as-is, 3 bake, 4 fry, 5 drink; 0 unknown
    std::vector<int> myMaterials;  // ingredient IDs in file order
    std::string myName;            // Japanese name, used to recognise the kind of sweet
};

struct MatInfo {
    int myId = 0;
    int myCategory = 0;  // 1 flour, 2 animal, 3 field, 4 fruit, 5 other
    // Japanese, traditional Chinese, simplified Chinese, English.
    std::array<std::string, 4> myNames;
};

class Catalog {
public:
    void load(const std::string& dataDir);

    // An unknown ID yields an entry with only the ID set. Safe to call from several threads.
    SweetInfo sweet(int id) const;
    MatInfo mat(int id) const;
    size_t sweetCount() const { return mySweets.size(); }
    size_t matCount() const { return myMats.size(); }

private:
    void loadProducts(const std::string& path);
    void loadMats(const std::string& path);

    std::vector<SweetInfo> mySweets;  // index = ID - 1 for the IDs the file holds
    std::vector<MatInfo> myMats;
};
