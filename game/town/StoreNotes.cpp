/*
 * Tints buy buttons by affordability and shows toasts for a failed or a completed purchase. It
 * keeps no state, so showAffordable() has to be called again whenever the money or the price
 * changes.
 */
#include "town/StoreNotes.h"

#include "engine/core/Node.h"
#include "frame/AmountText.h"
#include "frame/LocalizedString.h"
#include "frame/Toast.h"

namespace {

const engine::Color3B DIMMED(150, 140, 140);

}  // namespace

void StoreNotes::showAffordable(engine::Node* button, int price, int money) {
    if (button == nullptr) {
        return;
    }
    const engine::Color3B wanted = price > money ? DIMMED : engine::Color3B::WHITE;
    if (!(button->getColor() == wanted)) {
        button->setColor(wanted);
    }
}

void StoreNotes::tooLittleMoney(int price, int money) {
    // Widening before the subtraction keeps the difference from overflowing int.
    Toast::show(LocalizedFormat("NOTE_MONEY_SHORT",
                                {AmountText::money(static_cast<long long>(price) - money)}));
}

void StoreNotes::bought(const std::string& name, int moneyLeft) {
    // A name laid out for a plate may carry line breaks: the note reads it on one line.
    std::string oneLine;
    for (char c : name) {
        if (c != '\n') {
            // A break after an ASCII character becomes a space, so "Apple\nPie" reads "Apple Pie".
            // After a multi-byte UTF-8 character, whose last byte is 0x80 or above, it is dropped.
            oneLine += c;
        } else if (!oneLine.empty() && static_cast<unsigned char>(oneLine.back()) < 0x80) {
            oneLine += ' ';
        }
    }
    Toast::show(LocalizedFormat("NOTE_BOUGHT", {oneLine}) + "\n" +
                LocalizedFormat("NOTE_MONEY_LEFT", {AmountText::money(moneyLeft)}));
}
