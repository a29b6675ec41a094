/*
 * Fills two fixed arrays with books and tools from the catalog and moves each item through its
 * status: 0 not offered, 1 on sale, 2 bought. The check methods do the step from 0 to 1, judging
 * by what else is bought and by run or saved state. The buy methods do the step to 2 and apply the
 * effects to the run, the saved data and the callbacks. loadXMLData() has to come first, since
 * lookups find nothing until the arrays are filled.
 */
#include "town/StoreManager.h"

#include <initializer_list>

#include <tinyxml2.h>

#include "frame/CatalogReader.h"
#include "frame/DataManager.h"
#include "kitchen/KitchenKeys.h"
#include "shop/ListText.h"
#include "shop/RunState.h"
#include "shop/ShopKeys.h"
#include "town/FarmKeys.h"
#include "town/TownKeys.h"

namespace {

constexpr int STATUS_ON_SALE = 1;
constexpr int STATUS_BOUGHT = 2;
constexpr int FIELD_AREA = 1;
constexpr int FIRST_FARM_TOOL = 6;
// Has to agree with the arithmetic in buyTool(): tool 8 gives area (8 - 6) / 2 = 1, which is
// FIELD_AREA, and level 2 + (8 - 6) % 2 = 2.
constexpr int FIELD_LEVEL_2_TOOL = 8;

}  // namespace

StoreManager::StoreManager(RunState& run) : myRun(run) {}
StoreManager::~StoreManager() = default;

void StoreManager::loadXMLData() {
    if (!myDocument) {
        myDocument = std::make_unique<CatalogReader>();
        myDocument->load("data/store.xml");
    }
    const tinyxml2::XMLElement* books = myDocument->firstEntry("books");
    // Entries fill the slots in document order and the ID attribute does not choose the slot. The
    // catalog must therefore list IDs 1, 2, 3 and so on without gaps, or getBookByID() returns a
    // different book. Entries beyond MAX_BOOKS are ignored.
    for (const tinyxml2::XMLElement* entry = books ? books->FirstChildElement("book") : nullptr;
         entry && myBookCount < MAX_BOOKS; entry = CatalogReader::nextEntry(entry)) {
        Book* book = Book::create();
        book->setBook(
            CatalogReader::readInt(entry, "ID"), CatalogReader::readLocalizedText(entry, "Name"),
            CatalogReader::readText(entry, "GetRecipe"), CatalogReader::readAmount(entry, "Price"),
            CatalogReader::readAmount(entry, "DiscountPrice"),
            CatalogReader::readLocalizedText(entry, "Desc"));
        myBooks[static_cast<size_t>(myBookCount)] = book;
        ++myBookCount;
    }
    // Runs after the loop because a condition may ask about books at other positions, which must
    // be loaded by then.
    checkBookAvailableInStore();

    const tinyxml2::XMLElement* tools = myDocument->firstEntry("tools");
    for (const tinyxml2::XMLElement* entry = tools ? tools->FirstChildElement("tool") : nullptr;
         entry && myToolCount < MAX_TOOLS; entry = CatalogReader::nextEntry(entry)) {
        Tool* tool = Tool::create();
        tool->setTool(
            CatalogReader::readInt(entry, "ID"), CatalogReader::readLocalizedText(entry, "Name"),
            CatalogReader::readAmount(entry, "Price"),
            CatalogReader::readAmount(entry, "DiscountPrice"),
            CatalogReader::readLocalizedText(entry, "Desc"));
        myTools[static_cast<size_t>(myToolCount)] = tool;
        ++myToolCount;
    }
    checkToolAvailableInStore();

    DataManager* data = DataManager::getInstance();
    myBookRecipeGot = data->loadData(TownKeys::BOOK_RECIPES_GOT, 0);
    myToolGot = data->loadData(TownKeys::TOOLS_GOT, 0);
}

// IDs count from 1 and slots from 0. An ID within range still gives null when the catalog filled
// fewer slots, so callers test the result.
Book* StoreManager::getBookByID(int id) const {
    if (id < 1 || id > MAX_BOOKS) {
        return nullptr;
    }
    return myBooks[static_cast<size_t>(id - 1)].get();
}

