/*
 * Loads mat.xml, product.xml, store.xml and voice.xml from the source tree into plain entry
 * structs, with a separate list of format problems for each file. The constructor runs the four
 * readers once, on the first call of get(), which hands out a const reference. A reader parses its
 * file, walks the list elements in file order and passes them to the field helpers, which note a
 * problem and return an empty text where something is missing. Three of the files hold the
 * languages side by side within an entry, while mat.xml has a block per language that
 * readIngredients joins into one list.
 */
#include "ContentCatalog.h"

#include <tinyxml2.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "frame/CatalogReader.h"

namespace {

using tinyxml2::XMLElement;

// The order must match JAP, CHI, SIM and ENG, because languageTexts uses the same index for this
// array and for Texts.
constexpr std::array<const char*, LANGUAGES> LANGUAGE_ELEMENTS = {"Jap", "Chi", "Sim", "Eng"};

// Reads one field, noting a missing element or empty text in `problems`.
std::string field(const XMLElement* entry, const char* name, const std::string& where,
                  std::vector<std::string>& problems) {
    const XMLElement* element = entry ? entry->FirstChildElement(name) : nullptr;
    // GetText() is null for an element without text, so an empty <Name/> is reported just like a
    // missing one, for example as "tool #3: no Name". The test also keeps a null pointer out of
    // the std::string built below.
    if (!element || !element->GetText()) {
        problems.push_back(where + ": no " + name);
        return std::string();
    }
    return element->GetText();
}

int intField(const XMLElement* entry, const char* name, const std::string& where,
             std::vector<std::string>& problems) {
    // Only a missing number is noted, by field(). Text that is present but not numeric goes to
    // parseInt without a problem being added here.
    return CatalogReader::parseInt(field(entry, name, where, problems));
}

// The English text of a field, or the Japanese one where there is no translation yet.
std::string english(const XMLElement* element, const std::string& japanese) {
    // A missing or empty Eng is no problem to report, unlike the other three languages, so this
    // bypasses field() and falls back quietly.
    const XMLElement* eng = element ? element->FirstChildElement("Eng") : nullptr;
    return eng && eng->GetText() && *eng->GetText() ? std::string(eng->GetText()) : japanese;
}

// The four texts of an element holding Jap, Chi, Sim (required) and Eng (optional) children.
Texts languageTexts(const XMLElement* element, const std::string& where,
                    std::vector<std::string>& problems) {
    Texts texts;
    for (size_t k = 0; k < ENG; ++k) {
        texts[k] = field(element, LANGUAGE_ELEMENTS[k], where, problems);
    }
    // This has to follow the loop, since the fallback is the Japanese text just read. If that was
    // missing too, the English is empty as well.
    texts[ENG] = english(element, texts[JAP]);
    return texts;
}

// Reads a field whose children are the languages. A missing element gives one problem and four
// empty texts, not a problem per language. The field name is added to `where`, so a gap deeper
// down reads like "book #2 Name: no Sim".
Texts localized(const XMLElement* entry, const char* name, const std::string& where,
                std::vector<std::string>& problems) {
    Texts texts;
    const XMLElement* element = entry ? entry->FirstChildElement(name) : nullptr;
    if (!element) {
        problems.push_back(where + ": no " + name);
        return texts;
    }
    return languageTexts(element, where + " " + name, problems);
}

std::string label(const char* kind, int index) {
    return std::string(kind) + " #" + std::to_string(index);
}

// The entries of a list as the game walks them: from the first element named `first`,
// then every following sibling element; each must carry the list's name.
std::vector<const XMLElement*> entries(const XMLElement* parent, const char* first,
                                       std::vector<std::string>& problems) {
    std::vector<const XMLElement*> out;
    if (!parent) {
        problems.push_back(std::string("no list for ") + first);
        return out;
    }
    // NextSiblingElement() is called without a name so that strangers in the list are seen too.
    // They are reported but still returned, which keeps the positions of the entries after them as
    // the game counts them. A parent that has no element named `first` yields an empty list and no
    // problem.
    for (const XMLElement* e = parent->FirstChildElement(first); e; e = e->NextSiblingElement()) {
        if (std::string(e->Name()) != first) {
            problems.push_back(std::string("element <") + e->Name() + "> among " + first);
        }
        out.push_back(e);
    }
    return out;
}

}  // namespace

