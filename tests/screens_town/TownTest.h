#pragma once
// A game started headless for the town's tests, with helpers that walk to the street through
// the footer, enter the stores with the street's buttons, buy through the rows' buttons
// (real touches) and read the saved store back from its file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "SavedStore.h"
#include "engine/base/Clock.h"
#include "engine/core/MenuItem.h"
#include "engine/core/ScrollView.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/MenuItemImage.h"
#include "frame/DataManager.h"
#include "kitchen/MatManager.h"
#include "office/OfficeKeys.h"
#include "shop/GameScene.h"
#include "shop/ShopKeys.h"
#include "support/ScreenHarness.h"
#include "town/BookStoreMenu.h"
#include "town/FoodListInStore.h"
#include "town/FoodStoreMenu.h"
#include "town/StoreManager.h"
#include "town/StoreSale.h"
#include "town/StreetMenu.h"
#include "town/ToolStoreMenu.h"
#include "town/TownKeys.h"

namespace towntest {

// Names parameterised cases after their `name` member.
struct CaseName {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& param) const {
        return param.param.name;
    }
};

class TownTest : public screens::ScreenTest {
protected:
    // A player past the opening and the main tutorials. `streetTutorials` also marks the
    // street's two tutorials seen; `firstBook` saves book 1 as bought.
    screens::ScreenHarness& prepareGame(bool streetTutorials = true, bool firstBook = true,
                                        const std::string& language = "ja", int height = 1136) {
        myLanguage = language;
        screens::ScreenHarness& h = prepare(language, 640, height);
        saveStartKeys(streetTutorials, firstBook);
        return h;
    }
    static void saveStartKeys(bool streetTutorials = true, bool firstBook = true) {
        DataManager& data = *DataManager::getInstance();
        screens::ScreenHarness::markIntroductionsSeen(true);
        data.saveData(ShopKeys::tutorialFlag(StreetMenu::STREET_TUTORIAL), streetTutorials ? 1 : 0);
        data.saveData(ShopKeys::tutorialFlag(StreetMenu::VOICE_TUTORIAL), streetTutorials ? 1 : 0);
        if (firstBook) {
            data.saveData(TownKeys::BUY_FIRST_BOOK, 1);
            data.saveData(Book::statusKey(1), 2);
        }
    }
    // Saved keys of the game to launch (prepared as above when nothing is prepared yet).
    void saveMoney(int money) {
        if (!myHarness) {
            prepareGame();
        }
        DataManager::getInstance()->saveData("KEY_MONEY", money);
    }
    void saveHarvested(int id) {
        if (!myHarness) {
            prepareGame();
        }
        DataManager::getInstance()->saveData("KEY_MAT_HARVEST_FLAG_" + std::to_string(id), 1);
    }

    // Launches (a prepared game, or a new one) and shows the street with the footer. The
    // numbers are scripted for the street's draws on this visit (sale, then voice).
    StreetMenu* openStreet(const std::deque<uint32_t>& numbers = {50}) {
        if (!myHarness) {
            prepareGame();
        }
        launchGame();
        return visitStreet(numbers);
    }
    // From another screen: the footer's town button; one frame runs.
    StreetMenu* visitStreet(const std::deque<uint32_t>& numbers = {50}) {
        engine::Random::clearScript();  // what an earlier visit left unread
        engine::Random::script(numbers);
        EXPECT_TRUE(harness().tap(
            screens::ScreenHarness::findVisibleByImage(localized("1_Main/btn_town.png"))));
        harness().runFrames(1);
        EXPECT_TRUE(street()->isShown());
        return street();
    }
    // Taps the tutorial's next button until the running sequence has ended.
    void finishTutorial() {
        for (int page = 0; page < 5 && scene().myTutorialShowing; ++page) {
            ASSERT_TRUE(harness().tap(
                screens::ScreenHarness::findVisibleByImage(localized("11_Tutorial/btn_next.png"))));
            harness().runFrames(1);
        }
        ASSERT_FALSE(scene().myTutorialShowing);
    }
    // To the shop window and back to the street: a new visit.
    StreetMenu* revisitStreet(const std::deque<uint32_t>& numbers = {50}) {
        EXPECT_TRUE(harness().tap(
            screens::ScreenHarness::findVisibleByImage(localized("1_Main/btn_sweets.png"))));
        harness().runFrames(1);
        return visitStreet(numbers);
    }
    std::string localized(const std::string& image) const {
        const std::string suffix = myLanguage == "zh_TW"   ? "_cht"
                                   : myLanguage == "zh_CN" ? "_chs"
                                   : myLanguage == "en"    ? "_en"
                                                           : "";
        return image.substr(0, image.size() - 4) + suffix + ".png";
    }

