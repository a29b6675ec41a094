// The sweets catalog and the recipe table.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "RulesTest.h"
#include "engine/base/Clock.h"
#include "engine/base/Ref.h"
#include "kitchen/MatManager.h"
#include "shop/Combination.h"
#include "shop/Dessert.h"
#include "shop/DessertManager.h"

namespace {

// Tests how ingredients become sweets, first on small hand-made tables and then on the loaded
// catalog. Combination takes three slots and a cooking method and answers with the 1-based
// position of the first matching entry, or 0 for none; in the catalog that position serves as the
// sweet's ID. DessertManager answers questions about a sweet by ID and compares its materials with
// the stocks in MatManager. Chance is tested with scripted random draws, and saved flags by
// restarting the scene.
struct LookupCase {
    int a, b, c, method;
    int expected;
};

// A table of its own, so the cases do not depend on the catalog's content: sweet 5 repeats
// sweet 1's recipe in another order, sweet 6 lists four ingredients.
class CombinationLookup : public ::testing::TestWithParam<LookupCase> {
protected:
    void SetUp() override {
        // add() gives no number back: an entry's number is its place in the order of these calls,
        // so a new recipe belongs at the end. The empty recipe still takes number 7, which makes
        // the next one 8.
        myTable.init();
        myTable.add("2,1", "3");      // 1
        myTable.add("7", "3");        // 2
        myTable.add("3,3", "2");      // 3
        myTable.add("6,4,5", "1");    // 4
        myTable.add("1,2", "3");      // 5: same as 1
        myTable.add("9,8,7,6", "4");  // 6
        myTable.add("", "2");         // 7: no ingredients, never matches
        myTable.add("10,2", "5");     // 8: numeric, not text, order
    }
    Combination myTable;
};

// A 0 is an empty slot and may stand anywhere. Slots 2, 0, 1 with method 3 are the ingredients 1
// and 2, which fit entries 1 and 5, and the earlier one is the answer.
TEST_P(CombinationLookup, FindsTheExactMultisetWithItsMethod) {
    const LookupCase& c = GetParam();
    EXPECT_EQ(myTable.getCombination(c.a, c.b, c.c, c.method), c.expected)
        << c.a << "," << c.b << "," << c.c << " method " << c.method;
}

// Entry 6 lists four ingredients but there are only three slots, so its three lowest, 6, 7 and 8,
// are enough to make it. Three empty slots give 0 even with method 2, where the table has an entry
// without ingredients.
INSTANTIATE_TEST_SUITE_P(
    Cases, CombinationLookup,
    ::testing::Values(
        LookupCase{2, 0, 1, 3, 1}, LookupCase{1, 2, 0, 3, 1}, LookupCase{0, 1, 2, 3, 1},
        LookupCase{0, 2, 1, 3, 1}, LookupCase{1, 2, 0, 2, 0},  // right ingredients, other method
        LookupCase{1, 2, 2, 3, 0},                             // one more than the recipe lists
        LookupCase{1, 0, 0, 3, 0},                             // one fewer
        LookupCase{0, 7, 0, 3, 2}, LookupCase{7, 7, 0, 3, 0}, LookupCase{0, 0, 7, 3, 2},
        LookupCase{3, 3, 0, 2, 3}, LookupCase{3, 0, 3, 2, 3}, LookupCase{3, 0, 0, 2, 0},
        LookupCase{3, 3, 3, 2, 0}, LookupCase{5, 6, 4, 1, 4}, LookupCase{4, 5, 0, 1, 0},
        LookupCase{6, 7, 8, 4, 6}, LookupCase{0, 0, 0, 3, 0}, LookupCase{0, 0, 0, 2, 0},
        LookupCase{2, 10, 0, 5, 8}, LookupCase{10, 2, 0, 5, 8}));

TEST(CombinationTable, EntriesFollowTheOrderTheyWereAdded) {
    Combination table;
    table.init();
    // An empty table answers 0 as well, the same as no match.
    EXPECT_EQ(table.getCombination(1, 0, 0, 2), 0);
    table.add("1", "2");
    table.add("1", "3");
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(table.getCombination(1, 0, 0, 3), 2);
    // A second init() empties the table, so the lookup that gave 2 just above now gives 0.
    table.init();
    EXPECT_EQ(table.getCombination(1, 0, 0, 3), 0);
}

struct OffsetCase {
    int id;
    int offset;
};

class DisplayOffset : public ::testing::TestWithParam<OffsetCase> {};

// getOffsetByID() is static and works from the ID alone, so these cases need neither a scene nor a
// loaded catalog.
TEST_P(DisplayOffset, ByRunsOfIDs) {
    EXPECT_EQ(Dessert::getOffsetByID(GetParam().id), GetParam().offset) << GetParam().id;
}

// Many cases sit on both sides of a change, such as 86 with 140 and 87 with -20, or 89 with -20
// and 90 with 80. IDs past the last sweet, 212 and 5000, get 80.
INSTANTIATE_TEST_SUITE_P(
    Runs, DisplayOffset,
    ::testing::Values(OffsetCase{1, 80}, OffsetCase{2, 80}, OffsetCase{4, 80}, OffsetCase{5, 100},
                      OffsetCase{6, 100}, OffsetCase{7, 80}, OffsetCase{19, 20},
                      OffsetCase{48, 120}, OffsetCase{63, 90}, OffsetCase{86, 140},
                      OffsetCase{87, -20}, OffsetCase{89, -20}, OffsetCase{90, 80},
                      OffsetCase{120, 70}, OffsetCase{185, 20}, OffsetCase{186, 0},
                      OffsetCase{189, 10}, OffsetCase{191, 30}, OffsetCase{192, 0},
                      OffsetCase{193, 40}, OffsetCase{200, 40}, OffsetCase{203, 20},
                      OffsetCase{204, 0}, OffsetCase{211, 0}, OffsetCase{212, 80},
                      OffsetCase{5000, 80}));

TEST(DessertMaterials, SplitAtCommasAndReadNumerically) {
    Dessert* dessert = Dessert::create();
    dessert->myMaterials = {"12", "x", "3"};
    // Counts the listed entries, including the one that is not a number.
    EXPECT_EQ(dessert->getMaxMaterials(), 3);
    EXPECT_EQ(dessert->getMaterialsID(0), 12);
    // An unreadable entry and an index out of range both give 0, the value that also means an
    // empty slot.
    EXPECT_EQ(dessert->getMaterialsID(1), 0);  // not a number
    EXPECT_EQ(dessert->getMaterialsID(2), 3);
    EXPECT_EQ(dessert->getMaterialsID(3), 0);  // past the end
    EXPECT_EQ(dessert->getMaterialsID(-1), 0);
    // There is no scene fixture here, so the test empties the pool itself. It has to come last,
    // after the final use of the dessert.
    engine::AutoreleasePool::getInstance().drain();
}

class SweetsCatalog : public RulesTest {
protected:
    DessertManager& sweets() { return *scene().myDessertManager; }
};

TEST_F(SweetsCatalog, LoadsEverySweetIntoItsSlot) {
    // Both counts are asserted before the loop. The recipe table must be as long as the catalog,
    // or its positions could not serve as sweet IDs.
    ASSERT_EQ(sweets().getCount(), DessertManager::MAX_DESSERTS);
    ASSERT_EQ(scene().myCombination->size(), static_cast<size_t>(DessertManager::MAX_DESSERTS));
    for (int id = 1; id <= DessertManager::MAX_DESSERTS; ++id) {
        const Dessert* dessert = sweets().getDessertByID(id);
        ASSERT_NE(dessert, nullptr);
        EXPECT_EQ(dessert->myID, id);
        EXPECT_FALSE(dessert->myName.empty()) << id;
        // The cooking method is a number from 1 to 5, which leaves 0 free as the answer for an
        // unknown sweet.
        EXPECT_GE(dessert->myCookMethod, 1) << id;
        EXPECT_LE(dessert->myCookMethod, 5) << id;
        EXPECT_GT(dessert->getMaxMaterials(), 0) << id;
        EXPECT_EQ(sweets().getPriceByID(id), sweets().getCostByID(id));
        EXPECT_EQ(sweets().getName(id), dessert->myName);
        EXPECT_EQ(sweets().getCookMethodID(id), dessert->myCookMethod);
    }
}

TEST_F(SweetsCatalog, LookupsOfUnknownIDsGiveEmptyAnswers) {
    // 212 is one past the last sweet. Unknown IDs get 0 here, unlike the store's lookups, which
    // give -1.
    for (int id : {0, -1, 212}) {
        EXPECT_EQ(sweets().getName(id), "");
        EXPECT_EQ(sweets().getDesc(id), "");
        EXPECT_EQ(sweets().getHintDesc(id), "");
        EXPECT_EQ(sweets().getCookMethodID(id), 0);
        EXPECT_EQ(sweets().getCostByID(id), 0);
        EXPECT_EQ(sweets().getSideIDByID(id), 0);
        EXPECT_EQ(sweets().getPriceByID(id), 0);
        EXPECT_FALSE(sweets().getAvailableToMake(id));
    }
}

// Every catalog recipe, given in any slot order with the empty slots anywhere, makes the
// first sweet with the same ingredients and method, which is the sweet itself unless a lower
// ID shares its recipe.
TEST_F(SweetsCatalog, EveryRecipeIsFoundInAnyOrder) {
    // Brings a recipe into a form that can be compared: sorted ingredients together with the
    // method. Two sweets share a recipe exactly when these pairs are equal, whatever order the
    // catalog lists them in.
    const auto recipeOf = [this](int id) {
        const Dessert* dessert = sweets().getDessertByID(id);
        std::vector<int> materials;
        for (int i = 0; i < std::min(dessert->getMaxMaterials(), 3); ++i) {
            materials.push_back(dessert->getMaterialsID(i));
        }
        std::sort(materials.begin(), materials.end());
        return std::make_pair(materials, dessert->myCookMethod);
    };
    for (int id = 1; id <= DessertManager::MAX_DESSERTS; ++id) {
        // A recipe of more than three cannot be laid out in the slots; the small table above has a
        // case for it.
        if (sweets().getDessertByID(id)->getMaxMaterials() > 3) {
            continue;
        }
        const auto [materials, method] = recipeOf(id);
        std::vector<int> slots = materials;
        slots.resize(3, 0);
        // next_permutation() reaches every arrangement only when it starts from the sorted one.
        // Equal values are not swapped, so 3, 3 and an empty slot take three rounds, and three
        // different ingredients take six.
        std::sort(slots.begin(), slots.end());
        do {
            const int found =
                scene().myCombination->getCombination(slots[0], slots[1], slots[2], method);
            // Stops here on 0, because recipeOf() below needs the ID of a real sweet.
            ASSERT_GE(found, 1) << "sweet " << id;
            EXPECT_LE(found, id);
            EXPECT_EQ(recipeOf(found), recipeOf(id)) << "sweet " << id << " made " << found;
        } while (std::next_permutation(slots.begin(), slots.end()));
    }
}

// A material listed twice is needed twice, and a material missing from stock counts as having
// none.
struct AvailabilityCase {
    std::vector<std::string> materials;
    std::map<int, int> stock;
    bool available;
};

class Availability : public SweetsCatalog,
                     public ::testing::WithParamInterface<AvailabilityCase> {};

TEST_P(Availability, NeedsOneUnitPerListedMaterial) {
    const AvailabilityCase& c = GetParam();
    Dessert* dessert = sweets().getDessertByID(1);
    // Replaces the loaded recipe of sweet 1, so the cases do not depend on the catalog.
    dessert->myMaterials = c.materials;
    // Clears every stock first, since a case names only the materials it has and anything left
    // over could make the sweet available.
    for (int id = 1; id <= MatManager::MAX_MATS; ++id) {
        scene().myMatManager->setMatInStocks(id, 0);
    }
    for (const auto& [id, count] : c.stock) {
        scene().myMatManager->setMatInStocks(id, count);
    }
    EXPECT_EQ(sweets().getAvailableToMake(1), c.available);
}

// The recipe 4, 9, 4 needs two units of 4 and one of 9, so one unit of 4 fails however many of 9
// there are. With no materials nothing can be lacking, and the answer is true.
INSTANTIATE_TEST_SUITE_P(
    Stocks, Availability,
    ::testing::Values(AvailabilityCase{{"3", "3"}, {{3, 1}}, false},
                      AvailabilityCase{{"3", "3"}, {{3, 2}}, true},
                      AvailabilityCase{{"3", "3"}, {{3, 9}}, true},
                      AvailabilityCase{{"4", "9", "4"}, {{4, 1}, {9, 5}}, false},
                      AvailabilityCase{{"4", "9", "4"}, {{4, 2}, {9, 1}}, true},
                      AvailabilityCase{{"1", "4", "6"}, {{1, 50}, {6, 50}}, false},  // 4 has none
                      AvailabilityCase{{"1", "4", "6"}, {{1, 1}, {4, 1}, {6, 1}}, true},
                      AvailabilityCase{{"5", "5", "5"}, {{5, 2}}, false},
                      AvailabilityCase{{"5", "5", "5"}, {{5, 3}}, true},
                      AvailabilityCase{{}, {}, true}));

TEST_F(SweetsCatalog, MadeFlagIsSavedAndSurvivesARestart) {
    Dessert* dessert = sweets().getDessertByID(17);
    EXPECT_EQ(dessert->myMadeFlag, 0);
    // Sets the flag in memory and saves it in one call. After the restart sweet 18 must still be
    // 0, which shows that the flag is kept per sweet.
    dessert->saveMadeFlag();
    EXPECT_EQ(dessert->myMadeFlag, 1);
    restartScene();
    EXPECT_EQ(sweets().getDessertByID(17)->myMadeFlag, 1);
    EXPECT_EQ(sweets().getDessertByID(18)->myMadeFlag, 0);
}

TEST_F(SweetsCatalog, SideProductChanceIsThirtyPercentOfOneDraw) {
    int withSide = 0;
    // Takes the first sweet that has a side product; the loop's condition ends the search once one
    // is found.
    for (int id = 1; id <= DessertManager::MAX_DESSERTS && withSide == 0; ++id) {
        if (sweets().getSideIDByID(id) != 0) {
            withSide = id;
        }
    }
    ASSERT_NE(withSide, 0) << "the catalog has no sweet with a side product";
    // One draw is used per call, and its remainder by 100 must be below 30: 29 and 129 succeed, 30
    // and 130 fail.
    script({29, 30, 129, 130});
    EXPECT_TRUE(sweets().checkSideProductChance(withSide));
    EXPECT_FALSE(sweets().checkSideProductChance(withSide));
    EXPECT_TRUE(sweets().checkSideProductChance(withSide));
    EXPECT_FALSE(sweets().checkSideProductChance(withSide));

    sweets().getDessertByID(withSide)->mySideProduct = 0;
    // A draw of 0 would succeed, so the false below comes from the missing side product. Reading
    // the 0 afterwards shows that the call left it unused.
    script({0});
    EXPECT_FALSE(sweets().checkSideProductChance(withSide));
    EXPECT_EQ(engine::Random::next32(), 0u) << "no draw without a side product";
}

}  // namespace
