/*
 * Loads the voices and missions from one XML catalog and draws the current voice at random under
 * rules that depend on progress. Lookups go by position: ID n is the n-th entry read, and a table
 * of voice ranges links a voice to its mission. Both draws test with anyValid() first, since they
 * repeat until isRandomValid() accepts a number. The drawn ID is kept in myCurrentVoiceID, from
 * which getVoice() and getRunningMission() derive their results, so loadXMLData() has to run
 * before any of them can find something.
 */
#include "office/VoiceManager.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <tinyxml2.h>

#include "engine/base/Clock.h"
#include "frame/CatalogReader.h"
#include "frame/DataManager.h"
#include "office/OfficeKeys.h"
#include "platform/CommonFunction.h"
#include "shop/RunState.h"
#include "town/TownKeys.h"

namespace {

// Last voice of each mission's run of voices; mission n takes the voices after mission
// n - 1's last one, the first starting at voice 28.
constexpr int FIRST_MISSION_VOICE = 28;
// Must stay ascending, because the lookup takes the first entry not below the voice's ID.
constexpr int LAST_VOICE_OF_MISSION[VoiceManager::MAX_MISSIONS] = {
    30, 33, 36, 39, 42, 45, 48, 51, 54, 57, 60, 62, 65, 67,  69,
    71, 73, 75, 77, 79, 81, 84, 86, 88, 90, 92, 94, 97, 100, 103,
};

// Missions listed here are drawn as type 0 or 1; the others are always type 0.
bool hasTwoVariants(int missionID) {
    return missionID == 1 || missionID == 2 || missionID == 10 || missionID == 16 ||
           missionID == 26;
}

// The texts of every `childName` element of `array`, empty ones dropped.
std::vector<std::string> readArray(const tinyxml2::XMLElement* entry, const char* arrayName,
                                   const char* childName, bool localized) {
    std::vector<std::string> values;
    const tinyxml2::XMLElement* array = entry->FirstChildElement(arrayName);
    for (const tinyxml2::XMLElement* item = array ? array->FirstChildElement(childName) : nullptr;
         item; item = item->NextSiblingElement(childName)) {
        std::string text;
        if (localized) {
            text = CatalogReader::readLocalizedChild(item);
        } else {
            // GetText() gives null for an element without text, which must not reach the string.
            text = item->GetText() ? item->GetText() : "";
        }
        // Dropping an empty text moves the later ones up: "3", "", "5" becomes a list of two with
        // "5" at index 1.
        if (!text.empty()) {
            values.push_back(text);
        }
    }
    return values;
}

}  // namespace

VoiceManager::VoiceManager(RunState& run) : myRun(run) {}

VoiceManager::~VoiceManager() {
    deinit();
}

