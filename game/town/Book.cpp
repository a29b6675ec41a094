/*
 * Fills a recipe book from the values it is given and keeps its status in step with the saved
 * data.
 */
#include "town/Book.h"

#include "frame/DataManager.h"
#include "shop/ListText.h"

Book* Book::create() {
    return engine::makeAutoreleased<Book>();
}

std::string Book::statusKey(int id) {
    return std::string(KEY_BOOK_FLAG) + "_" + std::to_string(id);
}

void Book::setBook(int id, const std::string& name, const std::string& recipes, int price,
                   int discountPrice, const std::string& desc) {
    myID = id;
    myName = name;
    myRecipes = ListText::split(recipes);
    myPrice = price;
    myDiscountPrice = discountPrice;
    myDesc = desc;
    myStatus = DataManager::getInstance()->loadData(statusKey(id), 0);
}

// Needs setBook first, since the key is built from myID; an ID of 7 gives "KEY_BOOK_FLAG _7".
void Book::setStatus(int status) {
    myStatus = status;
    DataManager::getInstance()->saveData(statusKey(myID), status);
}
