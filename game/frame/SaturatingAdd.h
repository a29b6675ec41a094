#pragma once
// Whole-number sums that stop at the int limits instead of wrapping: money and stock are
// saved as ints, and a wrapped sum would turn a hoard into a debt.

#include <algorithm>
#include <climits>
#include <cstdint>

inline int saturatingAdd(int value, int amount) {
    const int64_t sum = static_cast<int64_t>(value) + amount;
    return static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
}
