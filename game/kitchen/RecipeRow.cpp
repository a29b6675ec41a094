/*
 * Builds one row of the recipe book: the sweet's number, its hint and a line, and in the unused
 * list also the book that teaches it. create() places its labels from the centre of the row image,
 * then hands unused rows to addBook, which works from the lower right corner towards the left. The
 * rows are disabled menu items, there only to be read.
 */
#include "kitchen/RecipeRow.h"

#include <string>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "frame/Game.h"
#include "frame/Language.h"
#include "kitchen/ColorLabel.h"
#include "kitchen/RecipeMenu.h"
#include "shop/DessertManager.h"
#include "town/StoreManager.h"

namespace {

constexpr const char* ROW_IMAGE = "2_Recipe/labeldump.png";
constexpr const char* LINE_IMAGE = "obj_line_under.png";
constexpr const char* BOOK_IMAGE = "6_Store/recipebook_base.png";
constexpr const char* NUMBER_FONT = "fonts/Marker Felt.ttf";
constexpr int NUMBER_FONT_SIZE = 30;
constexpr int HINT_FONT_SIZE = 22;
constexpr float HINT_WIDTH = 420.0f;
constexpr int BOOK_NAME_FONT_SIZE = 16;

// The book's name on one line: the first line break goes, leaving a space after an ASCII
// character ("Tarts and Mont Blanc"), as English words need.
std::string withoutFirstLineBreak(std::string text) {
    const size_t lineBreak = text.find('\n');
    if (lineBreak == std::string::npos) {
        return text;
    }
    // In UTF-8 a byte below 0x80 is an ASCII character. The cast matters where char is signed, as
    // there the larger bytes would be negative and pass the test as well. A break at the very
    // start has no character before it and is simply removed.
    if (lineBreak > 0 && static_cast<unsigned char>(text[lineBreak - 1]) < 0x80) {
        text[lineBreak] = ' ';
    } else {
        text.erase(lineBreak, 1);
    }
    return text;
}

// The language's text font; the same choice Game makes, for a scene running without one.
std::string gameFont() {
    return Game::getInstance() ? Game::getInstance()->getFontName() : Language::getFontName();
}

}  // namespace

engine::MenuItemImage* RecipeRow::create(const DessertManager& desserts, const StoreManager& store,
                                         int sweetID, int listType) {
    engine::MenuItemImage* row = engine::MenuItemImage::create(ROW_IMAGE, ROW_IMAGE, ROW_IMAGE);
    // All three pictures are the same, so a disabled row looks no different.
    row->setEnabled(false);
    // The tag counts from 0, one less than the sweet's ID.
    row->setTag(sweetID - 1);
    const engine::Size size = row->getContentSize();
    const float centreX = size.width / 2.0f;
    const float centreY = size.height / 2.0f;

    engine::Label* number = engine::Label::createWithTTF("No. " + std::to_string(sweetID),
                                                         NUMBER_FONT, NUMBER_FONT_SIZE);
    number->setColor(engine::Color3B(255, 0, 0));
    number->setPosition(centreX - 220.0f, centreY + 10.0f);
    row->addChild(number);

    const std::string hint = desserts.getHintDesc(sweetID);
    ColorLabel* hintLabel = ColorLabel::create();
    hintLabel->createColorLabel(hint, gameFont(), HINT_FONT_SIZE, engine::Size(HINT_WIDTH, 0.0f),
                                engine::TextHAlignment::LEFT, engine::TextVAlignment::CENTER);
    // Rows of the unused list carry the hint 20 higher, leaving space for the book below.
    float hintY = centreY + (listType == RecipeMenu::LIST_UNUSED ? 25.0f : 5.0f);
    if (sweetID == 1 && Language::getLanguageType() == Language::JAPANESE_OR_OTHER) {
        // Lower than the others, but clear of the line at the row's foot.
        hintY = centreY - 30.0f;
    }
    hintLabel->setPosition(centreX + 50.0f, hintY);
    row->addChild(hintLabel);

    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName(LINE_IMAGE);
    line->setPosition(centreX, 10.0f);
    row->addChild(line);

    if (listType == RecipeMenu::LIST_UNUSED) {
        addBook(row, store, sweetID,
                Language::getLanguageType() != Language::JAPANESE_OR_OTHER &&
                    Language::getLanguageType() != Language::ENGLISH);
    }
    return row;
}

void RecipeRow::addBook(engine::Node* row, const StoreManager& store, int sweetID, bool chinese) {
    engine::Label* name = engine::Label::createWithTTF(
        withoutFirstLineBreak(store.getBookNameWithSweetsID(sweetID)), gameFont(),
        BOOK_NAME_FONT_SIZE, engine::Size::ZERO, engine::TextHAlignment::RIGHT);
    name->setColor(engine::Color3B::BLACK);
    name->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_RIGHT);
    const engine::Vec2 nameCorner(row->getContentSize().width - 40.0f, chinese ? 25.0f : 15.0f);
    name->setPosition(nameCorner);
    row->addChild(name);

    engine::Sprite* book = engine::Sprite::create(BOOK_IMAGE);
    book->setScale(0.25f);
    // The icon is placed from the name's measured width, so a longer name pushes it left. In a row
    // 600 wide, a name 200 wide spans 360 to 560 and puts the icon at x = 340. Both language cases
    // bring it to y = 35: 25 + 10 or 15 + 20.
    const float nameLeft = nameCorner.x - name->getContentSize().width;
    book->setPosition(nameLeft - 20.0f, nameCorner.y + (chinese ? 10.0f : 20.0f));
    row->addChild(book);

    const std::string cover = RecipeMenu::getTitleImage(store.getBookIDWithSweetID(sweetID));
    // Without a cover for this book the plain book picture stays as it is.
    if (cover.empty()) {
        return;
    }
    engine::Sprite* coverSprite = engine::Sprite::createWithSpriteFrameName(cover);
    // The cover is a child of the book and shares its scale: 0.83 of 0.25 is about 0.21 on the
    // row. The position below is likewise in the book's unscaled size.
    coverSprite->setScale(0.83f);
    const engine::Size bookSize = book->getContentSize();
    coverSprite->setPosition(bookSize.width / 2.0f + 5.0f, bookSize.height / 2.0f + 20.0f);
    book->addChild(coverSprite);
}
