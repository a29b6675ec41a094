/*
 * Reads the two hand-written description files of the generated art and turns them into image
 * entries and a table of texts. load takes the texts first and the images second, and stops at the
 * first file that cannot be read. Each image line becomes one base entry, which is then copied
 * once per number of its range and once per language its path asks for, with the placeholders
 * filled in. Texts are kept as one list of columns per key, and text and hasText choose a column
 * by language number.
 */
#include "ArtDescription.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// The carriage return counts as blank, so files with Windows line ends read the same as others.
std::string trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) {
        return "";
    }
    const size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

std::string unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // A backslash as the last character, or before any letter but n, is copied as it stands.
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

const char* suffixOf(int language) {
    return language == 1 ? "_cht" : language == 2 ? "_chs" : language == 3 ? "_en" : "";
}

// Replaces the first printf-style integer field ("%d", "%02d", "%03d") with n.
std::string fillNumber(const std::string& pattern, int n) {
    // Only the first percent sign is looked at, so a number field has to come before a language
    // placeholder in the same pattern. With n = 7, "a_%03d.png" becomes "a_007.png".
    const size_t at = pattern.find('%');
    if (at == std::string::npos) {
        return pattern;
    }
    size_t end = at + 1;
    while (end < pattern.size() && (pattern[end] >= '0' && pattern[end] <= '9')) {
        ++end;
    }
    if (end >= pattern.size() || pattern[end] != 'd') {
        return pattern;
    }
    // Zero-padded to the field's width ("%03d" -> 007), as printf would.
    const size_t width = end > at + 1 ? std::stoul(pattern.substr(at + 1, end - at - 1)) : 0;
    // A number longer than the width keeps its digits: 1234 in a "%03d" field stays 1234.
    std::string digits = std::to_string(n);
    while (digits.size() < width) {
        digits.insert(digits.begin(), '0');
    }
    return pattern.substr(0, at) + digits + pattern.substr(end + 1);
}

std::string fillSuffix(const std::string& pattern, int language) {
    size_t at = pattern.find("%s");
    if (at == std::string::npos) {
        at = pattern.find("%e");
    }
    if (at == std::string::npos) {
        return pattern;
    }
    return pattern.substr(0, at) + suffixOf(language) + pattern.substr(at + 2);
}

// The languages a path makes: all four for "%s", Japanese (whose image the Chinese games
// share) and English for "%e", one image otherwise.
std::vector<int> languagesOf(const std::string& pattern) {
    if (pattern.find("%s") != std::string::npos) {
        return {0, 1, 2, 3};
    }
    if (pattern.find("%e") != std::string::npos) {
        return {0, 3};
    }
    return {0};
}

}  // namespace

bool ArtDescription::load(const std::string& artDir, std::string& error) {
    return loadTexts(artDir + "/texts.txt", error) && loadImages(artDir + "/hd.txt", error);
}

std::string ArtDescription::text(const std::string& key, int language) const {
    auto it = myTexts.find(key);
    if (it == myTexts.end() || it->second.empty()) {
        return "[" + key + "]";
    }
    const auto& columns = it->second;
    if (columns.size() == 1) {
        // A single column answers for every language, English included.
        return columns[0];
    }
    const size_t index = static_cast<size_t>(language);
    if (index < columns.size()) {
        return columns[index];
    }
    // Japanese words on an English image would be wrong: the English column must be written.
    return index == 3 ? "[" + key + " in English]" : columns[0];
}

bool ArtDescription::hasText(const std::string& key, int language) const {
    auto it = myTexts.find(key);
    if (it == myTexts.end() || it->second.empty()) {
        return false;
    }
    return it->second.size() == 1 || static_cast<size_t>(language) < it->second.size();
}

bool ArtDescription::loadTexts(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        const std::string t = trim(line);
        if (t.empty() || t[0] == '#') {
            continue;
        }
        // Columns are split before "\n" is unescaped, and blanks round each bar are dropped. A
        // line with a key but no text is skipped, and a later line with the same key replaces the
        // earlier one.
        std::vector<std::string> parts;
        std::stringstream ss(t);
        std::string part;
        while (std::getline(ss, part, '|')) {
            parts.push_back(unescape(trim(part)));
        }
        if (parts.size() < 2) {
            continue;
        }
        const std::string key = parts[0];
        parts.erase(parts.begin());
        myTexts[key] = parts;
    }
    return true;
}

bool ArtDescription::loadImages(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        const std::string t = trim(line);
        if (t.empty() || t[0] == '#') {
            continue;
        }
        std::stringstream ss(t);
        ImageEntry base;
        std::string size;
        // The blanks must be eaten here, or the peek below would see a space instead of an opening
        // quote.
        ss >> base.myKind >> std::ws;
        // A path with blanks (a font's file name) is written in double quotes.
        if (ss.peek() == '"') {
            ss.get();
            std::getline(ss, base.myPath, '"');
        } else {
            ss >> base.myPath;
        }
        ss >> size;
        base.myLine = lineNo;
        const size_t x = size.find('x');
        if (x == std::string::npos) {
            error = path + ":" + std::to_string(lineNo) + ": size must be WxH";
            return false;
        }
        // "128x64" has its x at index 3, which gives width 128 and height 64.
        base.myWidth = std::stoi(size.substr(0, x));
        base.myHeight = std::stoi(size.substr(x + 1));
        std::string kv;
        while (ss >> kv) {
            const size_t eq = kv.find('=');
            if (eq != std::string::npos) {
                base.myParams[kv.substr(0, eq)] = kv.substr(eq + 1);
            }
        }
        // Without a range both ends stay 0, so the loop below runs once and the entry gets number
        // 0.
        int first = 0;
        int last = 0;
        const std::string range = base.param("range");
        if (!range.empty()) {
            // In "1..12" the dots start at index 1: the text before them gives 1, the text from
            // index 3 gives 12.
            const size_t dots = range.find("..");
            first = std::stoi(range.substr(0, dots));
            last = std::stoi(range.substr(dots + 2));
        }
        for (int n = first; n <= last; ++n) {
            for (int language : languagesOf(base.myPath)) {
                ImageEntry entry = base;
                entry.myNumber = n;
                entry.myLanguage = language;
                std::string filled =
                    fillSuffix(range.empty() ? base.myPath : fillNumber(base.myPath, n), language);
                // The split at the hash comes after the placeholders are filled, so a number or
                // suffix may stand in the atlas part or in the frame name.
                const size_t hash = filled.find('#');
                if (hash != std::string::npos) {
                    entry.myAtlas = filled.substr(0, hash);
                    filled = filled.substr(hash + 1);
                }
                entry.myPath = filled;
                // Parameters follow the series number too, so one line can give each image its own
                // text key.
                if (!range.empty()) {
                    for (auto& [key, value] : entry.myParams) {
                        if (key != "range") {
                            value = fillNumber(value, n);
                        }
                    }
                }
                myImages.push_back(entry);
            }
        }
    }
    return true;
}
