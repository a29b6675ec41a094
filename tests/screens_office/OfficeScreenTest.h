#pragma once
// The fixture of the office tests: the game launched headless into the main scene, saved
// games prepared before launch, and the office's two panels (the made-sweets file and help)
// opened as the office opens them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/core/Node.h"
#include "frame/DataManager.h"
#include "frame/Util.h"
#include "office/HelpMenu.h"
#include "office/OfficeMadeDessertDetails.h"
#include "shop/Dessert.h"
#include "shop/DessertManager.h"
#include "shop/GameScene.h"
#include "support/ScreenHarness.h"

namespace office {

using screens::ScreenHarness;

// Above every screen and below the footer, where the office puts its panels.
constexpr int PANEL_Z = Util::LAYER_UI + 1900;

class OfficeScreenTest : public screens::ScreenTest {
protected:
    static GameScene& scene() { return *GameScene::getInstance(); }
    static DessertManager& sweets() { return *scene().myDessertManager; }
    static int onSale() { return static_cast<int>(sweets().myDessertInStoreManager.size()); }

    // Before launch: the sweets the player has made.
    static void saveMade(const std::vector<int>& ids) {
        for (int id : ids) {
            ScreenHarness::data().saveData("KEY_PRODUCT_MADE_FLAG_" + std::to_string(id), 1);
        }
    }

    OfficeMadeDessertDetails* openFile() {
        myFile = OfficeMadeDessertDetails::create();
        scene().addChild(myFile, PANEL_Z);
        myFile->show();
        return myFile;
    }
    HelpMenu* openHelp() {
        myHelp = HelpMenu::create();
        scene().addChild(myHelp, PANEL_Z);
        myHelp->show();
        return myHelp;
    }
    // Frames with the open panels' per-frame work, as their owner runs it.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            harness().runFrames(1);
            if (myFile) {
                myFile->update(static_cast<float>(ScreenHarness::FRAME));
            }
        }
    }
    void seconds(double s) { frames(static_cast<int>(s / ScreenHarness::FRAME + 0.5)); }

    // A finger dragged by `dx` across the middle of the file, then lifted.
    void swipe(float dx) {
        const engine::Vec2 from(320.0f - dx / 2.0f, 500.0f);
        harness().drag(from, from + engine::Vec2(dx, 0.0f), 10);
    }

    OfficeMadeDessertDetails* myFile = nullptr;
    HelpMenu* myHelp = nullptr;
};

}  // namespace office
