#pragma once
// The shop's debt, the one owner of its saved value (KEY_DEBT_VALUE, signed store). The game
// starts owing START; repayments lower it and may take it below 0 (the ending comes once it is
// below 1). A saved value above START is not a debt the game can reach: at start it is reset
// to START and the money to 0, as a guard against an edited save.

class Debt {
public:
    static constexpr int START = 3000000;
    static constexpr const char* KEY = "KEY_DEBT_VALUE";

    // The saved debt (START when none is saved).
    static int value();
    static void set(int debt);
    // Saves START in place of a saved debt above it; true when it did, so the caller resets
    // the money.
    static bool clampSaved();
    // Takes `amount` off the debt (the caller has checked it against the money), saves the
    // result and returns it.
    static int repay(int amount);
};
