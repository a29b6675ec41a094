/*
 * Builds and runs the office screen, where the player's money is paid against a debt and an ending
 * plays once the debt falls below 1. init() loads the saved end flag and the debt, then builds the
 * panels, buttons and payment dialog. show() refreshes what can change between visits and may
 * start the tutorial. From then on update() does the polling: it removes closed panels, switches
 * the button menu by the pop-up flag, redraws the amounts and starts the ending. The button
 * callbacks set that flag and open a panel, and a payment in okBtnCallback() changes the debt copy
 * that update() watches.
 */
#include "office/OfficeMenu.h"

#include <algorithm>
#include <string>

#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Menu.h"
#include "engine/core/Sequence.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EditBox.h"
#include "frame/AmountText.h"
#include "frame/AudioManager.h"
#include "frame/BuildSettings.h"
#include "frame/DataManager.h"
#include "frame/Language.h"
#include "frame/LanguageChoicePanel.h"
#include "frame/LocalizedString.h"
#include "frame/PanelKeys.h"
#include "frame/Toast.h"
#include "frame/Util.h"
#include "office/Debt.h"
#include "office/DebtProgress.h"
#include "office/HelpMenu.h"
#include "office/OfficeKeys.h"
#include "office/OfficeMadeDessertDetails.h"
#include "office/OfficePaymentDialog.h"
#include "office/PaymentRules.h"
#include "platform/CommonFunction.h"
#include "shop/MoneyLabel.h"
#include "shop/Navigation.h"
#include "shop/RunState.h"
#include "shop/ScreenContext.h"
#include "shop/ScreenNumbers.h"

namespace {

constexpr const char* ENDING_SOUND = "sounds/353-44.mp3";
// The limit itself counts as small: a visible height of exactly 960 already takes the short
// positions and the reduced scale.
constexpr float SMALL_SCREEN_HEIGHT = 960.0f;
constexpr float SMALL_BUTTON_SCALE = 0.8f;
// Drawing order, back to front. The sound sprites lie above the menu because the sound button in
// it is invisible, and all of these stay below POPUP_Z and DIALOG_Z, so opened panels cover them.
constexpr int BACKGROUND_Z = 1;
constexpr int TITLE_Z = 50;
constexpr int MONEY_PANEL_Z = 100;
constexpr int DEBT_PANEL_Z = 101;
constexpr int MENU_Z = 501;
constexpr int SOUND_ON_Z = 502;
constexpr int SOUND_OFF_Z = 503;
constexpr int GLYPH_WIDTH = 26;
constexpr int GLYPH_HEIGHT = 34;

// Takes the path without its extension, since the language suffix goes between the two: a suffix
// of _xx turns 8_Myoffice/btn_help into 8_Myoffice/btn_help_xx.png.
std::string localized(const std::string& base) {
    return base + Language::getImageSuffix() + ".png";
}

// Where a button of the two columns sits: y on the tall screens, y on the short ones.
struct ButtonPlace {
    // Offset from the middle of the screen, so negative values give the left column and positive
    // ones the right.
    float dx;
    float y;
    float shortY;
};

constexpr ButtonPlace SOUND_PLACE = {-150.0f, 340.0f, 320.0f};
constexpr ButtonPlace HELP_PLACE = {150.0f, 340.0f, 320.0f};
constexpr ButtonPlace MADE_SWEETS_PLACE = {-150.0f, 560.0f, 480.0f};
constexpr ButtonPlace PROMOTION_PLACE = {150.0f, 570.0f, 490.0f};

}  // namespace

// The context is kept by reference, so it must outlive the screen.
OfficeMenu* OfficeMenu::create(ScreenContext& context) {
    return engine::makeAutoreleased<OfficeMenu>(context);
}

bool OfficeMenu::init() {
    if (!MainMenu::init()) {
        return false;
    }
    myEndFlag = DataManager::getInstance()->loadData(OfficeKeys::END_FLAG, 0);
    // Runs before Debt::value() is read below, so the office's copy is taken from the debt as this
    // call leaves it.
    if (Debt::clampSaved()) {
        myContext.myRun.setMoney(0);
    }
    myDebtValue = Debt::value();
    initGUI();
    return true;
}

