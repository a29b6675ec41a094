/*
 * Runs the farm screen: plots ripen against the host clock, taps harvest them and drags or the
 * wheel move the picture. Each harvest object maps to an area through its tag and to a plot
 * through its index, and myPlotStatus holds that plot's state. The spice and stacked field plots
 * also share stage counters that say how many are ready from the bottom. update moves growing
 * plots to ready; a tap passes through findHarvestable to FarmHarvest, which sets the plot growing
 * again and reports its yield back through addItemInInventory. Status changes are saved as they
 * happen, and saveData writes the whole state again.
 */
#include "town/FarmMenu.h"

#include <cstdlib>
#include <string>

#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerScroll.h"
#include "engine/core/Menu.h"
#include "engine/core/ScrollView.h"
#include "engine/core/Sequence.h"
#include "engine/core/Touch.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "frame/AudioManager.h"
#include "frame/DataManager.h"
#include "frame/Language.h"
#include "frame/Util.h"
#include "kitchen/KitchenKeys.h"
#include "kitchen/Mat.h"
#include "kitchen/MatManager.h"
#include "platform/CommonFunction.h"
#include "shop/Navigation.h"
#include "shop/RunState.h"
#include "shop/ScreenContext.h"
#include "town/FarmHarvest.h"
#include "town/FarmKeys.h"
#include "town/FoodListInFarm.h"
#include "town/StoreManager.h"

namespace {

constexpr int TOUCH_PRIORITY = 100;
constexpr float DRAG_THRESHOLD = 5.0f;
constexpr float PICTURE_TOP = 220.0f;  // the highest the picture's bottom edge may sit
constexpr int GOT_ITEM_Z = 2000;
// At this stage all three spice plots are ready and none is left to grow.
constexpr int SPICE_STAGE_MAX = 3;
// FarmHarvest passes the material ID less one, so ID 70 arrives as 69.
constexpr int MAT_70_INDEX = 69;
constexpr int FARM_TUTORIAL = 8;
constexpr int FOOD_LIST_Z =
    300;  // over the shade and the buttons  // the first page of the farm's tutorial

// Growth is measured on the host's clock, not by adding up update steps, so plots go on ripening
// while the game is closed.
int64_t hostNow() {
    return CommonFunction::getInstance()->getCurrentTime();
}

size_t at(int i) {
    return static_cast<size_t>(i);
}

}  // namespace

FarmMenu::FarmMenu(ScreenContext& context) : myContext(context) {}

FarmMenu* FarmMenu::create(ScreenContext& context) {
    return engine::makeAutoreleased<FarmMenu>(context);
}

FarmMenu::~FarmMenu() {
    // The listeners call back into this object, so they have to leave the dispatcher before it is
    // gone.
    removeInputListeners();
}

bool FarmMenu::init() {
    if (!MainMenu::init()) {
        return false;
    }
    loadPlots();
    myMat70Flag = myContext.myRun.myMat70Flag;
    initGUI();
    // Needs the farm picture from initGUI, which becomes the parent of the objects.
    buildObjects();
    return true;
}

