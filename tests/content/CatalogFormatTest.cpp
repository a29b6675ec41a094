// The four catalogs in the exact shape the game's readers walk: entry counts, IDs in file
// order, every field present, every localized field with all three languages.

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <filesystem>
#include <functional>

#include "ContentCatalog.h"

namespace {

// Holds the parsed catalogs to fixed counts and rules, so that a catalog edit which shifts, drops
// or blanks an entry fails here with the entry named. Most tests take their data from
// ContentCatalog::get(), expecting its problem lists to be empty and then checking the parsed
// entries; joined() puts such a list into the failure message, one problem to a line. The last two
// tests go to the files themselves, one comparing built copies with their sources and the other
// walking the XML tree. No test relies on another having run first.
std::string joined(const std::vector<std::string>& problems) {
    std::string out;
    for (const std::string& p : problems) {
        out += p + "\n";
    }
    return out;
}

// The ID must equal the position plus one, so a gap or a duplicate shows up at the first entry out
// of step: with IDs 1, 2, 4 the entry at index 2 holds 4 where 3 is expected. The Entry type needs
// only an integer id.
template <typename Entry>
void expectIdsInOrder(const std::vector<Entry>& list, size_t count, const char* what) {
    // A failed ASSERT returns from this helper alone; the calling test carries on with its next
    // statement.
    ASSERT_EQ(list.size(), count) << what;
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].id, static_cast<int>(i) + 1) << what << " at position " << i + 1;
    }
}

TEST(CatalogFormatTest, IngredientsComeInThreeLanguageBlocksOf72InIdOrder) {
    const ContentCatalog& c = ContentCatalog::get();
    EXPECT_TRUE(c.matProblems.empty()) << joined(c.matProblems);
    // Stops the test before the loop below reads the blocks one by one.
    ASSERT_EQ(c.ingredientBlockCount, 3);
    for (size_t k = 0; k < ENG; ++k) {
        expectIdsInOrder(c.ingredientBlocks[k], 72, "mat");
    }
}

// The English block lists every ingredient by ID with its three texts; the game reads the
// numbers from the Japanese block.
TEST(CatalogFormatTest, TheEnglishIngredientBlockNamesAll72InIdOrder) {
    const ContentCatalog& c = ContentCatalog::get();
    expectIdsInOrder(c.englishIngredients, 72, "English mat");
    for (const IngredientEntry& m : c.englishIngredients) {
        for (const std::string* text : {&m.name[0], &m.desc[0], &m.hintName[0]}) {
            EXPECT_FALSE(text->empty()) << "English ingredient " << m.id;
            // Position 0 means the text starts with a visible character. A text of blanks alone
            // gives npos, so it fails here although it passes the check for emptiness.
            EXPECT_EQ(text->find_first_not_of(" \t\n"), 0u) << "English ingredient " << m.id;
        }
    }
}

TEST(CatalogFormatTest, IngredientNumbersAreTheSameInEveryLanguageBlock) {
    const ContentCatalog& c = ContentCatalog::get();
    // Block 0 is the reference and the other two are compared with it, which also makes them equal
    // to each other.
    for (size_t k = 1; k < 3; ++k) {
        // The sizes must agree first, because the inner loop uses one index for both blocks.
        ASSERT_EQ(c.ingredientBlocks[k].size(), c.ingredientBlocks[0].size());
        for (size_t i = 0; i < c.ingredientBlocks[0].size(); ++i) {
            const IngredientEntry& a = c.ingredientBlocks[0][i];
            const IngredientEntry& b = c.ingredientBlocks[k][i];
            EXPECT_EQ(a.category, b.category) << "ingredient " << a.id << ", block " << k;
            EXPECT_EQ(a.level, b.level) << "ingredient " << a.id << ", block " << k;
            EXPECT_EQ(a.price, b.price) << "ingredient " << a.id << ", block " << k;
            EXPECT_EQ(a.discountPrice, b.discountPrice) << "ingredient " << a.id << ", block " << k;
            EXPECT_EQ(a.rate, b.rate) << "ingredient " << a.id << ", block " << k;
        }
    }
}

TEST(CatalogFormatTest, SweetsAre211ProductsInIdOrderWithEveryField) {
    const ContentCatalog& c = ContentCatalog::get();
    EXPECT_TRUE(c.productProblems.empty()) << joined(c.productProblems);
    expectIdsInOrder(c.sweets, 211, "product");
    for (const SweetEntry& s : c.sweets) {
        // Finding npos means that no character other than a digit or a comma occurs: "12,7"
        // passes, while "12, 7" stops at the space, index 3.
        EXPECT_EQ(s.materialText.find_first_not_of("0123456789,"), std::string::npos)
            << "sweet " << s.id << " materials \"" << s.materialText << "\"";
    }
}

TEST(CatalogFormatTest, StoreHas35BooksAnd15ToolsInIdOrderWithEveryField) {
    const ContentCatalog& c = ContentCatalog::get();
    EXPECT_TRUE(c.storeProblems.empty()) << joined(c.storeProblems);
    expectIdsInOrder(c.books, 35, "book");
    expectIdsInOrder(c.tools, 15, "tool");
}

TEST(CatalogFormatTest, VoicesAre136AndMissions30InIdOrderWithEveryField) {
    const ContentCatalog& c = ContentCatalog::get();
    EXPECT_TRUE(c.voiceProblems.empty()) << joined(c.voiceProblems);
    expectIdsInOrder(c.voices, 136, "voice");
    expectIdsInOrder(c.missions, 30, "mission");
}

