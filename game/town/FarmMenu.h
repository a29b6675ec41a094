#pragma once
// The farm: five areas of up to three plots that grow ingredients over wall-clock time and
// are harvested with a tap on a large farm picture the player drags around.
//
// Contract with the main scene:
// - `create()` builds the farm once; it is kept for the rest of the run.
// - `update(dt)` must be called every frame whether the farm is shown or not: growth runs on
//   the host clock (whole seconds, `CommonFunction::getCurrentTime`) and turns plots ready
//   also while hidden. The screen upkeep (picture range, inventory list, decorations) runs
//   only while shown.
// - `AdsProcess()` every frame while the farm exists (the promotion button).
// - `saveData()` on the background event; `setFarmLevel` when a farm tool is bought;
//   `addItemInInventory` for a cooked sweet's side product.
//
// Saving: a plot turning ready saves its status at once, and each harvest saves the stocks
// it changed and the plot's status, grow time and start time at once, so a crash or kill
// right after a harvest loses nothing. `saveData()` writes every plot and every stock again.
//
// Tables indexed [area][plot]; areas 0 animals, 1 field, 2 orchard, 3 flour, 4 spices.

#include <array>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "kitchen/MainMenu.h"
#include "town/FarmPromotion.h"
#include "town/FarmTables.h"

struct ScreenContext;

namespace engine {
class Event;
class EventListenerScroll;
class Menu;
class MenuItemImage;
class Sprite;
class Touch;
}  // namespace engine

class FoodListInFarm;
class Mat;

class FarmMenu : public MainMenu {
public:
    template <class T>
    using AreaTable = std::array<std::array<T, FarmTables::PLOT_COUNT>, FarmTables::AREA_COUNT>;

    static FarmMenu* create(ScreenContext& context);
    bool init() override;
    ~FarmMenu() override;

    void initGUI() override;
    void show() override;
    void hide() override;
    void update(float dt) override;

    // Raises an area: saves the level and opens the level's plot, growing with the grow time
    // and start time it has (0 for a plot that never grew, so it turns ready next frame).
    void setFarmLevel(int area, int level);
    // Adds units of an ingredient (index = ID − 1) to stock, saved at once, and to this
    // visit's lists; ingredient 70 the first time opens its recipe book.
    void addItemInInventory(Mat* mat, int index, int count);
    // Every plot's grow time, start time and status, then every ingredient's stock.
    void saveData();
    // Starts the plot growing from now with the grow time of its area's current level (not
    // saved here).
    void setFarmReloadTime(int area, int plot);
    // Saves one plot's grow time, start time and status (the keys saveData() writes).
    void savePlot(int area, int plot);
    // Makes a plot ready (saved at once) and puts object `index` home, fully opaque.
    void growHarvest(int index, int area, int plot);
    // The rising picture of a harvested ingredient, the k-th of its harvest, at (x, y) of the
    // farm picture; it removes itself.
    void createGotItemSprite(engine::Node* node, int k, Mat* mat, float x, float y);
    void removeGotItemSprite(engine::Node* node);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // The mouse wheel or touchpad moves the picture as a drag does (sideways with a sideways
    // wheel), by the engine's wheel step; false (not taken) whenever a touch would be refused.
    bool onScroll(const engine::Vec2& location, const engine::Vec2& steps);

    // The inventory button: opens the inventory list of this visit.
    void ingredientsConfirmCallback(engine::Ref* sender);

    // The promotion of the maker's other game: pops in once a day has passed (calendar
    // seconds) since it was last dismissed, never again after it was tapped.
    void AdsProcess();
    void ShowFDNAds();
    void HideFDNAds();
    void btnFurrowdenAdsCallBack(engine::Ref* sender);
    void btnFDNAdsCloseCallBack(engine::Ref* sender);

    // The level of an area (1..3).
    int getFarmLevel(int area) const { return myFarmLevel[static_cast<size_t>(area)]; }
    engine::Sprite* getFarmPicture() const { return myFarmPicture; }
    engine::Sprite* getHarvestObject(int index) const;
    engine::MenuItemImage* getInventoryButton() const { return myInventoryButton; }
    engine::MenuItemImage* getFdnButton() const { return myFdnButton; }
    FoodListInFarm* getFoodList() const { return myFoodList; }

    bool myTutorialFlag = false;
    std::array<int, FarmTables::AREA_COUNT> myFarmLevel = {1, 1, 1, 1, 1};
    engine::Vec2 myTouchStart;
    bool myTouchBeganFlag = false;
    bool myTouchMovedFlag = false;
    bool myListShownFlag = false;
    bool myHarvestedFlag = false;
    std::vector<engine::Ptr<Mat>> myInventory;
    std::array<engine::Vec2, FarmTables::OBJECT_COUNT> myHomePositions{};
    int myFieldStage = 0;
    int mySpiceStage = 0;
    AreaTable<int64_t> myGrowStart{};  // host-clock seconds
    AreaTable<int> myPlotStatus{};
    AreaTable<float> myGrowTime{};  // seconds
    std::array<int, FarmTables::AREA_COUNT> myTutorialFarmFlags = {0, 0, 0, 0, 0};
    int myGotItemCount = 0;
    int myMat70Flag = 0;
    std::vector<engine::Ptr<Mat>> myGotMats;
    int myListPage = 1;  // the category the inventory list showed last

private:
    explicit FarmMenu(ScreenContext& context);
    template <class T, class... Args>
    friend T* engine::makeAutoreleased(Args&&... args);

    void loadPlots();
    void buildObjects();
    void buildPromotion(engine::Menu* menu);
    void growObjects();
    void growGrowing(int index, int area, int plot);
    void keepReadyShown(int index, int area);
    void hideIfIdle(int index);
    void putHome(int index);
    void keepPictureInRange();
    void updateFoodList(float dt);
    void updateDecorations();
    // Looks for a ready object under the touch and harvests it.
    void harvestAt(const engine::Vec2& location);
    int findHarvestable(const engine::Vec2& pictureLocation) const;
    bool blockedByScene() const;
    void removeInputListeners();

    // Children of this screen or of the farm picture (retained through the tree).
    engine::Sprite* myFarmPicture = nullptr;
    std::array<engine::Sprite*, FarmTables::OBJECT_COUNT> myHarvestObjects{};
    std::array<engine::Sprite*, 3> myTreeBases{};
    std::array<engine::Sprite*, 3> mySpiceTrucks{};
    engine::Sprite* myThirdFieldGround = nullptr;
    engine::MenuItemImage* myInventoryButton = nullptr;
    engine::MenuItemImage* myFdnButton = nullptr;
    FoodListInFarm* myFoodList = nullptr;
    FarmPromotion myPromotion;
    engine::Ptr<engine::EventListenerScroll> myScrollListener;
    ScreenContext& myContext;
};
