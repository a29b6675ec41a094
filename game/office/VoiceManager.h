#pragma once
// The town voices (136, voice n at position n) and missions (30) of data/voice.xml, the
// random draws under the unlock rules, the current voice and the running mission. The
// running mission always follows the current voice, so a draw of a plain voice ends it.
// The voice and mission-type histories live in the run's state; this writes them. Owned by
// the main scene.

#include <array>
#include <memory>

#include "engine/base/Ref.h"
#include "office/Mission.h"
#include "office/Voice.h"

class CatalogReader;
class RunState;

class VoiceManager {
public:
    static constexpr int MAX_VOICES = 136;
    static constexpr int MAX_MISSIONS = 30;

    explicit VoiceManager(RunState& run);
    ~VoiceManager();
    VoiceManager(const VoiceManager&) = delete;
    VoiceManager& operator=(const VoiceManager&) = delete;

    void loadXMLData();
    void deinit();

    Voice* getVoiceByID(int id) const;  // nullptr outside 1..136 or for an empty slot
    Voice* getVoice() const;            // the current voice
    std::string getCurrentVoiceContent() const;
    Mission* getMissionByID(int id) const;
    std::string getMissionNameByID(int id) const;
    // The mission a voice carries by its ID (voices 28 to 103), or nullptr.
    Mission* getMissionByVoiceID(int voiceID) const;
    static int missionIDOfVoice(int voiceID);
    Mission* getRunningMission() const;
    int getCurrentMissionType() const { return myCurrentMissionType; }
    // Whether the voice at position index + 1 may be drawn now.
    bool isRandomValid(int index) const;
    // Draws any voice and updates the mission state and histories; nullptr only when no
    // voice may be drawn at all.
    Voice* getRandomVoice();
    // Draws a plain voice; the mission state and histories stay as they are.
    Voice* getRandomVoiceExceptTownMenu();

    int getCurrentVoiceID() const { return myCurrentVoiceID; }
    int64_t getMissionTime() const { return myMissionTime; }
    // Set while the last voice drawn by getRandomVoice was a mission voice.
    bool getMissionFlag() const { return myMissionFlag; }
    int getVoiceCount() const { return myVoiceCount; }
    int getMissionCount() const { return myMissionCount; }
    // What the town street restores after a restart from the newest history entry.
    void restoreState(int voiceID, int64_t missionTime, int missionType);

private:
    bool anyValid(bool plainOnly) const;

    RunState& myRun;
    std::unique_ptr<CatalogReader> myDocument;
    std::array<engine::Ptr<Voice>, MAX_VOICES> myVoices;
    int myVoiceCount = 0;
    std::array<engine::Ptr<Mission>, MAX_MISSIONS> myMissions;
    int myMissionCount = 0;
    int myCurrentVoiceID = 0;
    int64_t myMissionTime = 0;  // wall-clock second of the last mission voice drawn
    bool myMissionFlag = false;
    int myCurrentMissionType = 0;
};
