/*
 * Drives the kitchen screen through button handlers and a per-frame update. The handlers open a
 * picker or start cooking; update() polls the pickers' show flags and, once one closes, copies its
 * choice into mySlotMatID or myCookMethodIndex. cookBtnCallback() reads both, clears them and
 * passes the recipe result to showCombineResult(); dismissResult() brings the tools back.
 * myPopupFlag and myCookingFlag tell which stage is active, and SlotUnitsRecord is saved after the
 * slots are filled, cooked or emptied. initGUI() has to run first, since the other methods use its
 * child nodes without null checks.
 */
#include "kitchen/KitchenMenu.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Menu.h"
#include "engine/core/Sequence.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "frame/AudioManager.h"
#include "frame/DataManager.h"
#include "frame/Language.h"
#include "frame/LocalizedString.h"
#include "frame/SaturatingAdd.h"
#include "frame/Toast.h"
#include "kitchen/CookMethodMenu.h"
#include "kitchen/CookResultLayer.h"
#include "kitchen/IngredientsList.h"
#include "kitchen/KitchenKeys.h"
#include "kitchen/KitchenLearnPage.h"
#include "kitchen/KitchenShare.h"
#include "kitchen/MatManager.h"
#include "kitchen/SlotUnitsRecord.h"
#include "kitchen/SweetCreationList.h"
#include "shop/Combination.h"
#include "shop/DessertManager.h"
#include "shop/Navigation.h"
#include "shop/RunState.h"
#include "shop/ScreenContext.h"
#include "shop/ScreenNumbers.h"
#include "shop/ShopKeys.h"

namespace {

constexpr const char* SELECT_SOUND = "sounds/S321-0813.mp3";
constexpr const char* COOK_SOUND = "sounds/S391-050.mp3";
constexpr const char* SUCCESS_SOUND = "sounds/S211-98.mp3";
constexpr const char* FAILURE_SOUND = "sounds/S082-26.mp3";
constexpr int KITCHEN_TUTORIAL = 10;
constexpr int RESULT_TUTORIAL = 14;
// Serves both as the counting limit in updateRecipeStatus() and as the exact count at which
// dismissResult() asks for a rating.
constexpr int RATE_AT_COUNT = 3;
// Together with the orders in the header the stack is: pages 10, method marks 50, ingredient
// picker 55, tabs 80, method picker 100, result 120. A new child has to fit into this sequence.
constexpr int PAGE_TABS_Z = 80;
constexpr int METHOD_MARKS_Z = 50;
constexpr int LEARN_LAYER_Z = 10;
constexpr int CREATE_LAYER_Z = 10;

// An empty slot holds 0, which becomes nullptr here without a lookup, so loops over the slots need
// only one null check.
Mat* matOf(const MatManager& mats, int id) {
    return id > 0 ? mats.getMatByID(id) : nullptr;
}

// A flag that was never stored reads as 0, so a new player counts as not having done the tutorial.
bool tutorialDone(int number) {
    return DataManager::getInstance()->loadData(ShopKeys::tutorialFlag(number), 0) != 0;
}

}  // namespace

KitchenMenu* KitchenMenu::create(ScreenContext& context) {
    return engine::makeAutoreleased<KitchenMenu>(context);
}

bool KitchenMenu::init() {
    if (!MainMenu::init()) {
        return false;
    }
    // Units left in the slots when the game last ended go back to stock.
    SlotUnitsRecord::restorePending(myContext.myMats);
    initGUI();
    return true;
}

