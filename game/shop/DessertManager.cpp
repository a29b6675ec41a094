/*
 * Fills the sweets catalog and the recipe table from the same XML entries, then runs the stock of
 * sweets on sale against wall-clock time. A made sweet enters through addToStore, which fixes its
 * produce time and two candidate selling times; checkSelling later compares the elapsed time with
 * one of them and hands a due sweet to sellDessert, which pays and calls removeStore. The ID list,
 * the window vector and the saved records describe the same positions, so each change has to touch
 * all three in step. The catalog must be loaded before the window is, because sweets on sale copy
 * their name, method and side product from it. Sold sweets wait in the trash list until update
 * finds their picture at rest.
 */
#include "shop/DessertManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>

#include <tinyxml2.h>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "frame/CatalogReader.h"
#include "frame/DataManager.h"
#include "frame/PlainSettings.h"
#include "frame/SaturatingAdd.h"
#include "kitchen/Mat.h"
#include "kitchen/MatManager.h"
#include "office/Mission.h"
#include "office/VoiceManager.h"
#include "platform/CommonFunction.h"
#include "shop/Combination.h"
#include "shop/ListText.h"
#include "shop/RunState.h"

namespace {

constexpr const char* KEY_HOW_MANY_PRODUCT_IN_STORE = "KEY_HOW_MANY_PRODUCT_IN_STORE";
constexpr const char* KEY_PRODUCT_PRODUCE_SAVED_TIME = "KEY_PRODUCT_PRODUCE_SAVED_TIME";
constexpr const char* KEY_PRODUCT_S_S_L = "KEY_PRODUCT_S_S_L";
constexpr const char* EMPTY_STORE_LIST = "-";
// Reads back as produce time 0 with no selling times, which is also what a position that was never
// saved gives.
constexpr const char* EMPTY_RECORD = "0";

std::string numbered(const std::string& key, int n) {
    return key + "_" + std::to_string(n);
}

int64_t now() {
    return CommonFunction::getInstance()->getCurrentTime();
}

// The produce time of a record: the decimal number before the first ":", truncated, held
// within the years a clock can name (so that elapsed times cannot overflow).
int64_t parseProduceTime(const std::string& text) {
    // The range check is done on the double, before the cast, because converting a double that
    // does not fit into int64_t is undefined behaviour.
    constexpr double kLatest = static_cast<double>(PlainSettings::LATEST_TIME);
    const double value = std::strtod(text.c_str(), nullptr);
    // Negated so that NaN lands here too: it is not below 0 and becomes 0, while a value at or
    // under the lower bound becomes -LATEST_TIME.
    if (!(value > -kLatest)) {
        return value < 0 ? -PlainSettings::LATEST_TIME : 0;
    }
    if (value >= kLatest) {
        return PlainSettings::LATEST_TIME;
    }
    return static_cast<int64_t>(value);
}

}  // namespace

// Selling rules for window levels 1 to 3, null for any other level, so callers must check. A time
// is a base plus a draw below the spread: level 1 gives 35 to 44 seconds while fewer than 5 sweets
// are on sale and 25 to 39 seconds from 5 on, with 15 seconds of stagger.
const DessertManager::LevelRule* DessertManager::levelRule(int level) {
    static const LevelRule RULES[] = {
        {5, 35, 10, 25, 15, 15},
        {8, 25, 10, 18, 12, 12},
        {20, 15, 15, 8, 17, 10},
    };
    if (level < 1 || level > 3) {
        return nullptr;
    }
    return &RULES[level - 1];
}

bool DessertManager::availableToCook() const {
    return static_cast<int>(myDessertInStoreManager.size()) < myRun.windowCapacity();
}

int DessertManager::currentLevel() const {
    return myRun.myShowWindowLevel;
}

