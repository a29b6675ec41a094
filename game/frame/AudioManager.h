#pragma once
// Music and sound effects behind the player's sound setting (KEY_SOUND, plain store, default
// on). While the setting is off every call except the two setting functions does nothing, so
// turning sound on again does not restart music by itself.

#include <string>

class AudioManager {
public:
    static bool loadSoundSettings();
    // Writes KEY_SOUND and flushes the store.
    static void saveSoundSettings(bool on);

    static void playBGM(const std::string& path);  // looping
    static void playEff(const std::string& path);  // once, pitch 1, pan 0, gain 1
    // The game's two interface sounds: a tap on a button, and a sub-screen opening.
    static void playTapSound();
    static void playOpenSound();
    // Effects first, then the music (which stays loaded).
    static void stopAllSounds();
    static void stopBGM();         // the music only (it stays loaded)
    static void stopAllEffects();  // the effects only
    static void pauseSound();
    static void resumeSound();
};
