#pragma once
// The line a list shows while it has nothing to list: why it is empty, in the game's font and
// ink, in the middle of the list's view. It belongs to the view and goes with it.

#include <string>

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

class EmptyListNote {
public:
    // Keys of the string tables.
    static constexpr const char* UNUSED_RECIPES = "EMPTY_UNUSED_RECIPES";
    static constexpr const char* ALL_RECIPES = "EMPTY_ALL_RECIPES";
    static constexpr const char* METHOD_SWEETS = "EMPTY_METHOD_SWEETS";
    static constexpr const char* CATEGORY = "EMPTY_CATEGORY";
    // The shop window's sales records: no sweet on display, none sold yet.
    static constexpr const char* STOCK = "EMPTY_STOCK";
    static constexpr const char* SOLD = "EMPTY_SOLD";

    // Adds the localized text of `key` at the centre of `view` (fixed, not scrolled).
    static engine::Label* addTo(engine::ScrollView* view, const std::string& key);
};
