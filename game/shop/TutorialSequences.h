#pragma once
// The eight tutorial sequences: which pages each shows, the screen that starts it and whose
// buttons stay locked while it runs, the saved key that marks it seen, and where the next
// button sits under its first page. The overlay (shop/TutorialOverlay) runs them; this file
// only knows them.
//
// Unlocking comes in two kinds: `seen` when the last page was tapped (the key is saved and the
// screen records the tutorial as done), or cut short (the key is not saved: the screen starts
// the sequence again the next time it is used) — either way no button of the screen stays
// locked.

#include <string>
#include <vector>

class GameScene;

struct TutorialSequence {
    int firstPage;
    int lastPage;
    int screen;              // the starting screen's number (GameScene::MENU_*)
    int keyNumber;           // saved as KEY_TUTORIAL_FLAG_<keyNumber> = 1 at the end
    float nextButtonDrop;    // below the first page's bottom edge
    void (*lock)(GameScene& scene);
    void (*unlock)(GameScene& scene, bool seen);
};

class TutorialSequences {
public:
    static constexpr int PAGE_COUNT = 20;

    static const std::vector<TutorialSequence>& all();
    // The sequence that begins at `firstPage`, or nullptr.
    static const TutorialSequence* startingAt(int firstPage);
    // The sequence whose pages hold `page`, or nullptr.
    static const TutorialSequence* holding(int page);
    // "KEY_TUTORIAL_FLAG_<n>" of the sequence.
    static std::string keyOf(const TutorialSequence& sequence);
};