// Call it once: the document is loaded a single time, but the counts carry on from where they
// stand, so another call would append the same entries again. Entries beyond the two maximums are
// ignored.
void VoiceManager::loadXMLData() {
    if (!myDocument) {
        myDocument = std::make_unique<CatalogReader>();
        myDocument->load("data/voice.xml");
    }
    const tinyxml2::XMLElement* voices = myDocument->firstEntry("voices");
    for (const tinyxml2::XMLElement* entry = voices ? voices->FirstChildElement("voice") : nullptr;
         entry && myVoiceCount < MAX_VOICES; entry = CatalogReader::nextEntry(entry)) {
        Voice* voice = Voice::create();
        voice->setVoice(CatalogReader::readInt(entry, "ID"),
                        CatalogReader::readLocalizedText(entry, "Content"),
                        CatalogReader::readInt(entry, "ClassType"));
        // The slot follows the order in the file, not the ID just read. getVoiceByID() relies on
        // the catalog listing IDs 1, 2, 3 and so on without gaps; missions follow the same rule.
        myVoices[static_cast<size_t>(myVoiceCount)] = voice;
        ++myVoiceCount;
    }

    const tinyxml2::XMLElement* missions = myDocument->firstEntry("missions");
    for (const tinyxml2::XMLElement* entry = missions ? missions->FirstChildElement("mission")
                                                      : nullptr;
         entry && myMissionCount < MAX_MISSIONS; entry = CatalogReader::nextEntry(entry)) {
        std::vector<std::string> effectTypes;
        std::vector<float> effectValues;
        const tinyxml2::XMLElement* effects = entry->FirstChildElement("EffectArray");
        for (const tinyxml2::XMLElement* effect = effects ? effects->FirstChildElement("Effect")
                                                          : nullptr;
             effect; effect = effect->NextSiblingElement("Effect")) {
            const std::string type = CatalogReader::readText(effect, "EffectType");
            const std::string value = CatalogReader::readText(effect, "EffectValue");
            // Types and values are collected in separate lists, so an effect's two halves share an
            // index as long as each effect has both texts.
            if (!type.empty()) {
                effectTypes.push_back(type);
            }
            if (!value.empty()) {
                // strtof() yields 0 for text that does not start with a number.
                effectValues.push_back(std::strtof(value.c_str(), nullptr));
            }
        }
        Mission* mission = Mission::create();
        mission->setMission(
            CatalogReader::readInt(entry, "ID"), CatalogReader::readLocalizedText(entry, "Name"),
            readArray(entry, "TextArray", "Text", true),
            readArray(entry, "EffectTextArray", "EffectText", true),
            readArray(entry, "SweetsNumArray", "SweetsNum", false), effectTypes, effectValues);
        myMissions[static_cast<size_t>(myMissionCount)] = mission;
        ++myMissionCount;
    }
}

// Clears the missions' contents but keeps the objects in their slots, so lookups by ID still find
// them. The destructor calls it too, so it can run twice.
void VoiceManager::deinit() {
    for (engine::Ptr<Mission>& mission : myMissions) {
        if (mission) {
            mission->deinit();
        }
    }
}

// IDs start at 1 and slots at 0. An ID in range but past the end of a short catalog finds an empty
// slot and gives null as well, so callers test the result.
Voice* VoiceManager::getVoiceByID(int id) const {
    if (id < 1 || id > MAX_VOICES) {
        return nullptr;
    }
    return myVoices[static_cast<size_t>(id - 1)].get();
}

Voice* VoiceManager::getVoice() const {
    return getVoiceByID(myCurrentVoiceID);
}

std::string VoiceManager::getCurrentVoiceContent() const {
    const Voice* voice = getVoice();
    return voice ? voice->getContent() : std::string();
}

Mission* VoiceManager::getMissionByID(int id) const {
    if (id < 1 || id > MAX_MISSIONS) {
        return nullptr;
    }
    return myMissions[static_cast<size_t>(id - 1)].get();
}

std::string VoiceManager::getMissionNameByID(int id) const {
    const Mission* mission = getMissionByID(id);
    return mission ? mission->getName() : std::string();
}

// Voice 35 is above 33 and not above 36, the third entry, so it belongs to mission 3; 101 to 103
// belong to mission 30. Voices below 28 or above the last entry give 0, which getMissionByID()
// turns into null.
int VoiceManager::missionIDOfVoice(int voiceID) {
    if (voiceID < FIRST_MISSION_VOICE) {
        return 0;
    }
    for (int m = 0; m < MAX_MISSIONS; ++m) {
        if (voiceID <= LAST_VOICE_OF_MISSION[m]) {
            return m + 1;
        }
    }
    return 0;
}

Mission* VoiceManager::getMissionByVoiceID(int voiceID) const {
    return getMissionByID(missionIDOfVoice(voiceID));
}

Mission* VoiceManager::getRunningMission() const {
    return getMissionByVoiceID(myCurrentVoiceID);
}