void DessertManager::loadXMLData() {
    CatalogReader reader;
    reader.load("data/product.xml");
    reader.forEachEntry("product", [&](const tinyxml2::XMLElement& entry) {
        // The slots are a fixed array, so entries past MAX_DESSERTS are passed over instead of
        // written beyond its end.
        if (myCount >= MAX_DESSERTS) {
            return;
        }
        const std::string materials = CatalogReader::readText(&entry, "Material");
        const int method = CatalogReader::readInt(&entry, "Method");
        Dessert* dessert = Dessert::create();
        dessert->setDessert(CatalogReader::readInt(&entry, "ID"),
                            CatalogReader::readLocalizedText(&entry, "Name"), method, materials,
                            CatalogReader::readInt(&entry, "SideProduct"),
                            CatalogReader::readLocalizedText(&entry, "Desc"),
                            CatalogReader::readLocalizedText(&entry, "HintDesc"));
        dessert->myPrice = CatalogReader::readAmount(&entry, "price");
        // Added in the same step as the slot is filled, so that a recipe's position in the table
        // and the sweet's slot stay equal. Skipping one without the other would make later recipes
        // yield the wrong sweet.
        myCombination.add(materials, std::to_string(method));
        myDesserts[static_cast<size_t>(myCount)] = dessert;
        ++myCount;
    });
}

// Goes by slot and does not check that the entry found carries this ID; a caller that depends on
// the match compares myID itself, as addToStore does.
Dessert* DessertManager::getDessertByID(int id) const {
    if (id < 1 || id > MAX_DESSERTS) {
        return nullptr;
    }
    return myDesserts[static_cast<size_t>(id - 1)].get();
}

namespace {

// Searches by the ID stored in the entry, not by slot, so it also holds when the catalog's order
// and its IDs differ. Empty slots are skipped and the first match wins.
template <class Slots>
const Dessert* findByID(const Slots& slots, int id) {
    for (const auto& slot : slots) {
        if (slot && slot->myID == id) {
            return slot.get();
        }
    }
    return nullptr;
}

}  // namespace

std::string DessertManager::getName(int id) const {
    const Dessert* dessert = findByID(myDesserts, id);
    return dessert ? dessert->myName : std::string();
}

std::string DessertManager::getDesc(int id) const {
    const Dessert* dessert = findByID(myDesserts, id);
    return dessert ? dessert->myDesc : std::string();
}

std::string DessertManager::getHintDesc(int id) const {
    const Dessert* dessert = findByID(myDesserts, id);
    return dessert ? dessert->myHintDesc : std::string();
}

int DessertManager::getCookMethodID(int id) const {
    const Dessert* dessert = findByID(myDesserts, id);
    return dessert ? dessert->myCookMethod : 0;
}

int DessertManager::getCostByID(int id) const {
    const Dessert* dessert = findByID(myDesserts, id);
    return dessert ? dessert->myPrice : 0;
}

int DessertManager::getSideIDByID(int id) const {
    const Dessert* dessert = findByID(myDesserts, id);
    return dessert ? dessert->mySideProduct : 0;
}

int DessertManager::getPriceByID(int id) const {
    const Dessert* dessert = getDessertByID(id);
    return dessert ? dessert->myPrice : 0;
}

bool DessertManager::getAvailableToMake(int id) const {
    const Dessert* dessert = getDessertByID(id);
    if (!dessert) {
        return false;
    }
    // Making takes one unit per listed material, so a material listed twice needs two.
    std::map<int, int> needed;
    // Counts units per ingredient: materials "12,3,12" need two of 12 and one of 3, so a single 12
    // in stock is not enough.
    for (int i = 0; i < dessert->getMaxMaterials(); ++i) {
        ++needed[dessert->getMaterialsID(i)];
    }
    for (const auto& [matID, count] : needed) {
        if (myMats.getMatInStocks(matID) < count) {
            return false;
        }
    }
    return true;
}

bool DessertManager::checkSideProductChance(int id) const {
    if (getSideIDByID(id) == 0) {
        return false;
    }
    // Draws 0 to 99 and wins on 0 to 29. A sweet without a side product returns earlier and uses
    // up no random number.
    return engine::Random::next32() % 100 < static_cast<uint32_t>(SIDE_PRODUCT_CHANCE);
}

