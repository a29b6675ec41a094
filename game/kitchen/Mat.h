#pragma once
// One ingredient of the catalog, with its stock and harvest flag (both kept in the signed
// store). Owned by the ingredient catalog for the whole run.

#include <string>

#include "engine/base/Ref.h"

namespace engine {
class Sprite;
}

class Mat : public engine::Ref {
public:
    static Mat* create();
    bool init() { return true; }

    // Stores the values and loads the harvest flag.
    void setMat(int id, const std::string& name, int farmCategory, const std::string& desc,
                int level, int price, int discountPrice, const std::string& hintName, int rate);
    // Sets and saves the stock.
    void setStock(int n);
    // Saves the current stock.
    void saveMat();
    int getStock() const { return myStock; }
    // Adds to the stock in memory only (the caller saves); the first gain sets and saves the
    // harvest flag at once.
    void addMat(int n);
    void setHarvestFlag();
    // Frame names of the object picture, the name plate in the current language and the
    // large picture.
    std::string getObjectFrameName() const;
    std::string getTextFrameName() const;
    std::string getLargeFrameName() const;
    engine::Sprite* createSprite() const;
    engine::Sprite* createTxtSprite() const;

    int myID = 0;
    int myFarmCategory = 0;  // 1 flour, 2 animal, 3 field, 4 fruit, 5 other
    int myLevel = 0;         // lowest farm level that can yield it
    int myPrice = 0;
    int myDiscountPrice = 0;
    std::string myHintName;
    std::string myName;
    std::string myDesc;
    int myStock = 0;
    bool myNewFlag = false;
    int myAddedNum = 0;
    int myRate = 0;  // weight in the farm's random harvest
    int myHarvestFlag = 0;

private:
    Mat() = default;
    template <class T, class... Args>
    friend T* engine::makeAutoreleased(Args&&... args);
};
