#pragma once
// The saved keys of the main scene and the shop window that other folders read too (signed
// store). Per-item keys are "%s_%d"; numbered lists go through frame/NumberedList.

#include <string>

class ShopKeys {
public:
    static constexpr const char* MONEY = "KEY_MONEY";                      // int, default 2000
    static constexpr const char* SOLD_HISTORY = "KEY_SOLD_HISTORY";        // numbered list
    static constexpr const char* WINDOW_LEVEL_2 = "KEY_SHOW_WINDOW_FLAG";  // int: 1 once bought
    static constexpr const char* WINDOW_LEVEL_3 = "KEY_SHOW_WINDOW_FLAG_2";
    static constexpr const char* INTERSTITIAL_COUNT = "INTERSTITIAL_COUNT";  // footer presses
    static constexpr const char* OPENING_FLAG = "KEY_OPENING_FLAG";          // int: 2 once seen

    // int: 1 once the tutorial sequence starting at page `firstPage` was seen (20 for 19).
    static std::string tutorialFlag(int firstPage);
};
