/*
 * Implements a sweet's own data handling: splitting the material list, keeping the made flag in
 * step with the store, finding the display offset and building the picture. The ID ties these
 * together, as it forms the storage key, the picture's file name and the offset lookup, so it has
 * to be set before any of them is used.
 */
#include "shop/Dessert.h"

#include <cstdio>

#include "engine/render/Sprite.h"
#include "frame/DataManager.h"
#include "shop/ListText.h"

namespace {

constexpr const char* KEY_PRODUCT_MADE_FLAG = "KEY_PRODUCT_MADE_FLAG";

// Display offsets as runs: every ID up to and including `myLastID` (and above the previous
// run) has `myOffset`.
struct OffsetRun {
    int myLastID;
    int myOffset;
};

constexpr OffsetRun OFFSET_RUNS[] = {
    {4, 80},    {6, 100},   {9, 80},    {10, 100}, {14, 60},   {15, 80},   {18, 60},   {19, 20},
    {20, 80},   {21, 60},   {26, 80},   {28, 60},  {30, 40},   {40, 80},   {41, 60},   {47, 80},
    {48, 120},  {49, 100},  {53, 140},  {60, 40},  {61, 80},   {62, 60},   {63, 90},   {64, 60},
    {68, 120},  {70, 140},  {72, 130},  {73, 100}, {86, 140},  {89, -20},  {97, 80},   {111, 120},
    {113, 80},  {114, 120}, {115, 100}, {116, 80}, {118, 120}, {119, 80},  {120, 70},  {121, 100},
    {122, 80},  {124, 120}, {129, 100}, {130, 80}, {132, 100}, {133, 90},  {134, 100}, {135, 120},
    {136, 100}, {137, 120}, {138, 80},  {139, 20}, {140, 100}, {141, 60},  {144, 100}, {145, 60},
    {146, 40},  {149, 80},  {150, 120}, {153, 60}, {164, 100}, {165, 120}, {171, 140}, {177, 80},
    {185, 20},  {188, 0},   {190, 10},  {191, 30}, {192, 0},   {201, 40},  {203, 20},  {211, 0},
};

constexpr int DEFAULT_OFFSET = 80;

// ID 12 gives "KEY_PRODUCT_MADE_FLAG_12". Saved games hold these keys, so changing the format
// would lose the flags already stored.
std::string madeFlagKey(int id) {
    return std::string(KEY_PRODUCT_MADE_FLAG) + "_" + std::to_string(id);
}

}  // namespace

Dessert* Dessert::create() {
    return engine::makeAutoreleased<Dessert>();
}

void Dessert::setDessert(int id, const std::string& name, int method, const std::string& materials,
                         int sideProduct, const std::string& desc, const std::string& hintDesc) {
    myID = id;
    myName = name;
    myCookMethod = method;
    myMaterials = ListText::split(materials);
    mySideProduct = sideProduct;
    myDesc = desc;
    myHintDesc = hintDesc;
    // Has to follow the assignment of myID, from which the key is built.
    loadMadeFlag();
}

int Dessert::getMaterialsID(int i) const {
    if (i < 0 || i >= getMaxMaterials()) {
        return 0;
    }
    return ListText::toInt(myMaterials[static_cast<size_t>(i)]);
}

void Dessert::loadMadeFlag() {
    myMadeFlag = DataManager::getInstance()->loadData(madeFlagKey(myID), 0);
}

void Dessert::saveMadeFlag() {
    myMadeFlag = 1;
    DataManager::getInstance()->saveData(madeFlagKey(myID), 1);
}

int Dessert::getOffsetByID(int id) {
    if (id < 1) {
        return DEFAULT_OFFSET;
    }
    // The first run that reaches the ID wins, so the table has to stay in ascending order of last
    // ID. ID 5 is past 4 but within 6 and gets 100; ID 212 is past the last run and gets the
    // default 80.
    for (const OffsetRun& run : OFFSET_RUNS) {
        if (id <= run.myLastID) {
            return run.myOffset;
        }
    }
    return DEFAULT_OFFSET;
}

engine::Sprite* Dessert::createSprite() {
    // The longest int takes 11 characters, which makes 32 with the fixed text and the terminator,
    // so the path fits. The number is padded to three digits: 7 gives "sweets_007.png".
    char path[48];
    std::snprintf(path, sizeof path, "5_Sweets/sweets_%03d.png", myID);
    engine::Sprite* sprite = engine::Sprite::create(path);
    sprite->setTag(myID);
    mySprite = sprite;
    return sprite;
}

void Dessert::setSellingTime(int few, int many) {
    mySellingTimeFew = few;
    mySellingTimeMany = many;
}
