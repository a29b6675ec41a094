/*
 * Formats prices, counts and sums for display, choosing between an English and a Japanese form by
 * the current language; any language other than English gets the Japanese one.
 */
#include "frame/AmountText.h"

#include <climits>
#include <cstdlib>

#include "frame/DataManager.h"
#include "frame/Language.h"
#include "frame/LocalizedString.h"

namespace {

bool english() {
    return Language::getLanguageType() == Language::ENGLISH;
}

}  // namespace

// Inserts commas from the right, so positions still to come don't shift: "1234567" becomes
// "1234,567" at 4, then "1,234,567" at 1. Stopping above 0 keeps "123456" from starting with a
// comma. The sign is added last, so it never counts as a digit.
std::string AmountText::grouped(long long number) {
    const long long value = number;
    // llabs of the smallest value is undefined; its digits are those of the largest plus one.
    std::string digits =
        value == LLONG_MIN ? std::string("9223372036854775808") : std::to_string(std::llabs(value));
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<size_t>(at), ",");
    }
    return value < 0 ? "-" + digits : digits;
}

std::string AmountText::price(int amount) {
    return english() ? "¥" + grouped(amount) : DataManager::formatString("%d円", amount);
}

std::string AmountText::pieces(int count) {
    return english() ? DataManager::formatString("%d pcs", count)
                     : DataManager::formatString("%d個", count);
}

std::string AmountText::stock(int count) {
    return english() ? DataManager::formatString("In stock: %03d", count)
                     : DataManager::formatString("在庫数：%03d", count);
}

std::string AmountText::money(long long amount) {
    return LocalizedFormat("MONEY_AMOUNT", {grouped(amount)});
}