void KitchenMenu::initGUI() {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    engine::Sprite* background = engine::Sprite::create("2_Recipe/bg_recipe.png");
    background->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_BOTTOM);
    background->setPosition(visible.width * 0.5f, 0.0f);
    addChild(background);

    buildPageTabs();
    buildLearnLayer();
    myCreateLayer = engine::Node::create();
    myCreateLayer->setVisible(false);
    addChild(myCreateLayer, CREATE_LAYER_Z);
    // Has to come after buildLearnLayer(): the marks are placed by the method button, which
    // getMethodButton() fetches through myLearnLayer.
    buildMethodMarks();

    myCookMethodMenu = CookMethodMenu::create(myContext);
    myCookMethodMenu->setPosition(0.0f, 0.0f);
    addChild(myCookMethodMenu, METHOD_PICKER_Z);

    myResultLayer = CookResultLayer::create();
    myResultLayer->setPosition(0.0f, 0.0f);
    myResultLayer->setCallbacks([this](engine::Ref* sender) { OKBtnCallback(sender); },
                                [this](engine::Ref* sender) { retryBtnCallback(sender); },
                                [this](engine::Ref* sender) { tweetBtnCallback(sender); });
    addChild(myResultLayer, RESULT_Z);
}

void KitchenMenu::buildPageTabs() {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    const float centre = visible.width * 0.5f;
    const std::string s = Language::getImageSuffix();
    // The "on" picture is used for both the pressed and the disabled state. selectPage() disables
    // the current page's tab, so that tab looks lit and cannot be pressed again.
    const std::string learnOn = "2_Recipe/btn_recipe_learn_on" + s + ".png";
    const std::string createOn = "2_Recipe/btn_recipe_create_on" + s + ".png";
    myLearnTab = engine::MenuItemImage::create(
        "2_Recipe/btn_recipe_learn_off" + s + ".png", learnOn, learnOn,
        [this](engine::Ref* sender) { learnPageBtnCallback(sender); });
    myLearnTab->setPosition(centre - 190.0f, visible.height - 60.0f);
    myCreateTab = engine::MenuItemImage::create(
        "2_Recipe/btn_recipe_create_off" + s + ".png", createOn, createOn,
        [this](engine::Ref* sender) { createPageBtnCallback(sender); });
    myCreateTab->setPosition(centre + 190.0f, visible.height - 60.0f);
    // Matches the initial myPage of 0, as selectPage() has not run yet.
    myLearnTab->setEnabled(false);
    myTabMenu = engine::Menu::create(myLearnTab, myCreateTab);
    addChild(myTabMenu, PAGE_TABS_Z);
}

void KitchenMenu::buildLearnLayer() {
    KitchenLearnPage::Callbacks callbacks;
    callbacks.myIngredients = [this](engine::Ref* sender) { ingredientsBtnCallback(sender); };
    callbacks.myMethod = [this](engine::Ref* sender) { cookMethodSelectBtnCallback(sender); };
    callbacks.myCook = [this](engine::Ref* sender) { cookBtnCallback(sender); };
    callbacks.myRecipeBook = [this](engine::Ref* sender) {
        ingredientsConfirmationCallback(sender);
    };
    myLearnLayer = KitchenLearnPage::create(callbacks);
    addChild(myLearnLayer, LEARN_LAYER_Z);
}

void KitchenMenu::buildMethodMarks() {
    const std::string s = Language::getImageSuffix();
    for (int i = 0; i < METHOD_COUNT; ++i) {
        // Picture names count from 1 while myMethodMarks and myCookMethodIndex count from 0, so
        // index 2 loads btn_method3.
        engine::Sprite* mark =
            engine::Sprite::create("2_Recipe/btn_method" + std::to_string(i + 1) + s + ".png");
        mark->setScale(0.85f);
        mark->setPosition(getMethodButton()->getPositionX() - 20.0f,
                          getMethodButton()->getPositionY());
        mark->setVisible(false);
        addChild(mark, METHOD_MARKS_Z);
        myMethodMarks[i] = mark;
    }
}

bool KitchenMenu::buttonsLocked() const {
    return myTutorialFlag || myContext.myNavigation.isDialogShowing();
}

void KitchenMenu::show() {
    MainMenu::show();
    // Opening the recipe book leaves the tools disabled when it switches screens; this makes them
    // usable again on return. The tutorial check below may disable them once more.
    enableBtns();
    myTabMenu->setVisible(true);
    // hide() removes the list, so returning with the create page selected has to build a new one.
    // On the learn page it waits until the create tab is pressed.
    if (myPage == 1 && !mySweetCreationList) {
        createSweetCreationList();
    }
    if (!tutorialDone(KITCHEN_TUTORIAL)) {
        disableBtns();
        // Keeps the handlers locked until endTutorial() clears it. Because the stored flag is
        // checked on every show(), the tutorial starts again each time until it is recorded as
        // done.
        myTutorialFlag = true;
        myContext.myNavigation.showTutorial(KITCHEN_TUTORIAL);
    }
}

