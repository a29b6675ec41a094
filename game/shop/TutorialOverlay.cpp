/*
 * Runs the first-run story and then the tutorial pages on top of the scene, moved forward by one
 * tap handler that the dark layer and the next button share. start must come first, as it builds
 * the controls and pages that the rest shows and hides; it then either plays the two-page story or
 * loads the game at once. Later, showTutorial locks a screen and shows a page, taps step through
 * the sequence's range, and endSequence releases the screen.
 */
#include "shop/TutorialOverlay.h"

#include "engine/base/Log.h"
#include "engine/core/Menu.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "frame/AudioManager.h"
#include "frame/DataManager.h"
#include "frame/Util.h"
#include "shop/DarkCover.h"
#include "shop/GameScene.h"
#include "shop/LocalizedImageName.h"
#include "shop/RateDialog.h"
#include "shop/ShopKeys.h"

namespace {

constexpr const char* OPENING_MUSIC = "sounds/102-09.mp3";

// The dark layer lies between the opening's backgrounds and its texts, so it dims the pictures but
// leaves the words at full brightness.
constexpr int OPENING_BACKGROUND_Z = Util::LAYER_UI + 3000;
constexpr int DARK_LAYER_Z = Util::LAYER_UI + 3001;
// Above the pages and the opening's texts, which it overlaps (pages and texts are opaque
// cards); below the rating dialog.
constexpr int NEXT_BUTTON_Z = Util::LAYER_UI + 3206;
constexpr int OPENING_TEXT_Z = Util::LAYER_UI + 3002;
constexpr int PAGE_Z = Util::LAYER_UI + 3205;
constexpr uint8_t DARK_LAYER_OPACITY = 180;
constexpr float NEXT_BUTTON_START_DROP = 200.0f;  // below the centre until first placed
constexpr float OPENING_NEXT_GAP = 50.0f;

enum OpeningImage { FIRST_BACKGROUND, FIRST_TEXT, SECOND_BACKGROUND, SECOND_TEXT };

// Holds for an unscaled sprite anchored at its middle: at y 320 with a height of 400 the edge is
// at 120. The bottom-anchored backgrounds must not be passed here.
float bottomOf(const engine::Sprite* sprite) {
    return sprite->getPositionY() - sprite->getContentSize().height / 2;
}

}  // namespace

TutorialOverlay::TutorialOverlay(GameScene& scene)
    : myScene(scene), myRateDialog(std::make_unique<RateDialog>(scene)) {}

TutorialOverlay::~TutorialOverlay() = default;

void TutorialOverlay::start() {
    // Comes before the flag is read because both ways on need the controls: the opening shows them
    // at once, and a loaded game may call showTutorial, which uses them unchecked.
    createControls();
    if (DataManager::getInstance()->loadData(ShopKeys::OPENING_FLAG, 0) != 0) {
        myScene.myOpeningState = OPENING_DONE;
        myScene.loadGameAfterOpening();
        return;
    }
    initOpening();
    AudioManager::stopAllSounds();
    AudioManager::playBGM(OPENING_MUSIC);
}

void TutorialOverlay::createControls() {
    auto advance = [this](engine::Ref* sender) { openingNextBtnCallback(sender); };
    myDarkLayer = DarkCover::addTo(&myScene, DARK_LAYER_Z, DARK_LAYER_OPACITY, advance);
    myDarkLayer->setVisible(false);

    const std::string next = LocalizedImageName::of("11_Tutorial/btn_next.png");
    myNextButton = engine::MenuItemImage::create(next, next, advance);
    myNextButton->setPosition(Util::POINT_CENTER.x,
                              Util::POINT_CENTER.y - NEXT_BUTTON_START_DROP);
    myNextButton->setVisible(false);
    engine::Menu* menu = engine::Menu::create(myNextButton);
    menu->setPosition(engine::Vec2::ZERO);
    myScene.addChild(menu, NEXT_BUTTON_Z);

    // The pages are made once and stay hidden in the scene; page 7 loads tx_tu_07.png and lands at
    // index 6.
    for (int page = 1; page <= TutorialSequences::PAGE_COUNT; ++page) {
        engine::Sprite* sprite = engine::Sprite::create(LocalizedImageName::of(
            DataManager::formatString("11_Tutorial/tx_tu_%02d.png", page)));
        sprite->setPosition(Util::POINT_CENTER);
        sprite->setVisible(false);
        myScene.addChild(sprite, PAGE_Z);
        myPages[static_cast<size_t>(page - 1)] = sprite;
    }
}

void TutorialOverlay::createOpeningImages() {
    for (const OpeningImage background : {FIRST_BACKGROUND, SECOND_BACKGROUND}) {
        engine::Sprite* sprite = engine::Sprite::create(
            background == FIRST_BACKGROUND ? "6_Store/bg_town.png" : "10_Opening/bg_op_02.jpg");
        sprite->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        sprite->setPosition(Util::POINT_CENTER.x, 0.0f);
        myScene.addChild(sprite, OPENING_BACKGROUND_Z);
        myOpeningImages[background] = sprite;
    }
    for (const OpeningImage text : {FIRST_TEXT, SECOND_TEXT}) {
        engine::Sprite* sprite = engine::Sprite::create(LocalizedImageName::of(
            text == FIRST_TEXT ? "10_Opening/tx_op_01.png" : "10_Opening/tx_op_02.png"));
        sprite->setPosition(Util::POINT_CENTER);
        myScene.addChild(sprite, OPENING_TEXT_Z);
        myOpeningImages[text] = sprite;
    }
}

