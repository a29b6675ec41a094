#pragma once
// The town's goods: 35 recipe books and 15 tools from data/store.xml, the item with ID n at
// position n. Decides which items are on sale and carries out purchases (the store screens
// check the status and take the money first). Owned by the main scene.

#include <array>
#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "town/Book.h"
#include "town/Tool.h"

class CatalogReader;

class StoreManager {
public:
    static constexpr int MAX_BOOKS = 35;
    static constexpr int MAX_TOOLS = 15;

    StoreManager();
    ~StoreManager();
    StoreManager(const StoreManager&) = delete;
    StoreManager& operator=(const StoreManager&) = delete;

    void loadXMLData();
    // Put on sale every book or tool not yet on sale whose condition now holds.
    void checkBookAvailableInStore();
    void checkToolAvailableInStore();
    // A book teaches its recipes (a recipe already made stays made and is not counted).
    void buyBook(int id);
    // A tool unlocks a method, raises the window or raises a farm area.
    void buyTool(int id);

    Book* getBookByID(int id) const;
    Tool* getToolByID(int id) const;
    int getBookStatusByID(int id) const;  // -1 when the position holds no book
    int getBookPriceByID(int id) const;
    int getBookDiscountPriceByID(int id) const;
    std::string getBookNameByID(int id) const;  // "" when none
    std::string getBookDescByID(int id) const;
    int getToolStatusByID(int id) const;  // -1 when the position holds no tool
    int getToolPriceByID(int id) const;
    int getToolDiscountPriceByID(int id) const;
    std::string getToolNameByID(int id) const;
    std::string getToolDescByID(int id) const;
    // The first book (by position) teaching the sweet, or -1.
    int getBookIDWithSweetID(int sweetID) const;
    std::string getBookNameWithSweetsID(int sweetID) const;

    int getBookCount() const { return myBookCount; }
    int getToolCount() const { return myToolCount; }
    int getBookRecipeGot() const { return myBookRecipeGot; }
    int getToolGot() const { return myToolGot; }

private:
    bool isBookBought(int id) const;
    bool isToolBought(int id) const;
    bool bookConditionHolds(int id) const;

    std::unique_ptr<CatalogReader> myDocument;
    std::array<engine::Ptr<Book>, MAX_BOOKS> myBooks;
    int myBookCount = 0;
    int myBookRecipeGot = 0;
    std::array<engine::Ptr<Tool>, MAX_TOOLS> myTools;
    int myToolCount = 0;
    int myToolGot = 0;
};
