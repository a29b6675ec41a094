/*
 * Holds no debt in memory: each call reads or writes the value through DataManager, so repay() is
 * a read followed by a save.
 */
#include "office/Debt.h"

#include "frame/DataManager.h"

int Debt::value() {
    return DataManager::getInstance()->loadData(KEY, START);
}

void Debt::set(int debt) {
    DataManager::getInstance()->saveData(KEY, debt);
}

bool Debt::clampSaved() {
    if (value() <= START) {
        return false;
    }
    set(START);
    return true;
}

int Debt::repay(int amount) {
    const int debt = value() - amount;
    set(debt);
    return debt;
}
