/*
 * Fills the shared store screen with recipe books: which ids are listed, what a row shows and what
 * a purchase changes. Book data and statuses come from the catalog. The first-book flag lives in
 * the saved data, the run state and this object; init copies it from the run state, isListed reads
 * the copy, and buy raises all three.
 */
#include "town/BookStoreMenu.h"

#include <array>

#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "frame/DataManager.h"
#include "shop/RunState.h"
#include "shop/ScreenContext.h"
#include "town/StoreManager.h"
#include "town/StoreSale.h"
#include "town/TownKeys.h"

namespace {

constexpr int STATUS_ON_SALE = 1;
constexpr int FIRST_BOOK = 1;
constexpr float TITLE_SCALE = 0.66f;
constexpr float TEXT_WIDTH = 310.0f;
constexpr float TEXT_X = -170.0f;
constexpr float NAME_TOP = 150.0f;
constexpr float NAME_SIZE = 20.0f;
constexpr float DESC_SIZE = 16.0f;

// The sweet each book shows, by book ID.
constexpr std::array<int, StoreManager::MAX_BOOKS> TITLE_SWEETS = {
    74,  62,  1,   17,  31,  12,  81,  32, 43,  53, 71,  157, 82,  54,  146, 87,  91, 98,
    110, 104, 126, 121, 132, 107, 137, 2,  151, 27, 194, 189, 193, 182, 172, 186, 205};

}  // namespace

BookStoreMenu::BookStoreMenu(ScreenContext& context)
    : ItemStoreMenu(context, StoreSale::BOOK_STORE) {}

BookStoreMenu* BookStoreMenu::create(ScreenContext& context) {
    auto* store = new BookStoreMenu(context);
    if (!store->init()) {
        delete store;
        return nullptr;
    }
    store->autorelease();
    return store;
}

bool BookStoreMenu::init() {
    // Taken before the base init, so that anything it asks of isListed already sees the right
    // flag.
    myFirstBookFlag = myContext.myRun.myBuyFirstBook;
    return ItemStoreMenu::init();
}

std::string BookStoreMenu::getTitleImage(int id) {
    if (id < 1 || id > StoreManager::MAX_BOOKS) {
        return {};
    }
    // IDs count from 1 and the table from 0: book 1 reads entry 0, sweet 74, giving
    // "sweets_074.png"; book 3 gives "sweets_001.png".
    return DataManager::formatString("sweets_%03d.png", TITLE_SWEETS[static_cast<size_t>(id - 1)]);
}

int BookStoreMenu::itemCount() const {
    // Counts the whole catalog, sold or not; isListed does the filtering.
    return StoreManager::MAX_BOOKS;
}

bool BookStoreMenu::isListed(int id) const {
    const StoreManager* books = catalog();
    return books && books->getBookStatusByID(id) == STATUS_ON_SALE &&
           (myFirstBookFlag != 0 || id == FIRST_BOOK);
}

int BookStoreMenu::priceOf(int id) const {
    // Needs the catalog; an id that isListed accepted proves there is one.
    return catalog()->getBookPriceByID(id);
}

int BookStoreMenu::discountPriceOf(int id) const {
    return catalog()->getBookDiscountPriceByID(id);
}

std::string BookStoreMenu::nameOf(int id) const {
    const StoreManager* items = catalog();
    return items ? items->getBookNameByID(id) : std::string();
}

void BookStoreMenu::addRowContent(engine::MenuItemImage* button, int id) {
    engine::Sprite* base = engine::Sprite::create("6_Store/recipebook_base.png");
    base->setPosition(-390.0f, 80.0f);
    button->addChild(base);
    engine::Sprite* title = engine::Sprite::createWithSpriteFrameName(getTitleImage(id));
    title->setScale(TITLE_SCALE);
    const engine::Size baseSize = base->getContentSize();
    title->setPosition(baseSize.width / 2 + 5.0f, baseSize.height / 2 + 10.0f);
    base->addChild(title);

    const StoreManager* books = catalog();
    // Height 0 lets the label grow with its wrapped lines, so a long name takes more room.
    engine::Label* name = engine::Label::createWithTTF(
        books->getBookNameByID(id), StoreFrame::fontName(), NAME_SIZE,
        engine::Size(TEXT_WIDTH, 0.0f), engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    name->setTextColor(engine::Color4B(0, 0, 0, 255));
    name->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    name->setPosition(TEXT_X, NAME_TOP);
    button->addChild(name);
    engine::Label* desc = engine::Label::createWithTTF(
        books->getBookDescByID(id), StoreFrame::fontName(), DESC_SIZE,
        engine::Size(TEXT_WIDTH, 0.0f), engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    desc->setTextColor(engine::Color4B(0, 0, 255, 255));
    desc->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    // Both labels hang from their top edge, so the description starts where the name ends: a name
    // 48 high puts it at 150 - 48 = 102.
    desc->setPosition(TEXT_X, NAME_TOP - name->getContentSize().height);
    button->addChild(desc);
}

void BookStoreMenu::buy(int id) {
    catalog()->buyBook(id);
    // Runs after the purchase so that the check sees the book's new status.
    catalog()->checkBookAvailableInStore();
    if (id == FIRST_BOOK) {
        // The saved value serves later starts, the member lets isListed open the other books now,
        // and the run state tells the other screens.
        DataManager::getInstance()->saveData(TownKeys::BUY_FIRST_BOOK, 1);
        myFirstBookFlag = 1;
        myContext.myRun.myBuyFirstBook = 1;
    }
}
