#pragma once

#include <string>
#include <vector>

// Synthesised sounds, written as 16-bit mono PCM WAV data (22,050 Hz) whatever the file name's
// extension says: the audio backend decodes by content.
//
// Effects are named voices ("tap", "coin", ...). Tunes come from assets/art/tunes.txt, one per
// line:  NAME BPM | MELODY | BASS  with notes such as "C5:2" (name, octave, length in eighths;
// "R:2" is a rest). A tune is rendered loop-ready: it ends where it starts.
class SoundSynth {
public:
    bool loadTunes(const std::string& path, std::string& error);
    // Writes the voice or tune `name`; false when no such sound is known or writing fails.
    bool write(const std::string& path, const std::string& name) const;

private:
    struct Tune {
        std::string myName;
        double myBpm = 100.0;
        std::string myMelody;
        std::string myBass;
    };
    std::vector<float> renderTune(const Tune& tune) const;
    static std::vector<float> renderVoice(const std::string& name);

    std::vector<Tune> myTunes;
};
