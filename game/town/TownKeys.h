#pragma once
// The saved keys of the town's stores (signed store); the farm's are in FarmKeys.

#include <string>

class TownKeys {
public:
    static constexpr const char* BUY_FIRST_BOOK = "KEY_BUY_FIRST_BOOK";      // int: 1 once bought
    static constexpr const char* VISIT_STORE_TIME = "KEY_VISIT_STORE_TIME";  // int: street visits
    static constexpr const char* BOOK_RECIPES_GOT =
        "KEY_BOOKRECIPE_GOT";                                 // int: recipes learned from books
    static constexpr const char* TOOLS_GOT = "KEY_TOOL_GOT";  // int: tools bought

    static std::string toolFlag(int toolID);  // int: the tool's item status
};
