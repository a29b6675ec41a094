// The shop window: adding, selling times, the selling check, sales, removal and the sweets
// that sold while the game was away.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "RulesTest.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "frame/DataManager.h"
#include "kitchen/Mat.h"
#include "kitchen/MatManager.h"
#include "office/Mission.h"
#include "office/VoiceManager.h"
#include "shop/Dessert.h"
#include "shop/DessertManager.h"
#include "town/StoreManager.h"

namespace {

// Drives the shop window with scripted random draws and a virtual clock, so selling times and
// sales can be worked out to the second. The fixture's add() queues the draws and adds a sweet,
// advance() moves the clock, and sellDue() runs the selling check and collects the IDs handed to
// the animation callback. The tests then compare the live window, the trash that holds sold sweets
// and the settings store that a restart reads back. Saved records are numbered by window position
// from 1, while the live window is indexed from 0. The last tests check money arithmetic without a
// scene.
constexpr uint32_t NO_SIDE_PRODUCT_DRAW = 99;

std::string loadText(const std::string& key, const std::string& fallback) {
    return DataManager::getInstance()->loadData(key, fallback);
}

int loadInt(const std::string& key, int fallback) {
    return DataManager::getInstance()->loadData(key, fallback);
}

// The record belongs to a place in the window, not to a sweet: window()[1] is stored under
// position 2, and its record moves down when an earlier sweet leaves.
std::string recordKey(int position1) {
    return "KEY_PRODUCT_PRODUCE_SAVED_TIME_" + std::to_string(position1);
}

class ShopWindow : public RulesTest {
protected:
    DessertManager& sweets() { return *scene().myDessertManager; }
    std::vector<engine::Ptr<Dessert>>& window() { return sweets().myDessertInStoreManager; }

    // Adds a sweet whose two selling times come from the given draws (and which wins no side
    // product).
    Dessert* add(int id, uint32_t fewDraw, uint32_t manyDraw) {
        // The draws are used in this order: few time, many time, then the side product. Queuing
        // the third for a sweet without a side product would leave it over for the next draw.
        script({fewDraw, manyDraw});
        if (sweets().getSideIDByID(id) != 0) {
            // 99 loses the side-product chance, which a draw of 30 already loses.
            script({NO_SIDE_PRODUCT_DRAW});
        }
        sweets().addToStore(id);
        return window().back().get();
    }
    int sellDue(bool shown = false) {
        return sweets().checkSelling(shown, [this](Dessert& d) { myAnimated.push_back(d.myID); });
    }
    void setLevel(int level) { scene().getRunState().myShowWindowLevel = level; }
    int soldCountOf(int id) const {
        int count = 0;
        for (int sold : myScene->getRunState().mySoldHistory) {
            count += sold == id ? 1 : 0;
        }
        return count;
    }
    // Makes mission `missionID` the running one, acting on `sweetID` with one effect.
    void runMission(int missionID, int sweetID, const std::string& effectType, float value) {
        VoiceManager& voices = *scene().myVoiceManager;
        Mission* mission = voices.getMissionByID(missionID);
        ASSERT_NE(mission, nullptr);
        // Overwrites the catalog's mission in memory with a single type, so the expected factor
        // does not depend on the catalog.
        mission->setMission(missionID, "test", {"text"}, {}, {std::to_string(sweetID)},
                            {effectType}, {value});
        int voiceID = 0;
        for (int v = 1; v <= VoiceManager::MAX_VOICES && voiceID == 0; ++v) {
            if (VoiceManager::missionIDOfVoice(v) == missionID) {
                voiceID = v;
            }
        }
        DataManager::getInstance()->saveData("KEY_BOOKRECIPE_GOT", 150);
        DataManager::getInstance()->saveData("KEY_TOOL_GOT", 12);
        // Draws count from 0 and voices from 1, so voice 8 needs draw 7.
        script({static_cast<uint32_t>(voiceID - 1), 0});  // the voice, then type 0 if drawn
        ASSERT_EQ(voices.getRandomVoice()->getID(), voiceID);
        // The type may not have been drawn, and a leftover 0 could then become the few time of the
        // next sweet.
        engine::Random::clearScript();
        ASSERT_EQ(voices.getRunningMission(), mission);
    }

