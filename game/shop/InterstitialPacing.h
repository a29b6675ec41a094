#pragma once
// When the main scene asks for a full-screen ad: on every twelfth footer press of the whole
// game (the count is saved), and half a second after a return to the foreground, at most once
// a run, unless a footer ad has just been shown outside Japan (`justShown`, the main scene's
// `myInterstitialShown`, is then cleared instead).

class Game;

class InterstitialPacing {
public:
    static constexpr int EVERY = 12;  // footer presses per interstitial
    static constexpr float RETURN_DELAY = 0.5f;

    // One footer press: counts it and on every twelfth asks `game` (may be null) for an
    // interstitial, setting `justShown` outside Japan.
    static void countFooterPress(Game* game, bool& justShown);
    // The frame's foreground event.
    void returnedFromBackground() { myReturned = true; }
    // Each frame: the return interstitial once its delay has passed.
    void update(float dt, Game* game, bool& justShown);

private:
    bool myReturned = false;
    float myTimer = 0.0f;  // frame seconds since the return to the foreground
    // Return interstitials shown; the main scene lives for the whole process, so this is the
    // process-wide count that allows at most one per run.
    int myReturnCount = 0;
};