// The order matters: buildButtons() reads the debt panel's box, so the panels come first, and
// refreshLabels() needs the labels and the progress display that buildPanels() makes.
void OfficeMenu::initGUI() {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    const float centreX = visible.width / 2.0f;
    engine::Sprite* background = engine::Sprite::create("8_Myoffice/bg_myoffice.png");
    // Anchored at its bottom edge, so on screens of different heights the picture stays on the
    // floor and any difference shows at the top.
    background->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_BOTTOM);
    background->setPosition(centreX, 0.0f);
    addChild(background, BACKGROUND_Z);
    engine::Sprite* title = engine::Sprite::create(localized("8_Myoffice/myoffice"));
    title->setPosition(centreX, visible.height - 80.0f);
    addChild(title, TITLE_Z);

    buildPanels();
    buildButtons();

    myPaymentDialog =
        OfficePaymentDialog::create([this](engine::Ref* sender) { okBtnCallback(sender); });
    addChild(myPaymentDialog, DIALOG_Z);
    // The dialog has no close button: Escape closes it as leaving the office does.
    PanelKeys::attachActions(
        myPaymentDialog,
        [this] {
            // Without this the flag would stay set after the dialog is gone, and update() would
            // keep the whole button menu off.
            myPopUpFlag = false;
            myPaymentDialog->close();
        },
        [this] { PanelKeys::pressFirst({myPaymentDialog->getOkButton()}); });
    myEnding = OfficeEnding::addTo(this, [this](engine::Ref* sender) { endingCallback(sender); });
    refreshLabels();
}

void OfficeMenu::buildPanels() {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    const float x = visible.width / 2.0f - 80.0f;
    myMoneyPanel = engine::Sprite::create(localized("8_Myoffice/possession_amount"));
    myMoneyPanel->setPosition(x, visible.height - 220.0f);
    addChild(myMoneyPanel, MONEY_PANEL_Z);
    myDebtPanel = engine::Sprite::create(localized("8_Myoffice/debt_balance"));
    myDebtPanel->setPosition(x, visible.height - 340.0f);
    addChild(myDebtPanel, DEBT_PANEL_Z);
    // Between the title and the money panel.
    myDebtProgress = DebtProgress::create();
    myDebtProgress->setPosition(visible.width / 2.0f, visible.height - 142.0f);
    addChild(myDebtProgress, DEBT_PANEL_Z);

    myMoneyLabel =
        MoneyLabel::create("8_Myoffice/num_possession_amount.png", GLYPH_WIDTH, GLYPH_HEIGHT);
    myDebtLabel = MoneyLabel::create("8_Myoffice/num_debt_balance.png", GLYPH_WIDTH, GLYPH_HEIGHT);
    // Both labels are anchored at their right edge, 30 short of the panel's right side, so a
    // longer amount grows to the left and its last digit stays in place.
    for (auto [label, panel] :
         {std::pair{myMoneyLabel, myMoneyPanel}, std::pair{myDebtLabel, myDebtPanel}}) {
        label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_RIGHT);
        label->setPosition(panel->getContentSize().width - 30.0f, 40.0f);
        panel->addChild(label);
    }
}

