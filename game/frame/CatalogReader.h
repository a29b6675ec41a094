#pragma once
// The conventions every catalog file is read with. A catalog is UTF-8 XML found through the
// asset search paths; its root is the document's first child element; the entries start at
// the root's first child element named after the list's entry and continue with every later
// sibling element, whatever its name. A field is an entry's first child element of that name,
// its text read as written (entities decoded, whitespace kept).
//
// A missing or unparsable file gives no entries; a missing field reads as 0 or "". Nothing is
// reported. The reader owns the parsed document: entries are valid while it lives.

#include <functional>
#include <memory>
#include <string>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

class CatalogReader {
public:
    CatalogReader();
    ~CatalogReader();
    CatalogReader(const CatalogReader&) = delete;
    CatalogReader& operator=(const CatalogReader&) = delete;

    // Reads and parses an asset file; false (and no entries) when it is missing or not XML.
    bool load(const std::string& path);
    // Parses catalog text directly (tests, and files read elsewhere).
    bool loadFromText(const std::string& text);
    bool isLoaded() const { return myLoaded; }

    // The first entry of the list named `entryName`, or nullptr.
    const tinyxml2::XMLElement* firstEntry(const std::string& entryName) const;
    // The entry after `entry` (any element name), or nullptr.
    static const tinyxml2::XMLElement* nextEntry(const tinyxml2::XMLElement* entry);
    // Calls `visit` for every entry of the list in file order; returns the number visited.
    int forEachEntry(const std::string& entryName,
                     const std::function<void(const tinyxml2::XMLElement&)>& visit) const;

    // Field readers; `entry` may be null (reads as missing).
    static std::string readText(const tinyxml2::XMLElement* entry, const std::string& field);
    static int readInt(const tinyxml2::XMLElement* entry, const std::string& field);
    // A price or a rate: as readInt, but a negative number reads as 0 (a catalog that asked
    // for one would pay the player for buying and sell at a loss).
    static int readAmount(const tinyxml2::XMLElement* entry, const std::string& field);
    // A field with "Jap", "Chi", "Sim" (and "Eng") children: the one of the current language
    // type; in English an entry not translated yet reads its "Jap" text.
    static std::string readLocalizedText(const tinyxml2::XMLElement* entry,
                                         const std::string& field);
    // The same choice among the language children of `localized` itself (may be null).
    static std::string readLocalizedChild(const tinyxml2::XMLElement* localized);
    // Leading-digits rule: skip leading whitespace, optional sign, digits up to the first
    // non-digit; no digits reads 0. Values beyond int saturate at its limits.
    static int parseInt(const std::string& text);
    // The same rule in 64 bits, saturating at the limits of long long.
    static long long parseLongLong(const std::string& text);

private:
    std::unique_ptr<tinyxml2::XMLDocument> myDocument;
    bool myLoaded = false;
};
