#pragma once
// The office: the money at hand and the debt left, repaying any part of the debt, and the
// ending once the debt is paid off. It also opens the made-sweets file and help, switches the
// sound on and off and carries a promotion for the maker's other game.
//
// One of the main scene's screens: made on first use, then shown and hidden. The debt is the
// one of `Debt` (saved); the office keeps a copy that it refreshes on every show and payment.
// A payment writes the money and the debt inside the tap on OK, so both land in the same
// store commit. The ending is shown once: `KEY_END_FLAG` is saved in the frame it starts.
//
// The panels it opens (payment dialog, help, made-sweets file, language choice) set the
// pop-up flag; while it
// is set the office's own buttons do not react. Tutorial 19 covers the office on its first
// visit: the tutorial calls `endTutorial()` when it is done.

#include "kitchen/MainMenu.h"
#include "office/OfficeEnding.h"

struct ScreenContext;

namespace engine {
class LabelAtlas;
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace engine

class DebtProgress;
class HelpMenu;
class LanguageChoicePanel;
class OfficeMadeDessertDetails;
class OfficePaymentDialog;

class OfficeMenu : public MainMenu {
public:
    static constexpr int OFFICE_TUTORIAL = 19;
    static constexpr int POPUP_Z = 600;
    static constexpr int DIALOG_Z = 800;

    static OfficeMenu* create(ScreenContext& context);
    bool init() override;
    void initGUI() override;
    // Visible, the debt read afresh, the payment button after the first recipe book, and the
    // office tutorial on the first visit.
    void show() override;
    // Invisible; the payment dialog closes and an open help or file is removed.
    void hide() override;
    void update(float dt) override;

    void borrowBtnCallback(engine::Ref* sender);
    void okBtnCallback(engine::Ref* sender);
    void helpBtnCallback(engine::Ref* sender);
    void madeSweetsBtnCallback(engine::Ref* sender);
    void soundBtnCallback(engine::Ref* sender);
    void adsBtnCallback(engine::Ref* sender);
    // Opens the language choice (saved for the next start).
    void languageBtnCallback(engine::Ref* sender);
    void endingCallback(engine::Ref* sender);
    void enableOKBtn();
    void playBackBGM();
    void showEnding();

    // The tutorial's hooks: the payment, help, sound and made-sweets buttons off and on.
    void disableButtons();
    void enableButtons();
    void endTutorial();

    int getDebtValue() const { return myDebtValue; }
    engine::Sprite* getMoneyPanel() const { return myMoneyPanel; }
    engine::Sprite* getDebtPanel() const { return myDebtPanel; }
    const DebtProgress* getDebtProgress() const { return myDebtProgress; }
    engine::LabelAtlas* getMoneyLabel() const { return myMoneyLabel; }
    engine::LabelAtlas* getDebtLabel() const { return myDebtLabel; }
    engine::Menu* getButtonMenu() const { return myButtonMenu; }
    engine::MenuItemImage* getPaymentButton() const { return myPaymentButton; }
    engine::MenuItemImage* getSoundButton() const { return mySoundButton; }
    engine::MenuItemImage* getHelpButton() const { return myHelpButton; }
    engine::MenuItemImage* getMadeSweetsButton() const { return myMadeSweetsButton; }
    engine::MenuItemImage* getPromotionButton() const { return myPromotionButton; }
    engine::MenuItemImage* getLanguageButton() const { return myLanguageButton; }
    LanguageChoicePanel* getLanguageChoice() const { return myLanguageChoice; }
    engine::Sprite* getSoundOnSprite() const { return mySoundOn; }
    engine::Sprite* getSoundOffSprite() const { return mySoundOff; }
    OfficePaymentDialog* getPaymentDialog() const { return myPaymentDialog; }
    const OfficeEnding& getEnding() const { return myEnding; }
    HelpMenu* getHelpMenu() const { return myHelpMenu; }
    OfficeMadeDessertDetails* getMadeSweets() const { return myMadeSweets; }

    int myEndFlag = 0;
    bool myEndingStarted = false;
    bool myTutorialFlag = false;
    bool myPopUpFlag = false;
    bool myMusicRestarted = false;

private:
    explicit OfficeMenu(ScreenContext& context) : myContext(context) {}
    template <class T, class... Args>
    friend T* engine::makeAutoreleased(Args&&... args);

    void buildPanels();
    void buildButtons();
    // The three reasons a button of the office is ignored.
    bool isBlocked() const;
    void showSoundState(bool on);
    void closePopUps();
    void refreshLabels();

    int myDebtValue = 0;
    // Children (retained through the tree).
    engine::Sprite* myMoneyPanel = nullptr;
    engine::Sprite* myDebtPanel = nullptr;
    DebtProgress* myDebtProgress = nullptr;
    engine::LabelAtlas* myMoneyLabel = nullptr;
    engine::LabelAtlas* myDebtLabel = nullptr;
    engine::Menu* myButtonMenu = nullptr;
    engine::MenuItemImage* myPaymentButton = nullptr;
    engine::MenuItemImage* mySoundButton = nullptr;
    engine::MenuItemImage* myHelpButton = nullptr;
    engine::MenuItemImage* myMadeSweetsButton = nullptr;
    engine::MenuItemImage* myPromotionButton = nullptr;
    engine::MenuItemImage* myLanguageButton = nullptr;
    engine::Sprite* mySoundOn = nullptr;
    engine::Sprite* mySoundOff = nullptr;
    OfficePaymentDialog* myPaymentDialog = nullptr;
    OfficeEnding myEnding;
    HelpMenu* myHelpMenu = nullptr;                    // while open
    OfficeMadeDessertDetails* myMadeSweets = nullptr;  // while open
    LanguageChoicePanel* myLanguageChoice = nullptr;   // while open
    ScreenContext& myContext;
};
