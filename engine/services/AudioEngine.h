#pragma once
// Background music and sound effects. Paths are asset paths (resolved through the search
// paths). A missing or undecodable file plays nothing and logs one line. The back end is the
// recording one until the host chooses the mixer: headless runs and tests play nothing and can
// read what was asked (getRecording()).

#include <memory>
#include <string>

#include "engine/services/AudioBackend.h"

namespace engine {

class RecordingAudioBackend;

class AudioEngine {
public:
    static AudioEngine& getInstance();

    // A fresh recording back end (forgets every call so far).
    void useRecordingBackend();
    // SDL2_mixer; false (logged, recording kept) when there is no audio device.
    bool useMixerBackend();
    // The recording back end in use, or nullptr under the mixer.
    RecordingAudioBackend* getRecording() const { return myRecording; }

    void playBackgroundMusic(const std::string& path, bool loop = true);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic(bool releaseData = false);
    bool isBackgroundMusicPlaying() const;

    // Plays once (or until stopped, with `loop`); returns the effect's id, 0 when nothing plays.
    unsigned int playEffect(const std::string& path, bool loop = false, float pitch = 1.0f,
                            float pan = 0.0f, float gain = 1.0f);
    void stopEffect(unsigned int id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();

private:
    AudioEngine();
    std::string resolve(const std::string& path) const;

    std::unique_ptr<AudioBackend> myBackend;
    RecordingAudioBackend* myRecording = nullptr;  // myBackend when it records
};

}  // namespace engine