Tool* StoreManager::getToolByID(int id) const {
    if (id < 1 || id > MAX_TOOLS) {
        return nullptr;
    }
    return myTools[static_cast<size_t>(id - 1)].get();
}

bool StoreManager::isBookBought(int id) const {
    const Book* book = getBookByID(id);
    return book && book->myStatus == STATUS_BOUGHT;
}

bool StoreManager::isToolBought(int id) const {
    const Tool* tool = getToolByID(id);
    return tool && tool->myStatus == STATUS_BOUGHT;
}

// Conditions ask whether books are bought, not merely on sale; a required book missing from the
// catalog counts as not bought and keeps the condition false.
bool StoreManager::bookConditionHolds(int id) const {
    const auto allBought = [this](std::initializer_list<int> ids) {
        for (int required : ids) {
            if (!isBookBought(required)) {
                return false;
            }
        }
        return true;
    };
    switch (id) {
        case 4:
        case 6:
            return allBought({3});
        case 5:
            return allBought({4});
        case 9:
            return allBought({1, 7});
        case 17:
            return allBought({16});
        case 22:
            return allBought({18});
        case 23:
        case 27:
            return allBought({18, 19, 20, 21, 22});
        case 25:
        case 29:
        case 31:
            // The level defaults to 1 when nothing is saved, so these three books wait until the
            // field area has been saved at level 2 or higher.
            return DataManager::getInstance()->loadData(FarmKeys::level(FIELD_AREA), 1) > 1;
        case 26:
            return myRun.myMat70Flag == 1;
        case 28:
            return allBought({3, 4, 5, 26});
        case 34:
        case 35:
            return allBought({33});
        default:
            return true;
    }
}

// One pass is enough: the conditions depend on bought items and outside state, and this loop only
// moves books from 0 to on sale. Books already on sale or bought are left alone.
void StoreManager::checkBookAvailableInStore() {
    for (int id = 1; id <= MAX_BOOKS; ++id) {
        Book* book = getBookByID(id);
        if (book && book->myStatus == 0 && bookConditionHolds(id)) {
            book->setStatus(STATUS_ON_SALE);
        }
    }
}

void StoreManager::checkToolAvailableInStore() {
    for (int id = 1; id <= MAX_TOOLS; ++id) {
        Tool* tool = getToolByID(id);
        if (!tool || tool->myStatus != 0) {
            continue;
        }
        // The second step of the window and of each farm area follows the first.
        const bool secondStep = id == 5 || (id >= 7 && id % 2 == 1);
        // Tools 5, 7, 9, 11, 13 and 15 are second steps, so tool 7 waits for tool 6. Tools 1 to 4
        // and the even ones from 6 on go on sale at once.
        if (!secondStep || isToolBought(id - 1)) {
            tool->setStatus(STATUS_ON_SALE);
        }
    }
}

// Neither price nor current status is checked here. Books that depend on this one stay at status 0
// until checkBookAvailableInStore() runs again.
void StoreManager::buyBook(int id) {
    Book* book = getBookByID(id);
    if (!book) {
        return;
    }
    book->setStatus(STATUS_BOUGHT);
    DataManager* data = DataManager::getInstance();
    for (const std::string& recipe : book->myRecipes) {
        const std::string key = KitchenKeys::recipeStatus(ListText::toInt(recipe));
        // Only status 2 is left alone. Any other value is saved as 1 and raises the total, which
        // is written after each recipe so that the saved count keeps up with the saved statuses.
        if (data->loadData(key, 0) != 2) {
            data->saveData(key, 1);
            ++myBookRecipeGot;
            data->saveData(TownKeys::BOOK_RECIPES_GOT, myBookRecipeGot);
        }
    }
}

