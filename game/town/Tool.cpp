/*
 * Keeps one tool's values in memory and mirrors its status in the saved data; name, prices and
 * text are not saved and come from setTool.
 */
#include "town/Tool.h"

#include "frame/DataManager.h"

Tool* Tool::create() {
    return engine::makeAutoreleased<Tool>();
}

std::string Tool::statusKey(int id) {
    return "KEY_TOOL_FLAG_" + std::to_string(id);
}

void Tool::setTool(int id, const std::string& name, int price, int discountPrice,
                   const std::string& desc) {
    myID = id;
    myName = name;
    myPrice = price;
    myDiscountPrice = discountPrice;
    myDesc = desc;
    // Nothing saved yet reads as 0. setStatus builds its key from myID, so setTool has to run
    // first.
    myStatus = DataManager::getInstance()->loadData(statusKey(id), 0);
}

void Tool::setStatus(int status) {
    myStatus = status;
    DataManager::getInstance()->saveData(statusKey(myID), status);
}
