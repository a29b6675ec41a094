#pragma once
// The tables of docs/balance.md that the catalogs must agree with: the markup of each cooking
// method, and the price and discount price of each book and tool. Read once from the sheet.

#include <map>
#include <string>
#include <utility>

struct BalanceSheet {
    static const BalanceSheet& get();

    std::map<int, double> markups;             // method → markup
    std::map<int, std::pair<int, int>> books;  // book → (price, discount)
    std::map<int, std::pair<int, int>> tools;  // tool → (price, discount)
    bool loaded = false;

private:
    BalanceSheet();
};
