/*
 * Forwards to the shared StringTable; the translators' note is ignored.
 */
#include "frame/LocalizedString.h"

#include "frame/StringTable.h"

std::string LocalizedString(const std::string& key, const char* /*comment*/) {
    return StringTable::getInstance().lookup(key);
}
