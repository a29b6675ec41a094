/*
 * Looks texts up by key in the string table and fills their "%s" places from left to right in one
 * pass.
 */
#include "frame/LocalizedString.h"

#include "frame/StringTable.h"

std::string LocalizedString(const std::string& key, const char* /*comment*/) {
    return StringTable::getInstance().lookup(key);
}

std::string LocalizedFormat(const std::string& key, std::initializer_list<std::string> values) {
    return FillPlaceholders(LocalizedString(key), values);
}

std::string FillPlaceholders(std::string format, std::initializer_list<std::string> values) {
    size_t from = 0;
    for (const std::string& value : values) {
        const size_t at = format.find("%s", from);
        if (at == std::string::npos) {
            // Appended without a separator: "Buy %s" with "3" and "5" becomes "Buy 3", then "Buy
            // 35".
            format += value;
            from = format.size();
            continue;
        }
        format.replace(at, 2, value);
        // A value holding "%s" itself is not filled again.
        from = at + value.size();
    }
    return format;
}