std::vector<int> splitIds(const std::string& text) {
    std::vector<int> ids;
    std::stringstream stream(text);
    std::string piece;
    // Empty pieces are dropped, so "1,,2" gives two numbers and an empty text gives none. Order
    // and duplicates are kept.
    while (std::getline(stream, piece, ',')) {
        if (!piece.empty()) {
            ids.push_back(CatalogReader::parseInt(piece));
        }
    }
    return ids;
}

const ContentCatalog& ContentCatalog::get() {
    // A function-local static is built on the first call and its initialization is thread-safe, so
    // all the tests of one program share a single read of the files.
    static const ContentCatalog catalog;
    return catalog;
}

std::string ContentCatalog::sourcePath(const std::string& relative) {
    return std::string(PASTELIA_SOURCE_DIR) + "/" + relative;
}

// Returns the bytes unchanged, without line-end translation. A file that cannot be opened gives an
// empty string, which the XML parser rejects, so the readers report it as a file that does not
// parse.
std::string ContentCatalog::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

ContentCatalog::ContentCatalog() {
    readIngredients();
    readSweets();
    readStore();
    readVoices();
}

void ContentCatalog::readIngredients() {
    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    const std::string text = readFile(sourcePath("assets/data/mat.xml"));
    // On failure the reader leaves its lists empty and adds a single problem. A test that only
    // loops over the entries would then pass without checking anything, so the problem list has to
    // be looked at as well.
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS || !doc.FirstChildElement()) {
        matProblems.push_back("mat.xml does not parse");
        return;
    }
    // Blocks are told apart by position, not by name: 0, 1 and 2 are Japanese, traditional and
    // simplified Chinese. Only the block at position 3 has its name attribute checked, and
    // Attribute("name", "en") is null unless the value is exactly "en".
    int block = 0;
    for (const XMLElement* lang = doc.FirstChildElement()->FirstChildElement("lang"); lang;
         lang = lang->NextSiblingElement(), ++block) {
        // The English block comes last and translates the Japanese one entry by entry.
        if (block == ENG && lang->Attribute("name", "en")) {
            readEnglishIngredients(lang);
            continue;
        }
        // ingredientBlocks has just three slots, so this check must come before the push below. It
        // catches a fourth block that is not English and also whatever follows the English one, as
        // `block` is then 4.
        if (block >= ENG) {
            matProblems.push_back("a block after the three languages that is not the English one");
            break;
        }
        int index = 0;
        for (const XMLElement* e : entries(lang, "mat", matProblems)) {
            const std::string where = label("mat", ++index) + " of block " + std::to_string(block);
            IngredientEntry m;
            m.id = intField(e, "ID", where, matProblems);
            // A block holds one language, so its texts go into slot 0 whichever language that is.
            // The merge after the loop moves them to their proper slots.
            m.name[0] = field(e, "Name", where, matProblems);
            m.category = intField(e, "FarmCategory", where, matProblems);
            m.desc[0] = field(e, "Desc", where, matProblems);
            m.level = intField(e, "Level", where, matProblems);
            m.price = intField(e, "Price", where, matProblems);
            m.discountPrice = intField(e, "DiscountPrice", where, matProblems);
            m.hintName[0] = field(e, "HintName", where, matProblems);
            m.rate = intField(e, "Rate", where, matProblems);
            ingredientBlocks[static_cast<size_t>(block)].push_back(m);
        }
    }
    // The English block is counted by the loop but not here: three blocks and the English one
    // leave `block` at 4, which is cut to 3, while a file with two blocks gives 2.
    ingredientBlockCount = std::min(block, 3);
    // The Japanese block supplies the numbers, the order and the length of the merged list.
    // Chinese entries beyond that length stay visible only in ingredientBlocks.
    ingredients = ingredientBlocks[0];
    for (size_t i = 0; i < ingredients.size(); ++i) {
        for (size_t k = 1; k < ENG; ++k) {
            // The Chinese blocks are matched by position, not by ID, so entry i must be the same
            // ingredient in each block. Where a block is shorter, that language's texts stay
            // empty.
            if (i < ingredientBlocks[k].size()) {
                ingredients[i].name[k] = ingredientBlocks[k][i].name[0];
                ingredients[i].desc[k] = ingredientBlocks[k][i].desc[0];
                ingredients[i].hintName[k] = ingredientBlocks[k][i].hintName[0];
            }
        }
        IngredientEntry& m = ingredients[i];
        // Japanese is set first so that an ingredient with no entry in the English block still has
        // a text in the ENG slot.
        m.name[ENG] = m.name[JAP];
        m.desc[ENG] = m.desc[JAP];
        m.hintName[ENG] = m.hintName[JAP];
        for (const IngredientEntry& e : englishIngredients) {
            // English is matched by ID, so its block may be partial or in another order. Each
            // field falls back on its own: an entry with a Name but no Desc gives an English name
            // beside a Japanese description. If an ID occurs twice, the later entry decides all
            // three fields.
            if (e.id == m.id) {
                m.name[ENG] = e.name[0].empty() ? m.name[JAP] : e.name[0];
                m.desc[ENG] = e.desc[0].empty() ? m.desc[JAP] : e.desc[0];
                m.hintName[ENG] = e.hintName[0].empty() ? m.hintName[JAP] : e.hintName[0];
            }
        }
    }
}