    static GameScene& scene() { return *GameScene::getInstance(); }
    static StreetMenu* street() { return scene().screen<StreetMenu>(); }
    static StoreManager& catalog() { return *scene().myStoreManager; }
    static MatManager& mats() { return *scene().myMatManager; }
    static BookStoreMenu* books() { return street()->getBookStore(); }
    static ToolStoreMenu* tools() { return street()->getToolStore(); }
    static FoodStoreMenu* foods() { return street()->getFoodStore(); }
    static FoodListInStore* foodList() { return foods()->getFoodList(); }

    // Taps a street button (store kind; `share` for the share buttons) and runs a frame.
    void tapStreetButton(int kind, bool share = false) {
        engine::MenuItemImage* button =
            share ? street()->getShareButton(kind) : street()->getStoreButton(kind);
        EXPECT_TRUE(button->isEffectivelyVisible()) << "street button of store " << kind;
        harness().tap(button);
        harness().runFrames(1);
    }
    ItemStoreMenu* openItemStore(int kind) {
        tapStreetButton(kind);
        return kind == StoreSale::BOOK_STORE ? static_cast<ItemStoreMenu*>(books())
                                             : static_cast<ItemStoreMenu*>(tools());
    }
    void closeStore(const StoreFrame& frame) {
        harness().tap(frame.getCloseButton());
        harness().runFrames(1);
    }

    // The IDs of the listed rows, in order.
    static std::vector<int> listed(const std::vector<engine::MenuItem*>& items) {
        std::vector<int> ids;
        for (const engine::MenuItem* item : items) {
            ids.push_back(item->getTag());
        }
        return ids;
    }
    static engine::MenuItem* rowOf(const std::vector<engine::MenuItem*>& items, int id) {
        for (engine::MenuItem* item : items) {
            if (item->getTag() == id) {
                return item;
            }
        }
        return nullptr;
    }
    // Scrolls `view` so that the row's button (in a menu at content - view height) sits
    // in the middle of the window, then taps it and runs frames past the rebuild.
    void tapRow(engine::ScrollView* view, float viewHeight, engine::MenuItem* row) {
        ASSERT_NE(row, nullptr);
        const float content = view->getContentSize().height;
        const float centred = viewHeight / 2 - (content - viewHeight) - row->getPosition().y;
        view->setContentOffset(
            engine::Vec2(0.0f, std::min(0.0f, std::max(viewHeight - content, centred))));
        harness().tap(row);
        harness().runFrames(2);  // the list comes back 0.01 s after a purchase
    }
    void buyItem(ItemStoreMenu* store, int id) {
        ASSERT_NE(store->getScrollView(), nullptr);
        tapRow(store->getScrollView(), store->getViewHeight(), rowOf(store->getItems(), id));
    }
    void buyFood(int id) {
        tapRow(foodList()->getScrollView(), foodList()->getViewHeight(),
               rowOf(foodList()->getItems(), id));
    }

    // The store as it is on disk after the last host event.
    SavedStore saved() const { return SavedStore(myHarness->folder()); }

    std::string myLanguage = "ja";
};

}  // namespace towntest