void KitchenMenu::hide() {
    myCookingFlag = 0;
    MainMenu::hide();
    if (myIngredientsList) {
        // The picker holds the kitchen's units as well as the ones picked since it opened.
        myIngredientsList->giveBackAll();
        closeIngredientPicker();
        // Only the ids are cleared here, with no stock change. If the slots held 4 and 7 when the
        // picker opened, giveBackAll() has returned both, and running giveBackSlots() as well
        // would add them a second time.
        mySlotMatID = {0, 0, 0};
    } else {
        giveBackSlots();
    }
    myPopupFlag = false;
    // A method picked but not yet taken over by update() is dropped here, because the picker is
    // reset without its selection being read.
    closeMethodPicker();
    reset();
    hideCombineResult();
    showCombineTools();
    getNoMethodMessage()->stopAllActions();
    getNoMethodMessage()->setOpacity(0);
    myCookMethodIndex = -1;
    emptySlots();
    // Has to follow emptySlots(), so that three empty slots are recorded. Ids left in the record
    // would be returned to stock again by the next init(), although hide() has already given them
    // back.
    SlotUnitsRecord::save(mySlotMatID);
    removeSweetCreationList();
    // An open picker may have hidden the page and the tabs, so both are restored from myPage,
    // ready for the next show().
    myLearnLayer->setVisible(myPage == 0);
    myCreateLayer->setVisible(myPage == 1);
    myTabMenu->setVisible(true);
}

void KitchenMenu::update(float dt) {
    if (!myShowFlag) {
        return;
    }
    if (myShareFlag) {
        myShareTimer += dt;
        // The comparison is strict: with frames of 0.25 the timer reads 0.25, then 0.5, which is
        // not enough, and the share goes out on the third frame at 0.75.
        if (myShareTimer > SHARE_DELAY) {
            myShareFlag = false;
            myShareTimer = 0.0f;
            showGameSharing(engine::FileUtils::getInstance().getWritablePath() + myScreenshotName);
        }
    }

    // myPopupFlag is set for either picker. A non-null myIngredientsList means it is the
    // ingredient picker, so the branch below deals only with the method picker.
    if (myIngredientsList) {
        if (myIngredientsList->myShowFlag) {
            myIngredientsList->update(dt);
            // Copied every frame because the picker is discarded on closing; the next one is
            // created with this page.
            myIngredientPage = myIngredientsList->getCurrentPage();
        } else {
            // The picker has closed itself. Its selection must be copied before
            // closeIngredientPicker() removes it, and k + 1 converts the array index to the
            // 1-based slot number.
            for (int k = 0; k < SLOT_COUNT; ++k) {
                updateIngreidantImage(
                    k + 1, matOf(myContext.myMats, myIngredientsList->mySelectedMatID[k]));
            }
            SlotUnitsRecord::save(mySlotMatID);
            closeIngredientPicker();
            myPopupFlag = false;
            enableBtns();
            myLearnLayer->setVisible(true);
            myTabMenu->setVisible(true);
        }
    } else if (myPopupFlag) {
        // Opening the picker hid all the marks. This shows the earlier choice's mark again, so it
        // is still there if the picker closes without a confirmation.
        if (myCookMethodMenu->myShowFlag) {
            if (myCookMethodIndex >= 0) {
                myMethodMarks[myCookMethodIndex]->setVisible(true);
            }
        } else {
            if (myCookMethodMenu->myConfirmedFlag) {
                // Clears the previous mark first, so that only the new one shows. The method
                // button is then made transparent, as the mark takes its place. mySelectedIndex
                // must be within 0..4 here, since it indexes myMethodMarks unchecked.
                reset();
                myCookMethodIndex = myCookMethodMenu->mySelectedIndex;
                myMethodMarks[myCookMethodIndex]->setVisible(true);
                getMethodButton()->setOpacity(0);
            }
            // Comes after the confirmed flag and the index have been read, because it resets the
            // picker.
            closeMethodPicker();
            myPopupFlag = false;
            enableBtns();
            myLearnLayer->setVisible(true);
            myTabMenu->setVisible(true);
        }
    }

    if (mySweetCreationList) {
        mySweetCreationList->update(dt);
        mySweetPage = mySweetCreationList->getCurrentPage() - 1;
    }
}

