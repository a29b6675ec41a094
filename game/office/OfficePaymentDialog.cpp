/*
 * Builds the dialog in which an amount is typed, and switches the dialog and its red notice on and
 * off. create() runs build() at once, and build() sets the four child pointers, so open(), close()
 * and showNotice() use them without null tests. Texts, font and localized images are picked while
 * building, so a dialog that already exists keeps the language it was built in.
 */
#include "office/OfficePaymentDialog.h"

#include <string>

#include "engine/core/Director.h"
#include "engine/core/Menu.h"
#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EditBox.h"
#include "frame/Language.h"

namespace {

const engine::Size FIELD_SIZE(370.0f, 60.0f);
constexpr float FIELD_FONT_SIZE = 36.0f;
constexpr float NOTICE_FONT_SIZE = 22.0f;
const engine::Color3B NOTICE_RED(255, 0, 0);

// The base name must come without its extension, because the language suffix goes between the two:
// if the suffix were "_en", "8_Myoffice/payment" would become "8_Myoffice/payment_en.png".
std::string localized(const std::string& base) {
    return base + Language::getImageSuffix() + ".png";
}

}  // namespace

OfficePaymentDialog* OfficePaymentDialog::create(const std::function<void(engine::Ref*)>& onOk) {
    auto* dialog = engine::makeAutoreleased<OfficePaymentDialog>();
    if (dialog) {
        dialog->build(onOk);
    }
    return dialog;
}

const char* OfficePaymentDialog::noticeText() {
    switch (Language::getLanguageType()) {
        case Language::TRADITIONAL_CHINESE:
            return "你沒有足夠金錢。";
        case Language::SIMPLIFIED_CHINESE:
            return "你没有足够金钱。";
        case Language::ENGLISH:
            return "That is more than you have!";
        // Any language type not named above gets the Japanese text, so the result is never null;
        // the two functions below do the same.
        default:
            return "所持金をオーバーしています！";
    }
}

const char* OfficePaymentDialog::onlyDigitsText() {
    switch (Language::getLanguageType()) {
        case Language::TRADITIONAL_CHINESE:
            return "只可以輸入數字";
        case Language::SIMPLIFIED_CHINESE:
            return "只可以输入数字";
        case Language::ENGLISH:
            return "Please enter digits only.";
        default:
            return "入力できるのは数字のみです。";
    }
}

const char* OfficePaymentDialog::alertButtonText() {
    switch (Language::getLanguageType()) {
        case Language::TRADITIONAL_CHINESE:
            return "關閉";
        case Language::SIMPLIFIED_CHINESE:
            return "关闭";
        case Language::ENGLISH:
            return "Close";
        default:
            return "閉じる";
    }
}

void OfficePaymentDialog::build(const std::function<void(engine::Ref*)>& onOk) {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    myDialog = engine::Sprite::create("8_Myoffice/dialog_payment.png");
    // Raised 100 points above the middle: on a screen 960 points high, y is 480 + 100 = 580.
    myDialog->setPosition(visible.width / 2.0f, visible.height / 2.0f + 100.0f);
    addChild(myDialog);
    // The parts below are placed from the picture's own size and added to it, so they move with
    // the picture.
    const engine::Size size = myDialog->getContentSize();

    engine::Sprite* title = engine::Sprite::create(localized("8_Myoffice/payment"));
    title->setPosition(size.width / 2.0f, size.height - 40.0f);
    myDialog->addChild(title);
    engine::Sprite* prompt = engine::Sprite::create(localized("8_Myoffice/choose_repayment"));
    prompt->setPosition(size.width / 2.0f, size.height / 2.0f + 50.0f);
    myDialog->addChild(prompt);
    engine::Sprite* fieldFrame = engine::Sprite::create("8_Myoffice/entryfield.png");
    fieldFrame->setPosition(size.width / 2.0f, size.height / 2.0f);
    myDialog->addChild(fieldFrame);

    myField = engine::EditBox::create(FIELD_SIZE, "8_Myoffice/entryfield_op0.png");
    // Right-aligned as the layout has it, but with its right edge at the frame's inner right
    // edge: at width / 2 + 50 the box would reach 60 points out of the dialog on the left.
    myField->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_RIGHT);
    // The right edge lies 185 points right of the middle and the box is 370 wide, so it reaches
    // 185 points to each side.
    myField->setPosition(size.width / 2.0f + FIELD_SIZE.width / 2.0f, size.height / 2.0f);
    myField->setInputMode(engine::EditBoxInputMode::Numeric);
    myField->setMaxLength(MAX_DIGITS);
    myField->setReturnType(engine::KeyboardReturnType::Done);
    myField->setFont(Language::getFontName(), FIELD_FONT_SIZE);
    myDialog->addChild(myField);

    myNotice =
        engine::Label::createWithTTF(noticeText(), Language::getFontName(), NOTICE_FONT_SIZE);
    myNotice->setColor(NOTICE_RED);
    // In the field's coordinates, here (165, 25). As a child of the field, the notice is hidden
    // with it whatever its own flag says.
    myNotice->setPosition(FIELD_SIZE.width / 2.0f - 20.0f, FIELD_SIZE.height / 2.0f - 5.0f);
    myNotice->setVisible(false);
    myField->addChild(myNotice);

    myOkButton = engine::MenuItemImage::create("2_Recipe/btn_ok.png", "2_Recipe/btn_ok.png", onOk);
    myOkButton->setPosition(size.width / 2.0f, 35.0f);
    myDialog->addChild(engine::Menu::create(myOkButton));
    setVisible(false);
}

// The notice of an earlier attempt is cleared, but text already in the field is left as it is.
void OfficePaymentDialog::open() {
    showNotice(false);
    setVisible(true);
}

void OfficePaymentDialog::close() {
    showNotice(false);
    myField->closeKeyboard();
    setVisible(false);
}

void OfficePaymentDialog::showNotice(bool shown) {
    myNotice->setVisible(shown);
}
