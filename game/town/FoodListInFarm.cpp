/*
 * Builds and runs the inventory panel over the farm. The two-argument init() sizes the grid's
 * window, takes a snapshot of the ingredients in stock and presses the first tab; from then on
 * each tab press throws the grid away and builds a new one from that snapshot. A tap on a cell
 * hides the grid and opens the details, and update() undoes this once the back flag is up. The
 * back, details and lock flags therefore tie the callbacks to update(), which has to run every
 * frame while the panel is shown. hide() empties the snapshot, so a closed panel is not meant to
 * be shown again.
 */
#include "town/FoodListInFarm.h"

#include <algorithm>

#include <string>

#include "engine/core/Director.h"
#include "engine/core/Menu.h"
#include "engine/core/ScrollView.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "frame/AudioManager.h"
#include "frame/Game.h"
#include "frame/PanelKeys.h"
#include "frame/Util.h"
#include "kitchen/EmptyListNote.h"
#include "kitchen/IngredientCell.h"
#include "kitchen/Mat.h"
#include "kitchen/MatManager.h"
#include "shop/Navigation.h"
#include "shop/ScreenContext.h"

namespace {

constexpr float VIEW_HEIGHT = 580.0f;
// Taken off VIEW_HEIGHT on screens lower than TALL_SCREEN_HEIGHT: 580 - 156 leaves a window of
// 424.
constexpr float SHORT_SCREEN_CUT = 156.0f;
constexpr float TALL_SCREEN_HEIGHT = 1136.0f;
constexpr float SCROLL_VIEW_Y = 313.0f;
constexpr int SCROLL_VIEW_Z = 1;
constexpr int NEW_MARK_Z = 210;
constexpr int ADDED_MARK_Z = 220;
constexpr float MARK_Y = 70.0f;

}  // namespace

