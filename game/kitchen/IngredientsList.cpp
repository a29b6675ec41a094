/*
 * Lets the player fill three slots with ingredients and keeps stock in step with them. Opening
 * gathers the ingredients in stock into a list, and each tab press builds a fresh grid from that
 * list for one category. Pressing a cell moves a unit from stock to the first empty slot, while
 * pressing a slot moves it back; both save the slots and redraw the stock numbers. OK only marks
 * the choice confirmed and hides the panel, so the chosen units stay out of stock. The arrows are
 * recomputed from the scroll offset on each update while the panel is shown.
 */
#include "kitchen/IngredientsList.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/Menu.h"
#include "engine/core/ScrollView.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "frame/AudioManager.h"
#include "frame/PanelKeys.h"
#include "frame/SaturatingAdd.h"
#include "kitchen/EmptyListNote.h"
#include "kitchen/IngredientCell.h"
#include "kitchen/MatManager.h"
#include "kitchen/ScrollMenu.h"
#include "kitchen/SlotUnitsRecord.h"
#include "shop/ScreenContext.h"

namespace {

constexpr const char* SLOT_SOUND = "sounds/S321-0813.mp3";
constexpr int SCROLL_VIEW_Z = 10;

constexpr float TALL_FRAME_HEIGHT = 820.0f;
constexpr float SHORT_FRAME_HEIGHT = 640.0f;

// The view's height follows the two phone layouts: up to 960 as it is, 960 for heights
// between the two, 1136 for tall screens.
float layoutHeight(float visible) {
    if (visible >= 1136.0f) {
        return 1136.0f;
    }
    if (visible > 960.0f) {
        return 960.0f;
    }
    return visible;
}

}  // namespace

