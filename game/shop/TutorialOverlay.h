#pragma once
// The opening, the tutorial pages and the rating dialog, shown over the main scene's screens.
// The main scene owns one for its whole life and forwards to it; the state the screens read
// stays on the scene (`myOpeningState`, `myTutorialShowing`, `myTutorialStep`,
// `myRateShowing`), and this class is the one place that changes it.
//
// None of them is built yet. Until then:
// - `start()` starts every run as after the opening (state 2) without marking it seen, so the
//   first run shows the opening once it exists, and loads the game;
// - `showTutorial` ends each tutorial as soon as it starts, for this run only, so
//   `myTutorialShowing` is false again when it returns; the screens that lock themselves for
//   a tutorial are unlocked (the kitchen and the sweets list read the flag);
// - `showRate` shows nothing and `update` has nothing to remove.

class GameScene;

class TutorialOverlay {
public:
    explicit TutorialOverlay(GameScene& scene) : myScene(scene) {}
    TutorialOverlay(const TutorialOverlay&) = delete;
    TutorialOverlay& operator=(const TutorialOverlay&) = delete;

    // Once, when the scene builds its screens: the opening, or the game at once.
    void start();
    void showTutorial(int step);
    void showRate();
    // Each frame, before the scene's screens update (even before the game is loaded).
    void update(float dt);

private:
    GameScene& myScene;
};
