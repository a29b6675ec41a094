// Town voices and missions: the draws, the unlock rules, the mission table and the histories.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "RulesTest.h"
#include "engine/base/Clock.h"
#include "frame/DataManager.h"
#include "office/Mission.h"
#include "office/Voice.h"
#include "office/VoiceManager.h"

namespace {

// Pass a fallback that differs from the expected value, as the calls below do, so that a key that
// was not written fails the check.
int loadInt(const std::string& key, int fallback) {
    return DataManager::getInstance()->loadData(key, fallback);
}

struct RangeCase {
    const char* text;
    std::vector<int> ids;
};

class SweetsNumRanges : public ::testing::TestWithParam<RangeCase> {};

TEST_P(SweetsNumRanges, ExpandToEveryIDBetweenTheEnds) {
    EXPECT_EQ(Mission::parseSweetsNum(GetParam().text), GetParam().ids) << GetParam().text;
}

// Commas separate the parts and ~ spans a range with both ends included, so "3,7~9" gives 3 and
// then 7, 8, 9. A range that runs backwards adds nothing but does not stop the parse: "3~1,5"
// still gives 5. An empty part between commas is passed over.
INSTANTIATE_TEST_SUITE_P(Texts, SweetsNumRanges,
                         ::testing::Values(RangeCase{"3,7~9", {3, 7, 8, 9}}, RangeCase{"3~1", {}},
                                           RangeCase{"3~1,5", {5}}, RangeCase{"5~5", {5}},
                                           RangeCase{"1~3,10~11", {1, 2, 3, 10, 11}},
                                           RangeCase{"", {}}, RangeCase{"1,,2", {1, 2}},
                                           RangeCase{"42", {42}}));

// The lists given to setMission are indexed by mission type, and each here has one entry. Text
// lookup clamps, so type 1 falls back to the last text, while the dessert check does not: dessert
// 2 counts for type 0 but not for type 1.
TEST(MissionTexts, ATypeBeyondTheLastTextGivesTheLastText) {
    Mission* mission = Mission::create();
    mission->setMission(7, "name", {"only"}, {"effect"}, {"1,2"}, {"price"}, {1.5f});
    EXPECT_EQ(mission->getTextCount(), 1);
    EXPECT_EQ(mission->getText(0), "only");
    EXPECT_EQ(mission->getText(1), "only");
    EXPECT_TRUE(mission->checkIsAffectingDessertByID(2, 0));
    EXPECT_FALSE(mission->checkIsAffectingDessertByID(3, 0));
    EXPECT_FALSE(mission->checkIsAffectingDessertByID(2, 1)) << "no second type";
    EXPECT_EQ(mission->getEffectType(0), "price");
    EXPECT_FLOAT_EQ(mission->getEffectValue(0), 1.5f);
    mission->deinit();
    EXPECT_EQ(mission->getText(0), "");
    EXPECT_FALSE(mission->checkIsAffectingDessertByID(2, 0));
    // This test runs without the RulesTest fixture and drains the pool itself. Keep it last,
    // because the drain may free the mission.
    engine::AutoreleasePool::getInstance().drain();
}

struct TableCase {
    int voice;
    int mission;
};

class VoiceToMission : public ::testing::TestWithParam<TableCase> {};

TEST_P(VoiceToMission, FollowsTheTable) {
    EXPECT_EQ(VoiceManager::missionIDOfVoice(GetParam().voice), GetParam().mission)
        << GetParam().voice;
}

// The rows probe the edges where the mission changes. Mission voices run from 28 to 103; just
// outside, at 27 and 104, the answer is 0 for no mission. The spans are uneven, so no plain
// division fits: 28 and 30 share mission 1, but 57 and 58 already differ.
INSTANTIATE_TEST_SUITE_P(Table, VoiceToMission,
                         ::testing::Values(TableCase{1, 0}, TableCase{27, 0}, TableCase{28, 1},
                                           TableCase{30, 1}, TableCase{31, 2}, TableCase{57, 10},
                                           TableCase{58, 11}, TableCase{61, 12}, TableCase{62, 12},
                                           TableCase{63, 13}, TableCase{67, 14}, TableCase{68, 15},
                                           TableCase{80, 21}, TableCase{81, 21}, TableCase{82, 22},
                                           TableCase{94, 27}, TableCase{95, 28}, TableCase{100, 29},
                                           TableCase{101, 30}, TableCase{103, 30},
                                           TableCase{104, 0}, TableCase{136, 0}));

class Voices : public RulesTest {
protected:
    VoiceManager& voices() { return *scene().myVoiceManager; }
    // Draws the voice with this ID (and, for a two-variant mission, this type).
    Voice* draw(int voiceID, uint32_t typeBit = 0) {
        // The voice must be open and not the current one; otherwise the manager refuses the
        // scripted value, takes the next, and the ID check below fails. Indexes start at 0, so
        // voice 28 is scripted as 27.
        const int mission = VoiceManager::missionIDOfVoice(voiceID);
        script({static_cast<uint32_t>(voiceID - 1)});
        // These missions take a second random value for the type. Scripting one for another
        // mission would leave it queued for the next draw. The list must match twoVariants in
        // LoadsEveryVoiceAndMission.
        if (mission == 1 || mission == 2 || mission == 10 || mission == 16 || mission == 26) {
            script({typeBit});
        }
        Voice* voice = voices().getRandomVoice();
        EXPECT_EQ(voice->getID(), voiceID);
        return voice;
    }
};

TEST_F(Voices, LoadsEveryVoiceAndMission) {
    EXPECT_EQ(voices().getVoiceCount(), VoiceManager::MAX_VOICES);
    EXPECT_EQ(voices().getMissionCount(), VoiceManager::MAX_MISSIONS);
    for (int id = 1; id <= VoiceManager::MAX_VOICES; ++id) {
        const Voice* voice = voices().getVoiceByID(id);
        ASSERT_NE(voice, nullptr);
        EXPECT_EQ(voice->getID(), id);
        EXPECT_FALSE(voice->getContent().empty());
        EXPECT_EQ(voice->isMissionVoice(), id >= 28 && id <= 103) << id;
    }
    for (int id = 1; id <= VoiceManager::MAX_MISSIONS; ++id) {
        const Mission* mission = voices().getMissionByID(id);
        ASSERT_NE(mission, nullptr);
        EXPECT_EQ(mission->getID(), id);
        EXPECT_FALSE(voices().getMissionNameByID(id).empty());
        const bool twoVariants = id == 1 || id == 2 || id == 10 || id == 16 || id == 26;
        EXPECT_EQ(mission->getTextCount(), twoVariants ? 2 : 1) << id;
        EXPECT_EQ(mission->getSweetsNums().size(), twoVariants ? 2u : 1u) << id;
    }
    EXPECT_EQ(voices().getVoiceByID(0), nullptr);
    EXPECT_EQ(voices().getVoiceByID(137), nullptr);
    EXPECT_EQ(voices().getMissionByID(31), nullptr);
    EXPECT_EQ(voices().getMissionByVoiceID(27), nullptr);
    EXPECT_EQ(voices().getMissionByVoiceID(62), voices().getMissionByID(12));
}

TEST_F(Voices, TheSameVoiceIsNeverDrawnTwiceInARow) {
    // The refusal works on the reduced index, not the raw value: 140 mod 136 is 4 again, so voice
    // 5 is refused once more.
    script({4, 4, 140, 141});  // voice 5, then 5 twice more (refused), then 141 mod 136
    EXPECT_EQ(voices().getRandomVoice()->getID(), 5);
    EXPECT_EQ(voices().getRandomVoice()->getID(), 6);

    int previous = voices().getCurrentVoiceID();
    // The two draw methods take turns, so a voice drawn by one must also be remembered and refused
    // by the other.
    for (int i = 0; i < 3000; ++i) {
        const int drawn = i % 2 ? voices().getRandomVoice()->getID()
                                : voices().getRandomVoiceExceptTownMenu()->getID();
        ASSERT_NE(drawn, previous);
        previous = drawn;
    }
}

struct UnlockCase {
    const char* name;
    int level;
    int bookRecipes;
    int tools;
    std::set<int> drawable;  // of the probes 9, 10, 18, 19, 27, 28, 100, 101, 103, 104
};

// Voices already derives from ::testing::Test, as TestWithParam does, so the parameter comes in
// through WithParamInterface to avoid a second Test base.
class UnlockRules : public Voices, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockRules, OpenVoicesByWindowLevelAndPurchases) {
    const UnlockCase& c = GetParam();
    scene().getRunState().myShowWindowLevel = c.level;
    DataManager::getInstance()->saveData("KEY_BOOKRECIPE_GOT", c.bookRecipes);
    DataManager::getInstance()->saveData("KEY_TOOL_GOT", c.tools);
    for (int voice : {9, 10, 18, 19, 27, 28, 100, 101, 103, 104}) {
        // isRandomValid takes the index, one less than the ID. No voice is drawn beforehand,
        // because the current voice is refused whatever its unlock rule says.
        EXPECT_EQ(voices().isRandomValid(voice - 1), c.drawable.count(voice) == 1)
            << "voice " << voice;
    }
}