// Restores levels, statuses and growth times and derives both stage counters from the statuses.
// Field plots are counted on top of the present stage, so a second call on the same object would
// count them twice.
void FarmMenu::loadPlots() {
    DataManager* data = DataManager::getInstance();
    for (int area = 0; area < FarmTables::AREA_COUNT; ++area) {
        myFarmLevel[at(area)] = data->loadData(FarmKeys::level(area), 1);
    }
    const bool firstTime = data->loadData(FarmKeys::FIRST_TIME_START_GAME, 0) == 0;
    for (int area = 0; area < FarmTables::AREA_COUNT; ++area) {
        for (int plot = 0; plot < FarmTables::PLOT_COUNT; ++plot) {
            int& status = myPlotStatus[at(area)][at(plot)];
            status = data->loadData(FarmKeys::status(area, plot), 0);
            // On the very first start, plot 0 of an area that has nothing saved opens ready to
            // harvest. The stages are assigned, not counted up, so repeating this for each area
            // still leaves them at 1.
            if (status == FarmTables::PLOT_ABSENT && firstTime && plot == 0) {
                status = FarmTables::PLOT_READY;
                data->saveData(FarmKeys::status(area, plot), status);
                myFieldStage = 1;
                mySpiceStage = 1;
            } else if (status == FarmTables::PLOT_GROWING) {
                // The saved grow time stays in the store: a kill before the next background
                // event must not leave the plot with no time to grow.
                myGrowTime[at(area)][at(plot)] =
                    data->loadData(FarmKeys::growTime(area, plot), 0.0f);
                // The start is kept as text and read back as a 64-bit count. With nothing saved,
                // start 0 and grow time 0 make the whole clock value count as elapsed, so the plot
                // ripens as soon as its turn comes.
                const std::string start = data->loadData(FarmKeys::growStart(area, plot), "0");
                myGrowStart[at(area)][at(plot)] = std::strtoll(start.c_str(), nullptr, 10);
            } else if (status == FarmTables::PLOT_READY && area == FarmTables::AREA_SPICES) {
                // Spices are ready from the bottom up, so the highest ready plot decides: plot 2
                // ready gives stage 3 and turns plots 0 and 1 ready too. Those two change in
                // memory here and reach the store with a later save.
                mySpiceStage = plot + 1;
                for (int below = 0; below < plot; ++below) {
                    myPlotStatus[at(area)][at(below)] = FarmTables::PLOT_READY;
                }
            } else if (status == FarmTables::PLOT_READY && area == FarmTables::AREA_FIELD &&
                       plot < 2) {
                // Only plots 0 and 1 form the stack, so the stage runs from 0 to 2; the third
                // field plot grows by itself.
                ++myFieldStage;
            }
        }
    }
    // From the next start on, a plot without a saved status stays absent.
    data->saveData(FarmKeys::FIRST_TIME_START_GAME, 1);
}

void FarmMenu::initGUI() {
    const engine::Vec2 screen = Util::POINT_SCREEN;
    const engine::Vec2 centre = Util::POINT_CENTER;

    myFarmPicture = engine::Sprite::create("3_Farm/bg_farm.png");
    const engine::Size picture = myFarmPicture->getContentSize();
    myFarmPicture->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    myFarmPicture->setPosition(screen.x - picture.width / 2, picture.height / 2 + PICTURE_TOP);
    addChild(myFarmPicture, 0);

    myInventoryButton = engine::MenuItemImage::create(
        "3_Farm/btn_foodconfirmation" + Language::getSharedImageSuffix() + ".png",
        "3_Farm/btn_foodconfirmation" + Language::getSharedImageSuffix() + ".png",
        [this](engine::Ref* sender) { ingredientsConfirmCallback(sender); });
    const engine::Size button = myInventoryButton->getContentSize();
    myInventoryButton->setPosition(screen.x - button.width / 2 - 20,
                                   screen.y - button.height / 2 - 20);
    engine::Menu* menu = engine::Menu::create(myInventoryButton, nullptr);
    // With the menu at the origin, the button positions are plain screen coordinates.
    menu->setPosition(engine::Vec2::ZERO);
    buildPromotion(menu);
    addChild(menu, 1);

    engine::Sprite* shade = engine::Sprite::create("3_Farm/blackblack.png");
    shade->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_BOTTOM);
    shade->setPosition(centre.x, 0);
    addChild(shade, 200);

    // Two arrows at the screen edges hint that the picture can be dragged. They show once, for
    // about 3 seconds, and stay in the tree at opacity 0.
    for (const bool mirrored : {false, true}) {
        engine::Sprite* arrow = engine::Sprite::create("3_Farm/farm_arrow.png");
        const float width = arrow->getContentSize().width;
        arrow->setFlippedX(mirrored);
        arrow->setPosition(mirrored ? screen.x - width / 2 : width / 2 + 20, centre.y + 100);
        arrow->setOpacity(0);
        addChild(arrow, 20);
        arrow->runAction(engine::Sequence::create(engine::FadeIn::create(0.5f),
                                                  engine::DelayTime::create(2.0f),
                                                  engine::FadeOut::create(0.5f), nullptr));
    }
}

