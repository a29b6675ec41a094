/*
 * Fills a store's scrolling list from the derived store's answers, sells from it and carries its
 * scroll position over each rebuild. Every row's buy button has its item id as tag, which update()
 * and buyBtnCallback() turn back into prices. While the store is shown, update() records the
 * scroll offset each frame, and createScrollView() applies it to the next list. A purchase saves
 * its own offset, clears the list and schedules the rebuild, so code running in between must cope
 * with having no scroll view.
 */
#include "town/ItemStoreMenu.h"

#include <algorithm>
#include <limits>

#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/ScrollView.h"
#include "engine/core/Sequence.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "frame/AudioManager.h"
#include "frame/Util.h"
#include "shop/LocalizedImageName.h"
#include "shop/RunState.h"
#include "shop/ScreenContext.h"
#include "town/StoreManager.h"
#include "town/StoreNotes.h"
#include "town/StoreSale.h"

namespace {

constexpr const char* COIN_SOUND = "sounds/coin06.mp3";
constexpr const char* LIST_FRAME = "6_Store/frame_store.png";
constexpr const char* BUY_BUTTON = "6_Store/btn_buy.png";
constexpr float LIST_FRAME_DROP = 107.0f;
// Above the list: the header's 223 and the frame's 107; below it: the close button and 140.
constexpr float VIEW_HEIGHT_CUT = 223.0f + LIST_FRAME_DROP + 140.0f;
constexpr float ROW_X = 220.0f;
constexpr float FIRST_ROW_DROP = 130.0f;
constexpr float REBUILD_DELAY = 0.01f;
constexpr float TOP_TOLERANCE = 0.5f;  // points
constexpr int LIST_Z = 1;

}  // namespace

StoreManager* ItemStoreMenu::catalog() const {
    return &myContext.myStore;
}

ItemStoreMenu::~ItemStoreMenu() {
    // The scroll view is a child, released only by the base destructor, so its pointer back to
    // this half-destroyed store is cut first.
    if (engine::ScrollView* view = myList.getScrollView()) {
        view->setDelegate(nullptr);
    }
}

bool ItemStoreMenu::init() {
    if (!MainMenu::init()) {
        return false;
    }
    initGUI();
    setModal(true);  // over the street: nothing beneath hears a touch while it is shown
    return true;
}

void ItemStoreMenu::initGUI() {
    myFrame.build(
        myContext, this, myKind, headerImage(), footerImage(),
        [this](engine::Ref* sender) { closeBtnCallback(sender); },
        [this](engine::Ref* sender) { tweetBtnCallback(sender); });
    engine::Sprite* listFrame = engine::Sprite::create(LIST_FRAME);
    listFrame->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    listFrame->setPosition(Util::POINT_CENTER.x, Util::POINT_SCREEN.y - LIST_FRAME_DROP);
    addChild(listFrame, 0);
    // Needs the close button that build() makes. With the visible top at 960 and a button 100
    // high, the window is 960 - 470 - 100 = 390 high.
    myViewHeight =
        Util::POINT_SCREEN.y - VIEW_HEIGHT_CUT - myFrame.getCloseButton()->getContentSize().height;
}

void ItemStoreMenu::show() {
    MainMenu::show();
    if (engine::ScrollView* view = myList.getScrollView()) {
        view->setTouchEnabled(true);
    }
    removeScrollView();
    createScrollView();
    myContext.myRun.visitStore();
}

// The list stays built but deaf to touches until the next show() replaces it.
void ItemStoreMenu::hide() {
    MainMenu::hide();
    if (engine::ScrollView* view = myList.getScrollView()) {
        view->setTouchEnabled(false);
    }
}

void ItemStoreMenu::update(float /*dt*/) {
    if (!myShowFlag) {
        return;
    }
    // Between a purchase and its rebuild there is no view, and the last recorded offset stands.
    if (const engine::ScrollView* view = myList.getScrollView()) {
        myLastScrollY = keptOffset(view->getContentOffset().y);
    }
    myFrame.update();
    myList.showDiscountTags(StoreSale::isDiscounting(myContext.myRun, myKind));
    for (engine::MenuItem* row : myList.getItems()) {
        const int id = row->getTag();
        StoreNotes::showAffordable(
            row, StoreSale::priceFor(myContext.myRun, myKind, priceOf(id), discountPriceOf(id)),
            myContext.myRun.getMoney());
    }
}

void ItemStoreMenu::closeBtnCallback(engine::Ref* /*sender*/) {
    AudioManager::playTapSound();
    hide();
}

void ItemStoreMenu::tweetBtnCallback(engine::Ref* /*sender*/) {
    StoreSale::share(myContext.myRun);
}

