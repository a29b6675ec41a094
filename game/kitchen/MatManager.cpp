/*
 * Reads the ingredient catalog from XML into a fixed row of slots, then answers lookups and draws
 * random harvests from it. loadXMLData has to come before initMatInStore, which skips empty slots
 * and so would load no stock. Names and descriptions are found by comparing IDs, while prices,
 * rates and stocks go straight to position ID - 1, so the two agree only when the file lists its
 * entries in ID order starting from 1. The first stocking of ingredient 70 is recorded in the
 * shared run state and passed on through a callback.
 */
#include "kitchen/MatManager.h"

#include <cstdint>
#include <map>
#include <vector>

#include <tinyxml2.h>

#include "engine/base/Clock.h"
#include "frame/CatalogReader.h"
#include "frame/DataManager.h"
#include "frame/Language.h"
#include "kitchen/KitchenKeys.h"
#include "shop/RunState.h"

namespace {

// The language's block of the ingredient catalog: the blocks are in the order Japanese,
// traditional Chinese, simplified Chinese, English.
const tinyxml2::XMLElement* languageBlock(const CatalogReader& reader, int languageType) {
    const tinyxml2::XMLElement* block = reader.firstEntry("lang");
    // The type is the number of steps from the first block, so type 2 ends on the third. Too few
    // blocks end the walk early with nullptr.
    for (int i = 0; i < languageType && block; ++i) {
        block = block->NextSiblingElement();
    }
    return block;
}

// A text field of an ingredient, taken from its translation when that has it.
std::string readName(const tinyxml2::XMLElement* entry, const tinyxml2::XMLElement* translated,
                     const char* field) {
    const std::string text = CatalogReader::readText(translated, field);
    // An empty translation counts as missing, so the entry's own text is used.
    return text.empty() ? CatalogReader::readText(entry, field) : text;
}

}  // namespace

void MatManager::loadXMLData() {
    CatalogReader reader;
    reader.load("data/mat.xml");
    const int languageType = Language::getLanguageType();
    // English is translated entry by entry over the Japanese block: an ingredient the English
    // block lacks (or a field it leaves out) reads as in Japanese.
    const bool english = languageType == Language::ENGLISH;
    const tinyxml2::XMLElement* block =
        languageBlock(reader, english ? Language::JAPANESE_OR_OTHER : languageType);
    if (!block) {
        return;
    }
    // Filled only for English. In the other languages it stays empty, each lookup below misses and
    // the entry's own texts are used.
    std::map<int, const tinyxml2::XMLElement*> translations;
    const tinyxml2::XMLElement* translatedBlock =
        english ? languageBlock(reader, Language::ENGLISH) : nullptr;
    for (const tinyxml2::XMLElement* t = translatedBlock ? translatedBlock->FirstChildElement("mat")
                                                         : nullptr;
         t; t = t->NextSiblingElement("mat")) {
        // emplace keeps the first of two translations with the same ID.
        translations.emplace(CatalogReader::readInt(t, "ID"), t);
    }
    for (const tinyxml2::XMLElement* entry = block->FirstChildElement("mat"); entry;
         entry = entry->NextSiblingElement("mat")) {
        // Entries past the 72nd are dropped, as they would be written beyond the end of the array.
        if (myCount >= MAX_MATS) {
            break;
        }
        const auto found = translations.find(CatalogReader::readInt(entry, "ID"));
        const tinyxml2::XMLElement* translated =
            found == translations.end() ? nullptr : found->second;
        Mat* mat = Mat::create();
        mat->setMat(
            CatalogReader::readInt(entry, "ID"), readName(entry, translated, "Name"),
            CatalogReader::readInt(entry, "FarmCategory"), readName(entry, translated, "Desc"),
            CatalogReader::readInt(entry, "Level"), CatalogReader::readAmount(entry, "Price"),
            CatalogReader::readAmount(entry, "DiscountPrice"),
            readName(entry, translated, "HintName"), CatalogReader::readAmount(entry, "Rate"));
        myMats[static_cast<size_t>(myCount)] = mat;
        ++myCount;
    }
}

