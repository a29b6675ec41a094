/*
 * Stands in for a sound device by turning calls into entries of a list and a few state flags.
 * Plays first pass a check of the file's leading bytes, and a refused one returns early, leaving
 * no entry and no change of state. Calls that carry details build their own entry, the others go
 * through record(), and looping effects are tracked by id until they are stopped.
 */
#include "engine/services/RecordingAudioBackend.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "engine/base/Log.h"

namespace engine {
namespace {

// The size test comes first so that memcmp cannot run past a short file; "WAVE" at offset 8 needs
// at least 12 bytes.
bool startsWith(const std::vector<unsigned char>& bytes, const char* magic, size_t offset = 0) {
    size_t length = std::strlen(magic);
    return bytes.size() >= offset + length &&
           std::memcmp(bytes.data() + offset, magic, length) == 0;
}

}  // namespace

// In the MPEG case, FF FB passes (FB & 06 = 02), while FF F9 fails (F9 & 06 = 00).
bool RecordingAudioBackend::looksLikeSound(const std::vector<unsigned char>& bytes) {
    if (startsWith(bytes, "RIFF") && startsWith(bytes, "WAVE", 8))
        return true;
    if (startsWith(bytes, "OggS") || startsWith(bytes, "fLaC") || startsWith(bytes, "ID3")) {
        return true;
    }
    // An MPEG audio frame header: 11 set sync bits, then a valid layer.
    return bytes.size() >= 2 && bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0 &&
           (bytes[1] & 0x06) != 0;
}

bool RecordingAudioBackend::decodable(const std::string& fullPath) const {
    std::ifstream in(fullPath, std::ios::binary);
    std::vector<unsigned char> head(16, 0);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    // Cut to what was really read, nothing for a missing file, so that the padding zeros do not
    // count as content.
    head.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    if (looksLikeSound(head))
        return true;
    Log::info("AudioEngine: cannot decode %s", fullPath.c_str());
    return false;
}

void RecordingAudioBackend::record(const std::string& operation) {
    AudioCall call;
    call.operation = operation;
    myCalls.push_back(call);
}

bool RecordingAudioBackend::playMusic(const std::string& fullPath, bool loop) {
    if (!decodable(fullPath))
        return false;
    AudioCall call;
    call.operation = "playMusic";
    call.path = fullPath;
    call.loop = loop;
    myCalls.push_back(call);
    myMusicPath = fullPath;
    myMusicPlaying = true;
    myMusicPaused = false;
    return true;
}

void RecordingAudioBackend::pauseMusic() {
    record("pauseMusic");
    // Paused is set only while music plays, although the call is recorded either way.
    if (myMusicPlaying)
        myMusicPaused = true;
}

void RecordingAudioBackend::resumeMusic() {
    record("resumeMusic");
    myMusicPaused = false;
}

void RecordingAudioBackend::stopMusic(bool release) {
    AudioCall call;
    call.operation = "stopMusic";
    call.release = release;
    myCalls.push_back(call);
    myMusicPlaying = false;
    myMusicPaused = false;
    // Without release the path stays readable after the stop.
    if (release)
        myMusicPath.clear();
}

unsigned int RecordingAudioBackend::playEffect(const std::string& fullPath, bool loop, float pitch,
                                               float pan, float gain) {
    if (!decodable(fullPath))
        return 0;
    AudioCall call;
    call.operation = "playEffect";
    call.path = fullPath;
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    // Ids start at 1, so 0 can mean that nothing was played.
    call.id = myNextEffectId++;
    myCalls.push_back(call);
    if (loop)
        myLoopingEffects.push_back(call.id);
    return call.id;
}

void RecordingAudioBackend::stopEffect(unsigned int id) {
    AudioCall call;
    call.operation = "stopEffect";
    call.id = id;
    myCalls.push_back(call);
    // An unknown id, or that of a one-shot effect, removes nothing.
    myLoopingEffects.erase(std::remove(myLoopingEffects.begin(), myLoopingEffects.end(), id),
                           myLoopingEffects.end());
}

void RecordingAudioBackend::pauseAllEffects() {
    record("pauseAllEffects");
}

void RecordingAudioBackend::resumeAllEffects() {
    record("resumeAllEffects");
}

void RecordingAudioBackend::stopAllEffects() {
    record("stopAllEffects");
    myLoopingEffects.clear();
}

}  // namespace engine
