#pragma once
// The kitchen: on its learn page the player puts up to three ingredients into three slots
// (through the ingredient picker), chooses a cooking method (through the method picker) and
// cooks; the recipe table decides the result. The first making of a sweet learns its recipe;
// later makings put one sweet into the shop window. The create page hosts the sweets-creation
// list. A result can be shared with a screenshot.
//
// Stock: the kitchen never takes units itself; the picker took each unit in a slot. Cooking
// consumes them (whatever the result); leaving the kitchen gives every unit in a slot back,
// each exactly once, whether it sits in the kitchen's slots or in an open picker's.
//
// Created once by the main scene (screen 1) and kept; the main scene calls update(dt) every
// frame and show()/hide() when switching screens. Buttons are ignored while a tutorial runs
// over the kitchen or the main scene shows a modal dialog.

#include <array>
#include <string>

#include "kitchen/MainMenu.h"

struct ScreenContext;

class CookMethodMenu;
class CookResultLayer;
class IngredientsList;
class KitchenLearnPage;
class Mat;
class SweetCreationList;

namespace engine {
class Menu;
class MenuItemImage;
class Node;
class Sprite;
}  // namespace engine

class KitchenMenu : public MainMenu {
public:
    static constexpr int SLOT_COUNT = 3;
    static constexpr int METHOD_COUNT = 5;
    static constexpr int PICKER_Z = 55;
    static constexpr int METHOD_PICKER_Z = 100;
    static constexpr int RESULT_Z = 120;
    static constexpr float SHARE_DELAY = 0.5f;  // frame seconds

    static KitchenMenu* create(ScreenContext& context);
    bool init() override;

    void initGUI() override;
    void show() override;
    void hide() override;
    void update(float dt) override;

    void enableBtns();
    void disableBtns();
    void showCombineTools();
    void hideCombineTools();
    void hideCombineResult();
    void reset();
    // The sweet the slots and the chosen method make, or 0.
    int checkCombine() const;
    // Slot 1..3; nullptr empties it.
    void updateIngreidantImage(int slot, Mat* mat);
    void checkCookMenuAvailability();
    // The main scene ends its kitchen tutorial (10) and first-result tutorial (14) here.
    void endTutorial();
    void endResultTutorial();

    void ingredientsBtnCallback(engine::Ref* sender);
    void cookMethodSelectBtnCallback(engine::Ref* sender);
    void cookBtnCallback(engine::Ref* sender);
    void OKBtnCallback(engine::Ref* sender);
    void retryBtnCallback(engine::Ref* sender);
    void learnPageBtnCallback(engine::Ref* sender);
    void createPageBtnCallback(engine::Ref* sender);
    void ingredientsConfirmationCallback(engine::Ref* sender);
    void tweetBtnCallback(engine::Ref* sender);

    void showCombineResult(int result);
    // Renders `node` at the visible size, halves it and writes it into the writable folder
    // as PNG or JPEG by the name's ending; any other ending logs and writes nothing.
    static bool saveScreenshot(const std::string& fileName, engine::Node* node);
    void showGameSharing(const std::string& imagePath);

    // For the owner and tests: the open picker (nullptr when closed), the method picker, the
    // result view and the buttons.
    IngredientsList* getIngredientsList() const { return myIngredientsList; }
    CookMethodMenu* getCookMethodMenu() const { return myCookMethodMenu; }
    CookResultLayer* getResultLayer() const { return myResultLayer; }
    SweetCreationList* getSweetCreationList() const { return mySweetCreationList; }
    KitchenLearnPage* getLearnPage() const { return myLearnLayer; }
    engine::MenuItemImage* getSlotButton(int k) const;
    engine::MenuItemImage* getCookButton() const;
    engine::MenuItemImage* getMethodButton() const;
    engine::MenuItemImage* getIngredientPlate() const;
    engine::MenuItemImage* getRecipeBookButton() const;
    engine::MenuItemImage* getLearnTab() const { return myLearnTab; }
    engine::MenuItemImage* getCreateTab() const { return myCreateTab; }
    engine::Sprite* getNoMethodMessage() const;
    engine::Sprite* getMethodMark(int index) const { return myMethodMarks[index]; }

    bool myTutorialFlag = false;
    bool myResultTutorialFlag = false;
    bool myPopupFlag = false;
    int myCookMethodIndex = -1;  // 0 cool, 1 as-is, 2 bake, 3 fry, 4 drink; -1 none
    std::array<int, SLOT_COUNT> mySlotMatID = {0, 0, 0};
    int myCookingFlag = 0;
    int myPage = 0;  // 0 learn, 1 create
    int myIngredientPage = 1;
    int mySweetPage = 1;
    int myLastResultID = 0;
    bool myShareFlag = false;
    float myShareTimer = 0.0f;
    std::string myScreenshotName = "screencapture";

protected:
    explicit KitchenMenu(ScreenContext& context) : myContext(context) {}
    template <class T, class... Args>
    friend T* engine::makeAutoreleased(Args&&... args);

private:
    void buildPageTabs();
    void buildLearnLayer();
    void buildMethodMarks();
    // Buttons are ignored during a tutorial and while the main scene's dialog shows.
    bool buttonsLocked() const;
    void closeIngredientPicker();
    void closeMethodPicker();
    void giveBackSlots();
    void emptySlots();
    void selectPage(int page);
    void createSweetCreationList();
    void removeSweetCreationList();
    void dismissResult(bool mayRate);
    // Counts a sweet not made before (while the count is at most 3) and marks it made.
    void updateRecipeStatus(int sweetID);
    void showNoMethodMessage();

    // Children (retained through the tree).
    KitchenLearnPage* myLearnLayer = nullptr;
    engine::Node* myCreateLayer = nullptr;
    engine::Menu* myTabMenu = nullptr;
    engine::MenuItemImage* myLearnTab = nullptr;
    engine::MenuItemImage* myCreateTab = nullptr;
    std::array<engine::Sprite*, METHOD_COUNT> myMethodMarks{};
    CookMethodMenu* myCookMethodMenu = nullptr;
    CookResultLayer* myResultLayer = nullptr;
    IngredientsList* myIngredientsList = nullptr;
    SweetCreationList* mySweetCreationList = nullptr;
    // The sweet named by a pending share, taken at the press: OK may clear the result
    // (and myLastResultID) before the share goes out half a second later.
    int myShareSweetID = 0;
    ScreenContext& myContext;
};
