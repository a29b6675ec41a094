/*
 * Turns lines of the form "key" = "text"; into a map and answers lookups from it. lookup() calls
 * load() while the map is empty, load() finds the file and hands its contents to parse(), and
 * parse() gives each line to parseLine(). The last two are static and touch no shared state, so
 * they work on plain strings without a file.
 */
#include "frame/StringTable.h"

#include "engine/base/FileUtils.h"
#include "frame/Language.h"

namespace {

void trimBlanks(std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    const size_t last = text.find_last_not_of(" \t");
    text = text.substr(first, last - first + 1);
}

// Removes the whole run of c, not just one; a text made only of c becomes empty.
void stripLeading(std::string& text, char c) {
    const size_t first = text.find_first_not_of(c);
    text.erase(0, first == std::string::npos ? text.size() : first);
}

void stripTrailing(std::string& text, char c) {
    const size_t last = text.find_last_not_of(c);
    text.erase(last == std::string::npos ? 0 : last + 1);
}

void replaceEscapedLineBreaks(std::string& text) {
    size_t at = 0;
    // Looks for a backslash followed by the letter n. The two characters shrink to one, so
    // stepping on by one lands just after the new line feed.
    while ((at = text.find("\\n", at)) != std::string::npos) {
        text.replace(at, 2, "\n");
        at += 1;
    }
}

}  // namespace

StringTable& StringTable::getInstance() {
    static StringTable instance;
    return instance;
}

bool StringTable::parseLine(const std::string& line, std::string& key, std::string& value) {
    // A comment mark anywhere in the line drops it, even when an entry stands beside the mark or
    // the mark is inside the text.
    if (line.find("/*") != std::string::npos || line.find("//") != std::string::npos ||
        line.find("*/") != std::string::npos) {
        return false;
    }
    // The first equals sign splits the line, so later ones stay in the value.
    const size_t equals = line.find('=');
    if (equals == std::string::npos) {
        return false;
    }
    key = line.substr(0, equals);
    value = line.substr(equals + 1);
    trimBlanks(key);
    trimBlanks(value);
    stripLeading(key, '"');
    stripTrailing(key, '"');
    stripLeading(value, '"');
    // The semicolon goes before the closing quote because it stands outside it: "Hi"; has become
    // Hi"; here, then Hi" and finally Hi.
    stripTrailing(value, ';');
    stripTrailing(value, '"');
    replaceEscapedLineBreaks(value);
    return true;
}

StringTable::Entries StringTable::parse(const std::string& contents) {
    Entries entries;
    size_t start = 0;
    // The <= lets contents that end in a line feed yield one last empty line, which parseLine()
    // rejects; start then passes the size and the loop ends.
    while (start <= contents.size()) {
        size_t end = contents.find('\n', start);
        if (end == std::string::npos) {
            end = contents.size();
        }
        std::string key;
        std::string value;
        if (parseLine(contents.substr(start, end - start), key, value)) {
            entries.emplace(std::move(key), std::move(value));  // keeps the first of a key
        }
        start = end + 1;
    }
    return entries;
}

void StringTable::load() {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string path = files.fullPathForFilename(Language::getStringTableName());
    // Without a file the map stays empty, and lookup() answers with the key.
    if (path.empty()) {
        return;
    }
    myEntries = parse(files.getStringFromFile(path));
}

std::string StringTable::lookup(const std::string& key) {
    if (myEntries.empty()) {
        load();
    }
    const auto found = myEntries.find(key);
    return found == myEntries.end() ? key : found->second;
}

void StringTable::clear() {
    myEntries.clear();
}