// The order of the table matters: object i belongs to plot i % PLOT_COUNT, and its tag carries the
// kind that areaOfKind turns into an area. Growing, tapping and saving all rely on this mapping.
void FarmMenu::buildObjects() {
    for (int i = 0; i < FarmTables::OBJECT_COUNT; ++i) {
        const FarmObjectInfo& info = FarmTables::objects()[at(i)];
        engine::Sprite* object = engine::Sprite::create(info.image);
        object->setPosition(info.x, info.y);
        object->setTag(info.kind);
        myFarmPicture->addChild(object, info.z);
        myHarvestObjects[at(i)] = object;
    }
    for (size_t k = 0; k < myTreeBases.size(); ++k) {
        const FarmObjectInfo& info = FarmTables::treeBases()[k];
        myTreeBases[k] = engine::Sprite::create(info.image);
        myTreeBases[k]->setPosition(info.x, info.y);
        myFarmPicture->addChild(myTreeBases[k], info.z);
    }
    for (size_t k = 0; k < mySpiceTrucks.size(); ++k) {
        const FarmObjectInfo& info = FarmTables::spiceTrucks()[k];
        mySpiceTrucks[k] = engine::Sprite::create(info.image);
        mySpiceTrucks[k]->setPosition(info.x, info.y);
        myFarmPicture->addChild(mySpiceTrucks[k], info.z);
    }
    const FarmObjectInfo& ground = FarmTables::thirdFieldGround();
    myThirdFieldGround = engine::Sprite::create(ground.image);
    myThirdFieldGround->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    myThirdFieldGround->setPosition(ground.x, ground.y);
    myFarmPicture->addChild(myThirdFieldGround, ground.z);
    // The places putHome returns to after a hop has carried an object off.
    for (int i = 0; i < FarmTables::OBJECT_COUNT; ++i) {
        myHomePositions[at(i)] = myHarvestObjects[at(i)]->getPosition();
    }
}

engine::Sprite* FarmMenu::getHarvestObject(int index) const {
    if (index < 0 || index >= FarmTables::OBJECT_COUNT) {
        return nullptr;
    }
    return myHarvestObjects[at(index)];
}

void FarmMenu::show() {
    MainMenu::show();
    listenToTouches(TOUCH_PRIORITY);
    // Guarded so that a second show without a hide does not register another listener.
    if (!myScrollListener) {
        myScrollListener = engine::EventListenerScroll::create();
        myScrollListener->onScroll = [this](const engine::Vec2& location,
                                            const engine::Vec2& steps) {
            return onScroll(location, steps);
        };
        engine::Director::getInstance().getEventDispatcher()->addEventListenerWithFixedPriority(
            myScrollListener.get(), TOUCH_PRIORITY);
    }
    if (myContext.myRun.myFarmTutorialDone == 0) {
        // Set first: the scene clears it when the tutorial ends, or at once when it cannot
        // show it now.
        myTutorialFlag = true;
        myContext.myNavigation.showTutorial(FARM_TUTORIAL);
    }
    // Read again at each show, since the run state may have changed while the farm was hidden.
    myMat70Flag = myContext.myRun.myMat70Flag;
    DataManager* data = DataManager::getInstance();
    for (int area = 0; area < FarmTables::AREA_COUNT; ++area) {
        // Only flags still at 0 are read again, so one raised by a harvest is not lowered by the
        // store.
        if (myTutorialFarmFlags[at(area)] == 0) {
            myTutorialFarmFlags[at(area)] = data->loadData(FarmKeys::tutorialFlag(area), 0);
        }
    }
}