// Builds the text that initDessertInStore takes apart again: produce time 1000 with times 40 and
// 30 gives "1000:40;30". Both separators have to stay in step with the parsing there.
std::string DessertManager::recordText(const Dessert& dessert) {
    return std::to_string(dessert.myProduceTime) + ":" + std::to_string(dessert.mySellingTimeFew) +
           ";" + std::to_string(dessert.mySellingTimeMany);
}

void DessertManager::saveRecord(int position1, const std::string& record) const {
    DataManager::getInstance()->saveData(numbered(KEY_PRODUCT_PRODUCE_SAVED_TIME, position1),
                                         record);
}

// An empty list is stored as "-", the same text that loading falls back to when nothing is saved,
// so both cases read back as an empty window.
void DessertManager::saveStoreList() const {
    DataManager::getInstance()->saveData(
        KEY_HOW_MANY_PRODUCT_IN_STORE,
        myStoreList.empty() ? std::string(EMPTY_STORE_LIST) : myStoreList);
}

// Creates a separate instance for the window, so its times and sold flags never touch the catalog
// entry. An ID missing from the catalog still gives a sweet with that ID but no name. The price is
// not copied, since a sale looks it up by ID. The caller should put the result into a Ptr to keep
// it.
Dessert* DessertManager::newSweetOnSale(int id) const {
    Dessert* dessert = Dessert::create();
    dessert->myID = id;
    const Dessert* entry = findByID(myDesserts, id);
    if (entry) {
        dessert->myName = entry->myName;
        dessert->myCookMethod = entry->myCookMethod;
        dessert->mySideProduct = entry->mySideProduct;
    }
    return dessert;
}

void DessertManager::initDessertInStore() {
    DataManager* data = DataManager::getInstance();
    myDessertInStoreManager.clear();
    myStoreList = data->loadData(KEY_HOW_MANY_PRODUCT_IN_STORE, std::string(EMPTY_STORE_LIST));
    if (myStoreList == EMPTY_STORE_LIST) {
        myStoreList.clear();
    }
    const int64_t currentTime = now();
    std::vector<std::string> ids = ListText::split(myStoreList);
    // The list is signed but not bounded: a list longer than the fullest window can only be
    // damage, and holding it all would make every later step pay for it. The rest is dropped.
    const size_t capacity = static_cast<size_t>(RunState::getWindowCapacity(3));
    if (ids.size() > capacity) {
        engine::Log::info(
            "shop window: the saved list holds %zu sweets, more than the %zu the "
            "window can hold; the rest are dropped",
            ids.size(), capacity);
        // The list text is rebuilt from the kept IDs and saved at once, so that the text, the
        // store and the vector filled below agree on the number of positions.
        ids.resize(capacity);
        myStoreList.clear();
        for (const std::string& id : ids) {
            myStoreList += (myStoreList.empty() ? "" : ",") + id;
        }
        saveStoreList();
    }
    myDessertInStoreManager.reserve(ids.size());
    for (size_t a = 0; a < ids.size(); ++a) {
        const int position1 = static_cast<int>(a) + 1;
        Dessert* dessert = newSweetOnSale(ListText::toInt(ids[a]));
        myDessertInStoreManager.emplace_back(dessert);

        const std::string record = data->loadData(
            numbered(KEY_PRODUCT_PRODUCE_SAVED_TIME, position1), std::string(EMPTY_RECORD));
        const size_t colon = record.find(':');
        const size_t semicolon = record.find(';');
        // Without a colon the whole record is taken as the produce time, which is how the empty
        // record "0" is read.
        dessert->myProduceTime = parseProduceTime(record.substr(0, colon));
        int few = 0;
        int many = 0;
        if (colon != std::string::npos) {
            // Length of the few-sweets number between the separators. In "1000:40;30" the colon is
            // at 4 and the semicolon at 7, so 7 - 4 - 1 = 2 characters give "40". With no
            // semicolon after the colon, the rest of the record is taken.
            const size_t fewEnd = semicolon == std::string::npos || semicolon < colon
                                      ? std::string::npos
                                      : semicolon - colon - 1;
            few = ListText::toInt(record.substr(colon + 1, fewEnd));
        }
        if (semicolon != std::string::npos) {
            many = ListText::toInt(record.substr(semicolon + 1));
        }

        const std::string legacyFewKey =
            KEY_PRODUCT_S_S_L + std::string("_o_") + std::to_string(position1);
        const std::string legacyManyKey =
            KEY_PRODUCT_S_S_L + std::string("_t_") + std::to_string(position1);
        const int legacyFew = data->loadData(legacyFewKey, 0);
        const int legacyMany = data->loadData(legacyManyKey, 0);
        // A positive time under the separate legacy keys wins over the one from the record, each
        // on its own. If either was found, both keys are set to 0 so that they do not override the
        // times again at a later load.
        if (legacyFew > 0) {
            few = legacyFew;
        }
        if (legacyMany > 0) {
            many = legacyMany;
        }
        if (legacyFew > 0 || legacyMany > 0) {
            data->saveData(legacyFewKey, 0);
            data->saveData(legacyManyKey, 0);
        }
        dessert->setSellingTime(few, many);

        // Negative for a sweet whose staggered produce time still lies ahead, so that sweet is not
        // marked. Marking only sets the flag; the sale itself, with its money and history, happens
        // in checkSelling.
        const int64_t elapsed = currentTime - dessert->myProduceTime;
        if (elapsed > getSellingTime(static_cast<int>(a))) {
            dessert->mySoldWhileAway = true;
        }
    }
}

