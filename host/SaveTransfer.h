#pragma once
// Backing up and moving a game: the whole settings store as one JSON file.
//
// File format: {"format": "pastelia-save", "version": 1,
//               "entries": {KEY: {"type": "int"|"float"|"double"|"bool"|"string",
//                                 "value": TEXT}, ...}}
// with the values as the store keeps them. Import accepts a file only when it parses, has
// this shape, no value is larger than 64 KiB, every signed value (a key K with a K_SHA1
// entry) is a value of its type and verifies against its signature, and every unsigned key is
// one the game or the host writes, of its type and within its range (PlainSettings,
// WindowGeometry); it then replaces the store in one transaction. Anything else is refused
// with a one-line message that says what is wrong (an unknown key, a value out of range, a
// bad signature) and the store is left exactly as it was.
//
// Both run after the store has been opened (EngineSetup::openStore, with the data folder's
// lock held) and before the game launches.

#include <map>
#include <string>
#include <utility>

namespace host {

class SaveTransfer {
public:
    // Writes the store to `file` atomically. `message` gets one line for the player.
    static bool exportSave(const std::string& file, std::string& message);
    static bool importSave(const std::string& file, std::string& message);

    // Whether every signed value among `entries` (key → (type, value), as the store keeps
    // them) matches its signature; when not, `message` names the first that does not.
    using Entries = std::map<std::string, std::pair<std::string, std::string>>;
    static bool everySignedValueVerifies(const Entries& entries, std::string& message);
    // Everything an import checks of the entries (above); `message` names the first fault.
    static bool admitsEveryEntry(const Entries& entries, std::string& message);

    // A key longer than this is no key of the game's.
    static constexpr size_t MAX_KEY_BYTES = 256;

    // Larger files are refused unread.
    static constexpr size_t MAX_FILE_BYTES = 64u << 20;
};

}  // namespace host