// Called from the block loop of readIngredients, before the merge that uses its result. Price,
// level and the other numbers are not read and keep their zero defaults, so these entries are of
// use only for their ID and texts.
void ContentCatalog::readEnglishIngredients(const XMLElement* lang) {
    int index = 0;
    for (const XMLElement* e : entries(lang, "mat", matProblems)) {
        const std::string where = label("mat", ++index) + " of the English block";
        IngredientEntry m;
        m.id = intField(e, "ID", where, matProblems);
        m.name[0] = field(e, "Name", where, matProblems);
        m.desc[0] = field(e, "Desc", where, matProblems);
        m.hintName[0] = field(e, "HintName", where, matProblems);
        englishIngredients.push_back(m);
    }
}

void ContentCatalog::readSweets() {
    CatalogReader reader;
    if (!reader.loadFromText(readFile(sourcePath("assets/data/product.xml")))) {
        productProblems.push_back("product.xml does not parse");
        return;
    }
    int index = 0;
    for (const XMLElement* e = reader.firstEntry("product"); e; e = CatalogReader::nextEntry(e)) {
        const std::string where = label("product", ++index);
        // An entry with the wrong name is reported but still read, so that it keeps its place and
        // sweet(id), which looks up position id - 1, does not shift.
        if (std::string(e->Name()) != "product") {
            productProblems.push_back(where + " is <" + e->Name() + ">");
        }
        SweetEntry s;
        s.id = intField(e, "ID", where, productProblems);
        s.method = intField(e, "Method", where, productProblems);
        s.materialText = field(e, "Material", where, productProblems);
        s.materials = splitIds(s.materialText);
        s.sideProduct = intField(e, "SideProduct", where, productProblems);
        // XML names are case-sensitive: this file writes "price" in small letters, while mat.xml
        // and store.xml use "Price".
        s.price = intField(e, "price", where, productProblems);
        s.name = localized(e, "Name", where, productProblems);
        s.desc = localized(e, "Desc", where, productProblems);
        s.hint = localized(e, "HintDesc", where, productProblems);
        sweets.push_back(s);
    }
}

void ContentCatalog::readStore() {
    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    const std::string text = readFile(sourcePath("assets/data/store.xml"));
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS || !doc.FirstChildElement()) {
        storeProblems.push_back("store.xml does not parse");
        return;
    }
    const XMLElement* root = doc.FirstChildElement();
    int index = 0;
    // If <books> is missing, entries() receives null and notes one problem, and the tools below
    // are still read.
    for (const XMLElement* e : entries(root->FirstChildElement("books"), "book", storeProblems)) {
        const std::string where = label("book", ++index);
        BookEntry b;
        b.id = intField(e, "ID", where, storeProblems);
        b.recipes = splitIds(field(e, "GetRecipe", where, storeProblems));
        b.price = intField(e, "Price", where, storeProblems);
        b.discountPrice = intField(e, "DiscountPrice", where, storeProblems);
        b.name = localized(e, "Name", where, storeProblems);
        b.desc = localized(e, "Desc", where, storeProblems);
        books.push_back(b);
    }
    // Numbering restarts for each list, so a label such as "tool #1" counts within the tools
    // alone.
    index = 0;
    for (const XMLElement* e : entries(root->FirstChildElement("tools"), "tool", storeProblems)) {
        const std::string where = label("tool", ++index);
        ToolEntry t;
        t.id = intField(e, "ID", where, storeProblems);
        t.name = localized(e, "Name", where, storeProblems);
        t.desc = localized(e, "Desc", where, storeProblems);
        t.price = intField(e, "Price", where, storeProblems);
        t.discountPrice = intField(e, "DiscountPrice", where, storeProblems);
        tools.push_back(t);
    }
}

