#pragma once
// The saved record of the ingredient units that sit in the kitchen's slots (or in an open
// picker's). Such a unit has left the saved stock, so without this record a game closed or
// killed with ingredients in the slots would lose them. Whoever changes what the slots hold
// saves the record in the same store transaction as the stock change (one touch or frame);
// the kitchen gives the recorded units back to stock when it is built at the next start.

#include <array>

class MatManager;

class SlotUnitsRecord {
public:
    static constexpr const char* KEY = "KEY_KITCHEN_SLOT_UNITS";

    // The ingredient IDs in the three slots (0 = empty).
    static void save(const std::array<int, 3>& slots);
    // Gives every recorded unit back to stock (saved) and clears the record; returns the
    // number of units given back.
    static int restorePending(const MatManager& mats);
};
