/*
 * Judges a typed payment: empty text passes the digit check but reads as 0, which isPayable()
 * refuses, as it does any amount above the money.
 */
#include "office/PaymentRules.h"

#include <algorithm>

#include "frame/CatalogReader.h"

bool PaymentRules::isOnlyNumberic(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

long long PaymentRules::readAmount(const std::string& text) {
    return CatalogReader::parseLongLong(text.empty() ? std::string("0") : text);
}

bool PaymentRules::isPayable(long long amount, int money) {
    return amount >= 1 && amount <= money;
}