IngredientsList* IngredientsList::create(ScreenContext& context, int firstID, int secondID,
                                         int thirdID, int category) {
    auto* list = new IngredientsList(context);
    // init() reports failure by returning false; the object is not yet in the autorelease pool at
    // that point, so it is deleted directly and the caller gets nullptr.
    if (!list->init(firstID, secondID, thirdID, category)) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

IngredientsList::~IngredientsList() {
    // createScrollView() hands this object to the grid as its scroll delegate, so the link is
    // dropped before the object is gone.
    myGrid.releaseDelegate();
}

float IngredientsList::designFrameHeight() const {
    return isShortScreen() ? SHORT_FRAME_HEIGHT : TALL_FRAME_HEIGHT;
}

bool IngredientsList::init(int firstID, int secondID, int thirdID, int category) {
    if (!FoodList::init()) {
        return false;
    }
    // Shown over the kitchen, whose slots and buttons must not hear its touches.
    setModal(true);
    // Units in the preloaded slots left stock when they were chosen, so they are copied here
    // without another deduction.
    mySelectedMatID = {firstID, secondID, thirdID};
    if (MatManager* mats = &myContext.myMats) {
        // Walking the IDs upwards leaves the list in ID order, which addToMatList() relies on. An
        // ingredient whose last unit sits in a preloaded slot has stock 0 and is left out until
        // that unit is given back.
        for (int id = 1; id <= MatManager::MAX_MATS; ++id) {
            Mat* mat = mats->getMatByID(id);
            if (mat && mat->getStock() > 0) {
                myMatList.push_back(mat);
            }
        }
    }

    const engine::Size frame = getFrameSize();
    auto* ok =
        engine::MenuItemImage::create("2_Recipe/btn_ok.png", "2_Recipe/btn_ok.png",
                                      [this](engine::Ref* sender) { okBtnCallback(sender); });
    ok->setPosition(frame.width * 0.5f, 80.0f - 48.0f);
    myFrameMenu->addChild(ok);
    myOkButton = ok;
    PanelKeys::attach(
        this,
        [this] {
            return std::vector<engine::MenuItem*>{getBackButton(), myOkButton};
        },
        [this] { return std::vector<engine::MenuItem*>{myOkButton}; });

    // A visible height of 1136 gives 515, and anything from 960 to 1135 gives 339. It must be set
    // before a tab opens, because both the grid window and the cell positions are computed from
    // it.
    myViewHeight = layoutHeight(visibleHeight()) - 621.0f;

    // The arrows have to exist before the first tab opens: updateArrows() returns early without
    // them.
    initScrollArrow();
    showUpLine(1);
    showDownLine();
    showIngredientsBtn();

    // The handlers ignore their sender, so nullptr is enough. A category outside 1..5 falls back
    // to the flour tab.
    switch (category) {
        case 2:
            animalBtnCallback(nullptr);
            break;
        case 3:
            fieldBtnCallback(nullptr);
            break;
        case 4:
            fruitBtnCallback(nullptr);
            break;
        case 5:
            otherBtnCallback(nullptr);
            break;
        default:
            flourBtnCallback(nullptr);
            break;
    }

    for (int k = 0; k < SLOT_COUNT; ++k) {
        showSlot(k, mySelectedMatID[k]);
    }
    return true;
}

// Nothing to do on scroll events, as update() polls the offset for the arrows.
void IngredientsList::scrollViewDidScroll(engine::ScrollView* /*view*/) {}

void IngredientsList::scrollViewDidZoom(engine::ScrollView* /*view*/) {}

void IngredientsList::show() {
    FoodList::show();
}

void IngredientsList::hide() {
    FoodList::hide();
}

void IngredientsList::flourBtnCallback(engine::Ref* /*sender*/) {
    openTab(0);
}

void IngredientsList::animalBtnCallback(engine::Ref* /*sender*/) {
    openTab(1);
}

void IngredientsList::fieldBtnCallback(engine::Ref* /*sender*/) {
    openTab(2);
}

void IngredientsList::fruitBtnCallback(engine::Ref* /*sender*/) {
    openTab(3);
}

void IngredientsList::otherBtnCallback(engine::Ref* /*sender*/) {
    openTab(4);
}

void IngredientsList::openTab(int index) {
    AudioManager::playTapSound();
    myCurrentPage = index;
    changeListButton(index);
    // The old grid is closed before the new one opens, since myGrid is reused for every tab.
    removeScrollView();
    createScrollView(index + 1);
}

void IngredientsList::removeScrollView() {
    myGrid.close();
}

void IngredientsList::createScrollView(int category) {
    std::vector<engine::MenuItem*> cells;
    for (Mat* mat : myMatList) {
        // Stock is tested again because it may have run out since the list was made. A cell whose
        // stock reaches 0 later stays in the grid until the tab is rebuilt.
        if (mat->getStock() > 0 && mat->myFarmCategory == category) {
            cells.push_back(createCell(mat, static_cast<int>(cells.size())));
        }
    }
    const int count = static_cast<int>(cells.size());
    // Rounds up to whole rows: 7 cells give (7 + 2) / 3 = 3 rows, and no cells give 0.
    myRows = (count + COLUMNS - 1) / COLUMNS;

    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    ScrollList::Window window;
    window.parent = this;
    window.place = engine::Vec2(0.0f, visible.height <= 960.0f ? 328.0f : 313.0f);
    window.z = SCROLL_VIEW_Z;
    window.viewSize = engine::Size(visible.width, myViewHeight);
    // Never less than the window: with a 339 window, one row (170) still gets 339, while three
    // rows get 510.
    window.contentHeight = std::max(myViewHeight, static_cast<float>(myRows) * ROW_HEIGHT);
    myGrid.open(window, cells, this);
    if (cells.empty()) {
        EmptyListNote::addTo(myGrid.getScrollView(), EmptyListNote::CATEGORY);
    }
    updateArrows();
}

engine::MenuItem* IngredientsList::createCell(Mat* mat, int n) {
    engine::MenuItemImage* cell = IngredientCell::create(
        mat, [this, mat](engine::Ref* sender) { useThisBtnCallback(sender, mat); });
    const engine::Size size = cell->getContentSize();
    const float centreX = engine::Director::getInstance().getVisibleSize().width * 0.5f;
    // Cells fill left to right, then downwards from the window's top. For n = 4 the column is 1
    // and the row is 1, so the cell is centred horizontally and sits 170 below the first row.
    cell->setPosition(
        centreX - CELL_SPACING_X + static_cast<float>(n % COLUMNS) * CELL_SPACING_X,
        myViewHeight - size.height * 0.5f - static_cast<float>(n / COLUMNS) * ROW_HEIGHT);
    return cell;
}

std::vector<engine::MenuItem*> IngredientsList::cellsOf(int matID) const {
    std::vector<engine::MenuItem*> cells;
    if (!myGrid.getMenu()) {
        return cells;
    }
    for (engine::Node* child : myGrid.getMenu()->getChildren()) {
        // A cell's tag is its ingredient's ID. An ingredient of another tab yields an empty
        // result, which makes refreshStockLabels() do nothing for it.
        if (child->getTag() == matID) {
            if (auto* item = dynamic_cast<engine::MenuItem*>(child)) {
                cells.push_back(item);
            }
        }
    }
    return cells;
}

void IngredientsList::refreshStockLabels(const Mat& mat) const {
    for (engine::MenuItem* cell : cellsOf(mat.myID)) {
        IngredientCell::setStock(cell, mat.getStock());
    }
}

void IngredientsList::showSlot(int k, int matID) {
    MatManager* mats = &myContext.myMats;
    const Mat* mat = mats && matID > 0 ? mats->getMatByID(matID) : nullptr;
    if (mat) {
        setSlotPicture(k, mat->getObjectFrameName());
    } else {
        setSlotQuestion(k);
    }
}

void IngredientsList::useThisBtnCallback(engine::Ref* cell, Mat* mat) {
    const auto* item = dynamic_cast<engine::Node*>(cell);
    if (!item || !mat || !myGrid.isOpen()) {
        return;
    }
    const float y = myGrid.heightInWindow(*item);
    if (y < 0.0f || y > myViewHeight || mat->getStock() < 1) {
        return;
    }
    // 0 marks an empty slot. The same ingredient may fill several: with {5, 0, 0}, pressing
    // ingredient 5 again gives {5, 5, 0}.
    const auto empty = std::find(mySelectedMatID.begin(), mySelectedMatID.end(), 0);
    if (empty == mySelectedMatID.end()) {
        return;
    }
    const int k = static_cast<int>(empty - mySelectedMatID.begin());
    AudioManager::playTapSound();
    showSlot(k, mat->myID);
    mySelectedMatID[k] = mat->myID;
    mat->setStock(mat->getStock() - 1);
    SlotUnitsRecord::save(mySelectedMatID);
    refreshStockLabels(*mat);
}

void IngredientsList::ingredientsBtnCallback(engine::Ref* sender) {
    const int k = slotIndexOf(sender);
    if (k < 0) {
        return;
    }
    AudioManager::playEff(SLOT_SOUND);
    setSlotQuestion(k);
    const int id = mySelectedMatID[k];
    mySelectedMatID[k] = 0;
    MatManager* mats = &myContext.myMats;
    Mat* mat = mats && id > 0 ? mats->getMatByID(id) : nullptr;
    // Pressing an empty slot ends here, with no change to stock.
    if (!mat) {
        return;
    }
    mat->setStock(saturatingAdd(mat->getStock(), 1));
    SlotUnitsRecord::save(mySelectedMatID);
    refreshStockLabels(*mat);
    // A unit given back must be pickable again: list an ingredient the picker did not list,
    // and rebuild a tab that left out an ingredient of its own whose stock had run out.
    const bool listed = inMatList(id);
    if (!listed) {
        addToMatList(mat);
    }
    // An existing cell already had its number refreshed above, so the grid is rebuilt only when a
    // cell may be missing.
    if (!listed || (mat->myFarmCategory == getCurrentPage() && cellsOf(id).empty())) {
        removeScrollView();
        createScrollView(getCurrentPage());
    }
}

bool IngredientsList::inMatList(int matID) const {
    return std::any_of(myMatList.begin(), myMatList.end(),
                       [matID](const Mat* mat) { return mat->myID == matID; });
}

void IngredientsList::addToMatList(Mat* mat) {
    // Inserts before the first larger ID, or at the end if there is none: adding 10 to 3, 8, 12
    // puts it before 12. Callers check inMatList() first, as duplicates are not filtered here.
    const auto at = std::find_if(myMatList.begin(), myMatList.end(),
                                 [mat](const Mat* other) { return other->myID > mat->myID; });
    myMatList.insert(at, mat);
}

void IngredientsList::update(float /*dt*/) {
    if (myShowFlag) {
        updateArrows();
    }
}

void IngredientsList::updateArrows() {
    if (!myGrid.isOpen() || !getUpArrow()) {
        return;
    }
    // The offset runs from window height minus content height at the top up to 0 at the bottom.
    // With three rows in a 339 window, -171 shows only the lower arrow and 0 only the upper one; a
    // single row shows neither.
    const float offset = myGrid.getScrollView()->getContentOffset().y;
    getDownArrow()->setVisible(offset < 0.0f);
    getUpArrow()->setVisible(offset > myViewHeight - static_cast<float>(myRows) * ROW_HEIGHT);
}

void IngredientsList::okBtnCallback(engine::Ref* /*sender*/) {
    AudioManager::playTapSound();
    myIsConfirmed = true;
    hide();
}

void IngredientsList::giveBackAll() {
    MatManager* mats = &myContext.myMats;
    for (int k = 0; k < SLOT_COUNT; ++k) {
        const int id = mySelectedMatID[k];
        // Clearing the slot as its unit is returned means a second call finds only zeros and adds
        // nothing. An ingredient held in two slots gets one unit back per slot.
        mySelectedMatID[k] = 0;
        setSlotQuestion(k);
        Mat* mat = mats && id > 0 ? mats->getMatByID(id) : nullptr;
        if (mat) {
            mat->setStock(saturatingAdd(mat->getStock(), 1));
            refreshStockLabels(*mat);
        }
    }
    SlotUnitsRecord::save(mySelectedMatID);
}