void StoreManager::buyTool(int id) {
    Tool* tool = getToolByID(id);
    if (!tool) {
        return;
    }
    tool->setStatus(STATUS_BOUGHT);
    DataManager* data = DataManager::getInstance();
    // Tools 1 to 3 unlock the methods 5, 1 and 4; the scene mirrors methods 1, 4, 5.
    static constexpr int METHOD_OF_TOOL[] = {5, 1, 4};
    // Index of the method in the run's flag array, whose order is methods 1, 4, 5. Tool 1 unlocks
    // method 5 and so sets flag 2, tool 2 sets flag 0 and tool 3 sets flag 1. Both tables must be
    // changed together.
    static constexpr int FLAG_OF_TOOL[] = {2, 0, 1};
    if (id >= 1 && id <= 3) {
        const int method = METHOD_OF_TOOL[id - 1];
        myRun.myCookMethodFlags[static_cast<size_t>(FLAG_OF_TOOL[id - 1])] = 1;
        data->saveData(KitchenKeys::cookMethodFlag(method), 1);
        if (myCookMethodsChanged) {
            myCookMethodsChanged();
        }
    } else if (id == 4) {
        myRun.myShowWindowLevel = 2;
        data->saveData(ShopKeys::WINDOW_LEVEL_2, 1);
    } else if (id == 5) {
        myRun.myShowWindowLevel = 3;
        data->saveData(ShopKeys::WINDOW_LEVEL_3, 1);
    } else if (id >= FIRST_FARM_TOOL) {
        // From tool 6 on, each area has two consecutive tools, the even one for level 2 and the
        // odd one for level 3. Tool 11 gives area (11 - 6) / 2 = 2 and level 2 + 5 % 2 = 3.
        const int area = (id - FIRST_FARM_TOOL) / 2;
        const int level = 2 + (id - FIRST_FARM_TOOL) % 2;
        if (myFarmLevelRaised) {
            myFarmLevelRaised(area, level);
        }
        // Books 25, 29 and 31 depend on the saved field level, so this check has to follow the
        // callback that raises the area.
        if (id == FIELD_LEVEL_2_TOOL) {
            checkBookAvailableInStore();
        }
    }
    // The total covers window and farm tools only; tools 1 to 3 do not count towards it.
    if (id >= 4) {
        ++myToolGot;
        data->saveData(TownKeys::TOOLS_GOT, myToolGot);
    }
}

int StoreManager::getBookStatusByID(int id) const {
    const Book* book = getBookByID(id);
    return book ? book->myStatus : -1;
}

// A result of -1 means there is no such book. Compared with the player's money it would look
// affordable, so it has to be tested first.
int StoreManager::getBookPriceByID(int id) const {
    const Book* book = getBookByID(id);
    return book ? book->myPrice : -1;
}

int StoreManager::getBookDiscountPriceByID(int id) const {
    const Book* book = getBookByID(id);
    return book ? book->myDiscountPrice : -1;
}

std::string StoreManager::getBookNameByID(int id) const {
    const Book* book = getBookByID(id);
    return book ? book->myName : std::string();
}

std::string StoreManager::getBookDescByID(int id) const {
    const Book* book = getBookByID(id);
    return book ? book->myDesc : std::string();
}

int StoreManager::getToolStatusByID(int id) const {
    const Tool* tool = getToolByID(id);
    return tool ? tool->myStatus : -1;
}

int StoreManager::getToolPriceByID(int id) const {
    const Tool* tool = getToolByID(id);
    return tool ? tool->myPrice : -1;
}

int StoreManager::getToolDiscountPriceByID(int id) const {
    const Tool* tool = getToolByID(id);
    return tool ? tool->myDiscountPrice : -1;
}

std::string StoreManager::getToolNameByID(int id) const {
    const Tool* tool = getToolByID(id);
    return tool ? tool->myName : std::string();
}

std::string StoreManager::getToolDescByID(int id) const {
    const Tool* tool = getToolByID(id);
    return tool ? tool->myDesc : std::string();
}

int StoreManager::getBookIDWithSweetID(int sweetID) const {
    for (int id = 1; id <= MAX_BOOKS; ++id) {
        const Book* book = getBookByID(id);
        if (!book) {
            continue;
        }
        for (const std::string& recipe : book->myRecipes) {
            if (ListText::toInt(recipe) == sweetID) {
                return id;
            }
        }
    }
    return -1;
}

std::string StoreManager::getBookNameWithSweetsID(int sweetID) const {
    // An unknown sweet gives ID -1, which getBookByID() rejects, so the name comes back empty.
    return getBookNameByID(getBookIDWithSweetID(sweetID));
}