void DessertManager::setSellingTime(Dessert* dessert) const {
    const LevelRule* rule = levelRule(currentLevel());
    if (!rule) {
        dessert->setSellingTime(0, 0);
        return;
    }
    // Both draws go into locals first because C++ does not fix the order in which function
    // arguments are evaluated; this way the few-sweets time always gets the first random number.
    const uint32_t fewDraw = engine::Random::next32();
    const uint32_t manyDraw = engine::Random::next32();
    dessert->setSellingTime(
        rule->myFewBase + static_cast<int>(fewDraw % static_cast<uint32_t>(rule->myFewSpread)),
        rule->myManyBase + static_cast<int>(manyDraw % static_cast<uint32_t>(rule->myManySpread)));
}

int DessertManager::getSellingTime(int position) const {
    const LevelRule* rule = levelRule(currentLevel());
    if (!rule || position < 0 || position >= static_cast<int>(myDessertInStoreManager.size())) {
        return 0;
    }
    const Dessert& dessert = *myDessertInStoreManager[static_cast<size_t>(position)];
    // The size of the whole window decides, not the position, so one sale can change the time of
    // the sweets left. At level 1, going from 5 sweets to 4 switches the rest from their
    // many-sweets to their few-sweets time.
    const bool few = static_cast<int>(myDessertInStoreManager.size()) < rule->myThreshold;
    return few ? dessert.mySellingTimeFew : dessert.mySellingTimeMany;
}

