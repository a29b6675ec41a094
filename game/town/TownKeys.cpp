/*
 * Builds a tool's save key from a fixed prefix and its ID.
 */
#include "town/TownKeys.h"

#include "frame/NumberedList.h"

std::string TownKeys::toolFlag(int toolID) {
    return NumberedList::key("KEY_TOOL_FLAG", toolID);
}
