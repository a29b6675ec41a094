/*
 * Keeps the run's shared values in memory and writes changes through DataManager and NumberedList.
 * load and loadHistories fill the members from the save; after that, setMoney and the record
 * methods change memory and save together. The sale countdown lives in memory only, whereas the
 * visit count is read from the save each time.
 */
#include "shop/RunState.h"

#include <algorithm>

#include "frame/DataManager.h"
#include "frame/NumberedList.h"
#include "kitchen/KitchenKeys.h"
#include "office/Debt.h"
#include "office/OfficeKeys.h"
#include "shop/ShopKeys.h"
#include "town/TownKeys.h"

void RunState::load() {
    DataManager* data = DataManager::getInstance();
    // Has to come before the money is read: when the clamp reports true, setMoney saves 0, and the
    // load below then picks up that 0 instead of the old amount.
    if (Debt::clampSaved()) {
        setMoney(0);
    }
    myMoney = data->loadData(ShopKeys::MONEY, START_MONEY);
    myBuyFirstBook = data->loadData(TownKeys::BUY_FIRST_BOOK, 0);
    // The slots are packed: indexes 0, 1 and 2 stand for methods 1, 4 and 5.
    myCookMethodFlags[0] = data->loadData(KitchenKeys::cookMethodFlag(1), 0);
    myCookMethodFlags[1] = data->loadData(KitchenKeys::cookMethodFlag(4), 0);
    myCookMethodFlags[2] = data->loadData(KitchenKeys::cookMethodFlag(5), 0);
    myFarmTutorialDone = data->loadData(ShopKeys::tutorialFlag(8), 0);
    myMat70Flag = data->loadData(KitchenKeys::MAT_70_FLAG, 0);
    myRecipeStatusCount = data->loadData(KitchenKeys::RECIPE_STATUS_COUNT, 0);
    // The level must be known before the shop window is rebuilt: marking the sweets that sold
    // while the game was closed compares the window's size with the level's threshold.
    if (data->loadData(ShopKeys::WINDOW_LEVEL_2, 0) == 1) {
        myShowWindowLevel = 2;
    }
    // Tested after level 2 so that the higher level wins when both flags are saved.
    if (data->loadData(ShopKeys::WINDOW_LEVEL_3, 0) == 1) {
        myShowWindowLevel = 3;
    }
}

void RunState::loadHistories() {
    mySoldHistory = NumberedList::load(ShopKeys::SOLD_HISTORY);
    myVoiceHistory = NumberedList::load(OfficeKeys::VOICE_HISTORY);
    // The mission types are read with the voice history's count, so the two lists pair up index by
    // index.
    myMissionTypes = NumberedList::loadEntries(OfficeKeys::MISSION_TYPES,
                                               NumberedList::count(OfficeKeys::VOICE_HISTORY));
}

void RunState::setMoney(int money) {
    myMoney = money;
    DataManager::getInstance()->saveData(ShopKeys::MONEY, money);
}

int RunState::getWindowCapacity(int level) {
    switch (level) {
        case 1:
            return 20;
        case 2:
            return 40;
        case 3:
            return 60;
        default:
            return 0;
    }
}

void RunState::recordSale(int sweetID) {
    mySoldHistory.insert(mySoldHistory.begin(), sweetID);
    // Each call adds one sweet, so dropping one is enough to hold a list of 9 at 9.
    if (static_cast<int>(mySoldHistory.size()) > SOLD_HISTORY_MAX) {
        mySoldHistory.pop_back();
    }
    NumberedList::save(ShopKeys::SOLD_HISTORY, mySoldHistory);
}

// Both lists grow at the front together, which keeps a voice and its type at the same index. The
// loops also trim a list that was loaded too long.
void RunState::recordMissionVoice(int voiceID, int missionType) {
    myVoiceHistory.insert(myVoiceHistory.begin(), voiceID);
    myMissionTypes.insert(myMissionTypes.begin(), missionType);
    while (static_cast<int>(myVoiceHistory.size()) > VOICE_HISTORY_MAX) {
        myVoiceHistory.pop_back();
    }
    while (static_cast<int>(myMissionTypes.size()) > VOICE_HISTORY_MAX) {
        myMissionTypes.pop_back();
    }
    // A mission type is saved only beside a voice entry.
    const size_t typed = std::min(myMissionTypes.size(), myVoiceHistory.size());
    NumberedList::saveEntries(
        OfficeKeys::MISSION_TYPES,
        std::vector<int>(myMissionTypes.begin(),
                         myMissionTypes.begin() + static_cast<std::ptrdiff_t>(typed)));
    NumberedList::save(OfficeKeys::VOICE_HISTORY, myVoiceHistory);
}

void RunState::startSaleTime(int kind) {
    mySaleKind = kind;
    mySaleTimeLeft = SALE_SECONDS;
    setSaleFlag(true);
}

// The frame that uses up the time still returns false; the next call ends the sale. With 0.01 left
// and dt 0.016 the time becomes -0.006, and the following call clears the flag and returns true.
// mySaleKind keeps its value afterwards.
bool RunState::countSaleDown(float dt) {
    if (!myInSaleTime) {
        return false;
    }
    if (mySaleTimeLeft > 0.0f) {
        mySaleTimeLeft -= dt;
        return false;
    }
    setSaleFlag(false);
    return true;
}

void RunState::visitStore() {
    DataManager* data = DataManager::getInstance();
    data->saveData(TownKeys::VISIT_STORE_TIME, data->loadData(TownKeys::VISIT_STORE_TIME, 0) + 1);
}

int RunState::getVisitStoreTime() const {
    return DataManager::getInstance()->loadData(TownKeys::VISIT_STORE_TIME, 0);
}
