#pragma once
// The office's payment dialog, hidden at start: its picture with title and prompt, the field
// frame, the entry field (a number pad, at most ten characters, a "done" key) and the OK button, and the
// red notice on the field that an amount was refused. It only builds and shows; the office
// reads the field and decides through the callback it passes in.

#include <functional>

#include "engine/core/Node.h"

namespace engine {
class EditBox;
class Label;
class MenuItemImage;
class Sprite;
}  // namespace engine

class OfficePaymentDialog : public engine::Node {
public:
    static constexpr int MAX_DIGITS = 10;

    static OfficePaymentDialog* create(const std::function<void(engine::Ref*)>& onOk);

    // The texts in the language's version.
    static const char* noticeText();
    static const char* onlyDigitsText();
    static const char* alertButtonText();

    // Shown or hidden with its notice hidden; hiding also ends typing into the field.
    void open();
    void close();
    void showNotice(bool shown);

    engine::Sprite* getDialog() const { return myDialog; }
    engine::EditBox* getField() const { return myField; }
    engine::Label* getNotice() const { return myNotice; }
    engine::MenuItemImage* getOkButton() const { return myOkButton; }

private:
    OfficePaymentDialog() = default;
    template <class T, class... Args>
    friend T* engine::makeAutoreleased(Args&&... args);
    void build(const std::function<void(engine::Ref*)>& onOk);

    // Children (retained through the tree).
    engine::Sprite* myDialog = nullptr;
    engine::EditBox* myField = nullptr;
    engine::Label* myNotice = nullptr;
    engine::MenuItemImage* myOkButton = nullptr;
};