void KitchenMenu::enableBtns() {
    myLearnLayer->setToolsEnabled(true);
}

void KitchenMenu::disableBtns() {
    myLearnLayer->setToolsEnabled(false);
}

void KitchenMenu::showCombineTools() {
    myLearnLayer->setToolsVisible(true);
}

// Also hides the method marks, which setToolsVisible() does not reach because they are children of
// this screen. showCombineTools() does not bring them back.
void KitchenMenu::hideCombineTools() {
    myLearnLayer->setToolsVisible(false);
    for (engine::Sprite* mark : myMethodMarks) {
        mark->setVisible(false);
    }
}

void KitchenMenu::hideCombineResult() {
    myResultLayer->hideAll();
    myLastResultID = 0;
}

// Forgets the chosen method only. The ingredients stay in their slots; emptySlots() is what clears
// those.
void KitchenMenu::reset() {
    myCookMethodIndex = -1;
    getMethodButton()->setOpacity(255);
    for (engine::Sprite* mark : myMethodMarks) {
        mark->setVisible(false);
    }
}

// The table counts methods from 1, so bake, index 2, is looked up as 3, and no method, index -1,
// as 0.
int KitchenMenu::checkCombine() const {
    return myContext.myCombination.getCombination(mySlotMatID[0], mySlotMatID[1], mySlotMatID[2],
                                                  myCookMethodIndex + 1);
}

// Changes a slot's id and its picture together so the two cannot disagree, but never touches
// stock: callers settle the units themselves. Slot 3 is stored at index 2, and numbers outside
// 1..3 are ignored.
void KitchenMenu::updateIngreidantImage(int slot, Mat* mat) {
    if (slot < 1 || slot > SLOT_COUNT) {
        return;
    }
    mySlotMatID[slot - 1] = mat ? mat->myID : 0;
    myLearnLayer->showSlotPicture(slot - 1, mat);
}

void KitchenMenu::checkCookMenuAvailability() {
    myCookMethodMenu->checkCookMethodAvailability();
}

void KitchenMenu::endTutorial() {
    myTutorialFlag = false;
    // With a picker open or a result showing the tools stay disabled; update() or dismissResult()
    // enables them when that stage ends.
    if (!myPopupFlag && myCookingFlag == 0) {
        enableBtns();
    }
}

void KitchenMenu::endResultTutorial() {
    myResultTutorialFlag = false;
}

void KitchenMenu::ingredientsBtnCallback(engine::Ref* /*sender*/) {
    if (!myShowFlag || buttonsLocked() || myPopupFlag) {
        return;
    }
    AudioManager::playEff(SELECT_SOUND);
    myIngredientsList = IngredientsList::create(myContext, mySlotMatID[0], mySlotMatID[1],
                                                mySlotMatID[2], myIngredientPage);
    // Nothing has been hidden, disabled or flagged at this point, so a failed creation leaves the
    // page usable.
    if (!myIngredientsList) {
        return;
    }
    myIngredientsList->showBtnType(FoodList::BUTTON_TYPE_TABS);
    myIngredientsList->setPos(engine::Director::getInstance().getVisibleSize().width * 0.5f,
                              myContext.myNavigation.getFooterHeight() + 100.0f);
    addChild(myIngredientsList, PICKER_Z);
    myTabMenu->setVisible(false);
    myLearnLayer->setVisible(false);
    myPopupFlag = true;
    myIngredientsList->show();
    disableBtns();
}

