#pragma once
// The sweets catalog (211 sweets read from data/product.xml, the sweet with ID n in slot
// n - 1) and the shop window: the sweets on sale, their selling and the sold sweets whose
// picture is still on screen. Times are whole wall-clock seconds from the bridge's clock.
//
// The window's contents are mirrored in the store at every change: the list of IDs on sale
// and one record per 1-based window position ("produce:few;many"), so selling goes on across
// restarts.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "shop/Dessert.h"

class Combination;
class MatManager;
class RunState;
class VoiceManager;

class DessertManager {
public:
    static constexpr int MAX_DESSERTS = 211;
    static constexpr int SIDE_PRODUCT_CHANCE = 30;  // percent

    // What the sweets use, all owned by the main scene and outliving this catalog: the run's
    // money, window level and sold history; the ingredients (stocks, side products); the
    // recipe table the catalog fills; the voices (the running mission's factors).
    DessertManager(RunState& run, MatManager& mats, Combination& combination,
                   const VoiceManager& voices)
        : myRun(run), myMats(mats), myCombination(combination), myVoices(voices) {}
    DessertManager(const DessertManager&) = delete;
    DessertManager& operator=(const DessertManager&) = delete;

    // Called for a sweet that sells now and should show its sold animation on its picture
    // (which a sweet beyond the drawn window positions does not have), just before its sale.
    using SoldAnimation = std::function<void(Dessert&)>;

    // Catalog.
    void loadXMLData();
    int getCount() const { return myCount; }
    Dessert* getDessertByID(int id) const;  // slot id - 1; nullptr when empty
    std::string getName(int id) const;
    std::string getDesc(int id) const;
    std::string getHintDesc(int id) const;
    int getCookMethodID(int id) const;
    int getCostByID(int id) const;  // what one sale earns
    int getSideIDByID(int id) const;
    int getPriceByID(int id) const;
    // Every material is in stock at least as often as the recipe lists it.
    bool getAvailableToMake(int id) const;
    // One fresh draw: the sweet has a side product and wins the 30 % chance.
    bool checkSideProductChance(int id) const;

    // Shop window.
    void initDessertInStore();
    // The window has room for another sweet at its level.
    bool availableToCook() const;
    void addToStore(int id);
    void setSellingTime(Dessert* dessert) const;
    // The few-sweets time while the window holds fewer than the level's threshold, else the
    // many-sweets time; 0 for a position not on sale or a level outside 1..3.
    int getSellingTime(int position) const;
    // Takes the sweet out of the window without selling it; logs and does nothing for a
    // position beyond the sweets on sale.
    void removeStore(Dessert* dessert, int position);
    void clearAllSweetsInStock();

    // The window as it stands, to be put back after a reset: each sweet's ID and times as they
    // are in play, the list as held and each position's record as saved.
    struct WindowContents {
        struct Sweet {
            int myID = 0;
            int64_t myProduceTime = 0;
            int myFew = 0;
            int myMany = 0;
            std::string mySavedRecord;
        };
        std::string myStoreList;
        std::vector<Sweet> mySweets;
    };
    WindowContents getWindowContents() const;
    // Puts `contents` back into the emptied window: the same sweets at the same positions with
    // their produce and selling times, and the saved list and records as they were (one store
    // commit inside a frame or host event). Refused (false, nothing changed) while the window
    // holds sweets or when `contents` holds none. Tells the restocked callback.
    bool restoreWindow(const WindowContents& contents);
    // Called after the window got sweets back, for the shop window to draw them again.
    void setWindowRestockedCallback(std::function<void()> callback) {
        myWindowRestocked = std::move(callback);
    }
    // Marks the sweets whose time ran out while the game was away (no mission factor).
    void checkSellWhenBackFromBackground();
    // Destroys the sold sweets whose picture has finished animating (screen shown only).
    void update(float dt);
    int getNumInStore(int id) const;

    // The selling check, run every frame whether the window is shown or not: sells, from the
    // last position to the first, each sweet whose selling time (divided by the mission's
    // speed factor) has passed and each sweet marked sold while away. `playSoldAnimation` is
    // called for each sweet sold now while the window is shown, and for each away sale whose
    // sweet has a picture. Returns the number of sweets sold.
    int checkSelling(bool windowShown, const SoldAnimation& playSoldAnimation);
    // One sale: the sold history, the money (price with the mission's price factor) and the
    // removal from the window.
    void sellDessert(Dessert* dessert, int position);
    // The mission's factors for a sweet; 1.0 unless a running mission acts on it.
    float getRunningSellSpeedEffect(int id) const;
    float getRunningSellPriceEffect(int id) const;
    // The price of one sale with a factor: single precision, truncated toward zero, within
    // 0..INT_MAX.
    static int priceWithFactor(int price, float factor);
    // money + amount without overflow: saturates at the int limits.
    static int addMoney(int money, int amount);

    std::vector<engine::Ptr<Dessert>> myDessertInStoreManager;  // on sale, oldest first
    std::vector<engine::Ptr<Dessert>> myTrashManager;           // sold, picture still shown
    std::string myStoreList;  // IDs on sale in window order, joined by ","

private:
    struct LevelRule {
        int myThreshold;  // "few" while the window holds fewer sweets than this
        int myFewBase;
        int myFewSpread;
        int myManyBase;
        int myManySpread;
        int myStagger;  // seconds between sweets of one group of three
    };
    static const LevelRule* levelRule(int level);
    int currentLevel() const;
    static std::string recordText(const Dessert& dessert);
    void saveRecord(int position1, const std::string& record) const;
    void saveStoreList() const;
    Dessert* newSweetOnSale(int id) const;
    float missionFactor(int id, const char* effectType) const;
    void grantSideProduct(int id) const;

    RunState& myRun;
    MatManager& myMats;
    Combination& myCombination;
    const VoiceManager& myVoices;
    std::array<engine::Ptr<Dessert>, MAX_DESSERTS> myDesserts;
    int myCount = 0;
    std::function<void()> myWindowRestocked;
};
