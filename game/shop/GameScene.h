#pragma once
// The main scene: the one owner of the game state for the whole run (money, the catalogs and
// managers, the shop window level, the histories and the flags the rules share). This holds
// the rule-side members only; the screens, the footer and the per-frame driving join it when
// the screens exist. Reached through getInstance() while one exists.

#include <array>
#include <memory>
#include <vector>

class Combination;
class DessertManager;
class MatManager;
class StoreManager;
class VoiceManager;

class GameScene {
public:
    static constexpr int START_MONEY = 2000;
    static constexpr int SOLD_HISTORY_MAX = 9;
    static constexpr int VOICE_HISTORY_MAX = 8;

    // The scene that is running, or nullptr before one is made and after it is destroyed.
    static GameScene* getInstance();

    GameScene();
    ~GameScene();
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    // Loads the saved members and the window level, builds the catalogs in their fixed order
    // (recipes, ingredients, sweets and shop window, store, voices), then loads the histories.
    // Needs the asset search paths and the store in place.
    bool init();

    int getMoney() const { return myMoney; }
    // Sets and saves the money.
    void setMoney(int money);
    // The shop window has room for another sweet at its level.
    bool availableToCook() const;
    static int getWindowCapacity(int level);

    // Re-checks which books or tools are on sale (after a purchase or ingredient 70).
    void updateBookListInStore();
    void updateToolListInStore();
    // Refreshes the kitchen's method picker after a method was unlocked; the kitchen screen
    // hooks in here, the flags themselves are already set.
    void checkCookMenuAvailability();
    // Raises a farm area: saves the area's level and opens the level's plot, growing.
    void setFarmLevel(int area, int level);

    std::unique_ptr<StoreManager> myStoreManager;
    std::unique_ptr<MatManager> myMatManager;
    std::unique_ptr<DessertManager> myDessertManager;
    std::unique_ptr<Combination> myCombination;
    std::unique_ptr<VoiceManager> myVoiceManager;
    int myShowWindowLevel = 1;
    std::vector<int> mySoldHistory;   // sweet IDs, newest first
    std::vector<int> myVoiceHistory;  // mission voice IDs, newest first
    std::vector<int> myMissionTypes;  // the mission type drawn with each voice-history entry
    std::array<int, 3> myCookMethodFlags = {0, 0, 0};  // methods 1, 4 and 5 bought
    int myMat70Flag = 0;
    int myMoney = START_MONEY;

private:
    void loadHistories();
};