void MatManager::initMatInStore() {
    DataManager* data = DataManager::getInstance();
    for (const engine::Ptr<Mat>& mat : myMats) {
        if (mat) {
            mat->setStock(data->loadData(KitchenKeys::stock(mat->myID), 0));
        }
    }
}

Mat* MatManager::slot(int id) const {
    if (id < 1 || id > MAX_MATS) {
        return nullptr;
    }
    // ID 1 is index 0 and ID 72 is index 71; a slot the catalog did not fill also gives nullptr.
    return myMats[static_cast<size_t>(id - 1)].get();
}

Mat* MatManager::getMatByID(int id) const {
    // 0 stands for "no ingredient" everywhere (an empty slot, no side product): a damaged
    // catalog entry that reads as ID 0, or one past the catalog, is no ingredient either.
    if (id < 1 || id > MAX_MATS) {
        return nullptr;
    }
    for (const engine::Ptr<Mat>& mat : myMats) {
        if (mat && mat->myID == id) {
            return mat.get();
        }
    }
    return nullptr;
}

std::string MatManager::getNameByID(int id) const {
    const Mat* mat = getMatByID(id);
    return mat ? mat->myName : std::string();
}

std::string MatManager::getDescByID(int id) const {
    const Mat* mat = getMatByID(id);
    return mat ? mat->myDesc : std::string();
}

std::string MatManager::getHintNameByID(int id) const {
    const Mat* mat = getMatByID(id);
    return mat ? mat->myHintName : std::string();
}

int MatManager::getPriceByID(int id) const {
    const Mat* mat = slot(id);
    return mat ? mat->myPrice : 0;
}

int MatManager::getDiscountPriceByID(int id) const {
    const Mat* mat = slot(id);
    return mat ? mat->myDiscountPrice : 0;
}

int MatManager::getMatRate(int id) const {
    const Mat* mat = slot(id);
    return mat ? mat->myRate : 0;
}

int MatManager::getMatInStocks(int id) const {
    const Mat* mat = slot(id);
    return mat ? mat->getStock() : 0;
}

void MatManager::setMatInStocks(int id, int stock) {
    Mat* mat = slot(id);
    if (!mat) {
        return;
    }
    mat->setStock(stock);
    checkMat70Stocked(id);
}

void MatManager::checkMat70Stocked(int id) const {
    if (id != MAT_70 || myRun.myMat70Flag != 0) {
        return;
    }
    // The flag is set before the callback runs, so a callback that comes back here returns at the
    // check above and the signal is not sent twice.
    myRun.myMat70Flag = 1;
    DataManager::getInstance()->saveData(KitchenKeys::MAT_70_FLAG, 1);
    if (myMat70Stocked) {
        myMat70Stocked();
    }
}

bool MatManager::checkMatCategaryByType(int index, int category) const {
    if (index < 0 || index >= MAX_MATS) {
        return false;
    }
    const Mat* mat = myMats[static_cast<size_t>(index)].get();
    return mat && mat->myFarmCategory == category;
}

Mat* MatManager::getRandomMatByFarmCategory(int category, int level) const {
    std::vector<Mat*> candidates;
    uint64_t sum = 0;
    for (const engine::Ptr<Mat>& mat : myMats) {
        if (mat && mat->myFarmCategory == category && mat->myLevel <= level) {
            candidates.push_back(mat.get());
            // A negative rate counts as 0, here and in the walk below; both must treat it alike,
            // or the ranges would not add up to the sum.
            sum += static_cast<uint64_t>(mat->myRate > 0 ? mat->myRate : 0);
        }
    }
    // A sum of 0 has to leave here, since the remainder below would divide by it.
    if (candidates.empty() || sum == 0) {
        return nullptr;
    }
    const uint64_t r = engine::Random::next32() % sum;
    uint64_t total = 0;
    // Each candidate owns a range as wide as its rate. With rates 5, 3 and 2 the sum is 10 and the
    // ranges are 0-4, 5-7 and 8-9, so r = 6 picks the second; a rate of 0 has an empty range and
    // is never picked.
    for (Mat* mat : candidates) {
        const uint64_t rate = static_cast<uint64_t>(mat->myRate > 0 ? mat->myRate : 0);
        if (r >= total && r < total + rate) {
            return mat;
        }
        total += rate;
    }
    return nullptr;
}
