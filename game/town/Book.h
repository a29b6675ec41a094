#pragma once
// One recipe book of the book store; its status (0 not on sale yet, 1 on sale, 2 bought) is
// kept in the signed store under "KEY_BOOK_FLAG " (with its blank) + "_" + ID.

#include <string>
#include <vector>

#include "engine/base/Ref.h"

class Book : public engine::Ref {
public:
    static constexpr const char* KEY_BOOK_FLAG = "KEY_BOOK_FLAG ";

    static Book* create();
    bool init() { return true; }

    // Stores the values, splits `recipes` at "," and loads the status.
    void setBook(int id, const std::string& name, const std::string& recipes, int price,
                 int discountPrice, const std::string& desc);
    // Sets and saves the status.
    void setStatus(int status);
    static std::string statusKey(int id);

    int myID = 0;
    std::string myName;
    std::vector<std::string> myRecipes;  // sweet IDs, file order
    int myPrice = 0;
    int myDiscountPrice = 0;
    std::string myDesc;
    int myStatus = 0;

private:
    Book() = default;
    template <class T, class... Args>
    friend T* engine::makeAutoreleased(Args&&... args);
};
