#pragma once
// The money of a reference run of the kill campaign, step by step. Every change has its cause
// in what else the step changed: a rise with sweets leaving the window (a sale), a fall equal
// to the debt's fall (a payment), a fall with an item bought (a purchase). A purchase must
// cost what the rules charge at that moment: the discount price in the store a sale time runs
// for, the normal price in the other stores and outside a sale time. At the end the money is
// start + sales - purchases - payments.

#include <string>
#include <vector>

#include "host/SaveTransfer.h"

namespace e2e {

// The town's sale time while a step ran: the store kind it runs for (0 book, 1 tool, 2 food
// store; -1 none), or not known (the step lies too close to the end for frame counting).
struct SaleTime {
    int kind = -1;
    bool known = true;
};

class MoneyLedger {
public:
    using Entries = host::SaveTransfer::Entries;

    MoneyLedger(int startMoney, int startDebt) : myStartMoney(startMoney), myStartDebt(startDebt) {}

    void step(const Entries& before, const Entries& after, const std::string& command,
              SaleTime sale);

    long sales = 0;
    long purchases = 0;
    long payments = 0;
    int pricedPurchases = 0;      // purchases whose price was checked against the catalogs
    int discountedPurchases = 0;  // of those, bought at the discount price of a running sale
    std::vector<std::string> unexplained;

private:
    void purchase(const Entries& before, const Entries& after, const std::string& command,
                  SaleTime sale, int paid);

    int myStartMoney;
    int myStartDebt;
};

}  // namespace e2e
