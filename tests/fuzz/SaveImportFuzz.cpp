// The save import: any bytes as the file given to --import-save. A file that is refused must
// leave the store as it was; one that is taken must come out of the next export the same.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzWorld.h"
#include "engine/services/UserDefault.h"
#include "host/SaveTransfer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::prepareWorld();
    engine::UserDefault& store = engine::UserDefault::getInstance();
    fuzz::clearStore();
    store.setIntegerForKey("BEFORE_IMPORT", 1);
    store.flush();
    const auto before = store.entries();
    const std::string file = fuzz::scratchFolder() + "import.json";
    fuzz::writeFile(file, data, size);
    std::string message;
    if (!host::SaveTransfer::importSave(file, message)) {
        if (store.entries() != before) {
            __builtin_trap();  // a refused file changed the store
        }
        return 0;
    }
    const auto imported = store.entries();
    const std::string exported = fuzz::scratchFolder() + "export.json";
    if (!host::SaveTransfer::exportSave(exported, message) ||
        !host::SaveTransfer::importSave(exported, message) || store.entries() != imported) {
        __builtin_trap();  // an imported game does not survive its own export
    }
    return 0;
}
