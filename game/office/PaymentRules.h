#pragma once
// What a text typed into the office's payment field comes to. The field takes at most ten
// characters, so the amount is read in 64 bits: "9999999999" is a (refused) amount above any
// money, not a wrapped-round negative one.

#include <string>

class PaymentRules {
public:
    // Every character is one of 0-9 (an empty text is).
    static bool isOnlyNumberic(const std::string& text);
    // The decimal integer read from the start of the text; 0 when none can be read.
    static long long readAmount(const std::string& text);
    // A payment is made only of at least 1 and at most the money at hand.
    static bool isPayable(long long amount, int money);
};
