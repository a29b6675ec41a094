#pragma once
// Steps of screen tests through the main scene's opening and tutorial pages: which page shows
// and taps on the next button or on the dark layer, as a player makes them.

#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "shop/GameScene.h"
#include "shop/TutorialOverlay.h"
#include "support/GameHarness.h"

namespace screens {

inline TutorialOverlay& tutorialOverlay() {
    return GameScene::getInstance()->getTutorialOverlay();
}

// The tutorial page on screen (1..20), or 0.
inline int shownTutorialPage() {
    for (int page = 1; page <= TutorialSequences::PAGE_COUNT; ++page) {
        const engine::Sprite* sprite = tutorialOverlay().getPage(page);
        if (sprite && sprite->isEffectivelyVisible()) {
            return page;
        }
    }
    return 0;
}

// Whether the dark layer and the next button are on screen.
inline bool tutorialControlsShown() {
    return tutorialOverlay().getDarkLayer()->isEffectivelyVisible() &&
           tutorialOverlay().getNextButton()->isEffectivelyVisible();
}

// A tap on the next button, then a frame.
inline void tapTutorialNext(ScreenHarness& game) {
    game.tap(tutorialOverlay().getNextButton());
    game.runFrames(1);
}

// A tap on the dark layer near the top left corner, away from the next button and the page,
// over whatever lies beneath; then a frame.
inline void tapDarkLayer(ScreenHarness& game) {
    game.tapAt(engine::Vec2(30.0f, 30.0f));
    game.runFrames(1);
}

// Taps the next button until no page shows (at most `limit` taps); the number of taps.
inline int tapThroughTutorial(ScreenHarness& game, int limit = 4) {
    int taps = 0;
    while (shownTutorialPage() != 0 && taps < limit) {
        tapTutorialNext(game);
        ++taps;
    }
    return taps;
}

}  // namespace screens