void KitchenMenu::closeIngredientPicker() {
    if (myIngredientsList) {
        myIngredientsList->removeFromParent();
        myIngredientsList = nullptr;
    }
}

// Unlike the ingredient picker, this one is built once and only hidden, so its state must be reset
// before it is opened again.
void KitchenMenu::closeMethodPicker() {
    myCookMethodMenu->reset();
    myCookMethodMenu->hide();
}

void KitchenMenu::cookMethodSelectBtnCallback(engine::Ref* /*sender*/) {
    if (!myShowFlag || buttonsLocked() || myPopupFlag) {
        return;
    }
    AudioManager::playEff(SELECT_SOUND);
    myPopupFlag = true;
    myCookMethodMenu->show();
    for (engine::Sprite* mark : myMethodMarks) {
        mark->setVisible(false);
    }
    myTabMenu->setVisible(false);
    myLearnLayer->setVisible(false);
    disableBtns();
}

void KitchenMenu::showNoMethodMessage() {
    // Pressing cook repeatedly does not restart the message; it runs its full 0.2 + 3.0 + 0.3 =
    // 3.5 seconds before it can appear again.
    if (getNoMethodMessage()->getNumberOfRunningActions() > 0) {
        return;
    }
    getNoMethodMessage()->setOpacity(0);
    getNoMethodMessage()->runAction(engine::Sequence::create(engine::FadeIn::create(0.2f),
                                                             engine::DelayTime::create(3.0f),
                                                             engine::FadeOut::create(0.3f)));
}

void KitchenMenu::cookBtnCallback(engine::Ref* /*sender*/) {
    if (!myShowFlag || buttonsLocked()) {
        return;
    }
    // One filled slot is enough: {0, 5, 0} passes and goes to the recipe table as it is.
    if (std::all_of(mySlotMatID.begin(), mySlotMatID.end(), [](int id) { return id == 0; })) {
        Toast::show(LocalizedString("NOTE_NO_INGREDIENTS"));
        return;
    }
    if (myCookMethodIndex < 0) {
        showNoMethodMessage();
        return;
    }
    // Stays set from here until dismissResult() or hide(), so a second press cannot cook while a
    // result is showing.
    if (myCookingFlag != 0) {
        return;
    }
    getNoMethodMessage()->stopAllActions();
    getNoMethodMessage()->setOpacity(0);
    // Tested before anything is consumed, so a refusal leaves the ingredients and the method as
    // the player set them.
    if (!myContext.myDesserts.availableToCook()) {
        myContext.myNavigation.showCookAlertMsg();
        return;
    }
    AudioManager::playEff(COOK_SOUND);
    // Must be worked out before reset() and emptySlots(), which clear the method and the ids it
    // reads.
    const int result = checkCombine();
    disableBtns();
    myCookingFlag = 1;
    reset();
    closeMethodPicker();
    // The units were taken from stock when they entered the slots; cooking keeps them.
    for (int id : mySlotMatID) {
        if (Mat* mat = matOf(myContext.myMats, id)) {
            mat->saveMat();
        }
    }
    emptySlots();
    // The cooked units must leave the record too, or the next init() would put them back into
    // stock.
    SlotUnitsRecord::save(mySlotMatID);
    myCookMethodIndex = -1;
    showCombineResult(result);
}

