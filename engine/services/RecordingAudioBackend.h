#pragma once
// The audio back end of headless runs and tests: plays nothing, records every call in order
// and keeps the state a real back end would have (music playing or paused, effect ids). Files
// are checked as a decoder would: one that is not WAV, Ogg, MP3 or FLAC by its content plays
// nothing and logs one line.

#include <string>
#include <vector>

#include "engine/services/AudioBackend.h"

namespace engine {

struct AudioCall {
    std::string operation;  // "playMusic", "pauseMusic", ..., "playEffect", "stopAllEffects"
    std::string path;       // full path, for plays
    bool loop = false;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
    bool release = false;  // stopMusic
    unsigned int id = 0;   // effect id given (playEffect) or asked for (stopEffect)
};

class RecordingAudioBackend : public AudioBackend {
public:
    // Whether `bytes` start like a sound file a decoder would take.
    static bool looksLikeSound(const std::vector<unsigned char>& bytes);

    bool playMusic(const std::string& fullPath, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic(bool release) override;
    bool isMusicPlaying() const override { return myMusicPlaying && !myMusicPaused; }

    unsigned int playEffect(const std::string& fullPath, bool loop, float pitch, float pan,
                            float gain) override;
    void stopEffect(unsigned int id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;

    const std::vector<AudioCall>& getCalls() const { return myCalls; }
    void clearCalls() { myCalls.clear(); }
    const std::string& getMusicPath() const { return myMusicPath; }
    // Effects started and not stopped (looping ones stay until stopped; others end at once).
    size_t getActiveEffectCount() const { return myLoopingEffects.size(); }

private:
    bool decodable(const std::string& fullPath) const;
    void record(const std::string& operation);

    std::vector<AudioCall> myCalls;
    std::string myMusicPath;
    bool myMusicPlaying = false;
    bool myMusicPaused = false;
    unsigned int myNextEffectId = 1;
    std::vector<unsigned int> myLoopingEffects;
};

}  // namespace engine