void OfficeMenu::buildButtons() {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    const float centreX = visible.width / 2.0f;
    const bool small = visible.height <= SMALL_SCREEN_HEIGHT;
    // On a 640 by 960 screen the sound button lands at x 320 - 150 = 170, y 320, at scale 0.8; at
    // a height of 1136 it sits at y 340 in full size.
    auto place = [&](engine::Node* node, const ButtonPlace& at) {
        node->setPosition(centreX + at.dx, small ? at.shortY : at.y);
        if (small) {
            node->setScale(SMALL_BUTTON_SCALE);
        }
    };
    auto button = [](const std::string& image, const engine::MenuItem::Callback& callback) {
        return engine::MenuItemImage::create(image, image, callback);
    };

    myPaymentButton = button(localized("8_Myoffice/btn_payment"),
                             [this](engine::Ref* sender) { borrowBtnCallback(sender); });
    // The payment button joins the debt panel's right side: with the panel ending at 440 and a
    // button 120 wide, its x is 440 + 60 = 500. Moving the panel moves the button too.
    const engine::Rect debt = myDebtPanel->getBoundingBox();
    myPaymentButton->setPosition(debt.getMaxX() + myPaymentButton->getContentSize().width / 2.0f,
                                 myDebtPanel->getPositionY());

    // The sound button is an invisible press area; one of the two sprites over it shows the
    // setting.
    mySoundButton = button(localized("8_Myoffice/btn_sound_off"),
                           [this](engine::Ref* sender) { soundBtnCallback(sender); });
    // Fully transparent but still visible to the menu, so it keeps taking presses while the
    // sprites placed over it do the drawing.
    mySoundButton->setOpacity(0);
    place(mySoundButton, SOUND_PLACE);
    mySoundOn = engine::Sprite::create(localized("8_Myoffice/btn_sound_on"));
    place(mySoundOn, SOUND_PLACE);
    addChild(mySoundOn, SOUND_ON_Z);
    mySoundOff = engine::Sprite::create(localized("8_Myoffice/btn_sound_off"));
    place(mySoundOff, SOUND_PLACE);
    addChild(mySoundOff, SOUND_OFF_Z);
    // Must come after both sprites are made, as it changes the visibility of each.
    showSoundState(AudioManager::loadSoundSettings());

    myHelpButton = button(localized("8_Myoffice/btn_help"),
                          [this](engine::Ref* sender) { helpBtnCallback(sender); });
    place(myHelpButton, HELP_PLACE);
    myMadeSweetsButton = button(localized("8_Myoffice/btn_made_sweets_file"),
                                [this](engine::Ref* sender) { madeSweetsBtnCallback(sender); });
    place(myMadeSweetsButton, MADE_SWEETS_PLACE);
    myPromotionButton = button(localized("8_Myoffice/btn_pr_hollowmere"),
                               [this](engine::Ref* sender) { adsBtnCallback(sender); });
    place(myPromotionButton, PROMOTION_PLACE);

    // The language choice, at the right of the title.
    myLanguageButton = button(localized("8_Myoffice/btn_language"),
                              [this](engine::Ref* sender) { languageBtnCallback(sender); });
    // Half the button's width and a margin of 12 are taken off the right edge: with a centre of
    // 320, a width of 640 and a button 80 wide, x is 320 + 320 - 40 - 12 = 588.
    const engine::Size languageSize = myLanguageButton->getContentSize();
    myLanguageButton->setPosition(
        Util::POINT_CENTER.x + visible.width / 2.0f - languageSize.width / 2.0f - 12.0f,
        visible.height - 80.0f);

    // One menu holds all six buttons, so a single setEnabled() on it silences them together while
    // a panel is open.
    myButtonMenu = engine::Menu::create(myPaymentButton, mySoundButton, myHelpButton,
                                        myMadeSweetsButton, myPromotionButton, myLanguageButton);
    addChild(myButtonMenu, MENU_Z);
}

void OfficeMenu::showSoundState(bool on) {
    mySoundOn->setVisible(on);
    mySoundOff->setVisible(!on);
}

void OfficeMenu::show() {
    MainMenu::show();
    // hide() removes the panels but leaves this flag as it was, so a visit that ended with a panel
    // open would otherwise come back with dead buttons.
    myPopUpFlag = false;
    myDebtValue = Debt::value();
    refreshLabels();
    // Needs both an unfinished debt story and a first recipe book. The choice is made on each
    // show, so a book bought elsewhere counts from the next visit.
    myPaymentButton->setVisible(myEndFlag == 0 && myContext.myRun.myBuyFirstBook != 0);
    myDebtPanel->setVisible(myEndFlag == 0);
    showSoundState(AudioManager::loadSoundSettings());
    // The saved flag is only read here, so the tutorial starts on every show until that flag is
    // stored as something other than 0.
    if (DataManager::getInstance()->loadData(OfficeKeys::TUTORIAL_FLAG, 0) == 0) {
        // Set first: the tutorial may end, and call endTutorial(), before showTutorial returns.
        myTutorialFlag = true;
        disableButtons();
        myContext.myNavigation.showTutorial(OFFICE_TUTORIAL);
    }
}

// The payment dialog is closed but kept, since it is built once in initGUI(); the other panels are
// made anew at each opening and are removed.
void OfficeMenu::hide() {
    MainMenu::hide();
    myPaymentDialog->close();
    closePopUps();
}

// The tree is what keeps these panels alive, so each pointer is cleared together with the removal;
// update() tests the pointers and would otherwise reach a destroyed panel. Does not touch the
// pop-up flag.
void OfficeMenu::closePopUps() {
    if (myLanguageChoice) {
        myLanguageChoice->removeFromParent();
        myLanguageChoice = nullptr;
    }
    if (myHelpMenu) {
        myHelpMenu->hide();
        myHelpMenu->removeFromParent();
        myHelpMenu = nullptr;
    }
    if (myMadeSweets) {
        myMadeSweets->hide();
        myMadeSweets->removeFromParent();
        myMadeSweets = nullptr;
    }
}

