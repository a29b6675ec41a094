#pragma once
// The text of `key` in the device language's string table, or the key itself when the table
// has no such entry (or no table could be read). `comment` is a note for translators only.

#include <initializer_list>
#include <string>

std::string LocalizedString(const std::string& key, const char* comment = nullptr);

// The text of `key` with its "%s" places filled by `values` in order; a value left without a
// place is appended, so a table entry that lost its place still shows the figure.
std::string LocalizedFormat(const std::string& key, std::initializer_list<std::string> values);
// The same for a text already in hand.
std::string FillPlaceholders(std::string format, std::initializer_list<std::string> values);