void KitchenMenu::showCombineResult(int result) {
    DessertManager* desserts = &myContext.myDesserts;
    // Both a result of 0 and an id without a dessert end in the failure view. That path returns
    // early, so made flags, recipe status and side stock stay unchanged.
    Dessert* dessert = result > 0 ? desserts->getDessertByID(result) : nullptr;
    if (!dessert) {
        AudioManager::playEff(FAILURE_SOUND);
        myTabMenu->setVisible(false);
        myResultLayer->showFailure();
        hideCombineTools();
        return;
    }

    myLastResultID = result;
    AudioManager::playEff(SUCCESS_SOUND);
    myTabMenu->setVisible(false);
    myResultLayer->showSuccess(result, desserts->getName(result), dessert->getOffset());
    if (!tutorialDone(RESULT_TUTORIAL)) {
        myResultTutorialFlag = true;
        myContext.myNavigation.showTutorial(RESULT_TUTORIAL);
    }
    hideCombineTools();

    // Kept in a local because saveMadeFlag() runs before the side plate is decided, and that
    // decision still needs the state from before this cooking.
    const bool firstMaking = dessert->myMadeFlag == 0;
    const int sideID = desserts->getSideIDByID(result);
    Mat* side = matOf(myContext.myMats, sideID);
    // Taken before either branch can change the stock. On a first making, 5 before and still 5
    // after the farm's addMat() makes the kitchen add the unit itself. On a later making the plate
    // shows only if the stock rose, say from 5 to 6.
    const int sideStockBefore = side ? side->getStock() : 0;
    if (firstMaking) {
        dessert->saveMadeFlag();
    } else {
        desserts->addToStore(result);
    }
    updateRecipeStatus(result);

    if (!side) {
        return;
    }
    if (firstMaking) {
        myContext.myNavigation.addMat(side, sideID - 1, 1);
        // Exactly one unit is gained: should the farm not have taken it into stock, the
        // kitchen does.
        if (side->getStock() == sideStockBefore) {
            side->addMat(1);
            side->saveMat();
            myContext.myMats.checkMat70Stocked(sideID);
        }
        myResultLayer->showSidePlate(*side);
    } else if (side->getStock() > sideStockBefore) {
        myResultLayer->showSidePlate(*side);
    }
}

void KitchenMenu::updateRecipeStatus(int sweetID) {
    RunState& run = myContext.myRun;
    DataManager* data = DataManager::getInstance();
    const std::string statusKey = KitchenKeys::recipeStatus(sweetID);
    const int status = data->loadData(statusKey, 0);
    // Starting from 0, three new sweets bring the count to 3 and a fourth to 4, where it stops.
    // That last step matters: it moves the count past the value that triggers the rating prompt. A
    // sweet with status 2 is not counted.
    if (run.myRecipeStatusCount <= RATE_AT_COUNT && (status == 0 || status == 1)) {
        run.myRecipeStatusCount += 1;
        data->saveData(KitchenKeys::RECIPE_STATUS_COUNT, run.myRecipeStatusCount);
    }
    data->saveData(statusKey, 2);
}

void KitchenMenu::dismissResult(bool mayRate) {
    AudioManager::playTapSound();
    // Hiding the tools first clears the method marks as well, so the tools come back with no
    // method shown.
    hideCombineTools();
    hideCombineResult();
    showCombineTools();
    enableBtns();
    myCookingFlag = 0;
    myTabMenu->setVisible(true);
    // Only OK passes mayRate, so retry never leads to the rating prompt.
    if (mayRate && myContext.myRun.myRecipeStatusCount == RATE_AT_COUNT) {
        myContext.myNavigation.showRate();
    }
}

void KitchenMenu::OKBtnCallback(engine::Ref* /*sender*/) {
    if (!myShowFlag || buttonsLocked() || myResultTutorialFlag) {
        return;
    }
    dismissResult(true);
}

void KitchenMenu::retryBtnCallback(engine::Ref* /*sender*/) {
    if (!myShowFlag || buttonsLocked()) {
        return;
    }
    dismissResult(false);
}

void KitchenMenu::selectPage(int page) {
    myPage = page;
    myLearnLayer->setVisible(page == 0);
    myCreateLayer->setVisible(page == 1);
    myLearnTab->setEnabled(page != 0);
    myCreateTab->setEnabled(page != 1);
}

void KitchenMenu::learnPageBtnCallback(engine::Ref* /*sender*/) {
    // The page cannot change while the sweets list reports itself busy. Only the tutorial is
    // checked here, not the dialog state, and a press that gets through also hides the cook alert.
    if (!myShowFlag || myTutorialFlag || (mySweetCreationList && mySweetCreationList->myBusyFlag)) {
        return;
    }
    AudioManager::playTapSound();
    myContext.myNavigation.hideCookAlertMsg();
    selectPage(0);
}

