/*
 * Runs the food store's list: one row for each ingredient of the chosen tab that has its harvest
 * flag set, with picture, stock, name, price and buy button. A row is the buy button itself,
 * tagged with the ingredient's ID, and buying and the frame upkeep both find the ingredient
 * through that tag. initGUI() fixes the window height first, since the rows are placed from it;
 * each tab press then rebuilds the rows. A purchase changes the money and the stock and rewrites
 * only its own row's stock text, while update() keeps discount tags and affordability current.
 */
#include "town/FoodListInStore.h"

#include "engine/base/Log.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/ScrollView.h"
#include "engine/core/Sequence.h"
#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "frame/AmountText.h"
#include "frame/AudioManager.h"
#include "frame/DataManager.h"
#include "frame/Util.h"
#include "kitchen/Mat.h"
#include "kitchen/MatManager.h"
#include "shop/LocalizedImageName.h"
#include "shop/Navigation.h"
#include "shop/RunState.h"
#include "shop/ScreenContext.h"
#include "town/PriceTags.h"
#include "town/StoreFrame.h"
#include "town/StoreNotes.h"
#include "town/StoreSale.h"

namespace {

constexpr const char* COIN_SOUND = "sounds/coin06.mp3";
constexpr const char* BUY_BUTTON = "6_Store/btn_buy.png";
constexpr const char* UNDERLINE = "obj_line_under.png";
// The list's window: the visible height less the store's bands above and below the list and
// the main footer.
constexpr float VIEW_HEIGHT_CUT = 100.0f + 110.0f + 61.0f + 140.0f + 90.0f;
// The button stands this far right of the frame's middle; the other parts of the row hang on it at
// mostly negative x.
constexpr float ROW_X = 210.0f;
constexpr float FIRST_ROW_DROP = 115.0f;
constexpr float LIST_TOP_GAP = 10.0f;
// A row that the window would cut by no more than this shows whole instead: the window grows
// into the gap above the close button (a short screen cut the second row by 8 points).
constexpr float WHOLE_ROW_SLACK = 16.0f;
// Added on top of the missing points, so a rescued row ends slightly above the window's edge
// instead of on it.
constexpr float WHOLE_ROW_MARGIN = 2.0f;
constexpr float NAME_SIZE = 28.0f;
constexpr float STOCK_SIZE = 22.0f;
constexpr int LIST_Z = 1;

// Two digits with a leading zero: ID 7 gives obj_foodstuff_mat_07.png.
std::string frameOf(int id) {
    return DataManager::formatString("obj_foodstuff_mat_%02d.png", id);
}

engine::Label* blackLabel(const std::string& text, float size, const engine::Size& box,
                          engine::TextHAlignment alignment) {
    engine::Label* label = engine::Label::createWithTTF(text, StoreFrame::fontName(), size, box,
                                                        alignment, engine::TextVAlignment::CENTER);
    label->setTextColor(engine::Color4B(0, 0, 0, 255));
    return label;
}

}  // namespace