// Takes an index from 0, while the ranges inside are IDs from 1: index 9 is voice 10. Voices 10 to
// 18 need level 2 exactly, so they drop out again at level 3, where 19 to 27 join once 100 recipes
// are reached. Voices 101 to 103 need 150 recipes and 12 tools at any level.
bool VoiceManager::isRandomValid(int index) const {
    const int id = index + 1;
    if (!getVoiceByID(id)) {
        return false;  // a short catalog: nothing to draw there
    }
    const int level = myRun.myShowWindowLevel;
    DataManager* data = DataManager::getInstance();
    if (id >= 10 && id <= 18 && level != 2) {
        return false;
    }
    if (id >= 19 && id <= 27 &&
        (level != 3 || data->loadData(TownKeys::BOOK_RECIPES_GOT, 0) < 100)) {
        return false;
    }
    if (id >= 101 && id <= 103 &&
        (data->loadData(TownKeys::BOOK_RECIPES_GOT, 0) < 150 ||
         data->loadData(TownKeys::TOOLS_GOT, 0) < 12)) {
        return false;
    }
    // The current voice is refused, so no draw gives the same voice twice running.
    return id != myCurrentVoiceID;
}

// Must apply the same conditions as the draw it guards; if it said yes where the draw accepts
// nothing, that loop would never end.
bool VoiceManager::anyValid(bool plainOnly) const {
    for (int index = 0; index < MAX_VOICES; ++index) {
        const Voice* voice = getVoiceByID(index + 1);
        if (voice && (!plainOnly || !voice->isMissionVoice()) && isRandomValid(index)) {
            return true;
        }
    }
    return false;
}

Voice* VoiceManager::getRandomVoice() {
    // The draw repeats until it hits a voice that may be drawn; make sure one exists.
    if (!anyValid(false)) {
        return nullptr;
    }
    int index = 0;
    do {
        index = static_cast<int>(engine::Random::next32() % MAX_VOICES);
    } while (!isRandomValid(index));
    // isRandomValid() has already checked that this voice exists, so getVoice() is not null below.
    myCurrentVoiceID = index + 1;
    Voice* voice = getVoice();
    if (!voice->isMissionVoice()) {
        myMissionFlag = false;
        return voice;
    }
    myMissionFlag = true;
    const Mission* mission = getMissionByVoiceID(myCurrentVoiceID);
    if (mission) {
        // The lowest bit of the random number picks variant 0 or 1 with equal chance.
        myCurrentMissionType =
            hasTwoVariants(mission->getID()) ? static_cast<int>(engine::Random::next32() & 1) : 0;
        myRun.recordMissionVoice(myCurrentVoiceID, myCurrentMissionType);
    }
    // The time is taken and saved for every mission voice, even when no mission was found for it.
    myMissionTime = CommonFunction::getInstance()->getCurrentTime();
    DataManager::getInstance()->saveData(OfficeKeys::MISSION_TIME, std::to_string(myMissionTime));
    return voice;
}

// Draws among voices that carry no mission, and returns null without changing the current voice if
// none may be drawn.
Voice* VoiceManager::getRandomVoiceExceptTownMenu() {
    if (!anyValid(true)) {
        return nullptr;
    }
    int index = 0;
    do {
        // The null test has to stay first, as the next one reads the voice.
        index = static_cast<int>(engine::Random::next32() % MAX_VOICES);
    } while (getVoiceByID(index + 1) == nullptr || getVoiceByID(index + 1)->isMissionVoice() ||
             !isRandomValid(index));
    myCurrentVoiceID = index + 1;
    return getVoice();
}

// Puts back a saved state without drawing, recording or saving anything. The catalog must be
// loaded by then: the flag is worked out from the voice's class, and an unknown ID leaves it
// false.
void VoiceManager::restoreState(int voiceID, int64_t missionTime, int missionType) {
    myCurrentVoiceID = voiceID;
    myMissionTime = missionTime;
    myCurrentMissionType = missionType;
    const Voice* voice = getVoice();
    myMissionFlag = voice && voice->isMissionVoice();
}
