/*
 * Shows the made sweets of one cooking method and makes another on a press. Each method button
 * leads to methodPressed, which rebuilds the window and its rows. The row handles and the make
 * buttons are kept in two lists filled together, so one index serves both and also gives a row's
 * height in the window. The per-frame update combines a row's availability with its scroll
 * position to enable its button. A make checks everything first, then takes the ingredients,
 * places the sweet, plays the feedback and refreshes the rows.
 */
#include "kitchen/SweetCreationList.h"

#include <string>

#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/ScrollView.h"
#include "engine/core/Sequence.h"
#include "engine/core/Spawn.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "frame/AudioManager.h"
#include "frame/DataManager.h"
#include "frame/Language.h"
#include "kitchen/EmptyListNote.h"
#include "kitchen/MatManager.h"
#include "shop/Dessert.h"
#include "shop/DessertManager.h"
#include "shop/Navigation.h"
#include "shop/RunState.h"
#include "shop/ScreenContext.h"
#include "shop/ShopKeys.h"

namespace {

// The list fills the frame but for the method row above it and a band at the bottom that
// holds the capacity plate, on every screen height (the frame itself ends above the footer).
constexpr float FRAME_HEIGHT_LEFT = 130.0f;
constexpr float CAPACITY_PLATE_Y = 50.0f;  // on the frame, from its bottom edge
// Free space below the last row, since rows are laid from the content's top; it lets the last row
// be scrolled up clear of the view's bottom edge.
constexpr float LIST_BOTTOM_PADDING = 60.0f;
constexpr float VIEW_TOP_MARGIN = 10.0f;  // from the view's top to the frame's top
// A row can be made while its centre lies at least this far below the band's top edge.
constexpr float MAKE_TOP_CLEARANCE = 40.0f;
constexpr float FEEDBACK_RISE = 80.0f;

}  // namespace

SweetCreationList* SweetCreationList::create(ScreenContext& context, int methodIndex) {
    auto* list = new SweetCreationList(context);
    if (!list->init(methodIndex)) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

bool SweetCreationList::init(int methodIndex) {
    if (!FoodList::init()) {
        return false;
    }
    showBtnType(BUTTON_TYPE_METHODS);

    myCapacityPlate =
        engine::Sprite::create("2_Recipe/display_number" + Language::getImageSuffix() + ".png");
    myCapacityPlate->setPosition(getFrameSize().width / 2.0f - 80.0f, CAPACITY_PLATE_Y);
    getFrame()->addChild(myCapacityPlate, CAPACITY_PLATE_Z);
    // The "20" only stands until the first update writes the real number.
    myCapacityLabel =
        engine::LabelAtlas::create("20", "2_Recipe/num_display_number.png", 20, 26, '0');
    // Anchored at its right edge, the number keeps its distance from the plate's edge and grows to
    // the left as digits are added.
    myCapacityLabel->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_RIGHT);
    const engine::Size plate = myCapacityPlate->getContentSize();
    myCapacityLabel->setPosition(plate.width - 24.0f, plate.height / 2.0f);
    myCapacityPlate->addChild(myCapacityLabel);

    // The first page opens through the same path as a press, tap sound included. This has to come
    // before the tutorial below: with myBusyFlag set, methodPressed would return at once and the
    // page would stay without a list. An index outside 0 to 4 opens no page.
    switch (methodIndex) {
        case 0:
            coolBtnCallback(nullptr);
            break;
        case 1:
            sonomamaBtnCallback(nullptr);
            break;
        case 2:
            bakeBtnCallback(nullptr);
            break;
        case 3:
            fryBtnCallback(nullptr);
            break;
        case 4:
            drinkBtnCallback(nullptr);
            break;
        default:
            break;
    }

    if (DataManager::getInstance()->loadData(ShopKeys::tutorialFlag(TUTORIAL), 0) == 0) {
        // The list is not yet the kitchen's while it is built, so it takes the lock from
        // what the main scene did: locked while its tutorial shows, which then clears it at
        // its end; usable at once when the scene could not show it now (the list asks again
        // when it is built the next time).
        Navigation& navigation = myContext.myNavigation;
        navigation.showTutorial(TUTORIAL);
        myBusyFlag = navigation.isTutorialShowing() && navigation.getTutorialStep() == TUTORIAL;
    }
    return true;
}

void SweetCreationList::coolBtnCallback(engine::Ref* /*sender*/) {
    methodPressed(0);
}

void SweetCreationList::sonomamaBtnCallback(engine::Ref* /*sender*/) {
    methodPressed(1);
}

void SweetCreationList::bakeBtnCallback(engine::Ref* /*sender*/) {
    methodPressed(2);
}

void SweetCreationList::fryBtnCallback(engine::Ref* /*sender*/) {
    methodPressed(3);
}