// A failed init() deletes the panel directly, which is possible because autorelease() comes only
// after success.
FoodListInStore* FoodListInStore::create(ScreenContext& context) {
    auto* panel = new FoodListInStore(context);
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

// build() was given this panel as the scroll view's delegate, so the pointer is cleared before the
// panel is gone. No view may exist, hence the test.
FoodListInStore::~FoodListInStore() {
    if (engine::ScrollView* view = myList.getScrollView()) {
        view->setDelegate(nullptr);
    }
}

// initGUI() must come before createScrollView(), which needs the final window height. The first
// tab is built directly and not through pressTab(), so opening the store plays no tap sound.
bool FoodListInStore::init() {
    if (!FoodList::init()) {
        return false;
    }
    initGUI();
    createScrollView(0);
    show();
    myFrameHeight = getFrameSize().height;
    showBtnType(BUTTON_TYPE_TABS);
    return true;
}

void FoodListInStore::initGUI() {
    myViewHeight =
        Util::POINT_SCREEN.y - VIEW_HEIGHT_CUT - myContext.myNavigation.getFooterHeight();
    // This sprite is made only to measure the button and is never added to the screen.
    const float buttonHeight =
        engine::Sprite::create(LocalizedImageName::of(BUY_BUTTON))->getContentSize().height;
    // Looks for the first row whose button would end below the window's lower edge, at 0. If it
    // misses by 16 points or less the window grows: a bottom at -8 adds 8 + 2, and as rows are
    // placed from the top it ends at 2. A miss of 40 changes nothing, and the row stays cut to be
    // scrolled to.
    for (int k = 0;; ++k) {
        const float rowBottom = myViewHeight - FIRST_ROW_DROP - ROW_HEIGHT * static_cast<float>(k) -
                                buttonHeight / 2.0f;
        if (rowBottom >= 0.0f) {
            continue;
        }
        if (-rowBottom <= WHOLE_ROW_SLACK) {
            myViewHeight += -rowBottom + WHOLE_ROW_MARGIN;
        }
        break;
    }
}

void FoodListInStore::flourBtnCallback(engine::Ref* /*sender*/) {
    pressTab(0);
}

void FoodListInStore::animalBtnCallback(engine::Ref* /*sender*/) {
    pressTab(1);
}

void FoodListInStore::fieldBtnCallback(engine::Ref* /*sender*/) {
    pressTab(2);
}

void FoodListInStore::fruitBtnCallback(engine::Ref* /*sender*/) {
    pressTab(3);
}

void FoodListInStore::otherBtnCallback(engine::Ref* /*sender*/) {
    pressTab(4);
}

// Tabs count from 0 here and from 1 in the ingredients' categories; createScrollView() makes the
// step.
void FoodListInStore::pressTab(int tab) {
    AudioManager::playTapSound();
    myCurrentPage = tab;
    changeListButton(tab);
    clearScrollView();
    createScrollView(tab);
    show();
}

// begin() comes before the rows and build() after them. Rows follow ID order, and each row's
// number is the count of rows already added, so ingredients left out leave no gap.
void FoodListInStore::createScrollView(int tab) {
    clearScrollView();
    myList.begin(myViewHeight);
    const MatManager* catalog = &myContext.myMats;
    for (int id = 1; catalog && id <= MatManager::MAX_MATS; ++id) {
        const Mat* mat = catalog->getMatByID(id);
        if (!mat || mat->myFarmCategory != tab + 1) {
            continue;
        }
        // Logged for every ingredient of the category, whether or not it gets a row.
        engine::Log::info(
            "GameScene::getInstance()->myMatManager->getMatByID(i+1)->myHarvestFlag:%d",
            mat->myHarvestFlag);
        if (mat->myHarvestFlag != 0) {
            addRow(id, myList.rowCount());
        }
    }
    // The window's top stays LIST_TOP_GAP below the frame's top whatever its height. Ten points
    // added by initGUI() therefore move only its lower edge down.
    myList.build(getFrame(),
                 engine::Vec2(0.0f, getFrameSize().height - myViewHeight - LIST_TOP_GAP), LIST_Z,
                 this);
}

void FoodListInStore::addRow(int id, int k) {
    const MatManager* catalog = &myContext.myMats;
    const std::string image = LocalizedImageName::of(BUY_BUTTON);
    engine::MenuItemImage* button = engine::MenuItemImage::create(
        image, image, [this](engine::Ref* sender) { buyBtnCallback(sender); });
    // buyBtnCallback() and update() read the ingredient's ID back from this tag.
    button->setTag(id);
    button->setPosition(getFrameSize().width / 2 + ROW_X,
                        myViewHeight - FIRST_ROW_DROP - ROW_HEIGHT * static_cast<float>(k));

    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frameOf(id));
    picture->setPosition(-330.0f, 90.0f);
    button->addChild(picture);
    engine::Label* stock = blackLabel(AmountText::stock(catalog->getMatInStocks(id)), STOCK_SIZE,
                                      engine::Size::ZERO, engine::TextHAlignment::CENTER);
    stock->setPosition(-330.0f, 20.0f);
    // The tag lets buyBtnCallback() find this label again and rewrite it without rebuilding the
    // list.
    button->addChild(stock, 0, STOCK_TEXT_TAG);

    // The discount tag is made for every row and merely hidden outside a sale. It is handed to the
    // list with the button so that update() can switch it when a sale starts or ends.
    engine::Sprite* discountTag =
        PriceTags::addTo(button, catalog->getPriceByID(id), catalog->getDiscountPriceByID(id), {});
    discountTag->setVisible(StoreSale::isDiscounting(myContext.myRun, StoreSale::FOOD_STORE));

    // The x10 is fixed text, while the purchase adds BULK_UNITS; a change to one needs the same
    // change to the other.
    const std::string name =
        id == BULK_MAT ? DataManager::formatString("%s x10", catalog->getNameByID(id).c_str())
                       : catalog->getNameByID(id);
    engine::Label* nameLabel =
        blackLabel(name, NAME_SIZE, engine::Size(320.0f, 170.0f), engine::TextHAlignment::LEFT);
    nameLabel->setPosition(-80.0f, 85.0f);
    button->addChild(nameLabel);
    engine::Sprite* underline = engine::Sprite::createWithSpriteFrameName(UNDERLINE);
    underline->setPosition(-155.0f, -10.0f);
    button->addChild(underline);
    myList.addRow(button, discountTag);
}

