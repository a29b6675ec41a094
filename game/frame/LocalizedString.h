#pragma once
// The text of `key` in the device language's string table, or the key itself when the table
// has no such entry (or no table could be read). `comment` is a note for translators only.

#include <string>

std::string LocalizedString(const std::string& key, const char* comment = nullptr);