// Does not check for room, so callers ask availableToCook first. The sweet must be in the vector
// before its produce time is worked out, since the stagger counts positions with the new one
// included, and the record is saved only after that time is final.
void DessertManager::addToStore(int id) {
    if (!myStoreList.empty()) {
        myStoreList += ",";
    }
    myStoreList += std::to_string(id);
    saveStoreList();

    Dessert* dessert = newSweetOnSale(id);
    dessert->myProduceTime = now();
    myDessertInStoreManager.emplace_back(dessert);
    const int n = static_cast<int>(myDessertInStoreManager.size());
    setSellingTime(dessert);

    // Sweets go on sale in groups of three: within a group one stagger step apart, and the
    // first of a group when the first of the group before reaches its few-sweets time.
    const LevelRule* rule = levelRule(currentLevel());
    // With stagger 15 and a first sweet produced at 1000 with a few-sweets time of 40, the second
    // gets 1015 and the third 1030. The fourth starts a new group and gets 1000 + 40 = 1040.
    if (n >= 2 && (n - 1) % 3 != 0) {
        const Dessert& before = *myDessertInStoreManager[static_cast<size_t>(n - 2)];
        dessert->myProduceTime = before.myProduceTime + (rule ? rule->myStagger : 0);
    } else if (n >= 2) {
        // This branch is reached only for n = 4, 7, 10 and so on, so n - 4 is at least 0 and names
        // the first sweet of the group before.
        const Dessert& groupStart = *myDessertInStoreManager[static_cast<size_t>(n - 4)];
        dessert->myProduceTime = groupStart.myProduceTime + groupStart.mySellingTimeFew;
    }
    saveRecord(n, recordText(*dessert));

    Dessert* entry = getDessertByID(id);
    // The slot lookup may return an entry with another ID, so the ID is compared before the flag
    // is set. A sweet already marked as made is not saved again.
    if (entry && entry->myID == id && entry->myMadeFlag == 0) {
        entry->saveMadeFlag();
    }
    dessert->myMadeFlag = 1;

    if (checkSideProductChance(id)) {
        grantSideProduct(getSideIDByID(id));
    }
}

void DessertManager::grantSideProduct(int matID) const {
    Mat* mat = myMats.getMatByID(matID);
    if (!mat) {
        return;
    }
    mat->addMat(1);
    mat->saveMat();
    myMats.checkMat70Stocked(matID);
}

// Records are moved first, while vector indexes still match the old positions, then the ID list is
// cut and saved, and the vector is changed last. The sweet ends up in the trash list with its sold
// flag set, which is also how clearAllSweetsInStock discards sweets without payment.
void DessertManager::removeStore(Dessert* dessert, int position) {
    if (position < 0 || position >= static_cast<int>(myDessertInStoreManager.size())) {
        engine::Log::write("TESTing !!!!!!!!! WHY i >= myDessertInStoreManager.size()?");
        return;
    }
    std::vector<std::string> ids = ListText::split(myStoreList);
    const int count = static_cast<int>(ids.size());
    // The sweet at 0-based index i moves up to 1-based position i. Removing index 0 of three
    // writes the second sweet to record 1 and the third to record 2, and record 3 is then emptied.
    for (int i = position + 1; i < count; ++i) {
        if (i < static_cast<int>(myDessertInStoreManager.size())) {
            saveRecord(i, recordText(*myDessertInStoreManager[static_cast<size_t>(i)]));
        }
    }
    saveRecord(count, EMPTY_RECORD);

    if (position < count) {
        ids.erase(ids.begin() + position);
    }
    myStoreList.clear();
    for (size_t i = 0; i < ids.size(); ++i) {
        myStoreList += (i > 0 ? "," : "") + ids[i];
    }
    saveStoreList();

    // Keep the sweet alive across its removal from the window.
    engine::Ptr<Dessert> kept(dessert);
    auto it = myDessertInStoreManager.begin() + position;
    // The pointer is what counts: if another sweet stands at the given position, the right one is
    // searched for, so the vector never loses a different sweet than the one passed in.
    if (it->get() != dessert) {
        it = std::find(myDessertInStoreManager.begin(), myDessertInStoreManager.end(), dessert);
    }
    if (it != myDessertInStoreManager.end()) {
        myDessertInStoreManager.erase(it);
    }
    myTrashManager.push_back(kept);
    dessert->mySoldFlag = true;
}

void DessertManager::clearAllSweetsInStock() {
    // From the last position to the first, so that the positions still to come stay valid and no
    // record has to be moved up, only the last one emptied each time.
    for (int p = static_cast<int>(myDessertInStoreManager.size()) - 1; p >= 0; --p) {
        removeStore(myDessertInStoreManager[static_cast<size_t>(p)].get(), p);
    }
}

