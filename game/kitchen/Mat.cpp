/*
 * Keeps one ingredient's catalog values together with its stock and harvest flag, and builds the
 * names of its pictures. setMat has to run first, because the save keys and the frame names are
 * both made from myID. It loads the harvest flag but leaves the stock untouched until setStock or
 * addMat is called.
 */
#include "kitchen/Mat.h"

#include <cstdio>

#include "engine/render/Sprite.h"
#include "frame/DataManager.h"
#include "frame/Language.h"
#include "frame/SaturatingAdd.h"
#include "kitchen/KitchenKeys.h"

namespace {

// "prefix" + the two-digit ID + "suffix".
std::string frameName(const char* prefix, int id, const char* suffix) {
    char digits[16];
    // The ID is padded to at least two digits: 7 gives "07", while 123 keeps its three. The 16
    // bytes hold any 32-bit int with its sign and terminator.
    std::snprintf(digits, sizeof digits, "%02d", id);
    return std::string(prefix) + digits + suffix;
}

}  // namespace

Mat* Mat::create() {
    return engine::makeAutoreleased<Mat>();
}

void Mat::setMat(int id, const std::string& name, int farmCategory, const std::string& desc,
                 int level, int price, int discountPrice, const std::string& hintName, int rate) {
    myID = id;
    myName = name;
    myFarmCategory = farmCategory;
    myDesc = desc;
    myLevel = level;
    myPrice = price;
    myDiscountPrice = discountPrice;
    myHintName = hintName;
    myRate = rate;
    myHarvestFlag = DataManager::getInstance()->loadData(KitchenKeys::harvestFlag(id), 0);
}

void Mat::setStock(int n) {
    myStock = n;
    saveMat();
}

void Mat::saveMat() {
    DataManager::getInstance()->saveData(KitchenKeys::stock(myID), myStock);
}

void Mat::addMat(int n) {
    myStock = saturatingAdd(myStock, n);
    // Testing the flag first means later gains write nothing to the store.
    if (myHarvestFlag == 0) {
        setHarvestFlag();
    }
}

void Mat::setHarvestFlag() {
    myHarvestFlag = 1;
    DataManager::getInstance()->saveData(KitchenKeys::harvestFlag(myID), 1);
}

std::string Mat::getObjectFrameName() const {
    return frameName("obj_foodstuff_mat_", myID, ".png");
}

std::string Mat::getTextFrameName() const {
    switch (Language::getLanguageType()) {
        case Language::TRADITIONAL_CHINESE:
            return frameName("tx_foodstuff_mat_", myID, "_cht.png");
        case Language::SIMPLIFIED_CHINESE:
            return frameName("tx_foodstuff_mat_", myID, "_chs.png");
        case Language::ENGLISH:
            return frameName("tx_foodstuff_mat_", myID, "_en.png");
        // Japanese and any language without a case of its own use the plate without a suffix, so
        // ID 7 gives "tx_foodstuff_mat_07.png".
        default:
            return frameName("tx_foodstuff_mat_", myID, ".png");
    }
}

std::string Mat::getLargeFrameName() const {
    return frameName("mat_", myID, ".png");
}

engine::Sprite* Mat::createSprite() const {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(getObjectFrameName());
    sprite->setTag(myID);
    return sprite;
}

engine::Sprite* Mat::createTxtSprite() const {
    return engine::Sprite::createWithSpriteFrameName(getTextFrameName());
}
