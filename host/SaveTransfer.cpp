/*
 * Converts the settings store to one JSON document and back, carrying each value as its stored
 * text plus a type name. Import is a chain of reading, parsing and checking in which the first
 * failing step sets the message and ends it, so the store is touched only after every entry has
 * passed. Signed values are checked by recomputing their signature, unsigned ones against the
 * tables of plain settings.
 */
#include "host/SaveTransfer.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "frame/DataManager.h"
#include "frame/PlainSettings.h"
#include "host/WindowGeometry.h"

namespace host {
namespace {

using Entries = std::map<std::string, std::pair<std::string, std::string>>;

// Export writes this name and import demands it, so changing it makes earlier exports unreadable.
const char* const FORMAT_NAME = "pastelia-save";
const char* const SIGNATURE_SUFFIX = "_SHA1";

bool endsWith(const std::string& text, const std::string& suffix) {
    // The size test has to come first, since the subtraction would wrap around for a text shorter
    // than the suffix.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The text that was signed for a value the store keeps as `stored` under `type`. Empty
// `why` on success; otherwise what is wrong with the stored text.
std::string signedTextOf(const std::string& type, const std::string& stored, std::string& why) {
    why.clear();
    char* end = nullptr;
    if (type == "string") {
        return stored;
    }
    if (type == "bool") {
        if (stored != "0" && stored != "1") {
            why = "out of range (0 or 1 expected)";
        }
        return stored;
    }
    // The strto functions set errno on overflow but never reset it, so a leftover value would look
    // like a range error.
    errno = 0;
    if (type == "int") {
        const long long value = std::strtoll(stored.c_str(), &end, 10);
        // An empty text needs its own test: strtoll then leaves `end` at the terminator, just as
        // after a fully read number.
        if (stored.empty() || *end != '\0') {
            why = "not a whole number";
        } else if (errno != 0 || value < INT32_MIN || value > INT32_MAX) {
            why = "out of range (a 32-bit whole number expected)";
        }
        // The text is rebuilt from the number, so a stored "007" is verified as the integer 7.
        return why.empty() ? DataManager::textOf(static_cast<int>(value)) : std::string();
    }
    if (type == "float" || type == "double") {
        // Parsed as the store reads it back, so that the signed text is the game's own.
        const bool single = type == "float";
        const double value = single ? static_cast<double>(std::strtof(stored.c_str(), &end))
                                    : std::strtod(stored.c_str(), &end);
        // Overflow shows up as infinity and is caught by the finite test, as are "nan" and "inf".
        // For example "1e39" is refused as a float but accepted as a double.
        if (stored.empty() || *end != '\0') {
            why = "not a number";
        } else if (!std::isfinite(value)) {
            why = "out of range (a finite number expected)";
        }
        // The cast selects the float overload of textOf, so each type gets its own text form.
        return single ? DataManager::textOf(static_cast<float>(value)) : DataManager::textOf(value);
    }
    why = "of the unknown type " + type;
    return std::string();
}

// The promise in this wording holds only for checks that run before replaceAll.
std::string refusal(const std::string& what) {
    return "import refused: " + what + "; the saved game was left unchanged";
}

// Searches the game's table, then the window's, and returns a pointer into the table that lists
// the key. Null means neither does, which admitsEveryEntry turns into a refusal.
const PlainSetting* plainSettingOf(const std::string& key) {
    for (const auto* table :
         {&PlainSettings::ofTheGame(), &WindowGeometry::plainSettings()}) {
        for (const PlainSetting& setting : *table) {
            if (key == setting.key) {
                return &setting;
            }
        }
    }
    return nullptr;
}

bool readWholeFile(const std::string& file, std::string& contents, std::string& message) {
    struct stat info {};
    // Checked before opening, so a directory or a pipe is turned away without a read that could
    // block. stat follows symbolic links, so a link to a regular file passes.
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        message = "import refused: " + file + " cannot be read";
        return false;
    }
    if (static_cast<unsigned long long>(info.st_size) > SaveTransfer::MAX_FILE_BYTES) {
        message = "import refused: " + file + " is too large to be a saved game";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // Catches a file that exists but could not be opened. An empty file gets through with empty
    // contents and is refused as not being JSON.
    if (!in && !in.eof()) {
        message = "import refused: " + file + " cannot be read";
        return false;
    }
    contents = buffer.str();
    return true;
}

bool entriesFromJson(const std::string& contents, Entries& entries, std::string& message) {
    // With exceptions switched off, a syntax error comes back as a discarded value instead of
    // being thrown.
    const nlohmann::json document = nlohmann::json::parse(contents, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        message = "import refused: the file is not a saved game (not JSON)";
        return false;
    }
    const auto format = document.find("format");
    const auto version = document.find("version");
    const auto list = document.find("entries");
    // Each iterator is compared with end() before it is dereferenced, so the order inside each
    // group matters.
    if (format == document.end() || !format->is_string() || *format != FORMAT_NAME ||
        version == document.end() || !version->is_number_integer() || *version != 1 ||
        list == document.end() || !list->is_object()) {
        message = "import refused: the file is not a saved game of this version";
        return false;
    }
    for (const auto& [key, entry] : list->items()) {
        const auto type = entry.is_object() ? entry.find("type") : entry.end();
        const auto value = entry.is_object() ? entry.find("value") : entry.end();
        // The object test leads, so the iterators are only dereferenced when they came from a real
        // find.
        if (!entry.is_object() || type == entry.end() || !type->is_string() ||
            value == entry.end() || !value->is_string()) {
            message = "import refused: the entry " + key + " is malformed";
            return false;
        }
        entries[key] = {type->get<std::string>(), value->get<std::string>()};
    }
    return true;
}

}  // namespace

// Covers signed values only: an unsigned value or a signature without its value passes here, and
// admitsEveryEntry is what judges those.
bool SaveTransfer::everySignedValueVerifies(const Entries& entries, std::string& message) {
    for (const auto& [key, typed] : entries) {
        if (endsWith(key, SIGNATURE_SUFFIX)) {
            continue;
        }
        const auto signature = entries.find(DataManager::signatureKeyOf(key));
        if (signature == entries.end()) {
            continue;  // an unsigned setting (sound, dialog times, device id, ads)
        }
        std::string why;
        const std::string signedText = signedTextOf(typed.first, typed.second, why);
        if (!why.empty()) {
            message = refusal("the value of " + key + " is " + why);
            return false;
        }
        // The signature entry must itself be a string. The key is passed to signatureOf along with
        // the text.
        if (signature->second.first != "string" ||
            DataManager::signatureOf(key, signedText) != signature->second.second) {
            message = refusal("the value of " + key + " does not match its signature");
            return false;
        }
    }
    return true;
}

bool SaveTransfer::admitsEveryEntry(const Entries& entries, std::string& message) {
    // Sizes are checked for all entries, signatures included, before any value is parsed or
    // hashed. A key of 256 bytes passes and one of 257 is refused, with only its length quoted so
    // that the message stays short.
    for (const auto& [key, typed] : entries) {
        if (key.size() > MAX_KEY_BYTES) {
            message = refusal("a key of " + std::to_string(key.size()) +
                              " bytes is not a setting the game keeps");
            return false;
        }
        if (typed.second.size() > PlainSettings::MAX_VALUE_BYTES) {
            message = refusal("the value of " + key + " is " + std::to_string(typed.second.size()) +
                              " bytes, more than the 64 KiB a setting may hold");
            return false;
        }
    }
    // Sorts each key into one of three kinds: a signature, which needs its value; a signed value,
    // left for the final call; or an unsigned setting, which must be listed in a table.
    for (const auto& [key, typed] : entries) {
        if (endsWith(key, SIGNATURE_SUFFIX)) {
            // For "abc_SHA1" this takes 8 - 5 = 3 bytes and looks for "abc".
            const std::string signedKey = key.substr(0, key.size() - strlen(SIGNATURE_SUFFIX));
            if (entries.count(signedKey) == 0) {
                message = refusal(key + " is an unknown key (a signature without its value)");
                return false;
            }
            continue;
        }
        // No table lookup for signed values; everySignedValueVerifies checks their type and
        // signature at the end.
        if (entries.count(DataManager::signatureKeyOf(key)) > 0) {
            continue;
        }
        const PlainSetting* setting = plainSettingOf(key);
        if (setting == nullptr) {
            message = refusal(key + " is an unknown key: the game keeps no unsigned setting of "
                                    "that name");
            return false;
        }
        std::string why;
        if (!PlainSettings::admits(*setting, typed.first, typed.second, why)) {
            message = refusal("the value of " + key + " is " + why);
            return false;
        }
    }
    return everySignedValueVerifies(entries, message);
}

bool SaveTransfer::exportSave(const std::string& file, std::string& message) {
    // Starts as an explicit object: a default json is null, and the export of an empty store would
    // then fail the import's shape test.
    nlohmann::json list = nlohmann::json::object();
    const Entries entries = engine::UserDefault::getInstance().entries();
    for (const auto& [key, typed] : entries) {
        // nlohmann::json reads a list of pairs that each begin with a string as an object, here
        // with the members type and value.
        list[key] = {{"type", typed.first}, {"value", typed.second}};
    }
    const nlohmann::json document = {{"format", FORMAT_NAME}, {"version", 1}, {"entries", list}};
    // Replacement of invalid UTF-8 keeps a damaged text from aborting the export.
    const std::string text =
        document.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (!engine::FileUtils::getInstance().writeFileAtomically(file, text)) {
        message = "export failed: cannot write " + file;
        return false;
    }
    message = "exported " + std::to_string(entries.size()) + " settings to " + file;
    return true;
}

bool SaveTransfer::importSave(const std::string& file, std::string& message) {
    std::string contents;
    Entries entries;
    // The order is fixed by the data: each step uses what the one before filled in, and
    // short-circuiting keeps the first failure's message.
    if (!readWholeFile(file, contents, message) || !entriesFromJson(contents, entries, message) ||
        !admitsEveryEntry(entries, message)) {
        return false;
    }
    if (!engine::UserDefault::getInstance().replaceAll(entries)) {
        message = "import failed: the settings store could not be replaced; it was left unchanged";
        return false;
    }
    // Reached only after a successful replacement, so a refused import causes no sync.
    engine::UserDefault::getInstance().syncFully();
    message = "imported " + std::to_string(entries.size()) + " settings from " + file;
    return true;
}

}  // namespace host
