#pragma once
// The fixture of the office tests: the game launched headless into the main scene with a
// saved game prepared before launch, the office reached by the footer's button, and its
// panels (payment dialog, made-sweets file, help) opened by real taps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/MenuItemImage.h"
#include "engine/services/UserDefault.h"
#include "engine/ui/EditBox.h"
#include "frame/DataManager.h"
#include "office/Debt.h"
#include "office/HelpMenu.h"
#include "office/OfficeKeys.h"
#include "office/OfficeMadeDessertDetails.h"
#include "office/OfficeMenu.h"
#include "office/OfficePaymentDialog.h"
#include "shop/DessertManager.h"
#include "shop/GameScene.h"
#include "support/ScreenHarness.h"

namespace office {

using screens::ScreenHarness;

// A saved game to start from.
struct SavedGame {
    int money = 2000;
    int debt = Debt::START;
    bool firstBookBought = true;
    bool tutorialSeen = true;
    int endFlag = 0;
};

class OfficeScreenTest : public screens::ScreenTest {
protected:
    static GameScene& scene() { return *GameScene::getInstance(); }
    static DessertManager& sweets() { return *scene().myDessertManager; }
    static int onSale() { return static_cast<int>(sweets().myDessertInStoreManager.size()); }
    static DataManager& data() { return ScreenHarness::data(); }
    static OfficeMenu* office() {
        return scene().screen<OfficeMenu>();
    }
    static engine::EditBox* field() { return office()->getPaymentDialog()->getField(); }
    static int savedMoney() { return data().loadData("KEY_MONEY", -1); }
    static int savedDebt() { return data().loadData(Debt::KEY, -1); }

    // Before launch.
    static void save(const SavedGame& game) {
        data().saveData("KEY_MONEY", game.money);
        data().saveData(Debt::KEY, game.debt);
        data().saveData("KEY_BUY_FIRST_BOOK", game.firstBookBought ? 1 : 0);
        data().saveData(OfficeKeys::TUTORIAL_FLAG, game.tutorialSeen ? 1 : 0);
        data().saveData(OfficeKeys::END_FLAG, game.endFlag);
    }
    static void saveMade(const std::vector<int>& ids) {
        for (int id : ids) {
            data().saveData("KEY_PRODUCT_MADE_FLAG_" + std::to_string(id), 1);
        }
    }
    // Prepares (when not yet), saves the game, launches and goes to the office.
    OfficeMenu* startInOffice(const SavedGame& game = SavedGame()) {
        if (!myHarness) {
            prepare();
        }
        save(game);
        launchGame();
        harness().runSeconds(0.5);
        return openOffice();
    }
    // The footer's office button, then a frame.
    OfficeMenu* openOffice() {
        engine::Node* button = ScreenHarness::findNode([](engine::Node* n) {
            return n->getTag() == GameScene::MENU_OFFICE &&
                   dynamic_cast<engine::MenuItemImage*>(n) != nullptr &&
                   ScreenHarness::imageOf(n).find("1_Main/btn_myoffice") == 0;
        });
        EXPECT_TRUE(harness().tap(button));
        harness().runFrames(1);
        return office();
    }

    // The payment dialog opened, the field focused by a tap, `typed` typed as the keyboard
    // types it (the host's `text` command), and OK pressed.
    void pay(const std::string& typed) {
        openPaymentDialog();
        if (!typed.empty()) {
            harness().session().typeText(typed);
        }
        pressOk();
    }
    void openPaymentDialog() {
        if (!office()->getPaymentDialog()->isVisible()) {
            ASSERT_TRUE(harness().tap(office()->getPaymentButton()));
            harness().runFrames(1);
        }
        ASSERT_TRUE(harness().tap(field()));
        ASSERT_TRUE(field()->isEditing());
    }
    void pressOk() {
        ASSERT_TRUE(harness().tap(office()->getPaymentDialog()->getOkButton()));
        harness().runFrames(1);
    }
    bool noticeShown() const {
        return office()->getPaymentDialog()->getNotice()->isEffectivelyVisible();
    }
    // The saved store holds what the game shows, and nothing is left to commit.
    void expectSaved(int money, int debt) {
        EXPECT_FALSE(engine::UserDefault::getInstance().hasPendingWrites());
        EXPECT_EQ(scene().getRunState().getMoney(), money);
        EXPECT_EQ(savedMoney(), money);
        EXPECT_EQ(office()->getDebtValue(), debt);
        EXPECT_EQ(savedDebt(), debt);
    }

    OfficeMadeDessertDetails* openFile() {
        EXPECT_TRUE(harness().tap(office()->getMadeSweetsButton()));
        myFile = office()->getMadeSweets();
        return myFile;
    }
    HelpMenu* openHelp() {
        EXPECT_TRUE(harness().tap(office()->getHelpButton()));
        myHelp = office()->getHelpMenu();
        return myHelp;
    }
    void frames(int count) { harness().runFrames(count); }
    void seconds(double s) { harness().runSeconds(s); }

    // A finger dragged by `dx` across the middle of the file, then lifted.
    void swipe(float dx) {
        const engine::Vec2 from(320.0f - dx / 2.0f, 500.0f);
        harness().drag(from, from + engine::Vec2(dx, 0.0f), 10);
    }

    OfficeMadeDessertDetails* myFile = nullptr;
    HelpMenu* myHelp = nullptr;
};

}  // namespace office
