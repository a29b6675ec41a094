#pragma once
// The committed catalogs and string tables, read straight from assets/ once per test program.
// Every entry keeps all four languages side by side (Jap, Chi, Sim, Eng), so that the content
// tests can compare them. English is translated entry by entry: where an entry (or a field)
// has no English text yet, its English is the Japanese one, as the game shows it; what the game's
// own readers make of the files is checked apart (GameReadersTest). Format problems found while
// reading (a missing field, an entry of the wrong name) are collected instead of stopping the read,
// so a test can name them all.

#include <array>
#include <string>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

// Index of a language in every Texts: Japanese, traditional Chinese, simplified Chinese,
// English.
constexpr int JAP = 0;
constexpr int CHI = 1;
constexpr int SIM = 2;
constexpr int ENG = 3;
constexpr int LANGUAGES = 4;
using Texts = std::array<std::string, LANGUAGES>;

// True when the English text is a translation, not the Japanese text standing in for it.
inline bool translated(const Texts& texts) {
    return texts[ENG] != texts[JAP];
}

struct IngredientEntry {
    int id = 0;
    int category = 0;
    int level = 0;
    int price = 0;
    int discountPrice = 0;
    int rate = 0;
    Texts name;
    Texts desc;
    Texts hintName;
};

struct SweetEntry {
    int id = 0;
    int method = 0;
    std::string materialText;
    std::vector<int> materials;  // in file order
    int sideProduct = 0;
    int price = 0;
    Texts name;
    Texts desc;
    Texts hint;
};

struct BookEntry {
    int id = 0;
    std::vector<int> recipes;
    int price = 0;
    int discountPrice = 0;
    Texts name;
    Texts desc;
};

struct ToolEntry {
    int id = 0;
    Texts name;
    Texts desc;
    int price = 0;
    int discountPrice = 0;
};

struct VoiceEntry {
    int id = 0;
    Texts content;
    int classType = 0;
};

struct MissionEffect {
    std::string type;
    std::string value;  // as written
};

struct MissionEntry {
    int id = 0;
    Texts name;
    std::vector<Texts> texts;
    std::vector<Texts> effectTexts;
    std::vector<std::string> sweetsNums;
    std::vector<MissionEffect> effects;
};

class ContentCatalog {
public:
    static const ContentCatalog& get();

    static std::string sourcePath(const std::string& relative);
    static std::string readFile(const std::string& path);

    // Ingredients as the Japanese block lists them; the names and texts of every block.
    std::vector<IngredientEntry> ingredients;
    // Each language block on its own (ingredient numbers must agree between them).
    std::array<std::vector<IngredientEntry>, ENG> ingredientBlocks;
    int ingredientBlockCount = 0;
    // The English block after them, matched by ID: names and texts only (the numbers are the
    // Japanese block's), so name[0], desc[0] and hintName[0] hold the English.
    std::vector<IngredientEntry> englishIngredients;
    std::vector<SweetEntry> sweets;
    std::vector<BookEntry> books;
    std::vector<ToolEntry> tools;
    std::vector<VoiceEntry> voices;
    std::vector<MissionEntry> missions;

    std::vector<std::string> matProblems;
    std::vector<std::string> productProblems;
    std::vector<std::string> storeProblems;
    std::vector<std::string> voiceProblems;

    const IngredientEntry& ingredient(int id) const { return ingredients.at(id - 1); }
    const SweetEntry& sweet(int id) const { return sweets.at(id - 1); }
    const BookEntry& book(int id) const { return books.at(id - 1); }
    const ToolEntry& tool(int id) const { return tools.at(id - 1); }
    const VoiceEntry& voice(int id) const { return voices.at(id - 1); }
    const MissionEntry& mission(int id) const { return missions.at(id - 1); }

    // Every localized text of every catalog, with a label saying where it is.
    struct LabelledTexts {
        std::string where;
        Texts texts;
    };
    std::vector<LabelledTexts> allTexts() const;

private:
    ContentCatalog();
    void readIngredients();
    void readEnglishIngredients(const tinyxml2::XMLElement* lang);
    void readSweets();
    void readStore();
    void readVoices();
};

// Splits "1,,2" into {1, 2}; a piece that is not a number reads as 0.
std::vector<int> splitIds(const std::string& text);
