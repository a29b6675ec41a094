#pragma once
// One mission: per mission type (0, or 0 and 1 for the missions with two variants) a text,
// the sweets it acts on, an effect type ("speed" or "price") and its multiplier.

#include <string>
#include <vector>

#include "engine/base/Ref.h"

class Mission : public engine::Ref {
public:
    // The mission whose value applies to both the selling speed and the price.
    static constexpr int BOTH_EFFECTS_MISSION = 30;

    static Mission* create();
    bool init() { return true; }

    // `sweetsNums` are the per-type lists as written ("3,7~9": a "~" joins the ends of an
    // inclusive range; a range whose end is below its start adds nothing).
    void setMission(int id, const std::string& name, const std::vector<std::string>& texts,
                    const std::vector<std::string>& effectTexts,
                    const std::vector<std::string>& sweetsNums,
                    const std::vector<std::string>& effectTypes,
                    const std::vector<float>& effectValues);
    static std::vector<int> parseSweetsNum(const std::string& text);

    bool checkIsAffectingDessertByID(int sweetID, int type) const;
    // "" / 1.0 for a type the mission does not have.
    std::string getEffectType(int type) const;
    float getEffectValue(int type) const;
    // A type beyond the last text gives the last text ("" when there is none).
    std::string getText(int type) const;
    void deinit();

    int getID() const { return myID; }
    const std::string& getName() const { return myName; }
    int getTextCount() const { return myTextCount; }
    const std::vector<std::vector<int>>& getSweetsNums() const { return mySweetsNums; }
    const std::vector<std::string>& getEffectTexts() const { return myEffectTexts; }

private:
    Mission() = default;
    template <class T, class... Args>
    friend T* engine::makeAutoreleased(Args&&... args);

    int myID = 0;
    std::string myName;
    std::vector<std::string> myTexts;
    std::vector<std::string> myEffectTexts;
    std::vector<std::vector<int>> mySweetsNums;
    std::vector<std::string> myEffectTypes;
    std::vector<float> myEffectValues;
    int myTextCount = 0;
};
