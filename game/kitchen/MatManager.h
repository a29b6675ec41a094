#pragma once
// The ingredient catalog: the 72 ingredients of data/mat.xml in the player's language, the
// ingredient with ID n in slot n - 1, with their stock. Owned by the main scene, which
// hands it the run's state and connects what the first stocking of ingredient 70 sets off.

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "engine/base/Ref.h"
#include "kitchen/Mat.h"

class RunState;

class MatManager {
public:
    static constexpr int MAX_MATS = 72;
    static constexpr int MAT_70 = 70;  // stocking it first opens a recipe book

    explicit MatManager(RunState& run) : myRun(run) {}
    // Called once, the first time ingredient 70 enters stock (the book it opens goes on sale).
    void setMat70StockedCallback(std::function<void()> callback) {
        myMat70Stocked = std::move(callback);
    }

    // Reads the language block of the current language type (1 the second, 2 the third,
    // otherwise the first).
    void loadXMLData();
    // Loads every ingredient's stock (and writes it back).
    void initMatInStore();
    int getCount() const { return myCount; }

    Mat* getMatByID(int id) const;  // scans the slots; nullptr when no slot matches
    std::string getNameByID(int id) const;
    std::string getDescByID(int id) const;
    std::string getHintNameByID(int id) const;
    // Direct slot reads (id - 1); 0 for an empty slot.
    int getPriceByID(int id) const;
    int getDiscountPriceByID(int id) const;
    int getMatRate(int id) const;
    int getMatInStocks(int id) const;
    // Sets and saves a stock; the first time ingredient 70 is stocked it opens its book.
    void setMatInStocks(int id, int stock);
    // Whatever way ingredient `id` entered stock: the first time it is ingredient 70, sets
    // and saves the run's flag and signals it.
    void checkMat70Stocked(int id) const;
    // Whether slot `index` (0-based position, not an ID) holds an ingredient of `category`.
    bool checkMatCategaryByType(int index, int category) const;
    // Weighted pick among the ingredients of `category` with a level at most `level`: each
    // with the chance rate / sum of rates. nullptr (and no draw) when there is no candidate
    // or the rates sum to 0.
    Mat* getRandomMatByFarmCategory(int category, int level) const;

private:
    Mat* slot(int id) const;

    RunState& myRun;
    std::function<void()> myMat70Stocked;
    std::array<engine::Ptr<Mat>, MAX_MATS> myMats;
    int myCount = 0;
};
