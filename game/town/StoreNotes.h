#pragma once
// What the stores tell the player beside the rules: a buy button whose price is above the money
// looks dimmed, a tap on it says how much money is missing (and still buys nothing), and a
// purchase says what was bought and the money left.

#include <string>

namespace engine {
class Node;
}

class StoreNotes {
public:
    // Dims `button` (and what it carries) while `price` is above `money`.
    static void showAffordable(engine::Node* button, int price, int money);
    static void tooLittleMoney(int price, int money);
    static void bought(const std::string& name, int moneyLeft);
};