// In these rows 9, 28, 100 and 104 are open throughout; 10 and 18 open at level 2 and close again
// at 3; 19 and 27 need level 3 and 100 book recipes; 101 and 103 need 150 recipes and 12 tools.
// The rows sit on both sides of each limit: 99 and 100, 149 and 150, 11 and 12.
INSTANTIATE_TEST_SUITE_P(
    Rules, UnlockRules,
    ::testing::Values(UnlockCase{"NewGame", 1, 0, 0, {9, 28, 100, 104}},
                      UnlockCase{"LevelTwo", 2, 0, 0, {9, 10, 18, 28, 100, 104}},
                      UnlockCase{"LevelThreeFewBooks", 3, 99, 0, {9, 28, 100, 104}},
                      UnlockCase{"LevelThreeManyBooks", 3, 100, 0, {9, 19, 27, 28, 100, 104}},
                      UnlockCase{"LevelTwoManyBooks", 2, 100, 0, {9, 10, 18, 28, 100, 104}},
                      UnlockCase{"LateGame", 3, 150, 12, {9, 19, 27, 28, 100, 101, 103, 104}},
                      UnlockCase{"LateGameFewTools", 3, 150, 11, {9, 19, 27, 28, 100, 104}},
                      UnlockCase{"LateGameFewBooks", 1, 149, 12, {9, 28, 100, 104}}),
    [](const ::testing::TestParamInfo<UnlockCase>& param) { return param.param.name; });

