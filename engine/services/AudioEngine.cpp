/*
 * Forwards music and effect requests to one back end at a time, after turning asset paths into
 * full ones. A path that resolves to nothing stops here and is logged. Construction installs the
 * recording back end, so the forwarding methods always have one and need no null check.
 */
#include "engine/services/AudioEngine.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/services/MixerAudioBackend.h"
#include "engine/services/RecordingAudioBackend.h"

namespace engine {

AudioEngine& AudioEngine::getInstance() {
    static AudioEngine instance;
    return instance;
}

AudioEngine::AudioEngine() {
    useRecordingBackend();
}

// Takes a raw pointer of the concrete type before ownership moves to myBackend as the base type.
// The assignment destroys the old back end, so pointers got earlier from getRecording() dangle
// afterwards.
void AudioEngine::useRecordingBackend() {
    auto recording = std::make_unique<RecordingAudioBackend>();
    myRecording = recording.get();
    myBackend = std::move(recording);
}

bool AudioEngine::useMixerBackend() {
    // Opened before anything is replaced, so a failure leaves the current back end and its
    // recorded calls in place.
    std::unique_ptr<MixerAudioBackend> mixer = MixerAudioBackend::open();
    if (!mixer)
        return false;
    myBackend = std::move(mixer);
    myRecording = nullptr;
    return true;
}

std::string AudioEngine::resolve(const std::string& path) const {
    std::string full = FileUtils::getInstance().fullPathForFilename(path);
    if (full.empty())
        Log::info("AudioEngine: no sound file %s", path.c_str());
    return full;
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    std::string full = resolve(path);
    if (!full.empty())
        myBackend->playMusic(full, loop);
}

void AudioEngine::pauseBackgroundMusic() {
    myBackend->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    myBackend->resumeMusic();
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    myBackend->stopMusic(releaseData);
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    return myBackend->isMusicPlaying();
}

unsigned int AudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                     float gain) {
    std::string full = resolve(path);
    return full.empty() ? 0 : myBackend->playEffect(full, loop, pitch, pan, gain);
}

void AudioEngine::stopEffect(unsigned int id) {
    myBackend->stopEffect(id);
}

void AudioEngine::pauseAllEffects() {
    myBackend->pauseAllEffects();
}

void AudioEngine::resumeAllEffects() {
    myBackend->resumeAllEffects();
}

void AudioEngine::stopAllEffects() {
    myBackend->stopAllEffects();
}

}  // namespace engine