// The reader drops an empty array entry and moves the later ones up a mission type, so every
// array holds one non-empty entry per type.
TEST(CatalogFormatTest, MissionArraysHoldOneNonEmptyEntryPerMissionType) {
    for (const MissionEntry& m : ContentCatalog::get().missions) {
        // The number of texts sets how many types the mission has, and the three other arrays are
        // measured against it; at least one is required, or four empty arrays would agree with
        // each other.
        const size_t types = m.texts.size();
        ASSERT_GE(types, 1u) << "mission " << m.id;
        EXPECT_EQ(m.effectTexts.size(), types) << "mission " << m.id;
        EXPECT_EQ(m.sweetsNums.size(), types) << "mission " << m.id;
        EXPECT_EQ(m.effects.size(), types) << "mission " << m.id;
        for (const std::string& list : m.sweetsNums) {
            EXPECT_FALSE(list.empty()) << "mission " << m.id;
        }
        for (const MissionEffect& e : m.effects) {
            EXPECT_FALSE(e.type.empty()) << "mission " << m.id;
            EXPECT_FALSE(e.value.empty()) << "mission " << m.id;
        }
    }
}

TEST(CatalogFormatTest, NoVoiceOrMissionTextHoldsACaret) {
    const ContentCatalog& c = ContentCatalog::get();
    for (const auto& entry : c.allTexts()) {
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix; entries whose place begins with neither word are skipped.
        if (entry.where.rfind("voice", 0) != 0 && entry.where.rfind("mission", 0) != 0) {
            continue;
        }
        for (const std::string& text : entry.texts) {
            EXPECT_EQ(text.find('^'), std::string::npos) << entry.where << ": " << text;
        }
    }
}

TEST(CatalogFormatTest, EveryLocalizedTextIsFilledInEveryLanguage) {
    for (const auto& entry : ContentCatalog::get().allTexts()) {
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_FALSE(entry.texts[k].empty()) << entry.where << ", language " << k;
            EXPECT_EQ(entry.texts[k].find_first_not_of(" \t\n"), 0u)
                << entry.where << ", language " << k << " starts with a blank";
        }
    }
}

// The build copies the committed files into the asset folder the game runs from.
TEST(CatalogFormatTest, TheBuiltAssetFolderHoldsTheCommittedFiles) {
    const std::string hd = PASTELIA_HD_DIR;
    const std::vector<std::pair<std::string, std::string>> files = {
        {"assets/data/mat.xml", "data/mat.xml"},
        {"assets/data/product.xml", "data/product.xml"},
        {"assets/data/store.xml", "data/store.xml"},
        {"assets/data/voice.xml", "data/voice.xml"},
        {"assets/strings/Localized_ja", "Localized_ja"},
        {"assets/strings/Localized_zh", "Localized_zh"},
        {"assets/strings/Localized_sh", "Localized_sh"},
        {"assets/strings/Localized_en", "Localized_en"}};
    for (const auto& [source, built] : files) {
        // A missing copy ends the test here, so it is reported as missing and not as a difference
        // in content.
        ASSERT_TRUE(std::filesystem::exists(hd + "/" + built)) << built;
        EXPECT_EQ(ContentCatalog::readFile(hd + "/" + built),
                  ContentCatalog::readFile(ContentCatalog::sourcePath(source)))
            << built << " differs from " << source;
    }
}

// Every localized field of the three catalogs that hold them has its English beside the
// simplified Chinese: the English edition would otherwise show Japanese there without a word.
TEST(CatalogFormatTest, EveryLocalizedFieldHasItsEnglish) {
    for (const char* file :
         {"assets/data/product.xml", "assets/data/store.xml", "assets/data/voice.xml"}) {
        // Whitespace is preserved so that a leading blank in a text survives parsing and the check
        // for ' ' below can see it.
        tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
        const std::string text = ContentCatalog::readFile(ContentCatalog::sourcePath(file));
        ASSERT_EQ(doc.Parse(text.data(), text.size()), tinyxml2::XML_SUCCESS) << file;
        int fields = 0;
        // A named std::function, captured by reference, lets the lambda call itself for the
        // children.
        const std::function<void(const tinyxml2::XMLElement*)> walk =
            [&](const tinyxml2::XMLElement* element) {
                // A direct Sim child is what marks an element as a localized field; elements
                // without one are only walked through.
                if (element->FirstChildElement("Sim")) {
                    ++fields;
                    const tinyxml2::XMLElement* eng = element->FirstChildElement("Eng");
                    // GetText() gives null for an element without text, so a missing Eng and an
                    // empty one both end as null, which the condition below tests before it reads
                    // the first character.
                    const char* english = eng ? eng->GetText() : nullptr;
                    EXPECT_TRUE(english && *english && *english != ' ')
                        << file << ": <" << element->Name() << "> line " << element->GetLineNum()
                        << " has no English";
                }
                for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child;
                     child = child->NextSiblingElement()) {
                    walk(child);
                }
            };
        walk(doc.RootElement());
        // Without this, a file in which no Sim was found would pass with nothing checked; the
        // count starts again for each file.
        EXPECT_GT(fields, 0) << file;
    }
}

}  // namespace
