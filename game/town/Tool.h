#pragma once
// One tool of the tool store; its status (0 not on sale yet, 1 on sale, 2 bought) is kept in
// the signed store under KEY_TOOL_FLAG + "_" + ID.

#include <string>

#include "engine/base/Ref.h"

class Tool : public engine::Ref {
public:
    static Tool* create();
    bool init() { return true; }

    // Stores the values and loads the status.
    void setTool(int id, const std::string& name, int price, int discountPrice,
                 const std::string& desc);
    // Sets and saves the status.
    void setStatus(int status);
    static std::string statusKey(int id);

    int myID = 0;
    std::string myName;
    int myPrice = 0;
    std::string myDesc;
    int myDiscountPrice = 0;
    int myStatus = 0;

private:
    Tool() = default;
    template <class T, class... Args>
    friend T* engine::makeAutoreleased(Args&&... args);
};