// Ends the visit: the list of gathered materials and its counters start empty next time. The stock
// is not touched, as addItemInInventory has already added and saved it.
void FarmMenu::hide() {
    MainMenu::hide();
    removeInputListeners();
    if (myFoodList) {
        myFoodList->removeFromParent();
        myFoodList = nullptr;
    }
    myListShownFlag = false;
    // With the listeners gone, no touch end will come to reset these. A moved flag left over would
    // make the next tap count as a drag.
    myTouchBeganFlag = false;
    myTouchMovedFlag = false;
    myInventory.clear();
    if (MatManager* mats = &myContext.myMats) {
        for (int id = 1; id <= MatManager::MAX_MATS; ++id) {
            if (Mat* mat = mats->getMatByID(id)) {
                mat->myAddedNum = 0;
                mat->myNewFlag = false;
            }
        }
    }
}

void FarmMenu::update(float dt) {
    // Runs before the visibility check, so plots also ripen and are saved while the farm is
    // hidden.
    growObjects();
    if (!myShowFlag) {
        return;
    }
    keepPictureInRange();
    updateFoodList(dt);
    updateDecorations();
}

void FarmMenu::growObjects() {
    for (int i = 0; i < FarmTables::OBJECT_COUNT; ++i) {
        const int area = FarmTables::areaOfKind(myHarvestObjects[at(i)]->getTag());
        // Objects whose kind belongs to no area have no plot and are left as they are.
        if (area < 0) {
            continue;
        }
        const int plot = i % FarmTables::PLOT_COUNT;
        switch (myPlotStatus[at(area)][at(plot)]) {
            case FarmTables::PLOT_ABSENT:
                myHarvestObjects[at(i)]->setOpacity(0);
                break;
            case FarmTables::PLOT_GROWING:
                growGrowing(i, area, plot);
                break;
            case FarmTables::PLOT_READY:
                keepReadyShown(i, area);
                break;
            default:
                break;
        }
    }
}

// Ripens a growing plot once its time has passed. Separate plots are judged by their own time
// alone; spices and the stacked field plots must also wait until the ones below are ready.
void FarmMenu::growGrowing(int index, int area, int plot) {
    auto timePassed = [this](int a, int p) {
        // Subtracted as whole numbers first: a float could not hold a large clock value to the
        // second, but holds the short difference well.
        const float elapsed = static_cast<float>(hostNow() - myGrowStart[at(a)][at(p)]);
        return elapsed > myGrowTime[at(a)][at(p)];
    };
    if (area == FarmTables::AREA_SPICES) {
        // At stage 3 the next index would lie past the last spice picture.
        if (mySpiceStage >= SPICE_STAGE_MAX) {
            return;
        }
        // Only the plot of the current stage may grow; the pictures above it stay hidden.
        const int current = FarmTables::SPICE_FIRST + mySpiceStage;
        // At stage 1 only the second spice plot may ripen; the third waits even if its own time is
        // up.
        if (index != current) {
            return;
        }
        for (int j = FarmTables::SPICE_FIRST + 2; j >= current; --j) {
            hideIfIdle(j);
        }
        if (timePassed(area, plot)) {
            // Raised before the loop in growObjects reaches the next index, so several overdue
            // plots can ripen one after another in the same pass.
            ++mySpiceStage;
            growHarvest(index, area, plot);
        }
        return;
    }
    if (area == FarmTables::AREA_FIELD && index != FarmTables::FIELD_THIRD) {
        const int current = FarmTables::FIELD_STACK_FIRST + myFieldStage;
        // Stage 0 lets the first stacked plot grow and stage 1 the second; at stage 2 neither
        // matches, as both are ready.
        if (index != current) {
            return;
        }
        hideIfIdle(index);
        if (timePassed(area, plot)) {
            ++myFieldStage;
            growHarvest(index, area, plot);
        }
        return;
    }
    hideIfIdle(index);
    if (!timePassed(area, plot)) {
        return;
    }
    // An animal shares its harvest with a partner, so both pictures come home in the same pass.
    // keepReadyShown does nothing for animals and would not bring the partner back.
    if (area == FarmTables::AREA_ANIMALS) {
        growHarvest(FarmTables::animalPartner(index), area, plot);
    }
    growHarvest(index, area, plot);
}

