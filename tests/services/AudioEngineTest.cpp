/*
 * Runs the audio engine on two back ends: one that records the calls it gets, and one that really
 * decodes and plays through the mixer. The fixture writes its own sound files to a temporary
 * folder and points the file lookup there, so a sound name is resolved to a full path on its way
 * to a back end. The engine, the file lookup and the log are shared by the tests, so the fixture
 * resets or restores them around each one.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/RecordingAudioBackend.h"
#include "services/TempFolder.h"

using engine::AudioEngine;

namespace {

// Appends the lowest bytes of the value, low byte first, as WAV needs on any host. For example
// 44100 is 0xAC44, so four bytes come out as 44 AC 00 00.
void putLE(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A short 16-bit mono PCM WAV tone.
std::string wavBytes(int samples) {
    std::string data;
    // A sawtooth that climbs from 0 to 49 * 600 = 29400 and drops back, so it stays within a
    // signed 16-bit sample. It repeats every 50 samples, which is 441 Hz at this rate.
    for (int i = 0; i < samples; ++i) putLE(data, static_cast<uint32_t>((i % 50) * 600), 2);
    std::string out = "RIFF";
    // Counts all bytes after this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
    // chunk's header, then the samples.
    putLE(out, static_cast<uint32_t>(36 + data.size()), 4);
    out += "WAVEfmt ";
    // Length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2.
    putLE(out, 16, 4);
    putLE(out, 1, 2);      // PCM
    putLE(out, 1, 2);      // mono
    putLE(out, 22050, 4);  // rate
    putLE(out, 44100, 4);  // bytes per second
    // Bytes per sample frame, one channel of 2 bytes; the next field is the bits per sample.
    putLE(out, 2, 2);
    putLE(out, 16, 2);
    out += "data";
    putLE(out, static_cast<uint32_t>(data.size()), 4);
    return out + data;
}

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEchoToStderr(false);
        engine::Log::clearRecent();
        // Must be read before the two setters below replace them.
        mySavedPaths = files().getSearchPaths();
        mySavedRoot = files().getResourceRoot();
        files().setResourceRoot(myAssets.path());
        files().setSearchPaths({"hd"});
        std::filesystem::create_directories(myAssets.file("hd/sounds"));
        // Sound files are named .mp3 whatever they hold; decoding goes by content.
        write("hd/sounds/tone.mp3", wavBytes(44100));
        // At 22050 Hz these 2000 samples last about 0.09 s, while the tone's 44100 last 2 s, long
        // enough to be still playing when a test asks.
        write("hd/sounds/tap.mp3", wavBytes(2000));
        write("hd/sounds/broken.mp3", "this is not a sound file at all");
        write("hd/sounds/empty.mp3", "");
        // Tests index the recorded calls from 0 and one expects none at all, so they rely on
        // starting with an empty record.
        audio().useRecordingBackend();
    }
    void TearDown() override {
        // A test may have left the mixer in use, so the back end is switched before the fixture's
        // members, the sound folder among them, are destroyed.
        audio().useRecordingBackend();
        files().setSearchPaths(mySavedPaths);
        files().setResourceRoot(mySavedRoot);
        engine::Log::setEchoToStderr(true);
    }
    void write(const std::string& name, const std::string& bytes) {
        // The unnamed stream closes at the end of the statement, so the bytes are on file before
        // the engine reads them.
        std::ofstream(myAssets.file(name), std::ios::binary) << bytes;
    }
    static AudioEngine& audio() { return AudioEngine::getInstance(); }
    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }
    // Counts lines, not occurrences: a line holding the fragment twice counts once.
    static size_t logLinesWith(const std::string& fragment) {
        size_t count = 0;
        for (const std::string& line : engine::Log::recent()) {
            if (line.find(fragment) != std::string::npos)
                ++count;
        }
        return count;
    }

    TempFolder myAssets;
    std::vector<std::string> mySavedPaths;
    std::string mySavedRoot;
};

}  // namespace

TEST_F(AudioEngineTest, RecordingBackendRecordsEveryCallInOrder) {
    audio().playBackgroundMusic("sounds/tone.mp3");
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    audio().pauseBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    audio().resumeBackgroundMusic();
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    unsigned int first = audio().playEffect("sounds/tap.mp3", false, 1.5f, -0.5f, 0.25f);
    unsigned int second = audio().playEffect("sounds/tap.mp3");
    // 0 is what a failed playEffect returns, so a real id must be above it.
    EXPECT_GT(first, 0u);
    EXPECT_NE(first, second);
    audio().pauseAllEffects();
    audio().resumeAllEffects();
    audio().stopAllEffects();
    audio().stopBackgroundMusic(true);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());

    const auto& calls = audio().getRecording()->getCalls();
    std::vector<std::string> operations;
    for (const engine::AudioCall& call : calls) operations.push_back(call.operation);
    EXPECT_EQ(operations,
              (std::vector<std::string>{"playMusic", "pauseMusic", "resumeMusic", "playEffect",
                                        "playEffect", "pauseAllEffects", "resumeAllEffects",
                                        "stopAllEffects", "stopMusic"}));
    // The back end gets the resolved path, not the name that was asked for.
    EXPECT_EQ(calls[0].path, myAssets.file("hd/sounds/tone.mp3"));
    // Music loops unless told otherwise, while the effects below default to playing once.
    EXPECT_TRUE(calls[0].loop);
    // These three values are exact in binary, so plain equality holds for them.
    EXPECT_EQ(calls[3].pitch, 1.5f);
    EXPECT_EQ(calls[3].pan, -0.5f);
    EXPECT_EQ(calls[3].gain, 0.25f);
    // Index 3 is the first effect, after the play, pause and resume of the music.
    EXPECT_EQ(calls[3].id, first);
    EXPECT_FALSE(calls[3].loop);
    EXPECT_TRUE(calls[8].release);
}

TEST_F(AudioEngineTest, LoopingEffectsLastUntilStopped) {
    unsigned int loop = audio().playEffect("sounds/tap.mp3", true);
    audio().playEffect("sounds/tap.mp3");
    // The one-shot effect is not counted as active, so the count is 1 and not 2.
    EXPECT_EQ(audio().getRecording()->getActiveEffectCount(), 1u);
    audio().stopEffect(loop);
    EXPECT_EQ(audio().getRecording()->getActiveEffectCount(), 0u);
}

class UnplayableSoundTest : public AudioEngineTest,
                            public ::testing::WithParamInterface<std::tuple<const char*, bool>> {};

// Missing and undecodable files play nothing and log exactly one line per attempt, under
// either back end.
TEST_P(UnplayableSoundTest, PlaysNothingAndLogsOneLine) {
    auto [path, useMixer] = GetParam();
    if (useMixer) {
        // The dummy driver lets the mixer open on a machine without sound hardware. A driver
        // already chosen in the environment is kept.
        if (!std::getenv("SDL_AUDIODRIVER"))
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(audio().useMixerBackend());
    }
    // Anything logged by the set-up or the switch of back end would spoil the exact counts below.
    engine::Log::clearRecent();
    EXPECT_EQ(audio().playEffect(path), 0u);
    EXPECT_EQ(engine::Log::recent().size(), 1u);
    audio().playBackgroundMusic(path);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(engine::Log::recent().size(), 2u);
    // Together with the total of 2, this shows that both lines name the file and that nothing else
    // was logged.
    EXPECT_EQ(logLinesWith(path), 2u);
    // There is no recording to ask while the mixer is in use, since getRecording is then null.
    if (!useMixer) {
        EXPECT_TRUE(audio().getRecording()->getCalls().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnplayableSoundTest,
    ::testing::Combine(::testing::Values("sounds/missing.mp3", "sounds/broken.mp3",
                                         "sounds/empty.mp3"),
                       ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<const char*, bool>>& param) {
        std::string file = std::get<0>(param.param);
        // 11 is the 7 characters of the folder plus the 4 of the extension. "sounds/missing.mp3"
        // has 18 characters, so 7 are taken from index 7, giving "missing".
        std::string stem = file.substr(7, file.size() - 11);  // "sounds/" … ".mp3"
        // toupper is undefined for negative values, which a plain char may hold, hence the cast.
        stem[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(stem[0])));
        return stem + (std::get<1>(param.param) ? "WithMixer" : "WithRecording");
    });

TEST_F(AudioEngineTest, MixerPlaysWavContentWhateverTheFileIsCalled) {
    if (!std::getenv("SDL_AUDIODRIVER"))
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio().useMixerBackend());
    // A null recording confirms that the mixer is really the one in use.
    EXPECT_EQ(audio().getRecording(), nullptr);
    audio().playBackgroundMusic("sounds/tone.mp3");
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    audio().pauseBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    audio().resumeBackgroundMusic();
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    unsigned int id = audio().playEffect("sounds/tap.mp3", true, 1.0f, 0.8f, 0.5f);
    EXPECT_GT(id, 0u);
    // The looping effect still plays here, so the new one must get an id of its own.
    EXPECT_GT(audio().playEffect("sounds/tap.mp3"), id);
    audio().stopEffect(id);
    audio().stopAllEffects();
    audio().stopBackgroundMusic(true);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    // Released music can be started again from its file.
    audio().playBackgroundMusic("sounds/tone.mp3", false);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    // SetUp cleared the log, so this covers the whole test: nothing above may have logged a
    // failure under this name.
    EXPECT_EQ(logLinesWith("AudioEngine"), 0u);
}
