#pragma once
// The state of one run that the rules and the screens share: the money (and the one place
// that saves it), the shop window level, the recent histories, the flags that several rooms
// read, the running town sale and the street-visit counter. Plain data: the main scene owns
// one for the whole run and hands it by reference to the managers and screens that use it;
// nothing here knows a scene, a screen or a manager.
//
// The debt keeps its own owner (office/Debt); `load()` applies its start-up guard because
// that guard resets the money.

#include <array>
#include <vector>

class RunState {
public:
    static constexpr int START_MONEY = 2000;
    static constexpr int SOLD_HISTORY_MAX = 9;
    static constexpr int VOICE_HISTORY_MAX = 8;
    static constexpr float SALE_SECONDS = 300.0f;

    // The debt guard, then the saved members and the window level. The histories are loaded
    // apart (`loadHistories`), once the catalogs exist.
    void load();
    void loadHistories();

    int getMoney() const { return myMoney; }
    // Sets and saves the money.
    void setMoney(int money);

    // The sweets the shop window holds at a level (0 outside 1..3), and at the current one.
    static int getWindowCapacity(int level);
    int windowCapacity() const { return getWindowCapacity(myShowWindowLevel); }

    // Puts a sold sweet at the front of the sold history (at most SOLD_HISTORY_MAX kept) and
    // saves the list.
    void recordSale(int sweetID);
    // Puts a mission voice and its mission type at the front of their histories (at most
    // VOICE_HISTORY_MAX each) and saves both.
    void recordMissionVoice(int voiceID, int missionType);

    bool isInSaleTime() const { return myInSaleTime; }
    void setSaleFlag(bool inSale) { myInSaleTime = inSale; }
    // A SALE_SECONDS discount sale in the store of that kind.
    void startSaleTime(int kind);
    // Counts a running sale down by the frame's seconds; true on the frame it ends (the
    // sale flag is then cleared).
    bool countSaleDown(float dt);

    // The saved count of street visits, and one more.
    void visitStore();
    int getVisitStoreTime() const;

    int myMoney = START_MONEY;
    int myShowWindowLevel = 1;
    std::vector<int> mySoldHistory;   // sweet IDs, newest first
    std::vector<int> myVoiceHistory;  // mission voice IDs, newest first
    std::vector<int> myMissionTypes;  // the mission type drawn with each voice-history entry
    bool myShareForSale = false;      // the last share was started from a town store
    int myBuyFirstBook = 0;
    std::array<int, 3> myCookMethodFlags = {0, 0, 0};  // methods 1, 4 and 5 bought
    int myFarmTutorialDone = 0;
    int myMat70Flag = 0;
    int myRecipeStatusCount = 0;
    int mySaleKind = -1;  // the store kind of the running (or last) discount sale
    bool myInSaleTime = false;
    float mySaleTimeLeft = 0.0f;  // frame seconds
};
