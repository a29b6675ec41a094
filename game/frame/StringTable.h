#pragma once
// The process-wide table behind `LocalizedString`: key → text, read from the device
// language's string-table file the first time a lookup finds it empty. An empty table (file
// missing or without entries) is read again at the next lookup.

#include <map>
#include <string>

class StringTable {
public:
    using Entries = std::map<std::string, std::string>;

    static StringTable& getInstance();

    // The entry's text, or the key itself when the table has none.
    std::string lookup(const std::string& key);
    // Drops every entry (tests; a change of language).
    void clear();
    bool isEmpty() const { return myEntries.empty(); }

    // One line of a string-table file: true and the key and value when it is an entry line.
    static bool parseLine(const std::string& line, std::string& key, std::string& value);
    // Every entry of a file's contents; the first entry of a key wins.
    static Entries parse(const std::string& contents);

private:
    StringTable() = default;
    void load();

    Entries myEntries;
};
