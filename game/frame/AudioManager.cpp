/*
 * Passes playback calls to the audio engine only while the stored sound setting is on. The setting
 * is read again on each call, so a change takes effect from the next one. Stopping and pausing are
 * gated like playing, so a caller that turns sound off must stop what is playing before it saves
 * false.
 */
#include "frame/AudioManager.h"

#include "engine/services/AudioEngine.h"
#include "engine/services/UserDefault.h"

namespace {

const char* const KEY_SOUND = "KEY_SOUND";
const char* const TAP_SOUND = "sounds/S081-1308.mp3";
const char* const OPEN_SOUND = "sounds/S121-1108.mp3";

}  // namespace

bool AudioManager::loadSoundSettings() {
    return engine::UserDefault::getInstance().getBoolForKey(KEY_SOUND, true);
}

// Only stores the choice; it neither starts nor stops any sound. Inside a frame's batch the flush
// is committed when the batch ends.
void AudioManager::saveSoundSettings(bool on) {
    engine::UserDefault& store = engine::UserDefault::getInstance();
    store.setBoolForKey(KEY_SOUND, on);
    store.flush();
}

void AudioManager::playBGM(const std::string& path) {
    if (loadSoundSettings()) {
        engine::AudioEngine::getInstance().playBackgroundMusic(path, true);
    }
}

void AudioManager::playEff(const std::string& path) {
    if (loadSoundSettings()) {
        engine::AudioEngine::getInstance().playEffect(path, false, 1.0f, 0.0f, 1.0f);
    }
}

void AudioManager::playTapSound() {
    // Goes through playEff, so the sound setting is checked there and not here.
    playEff(TAP_SOUND);
}

void AudioManager::playOpenSound() {
    playEff(OPEN_SOUND);
}

void AudioManager::stopAllSounds() {
    if (loadSoundSettings()) {
        engine::AudioEngine& audio = engine::AudioEngine::getInstance();
        audio.stopAllEffects();
        audio.stopBackgroundMusic(false);
    }
}

// Leaves running effects alone; stopAllSounds ends both.
void AudioManager::stopBGM() {
    if (loadSoundSettings()) {
        engine::AudioEngine::getInstance().stopBackgroundMusic(false);
    }
}

void AudioManager::stopAllEffects() {
    if (loadSoundSettings()) {
        engine::AudioEngine::getInstance().stopAllEffects();
    }
}

void AudioManager::pauseSound() {
    if (loadSoundSettings()) {
        engine::AudioEngine& audio = engine::AudioEngine::getInstance();
        audio.pauseAllEffects();
        audio.pauseBackgroundMusic();
    }
}

void AudioManager::resumeSound() {
    if (loadSoundSettings()) {
        engine::AudioEngine& audio = engine::AudioEngine::getInstance();
        audio.resumeAllEffects();
        audio.resumeBackgroundMusic();
    }
}
