#pragma once
// The town's goods: 35 recipe books and 15 tools from data/store.xml, the item with ID n at
// position n. Decides which items are on sale and carries out purchases (the store screens
// check the status and take the money first). Owned by the main scene, which hands it the
// run's state and connects what a tool sets off beyond the catalog (the kitchen's method
// picker, the farm's areas).

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/Ref.h"
#include "town/Book.h"
#include "town/Tool.h"

class CatalogReader;
class RunState;

class StoreManager {
public:
    static constexpr int MAX_BOOKS = 35;
    static constexpr int MAX_TOOLS = 15;

    explicit StoreManager(RunState& run);
    ~StoreManager();
    StoreManager(const StoreManager&) = delete;
    StoreManager& operator=(const StoreManager&) = delete;

    void loadXMLData();
    // Called after a tool unlocked a cooking method.
    void setCookMethodsChangedCallback(std::function<void()> callback) {
        myCookMethodsChanged = std::move(callback);
    }
    // Called when a tool raises farm area `area` (0..4) to `level` (2 or 3).
    void setFarmLevelRaisedCallback(std::function<void(int area, int level)> callback) {
        myFarmLevelRaised = std::move(callback);
    }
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

    RunState& myRun;
    std::function<void()> myCookMethodsChanged;
    std::function<void(int, int)> myFarmLevelRaised;
    std::unique_ptr<CatalogReader> myDocument;
    std::array<engine::Ptr<Book>, MAX_BOOKS> myBooks;
    int myBookCount = 0;
    int myBookRecipeGot = 0;
    std::array<engine::Ptr<Tool>, MAX_TOOLS> myTools;
    int myToolCount = 0;
    int myToolGot = 0;
};
