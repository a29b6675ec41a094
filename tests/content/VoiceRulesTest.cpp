// Town voices and missions against the voice manager's and the shop's rules.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "ContentCatalog.h"
#include "ContentRules.h"
#include "TextCheck.h"

namespace {

// The game's table of which voices announce which mission.
struct MissionVoices {
    int mission;
    int first;
    int last;
};

const std::vector<MissionVoices>& missionVoices() {
    static const std::vector<MissionVoices> table = {
        {1, 28, 30},  {2, 31, 33},  {3, 34, 36},  {4, 37, 39},  {5, 40, 42},   {6, 43, 45},
        {7, 46, 48},  {8, 49, 51},  {9, 52, 54},  {10, 55, 57}, {11, 58, 60},  {12, 61, 62},
        {13, 63, 65}, {14, 66, 67}, {15, 68, 69}, {16, 70, 71}, {17, 72, 73},  {18, 74, 75},
        {19, 76, 77}, {20, 78, 79}, {21, 80, 81}, {22, 82, 84}, {23, 85, 86},  {24, 87, 88},
        {25, 89, 90}, {26, 91, 92}, {27, 93, 94}, {28, 95, 97}, {29, 98, 100}, {30, 101, 103}};
    return table;
}

// A sweets list as the voice manager reads it: "a~b" stands for a, a+1, ..., b.
std::vector<int> expandSweets(const std::string& text, bool* wellFormed) {
    std::vector<int> ids;
    std::stringstream stream(text);
    std::string piece;
    *wellFormed = true;
    while (std::getline(stream, piece, ',')) {
        const size_t tilde = piece.find('~');
        const std::string low = piece.substr(0, tilde);
        const std::string high = tilde == std::string::npos ? low : piece.substr(tilde + 1);
        if (low.empty() || high.empty() ||
            low.find_first_not_of("0123456789") != std::string::npos ||
            high.find_first_not_of("0123456789") != std::string::npos) {
            *wellFormed = false;
            continue;
        }
        const int from = std::atoi(low.c_str());
        const int to = std::atoi(high.c_str());
        if (to < from) {
            *wellFormed = false;
        }
        for (int id = from; id <= to; ++id) {
            ids.push_back(id);
        }
    }
    return ids;
}

TEST(VoiceRulesTest, ExactlyVoices28To103AreMissionVoices) {
    for (const VoiceEntry& v : ContentCatalog::get().voices) {
        const bool mission = v.id >= 28 && v.id <= 103;
        EXPECT_EQ(v.classType == 2, mission) << "voice " << v.id;
    }
}

TEST(VoiceRulesTest, EveryMissionVoiceSpeaksOfItsMission) {
    const ContentCatalog& c = ContentCatalog::get();
    for (const MissionVoices& row : missionVoices()) {
        const MissionEntry& m = c.mission(row.mission);
        for (int id = row.first; id <= row.last; ++id) {
            for (size_t k = 0; k < 3; ++k) {
                EXPECT_TRUE(textcheck::shareRun(c.voice(id).content[k], m.name[k], 2))
                    << "voice " << id << " (" << c.voice(id).content[k]
                    << ") does not speak of mission " << m.id << " (" << m.name[k] << ")";
            }
        }
    }
}

TEST(VoiceRulesTest, OnlyMissions1_2_10_16And26HaveTwoVariants) {
    for (const MissionEntry& m : ContentCatalog::get().missions) {
        const bool two = m.id == 1 || m.id == 2 || m.id == 10 || m.id == 16 || m.id == 26;
        EXPECT_EQ(m.texts.size(), two ? 2u : 1u) << "mission " << m.id;
    }
}

TEST(VoiceRulesTest, EveryAffectedSweetExists) {
    for (const MissionEntry& m : ContentCatalog::get().missions) {
        for (const std::string& list : m.sweetsNums) {
            bool wellFormed = false;
            const std::vector<int> ids = expandSweets(list, &wellFormed);
            EXPECT_TRUE(wellFormed) << "mission " << m.id << ": " << list;
            EXPECT_FALSE(ids.empty()) << "mission " << m.id;
            for (int id : ids) {
                EXPECT_GE(id, 1) << "mission " << m.id;
                EXPECT_LE(id, rules::SWEET_COUNT) << "mission " << m.id;
            }
        }
    }
}

// A speed effect divides the selling time, a price effect multiplies the price; mission 30
// applies its one value as both, so it must suit both.
TEST(VoiceRulesTest, EffectsAreSpeedOrPriceWithSensibleValues) {
    for (const MissionEntry& m : ContentCatalog::get().missions) {
        for (const MissionEffect& e : m.effects) {
            char* end = nullptr;
            const double value = std::strtod(e.value.c_str(), &end);
            EXPECT_EQ(*end, '\0') << "mission " << m.id << ": " << e.value;
            ASSERT_TRUE(e.type == "speed" || e.type == "price") << "mission " << m.id;
            const bool both = m.id == 30;
            const double low = e.type == "speed" && !both ? 1.2 : 1.1;
            const double high = e.type == "price" || both ? 1.6 : 2.0;
            EXPECT_GE(value, low) << "mission " << m.id;
            EXPECT_LE(value, high) << "mission " << m.id;
        }
    }
}

// Mission 30, announced only late in the game, is the town's festival for every sweet.
TEST(VoiceRulesTest, TheLateGameMissionFavoursEverySweet) {
    bool wellFormed = false;
    const std::vector<int> ids =
        expandSweets(ContentCatalog::get().mission(30).sweetsNums.at(0), &wellFormed);
    EXPECT_EQ(ids.size(), static_cast<size_t>(rules::SWEET_COUNT));
}

// Voices 10 to 27 wait for the bigger window and the famous shop; the plain remarks heard
// from the first day on must not already speak of either.
TEST(VoiceRulesTest, RemarksHeardFromTheStartDoNotSpeakOfTheBiggerShop) {
    const std::vector<Texts> laterWords = {{"ショーケース", "展示櫃", "展示柜"},
                                           {"有名", "有名", "有名"},
                                           {"評判", "名聲", "名声"},
                                           {"繁盛", "興隆", "兴隆"}};
    for (const VoiceEntry& v : ContentCatalog::get().voices) {
        const bool fromTheStart = v.id <= 9 || v.id >= 104;
        if (!fromTheStart) {
            continue;
        }
        for (const Texts& words : laterWords) {
            for (size_t k = 0; k < 3; ++k) {
                EXPECT_EQ(v.content[k].find(words[k]), std::string::npos)
                    << "voice " << v.id << ": " << v.content[k];
            }
        }
    }
}

// The street shows a voice in a box 24 full-width characters wide; the sales page shows a
// mission's text 500 points wide at size 17.
TEST(VoiceRulesTest, VoicesAndMissionTextsFitTheirLabels) {
    const ContentCatalog& c = ContentCatalog::get();
    for (const VoiceEntry& v : c.voices) {
        for (const std::string& text : v.content) {
            EXPECT_LE(textcheck::wrappedLineCount(text, 24), 3) << "voice " << v.id << ": " << text;
        }
    }
    for (const MissionEntry& m : c.missions) {
        for (const Texts& t : m.texts) {
            for (const std::string& text : t) {
                EXPECT_LE(textcheck::wrappedLineCount(text, 29), 2) << "mission " << m.id;
            }
        }
    }
}

}  // namespace