void ContentCatalog::readVoices() {
    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    const std::string text = readFile(sourcePath("assets/data/voice.xml"));
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS || !doc.FirstChildElement()) {
        voiceProblems.push_back("voice.xml does not parse");
        return;
    }
    const XMLElement* root = doc.FirstChildElement();
    int index = 0;
    for (const XMLElement* e : entries(root->FirstChildElement("voices"), "voice", voiceProblems)) {
        const std::string where = label("voice", ++index);
        VoiceEntry v;
        v.id = intField(e, "ID", where, voiceProblems);
        v.content = localized(e, "Content", where, voiceProblems);
        v.classType = intField(e, "ClassType", where, voiceProblems);
        voices.push_back(v);
    }
    index = 0;
    for (const XMLElement* e :
         entries(root->FirstChildElement("missions"), "mission", voiceProblems)) {
        const std::string where = label("mission", ++index);
        MissionEntry m;
        m.id = intField(e, "ID", where, voiceProblems);
        m.name = localized(e, "Name", where, voiceProblems);
        // Notes a missing array and returns null, so the `if` around each call skips the loop and
        // leaves that vector empty while the rest of the mission is still read.
        const auto array = [&](const char* arrayName) {
            const XMLElement* a = e->FirstChildElement(arrayName);
            if (!a) {
                voiceProblems.push_back(where + ": no " + arrayName);
            }
            return a;
        };
        if (const XMLElement* a = array("TextArray")) {
            // The children of the four arrays are taken in order whatever their element name, so a
            // wrong name is not reported here.
            for (const XMLElement* t = a->FirstChildElement(); t; t = t->NextSiblingElement()) {
                m.texts.push_back(languageTexts(t, where, voiceProblems));
            }
        }
        if (const XMLElement* a = array("EffectTextArray")) {
            for (const XMLElement* t = a->FirstChildElement(); t; t = t->NextSiblingElement()) {
                m.effectTexts.push_back(languageTexts(t, where, voiceProblems));
            }
        }
        if (const XMLElement* a = array("SweetsNumArray")) {
            for (const XMLElement* t = a->FirstChildElement(); t; t = t->NextSiblingElement()) {
                // An empty element is stored as "" without a problem, so the later values keep
                // their positions.
                m.sweetsNums.push_back(t->GetText() ? t->GetText() : "");
            }
        }
        if (const XMLElement* a = array("EffectArray")) {
            for (const XMLElement* t = a->FirstChildElement(); t; t = t->NextSiblingElement()) {
                m.effects.push_back(MissionEffect{field(t, "EffectType", where, voiceProblems),
                                                  field(t, "EffectValue", where, voiceProblems)});
            }
        }
        missions.push_back(m);
    }
}

// Labels use the ID rather than the position the readers' problems use, and the several texts of
// one mission share a label. Ingredients come from the merged list, so the separate language
// blocks are not repeated.
std::vector<ContentCatalog::LabelledTexts> ContentCatalog::allTexts() const {
    std::vector<LabelledTexts> out;
    for (const IngredientEntry& m : ingredients) {
        const std::string at = "ingredient " + std::to_string(m.id);
        out.push_back({at + " name", m.name});
        out.push_back({at + " desc", m.desc});
        out.push_back({at + " hint name", m.hintName});
    }
    for (const SweetEntry& s : sweets) {
        const std::string at = "sweet " + std::to_string(s.id);
        out.push_back({at + " name", s.name});
        out.push_back({at + " desc", s.desc});
        out.push_back({at + " hint", s.hint});
    }
    for (const BookEntry& b : books) {
        out.push_back({"book " + std::to_string(b.id) + " name", b.name});
        out.push_back({"book " + std::to_string(b.id) + " desc", b.desc});
    }
    for (const ToolEntry& t : tools) {
        out.push_back({"tool " + std::to_string(t.id) + " name", t.name});
        out.push_back({"tool " + std::to_string(t.id) + " desc", t.desc});
    }
    for (const VoiceEntry& v : voices) {
        out.push_back({"voice " + std::to_string(v.id), v.content});
    }
    for (const MissionEntry& m : missions) {
        const std::string at = "mission " + std::to_string(m.id);
        out.push_back({at + " name", m.name});
        for (const Texts& t : m.texts) {
            out.push_back({at + " text", t});
        }
        for (const Texts& t : m.effectTexts) {
            out.push_back({at + " effect text", t});
        }
    }
    return out;
}
