#pragma once
// What the audio engine asks of a sound back end. Paths are full paths of files that exist;
// a back end that cannot decode one returns false (music) or 0 (effects) and logs one line.
// Gains are 0..1, pan −1 (left) .. 1 (right), pitch 1 = unchanged.

#include <string>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual bool playMusic(const std::string& fullPath, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // Stops the music; with `release` the decoded data is freed too.
    virtual void stopMusic(bool release) = 0;
    virtual bool isMusicPlaying() const = 0;

    // Returns an id above 0 for the playing effect, or 0 when nothing plays.
    virtual unsigned int playEffect(const std::string& fullPath, bool loop, float pitch, float pan,
                                    float gain) = 0;
    virtual void stopEffect(unsigned int id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
};

}  // namespace engine