TEST_F(Voices, AtLevelThreeVoicesTenToEighteenAreNeverDrawn) {
    scene().getRunState().myShowWindowLevel = 3;
    for (int i = 0; i < 5000; ++i) {
        const int id = voices().getRandomVoice()->getID();
        ASSERT_FALSE(id >= 10 && id <= 18) << id;
        ASSERT_FALSE(id >= 19 && id <= 27) << id;
    }
}

TEST_F(Voices, TheCurrentVoiceIsNotDrawable) {
    draw(5);
    EXPECT_FALSE(voices().isRandomValid(4));
    EXPECT_TRUE(voices().isRandomValid(5));
}

TEST_F(Voices, AMissionVoiceRecordsItsTypeTimeAndHistory) {
    advance(77);
    draw(28, 1);  // mission 1 has two variants: type from the low bit
    EXPECT_TRUE(voices().getMissionFlag());
    EXPECT_EQ(voices().getRunningMission(), voices().getMissionByID(1));
    EXPECT_EQ(voices().getCurrentMissionType(), 1);
    EXPECT_EQ(voices().getMissionTime(), now());
    EXPECT_EQ(DataManager::getInstance()->loadData("KEY_MISSION_TIME", std::string("0")),
              std::to_string(now()));
    EXPECT_EQ(scene().getRunState().myVoiceHistory, std::vector<int>{28});
    EXPECT_EQ(scene().getRunState().myMissionTypes, std::vector<int>{1});
    EXPECT_EQ(loadInt("KEY_VOICE_HISTORY", 0), 1);
    EXPECT_EQ(loadInt("KEY_VOICE_HISTORY_1", 0), 28);
    EXPECT_EQ(loadInt("KEY_CURRENT_MISSION_TYPE_1", 0), 1);
}

