#pragma once
// One sweet: a catalog entry of the sweets catalog, and also each sweet instance placed in the
// shop window (which fills the shop-window members and leaves materials and texts empty).
// Plain data read and written by the managers and screens.

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {
class Sprite;
}

class Dessert : public engine::Ref {
public:
    static Dessert* create();
    bool init() { return true; }

    // Stores the values, splits `materials` at "," and loads the made flag from the store.
    void setDessert(int id, const std::string& name, int method, const std::string& materials,
                    int sideProduct, const std::string& desc, const std::string& hintDesc);
    // Numeric value of material i (0-based); 0 past the end or for a piece that is no number.
    int getMaterialsID(int i) const;
    int getMaxMaterials() const { return static_cast<int>(myMaterials.size()); }
    void loadMadeFlag();
    // Sets the made flag to 1 and saves it (it never goes back to 0).
    void saveMadeFlag();
    // A new autoreleased sprite of the sweet's picture, tagged with the ID, kept in mySprite.
    engine::Sprite* createSprite();
    // Vertical offset in design pixels that screens add when placing the picture.
    int getOffset() const { return getOffsetByID(myID); }
    static int getOffsetByID(int id);
    void setSellingTime(int few, int many);

    int myID = 0;
    int myCookMethod = 0;
    int mySideProduct = 0;
    std::vector<std::string> myMaterials;
    std::string myName;
    std::string myDesc;
    std::string myHintDesc;
    int myPrice = 0;
    // The picture on the shop window screen; owned by the screen (its parent), not by the
    // sweet. Whoever removes the picture clears this.
    engine::Sprite* mySprite = nullptr;
    int mySellingTimeFew = 0;   // seconds
    int mySellingTimeMany = 0;  // seconds
    // Wall-clock second from which the selling time counts; may lie in the future (stagger).
    int64_t myProduceTime = 0;
    bool mySoldFlag = false;
    bool mySoldWhileAway = false;
    int myMadeFlag = 0;

private:
    Dessert() = default;
    template <class T, class... Args>
    friend T* engine::makeAutoreleased(Args&&... args);
};
