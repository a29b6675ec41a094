/*
 * Checks which calls AudioManager passes on to the audio engine. The fixture switches the engine
 * to a recording backend, which keeps each call with its operation, path and playback values.
 * Whether a call gets that far depends on the stored sound setting, which the tests change through
 * saveSoundSettings() and the last one reads directly from UserDefault.
 */
#include "frame/AudioManager.h"

#include <gtest/gtest.h>

#include "FrameTestSupport.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/RecordingAudioBackend.h"
#include "engine/services/UserDefault.h"

namespace {

class AudioManagerTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // The length is given because the header contains zero bytes; without it the string would
        // end after five characters.
        writeFile("sounds/S081-1308.mp3", std::string("RIFF\x24\0\0\0WAVEfmt ", 16));
        writeFile("sounds/S121-1108.mp3", std::string("RIFF\x24\0\0\0WAVEfmt ", 16));
        writeFile("sounds/bgm.mp3", std::string("RIFF\x24\0\0\0WAVEfmt ", 16));
        engine::AudioEngine::getInstance().useRecordingBackend();
    }
    std::vector<std::string> operations() {
        std::vector<std::string> names;
        for (const engine::AudioCall& call :
             engine::AudioEngine::getInstance().getRecording()->getCalls()) {
            names.push_back(call.operation);
        }
        return names;
    }
    void everyCall() {
        AudioManager::playBGM("sounds/bgm.mp3");
        AudioManager::playEff("sounds/S081-1308.mp3");
        AudioManager::pauseSound();
        AudioManager::resumeSound();
        AudioManager::stopAllSounds();
    }
};

TEST_F(AudioManagerTest, SoundIsOnByDefaultAndEveryCallReachesTheEngine) {
    EXPECT_TRUE(AudioManager::loadSoundSettings());
    everyCall();
    // Five calls give eight operations: pause, resume and stop each act on the effects first and
    // then on the music.
    EXPECT_EQ(operations(), (std::vector<std::string>{
                                "playMusic", "playEffect", "pauseAllEffects", "pauseMusic",
                                "resumeAllEffects", "resumeMusic", "stopAllEffects", "stopMusic"}));
    const auto& calls = engine::AudioEngine::getInstance().getRecording()->getCalls();
    EXPECT_TRUE(calls[0].loop);
    EXPECT_FALSE(calls[1].loop);
    EXPECT_EQ(calls[1].pitch, 1.0f);
    EXPECT_EQ(calls[1].pan, 0.0f);
    EXPECT_EQ(calls[1].gain, 1.0f);
    // The last call is stopMusic, and it must not ask for the music to be released.
    EXPECT_FALSE(calls.back().release);
}

TEST_F(AudioManagerTest, TheTapAndOpenSoundsPlayTheirFilesOnceAndFollowTheSetting) {
    AudioManager::playTapSound();
    AudioManager::playOpenSound();
    const auto& calls = engine::AudioEngine::getInstance().getRecording()->getCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].operation, "playEffect");
    EXPECT_NE(calls[0].path.find("sounds/S081-1308.mp3"), std::string::npos) << calls[0].path;
    EXPECT_FALSE(calls[0].loop);
    EXPECT_NE(calls[1].path.find("sounds/S121-1108.mp3"), std::string::npos) << calls[1].path;
    AudioManager::saveSoundSettings(false);
    AudioManager::playTapSound();
    AudioManager::playOpenSound();
    // Still the two calls from before the setting was turned off, so the muted sounds added
    // nothing.
    EXPECT_EQ(operations().size(), 2u);
}

TEST_F(AudioManagerTest, SoundOffSilencesEveryCall) {
    AudioManager::saveSoundSettings(false);
    EXPECT_FALSE(AudioManager::loadSoundSettings());
    // Pausing, resuming and stopping are held back too, not just playing.
    everyCall();
    EXPECT_TRUE(operations().empty());
}

TEST_F(AudioManagerTest, TurningSoundOnAgainStartsNothingByItself) {
    AudioManager::saveSoundSettings(false);
    AudioManager::saveSoundSettings(true);
    // Saving the setting makes no engine call; sound returns with the next play call.
    EXPECT_TRUE(operations().empty());
    AudioManager::playEff("sounds/S081-1308.mp3");
    EXPECT_EQ(operations(), std::vector<std::string>{"playEffect"});
}

TEST_F(AudioManagerTest, TheSettingIsAPlainCommittedKey) {
    AudioManager::saveSoundSettings(false);
    EXPECT_FALSE(engine::UserDefault::getInstance().hasPendingWrites());
    // The default is true, so this fails if the key was not written at all.
    EXPECT_FALSE(engine::UserDefault::getInstance().getBoolForKey("KEY_SOUND", true));
    EXPECT_EQ(engine::UserDefault::getInstance().getStringForKey("KEY_SOUND_SHA1", "none"), "none");
}

}  // namespace
