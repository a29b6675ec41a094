#pragma once
// The desktop audio back end: SDL2_mixer. Files are decoded by their content, not their name
// (a WAV file called ".mp3" plays). Effects are decoded once and cached by path. SDL_mixer
// has no pitch control, so pitch is accepted and ignored.

#include <map>
#include <memory>
#include <string>

#include "engine/services/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class MixerAudioBackend : public AudioBackend {
public:
    // Opens the audio device; nullptr (logged) when there is none.
    static std::unique_ptr<MixerAudioBackend> open();
    ~MixerAudioBackend() override;

    bool playMusic(const std::string& fullPath, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic(bool release) override;
    bool isMusicPlaying() const override;

    unsigned int playEffect(const std::string& fullPath, bool loop, float pitch, float pan,
                            float gain) override;
    void stopEffect(unsigned int id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;

private:
    MixerAudioBackend() = default;
    Mix_Chunk* chunkFor(const std::string& fullPath);

    Mix_Music* myMusic = nullptr;
    std::string myMusicPath;
    std::map<std::string, Mix_Chunk*> myChunks;
    // Effect id → the channel it plays on; an id whose channel was reused is stale.
    std::map<int, unsigned int> myChannelIds;
    unsigned int myNextEffectId = 1;
};

}  // namespace engine
