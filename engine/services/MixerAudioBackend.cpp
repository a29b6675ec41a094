/*
 * Plays music and effects through SDL_mixer, which open brings up and the destructor takes down.
 * One piece of music is held at a time with the path it came from, effects are cached by path as
 * chunks, and a map from channel to id lets stopEffect find the channel to halt.
 */
#include "engine/services/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kChannels = 16;

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::info("AudioEngine: no audio device (%s); sounds are off", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::info("AudioEngine: cannot open audio (%s); sounds are off", Mix_GetError());
        // Undoes the steps above in reverse, so a failed open does not leave the audio subsystem
        // initialised.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::~MixerAudioBackend() {
    // At exit the host may have shut SDL down already; then only the decoded data is freed.
    const bool deviceOpen = SDL_WasInit(SDL_INIT_AUDIO) != 0;
    if (deviceOpen) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    if (myMusic)
        Mix_FreeMusic(myMusic);
    for (auto& entry : myChunks) Mix_FreeChunk(entry.second);
    if (deviceOpen) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Mix_Quit();
}

bool MixerAudioBackend::playMusic(const std::string& fullPath, bool loop) {
    // Asking for the loaded path again restarts it without loading. After a failed load myMusic is
    // null and the path empty, so the next call tries afresh.
    if (!myMusic || fullPath != myMusicPath) {
        Mix_HaltMusic();
        if (myMusic)
            Mix_FreeMusic(myMusic);
        myMusicPath.clear();
        // The _RW loader looks at the content to pick the decoder.
        myMusic = Mix_LoadMUS_RW(SDL_RWFromFile(fullPath.c_str(), "rb"), 1);
        if (!myMusic) {
            Log::info("AudioEngine: cannot decode %s (%s)", fullPath.c_str(), Mix_GetError());
            return false;
        }
        myMusicPath = fullPath;
    }
    // Mix_PlayMusic counts plays, so 1 means once; Mix_PlayChannel counts repeats, so there 0
    // means once. -1 loops forever in both.
    if (Mix_PlayMusic(myMusic, loop ? -1 : 1) != 0) {
        Log::info("AudioEngine: cannot play %s (%s)", fullPath.c_str(), Mix_GetError());
        return false;
    }
    return true;
}

void MixerAudioBackend::pauseMusic() {
    Mix_PauseMusic();
}

void MixerAudioBackend::resumeMusic() {
    Mix_ResumeMusic();
}

void MixerAudioBackend::stopMusic(bool release) {
    Mix_HaltMusic();
    if (release && myMusic) {
        Mix_FreeMusic(myMusic);
        myMusic = nullptr;
        myMusicPath.clear();
    }
}

bool MixerAudioBackend::isMusicPlaying() const {
    // SDL_mixer counts paused music as playing, so the pause is tested too.
    return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

// Failures are not cached, so each request for an undecodable file loads and logs again.
Mix_Chunk* MixerAudioBackend::chunkFor(const std::string& fullPath) {
    auto it = myChunks.find(fullPath);
    if (it != myChunks.end())
        return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(fullPath.c_str(), "rb"), 1);
    if (!chunk) {
        Log::info("AudioEngine: cannot decode %s (%s)", fullPath.c_str(), Mix_GetError());
        return nullptr;
    }
    myChunks[fullPath] = chunk;
    return chunk;
}

unsigned int MixerAudioBackend::playEffect(const std::string& fullPath, bool loop, float pitch,
                                           float pan, float gain) {
    (void)pitch;
    Mix_Chunk* chunk = chunkFor(fullPath);
    if (!chunk)
        return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0)
        return 0;  // every channel busy: the effect is dropped, as on phones
    // The volume belongs to the channel, which may have played another effect before, so it is set
    // each time. Gain 0.5 gives 64 of 128.
    Mix_Volume(channel,
               static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    float p = std::clamp(pan, -1.0f, 1.0f);
    // Lowers just the side away from the pan: 0.5 gives left 128 and right 255, while 0 gives 255
    // on both.
    auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - p)));
    auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + p)));
    Mix_SetPanning(channel, left, right);
    unsigned int id = myNextEffectId++;
    // Replaces the id of the channel's previous effect, so stopping that old id cannot halt its
    // successor.
    myChannelIds[channel] = id;
    return id;
}

void MixerAudioBackend::stopEffect(unsigned int id) {
    for (const auto& [channel, channelId] : myChannelIds) {
        if (channelId == id) {
            Mix_HaltChannel(channel);
            return;
        }
    }
}

void MixerAudioBackend::pauseAllEffects() {
    // -1 addresses every channel; music plays outside the channels and goes on.
    Mix_Pause(-1);
}

void MixerAudioBackend::resumeAllEffects() {
    Mix_Resume(-1);
}

void MixerAudioBackend::stopAllEffects() {
    Mix_HaltChannel(-1);
}

}  // namespace engine
