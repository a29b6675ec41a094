// The ingredient catalog, its stock and the farm's weighted draw.

#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <array>
#include <climits>
#include <string>

#include "RulesTest.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "frame/DataManager.h"
#include "frame/Language.h"
#include "kitchen/Mat.h"
#include "kitchen/MatManager.h"
#include "kitchen/SlotUnitsRecord.h"
#include "town/StoreManager.h"

namespace {

class Ingredients : public RulesTest {
protected:
    MatManager& mats() { return *scene().myMatManager; }
    // Reads the stored value past the manager, so a test can tell memory and store apart. The
    // default of -1 marks a stock that was not saved, as distinct from a saved 0.
    static int savedStock(int id) {
        return DataManager::getInstance()->loadData("KEY_ITEM_IN_INVENTORY_" + std::to_string(id),
                                                    -1);
    }
    // Only the given three ingredients (IDs 1..3) are candidates of category 1.
    void isolateCandidates(const std::array<int, 3>& rates, const std::array<int, 3>& levels) {
        // Category 9 lies outside the 1 to 5 used by the catalog, so moving everything there first
        // empties the other categories. Only the loaded objects change; nothing is saved here.
        for (int id = 1; id <= MatManager::MAX_MATS; ++id) {
            mats().getMatByID(id)->myFarmCategory = 9;
        }
        for (int i = 0; i < 3; ++i) {
            Mat* mat = mats().getMatByID(i + 1);
            mat->myFarmCategory = 1;
            mat->myRate = rates[static_cast<size_t>(i)];
            mat->myLevel = levels[static_cast<size_t>(i)];
        }
    }
};

TEST_F(Ingredients, LoadsSeventyTwoInSlotOrder) {
    ASSERT_EQ(mats().getCount(), MatManager::MAX_MATS);
    for (int id = 1; id <= MatManager::MAX_MATS; ++id) {
        const Mat* mat = mats().getMatByID(id);
        ASSERT_NE(mat, nullptr);
        EXPECT_EQ(mat->myID, id);
        EXPECT_GE(mat->myFarmCategory, 1);
        EXPECT_LE(mat->myFarmCategory, 5);
        EXPECT_FALSE(mat->myName.empty());
        EXPECT_EQ(mats().getNameByID(id), mat->myName);
        EXPECT_EQ(mats().getPriceByID(id), mat->myPrice);
        EXPECT_EQ(mats().getMatRate(id), mat->myRate);
        EXPECT_EQ(mats().getMatInStocks(id), 0);
        // This call takes a slot index counted from 0, unlike its neighbours, which take an ID
        // counted from 1. Hence index 72 further down is already past the end, just as ID 73 is.
        EXPECT_EQ(mats().checkMatCategaryByType(id - 1, mat->myFarmCategory), true);
    }
    EXPECT_EQ(mats().getMatByID(73), nullptr);
    EXPECT_EQ(mats().getNameByID(0), "");
    EXPECT_EQ(mats().getMatInStocks(0), 0);
    EXPECT_FALSE(mats().checkMatCategaryByType(72, 1));
}

// The name the file gives ingredient 1 in the n-th language block.
std::string nameInBlock(int block) {
    tinyxml2::XMLDocument document;
    const std::string text = engine::FileUtils::getInstance().getStringFromFile("data/mat.xml");
    document.Parse(text.c_str(), text.size());
    const tinyxml2::XMLElement* lang = document.RootElement()->FirstChildElement("lang");
    // The first block is found by its tag, but the following ones are simply the next elements.
    // The walk has no null checks, so the number must name a block that exists.
    for (int i = 0; i < block; ++i) {
        lang = lang->NextSiblingElement();
    }
    // GetText points into the document, which is destroyed on return; the std::string result is
    // copied out before that.
    return lang->FirstChildElement("mat")->FirstChildElement("Name")->GetText();
}

// The block is counted from 0, in the order in which the catalog lists its languages.
struct LanguageCase {
    const char* language;
    const char* country;
    int block;
};

class IngredientLanguage : public Ingredients,
                           public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(IngredientLanguage, ReadsTheBlockOfTheLanguageType) {
    Language::setDeviceLocale(GetParam().language, GetParam().country);
    restartScene();
    EXPECT_EQ(mats().getNameByID(1), nameInBlock(GetParam().block));
}

// The two Chinese locales have blocks of their own, while English and Korean share block 0 with
// Japanese.
INSTANTIATE_TEST_SUITE_P(Languages, IngredientLanguage,
                         ::testing::Values(LanguageCase{"ja", "JP", 0}, LanguageCase{"zh", "TW", 1},
                                           LanguageCase{"zh", "CN", 2}, LanguageCase{"en", "US", 0},
                                           LanguageCase{"ko", "KR", 0}));

TEST_F(Ingredients, FrameNamesUseTheTwoDigitID) {
    const Mat* mat = mats().getMatByID(7);
    EXPECT_EQ(mat->getObjectFrameName(), "obj_foodstuff_mat_07.png");
    EXPECT_EQ(mat->getLargeFrameName(), "mat_07.png");
    EXPECT_EQ(mat->getTextFrameName(), "tx_foodstuff_mat_07.png");
    Language::setDeviceLocale("zh", "CN");
    // The same object gives another name without a restart, so the language suffix is chosen at
    // the call and not when the catalog is loaded.
    EXPECT_EQ(mat->getTextFrameName(), "tx_foodstuff_mat_07_chs.png");
    Language::setDeviceLocale("zh", "TW");
    EXPECT_EQ(mats().getMatByID(72)->getTextFrameName(), "tx_foodstuff_mat_72_cht.png");
}

TEST_F(Ingredients, AddMatSavesTheFlagAtOnceAndTheStockOnlyWhenAsked) {
    Mat* mat = mats().getMatByID(12);
    mat->setStock(2);
    ASSERT_EQ(mat->myHarvestFlag, 0);
    // Memory goes from 2 to 5 while the store keeps the 2 written by setStock. The restart below
    // therefore loses the three units but keeps the harvest flag.
    mat->addMat(3);
    EXPECT_EQ(mat->getStock(), 5);
    EXPECT_EQ(mat->myHarvestFlag, 1);
    EXPECT_EQ(savedStock(12), 2);
    restartScene();
    EXPECT_EQ(mats().getMatInStocks(12), 2);
    EXPECT_EQ(mats().getMatByID(12)->myHarvestFlag, 1);

    // The ingredient is fetched again instead of using the pointer from before the restart. With
    // saveMat the sum of 2 and 4 survives.
    mats().getMatByID(12)->addMat(4);
    mats().getMatByID(12)->saveMat();
    restartScene();
    EXPECT_EQ(mats().getMatInStocks(12), 6);
}

TEST_F(Ingredients, StockNearTheIntLimitStopsThereInsteadOfWrapping) {
    Mat* mat = mats().getMatByID(12);
    mat->setStock(INT_MAX - 1);
    mat->addMat(3);
    EXPECT_EQ(mat->getStock(), INT_MAX);
    mat->saveMat();
    // Units left in the kitchen's slots are given back to a full stock at the next start.
    DataManager::getInstance()->saveData(SlotUnitsRecord::KEY, std::string("12,12"));
    EXPECT_EQ(SlotUnitsRecord::restorePending(*scene().myMatManager), 2);
    EXPECT_EQ(mat->getStock(), INT_MAX);
    EXPECT_EQ(savedStock(12), INT_MAX);
}

TEST_F(Ingredients, SetMatInStocksSavesAtOnce) {
    // Unlike addMat, this path needs no separate save.
    mats().setMatInStocks(30, 11);
    EXPECT_EQ(mats().getMatInStocks(30), 11);
    EXPECT_EQ(savedStock(30), 11);
    restartScene();
    EXPECT_EQ(mats().getMatInStocks(30), 11);
}

TEST_F(Ingredients, FirstStockOfIngredient70OpensItsBookOnce) {
    StoreManager& store = *scene().myStoreManager;
    ASSERT_EQ(store.getBookStatusByID(26), 0);
    // Ingredient 69 is the counter-check: a first stock of a neighbour must leave both the flag
    // and the book alone.
    mats().setMatInStocks(69, 3);
    EXPECT_EQ(scene().getRunState().myMat70Flag, 0);
    EXPECT_EQ(store.getBookStatusByID(26), 0);

    mats().setMatInStocks(70, 1);
    EXPECT_EQ(scene().getRunState().myMat70Flag, 1);
    EXPECT_EQ(DataManager::getInstance()->loadData("KEY_MAT_70_FLAG", 0), 1);
    EXPECT_EQ(store.getBookStatusByID(26), 1);

    // A later stock change does not look at the books again.
    store.getBookByID(26)->setStatus(0);
    mats().setMatInStocks(70, 5);
    EXPECT_EQ(mats().getMatInStocks(70), 5);
    EXPECT_EQ(store.getBookStatusByID(26), 0);

    restartScene();
    EXPECT_EQ(scene().getRunState().myMat70Flag, 1);
    EXPECT_EQ(scene().myStoreManager->getBookStatusByID(26), 1) << "re-checked at start";
}

// There must be one pick for each unit of weight, so the length of picks equals the sum of the
// rates of the ingredients that the farm level admits.
struct DrawCase {
    std::array<int, 3> rates;
    std::array<int, 3> levels;
    int farmLevel;
    // For each scripted number 0..sum-1 in turn, the ID chosen (1..3).
    std::vector<int> picks;
};

class WeightedDraw : public Ingredients, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(WeightedDraw, EachNumberPicksTheCandidateWhoseShareHoldsIt) {
    const DrawCase& c = GetParam();
    isolateCandidates(c.rates, c.levels);
    for (size_t r = 0; r < c.picks.size(); ++r) {
        script({static_cast<uint32_t>(r)});
        const Mat* mat = mats().getRandomMatByFarmCategory(1, c.farmLevel);
        ASSERT_NE(mat, nullptr) << r;
        EXPECT_EQ(mat->myID, c.picks[r]) << "number " << r;
    }
    // The number is reduced modulo the sum: one sum further picks the same.
    script({static_cast<uint32_t>(c.picks.size())});
    EXPECT_EQ(mats().getRandomMatByFarmCategory(1, c.farmLevel)->myID, c.picks[0]);
}

// Each candidate owns as many numbers as its rate, in ID order. Rates 5, 0, 15 give 0 to 4 to
// ingredient 1 and 5 to 19 to ingredient 3; a rate of 0 owns none. With rates 2, 1, 1 and farm
// level 1, ingredient 2 drops out, the sum shrinks to 3, and number 2 goes to ingredient 3.
INSTANTIATE_TEST_SUITE_P(
    Rates, WeightedDraw,
    ::testing::Values(DrawCase{{5, 0, 15}, {1, 1, 1}, 1, {1, 1, 1, 1, 1, 3, 3, 3, 3, 3,
                                                          3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
                      DrawCase{{2, 1, 1}, {1, 2, 1}, 2, {1, 1, 2, 3}},
                      DrawCase{{2, 1, 1}, {1, 2, 1}, 1, {1, 1, 3}},  // 2 is above the farm level
                      DrawCase{{0, 0, 1}, {1, 1, 1}, 1, {3}}));

TEST_F(Ingredients, WeightedDrawOverManyDrawsFollowsTheRates) {
    isolateCandidates({5, 0, 15}, {1, 1, 1});
    // Indexed by ID, so element 0 stays unused.
    std::array<int, 4> counts = {0, 0, 0, 0};
    constexpr int DRAWS = 40000;
    for (int i = 0; i < DRAWS; ++i) {
        ++counts[static_cast<size_t>(mats().getRandomMatByFarmCategory(1, 3)->myID)];
    }
    EXPECT_EQ(counts[2], 0);
    // The expected shares are 5/20 and 15/20. At 40000 draws the standard deviation is about
    // 0.002, so the tolerance of 0.015 leaves room for chance but not for wrong weights.
    EXPECT_NEAR(counts[1] / static_cast<double>(DRAWS), 0.25, 0.015);
    EXPECT_NEAR(counts[3] / static_cast<double>(DRAWS), 0.75, 0.015);
}

// Covers three ways to have nothing to draw: candidates whose rates are all 0, a category without
// members, and candidates above the farm level. In each case the function must return before
// taking a random number, which also avoids a modulo by 0.
TEST_F(Ingredients, NoCandidateOrNoWeightMakesNoDraw) {
    isolateCandidates({0, 0, 0}, {1, 1, 1});
    script({7});
    EXPECT_EQ(mats().getRandomMatByFarmCategory(1, 3), nullptr);
    EXPECT_EQ(mats().getRandomMatByFarmCategory(4, 3), nullptr);
    isolateCandidates({3, 3, 3}, {2, 2, 2});
    EXPECT_EQ(mats().getRandomMatByFarmCategory(1, 1), nullptr);
    EXPECT_EQ(engine::Random::next32(), 7u) << "the scripted number is still there";
}

}  // namespace
