/*
 * Reads catalog entries from an XML document whose root element holds them as children. A load
 * replaces the document, the entry functions walk the root's children, and the static readers turn
 * an entry's fields into text or numbers. Missing fields become empty text or 0 rather than
 * errors. Element pointers belong to the document, so they are valid only until the next load or
 * the reader's destruction.
 */
#include "frame/CatalogReader.h"

#include <tinyxml2.h>

#include <cctype>
#include <climits>

#include "engine/base/FileUtils.h"
#include "frame/Language.h"

CatalogReader::CatalogReader()
    : myDocument(std::make_unique<tinyxml2::XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE)) {}

CatalogReader::~CatalogReader() = default;

bool CatalogReader::load(const std::string& path) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string fullPath = files.fullPathForFilename(path);
    // A missing file also drops the catalog loaded before, so stale entries can't be read after a
    // failed load.
    if (fullPath.empty()) {
        myDocument->Clear();
        myLoaded = false;
        return false;
    }
    return loadFromText(files.getStringFromFile(fullPath));
}

// Empty or malformed text counts as a failure and leaves an empty document, in which firstEntry()
// finds nothing.
bool CatalogReader::loadFromText(const std::string& text) {
    myDocument->Clear();
    myLoaded = myDocument->Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS;
    if (!myLoaded) {
        myDocument->Clear();
    }
    return myLoaded;
}

const tinyxml2::XMLElement* CatalogReader::firstEntry(const std::string& entryName) const {
    if (!myLoaded) {
        return nullptr;
    }
    const tinyxml2::XMLElement* root = myDocument->FirstChildElement();
    return root ? root->FirstChildElement(entryName.c_str()) : nullptr;
}

const tinyxml2::XMLElement* CatalogReader::nextEntry(const tinyxml2::XMLElement* entry) {
    return entry ? entry->NextSiblingElement() : nullptr;
}

int CatalogReader::forEachEntry(
    const std::string& entryName,
    const std::function<void(const tinyxml2::XMLElement&)>& visit) const {
    int count = 0;
    for (const tinyxml2::XMLElement* entry = firstEntry(entryName); entry;
         entry = nextEntry(entry)) {
        visit(*entry);
        ++count;
    }
    return count;
}

// GetText() gives null for an empty element, so a null entry, a missing field and an empty field
// all return "".
std::string CatalogReader::readText(const tinyxml2::XMLElement* entry, const std::string& field) {
    if (!entry) {
        return std::string();
    }
    const tinyxml2::XMLElement* element = entry->FirstChildElement(field.c_str());
    const char* text = element ? element->GetText() : nullptr;
    return text ? std::string(text) : std::string();
}

int CatalogReader::readInt(const tinyxml2::XMLElement* entry, const std::string& field) {
    return parseInt(readText(entry, field));
}

int CatalogReader::readAmount(const tinyxml2::XMLElement* entry, const std::string& field) {
    const int value = readInt(entry, field);
    return value < 0 ? 0 : value;
}

std::string CatalogReader::readLocalizedText(const tinyxml2::XMLElement* entry,
                                             const std::string& field) {
    if (!entry) {
        return std::string();
    }
    return readLocalizedChild(entry->FirstChildElement(field.c_str()));
}

// The fallback language is used when the own text is missing or empty, provided the language has a
// fallback element. A null element is fine, since readText() handles it.
std::string CatalogReader::readLocalizedChild(const tinyxml2::XMLElement* localized) {
    const std::string own = readText(localized, Language::getCatalogTextElement());
    const std::string fallback = Language::getCatalogFallbackElement();
    return own.empty() && !fallback.empty() ? readText(localized, fallback) : own;
}

// Clamps instead of wrapping: "3000000000" gives 2147483647.
int CatalogReader::parseInt(const std::string& text) {
    const long long value = parseLongLong(text);
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

// Skips leading whitespace, takes one sign and stops at the first non-digit, so " -42abc" gives
// -42 and "abc" gives 0.
long long CatalogReader::parseLongLong(const std::string& text) {
    size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    // Accumulated as a negative number, whose range holds LLONG_MIN, and stopped at the limit.
    long long value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        const int digit = text[at] - '0';
        // Tests for overflow before multiplying. Division rounds toward zero, which makes the
        // limit exact: after 922337203685477580 a final 8 still fits, while a 9 saturates. Once at
        // the limit, further digits keep it there.
        if (value < (LLONG_MIN + digit) / 10) {
            value = LLONG_MIN;
        } else {
            value = value * 10 - digit;
        }
    }
    if (negative) {
        return value;
    }
    // LLONG_MIN has no positive counterpart, so it can't be negated and becomes LLONG_MAX.
    return value == LLONG_MIN ? LLONG_MAX : -value;
}
