#pragma once
// Amounts written in words in the game's language: a price ("150円", "¥1,500" in English),
// a number of sweets on display ("3個", "3 pcs") and an ingredient's stock in the food store
// ("在庫数：012", "In stock: 012"). The Japanese forms serve the Chinese games too.

#include <string>

class AmountText {
public:
    static std::string price(int amount);
    static std::string pieces(int count);
    static std::string stock(int count);
    // The number with "," between groups of three digits ("-1,234").
    static std::string grouped(long long number);
    // The amount with grouped digits in the string table's money form.
    static std::string money(long long amount);
};