void FarmMenu::keepReadyShown(int index, int area) {
    if (area == FarmTables::AREA_ANIMALS) {
        return;
    }
    if (area == FarmTables::AREA_SPICES) {
        // Only the topmost ready spice picture shows.
        const int top = mySpiceStage >= 1 && mySpiceStage <= SPICE_STAGE_MAX
                            ? FarmTables::SPICE_FIRST + mySpiceStage - 1
                            : -1;
        // At stage 2 the second picture is on top and the other two are hidden; a stage outside 1
        // to 3 gives -1 and hides all three.
        for (int j = FarmTables::SPICE_FIRST; j < FarmTables::SPICE_FIRST + 3; ++j) {
            if (j != top) {
                hideIfIdle(j);
            }
        }
        if (index == top) {
            putHome(index);
        }
        return;
    }
    if (area == FarmTables::AREA_FIELD && index != FarmTables::FIELD_THIRD) {
        // Only the top ready plot of the stack is put home: the first at stage 1, the second at
        // stage 2. The lower one is left as it is.
        if (index == FarmTables::FIELD_STACK_FIRST + myFieldStage - 1) {
            putHome(index);
        }
        return;
    }
    putHome(index);
}

void FarmMenu::hideIfIdle(int index) {
    engine::Sprite* object = myHarvestObjects[at(index)];
    // A running hop fades the object out by itself; hiding it at once would cut the jump short.
    if (object->getNumberOfRunningActions() == 0) {
        object->setOpacity(0);
    }
}

void FarmMenu::putHome(int index) {
    engine::Sprite* object = myHarvestObjects[at(index)];
    // Stopped first, or a running move would set the position again on its next step. Ready plots
    // come here on every update, so an action started on one would not last.
    object->stopAllActions();
    object->setPosition(myHomePositions[at(index)]);
    object->setOpacity(255);
}

// Turns the plot ready in memory and in the store. The stage counters belong to the caller, which
// raises them before the call.
void FarmMenu::growHarvest(int index, int area, int plot) {
    myPlotStatus[at(area)][at(plot)] = FarmTables::PLOT_READY;
    DataManager::getInstance()->saveData(FarmKeys::status(area, plot), FarmTables::PLOT_READY);
    // A hop still running (the game went to the background during it and came back after the
    // grow time) would carry the object off and fade it out; the ready upkeep leaves animals
    // alone, so a ready plot must be settled at home here.
    putHome(index);
}

// Restarts growth from now, in memory only; the harvest calls savePlot afterwards. The time
// depends on the area's level and on the plot.
void FarmMenu::setFarmReloadTime(int area, int plot) {
    myGrowTime[at(area)][at(plot)] = FarmTables::getGrowTime(area, myFarmLevel[at(area)], plot);
    myGrowStart[at(area)][at(plot)] = hostNow();
    myPlotStatus[at(area)][at(plot)] = FarmTables::PLOT_GROWING;
}

void FarmMenu::setFarmLevel(int area, int level) {
    if (area < 0 || area >= FarmTables::AREA_COUNT || level < 1 || level > FarmTables::MAX_LEVEL) {
        return;
    }
    DataManager* data = DataManager::getInstance();
    myFarmLevel[at(area)] = level;
    data->saveData(FarmKeys::level(area), level);
    // A level opens the plot numbered one below it: level 2 sets plot 1 growing, level 3 plot 2.
    // Levels outside the range were turned away above, which keeps this index valid.
    myPlotStatus[at(area)][at(level - 1)] = FarmTables::PLOT_GROWING;
    data->saveData(FarmKeys::status(area, level - 1), FarmTables::PLOT_GROWING);
}

