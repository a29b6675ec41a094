/*
 * Derives the update order and the footer's button list from the entries once, at construction,
 * and answers lookups by number or class. Slots are indexes into myEntries, so the entries must
 * keep their order. A problem found is stored, not acted on.
 */
#include "shop/ScreenTable.h"

#include <algorithm>
#include <utility>

ScreenTable::ScreenTable(std::vector<MainScreen> entries)
    : myEntries(std::move(entries)), myProblem(problemOf(myEntries.data(), myEntries.size())) {
    for (size_t slot = 0; slot < myEntries.size(); ++slot) {
        const MainScreen& entry = myEntries[slot];
        if (entry.ownsScreen()) {
            myUpdateOrder.push_back(slot);
        }
        if (entry.footerImage != nullptr) {
            myFooterButtons.push_back({entry.footerImage, entry.footerX, entry.number});
        }
    }
    // For the game's table this gives slots 3, 2, 1, 5, 7, 0: street and farm first, then kitchen,
    // recipe book, office and shop.
    std::stable_sort(myUpdateOrder.begin(), myUpdateOrder.end(), [this](size_t a, size_t b) {
        const MainScreen& first = myEntries[a];
        const MainScreen& second = myEntries[b];
        if (first.updatesDuringTutorial != second.updatesDuringTutorial) {
            return first.updatesDuringTutorial;
        }
        return first.updateOrder < second.updateOrder;
    });
    std::stable_sort(myFooterButtons.begin(), myFooterButtons.end(),
                     [](const MainFooter::Button& a, const MainFooter::Button& b) {
                         return a.x < b.x;
                     });
}

const MainScreen* ScreenTable::entryOf(int number) const {
    return find(myEntries.data(), myEntries.size(), number);
}

int ScreenTable::slotOf(int number) const {
    const MainScreen* entry = entryOf(number);
    // Sharing is followed one step only: number 4 leads to the kitchen's slot 1, but a number
    // sharing with another sharer gets -1.
    if (entry != nullptr && !entry->ownsScreen()) {
        entry = entryOf(entry->sharedWith);
    }
    if (entry == nullptr || !entry->ownsScreen()) {
        return -1;
    }
    return static_cast<int>(entry - myEntries.data());
}

int ScreenTable::slotOfType(const std::type_info& type) const {
    for (size_t slot = 0; slot < myEntries.size(); ++slot) {
        if (myEntries[slot].type != nullptr && *myEntries[slot].type == type) {
            return static_cast<int>(slot);
        }
    }
    return -1;
}

const char* ScreenTable::musicOf(int number) const {
    const int slot = slotOf(number);
    // A sharing number plays its owner's music; its own entry's music is not consulted.
    return slot >= 0 ? myEntries[static_cast<size_t>(slot)].music : ScreenNumbers::MAIN_MUSIC;
}
