/*
 * Keeps a mission as parallel lists indexed by mission type. `setMission` replaces all of them and
 * turns the written sweets lists into plain IDs, so later queries are an index check and a search.
 * The lists may differ in length, which is why each lookup checks its own list and has its own
 * fallback.
 */
#include "office/Mission.h"

#include <algorithm>

#include "shop/ListText.h"

namespace {

// A range wider than the sweets catalog is a content error; cap it so it cannot exhaust
// memory.
constexpr long long MAX_RANGE_LENGTH = 10000;

}  // namespace

Mission* Mission::create() {
    return engine::makeAutoreleased<Mission>();
}

void Mission::setMission(int id, const std::string& name, const std::vector<std::string>& texts,
                         const std::vector<std::string>& effectTexts,
                         const std::vector<std::string>& sweetsNums,
                         const std::vector<std::string>& effectTypes,
                         const std::vector<float>& effectValues) {
    myID = id;
    myName = name;
    myTexts = texts;
    myEffectTexts = effectTexts;
    // `push_back` appends, so lists from an earlier `setMission` must go first.
    mySweetsNums.clear();
    for (const std::string& text : sweetsNums) {
        mySweetsNums.push_back(parseSweetsNum(text));
    }
    myEffectTypes = effectTypes;
    myEffectValues = effectValues;
    myTextCount = static_cast<int>(myTexts.size());
}

std::vector<int> Mission::parseSweetsNum(const std::string& text) {
    std::vector<int> ids;
    for (const std::string& piece : ListText::split(text)) {
        const size_t tilde = piece.find('~');
        if (tilde == std::string::npos) {
            ids.push_back(ListText::toInt(piece));
            continue;
        }
        const int low = ListText::toInt(piece.substr(0, tilde));
        const int high = ListText::toInt(piece.substr(tilde + 1));
        // For "7~9" this is min(9, 7 + 9999) = 9, giving 7, 8, 9; "1~20000" stops at 10000. The
        // sum is made in `long long` because a `low` near the top of `int` would overflow.
        const long long last =
            std::min<long long>(high, static_cast<long long>(low) + MAX_RANGE_LENGTH - 1);
        // The counter is wider than `int` so that it can step past a range ending at the largest
        // `int` and stop.
        for (long long value = low; value <= last; ++value) {
            ids.push_back(static_cast<int>(value));
        }
    }
    return ids;
}

bool Mission::checkIsAffectingDessertByID(int sweetID, int type) const {
    if (type < 0 || type >= static_cast<int>(mySweetsNums.size())) {
        return false;
    }
    const std::vector<int>& ids = mySweetsNums[static_cast<size_t>(type)];
    return std::find(ids.begin(), ids.end(), sweetID) != ids.end();
}

std::string Mission::getEffectType(int type) const {
    if (type < 0 || type >= static_cast<int>(myEffectTypes.size())) {
        return std::string();
    }
    return myEffectTypes[static_cast<size_t>(type)];
}

float Mission::getEffectValue(int type) const {
    if (type < 0 || type >= static_cast<int>(myEffectValues.size())) {
        // 1.0 leaves a product unchanged.
        return 1.0f;
    }
    return myEffectValues[static_cast<size_t>(type)];
}

std::string Mission::getText(int type) const {
    if (myTexts.empty()) {
        return std::string();
    }
    // With two texts, type 5 gives index 1 and type -1 gives index 0. The empty check above must
    // come first, since `size() - 1` would wrap round.
    const size_t index = std::min(static_cast<size_t>(std::max(type, 0)), myTexts.size() - 1);
    return myTexts[index];
}

// The ID and name stay.
void Mission::deinit() {
    myTexts.clear();
    myEffectTexts.clear();
    mySweetsNums.clear();
    myEffectTypes.clear();
    myEffectValues.clear();
    myTextCount = 0;
}