FoodListInFarm* FoodListInFarm::create(ScreenContext& context,
                                       const std::vector<engine::Ptr<Mat>>& inventory, int page) {
    // The base init() has to succeed before the list's own init() runs. A failure in either
    // deletes the panel directly, which is right only because autorelease() has not been called
    // yet.
    auto* panel = new FoodListInFarm(context);
    if (!panel->init() || !panel->init(inventory, page)) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

FoodListInFarm::~FoodListInFarm() {
    // The grid was opened with this panel as its delegate, so that link is cut before the panel is
    // gone.
    myList.releaseDelegate();
}

// The order matters: the window height and the stock snapshot must be ready before pressTab()
// builds a grid from them, and the arrows must exist by then for createList() to set them. A page
// outside 1..5 presses no tab, so no grid is opened.
bool FoodListInFarm::init(const std::vector<engine::Ptr<Mat>>& inventory, int page) {
    // Shown over the farm, whose picture and buttons must not hear its touches.
    setModal(true);
    myVisitMats = inventory;
    myViewHeight = VIEW_HEIGHT;
    if (Util::POINT_SCREEN.y < TALL_SCREEN_HEIGHT) {
        myViewHeight -= SHORT_SCREEN_CUT;
    }
    // The grid's window ends under the details hint. Our list frames are shorter than the
    // window's own top (313 + 580, or + 424 on a short screen) allows for: left at that
    // height, the first row of cards covered the hint and the stock plate's lower edge.
    const float frameBottom = myContext.myNavigation.getFooterHeight() + FRAME_ABOVE_FOOTER;
    const engine::Sprite* hint = getHintSprite();
    const float hintBottom =
        frameBottom + hint->getPositionY() - hint->getContentSize().height * 0.5f;
    myViewHeight = std::min(myViewHeight, hintBottom - SCROLL_VIEW_Y);
    // Walking the IDs upwards is what keeps the snapshot, and so the cells of every grid, in ID
    // order.
    const MatManager* mats = &myContext.myMats;
    for (int id = 1; mats && id <= MatManager::MAX_MATS; ++id) {
        if (mats->getMatInStocks(id) > 0) {
            myStockMats.emplace_back(mats->getMatByID(id));
        }
    }
    initGUI();
    showStockSprite();
    showUpLine(0);
    showDownLine();
    showHints();
    show();
    initScrollArrow();
    // Pages count from 1 and tabs from 0: page 3 presses tab 2, which asks createList() for
    // category 3 again.
    if (page >= 1 && page <= TAB_COUNT) {
        pressTab(page - 1);
    }
    return true;
}

void FoodListInFarm::initGUI() {
    const Game* game = Game::getInstance();
    // Without a Game there is no language to choose by, so a fixed picture path is used.
    const std::string image =
        game ? game->getLocalizedImage("btn_close") : std::string("2_Recipe/btn_close.png");
    myCloseButton = engine::MenuItemImage::create(
        image, image, [this](engine::Ref* sender) { closeBtnCallback(sender); });
    myCloseButton->setPosition(getFrameSize().width / 2,
                               myCloseButton->getContentSize().height / 2 + 5);
    myFrameMenu->addChild(myCloseButton);
    PanelKeys::attach(this, [this] {
        return std::vector<engine::MenuItem*>{getBackButton(), myCloseButton};
    });
}

void FoodListInFarm::flourBtnCallback(engine::Ref* /*sender*/) {
    pressTab(0);
}

void FoodListInFarm::animalBtnCallback(engine::Ref* /*sender*/) {
    pressTab(1);
}

void FoodListInFarm::fieldBtnCallback(engine::Ref* /*sender*/) {
    pressTab(2);
}

void FoodListInFarm::fruitBtnCallback(engine::Ref* /*sender*/) {
    pressTab(3);
}

void FoodListInFarm::otherBtnCallback(engine::Ref* /*sender*/) {
    pressTab(4);
}

// Shared by the five tab buttons and by init(), so opening the panel on a page plays the tap sound
// too. The old grid is closed before the new one is opened.
void FoodListInFarm::pressTab(int index) {
    AudioManager::playTapSound();
    myCurrentPage = index;
    changeListButton(index);
    clearList();
    if (myDetailsFlag) {
        myBackFlag = true;  // the next update closes the details over the new grid
    }
    createList(index + 1);
    show();
}

// Stock is tested again here because the snapshot dates from the panel's opening. A cell's number
// is the count of cells accepted so far, so skipped ingredients leave no gaps in the grid.
void FoodListInFarm::createList(int category) {
    showStockSprite();
    std::vector<engine::MenuItem*> items;
    for (const engine::Ptr<Mat>& mat : myStockMats) {
        if (mat->getStock() > 0 && mat->myFarmCategory == category) {
            items.push_back(createItem(mat.get(), static_cast<int>(items.size())));
        }
    }
    const int n = static_cast<int>(items.size());
    ScrollList::Window window;
    window.parent = this;
    window.place = engine::Vec2(0.0f, SCROLL_VIEW_Y);
    window.z = SCROLL_VIEW_Z;
    window.viewSize = engine::Size(Util::POINT_SCREEN.x, myViewHeight);
    // With a row to spare the window's height; otherwise the rows' (which may be a little
    // less than the window: the view then rests showing the top).
    const float spare = static_cast<float>(n / COLUMNS + 1) * ROW_HEIGHT;
    window.contentHeight = spare < myViewHeight
                               ? myViewHeight
                               : static_cast<float>((n - 1) / COLUMNS + 1) * ROW_HEIGHT;
    myList.open(window, items, this);
    // The note is a child of the scroll view, so it can be added only after open().
    if (items.empty()) {
        EmptyListNote::addTo(myList.getScrollView(), EmptyListNote::CATEGORY);
    }
    updateArrows();
}

// Cell k stands in column k % 3 and row k / 3, with the middle column on the screen's centre. Cell
// 4 is in column 1 of row 1: x is the centre, y one ROW_HEIGHT below the first row.
engine::MenuItem* FoodListInFarm::createItem(Mat* mat, int k) {
    engine::MenuItemImage* item =
        IngredientCell::create(mat, [this](engine::Ref* sender) { detailsCallback(sender); });
    const engine::Size size = item->getContentSize();
    item->setPosition(
        static_cast<float>(k % COLUMNS) * CELL_SPACING_X + Util::POINT_CENTER.x - CELL_SPACING_X,
        myViewHeight - size.height / 2 - static_cast<float>(k / COLUMNS) * ROW_HEIGHT);

    const engine::Vec2 markPlace(size.width / 2, MARK_Y);
    // Both marks use the same place, so an ingredient gets one at most, and the new mark wins over
    // the units gained.
    if (mat->myNewFlag) {
        engine::Sprite* mark = engine::Sprite::create("3_Farm/new.png");
        mark->setPosition(markPlace);
        item->addChild(mark, NEW_MARK_Z, NEW_MARK_TAG);
    } else if (mat->myAddedNum > 0) {
        // The atlas starts at '/', the character just before '0' in ASCII, so the same strip of 22
        // by 30 glyphs serves the leading sign and the digits.
        engine::LabelAtlas* mark =
            engine::LabelAtlas::create(IngredientCell::twoDigits(mat->myAddedNum, "/"),
                                       "3_Farm/num_add_marerial.png", 22, 30, '/');
        mark->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        mark->setPosition(markPlace);
        item->addChild(mark, ADDED_MARK_Z, ADDED_MARK_TAG);
    }
    return item;
}

void FoodListInFarm::clearList() {
    myList.close();
}

// The lock drops further taps until update() finds the details closed again. It is set before the
// search, so a tag that matches no ingredient opens nothing and the next update() frees the lock.
void FoodListInFarm::detailsCallback(engine::Ref* sender) {
    if (myDetailsLockFlag) {
        return;
    }
    const auto* item = dynamic_cast<engine::Node*>(sender);
    if (!item) {
        return;
    }
    AudioManager::playTapSound();
    myDetailsLockFlag = true;
    for (const engine::Ptr<Mat>& mat : myStockMats) {
        if (mat->myID != item->getTag()) {
            continue;
        }
        // The grid is only hidden and made deaf to touches, not closed, so going back needs no
        // rebuild.
        if (engine::ScrollView* view = myList.getScrollView()) {
            view->setVisible(false);
            view->setTouchEnabled(false);
        }
        showIngrediantDetails(mat->myID);
        hideHints();
        return;
    }
}

// Going back takes two steps: one frame closes the details and shows the grid, and the lock is
// freed only in a frame that finds both flags down. A tap in between cannot open new details.
void FoodListInFarm::update(float /*dt*/) {
    if (!myShowFlag) {
        return;
    }
    if (myBackFlag && myDetailsFlag) {
        hideIngrediantDetails();
        if (engine::ScrollView* view = myList.getScrollView()) {
            showStockSprite();
            view->setVisible(true);
            view->setTouchEnabled(true);
            showHints();
        }
    } else if (!myBackFlag && !myDetailsFlag) {
        myDetailsLockFlag = false;
    }
    updateArrows();
}

// Offset 0 shows the bottom of the content and negative offsets show parts higher up. Four rows,
// 680, in a window of 424 start at -256: there only the down arrow shows, at 0 only the up arrow,
// and in between both. With no items the up arrow's limit is the whole window height, so it stays
// hidden.
void FoodListInFarm::updateArrows() {
    if (!getUpArrow() || !getDownArrow()) {
        return;
    }
    if (myDetailsFlag || !myList.isOpen()) {
        getUpArrow()->setVisible(false);
        getDownArrow()->setVisible(false);
        return;
    }
    const float y = myList.getScrollView()->getContentOffset().y;
    const int n = static_cast<int>(myList.getRows().size());
    const int rows = n > 0 ? (n - 1) / COLUMNS + 1 : 0;
    getDownArrow()->setVisible(y < 0.0f);
    getUpArrow()->setVisible(y > myViewHeight - static_cast<float>(rows) * ROW_HEIGHT);
}

void FoodListInFarm::closeBtnCallback(engine::Ref* /*sender*/) {
    AudioManager::playTapSound();
    myDetailsLockFlag = false;
    myBackFlag = false;
    hide();
}

void FoodListInFarm::show() {
    FoodList::show();
}

// Sets the flag that tells the panel's owner it is finished. With the snapshot cleared, a later
// tab press would find nothing to list.
void FoodListInFarm::hide() {
    FoodList::hide();
    myClosedFlag = true;
    clearList();
    myStockMats.clear();
}

// The delegate interface asks for these two; the arrows need no scroll event because update()
// reads the offset itself.
void FoodListInFarm::scrollViewDidScroll(engine::ScrollView* /*view*/) {}

void FoodListInFarm::scrollViewDidZoom(engine::ScrollView* /*view*/) {}