DessertManager::WindowContents DessertManager::getWindowContents() const {
    DataManager* data = DataManager::getInstance();
    WindowContents contents;
    contents.myStoreList = myStoreList;
    contents.mySweets.reserve(myDessertInStoreManager.size());
    for (size_t a = 0; a < myDessertInStoreManager.size(); ++a) {
        const Dessert& dessert = *myDessertInStoreManager[a];
        WindowContents::Sweet sweet;
        sweet.myID = dessert.myID;
        sweet.myProduceTime = dessert.myProduceTime;
        sweet.myFew = dessert.mySellingTimeFew;
        sweet.myMany = dessert.mySellingTimeMany;
        // The record as saved, which a legacy pair of times may have left behind the times in
        // play: put back, the store reads as it did before.
        sweet.mySavedRecord =
            data->loadData(numbered(KEY_PRODUCT_PRODUCE_SAVED_TIME, static_cast<int>(a) + 1),
                           std::string(EMPTY_RECORD));
        contents.mySweets.push_back(std::move(sweet));
    }
    return contents;
}

// Rebuilds the sweets from the catalog by ID, with their sold and away flags cleared. Selling
// times are set directly and not drawn again. The callback runs last, so whoever redraws the
// window finds the vector, the list and the records already complete.
bool DessertManager::restoreWindow(const WindowContents& contents) {
    if (!myDessertInStoreManager.empty() || contents.mySweets.empty()) {
        return false;
    }
    myDessertInStoreManager.reserve(contents.mySweets.size());
    for (size_t a = 0; a < contents.mySweets.size(); ++a) {
        const WindowContents::Sweet& sweet = contents.mySweets[a];
        Dessert* dessert = newSweetOnSale(sweet.myID);
        dessert->myProduceTime = sweet.myProduceTime;
        dessert->setSellingTime(sweet.myFew, sweet.myMany);
        myDessertInStoreManager.emplace_back(dessert);
        saveRecord(static_cast<int>(a) + 1, sweet.mySavedRecord);
    }
    myStoreList = contents.myStoreList;
    saveStoreList();
    if (myWindowRestocked) {
        myWindowRestocked();
    }
    return true;
}

// Uses the same strict comparison as loading does and only marks the sweets; the next checkSelling
// pass turns the marks into sales.
void DessertManager::checkSellWhenBackFromBackground() {
    const int64_t currentTime = now();
    for (size_t i = 0; i < myDessertInStoreManager.size(); ++i) {
        Dessert& dessert = *myDessertInStoreManager[i];
        const int64_t elapsed = currentTime - dessert.myProduceTime;
        if (elapsed > getSellingTime(static_cast<int>(i))) {
            dessert.mySoldWhileAway = true;
        }
    }
}

int DessertManager::getNumInStore(int id) const {
    return static_cast<int>(
        std::count_if(myDessertInStoreManager.begin(), myDessertInStoreManager.end(),
                      [id](const engine::Ptr<Dessert>& dessert) { return dessert->myID == id; }));
}

// Walks backward because each sale removes the current position, which leaves the lower ones in
// place. The few or many choice is made anew for each sweet, so a sale at the end of the window
// can change the time applied to sweets checked later in the same pass.
int DessertManager::checkSelling(bool windowShown, const SoldAnimation& playSoldAnimation) {
    int sold = 0;
    const int64_t currentTime = now();
    for (int p = static_cast<int>(myDessertInStoreManager.size()) - 1; p >= 0; --p) {
        // The animation callback is foreign code and may shrink the window, so the position is
        // checked again before it is used.
        if (p >= static_cast<int>(myDessertInStoreManager.size())) {
            continue;
        }
        // Retained: the sale moves it out of the window list.
        engine::Ptr<Dessert> dessert = myDessertInStoreManager[static_cast<size_t>(p)];
        if (dessert->mySoldFlag || dessert->mySoldWhileAway) {
            // An away sale ignores both the clock and the mission factor, because its time has
            // already been judged. The sold flag is set before the callback and the sale, so the
            // sweet cannot be sold a second time.
            if (dessert->mySoldWhileAway && !dessert->mySoldFlag) {
                dessert->mySoldFlag = true;
                if (dessert->mySprite && playSoldAnimation) {
                    playSoldAnimation(*dessert);
                }
                sellDessert(dessert.get(), p);
                ++sold;
            }
            continue;
        }
        const int64_t elapsed = currentTime - dessert->myProduceTime;
        const float sellingTime = static_cast<float>(getSellingTime(p));
        const float factor = getRunningSellSpeedEffect(dessert->myID);
        // A factor of 2 turns 40 seconds into 20, and a sweet sells on the exact second. A produce
        // time still ahead gives a negative elapsed time and waits. The negated form means a NaN
        // quotient, as from 0 / 0, counts as not yet due.
        if (!(static_cast<float>(elapsed) >= sellingTime / factor)) {
            continue;
        }
        if (windowShown) {
            dessert->mySoldFlag = true;
            if (playSoldAnimation) {
                playSoldAnimation(*dessert);
            }
        }
        sellDessert(dessert.get(), p);
        ++sold;
    }
    return sold;
}

