/*
 * Reads the two content files into vectors indexed by ID - 1 and answers lookups from them with
 * copies. A file that can't be parsed leaves its vector as it was, and the other is still read.
 * Slots for IDs that a file skips keep an ID of 0, which is how the lookups tell a gap from an
 * entry.
 */
#include "Catalog.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <sstream>

namespace {

std::string childText(const tinyxml2::XMLElement* e, const char* name) {
    const tinyxml2::XMLElement* c = e->FirstChildElement(name);
    if (c == nullptr || c->GetText() == nullptr) {
        return "";
    }
    return c->GetText();
}

// A missing or empty element gives 0, since atoi turns an empty string into 0.
int childInt(const tinyxml2::XMLElement* e, const char* name) {
    return std::atoi(childText(e, name).c_str());
}

}  // namespace

void Catalog::load(const std::string& dataDir) {
    loadProducts(dataDir + "/product.xml");
    loadMats(dataDir + "/mat.xml");
}

void Catalog::loadProducts(const std::string& path) {
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS || doc.RootElement() == nullptr) {
        return;
    }
    for (const auto* p = doc.RootElement()->FirstChildElement("product"); p != nullptr;
         p = p->NextSiblingElement()) {
        SweetInfo s;
        s.myId = childInt(p, "ID");
        s.myMethod = childInt(p, "Method");
        std::stringstream list(childText(p, "Material"));
        std::string piece;
        while (std::getline(list, piece, ',')) {
            if (!piece.empty()) {
                s.myMaterials.push_back(std::atoi(piece.c_str()));
            }
        }
        const tinyxml2::XMLElement* name = p->FirstChildElement("Name");
        if (name != nullptr) {
            s.myName = childText(name, "Jap");
        }
        // The upper limit also bounds the vector, which grows to the highest ID seen: IDs 1 and 5
        // alone give five slots, three of them gaps. A repeated ID replaces the earlier entry.
        if (s.myId >= 1 && s.myId <= 400) {
            if (mySweets.size() < static_cast<size_t>(s.myId)) {
                mySweets.resize(static_cast<size_t>(s.myId));
            }
            mySweets[static_cast<size_t>(s.myId - 1)] = s;
        }
    }
}

void Catalog::loadMats(const std::string& path) {
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS || doc.RootElement() == nullptr) {
        return;
    }
    // A block's position, not its tag, selects the name slot; the loop stops at four because
    // myNames has four.
    int language = 0;
    for (const auto* block = doc.RootElement()->FirstChildElement();
         block != nullptr && language < 4; block = block->NextSiblingElement(), ++language) {
        for (const auto* m = block->FirstChildElement("mat"); m != nullptr;
             m = m->NextSiblingElement("mat")) {
            const int id = childInt(m, "ID");
            if (id < 1 || id > 200) {
                continue;
            }
            if (myMats.size() < static_cast<size_t>(id)) {
                myMats.resize(static_cast<size_t>(id));
            }
            // Each language block fills its own name in the same entry, so the blocks add up
            // instead of replacing each other.
            MatInfo& info = myMats[static_cast<size_t>(id - 1)];
            info.myId = id;
            info.myNames[static_cast<size_t>(language)] = childText(m, "Name");
            // The first block decides the category; a later one only fills it in while it is still
            // 0.
            if (language == 0 || info.myCategory == 0) {
                info.myCategory = childInt(m, "FarmCategory");
            }
        }
    }
}

SweetInfo Catalog::sweet(int id) const {
    // The ID comparison rejects gap slots, whose ID is 0.
    if (id >= 1 && static_cast<size_t>(id) <= mySweets.size() &&
        mySweets[static_cast<size_t>(id - 1)].myId == id) {
        return mySweets[static_cast<size_t>(id - 1)];
    }
    SweetInfo unknown;
    unknown.myId = id;
    return unknown;
}

MatInfo Catalog::mat(int id) const {
    if (id >= 1 && static_cast<size_t>(id) <= myMats.size() &&
        myMats[static_cast<size_t>(id - 1)].myId == id) {
        return myMats[static_cast<size_t>(id - 1)];
    }
    MatInfo unknown;
    unknown.myId = id;
    return unknown;
}
