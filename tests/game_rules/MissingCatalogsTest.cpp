// A game whose catalog files are missing starts with empty catalogs and keeps running.

#include <gtest/gtest.h>

#include "RulesTest.h"
#include "engine/base/FileUtils.h"
#include "kitchen/MatManager.h"
#include "office/VoiceManager.h"
#include "shop/Combination.h"
#include "shop/DessertManager.h"
#include "town/StoreManager.h"

namespace {

// Runs the game rules on a scene that found no catalog files and checks what lookups, voice draws,
// purchases and sales then give. The base set-up provides the temporary folder and a first scene,
// so it runs first; the search path is then cut down to that folder, and the restart builds the
// scene the tests use. The tests reach the managers through scene() and expect neutral answers
// such as null, 0 or -1, not a crash or an endless loop.
class MissingCatalogs : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        engine::FileUtils::getInstance().setSearchPaths({myFolder + "/"});
        restartScene();
    }
};

TEST_F(MissingCatalogs, EveryCatalogIsEmptyAndEveryLookupAnswersNothing) {
    EXPECT_EQ(scene().myMatManager->getCount(), 0);
    EXPECT_EQ(scene().myDessertManager->getCount(), 0);
    EXPECT_EQ(scene().myCombination->size(), 0u);
    EXPECT_EQ(scene().myStoreManager->getBookCount(), 0);
    EXPECT_EQ(scene().myStoreManager->getToolCount(), 0);
    EXPECT_EQ(scene().myVoiceManager->getVoiceCount(), 0);
    EXPECT_EQ(scene().myMatManager->getMatByID(1), nullptr);
    EXPECT_EQ(scene().myMatManager->getRandomMatByFarmCategory(1, 3), nullptr);
    EXPECT_EQ(scene().myStoreManager->getBookStatusByID(1), -1);
    EXPECT_EQ(scene().myCombination->getCombination(1, 2, 0, 3), 0);
    EXPECT_FALSE(scene().myDessertManager->getAvailableToMake(1));
}

TEST_F(MissingCatalogs, DrawingAVoiceGivesNoneInsteadOfSearchingForever) {
    EXPECT_EQ(scene().myVoiceManager->getRandomVoice(), nullptr);
    EXPECT_EQ(scene().myVoiceManager->getRandomVoiceExceptTownMenu(), nullptr);
    EXPECT_EQ(scene().myVoiceManager->getRunningMission(), nullptr);
}

TEST_F(MissingCatalogs, PurchasesAndSalesOfUnknownItemsChangeNothing) {
    scene().myStoreManager->buyBook(3);
    scene().myStoreManager->buyTool(4);
    // With its catalog loaded, tool 4 would raise this level to 2.
    EXPECT_EQ(scene().getRunState().myShowWindowLevel, 1);
    scene().myDessertManager->addToStore(5);
    // An unknown ID still takes a place in the window, so the check below has something to sell.
    ASSERT_EQ(scene().myDessertManager->myDessertInStoreManager.size(), 1u);
    const int money = scene().getRunState().getMoney();
    advance(3600);
    EXPECT_EQ(scene().myDessertManager->checkSelling(false, nullptr), 1);
    EXPECT_EQ(scene().getRunState().getMoney(), money) << "a sweet the catalog lacks earns nothing";
}

}  // namespace