void SweetCreationList::drinkBtnCallback(engine::Ref* /*sender*/) {
    methodPressed(4);
}

void SweetCreationList::methodPressed(int methodIndex) {
    if (myBusyFlag) {
        return;
    }
    AudioManager::playTapSound();
    myContext.myNavigation.hideCookAlertMsg();
    myCurrentPage = methodIndex;
    changeListButton(methodIndex);
    createScrollView(methodIndex);
    show();
}

void SweetCreationList::createScrollView(int methodIndex) {
    engine::TextureCache::getInstance().removeUnusedTextures();
    // The row handles and button pointers refer to nodes that close() takes down, so all three are
    // emptied together; otherwise update() could reach rows of the previous page.
    myList.close();
    myRowList.clear();
    myMakeBtnList.clear();

    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    myViewHeight = getFrameSize().height - FRAME_HEIGHT_LEFT;

    const DessertManager* desserts = &myContext.myDesserts;
    std::vector<engine::MenuItem*> rows;
    for (int id = 1; desserts && id <= DessertManager::MAX_DESSERTS; ++id) {
        const Dessert* dessert = desserts->getDessertByID(id);
        // The catalog counts cooking methods from 1 and the pages from 0, so page 2 (bake) takes
        // the sweets of method 3. A sweet that has not been made yet gets no row.
        if (desserts->getCookMethodID(id) != methodIndex + 1 || !dessert ||
            dessert->myMadeFlag == 0) {
            continue;
        }
        SweetCreationRow row =
            SweetCreationRow::create(*desserts, myContext.myMats, id,
                                     [this](engine::Ref* sender) { makeBtnCallback(sender); });
        // The number of rows already kept, not the sweet ID, sets the place, so skipped sweets
        // leave no gaps. In a view 500 high the centres stand at 405, 215 and 25.
        const float before = static_cast<float>(myRowList.size());
        row.myRow->setPosition(
            visible.width / 2.0f,
            myViewHeight - SweetCreationRow::HEIGHT / 2.0f - SweetCreationRow::HEIGHT * before);
        rows.push_back(row.myRow);
        myMakeBtnList.push_back(row.myMakeButton);
        myRowList.push_back(row);
    }

    const engine::Size frame = getFrameSize();
    ScrollList::Window window;
    window.parent = getFrame();
    // For a frame of height H the view is H - 130 high and stands at H - (H - 130) - 10 = 120,
    // which leaves the lowest 120 points of the frame to the capacity plate.
    window.place = engine::Vec2((frame.width - visible.width) / 2.0f,
                                frame.height - myViewHeight - VIEW_TOP_MARGIN);
    window.viewSize = engine::Size(visible.width, myViewHeight);
    // Three rows need 3 * 190 + 60 = 630.
    window.contentHeight =
        SweetCreationRow::HEIGHT * static_cast<float>(myRowList.size()) + LIST_BOTTOM_PADDING;
    myList.open(window, rows, this);
    if (myRowList.empty()) {
        EmptyListNote::addTo(myList.getScrollView(), EmptyListNote::METHOD_SWEETS);
    }
}

// Works from the index alone and relies on the rows being stacked without gaps from the content's
// top. With a content of 630 in a view of 500 the opening offset is -130, so row 0 gives -130 +
// 630 - 95 = 405, the same height it was placed at. Scrolled to offset 0 it gives 535, above the
// window.
float SweetCreationList::rowCentreInView(size_t index) const {
    const float offsetY = myList.isOpen() ? myList.getScrollView()->getContentOffset().y : 0.0f;
    return offsetY + myList.getContentHeight() - SweetCreationRow::HEIGHT / 2.0f -
           SweetCreationRow::HEIGHT * static_cast<float>(index);
}

void SweetCreationList::update(float /*dt*/) {
    const int onSale = static_cast<int>(myContext.myDesserts.myDessertInStoreManager.size());
    const std::string left = std::to_string(myContext.myRun.windowCapacity() - onSale);
    // The label is rewritten only when the number has changed, as this runs every frame.
    if (myCapacityLabel->getString() != left) {
        myCapacityLabel->setString(left);
    }
    for (size_t i = 0; i < myRowList.size(); ++i) {
        // In a view of 500 the limit is 460: a row with its centre at 461 is disabled until it is
        // scrolled down again. Only the upper side is checked here; the lower edge is checked when
        // the button is pressed. Because refresh() sets the button from availability alone, this
        // also restores the limit after each refresh.
        const bool farEnoughDown = rowCentreInView(i) <= myViewHeight - MAKE_TOP_CLEARANCE;
        SweetCreationRow& row = myRowList[i];
        const bool enabled = farEnoughDown && row.myAvailable;
        if (row.myMakeButton->isEnabled() != enabled) {
            row.myMakeButton->setEnabled(enabled);
        }
    }
}