// A hidden office does nothing here, so the ending cannot start behind another screen. Closed
// panels are dealt with before the menu is switched, which lets the buttons work again in the same
// frame.
void OfficeMenu::update(float dt) {
    if (!myShowFlag) {
        return;
    }
    if (myHelpMenu && myHelpMenu->myClosedFlag) {
        myHelpMenu->hide();
        myHelpMenu->removeFromParent();
        myHelpMenu = nullptr;
        myPopUpFlag = false;
    }
    if (myMadeSweets) {
        // The made-sweets file is updated before its close request is read, so a request raised
        // during this update is honoured at once.
        myMadeSweets->update(dt);
        if (myMadeSweets->myCloseRequested) {
            myMadeSweets->hide();
            myMadeSweets->removeFromParent();
            myMadeSweets = nullptr;
            myPopUpFlag = false;
        }
    }
    if (myLanguageChoice && myLanguageChoice->isClosed()) {
        myLanguageChoice->removeFromParent();
        myLanguageChoice = nullptr;
        myPopUpFlag = false;
    }
    // Sets the menu as a whole, not its items, so it does not undo disableButtons(), which works
    // on the single items during the tutorial.
    myButtonMenu->setEnabled(!myPopUpFlag);
    // The refusal notice from okBtnCallback() goes away as soon as the player touches the amount
    // field again.
    if (myPaymentDialog->getField()->isPressed()) {
        myPaymentDialog->showNotice(false);
    }
    refreshLabels();
    // A payment only lowers myDebtValue; the ending follows from here on the next update. The
    // saved end flag keeps it from returning in later runs, and myEndingStarted from starting
    // twice in this one.
    if (myDebtValue < 1 && myEndFlag == 0 && !myEndingStarted) {
        showEnding();
    }
    // Placed after the ending check, so the payment button and debt panel vanish in the very frame
    // the ending starts.
    if (myEndFlag == 1) {
        myPaymentButton->setVisible(false);
        myDebtPanel->setVisible(false);
    }
}

void OfficeMenu::refreshLabels() {
    myMoneyLabel->setString(MoneyLabel::format(myContext.myRun.getMoney()));
    myDebtLabel->setString(MoneyLabel::format(myDebtValue));
    myDebtProgress->setDebt(myDebtValue);
}

// Needed besides the menu's own switch, which follows the pop-up flag alone: during a tutorial or
// a navigation dialog update() leaves the menu enabled.
bool OfficeMenu::isBlocked() const {
    return myPopUpFlag || myTutorialFlag || myContext.myNavigation.isDialogShowing();
}

void OfficeMenu::borrowBtnCallback(engine::Ref* /*sender*/) {
    if (isBlocked()) {
        return;
    }
    myPopUpFlag = true;
    // Switched off at once instead of waiting for update(), which also covers the promotion
    // button, whose callback has no block check of its own.
    myButtonMenu->setEnabled(false);
    myPaymentDialog->open();
    AudioManager::playTapSound();
    // Only a hint: the dialog opens all the same.
    if (myContext.myRun.getMoney() < 1) {
        Toast::show(LocalizedString("NOTE_NO_MONEY_TO_PAY"));
    }
}

void OfficeMenu::okBtnCallback(engine::Ref* /*sender*/) {
    AudioManager::playTapSound();
    engine::EditBox* field = myPaymentDialog->getField();
    const std::string text = field->getText();
    if (!PaymentRules::isOnlyNumberic(text)) {
        CommonFunction::getInstance()->showAlertDialog(OfficePaymentDialog::onlyDigitsText(),
                                                       OfficePaymentDialog::alertButtonText());
    }
    RunState& run = myContext.myRun;
    const int money = run.getMoney();
    const long long amount = PaymentRules::readAmount(text);
    // A refused amount empties the field and shows the notice, but leaves the dialog open and the
    // pop-up flag set, so the player can type again.
    if (!PaymentRules::isPayable(amount, money)) {
        field->setText("");
        myPaymentDialog->showNotice(true);
        return;
    }
    // Inside one tap: the money and the debt are written in the same store commit.
    const int paid = static_cast<int>(amount);
    // With 1000 at hand and 300 typed, the money becomes 700. The debt copy takes the value
    // Debt::repay() returns, so the label and the toast below show the new balance without another
    // read.
    run.setMoney(money - paid);
    myDebtValue = Debt::repay(paid);
    myPopUpFlag = false;
    myPaymentDialog->close();
    field->setText("");
    refreshLabels();
    Toast::show(LocalizedFormat("NOTE_REPAID", {AmountText::money(paid)}) + "\n" +
                LocalizedFormat("NOTE_DEBT_LEFT", {AmountText::money(myDebtValue)}));
}