void ItemStoreMenu::createScrollView() {
    removeScrollView();  // a rebuild still pending from a purchase may meet a fresh show()
    myList.begin(myViewHeight);
    for (int id = 1; id <= itemCount(); ++id) {
        if (isListed(id)) {
            // The row count is the next free place, so unlisted items leave no gap: if only 1 and
            // 3 are listed, they take places 0 and 1.
            addRow(id, myList.rowCount());
        }
    }
    myList.build(this, engine::Vec2(0.0f, LIST_Y), LIST_Z, this);
    engine::ScrollView* view = myList.getScrollView();
    if (myLastScrollY != -1.0f) {
        view->setContentOffset(engine::Vec2(0.0f, heldOffset(myLastScrollY)));
    }
    // Applied after the offset from update(), so the position saved by the purchase wins, once.
    if (myRestoreScrollFlag) {
        mySavedScrollY = heldOffset(mySavedScrollY);
        myRestoreScrollFlag = false;
        view->setContentOffset(engine::Vec2(0.0f, mySavedScrollY));
    }
}

// A rebuilt list keeps the offset, which holds its bottom in place; a list that was at its top
// stays at its top even when it grew meanwhile (book 3 adds two rows, tool 8 puts three books on
// sale), where the same offset would hide the first rows above the window.
float ItemStoreMenu::keptOffset(float y) const {
    // Offsets run from window minus content at the top up to 0 at the bottom. With a window of 390
    // and content of 1000 the top is -610, and anything up to -609.5 counts as the top. The old
    // list must still be built here, as its height is used.
    const bool atTop = y <= myViewHeight - myList.getContentHeight() + TOP_TOLERANCE;
    return atTop ? std::numeric_limits<float>::lowest() : y;
}

float ItemStoreMenu::heldOffset(float y) const {
    // With a window of 390 and content of 1400, the lowest float becomes -1010, the new top, and
    // 20 becomes 0. Content shorter than the window also gives 0.
    return std::min(0.0f, std::max(y, myViewHeight - myList.getContentHeight()));
}

engine::MenuItemImage* ItemStoreMenu::addRow(int id, int k) {
    const std::string image = LocalizedImageName::of(BUY_BUTTON);
    engine::MenuItemImage* button = engine::MenuItemImage::create(
        image, image, [this](engine::Ref* sender) { buyBtnCallback(sender); });
    button->setTag(id);
    // Measured down from the window's top: in a window 390 high the rows sit at 260, 60 and -140.
    button->setPosition(Util::POINT_CENTER.x + ROW_X,
                        myViewHeight - FIRST_ROW_DROP - ROW_HEIGHT * static_cast<float>(k));
    addRowContent(button, id);
    engine::Sprite* discountTag =
        PriceTags::addTo(button, priceOf(id), discountPriceOf(id), priceLook());
    discountTag->setVisible(StoreSale::isDiscounting(myContext.myRun, myKind));
    myList.addRow(button, discountTag);
    return button;
}

void ItemStoreMenu::showPurchaseFailMessage(int price, int money) {
    StoreNotes::tooLittleMoney(price, money);
}

void ItemStoreMenu::removeScrollView() {
    myList.clear();
}

void ItemStoreMenu::buyBtnCallback(engine::Ref* sender) {
    const auto* button = dynamic_cast<const engine::Node*>(sender);
    RunState& run = myContext.myRun;
    // Only a button of the current list may sell, so a tap from a row already removed buys
    // nothing.
    if (!myShowFlag || !button || !myList.contains(*button)) {
        return;
    }
    const int id = button->getTag();
    // Worked out at the tap by the same rule as in update(), so a sale that has just begun or
    // ended counts. Money equal to the price is enough.
    const int price =
        StoreSale::priceFor(myContext.myRun, myKind, priceOf(id), discountPriceOf(id));
    if (run.getMoney() < price) {
        showPurchaseFailMessage(price, run.getMoney());
        return;
    }
    // One tap, one store commit: the money, the item with its effect and what it puts on sale.
    const std::string name = nameOf(id);
    run.setMoney(run.getMoney() - price);
    buy(id);
    StoreNotes::bought(name, run.getMoney());
    // Must come before removeScrollView(), which takes away the view and the height this reads.
    mySavedScrollY = keptOffset(myList.getScrollView()->getContentOffset().y);
    myRestoreScrollFlag = true;
    AudioManager::playEff(COIN_SOUND);
    removeScrollView();
    runAction(engine::Sequence::create(engine::DelayTime::create(REBUILD_DELAY),
                                       engine::CallFunc::create([this] { createScrollView(); })));
}

// Nothing to do on scrolling, since update() polls the offset instead.
void ItemStoreMenu::scrollViewDidScroll(engine::ScrollView* /*view*/) {}

void ItemStoreMenu::scrollViewDidZoom(engine::ScrollView* /*view*/) {}