void TutorialOverlay::initOpening() {
    myScene.myOpeningState = OPENING_UNSEEN;
    createOpeningImages();
    myOpeningImages[SECOND_BACKGROUND]->setVisible(false);
    myOpeningImages[SECOND_TEXT]->setVisible(false);
    setControlsVisible(true);
    myNextButton->setPosition(Util::POINT_CENTER.x,
                              bottomOf(myOpeningImages[FIRST_TEXT]) + OPENING_NEXT_GAP);
}

void TutorialOverlay::setControlsVisible(bool visible) {
    myDarkLayer->setVisible(visible);
    myNextButton->setVisible(visible);
}

engine::Sprite* TutorialOverlay::getPage(int page) const {
    // Page numbers start at 1, so 0 and 21 give nullptr, which showPage passes over.
    if (page < 1 || page > TutorialSequences::PAGE_COUNT) {
        return nullptr;
    }
    return myPages[static_cast<size_t>(page - 1)];
}

void TutorialOverlay::showPage(int page, bool shown) {
    if (engine::Sprite* sprite = getPage(page)) {
        sprite->setVisible(shown);
    }
}

void TutorialOverlay::showTutorial(int firstPage) {
    const TutorialSequence* sequence = TutorialSequences::startingAt(firstPage);
    if (!sequence) {
        engine::Log::info("tutorial: no sequence begins at page %d", firstPage);
        return;
    }
    if (myScene.myTutorialShowing || myScene.myOpeningState != OPENING_DONE) {
        // One sequence at a time: the screen that asked is left unlocked and asks again the
        // next time it is used.
        sequence->unlock(myScene, false);
        return;
    }
    myScene.myTutorialStep = firstPage;
    myScene.myTutorialShowing = true;
    sequence->lock(myScene);
    showPage(firstPage, true);
    // Placed once for the sequence; later pages leave the button where it is. With a page bottom
    // at 120 and a drop of 50 the button goes to y 70.
    if (const engine::Sprite* page = getPage(firstPage)) {
        myNextButton->setPosition(page->getPositionX(),
                                  bottomOf(page) - sequence->nextButtonDrop);
    }
    setControlsVisible(true);
}

// Only the default case, reached once the state is OPENING_DONE, looks at myTutorialShowing. A tap
// there with no tutorial running just makes the sound.
void TutorialOverlay::openingNextBtnCallback(engine::Ref* /*sender*/) {
    AudioManager::playTapSound();
    switch (myScene.myOpeningState) {
        case OPENING_UNSEEN:
            myScene.myOpeningState = OPENING_SECOND_PAGE;
            myOpeningImages[FIRST_BACKGROUND]->setVisible(false);
            myOpeningImages[FIRST_TEXT]->setVisible(false);
            myOpeningImages[SECOND_BACKGROUND]->setVisible(true);
            myOpeningImages[SECOND_TEXT]->setVisible(true);
            myNextButton->setPosition(Util::POINT_CENTER.x,
                                      bottomOf(myOpeningImages[SECOND_TEXT]) - OPENING_NEXT_GAP);
            return;
        case OPENING_SECOND_PAGE:
            endOpening();
            return;
        default:
            if (myScene.myTutorialShowing) {
                nextTutorialPage();
            }
            return;
    }
}

void TutorialOverlay::endOpening() {
    // Set before the game loads, because showTutorial refuses every sequence while the state is
    // anything else.
    myScene.myOpeningState = OPENING_DONE;
    // Saved only here, so a run that ends on either story page plays the opening again next time.
    // start accepts any non-zero value.
    DataManager::getInstance()->saveData(ShopKeys::OPENING_FLAG, OPENING_DONE);
    for (engine::Sprite*& image : myOpeningImages) {
        image->removeFromParent();
        image = nullptr;
    }
    myScene.loadGameAfterOpening();
    setControlsVisible(false);
}

// Moves one page per tap: from step 5 of pages 5 to 7 it shows 6, then 7, and the tap on 7 saves
// the key and ends the sequence.
void TutorialOverlay::nextTutorialPage() {
    const int step = myScene.myTutorialStep;
    const TutorialSequence* sequence = TutorialSequences::holding(step);
    if (!sequence) {
        return;
    }
    showPage(step, false);
    if (step < sequence->lastPage) {
        showPage(step + 1, true);
        myScene.myTutorialStep = step + 1;
        return;
    }
    // Saved before the unlock, so a screen that reads its key while being unlocked finds the
    // tutorial marked as seen.
    DataManager::getInstance()->saveData(TutorialSequences::keyOf(*sequence), 1);
    endSequence(*sequence, true);
}

// Hides the whole page range, so it works from whichever step the sequence had reached.
void TutorialOverlay::endSequence(const TutorialSequence& sequence, bool seen) {
    setControlsVisible(false);
    for (int page = sequence.firstPage; page <= sequence.lastPage; ++page) {
        showPage(page, false);
    }
    // Cleared before the unlock, and after the controls are hidden, so that a sequence started
    // from within the unlock would be neither refused nor left without its controls.
    myScene.myTutorialShowing = false;
    sequence.unlock(myScene, seen);
}

void TutorialOverlay::cutShort() {
    if (!myScene.myTutorialShowing) {
        return;
    }
    if (const TutorialSequence* sequence = TutorialSequences::holding(myScene.myTutorialStep)) {
        endSequence(*sequence, false);
    }
    // Also covers a step that no sequence holds; a flag left set would make showTutorial refuse
    // everything from then on.
    myScene.myTutorialShowing = false;
}

void TutorialOverlay::turnTutorialOff() {
    cutShort();
}

void TutorialOverlay::showRate() {
    myRateDialog->showRate();
}

void TutorialOverlay::update(float /*dt*/) {
    myRateDialog->update();
}