void SweetCreationList::updateMatInStock() {
    for (SweetCreationRow& row : myRowList) {
        row.refresh();
    }
}

// Every check comes before the first stock change, so a press that is turned down takes no
// ingredient. A full window is tested first and is the one refusal that tells the player why.
void SweetCreationList::makeBtnCallback(engine::Ref* sender) {
    Navigation& navigation = myContext.myNavigation;
    if (!myContext.myDesserts.availableToCook()) {
        pulseCapacityPlate();
        navigation.showCookAlertMsg();
        return;
    }
    size_t index = 0;
    // The buttons were pushed in step with the rows, so the position found here is also the row's
    // index in myRowList.
    while (index < myMakeBtnList.size() && myMakeBtnList[index] != sender) {
        ++index;
    }
    if (index == myMakeBtnList.size()) {
        return;
    }
    const float centre = rowCentreInView(index);
    // A row whose centre lies outside the window is not made, even if part of it still shows at
    // the edge.
    if (centre < 0.0f || centre >= myViewHeight) {
        return;
    }
    const SweetCreationRow& row = myRowList[index];
    DessertManager& desserts = myContext.myDesserts;
    MatManager& mats = myContext.myMats;
    // The button is offered only for a makeable recipe, but stock may have moved since the
    // last refresh; a make never takes a stock below 0.
    if (!desserts.getAvailableToMake(row.mySweetID)) {
        updateMatInStock();
        return;
    }

    AudioManager::playTapSound();
    // The stock is read anew for every entry, so an ingredient listed twice goes from 5 to 4 and
    // then to 3.
    for (int matID : row.myMatIDs) {
        mats.setMatInStocks(matID, mats.getMatInStocks(matID) - 1);
    }

    // addToStore grants the side product itself; its unit shows as a rise in that stock.
    const int sideID = desserts.getSideIDByID(row.mySweetID);
    // Read after the ingredients are taken and before the sweet is placed. Read any earlier, a
    // side product that is also an ingredient would have its rise hidden by the unit just used. An
    // ID of 0 or less means the sweet has no side product.
    const int sideStockBefore = sideID > 0 ? mats.getMatInStocks(sideID) : 0;
    desserts.addToStore(row.mySweetID);
    const bool gotSide = sideID > 0 && mats.getMatInStocks(sideID) > sideStockBefore;
    if (gotSide) {
        mats.setMatInStocks(sideID, mats.getMatInStocks(sideID));
    }
    playMadeFeedback(row, gotSide ? sideID : 0);

    navigation.hideCookAlertMsg();
    // All rows are refreshed, not just the pressed one, since other recipes may share the
    // ingredients just used.
    updateMatInStock();
}

void SweetCreationList::playMadeFeedback(const SweetCreationRow& row, int sideMatID) {
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(
        DataManager::formatString("sweets_%03d.png", row.mySweetID));
    // The button's anchor point is carried through world space into this list's space. The picture
    // is a child of the list, not of the row, so it neither scrolls with the rows nor goes when
    // they are rebuilt.
    picture->setPosition(
        convertToNodeSpace(row.myMakeButton->convertToWorldSpaceAR(engine::Vec2::ZERO)));
    addChild(picture, FEEDBACK_Z);
    if (sideMatID > 0) {
        const engine::Size size = picture->getContentSize();
        engine::Sprite* mat = engine::Sprite::createWithSpriteFrameName(
            DataManager::formatString("mat_%02d.png", sideMatID));
        mat->setScale(0.5f);
        mat->setPosition(size.width + 40.0f, size.height / 2.0f);
        // As a child of the sweet's picture, the ingredient rises with it and is removed with it.
        picture->addChild(mat);
        engine::Sprite* get = engine::Sprite::create("2_Recipe/get.png");
        get->setPosition(size.width + 40.0f, size.height + 10.0f);
        picture->addChild(get);
    }
    // Both sequences start together: the fade runs from 0.5 to 0.7 seconds, and the picture
    // removes itself when the rise ends at 0.8.
    picture->runAction(engine::Spawn::create(
        engine::Sequence::create(engine::MoveBy::create(0.8f, engine::Vec2(0.0f, FEEDBACK_RISE)),
                                 engine::RemoveSelf::create()),
        engine::Sequence::create(engine::DelayTime::create(0.5f), engine::FadeOut::create(0.2f))));
}

void SweetCreationList::pulseCapacityPlate() {
    // Three swells of falling size, 1.2 seconds in all, ending at the plate's normal scale of 1.
    myCapacityPlate->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.3f, 1.7f), engine::ScaleTo::create(0.3f, 1.0f),
        engine::ScaleTo::create(0.2f, 1.5f), engine::ScaleTo::create(0.2f, 1.0f),
        engine::ScaleTo::create(0.1f, 1.3f), engine::ScaleTo::create(0.1f, 1.0f)));
}