TEST_F(Voices, AOneVariantMissionDrawsNoTypeBit) {
    // Leaves type 1 behind, so the 0 below shows that the next mission resets it. The 77 is bait:
    // taken as a type bit it would give 1, and next32 would no longer return it.
    draw(28, 1);
    script({33, 77});  // voice 34, mission 3
    voices().getRandomVoice();
    EXPECT_EQ(voices().getCurrentMissionType(), 0);
    EXPECT_EQ(engine::Random::next32(), 77u);
}

// Nine mission voices overflow a history of eight: each new one goes to the front and the oldest,
// 28, drops off, with the types shifting in step. Voices 28 and 31 have two-variant missions and
// take the scripted 1; the rest get 0, so the one 1 left belongs to 31.
TEST_F(Voices, TheHistoryKeepsTheEightNewestMissionVoices) {
    const std::vector<int> drawn = {28, 31, 34, 37, 40, 43, 46, 49, 52};
    for (int id : drawn) {
        draw(id, 1);
    }
    const std::vector<int> expected = {52, 49, 46, 43, 40, 37, 34, 31};
    const std::vector<int> types = {0, 0, 0, 0, 0, 0, 0, 1};
    EXPECT_EQ(scene().getRunState().myVoiceHistory, expected);
    EXPECT_EQ(scene().getRunState().myMissionTypes, types);
    EXPECT_EQ(loadInt("KEY_VOICE_HISTORY", 0), 8);
    EXPECT_EQ(loadInt("KEY_VOICE_HISTORY_8", 0), 31);
    EXPECT_EQ(loadInt("KEY_CURRENT_MISSION_TYPE_8", -1), 1);
    // The restarted scene gets both lists back from saved data in the same order, but not the
    // current voice.
    restartScene();
    EXPECT_EQ(scene().getRunState().myVoiceHistory, expected);
    EXPECT_EQ(scene().getRunState().myMissionTypes, types);
    EXPECT_EQ(scene().myVoiceManager->getCurrentVoiceID(), 0) << "a restart runs no mission";
}

TEST_F(Voices, APlainVoiceEndsTheMissionAndKeepsTheRecords) {
    draw(40);
    // Taken before the clock moves: if the plain voice wrote its own time, the checks below would
    // see a later one.
    const int missionTime = now();
    advance(1000);
    draw(2);
    EXPECT_FALSE(voices().getMissionFlag());
    EXPECT_EQ(voices().getRunningMission(), nullptr);
    EXPECT_EQ(voices().getMissionTime(), missionTime);
    EXPECT_EQ(DataManager::getInstance()->loadData("KEY_MISSION_TIME", std::string("0")),
              std::to_string(missionTime));
    EXPECT_EQ(scene().getRunState().myVoiceHistory, std::vector<int>{40});
    EXPECT_EQ(scene().getRunState().myMissionTypes, std::vector<int>{0});
}

TEST_F(Voices, TheStreetsPlainDrawLeavesTheMissionStateAlone) {
    draw(40);
    const int missionTime = now();
    advance(100);
    // Each refused voice costs one random value. No type bit is queued, because this method passes
    // over mission voices.
    script({39, 27, 0});  // the current voice, a mission voice, then voice 1
    EXPECT_EQ(voices().getRandomVoiceExceptTownMenu()->getID(), 1);
    EXPECT_TRUE(voices().getMissionFlag());
    EXPECT_EQ(voices().getMissionTime(), missionTime);
    EXPECT_EQ(scene().getRunState().myVoiceHistory, std::vector<int>{40});
}

TEST_F(Voices, ARestoredMissionVoiceRunsItsMissionAgain) {
    // The arguments are voice, mission time and type. The mission is worked out from the voice, 62
    // giving 12, and the time is kept as passed in, not read from the clock.
    voices().restoreState(62, 12345, 0);
    EXPECT_TRUE(voices().getMissionFlag());
    EXPECT_EQ(voices().getRunningMission(), voices().getMissionByID(12));
    EXPECT_EQ(voices().getMissionTime(), 12345);
    voices().restoreState(3, 0, 0);
    EXPECT_FALSE(voices().getMissionFlag());
}

}  // namespace