// Keeps the picture's bottom-left corner where the picture still covers the screen sideways and up
// to the top. On a screen 640 wide, a picture 1500 wide may have x from -860 to 0.
void FarmMenu::keepPictureInRange() {
    const engine::Size picture = myFarmPicture->getContentSize();
    engine::Vec2 position = myFarmPicture->getPosition();
    if (position.y > PICTURE_TOP) {
        position.y = PICTURE_TOP;
    }
    if (position.y < Util::POINT_SCREEN.y - picture.height) {
        position.y = Util::POINT_SCREEN.y - picture.height;
    }
    if (position.x < Util::POINT_SCREEN.x - picture.width) {
        position.x = Util::POINT_SCREEN.x - picture.width;
    }
    // Checked after the lower limit, so a picture narrower than the screen ends up at x = 0.
    if (position.x > 0) {
        position.x = 0;
    }
    myFarmPicture->setPosition(position);
}

void FarmMenu::updateFoodList(float dt) {
    if (!myFoodList) {
        return;
    }
    if (myFoodList->myShowFlag) {
        myFoodList->update(dt);
        // Remembered so that the next opening starts on the page last seen.
        myListPage = myFoodList->getCurrentPage();
    }
    // The list only marks itself closed; it is removed here, after its own update has returned.
    if (myFoodList->myClosedFlag) {
        CommonFunction* bridge = CommonFunction::getInstance();
        if (bridge->isNetworkAvailable()) {
            bridge->showWebViewAds(0);
        }
        myFoodList->removeFromParent();
        myFoodList = nullptr;
        myListShownFlag = false;
    }
}

void FarmMenu::updateDecorations() {
    const auto& orchard = myPlotStatus[FarmTables::AREA_ORCHARD];
    const auto& spices = myPlotStatus[FarmTables::AREA_SPICES];
    // A tree base stays visible while its plot grows and when it is ready, but a spice truck shows
    // only while its plot is ready.
    for (size_t k = 0; k < 3; ++k) {
        myTreeBases[k]->setVisible(orchard[k] > FarmTables::PLOT_ABSENT);
        mySpiceTrucks[k]->setVisible(spices[k] == FarmTables::PLOT_READY);
    }
    myThirdFieldGround->setVisible(myPlotStatus[FarmTables::AREA_FIELD][2] >
                                   FarmTables::PLOT_ABSENT);
}

void FarmMenu::buildPromotion(engine::Menu* menu) {
    myFdnButton = myPromotion.build(
        menu, [this](engine::Ref* sender) { btnFurrowdenAdsCallBack(sender); },
        [this](engine::Ref* sender) { btnFDNAdsCloseCallBack(sender); });
}

void FarmMenu::AdsProcess() {
    myPromotion.process();
}

void FarmMenu::ShowFDNAds() {
    myPromotion.showAds();
}

void FarmMenu::HideFDNAds() {
    myPromotion.hideAds();
}

void FarmMenu::btnFurrowdenAdsCallBack(engine::Ref* /*sender*/) {
    myPromotion.open();
}

void FarmMenu::btnFDNAdsCloseCallBack(engine::Ref* /*sender*/) {
    myPromotion.close();
}

void FarmMenu::ingredientsConfirmCallback(engine::Ref* /*sender*/) {
    // The shown flag also stops a second tap from opening another list over the first.
    if (myTutorialFlag || myListShownFlag || blockedByScene()) {
        return;
    }
    AudioManager::playTapSound();
    myListShownFlag = true;
    // Gets the materials gathered during this visit, not the whole stock.
    myFoodList = FoodListInFarm::create(myContext, myInventory, myListPage);
    myFoodList->setPosition(engine::Vec2::ZERO);
    const float footer = myContext.myNavigation.getFooterHeight();
    myFoodList->setPos(Util::POINT_CENTER.x, footer + FoodListInFarm::FRAME_ABOVE_FOOTER);
    myFoodList->showBtnType(0);
    addChild(myFoodList, FOOD_LIST_Z);
    // Hidden while the list is open; updateFoodList brings the ads back once it closes, if there
    // is a network.
    CommonFunction::getInstance()->hideWebViewAds(0);
}

bool FarmMenu::blockedByScene() const {
    return myContext.myNavigation.isDialogShowing();
}

void FarmMenu::removeInputListeners() {
    stopListeningToTouches();
    if (myScrollListener) {
        engine::Director::getInstance().getEventDispatcher()->removeEventListener(
            myScrollListener.get());
        myScrollListener.reset();
    }
}