void KitchenMenu::createPageBtnCallback(engine::Ref* /*sender*/) {
    if (!myShowFlag || myTutorialFlag || (mySweetCreationList && mySweetCreationList->myBusyFlag)) {
        return;
    }
    AudioManager::playTapSound();
    myContext.myNavigation.hideCookAlertMsg();
    selectPage(1);
    // Going back to the learn page only hides the list, so a later press on this tab reuses it.
    if (!mySweetCreationList) {
        createSweetCreationList();
    }
}

void KitchenMenu::createSweetCreationList() {
    mySweetCreationList = SweetCreationList::create(myContext, mySweetPage);
    // The member stays null after a failure, so the next press on the create tab or the next
    // show() tries again.
    if (!mySweetCreationList) {
        return;
    }
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    // The height is what remains below the tab, a gap of 90 and the list's own frame: 1000
    // visible, a tab of 100 and a frame of 600 give 210.
    mySweetCreationList->setPos(visible.width * 0.5f,
                                visible.height - myCreateTab->getContentSize().height - 90.0f -
                                    mySweetCreationList->getFrameSize().height);
    myCreateLayer->addChild(mySweetCreationList);
}

void KitchenMenu::removeSweetCreationList() {
    if (mySweetCreationList) {
        mySweetCreationList->removeFromParent();
        mySweetCreationList = nullptr;
    }
}

void KitchenMenu::ingredientsConfirmationCallback(engine::Ref* /*sender*/) {
    if (!myShowFlag || buttonsLocked()) {
        return;
    }
    AudioManager::playOpenSound();
    // Nothing here enables the tools again; show() does so when the player comes back.
    disableBtns();
    myContext.myNavigation.showMenu(ScreenNumbers::MENU_RECIPE);
}

// Works slot by slot, so an ingredient used twice gets two units back: {4, 4, 0} raises the stock
// of 4 by 2. Clearing the ids afterwards makes a second call do nothing. The pictures are left to
// emptySlots().
void KitchenMenu::giveBackSlots() {
    for (int id : mySlotMatID) {
        if (Mat* mat = matOf(myContext.myMats, id)) {
            mat->setStock(saturatingAdd(mat->getStock(), 1));
        }
    }
    mySlotMatID = {0, 0, 0};
}

void KitchenMenu::emptySlots() {
    for (int k = 0; k < SLOT_COUNT; ++k) {
        updateIngreidantImage(k + 1, nullptr);
    }
}

void KitchenMenu::tweetBtnCallback(engine::Ref* /*sender*/) {
    if (!myShowFlag || buttonsLocked() || myResultTutorialFlag) {
        return;
    }
    AudioManager::playTapSound();
    myScreenshotName = KitchenShare::screenshotName(engine::Clock::calendarSeconds());
    saveScreenshot(myScreenshotName, this);
    myShareSweetID = myLastResultID;
    myShareFlag = true;
    // Another press during the delay replaces the file name and restarts the wait, so one share
    // goes out instead of two.
    myShareTimer = 0.0f;
    myContext.myRun.myShareForSale = false;
}

bool KitchenMenu::saveScreenshot(const std::string& fileName, engine::Node* node) {
    return KitchenShare::saveScreenshot(fileName, node);
}

void KitchenMenu::showGameSharing(const std::string& imagePath) {
    KitchenShare::share(imagePath, myContext.myDesserts.getName(myShareSweetID));
}

engine::MenuItemImage* KitchenMenu::getSlotButton(int k) const {
    return myLearnLayer->getSlotButton(k);
}

engine::MenuItemImage* KitchenMenu::getCookButton() const {
    return myLearnLayer->getCookButton();
}

engine::MenuItemImage* KitchenMenu::getMethodButton() const {
    return myLearnLayer->getMethodButton();
}

engine::MenuItemImage* KitchenMenu::getIngredientPlate() const {
    return myLearnLayer->getIngredientPlate();
}

engine::MenuItemImage* KitchenMenu::getRecipeBookButton() const {
    return myLearnLayer->getRecipeBookButton();
}

engine::Sprite* KitchenMenu::getNoMethodMessage() const {
    return myLearnLayer->getNoMethodMessage();
}
