/*
 * Renders sounds as float samples and saves them as WAV data. loadTunes fills the tune list, and
 * write looks a name up there first, then among the built-in voices, so a tune hides a voice of
 * the same name. Voices are layered from addTone and addNoise; tunes go through renderLine for
 * melody and bass. These helpers add into a buffer passed to them and grow it as needed, and
 * writeWav scales the sum at the end, so gains matter only relative to each other within one
 * sound.
 */
#include "SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>

namespace {

constexpr int kRate = 22050;

// Rises linearly to 1 over the attack, then decays to exp(-4), about 0.018, at the full length.
// With an attack of zero the rising branch is never taken, so nothing is divided by zero.
double envelope(double t, double attack, double length) {
    if (t < 0.0 || t > length) {
        return 0.0;
    }
    if (t < attack) {
        return t / attack;
    }
    return std::exp(-4.0 * (t - attack) / std::max(0.001, length - attack));
}

// A soft bell-like tone: sine with a little second and third harmonic.
double bell(double f, double t) {
    const double p = 2.0 * M_PI * f * t;
    return std::sin(p) + 0.3 * std::sin(2.0 * p) * std::exp(-6.0 * t) + 0.12 * std::sin(3.0 * p);
}

// Glides from f0 to f1 over the length. The phase is summed sample by sample instead of being
// computed from f * t, so the wave stays continuous while its frequency changes. A tone of 0.5 s
// starting at 0 covers 11025 samples.
void addTone(std::vector<float>& out, double start, double length, double f0, double f1,
             double gain, double attack = 0.005) {
    const size_t first = static_cast<size_t>(start * kRate);
    const size_t count = static_cast<size_t>(length * kRate);
    if (out.size() < first + count) {
        out.resize(first + count, 0.0f);
    }
    double phase = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = f0 + (f1 - f0) * (t / length);
        phase += 2.0 * M_PI * f / kRate;
        const double v = std::sin(phase) + 0.25 * std::sin(2.0 * phase);
        out[first + i] += static_cast<float>(gain * envelope(t, attack, length) * v);
    }
}

void addNoise(std::vector<float>& out, double start, double length, double gain, uint32_t seed) {
    const size_t first = static_cast<size_t>(start * kRate);
    const size_t count = static_cast<size_t>(length * kRate);
    if (out.size() < first + count) {
        out.resize(first + count, 0.0f);
    }
    uint32_t state = seed;
    double low = 0.0;
    for (size_t i = 0; i < count; ++i) {
        // A linear congruential generator gives the same noise for the same seed. Its upper 24
        // bits map to -1 up to just under 1, and low softens the hiss by moving a quarter of the
        // way to each new value.
        state = state * 1664525u + 1013904223u;
        const double n = static_cast<double>(state >> 8) / 8388608.0 - 1.0;
        low += 0.25 * (n - low);
        const double t = static_cast<double>(i) / kRate;
        out[first + i] += static_cast<float>(gain * low * envelope(t, 0.01, length));
    }
}

// Turns a name into hertz by equal temperament from A4: octave 4 and index 9 give 12 * 5 + 9 = 69,
// hence 440. Without a digit the octave is 4. Unknown letters such as R give 0, which renderLine
// takes as a rest.
double noteFrequency(const std::string& note) {
    static const char* names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    std::string letters;
    size_t i = 0;
    while (i < note.size() && !(note[i] >= '0' && note[i] <= '9')) {
        letters += note[i++];
    }
    const int octave = i < note.size() ? note[i] - '0' : 4;
    for (int k = 0; k < 12; ++k) {
        if (letters == names[k]) {
            const int midi = 12 * (octave + 1) + k;
            return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
        }
    }
    return 0.0;
}

// Renders a line of notes; returns its length in seconds.
double renderLine(std::vector<float>& out, const std::string& line, double eighth, double gain,
                  bool soft) {
    std::stringstream ss(line);
    std::string token;
    double t = 0.0;
    while (ss >> token) {
        const size_t colon = token.find(':');
        const std::string name = token.substr(0, colon);
        // A token without a colon lasts one eighth; after a colon there must be a number, as
        // std::stod throws otherwise.
        const double len = colon == std::string::npos ? 1.0 : std::stod(token.substr(colon + 1));
        const double f = noteFrequency(name);
        // A rest moves the time on without growing the buffer, so the returned length can be
        // longer than the samples written.
        if (f > 0.0) {
            const double dur = len * eighth;
            const size_t first = static_cast<size_t>(t * kRate);
            const size_t count = static_cast<size_t>(dur * kRate);
            if (out.size() < first + count) {
                out.resize(first + count, 0.0f);
            }
            for (size_t i = 0; i < count; ++i) {
                const double tt = static_cast<double>(i) / kRate;
                const double env =
                    soft ? std::min(1.0, tt / 0.02) * std::min(1.0, (dur - tt) / 0.05)
                         : envelope(tt, 0.008, dur * 1.4) * std::min(1.0, (dur - tt) / 0.02);
                out[first + i] += static_cast<float>(gain * env * bell(f, tt));
            }
        }
        t += len * eighth;
    }
    return t;
}