void FoodListInStore::clearScrollView() {
    myList.clear();
}

// A tap counts only while the panel is shown and the sender is still a row of the current list, so
// a button left from a cleared tab buys nothing.
void FoodListInStore::buyBtnCallback(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    MatManager* catalog = &myContext.myMats;
    RunState& run = myContext.myRun;
    if (!myShowFlag || !button || !myList.contains(*button)) {
        return;
    }
    const int id = button->getTag();
    // The price is worked out at the tap, not taken from the row, so a sale that began or ended
    // since the row was built is respected.
    const int price =
        StoreSale::priceFor(myContext.myRun, StoreSale::FOOD_STORE, catalog->getPriceByID(id),
                            catalog->getDiscountPriceByID(id));
    // Money equal to the price is enough: 50 coins buy a 50 coin ingredient and leave 0. Too
    // little money ends here, before anything is changed or the coin sound plays.
    if (run.getMoney() < price) {
        StoreNotes::tooLittleMoney(price, run.getMoney());
        return;
    }
    // One tap, one store commit: the money and the stock (and for ingredient 70 its book).
    AudioManager::playEff(COIN_SOUND);
    run.setMoney(run.getMoney() - price);
    const int units = id == BULK_MAT ? BULK_UNITS : 1;
    catalog->setMatInStocks(id, catalog->getMatInStocks(id) + units);
    StoreNotes::bought(catalog->getNameByID(id), run.getMoney());
    // The catalog already holds the new stock here, so the label shows the amount after the
    // purchase.
    if (auto* stock = dynamic_cast<engine::Label*>(button->getChildByTag(STOCK_TEXT_TAG))) {
        stock->setString(AmountText::stock(catalog->getMatInStocks(id)));
    }
    flyPicture(button, id);
}

// Each purchase gets its own picture, so quick taps can show several at once. The targets are
// absolute points: 30 below the start, then 70 above it.
void FoodListInStore::flyPicture(engine::Node* button, int id) {
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frameOf(id));
    const engine::Vec2 start(64.0f, button->getContentSize().height / 2);
    picture->setPosition(start);
    button->addChild(picture);
    picture->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.3f, start + engine::Vec2(0.0f, -30.0f)),
        engine::MoveTo::create(0.3f, start + engine::Vec2(0.0f, 70.0f)),
        engine::DelayTime::create(0.5f),
        engine::CallFunc::create([this, picture] { removeSprite(picture); })));
    // Runs beside the moves: the fade lasts from 0.5 to 0.8 seconds, and the sequence above
    // removes the picture at 1.1, when it can no longer be seen.
    picture->runAction(
        engine::Sequence::create(engine::DelayTime::create(0.5f), engine::FadeOut::create(0.3f)));
}

// Called as the last step of the picture's own sequence; its actions are stopped before it leaves
// the button.
void FoodListInStore::removeSprite(engine::Node* sprite) {
    sprite->stopAllActions();
    sprite->removeFromParent();
}

// Sales and money can change while the list is open, so both are read again each frame. The price
// comes from the same StoreSale call as in buyBtnCallback(), which keeps a row's look in line with
// what a tap will accept.
void FoodListInStore::update(float /*dt*/) {
    if (!myShowFlag) {
        return;
    }
    myList.showDiscountTags(StoreSale::isDiscounting(myContext.myRun, StoreSale::FOOD_STORE));
    const MatManager& catalog = myContext.myMats;
    for (engine::MenuItem* row : myList.getItems()) {
        const int id = row->getTag();
        StoreNotes::showAffordable(
            row,
            StoreSale::priceFor(myContext.myRun, StoreSale::FOOD_STORE, catalog.getPriceByID(id),
                                catalog.getDiscountPriceByID(id)),
            myContext.myRun.getMoney());
    }
}

void FoodListInStore::show() {
    FoodList::show();
}

void FoodListInStore::hide() {
    FoodList::hide();
}

// Required by the delegate interface; nothing in this list depends on the scroll position.
void FoodListInStore::scrollViewDidScroll(engine::ScrollView* /*view*/) {}

void FoodListInStore::scrollViewDidZoom(engine::ScrollView* /*view*/) {}