    std::vector<int> myAnimated;
};

// The level sets a base and a span for each time, and the draw modulo the span is added. At level
// 1 the few time is 35 + draw % 10 and the many time 25 + draw % 15, so draws 9 and 14 give 44 and
// 39, and draws 10 and 15 wrap back to 35 and 25.
struct TimesCase {
    int level;
    uint32_t fewDraw, manyDraw;
    int few, many;
};

class SellingTimes : public ShopWindow, public ::testing::WithParamInterface<TimesCase> {};

TEST_P(SellingTimes, AreDrawnFewFirstThenManyByTheLevel) {
    const TimesCase& c = GetParam();
    setLevel(c.level);
    Dessert* dessert = Dessert::create();
    script({c.fewDraw, c.manyDraw});
    sweets().setSellingTime(dessert);
    EXPECT_EQ(dessert->mySellingTimeFew, c.few);
    EXPECT_EQ(dessert->mySellingTimeMany, c.many);
}

// Level 2 uses 25 + draw % 10 and 18 + draw % 12, level 3 uses 15 + draw % 15 and 8 + draw % 17.
// The draw 4000000003 is above INT_MAX and must stay unsigned: modulo 10 it gives 3 and modulo 15
// it gives 13, so both times are 38. Levels 0 and 4 lie outside the range and give 0 for both.
INSTANTIATE_TEST_SUITE_P(Levels, SellingTimes,
                         ::testing::Values(TimesCase{1, 0, 0, 35, 25}, TimesCase{1, 9, 14, 44, 39},
                                           TimesCase{1, 10, 15, 35, 25},
                                           TimesCase{1, 4000000003u, 4000000003u, 38, 38},
                                           TimesCase{2, 0, 0, 25, 18}, TimesCase{2, 9, 11, 34, 29},
                                           TimesCase{2, 10, 12, 25, 18}, TimesCase{3, 0, 0, 15, 8},
                                           TimesCase{3, 14, 16, 29, 24},
                                           TimesCase{3, 15, 17, 15, 8}, TimesCase{0, 5, 5, 0, 0},
                                           TimesCase{4, 5, 5, 0, 0}));

TEST_F(ShopWindow, FewSweetsSellAfterTheFewTimeAndAFullerWindowAfterTheManyTime) {
    const int start = now();
    add(11, 5, 5);  // 40 s with few sweets, 30 s with many
    advance(39);
    EXPECT_EQ(sellDue(), 0);
    // The due second itself counts: 39 s is too early, 40 s sells.
    advance(1);
    EXPECT_EQ(sellDue(), 1);
    EXPECT_EQ(scene().getRunState().mySoldHistory.front(), 11);
    EXPECT_EQ(now() - start, 40);
}

TEST_F(ShopWindow, FiveSweetsAtLevelOneSwitchToTheManyTime) {
    add(11, 5, 5);
    for (int id = 12; id <= 15; ++id) {
        add(id, 9, 14);
    }
    ASSERT_EQ(window().size(), 5u);
    // Five sweets count as many at level 1, so the first one's 30 s applies instead of its 40 s.
    EXPECT_EQ(sweets().getSellingTime(0), 30);
    advance(29);
    EXPECT_EQ(sellDue(), 0);
    advance(1);
    EXPECT_EQ(sellDue(), 1);
    EXPECT_EQ(scene().getRunState().mySoldHistory, std::vector<int>{11});
    // Four left: the few-sweets times count again.
    EXPECT_EQ(sweets().getSellingTime(0), window()[0]->mySellingTimeFew);
}

struct StaggerCase {
    int level;
    int step;
};

class Stagger : public ShopWindow, public ::testing::WithParamInterface<StaggerCase> {};

// After the first sweet, a start is worked out from an earlier sweet's start and not from the
// clock. At level 1 draw 3 gives 38 s, so with the first at T the next two start at T+15 and T+30,
// the fourth at T+38, the fifth at T+53 and the seventh at T+76.
TEST_P(Stagger, GroupsOfThreeStartOneStepApartAndAfterTheFirstOfTheGroupBefore) {
    setLevel(GetParam().level);
    Dessert* first = add(21, 3, 3);
    const int firstTime = first->myProduceTime;
    EXPECT_EQ(firstTime, now());
    advance(3600);  // the second is staggered from the first however long ago it came
    Dessert* second = add(22, 3, 3);
    Dessert* third = add(23, 3, 3);
    Dessert* fourth = add(24, 3, 3);
    Dessert* fifth = add(25, 3, 3);
    add(26, 3, 3);
    Dessert* seventh = add(27, 3, 3);
    EXPECT_EQ(second->myProduceTime, firstTime + GetParam().step);
    EXPECT_EQ(third->myProduceTime, firstTime + 2 * GetParam().step);
    EXPECT_EQ(fourth->myProduceTime, firstTime + first->mySellingTimeFew);
    EXPECT_EQ(fifth->myProduceTime, fourth->myProduceTime + GetParam().step);
    EXPECT_EQ(seventh->myProduceTime, fourth->myProduceTime + fourth->mySellingTimeFew);
    // The record reads start:few;many, at level 1 for example T+15, then 38 and 28.
    EXPECT_EQ(loadText(recordKey(2), "0"), std::to_string(second->myProduceTime) + ":" +
                                               std::to_string(second->mySellingTimeFew) + ";" +
                                               std::to_string(second->mySellingTimeMany));
    EXPECT_EQ(loadText("KEY_HOW_MANY_PRODUCT_IN_STORE", "-"), "21,22,23,24,25,26,27");
    // Long overdue: the first group sells at the next check.
    sellDue();
    EXPECT_EQ(soldCountOf(22), 1);
    EXPECT_EQ(soldCountOf(21), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, Stagger,
                         ::testing::Values(StaggerCase{1, 15}, StaggerCase{2, 12},
                                           StaggerCase{3, 10}));

// The side product is won when the third draw is below 30: 30 loses and 29 wins. A win adds one to
// the stock and saves it at once; the made mark is set in memory and in the store.
TEST_F(ShopWindow, AddingMarksTheSweetMadeAndMayGiveItsSideProductAtOnce) {
    int id = 0;
    for (int i = 1; i <= DessertManager::MAX_DESSERTS && id == 0; ++i) {
        if (sweets().getSideIDByID(i) != 0) {
            id = i;
        }
    }
    ASSERT_NE(id, 0);
    const int side = sweets().getSideIDByID(id);
    Mat* mat = scene().myMatManager->getMatByID(side);
    const int before = mat->getStock();
    script({0, 0, 30});  // times, then a lost 30 % chance
    sweets().addToStore(id);
    EXPECT_EQ(mat->getStock(), before);
    script({0, 0, 29});  // won
    sweets().addToStore(id);
    EXPECT_EQ(mat->getStock(), before + 1);
    EXPECT_EQ(mat->myHarvestFlag, 1);
    EXPECT_EQ(loadInt("KEY_ITEM_IN_INVENTORY_" + std::to_string(side), -1), before + 1);
    EXPECT_EQ(sweets().getDessertByID(id)->myMadeFlag, 1);
    EXPECT_EQ(loadInt("KEY_PRODUCT_MADE_FLAG_" + std::to_string(id), 0), 1);
}

// The third draw of 0 wins the side product. Receiving ingredient 70 also puts book 26 on sale
// within the same call, with no later store check.
TEST_F(ShopWindow, IngredientSeventyAsASideProductOpensItsBook) {
    sweets().getDessertByID(40)->mySideProduct = MatManager::MAT_70;
    ASSERT_EQ(scene().myStoreManager->getBookStatusByID(26), 0);
    script({0, 0, 0});
    sweets().addToStore(40);
    EXPECT_EQ(scene().myMatManager->getMatInStocks(MatManager::MAT_70), 1);
    EXPECT_EQ(scene().getRunState().myMat70Flag, 1);
    EXPECT_EQ(scene().myStoreManager->getBookStatusByID(26), 1);
}

// sellsAfter is the first whole second at which the sweet is due. A speed factor divides the 40 s:
// 2.0 gives 20, and 1.5 gives 26.67, so 26 s is too early and 27 s sells. A price factor
// multiplies and drops the fraction: 300 * 1.333 is 399.9 and earns 399.
struct FactorCase {
    const char* name;
    int mission;
    const char* effectType;
    float value;
    bool affected;
    int sellsAfter;  // seconds, for a 40 s sweet
    int earns;       // for a 300 sweet
};

class MissionFactors : public ShopWindow, public ::testing::WithParamInterface<FactorCase> {};

TEST_P(MissionFactors, ScaleTheSellingTimeAndThePrice) {
    const FactorCase& c = GetParam();
    sweets().getDessertByID(31)->myPrice = 300;
    // In the unaffected case the mission acts on sweet 32 while sweet 31 is sold, so both factors
    // stay 1.0.
    runMission(c.mission, c.affected ? 31 : 32, c.effectType, c.value);
    add(31, 5, 5);
    const int money = scene().getRunState().getMoney();
    advance(c.sellsAfter - 1);
    EXPECT_EQ(sellDue(), 0);
    advance(1);
    EXPECT_EQ(sellDue(), 1);
    EXPECT_EQ(scene().getRunState().getMoney() - money, c.earns);
    EXPECT_EQ(loadInt("KEY_MONEY", 0), scene().getRunState().getMoney());
}

INSTANTIATE_TEST_SUITE_P(
    Missions, MissionFactors,
    ::testing::Values(FactorCase{"SpeedHalves", 4, "speed", 2.0f, true, 20, 300},
                      FactorCase{"PriceTimesOneAndAHalf", 4, "price", 1.5f, true, 40, 450},
                      FactorCase{"PriceTruncated", 5, "price", 1.333f, true, 40, 399},
                      FactorCase{"OtherSweetUnaffected", 4, "speed", 2.0f, false, 40, 300},
                      FactorCase{"UnknownEffect", 6, "colour", 2.0f, true, 40, 300},
                      FactorCase{"MissionThirtyActsOnBoth", 30, "speed", 1.5f, true, 27, 450}),
    [](const ::testing::TestParamInfo<FactorCase>& param) { return param.param.name; });

// Every catalog mission, drawn through its first voice: the affected sweets get the value for
// the mission's effect and 1.0 for the other; mission 30 gives its value to both.
class CatalogMissionFactors : public ShopWindow, public ::testing::WithParamInterface<int> {};

TEST_P(CatalogMissionFactors, FollowTheMissionsEffectType) {
    const int missionID = GetParam();
    VoiceManager& voices = *scene().myVoiceManager;
    const Mission* mission = voices.getMissionByID(missionID);
    ASSERT_NE(mission, nullptr);
    int voiceID = 0;
    // Runs downward and keeps overwriting, so the lowest matching voice is left at the end.
    for (int v = VoiceManager::MAX_VOICES; v >= 1; --v) {
        voiceID = VoiceManager::missionIDOfVoice(v) == missionID ? v : voiceID;
    }
    DataManager::getInstance()->saveData("KEY_BOOKRECIPE_GOT", 150);
    DataManager::getInstance()->saveData("KEY_TOOL_GOT", 12);
    const int types = static_cast<int>(mission->getSweetsNums().size());
    for (int type = 0; type < types; ++type) {
        script({static_cast<uint32_t>(voiceID - 1), static_cast<uint32_t>(type)});
        ASSERT_EQ(voices.getRandomVoice()->getID(), voiceID);
        engine::Random::clearScript();
        ASSERT_EQ(voices.getCurrentMissionType(), type);
        ASSERT_FALSE(mission->getSweetsNums()[static_cast<size_t>(type)].empty());
        const int sweet = mission->getSweetsNums()[static_cast<size_t>(type)].front();
        const float value = mission->getEffectValue(type);
        const bool speed = mission->getEffectType(type) == "speed" || missionID == 30;
        const bool price = mission->getEffectType(type) == "price" || missionID == 30;
        EXPECT_FLOAT_EQ(sweets().getRunningSellSpeedEffect(sweet), speed ? value : 1.0f);
        EXPECT_FLOAT_EQ(sweets().getRunningSellPriceEffect(sweet), price ? value : 1.0f);
        script({0});  // a plain voice in between, so the same voice can be drawn again
        voices.getRandomVoice();
        EXPECT_FLOAT_EQ(sweets().getRunningSellSpeedEffect(sweet), 1.0f);
    }
}

// Range leaves out its end, so this covers missions 1 to 30.
INSTANTIATE_TEST_SUITE_P(Missions, CatalogMissionFactors, ::testing::Range(1, 31));

TEST_F(ShopWindow, APlainVoiceEndsTheMissionsFactors) {
    runMission(4, 31, "speed", 2.0f);
    EXPECT_FLOAT_EQ(sweets().getRunningSellSpeedEffect(31), 2.0f);
    script({0});  // voice 1, a plain remark
    scene().myVoiceManager->getRandomVoice();
    EXPECT_FLOAT_EQ(sweets().getRunningSellSpeedEffect(31), 1.0f);
    EXPECT_FLOAT_EQ(sweets().getRunningSellPriceEffect(31), 1.0f);
}

TEST_F(ShopWindow, SellingInTheMiddleShiftsTheLaterRecords) {
    add(41, 0, 0);
    add(42, 1, 1);
    add(43, 2, 2);
    add(44, 3, 3);
    const std::string third = loadText(recordKey(3), "");
    const std::string fourth = loadText(recordKey(4), "");
    ASSERT_NE(third, "0");
    // Position 1 is the second sweet, whose record is number 2. Records 3 and 4 move down to 2 and
    // 3, and the freed record 4 is set to "0".
    sweets().sellDessert(window()[1].get(), 1);
    EXPECT_EQ(loadText("KEY_HOW_MANY_PRODUCT_IN_STORE", ""), "41,43,44");
    EXPECT_EQ(sweets().myStoreList, "41,43,44");
    EXPECT_EQ(loadText(recordKey(2), ""), third);
    EXPECT_EQ(loadText(recordKey(3), ""), fourth);
    EXPECT_EQ(loadText(recordKey(4), ""), "0");
    ASSERT_EQ(window().size(), 3u);
    EXPECT_EQ(window()[1]->myID, 43);
    ASSERT_EQ(sweets().myTrashManager.size(), 1u);
    EXPECT_EQ(sweets().myTrashManager[0]->myID, 42);
    EXPECT_TRUE(sweets().myTrashManager[0]->mySoldFlag);

    // A restart rebuilds exactly what is left.
    const int produce = window()[2]->myProduceTime;
    restartScene();
    ASSERT_EQ(window().size(), 3u);
    EXPECT_EQ(window()[2]->myID, 44);
    EXPECT_EQ(window()[2]->myProduceTime, produce);
    EXPECT_EQ(window()[2]->mySellingTimeFew, 38);
    EXPECT_EQ(window()[2]->mySellingTimeMany, 28);
}

// An empty window is saved as a dash but kept in memory as empty text. After the restart the dash
// must not be read as an entry, or the next add would give a list starting with it.
TEST_F(ShopWindow, SellingTheOnlySweetLeavesTheDashList) {
    add(41, 0, 0);
    sweets().sellDessert(window()[0].get(), 0);
    EXPECT_EQ(loadText("KEY_HOW_MANY_PRODUCT_IN_STORE", ""), "-");
    EXPECT_EQ(sweets().myStoreList, "");
    EXPECT_EQ(loadText(recordKey(1), ""), "0");
    restartScene();
    EXPECT_TRUE(window().empty());
    add(42, 0, 0);
    EXPECT_EQ(sweets().myStoreList, "42");
}

// The load stops at 60, the capacity of level 3, although this game is at level 1. The shortened
// list is written back too, so the store and the window agree after the load.
TEST_F(ShopWindow, ASavedListLongerThanTheFullestWindowLoadsOnlyWhatTheWindowHolds) {
    std::string list;
    for (int i = 0; i < 5000; ++i) {
        // Cycles through 41, 42 and 43, so index 59 holds 43. With two digits and a comma each, 60
        // entries take 60 * 3 - 1 = 179 characters, as the last has no comma.
        list += (list.empty() ? "" : ",") + std::to_string(41 + i % 3);
    }
    DataManager::getInstance()->saveData("KEY_HOW_MANY_PRODUCT_IN_STORE", list);
    engine::Log::clearRecent();
    restartScene();
    ASSERT_EQ(window().size(), 60u);
    EXPECT_EQ(window()[59]->myID, 41 + 59 % 3);
    EXPECT_EQ(sweets().myStoreList, list.substr(0, 60 * 3 - 1));
    EXPECT_EQ(loadText("KEY_HOW_MANY_PRODUCT_IN_STORE", ""), sweets().myStoreList);
    int told = 0;
    for (const std::string& line : engine::Log::recent()) {
        told += line.find("the rest are dropped") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(told, 1);
}

// With one sweet the only valid position is 0, so position 1 is refused even though the pointer
// itself is valid.
TEST_F(ShopWindow, RemovingBeyondTheWindowLogsAndChangesNothing) {
    add(41, 0, 0);
    Dessert* dessert = window()[0].get();
    sweets().removeStore(dessert, 1);
    EXPECT_TRUE(
        engine::Log::recentContains("TESTing !!!!!!!!! WHY i >= myDessertInStoreManager.size()?"));
    EXPECT_EQ(window().size(), 1u);
    EXPECT_EQ(sweets().myStoreList, "41");
    EXPECT_TRUE(sweets().myTrashManager.empty());
}

// The history keeps nine sales, newest first, so the tenth pushes out sweet 101. In the store the
// first key holds the count and the numbered keys start at 1 with the newest sale.
TEST_F(ShopWindow, TheTenthSaleDropsTheOldestHistoryEntry) {
    for (int id = 101; id <= 110; ++id) {
        add(id, 0, 0);
        sweets().sellDessert(window().back().get(), static_cast<int>(window().size()) - 1);
    }
    const std::vector<int> expected = {110, 109, 108, 107, 106, 105, 104, 103, 102};
    EXPECT_EQ(scene().getRunState().mySoldHistory, expected);
    EXPECT_EQ(loadInt("KEY_SOLD_HISTORY", 0), 9);
    EXPECT_EQ(loadInt("KEY_SOLD_HISTORY_1", 0), 110);
    EXPECT_EQ(loadInt("KEY_SOLD_HISTORY_9", 0), 102);
    restartScene();
    EXPECT_EQ(scene().getRunState().mySoldHistory, expected);
}

// The parameter chooses who makes the sales: true for the window screen, false for the selling
// check. Both ways must end with the same money and history.
class AwayForADay : public ShopWindow, public ::testing::WithParamInterface<bool> {
protected:
    // Adds up what the window will earn, then waits far past the last due time. Six sales fit into
    // the nine-entry history, so each can be counted.
    void fillAndLeave() {
        for (int id = 51; id <= 56; ++id) {
            add(id, 0, 0);
            myExpected += sweets().getCostByID(id);
        }
        myExpected += scene().getRunState().getMoney();
        advance(24 * 3600);
    }
    // The window screen's show: sells every marked sweet at its own position.
    void showWindow() {
        // Goes from the back because each sale removes its entry and moves the later ones down;
        // going forward would skip the sweet after each sale.
        for (int p = static_cast<int>(window().size()) - 1; p >= 0; --p) {
            Dessert* dessert = window()[static_cast<size_t>(p)].get();
            if (dessert->mySoldWhileAway) {
                dessert->mySoldFlag = true;
                sweets().sellDessert(dessert, p);
            }
        }
    }
    void expectEachSoldOnce() {
        EXPECT_TRUE(window().empty());
        EXPECT_EQ(scene().getRunState().getMoney(), myExpected);
        for (int id = 51; id <= 56; ++id) {
            EXPECT_EQ(soldCountOf(id), 1) << id;
        }
        EXPECT_EQ(sellDue(true), 0);
        EXPECT_EQ(scene().getRunState().getMoney(), myExpected);
    }
    int myExpected = 0;
};

// Start-up only marks the overdue sweets; they stay in the window unsold and unpaid until the
// check or the screen sells them.
TEST_P(AwayForADay, ARestartSellsEverySweetExactlyOnce) {
    fillAndLeave();
    restartScene();
    ASSERT_EQ(window().size(), 6u);
    for (const auto& dessert : window()) {
        EXPECT_TRUE(dessert->mySoldWhileAway) << dessert->myID;
        EXPECT_FALSE(dessert->mySoldFlag);
    }
    if (GetParam()) {
        showWindow();
    } else {
        EXPECT_EQ(sellDue(), 6);
    }
    expectEachSoldOnce();
}

TEST_P(AwayForADay, AReturnFromTheBackgroundSellsEverySweetExactlyOnce) {
    fillAndLeave();
    sweets().checkSellWhenBackFromBackground();
    for (const auto& dessert : window()) {
        EXPECT_TRUE(dessert->mySoldWhileAway);
    }
    if (GetParam()) {
        showWindow();
    } else {
        EXPECT_EQ(sellDue(), 6);
    }
    expectEachSoldOnce();
}

INSTANTIATE_TEST_SUITE_P(WindowShownOrNot, AwayForADay, ::testing::Bool());

// At 36 s the first sweet is past its 35 s. The second starts at 15 and needs 44, so it is due at
// 59 and stays unmarked.
TEST_F(ShopWindow, OnlySweetsPastTheirTimeAreMarkedOnReturn) {
    add(61, 0, 0);  // 35 s
    add(62, 9, 9);  // 44 s, starts 15 s later
    advance(36);
    sweets().checkSellWhenBackFromBackground();
    EXPECT_TRUE(window()[0]->mySoldWhileAway);
    EXPECT_FALSE(window()[1]->mySoldWhileAway);
}

// The second sweet starts 15 s after the first and is due at 15 + 35 = 50 s. The first is sold at
// 35 s with the window hidden, so only 62 reaches the callback.
TEST_F(ShopWindow, TheSoldAnimationPlaysOnlyWhileTheWindowIsShown) {
    add(61, 0, 0);
    add(62, 0, 0);
    advance(35);
    EXPECT_EQ(sellDue(false), 1);
    EXPECT_TRUE(myAnimated.empty());
    advance(15);
    EXPECT_EQ(sellDue(true), 1);
    EXPECT_EQ(myAnimated, std::vector<int>{62});
    EXPECT_EQ(scene().getRunState().mySoldHistory, (std::vector<int>{62, 61}));
}

// The check walks from the back, so 63 is sold first. As the history puts the newest sale in
// front, it reads 61, 62, 63.
TEST_F(ShopWindow, LaterSweetsAreCheckedFirst) {
    add(61, 0, 0);
    add(62, 0, 0);
    add(63, 0, 0);
    advance(3600);
    EXPECT_EQ(sellDue(), 3);
    EXPECT_EQ(scene().getRunState().mySoldHistory, (std::vector<int>{61, 62, 63}));
}

// At level 3 a window of five sweets still counts as few; the start-up marking must use the
// saved level, not the level a new game starts with.
TEST_F(ShopWindow, StartUpMarksWithTheSavedWindowLevel) {
    DataManager::getInstance()->saveData("KEY_SHOW_WINDOW_FLAG_2", 1);
    restartScene();
    ASSERT_EQ(scene().getRunState().myShowWindowLevel, 3);
    for (int id = 61; id <= 65; ++id) {
        add(id, 14, 0);  // 29 s with few sweets, 8 s with many
    }
    const int fifthStart = window()[4]->myProduceTime;
    // The starts are T, T+10, T+20, T+29 and T+39, so the clock moves to T+48. If five counted as
    // many, the fifth sweet's 9 s would exceed its 8 s and it would be marked too early.
    advance(fifthStart + 9 - now());
    restartScene();
    ASSERT_EQ(window().size(), 5u);
    EXPECT_TRUE(window()[0]->mySoldWhileAway);
    EXPECT_FALSE(window()[4]->mySoldWhileAway) << "9 s of 29 have passed";
}

// A nonzero value in the older keys replaces the time from the record, and a zero leaves it:
// position 2 gets 100 for few and keeps 30 for many. The older key is reset to 0 after reading, so
// it acts only once.
TEST_F(ShopWindow, StartUpReadsLegacyTimesAndThenClearsThem) {
    DataManager* data = DataManager::getInstance();
    data->saveData("KEY_HOW_MANY_PRODUCT_IN_STORE", std::string("7,8,9"));
    data->saveData(recordKey(1), std::to_string(now()) + ":40;30");
    data->saveData(recordKey(2), std::to_string(now()) + ":40;30");
    data->saveData(recordKey(3), std::string("garbage"));
    data->saveData("KEY_PRODUCT_S_S_L_o_2", 100);
    data->saveData("KEY_PRODUCT_S_S_L_t_2", 0);
    restartScene();
    ASSERT_EQ(window().size(), 3u);
    EXPECT_EQ(window()[0]->mySellingTimeFew, 40);
    EXPECT_EQ(window()[0]->mySellingTimeMany, 30);
    EXPECT_EQ(window()[1]->mySellingTimeFew, 100);
    EXPECT_EQ(window()[1]->mySellingTimeMany, 30);
    EXPECT_EQ(loadInt("KEY_PRODUCT_S_S_L_o_2", -1), 0);
    EXPECT_EQ(window()[2]->myProduceTime, 0);
    EXPECT_EQ(window()[2]->mySellingTimeFew, 0);
    EXPECT_TRUE(window()[2]->mySoldWhileAway) << "an unreadable record sells at once";
    EXPECT_FALSE(window()[0]->mySoldWhileAway);
    EXPECT_EQ(window()[0]->myName, sweets().getName(7));
    EXPECT_EQ(sellDue(), 1);
    EXPECT_EQ(scene().getRunState().mySoldHistory, std::vector<int>{9});
}

// Cleared sweets go to the trash like sold ones, but no money is paid and no history entry is
// written. The four position records are reset as well, or a later load could read old times.
TEST_F(ShopWindow, ClearingTheWindowSellsNothing) {
    for (int id = 71; id <= 74; ++id) {
        add(id, 0, 0);
    }
    const int money = scene().getRunState().getMoney();
    sweets().clearAllSweetsInStock();
    EXPECT_TRUE(window().empty());
    EXPECT_EQ(sweets().myTrashManager.size(), 4u);
    EXPECT_EQ(scene().getRunState().getMoney(), money);
    EXPECT_TRUE(scene().getRunState().mySoldHistory.empty());
    EXPECT_EQ(loadText("KEY_HOW_MANY_PRODUCT_IN_STORE", ""), "-");
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(loadText(recordKey(k), ""), "0") << k;
    }
}

TEST_F(ShopWindow, CountsSweetsOfAnIDOnSale) {
    add(81, 0, 0);
    add(82, 0, 0);
    add(81, 0, 0);
    EXPECT_EQ(sweets().getNumInStore(81), 2);
    EXPECT_EQ(sweets().getNumInStore(82), 1);
    EXPECT_EQ(sweets().getNumInStore(83), 0);
}

TEST_F(ShopWindow, ASweetsPictureIsTaggedWithItsID) {
    Dessert* dessert = add(12, 0, 0);
    engine::Sprite* sprite = dessert->createSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTag(), 12);
    EXPECT_EQ(dessert->mySprite, sprite);
    const Mat* mat = scene().myMatManager->getMatByID(7);
    EXPECT_EQ(mat->createSprite()->getTag(), 7);
    engine::AutoreleasePool::getInstance().drain();
}

// update() looks at the sweets in the trash: one with a picture and no running actions is disposed
// of, one with a running action waits, and one without a picture stays.
TEST_F(ShopWindow, SoldSweetsAreDisposedOnceTheirPictureStopsAnimating) {
    engine::Ptr<engine::Node> screen(engine::Node::create());
    Dessert* animated = add(12, 0, 0);
    screen->addChild(animated->createSprite());
    Dessert* still = add(13, 0, 0);
    screen->addChild(still->createSprite());
    add(14, 0, 0);  // no picture
    advance(3600);
    EXPECT_EQ(sellDue(true), 3);
    EXPECT_EQ(myAnimated, (std::vector<int>{14, 13, 12}));
    // Keeps the sweet alive after the trash lets go of it, so its cleared mySprite can still be
    // read below.
    engine::Ptr<Dessert> keepAnimated(animated);
    animated->mySprite->runAction(engine::DelayTime::create(1.0f));
    ASSERT_GT(animated->mySprite->getNumberOfRunningActions(), 0u);
    ASSERT_EQ(sweets().myTrashManager.size(), 3u);

    sweets().update(1.0f / 60);
    EXPECT_EQ(screen->getChildrenCount(), 1u) << "the still picture is removed";
    ASSERT_EQ(sweets().myTrashManager.size(), 2u) << "a sweet without a picture stays";
    EXPECT_EQ(sweets().myTrashManager[0]->myID, 14);
    EXPECT_EQ(sweets().myTrashManager[1]->myID, 12);

    animated->mySprite->stopAllActions();
    sweets().update(1.0f / 60);
    EXPECT_EQ(screen->getChildrenCount(), 0u);
    ASSERT_EQ(sweets().myTrashManager.size(), 1u);
    EXPECT_EQ(sweets().myTrashManager[0]->myID, 14);
    EXPECT_EQ(keepAnimated->mySprite, nullptr);
    keepAnimated.reset();
    engine::AutoreleasePool::getInstance().drain();
}

// For a sweet marked as sold while away, the callback depends on its picture and not on the shown
// argument: both are sold here with false, but only 12 is passed on.
TEST_F(ShopWindow, AnAwaySaleAnimatesOnlyASweetWithAPicture) {
    engine::Ptr<engine::Node> screen(engine::Node::create());
    Dessert* pictured = add(12, 0, 0);
    screen->addChild(pictured->createSprite());
    add(13, 0, 0);
    advance(3600);
    sweets().checkSellWhenBackFromBackground();
    EXPECT_EQ(sellDue(false), 2);
    EXPECT_EQ(myAnimated, std::vector<int>{12});
    sweets().clearAllSweetsInStock();
    // The pictures go with the screen, so the sweets in the trash must drop their pointers before
    // anything uses them again.
    screen->removeAllChildren();
    for (auto& dessert : sweets().myTrashManager) {
        dessert->mySprite = nullptr;
    }
    engine::AutoreleasePool::getInstance().drain();
}

struct CapacityCase {
    int level;
    int capacity;
};

class WindowCapacity : public ShopWindow, public ::testing::WithParamInterface<CapacityCase> {};

TEST_P(WindowCapacity, RoomUntilTheLevelsCapacity) {
    setLevel(GetParam().level);
    for (int i = 0; i < GetParam().capacity; ++i) {
        ASSERT_TRUE(scene().availableToCook()) << i;
        add(90, 0, 0);
    }
    EXPECT_FALSE(scene().availableToCook());
}

INSTANTIATE_TEST_SUITE_P(Levels, WindowCapacity,
                         ::testing::Values(CapacityCase{1, 20}, CapacityCase{2, 40},
                                           CapacityCase{3, 60}));

// A float holds whole numbers exactly only up to 2^24, so 16777217 would turn into 16777216 if the
// sum passed through one. Money is therefore added as integers: 16777217 + 301 = 16777518.
TEST_F(ShopWindow, MoneyAboveTwoToTheTwentyFourGainsExactlyThePrice) {
    sweets().getDessertByID(91)->myPrice = 301;
    const int rich = (1 << 24) + 1;
    scene().getRunState().setMoney(rich);
    add(91, 0, 0);
    sweets().sellDessert(window()[0].get(), 0);
    EXPECT_EQ(scene().getRunState().getMoney(), rich + 301);
    EXPECT_EQ(loadInt("KEY_MONEY", 0), rich + 301);

    // 100 below the limit plus 301 would overflow by 201, so the total stops at INT_MAX.
    scene().getRunState().setMoney(INT_MAX - 100);
    add(91, 0, 0);
    sweets().sellDessert(window()[0].get(), 0);
    EXPECT_EQ(scene().getRunState().getMoney(), INT_MAX) << "saturates instead of wrapping";
}

struct PriceCase {
    int price;
    float factor;
    int expected;
};

class PriceWithFactor : public ::testing::TestWithParam<PriceCase> {};

// The price is converted to float before multiplying: 333 * 1.5 = 499.5 gives 499, and 16777217 is
// already rounded to 16777216. Results too large for an int stop at INT_MAX, and a negative factor
// gives 0.
TEST_P(PriceWithFactor, IsSinglePrecisionTruncatedTowardZero) {
    EXPECT_EQ(DessertManager::priceWithFactor(GetParam().price, GetParam().factor),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PriceWithFactor,
    ::testing::Values(PriceCase{300, 1.0f, 300}, PriceCase{300, 1.5f, 450},
                      PriceCase{333, 1.5f, 499}, PriceCase{7, 0.1f, 0}, PriceCase{1, 0.99f, 0},
                      PriceCase{16777217, 1.0f, 16777216},  // the float of the price
                      PriceCase{0, 2.0f, 0}, PriceCase{INT_MAX, 2.0f, INT_MAX},
                      PriceCase{100, -1.0f, 0}));

TEST(AddMoney, SaturatesAtTheIntLimits) {
    EXPECT_EQ(DessertManager::addMoney(16777217, 1), 16777218);
    EXPECT_EQ(DessertManager::addMoney(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(DessertManager::addMoney(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(DessertManager::addMoney(-5, 3), -2);
}

}  // namespace