bool writeWav(const std::string& path, const std::vector<float>& samples) {
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        return false;
    }
    // Integers go out in the machine's own byte order, so the WAV header relies on a little-endian
    // machine.
    auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    float peak = 0.0f;
    for (float s : samples) {
        peak = std::max(peak, std::fabs(s));
    }
    // The loudest sample lands at 0.8 of full scale, about 26214, whatever the gains summed to; a
    // silent buffer gets scale 0 instead of a division by zero.
    const float scale = peak > 0.0f ? 0.8f / peak : 0.0f;
    // The last 5 ms fade to silence, so neither an effect's end nor a tune's loop point clicks.
    const size_t fade = std::min<size_t>(samples.size(), kRate / 200);
    for (size_t i = 0; i < samples.size(); ++i) {
        const size_t left = samples.size() - i;
        const float tail = left < fade ? static_cast<float>(left) / static_cast<float>(fade) : 1.0f;
        u16(static_cast<uint16_t>(
            static_cast<int16_t>(std::lround(samples[i] * scale * tail * 32767.0f))));
    }
    return static_cast<bool>(out);
}

}  // namespace

// Adds to the tunes already loaded. write takes the first match, so a later tune with a duplicate
// name is not reached.
bool SoundSynth::loadTunes(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::stringstream ss(line);
        std::string head;
        std::string melody;
        std::string bass;
        std::getline(ss, head, '|');
        std::getline(ss, melody, '|');
        std::getline(ss, bass, '|');
        Tune tune;
        std::stringstream hs(head);
        hs >> tune.myName >> tune.myBpm;
        tune.myMelody = melody;
        tune.myBass = bass;
        myTunes.push_back(tune);
    }
    return true;
}

std::vector<float> SoundSynth::renderTune(const Tune& tune) const {
    // A beat is a quarter note, so an eighth lasts half of 60 / BPM: 0.25 s at 120.
    const double eighth = 30.0 / tune.myBpm;
    std::vector<float> out;
    const double a = renderLine(out, tune.myMelody, eighth, 0.5, false);
    std::vector<float> bass;
    const double b = renderLine(bass, tune.myBass, eighth, 0.35, true);
    // The bass line repeats under the melody so both end together at the loop point.
    const size_t total = static_cast<size_t>(std::max(a, b) * kRate);
    out.resize(total, 0.0f);
    // A bass of rests alone leaves an empty buffer, which would make the modulus divide by zero.
    if (!bass.empty()) {
        for (size_t i = 0; i < total; ++i) {
            out[i] += bass[i % bass.size()];
        }
    }
    return out;
}

// An unknown name falls through the chain with an empty buffer, which write reports as false.
// Overlapping start times layer the tones: in "success" four notes start 0.1 s apart and the last
// rings for 0.7 s.
std::vector<float> SoundSynth::renderVoice(const std::string& name) {
    std::vector<float> out;
    if (name == "tap") {
        addTone(out, 0.0, 0.07, 1400.0, 1800.0, 0.6);
    } else if (name == "open") {
        addTone(out, 0.0, 0.16, 500.0, 1300.0, 0.5, 0.02);
        addTone(out, 0.08, 0.14, 900.0, 1700.0, 0.3, 0.02);
    } else if (name == "select") {
        addTone(out, 0.0, 0.12, 880.0, 880.0, 0.5);
        addTone(out, 0.05, 0.14, 1320.0, 1320.0, 0.35);
    } else if (name == "fail") {
        addTone(out, 0.0, 0.3, 420.0, 300.0, 0.5, 0.01);
        addTone(out, 0.3, 0.5, 330.0, 200.0, 0.5, 0.01);
    } else if (name == "success") {
        const double notes[] = {523.25, 659.25, 783.99, 1046.5};
        for (int i = 0; i < 4; ++i) {
            addTone(out, 0.1 * i, i == 3 ? 0.7 : 0.18, notes[i], notes[i], 0.5);
        }
        addTone(out, 0.3, 0.7, 1318.5, 1318.5, 0.25);
    } else if (name == "animal") {
        addTone(out, 0.0, 0.45, 180.0, 140.0, 0.6, 0.06);
        addTone(out, 0.0, 0.45, 362.0, 280.0, 0.2, 0.06);
        addTone(out, 0.5, 0.06, 1200.0, 900.0, 0.3);
        addTone(out, 0.6, 0.06, 1250.0, 950.0, 0.3);
    } else if (name == "harvest") {
        addTone(out, 0.0, 0.08, 300.0, 900.0, 0.6);
        addTone(out, 0.09, 0.15, 1046.5, 1046.5, 0.4);
        addNoise(out, 0.0, 0.12, 0.3, 7u);
    } else if (name == "cook") {
        addNoise(out, 0.0, 0.9, 0.6, 11u);
        for (int i = 0; i < 6; ++i) {
            addTone(out, 0.12 * i, 0.08, 500.0 + 90.0 * (i % 3), 900.0, 0.25);
        }
    } else if (name == "mission") {
        addTone(out, 0.0, 0.5, 1568.0, 1568.0, 0.45);
        addTone(out, 0.15, 0.6, 2093.0, 2093.0, 0.35);
    } else if (name == "coin") {
        addTone(out, 0.0, 0.08, 1975.5, 1975.5, 0.5);
        addTone(out, 0.08, 0.4, 2637.0, 2637.0, 0.5);
    }
    return out;
}

bool SoundSynth::write(const std::string& path, const std::string& name) const {
    for (const Tune& tune : myTunes) {
        if (tune.myName == name) {
            return writeWav(path, renderTune(tune));
        }
    }
    const std::vector<float> samples = renderVoice(name);
    if (samples.empty()) {
        return false;
    }
    return writeWav(path, samples);
}
