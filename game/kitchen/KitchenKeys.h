#pragma once
// The saved keys of the ingredients and the recipes (signed store), per item "%s_%d".

#include <string>

class KitchenKeys {
public:
    // int: recipes completed, kept by the kitchen; 3 asks for the rating, which sets it to 5.
    static constexpr const char* RECIPE_STATUS_COUNT = "KEY_RECIPE_STATUS_COUNT";
    static constexpr const char* MAT_70_FLAG = "KEY_MAT_70_FLAG";  // int: ingredient 70 seen

    static std::string recipeStatus(int sweetID);   // int: 0 unknown, 1 from a book, 2 made
    static std::string cookMethodFlag(int method);  // int: 1 once methods 1, 4, 5 are bought
    static std::string stock(int matID);            // int: units in stock
    static std::string harvestFlag(int matID);      // int: 1 once harvested
};