// A price of 15 with factor 1.5 gives 22.5 and so 22.
int DessertManager::priceWithFactor(int price, float factor) {
    const float value = std::trunc(static_cast<float>(price) * factor);
    // Catches negative results and NaN as well as zero, so a sale never takes money away.
    if (!(value > 0.0f)) {
        return 0;
    }
    // As a float, INT_MAX rounds up to 2147483648, so the comparison has to include equality;
    // converting that value to int would be undefined behaviour.
    if (value >= static_cast<float>(INT_MAX)) {
        return INT_MAX;
    }
    return static_cast<int>(value);
}

int DessertManager::addMoney(int money, int amount) {
    return saturatingAdd(money, amount);
}

// The amount comes from the catalog price at the time of the sale, so a sweet with an unknown ID
// earns 0. Money is added with saturation, and the removal comes last, moving the sweet to the
// trash list and updating the saved window.
void DessertManager::sellDessert(Dessert* dessert, int position) {
    if (!dessert) {
        return;
    }
    const int id = dessert->myID;
    myRun.recordSale(id);

    const int price = priceWithFactor(getCostByID(id), getRunningSellPriceEffect(id));
    myRun.setMoney(addMoney(myRun.getMoney(), price));
    removeStore(dessert, position);
}

// Returns the neutral 1.0 when no mission runs, when it does not affect this sweet, or when its
// effect is of the other kind. The mission with the ID BOTH_EFFECTS_MISSION skips the kind check
// and gives the same value for speed and price.
float DessertManager::missionFactor(int id, const char* effectType) const {
    if (!myVoices.getMissionFlag()) {
        return 1.0f;
    }
    const VoiceManager& voices = myVoices;
    const Mission* mission = voices.getRunningMission();
    const int type = voices.getCurrentMissionType();
    if (!mission || !mission->checkIsAffectingDessertByID(id, type)) {
        return 1.0f;
    }
    if (mission->getEffectType(type) == effectType ||
        mission->getID() == Mission::BOTH_EFFECTS_MISSION) {
        return mission->getEffectValue(type);
    }
    return 1.0f;
}

float DessertManager::getRunningSellSpeedEffect(int id) const {
    return missionFactor(id, "speed");
}

float DessertManager::getRunningSellPriceEffect(int id) const {
    return missionFactor(id, "price");
}

void DessertManager::update(float /*dt*/) {
    // Runs backward so that erasing an entry does not shift those still to be visited.
    for (int i = static_cast<int>(myTrashManager.size()) - 1; i >= 0; --i) {
        Dessert& dessert = *myTrashManager[static_cast<size_t>(i)];
        if (!dessert.mySprite || dessert.mySprite->getNumberOfRunningActions() > 0) {
            continue;
        }
        // The picture belongs to its parent and mySprite is a plain pointer, so it is cleared
        // right after the removal. The erase comes last because it may release the sweet that the
        // reference above points to.
        dessert.mySprite->removeFromParent();
        dessert.mySprite = nullptr;
        myTrashManager.erase(myTrashManager.begin() + i);
    }
}
