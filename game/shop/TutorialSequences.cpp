/*
 * Holds the table that ties each run of tutorial pages to its starting screen, its saved key and
 * the pair of functions that lock and unlock that screen. Code running a tutorial finds a row by
 * first page or by page held, calls its lock function at the start and its unlock function at the
 * end, and passes `seen` to tell a finished sequence from one cut short. The lock functions look
 * their screen up through the scene on each call and do nothing when it is absent.
 */
#include "shop/TutorialSequences.h"

#include "kitchen/KitchenMenu.h"
#include "kitchen/SweetCreationList.h"
#include "office/OfficeMenu.h"
#include "shop/GameScene.h"
#include "shop/ShopKeys.h"
#include "shop/ShopMenu.h"
#include "town/FarmMenu.h"
#include "town/StreetMenu.h"

namespace {

// The shop sets this flag itself before it asks for the tutorial; setting it here covers a start
// that comes from elsewhere.
void lockShop(GameScene& scene) {
    if (ShopMenu* shop = scene.screen<ShopMenu>()) {
        shop->myTutorialLock = true;
    }
}

// When seen, `endTutorial()` also marks the tutorial done. When cut short, only the lock is
// released, so `ShopMenu::update()` asks for page 1 again on its next shown frame.
void unlockShop(GameScene& scene, bool seen) {
    ShopMenu* shop = scene.screen<ShopMenu>();
    if (!shop) {
        return;
    }
    if (seen) {
        shop->endTutorial();
    } else {
        shop->myTutorialLock = false;
    }
}

// The street's two sequences: while either runs the street ignores its six buttons.
void lockStreet(GameScene& scene) {
    if (StreetMenu* street = scene.screen<StreetMenu>()) {
        street->myStreetTutorialFlag = true;
    }
}

// The street is told which of its two sequences ended, but not whether it was seen. The two have
// separate flags, so each unlock must name the one its lock function set.
void unlockStreet(GameScene& scene, bool /*seen*/) {
    if (StreetMenu* street = scene.screen<StreetMenu>()) {
        street->endTutorial(StreetMenu::STREET_TUTORIAL);
    }
}

void lockVoice(GameScene& scene) {
    if (StreetMenu* street = scene.screen<StreetMenu>()) {
        street->myVoiceTutorialFlag = true;
    }
}

void unlockVoice(GameScene& scene, bool /*seen*/) {
    if (StreetMenu* street = scene.screen<StreetMenu>()) {
        street->endTutorial(StreetMenu::VOICE_TUTORIAL);
    }
}

void lockFarm(GameScene& scene) {
    if (FarmMenu* farm = scene.screen<FarmMenu>()) {
        farm->myTutorialFlag = true;
    }
}

// The done mark lives in the run state, not on the screen, so it is recorded even when the farm
// screen does not exist. A sequence cut short only releases the flag.
void unlockFarm(GameScene& scene, bool seen) {
    if (seen) {
        scene.getRunState().myFarmTutorialDone = 1;
    }
    if (FarmMenu* farm = scene.screen<FarmMenu>()) {
        farm->myTutorialFlag = false;
    }
}

void lockKitchen(GameScene& scene) {
    if (KitchenMenu* kitchen = scene.screen<KitchenMenu>()) {
        kitchen->disableBtns();
        kitchen->myTutorialFlag = true;
    }
}

void unlockKitchen(GameScene& scene, bool /*seen*/) {
    if (KitchenMenu* kitchen = scene.screen<KitchenMenu>()) {
        kitchen->endTutorial();
    }
}

// Uses a flag of its own, apart from the one `lockKitchen()` sets, because the kitchen has
// separate tutorials for its page and its result.
void lockResult(GameScene& scene) {
    if (KitchenMenu* kitchen = scene.screen<KitchenMenu>()) {
        kitchen->myResultTutorialFlag = true;
    }
}

void unlockResult(GameScene& scene, bool /*seen*/) {
    if (KitchenMenu* kitchen = scene.screen<KitchenMenu>()) {
        kitchen->endResultTutorial();
    }
}

// The sweets-creation list lives inside the kitchen and is rebuilt with its page, so the
// list of the moment is the one to lock.
void lockCreation(GameScene& scene) {
    // A missing kitchen and a kitchen without a list both end as nullptr here, and then nothing is
    // locked.
    KitchenMenu* kitchen = scene.screen<KitchenMenu>();
    if (SweetCreationList* list = kitchen ? kitchen->getSweetCreationList() : nullptr) {
        list->myBusyFlag = true;
    }
}

// Looks the list up again instead of remembering the locked one, which may have been replaced in
// the meantime.
void unlockCreation(GameScene& scene, bool /*seen*/) {
    KitchenMenu* kitchen = scene.screen<KitchenMenu>();
    if (SweetCreationList* list = kitchen ? kitchen->getSweetCreationList() : nullptr) {
        list->myBusyFlag = false;
    }
}

OfficeMenu* officeOf(GameScene& scene) {
    return scene.screen<OfficeMenu>();
}

void lockOffice(GameScene& scene) {
    if (OfficeMenu* office = officeOf(scene)) {
        office->myTutorialFlag = true;
        office->disableButtons();
    }
}

void unlockOffice(GameScene& scene, bool /*seen*/) {
    if (OfficeMenu* office = officeOf(scene)) {
        office->endTutorial();
    }
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the lookups below can
// return pointers into it. The page ranges run from 1 to 20 without gaps or overlaps; a new row
// must keep them apart, or `holding()` would return just the first match.
const std::vector<TutorialSequence>& TutorialSequences::all() {
    // pages, starting screen, key, next-button drop, lock, unlock
    static const std::vector<TutorialSequence> sequences = {
        {1, 2, GameScene::MENU_SHOP, 1, 0.0f, &lockShop, &unlockShop},
        {3, 4, GameScene::MENU_STREET, 3, 50.0f, &lockStreet, &unlockStreet},
        {5, 7, GameScene::MENU_STREET, 5, 0.0f, &lockVoice, &unlockVoice},
        {8, 9, GameScene::MENU_FARM, 8, 0.0f, &lockFarm, &unlockFarm},
        {10, 13, GameScene::MENU_KITCHEN, 10, 0.0f, &lockKitchen, &unlockKitchen},
        {14, 15, GameScene::MENU_KITCHEN, 14, 0.0f, &lockResult, &unlockResult},
        {16, 18, GameScene::MENU_KITCHEN, 16, 20.0f, &lockCreation, &unlockCreation},
        {19, 20, GameScene::MENU_OFFICE, 20, 50.0f, &lockOffice, &unlockOffice},
    };
    return sequences;
}

// Matches first pages only: 3 finds the street sequence, while 4, its second page, gives nullptr.
const TutorialSequence* TutorialSequences::startingAt(int firstPage) {
    for (const TutorialSequence& sequence : all()) {
        if (sequence.firstPage == firstPage) {
            return &sequence;
        }
    }
    return nullptr;
}

// Both ends of a range count: page 12 finds the row for 10 to 13, while 0 or 21 gives nullptr.
const TutorialSequence* TutorialSequences::holding(int page) {
    for (const TutorialSequence& sequence : all()) {
        if (page >= sequence.firstPage && page <= sequence.lastPage) {
            return &sequence;
        }
    }
    return nullptr;
}

// Goes by the row's key number, not its first page; the two differ for the office, where pages 19
// to 20 are saved under 20.
std::string TutorialSequences::keyOf(const TutorialSequence& sequence) {
    return ShopKeys::tutorialFlag(sequence.keyNumber);
}