bool FarmMenu::onScroll(const engine::Vec2& /*location*/, const engine::Vec2& steps) {
    // A wheel step during a touch is refused, as it would move the picture away from under the
    // finger. Returning false leaves the event unused.
    if (myTutorialFlag || myListShownFlag || !myShowFlag || blockedByScene() || myTouchBeganFlag) {
        return false;
    }
    // Content further right or further up comes into view: the picture moves the other way.
    myFarmPicture->setPosition(myFarmPicture->getPosition() -
                               steps * engine::ScrollView::WHEEL_STEP);
    keepPictureInRange();
    return true;
}

bool FarmMenu::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    // Returning false here means the dispatcher sends this touch's moves and end elsewhere.
    if (myTutorialFlag || myListShownFlag || !myShowFlag || blockedByScene()) {
        return false;
    }
    myTouchBeganFlag = true;
    myTouchStart = touch->getLocation();
    return true;
}

void FarmMenu::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    if (myTutorialFlag || myListShownFlag || !myShowFlag || !myTouchBeganFlag) {
        return;
    }
    const engine::Vec2 location = touch->getLocation();
    const engine::Vec2 d = myTouchStart - location;
    // A touch stays a tap while it is less than 5 away from its start on both axes. The start is
    // kept until then, so small steps add up: 3 and then 3 more to the right make 6, a drag.
    if (std::abs(d.x) < DRAG_THRESHOLD && std::abs(d.y) < DRAG_THRESHOLD) {
        return;
    }
    myTouchMovedFlag = true;
    // The picture follows the finger: 10 to the right gives d.x = -10, and subtracting it moves
    // the picture 10 to the right. The next update pulls it back into range.
    myFarmPicture->setPosition(myFarmPicture->getPosition() - d);
    myTouchStart = location;
}

void FarmMenu::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    if (myTutorialFlag || myListShownFlag || !myShowFlag) {
        return;
    }
    if (!myTouchMovedFlag) {
        // Emptied before the harvest, so the rising pictures show this tap's yield alone.
        myGotMats.clear();
        harvestAt(touch->getLocation());
    }
    myTouchBeganFlag = false;
    myTouchMovedFlag = false;
    myHarvestedFlag = false;
}

void FarmMenu::harvestAt(const engine::Vec2& location) {
    // Objects are placed relative to the picture's bottom-left corner, so its position is taken
    // off: a tap at (300, 500) with the picture at (-200, 220) becomes (500, 280).
    const int index = findHarvestable(location - myFarmPicture->getPosition());
    if (index >= 0) {
        FarmHarvest(*this, myContext.myMats).harvest(index);
    }
}

// Finds the ready object under a point given in the picture's coordinates, or -1. It searches from
// the last index down, so where pictures overlap the later one wins.
int FarmMenu::findHarvestable(const engine::Vec2& point) const {
    for (int i = FarmTables::OBJECT_COUNT - 1; i >= 0; --i) {
        const engine::Sprite* object = myHarvestObjects[at(i)];
        const engine::Vec2 centre = object->getPosition();
        const engine::Size size = object->getContentSize();
        // The left and bottom edges are excluded and the right and top ones included, so two boxes
        // side by side do not both claim a point on their common edge.
        const bool inside =
            point.x > centre.x - size.width / 2 && point.x <= centre.x + size.width / 2 &&
            point.y > centre.y - size.height / 2 && point.y <= centre.y + size.height / 2;
        const int area = FarmTables::areaOfKind(object->getTag());
        if (!inside || area < 0 ||
            myPlotStatus[at(area)][at(i % FarmTables::PLOT_COUNT)] != FarmTables::PLOT_READY) {
            continue;
        }
        // Of several ready spice plots only the top one, the one shown, answers a tap; this keeps
        // the stage counter in step with the statuses.
        if (area == FarmTables::AREA_SPICES && mySpiceStage >= 1 &&
            mySpiceStage <= SPICE_STAGE_MAX && i != FarmTables::SPICE_FIRST + mySpiceStage - 1) {
            continue;
        }
        return i;
    }
    return -1;
}