void OfficeMenu::soundBtnCallback(engine::Ref* /*sender*/) {
    if (isBlocked()) {
        return;
    }
    // The saved setting decides the direction, not which sprite is showing. Switching on also
    // restarts the main music, because switching off stopped every sound.
    if (AudioManager::loadSoundSettings()) {
        showSoundState(false);
        AudioManager::stopAllSounds();
        AudioManager::saveSoundSettings(false);
        return;
    }
    AudioManager::playTapSound();
    showSoundState(true);
    AudioManager::saveSoundSettings(true);
    AudioManager::stopAllSounds();
    AudioManager::playBGM(ScreenNumbers::MAIN_MUSIC);
}

// Only opens the panel. Its end is noticed in update() through myClosedFlag, where it is removed
// and the pop-up flag cleared.
void OfficeMenu::helpBtnCallback(engine::Ref* /*sender*/) {
    if (isBlocked()) {
        return;
    }
    myPopUpFlag = true;
    myButtonMenu->setEnabled(false);
    AudioManager::playOpenSound();
    myHelpMenu = HelpMenu::create(myContext);
    myHelpMenu->setPosition(engine::Vec2::ZERO);
    addChild(myHelpMenu, POPUP_Z);
    myHelpMenu->show();
}

void OfficeMenu::madeSweetsBtnCallback(engine::Ref* /*sender*/) {
    if (isBlocked()) {
        return;
    }
    myPopUpFlag = true;
    myButtonMenu->setEnabled(false);
    AudioManager::playOpenSound();
    myMadeSweets = OfficeMadeDessertDetails::create(myContext);
    myMadeSweets->setPosition(engine::Vec2::ZERO);
    addChild(myMadeSweets, POPUP_Z);
    myMadeSweets->show();
}

// No callbacks are handed to the panel; update() asks isClosed() each frame and removes it then.
void OfficeMenu::languageBtnCallback(engine::Ref* /*sender*/) {
    if (isBlocked()) {
        return;
    }
    myPopUpFlag = true;
    myButtonMenu->setEnabled(false);
    AudioManager::playOpenSound();
    // A new language is taken at the next start: the catalogs, images and fonts of this run
    // are built for the one in force. The panel says so when it is chosen.
    myLanguageChoice =
        LanguageChoicePanel::create(LanguageChoicePanel::Use::Change, nullptr, nullptr);
    addChild(myLanguageChoice, POPUP_Z);
}

void OfficeMenu::adsBtnCallback(engine::Ref* /*sender*/) {
    CommonFunction::getInstance()->openUrl(BuildSettings::OFFICE_PROMOTION_URL, false);
}

// The promotion button is not in this list or in the one of enableButtons(). Keep the two lists
// equal, or a button switched off for the tutorial would stay off.
void OfficeMenu::disableButtons() {
    for (engine::MenuItemImage* item :
         {myPaymentButton, myHelpButton, mySoundButton, myMadeSweetsButton, myLanguageButton}) {
        item->setEnabled(false);
    }
}

void OfficeMenu::enableButtons() {
    for (engine::MenuItemImage* item :
         {myPaymentButton, myHelpButton, mySoundButton, myMadeSweetsButton, myLanguageButton}) {
        item->setEnabled(true);
    }
}

// Clears the flag as well as the items: isBlocked() would go on swallowing taps on enabled buttons
// if it stayed set.
void OfficeMenu::endTutorial() {
    myTutorialFlag = false;
    enableButtons();
}

// Both flags are set before anything plays, so the next update() cannot enter again. Two
// independent timers then run on this node: one makes the ending's button usable, the other brings
// the main music back.
void OfficeMenu::showEnding() {
    myEndingStarted = true;
    myEndFlag = 1;
    DataManager::getInstance()->saveData(OfficeKeys::END_FLAG, 1);
    AudioManager::stopBGM();
    myEnding.play();
    AudioManager::playEff(ENDING_SOUND);
    runAction(engine::Sequence::create(engine::DelayTime::create(OfficeEnding::ENABLE_AFTER),
                                       engine::CallFunc::create([this] { enableOKBtn(); })));
    runAction(engine::Sequence::create(engine::DelayTime::create(OfficeEnding::MUSIC_AFTER),
                                       engine::CallFunc::create([this] { playBackBGM(); })));
}

void OfficeMenu::enableOKBtn() {
    myEnding.enable();
}

// The music is started here only when the timer has not done it yet; closing the ending later than
// that leaves the running music alone.
void OfficeMenu::endingCallback(engine::Ref* /*sender*/) {
    myEnding.hide();
    if (!myMusicRestarted) {
        playBackBGM();
    }
}

void OfficeMenu::playBackBGM() {
    myMusicRestarted = true;
    // Cuts off the ending sound if it is still playing, so it does not run on over the main music.
    AudioManager::stopAllEffects();
    AudioManager::playBGM(ScreenNumbers::MAIN_MUSIC);
}
