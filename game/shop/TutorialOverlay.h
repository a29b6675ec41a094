#pragma once
// The opening, the tutorial pages and the rating dialog, shown over the main scene's screens.
// The main scene owns one for its whole life and forwards to it; the state the screens read
// stays on the scene (`myOpeningState`, `myTutorialShowing`, `myTutorialStep`,
// `myRateShowing`, `myDialogShowing`), and this class is the one place that changes it.
//
// The opening and the tutorials share one pair of controls, children of the scene: a dark
// layer over the whole visible area and a next button; a tap on either advances whatever
// shows. While a page shows the dark layer takes every touch that is not on the next button,
// so nothing of the screens or the footer beneath reacts.
//
// A sequence (shop/TutorialSequences) locks its starting screen from its first page until its
// last page is tapped, which saves its key. A sequence cut short (the game goes to the
// background, or a screen asks for a second one while one runs) saves nothing and unlocks
// its screen, so the screen starts it again the next time it is used.

#include <array>
#include <memory>

#include "shop/TutorialSequences.h"

namespace engine {
class MenuItemImage;
class Ref;
class Sprite;
}  // namespace engine

class GameScene;
class RateDialog;

class TutorialOverlay {
public:
    static constexpr int OPENING_UNSEEN = 0;
    static constexpr int OPENING_SECOND_PAGE = 1;
    static constexpr int OPENING_DONE = 2;

    explicit TutorialOverlay(GameScene& scene);
    ~TutorialOverlay();
    TutorialOverlay(const TutorialOverlay&) = delete;
    TutorialOverlay& operator=(const TutorialOverlay&) = delete;

    // Once, when the scene builds its screens: the controls and the pages, then the opening
    // on the first run or the game at once.
    void start();
    // The first run's two-page story over the town.
    void initOpening();
    // Starts the sequence whose first page is `firstPage`; any other page number is refused.
    void showTutorial(int firstPage);
    // Clears `myTutorialShowing`; a page still showing is taken down as a sequence cut short.
    void turnTutorialOff();
    // Takes the running sequence down without saving its key and unlocks its screen.
    void cutShort();
    // The tap on the dark layer or the next button.
    void openingNextBtnCallback(engine::Ref* sender);
    // The rating question, once, when the ad manager allows dialogs.
    void showRate();
    // Each frame, before the scene's screens update (even before the game is loaded).
    void update(float dt);

    engine::MenuItemImage* getDarkLayer() const { return myDarkLayer; }
    engine::MenuItemImage* getNextButton() const { return myNextButton; }
    // Page 1..20, or nullptr.
    engine::Sprite* getPage(int page) const;
    RateDialog* getRateDialog() const { return myRateDialog.get(); }

private:
    void createControls();
    void createOpeningImages();
    void showPage(int page, bool shown);
    void nextTutorialPage();
    void endSequence(const TutorialSequence& sequence, bool seen);
    void endOpening();
    void setControlsVisible(bool visible);

    GameScene& myScene;
    engine::MenuItemImage* myDarkLayer = nullptr;   // retained by the scene
    engine::MenuItemImage* myNextButton = nullptr;  // retained by the scene
    std::array<engine::Sprite*, TutorialSequences::PAGE_COUNT> myPages = {};
    // The opening's two backgrounds and two texts; removed when the opening ends.
    std::array<engine::Sprite*, 4> myOpeningImages = {};
    std::unique_ptr<RateDialog> myRateDialog;
};