// Writes one plot as loadPlots reads it back, with the start time as decimal text so that all its
// digits survive.
void FarmMenu::savePlot(int area, int plot) {
    DataManager* data = DataManager::getInstance();
    data->saveData(FarmKeys::growTime(area, plot), myGrowTime[at(area)][at(plot)]);
    data->saveData(
        FarmKeys::growStart(area, plot),
        DataManager::formatString("%lld", static_cast<long long>(myGrowStart[at(area)][at(plot)])));
    data->saveData(FarmKeys::status(area, plot), myPlotStatus[at(area)][at(plot)]);
}

void FarmMenu::createGotItemSprite(engine::Node* /*node*/, int /*k*/, Mat* mat, float x, float y) {
    engine::Sprite* picture = mat->createSprite();
    picture->setPosition(x, y + 40);
    // A child of the picture, it uses the same coordinates as the harvest objects and moves along
    // when the farm is dragged. The growing count puts later items over earlier ones.
    myFarmPicture->addChild(picture, GOT_ITEM_Z + myGotItemCount);
    ++myGotItemCount;
    // Rises 100 in one second, fades out and then removes itself; without the last step the
    // invisible sprites would pile up under the picture.
    picture->runAction(engine::Sequence::create(
        engine::MoveBy::create(1.0f, engine::Vec2(0, 100)), engine::FadeOut::create(0.3f),
        engine::CallFunc::create([this, picture]() { removeGotItemSprite(picture); }), nullptr));
}

void FarmMenu::removeGotItemSprite(engine::Node* node) {
    node->stopAllActions();
    node->removeFromParent();
}

// Books a yield in three places: the visit's list for the food list, the saved stock, and
// myGotMats for the rising pictures. A null material is ignored.
void FarmMenu::addItemInInventory(Mat* mat, int index, int count) {
    if (!mat) {
        return;
    }
    bool listed = false;
    for (const engine::Ptr<Mat>& entry : myInventory) {
        listed = listed || entry.get() == mat;
    }
    if (!listed) {
        // Has to be asked before addMat below, while a stock of 0 still means that the player had
        // none.
        if (mat->getStock() == 0) {
            mat->myNewFlag = true;
        }
        // The first entry sets the count and later ones add to it: yields of 2 and then 3 leave
        // one entry with 5.
        mat->myAddedNum = count;
        myInventory.emplace_back(mat);
    } else {
        mat->myAddedNum += count;
    }
    // Done once, at the first yield of this material. The run state is set before the store checks
    // its books, so the check can see the new flag.
    if (index == MAT_70_INDEX && myMat70Flag == 0) {
        myMat70Flag = 1;
        DataManager::getInstance()->saveData(KitchenKeys::MAT_70_FLAG, 1);
        myContext.myRun.myMat70Flag = 1;
        myContext.myStore.checkBookAvailableInStore();
    }
    mat->addMat(count);
    // Saved at once (one store commit per frame or event): a harvest or side product must
    // survive a crash before the next background save.
    mat->saveMat();
    bool got = false;
    for (const engine::Ptr<Mat>& entry : myGotMats) {
        got = got || entry.get() == mat;
    }
    // A material drawn several times in one harvest gets a single rising picture.
    if (!got) {
        myGotMats.emplace_back(mat);
    }
}

// Writes every plot and material again, changed or not. This also stores the lower spice plots
// that loadPlots turned ready in memory alone.
void FarmMenu::saveData() {
    for (int i = 0; i < FarmTables::OBJECT_COUNT; ++i) {
        const int area = FarmTables::areaOfKind(myHarvestObjects[at(i)]->getTag());
        if (area >= 0) {
            savePlot(area, i % FarmTables::PLOT_COUNT);
        }
    }
    if (MatManager* mats = &myContext.myMats) {
        for (int id = 1; id <= MatManager::MAX_MATS; ++id) {
            if (Mat* mat = mats->getMatByID(id)) {
                mat->saveMat();
            }
        }
    }
}
