// The string tables: any bytes as a table file, read the way the game reads its language's
// table, and every entry looked up again.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzWorld.h"
#include "frame/LocalizedString.h"
#include "frame/StringTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::prepareWorld();
    const std::string contents(reinterpret_cast<const char*>(data), size);
    const StringTable::Entries entries = StringTable::parse(contents);
    fuzz::writeFile(fuzz::scratchFolder() + "Localized_ja", data, size);
    StringTable::getInstance().clear();
    for (const auto& [key, value] : entries) {
        if (LocalizedString(key) != value) {
            __builtin_trap();  // the table read from the file disagrees with its parse
        }
    }
    LocalizedString("MOREAPP_URL_AND");
    return 0;
}
