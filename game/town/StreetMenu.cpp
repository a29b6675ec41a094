/*
 * Builds the town street with its three stores and decides on each visit which share button and
 * which voice text appear. show() picks between the locked street, before the first book is
 * bought, and the normal one, where it draws a sale and a voice. update() then runs the open
 * store, reacts to the first book purchase and keeps the share buttons in step with the draw.
 * Opening a store disables the street's buttons, and update() enables them again once no store is
 * shown.
 */
#include "town/StreetMenu.h"

#include <algorithm>

#include <cstdlib>
#include <string>

#include "engine/base/Clock.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Menu.h"
#include "engine/core/Sequence.h"
#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "frame/AudioManager.h"
#include "frame/DataManager.h"
#include "frame/Util.h"
#include "office/OfficeKeys.h"
#include "office/Voice.h"
#include "office/VoiceManager.h"
#include "platform/CommonFunction.h"
#include "shop/LocalizedImageName.h"
#include "shop/Navigation.h"
#include "shop/RunState.h"
#include "shop/ScreenContext.h"
#include "shop/ShopKeys.h"
#include "town/BookStoreMenu.h"
#include "town/FoodStoreMenu.h"
#include "town/StoreFrame.h"
#include "town/StoreSale.h"
#include "town/ToolStoreMenu.h"

namespace {

constexpr const char* MISSION_SOUND = "sounds/S391-093.mp3";
constexpr int STORE_COUNT = 3;
constexpr int FIGURE_Z = 50;
constexpr int BUTTONS_Z = 400;
constexpr int VOICE_FIELD_Z = 498;
constexpr int VOICE_LABEL_Z = 200;
// The voice label and the memo are children of the voice field, so their two z values rank only
// against each other. The field at 498 and the stores at 500 rank among the street's own children,
// which puts an open store above everything else.
constexpr int MEMO_Z = 499;
constexpr int STORES_Z = 500;
constexpr float VOICE_FONT_SIZE = 24.0f;
constexpr float SHORT_SCREEN_TOP = 960.0f;

// Stores are created once and start hidden; opening one later only shows it. A store that could
// not be created is returned as null.
template <class Store>
Store* addStore(StreetMenu* street, ScreenContext& context) {
    Store* store = Store::create(context);
    if (store) {
        store->setPosition(engine::Vec2::ZERO);
        street->addChild(store, STORES_Z);
        store->hide();
    }
    return store;
}

}  // namespace

StreetMenu* StreetMenu::create(ScreenContext& context) {
    auto* street = new StreetMenu(context);
    if (!street->init()) {
        delete street;
        return nullptr;
    }
    // The caller does not own the result: unless something retains it, for example by adding it to
    // a parent, it is released with the autorelease pool.
    street->autorelease();
    return street;
}

bool StreetMenu::init() {
    if (!MainMenu::init()) {
        return false;
    }
    initGUI();
    myBookStore = addStore<BookStoreMenu>(this, myContext);
    myToolStore = addStore<ToolStoreMenu>(this, myContext);
    myFoodStore = addStore<FoodStoreMenu>(this, myContext);
    myFirstBookFlag = myContext.myRun.myBuyFirstBook;
    return true;
}

void StreetMenu::initGUI() {
    const float c = Util::POINT_CENTER.x;
    engine::Sprite* background = engine::Sprite::create("6_Store/bg_town.png");
    // Anchored at its bottom edge, so the picture starts at the screen's lower edge whatever the
    // screen height, and the fixed y values of figures and buttons keep matching it.
    background->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    background->setPosition(c, 0.0f);
    addChild(background, 0);
    const engine::Vec2 figurePlaces[] = {{c, 520.0f}, {c + 20.0f, 640.0f}, {c + 40.0f, 700.0f}};
    for (int i = 0; i < 3; ++i) {
        myFigures[static_cast<size_t>(i)] =
            engine::Sprite::create(DataManager::formatString("6_Store/figure_%d.png", i + 1));
        myFigures[static_cast<size_t>(i)]->setPosition(figurePlaces[i]);
        addChild(myFigures[static_cast<size_t>(i)], FIGURE_Z);
    }
    buildButtons();
    buildVoiceDisplay();
    restoreRunningVoice();
    OnSale();
}

void StreetMenu::buildButtons() {
    const float c = Util::POINT_CENTER.x;
    const auto button = [](const char* image, const engine::Vec2& place,
                           void (StreetMenu::*handler)(engine::Ref*), StreetMenu* street) {
        const std::string file = LocalizedImageName::of(image);
        // The same picture serves the normal and the pressed state.
        engine::MenuItemImage* item = engine::MenuItemImage::create(
            file, file, [street, handler](engine::Ref* sender) { (street->*handler)(sender); });
        item->setPosition(place);
        return item;
    };
    myStoreButtons[StoreSale::BOOK_STORE] =
        button("6_Store/btn_visiting_l.png", {c - 200.0f, 560.0f},
               &StreetMenu::bookStoreBtnCallback, this);
    myStoreButtons[StoreSale::TOOL_STORE] =
        button("6_Store/btn_visiting_r.png", {c + 180.0f, 580.0f},
               &StreetMenu::toolStoreBtnCallback, this);
    myStoreButtons[StoreSale::FOOD_STORE] =
        button("6_Store/btn_visiting_r.png", {c, 620.0f}, &StreetMenu::foodStoreBtnCallback, this);
    // On a screen up to 960 high the button sits at 760 instead of 840, which keeps it further
    // from the top, where the voice field is.
    const float foodShareY = Util::POINT_SCREEN.y <= SHORT_SCREEN_TOP ? 760.0f : 840.0f;
    myShareButtons[StoreSale::FOOD_STORE] = button("6_Store/btn_share_foods.png", {c, foodShareY},
                                                   &StreetMenu::foodSaleBtnCallback, this);
    myShareButtons[StoreSale::TOOL_STORE] =
        button("6_Store/btn_share_cookware.png", {c + 130.0f, 390.0f},
               &StreetMenu::toolSaleBtnCallback, this);
    myShareButtons[StoreSale::BOOK_STORE] =
        button("6_Store/btn_share_books.png", {c - 160.0f, 380.0f},
               &StreetMenu::bookSaleBtnCallback, this);
    for (engine::MenuItemImage* share : myShareButtons) {
        share->setVisible(false);  // until a visit draws a sale
    }
    engine::Menu* menu = engine::Menu::create(
        myStoreButtons[StoreSale::BOOK_STORE], myStoreButtons[StoreSale::TOOL_STORE],
        myStoreButtons[StoreSale::FOOD_STORE], myShareButtons[StoreSale::FOOD_STORE],
        myShareButtons[StoreSale::TOOL_STORE], myShareButtons[StoreSale::BOOK_STORE]);
    menu->setPosition(engine::Vec2::ZERO);
    addChild(menu, BUTTONS_Z);
}

void StreetMenu::buildVoiceDisplay() {
    myVoiceField = engine::Sprite::create(LocalizedImageName::of("6_Store/townvoice_field.png"));
    const engine::Size field = myVoiceField->getContentSize();
    // Half the field's height below the screen's top, so the field touches the top edge: on a
    // screen 1136 high, a field 100 high is placed at 1086.
    myVoiceField->setPosition(Util::POINT_CENTER.x, Util::POINT_SCREEN.y - field.height / 2);
    addChild(myVoiceField, VOICE_FIELD_Z);

    // As wide as the field less a margin: on a phone that is the screen's width less 50, on a
    // wider screen the text still stays on the field.
    myVoiceLabel = engine::Label::createWithTTF(
        "", StoreFrame::fontName(), VOICE_FONT_SIZE,
        engine::Size(std::min(Util::POINT_SCREEN.x, field.width) - 50.0f, field.height),
        engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    myVoiceLabel->setTextColor(engine::Color4B(0, 0, 0, 255));
    myVoiceLabel->setPosition(field.width / 2, 40.0f);
    myVoiceField->addChild(myVoiceLabel, VOICE_LABEL_Z);

    const std::string memo = LocalizedImageName::of("6_Store/edd_town_memo.png");
    myMemoPicture = engine::MenuItemImage::create(memo, memo);
    myMemoPicture->setEnabled(false);  // it only marks a mission voice
    myMemoPicture->setPosition(field.width / 2 + 150.0f, 40.0f);
    myMemoPicture->setVisible(false);
    engine::Menu* memoMenu = engine::Menu::create(myMemoPicture);
    memoMenu->setPosition(engine::Vec2::ZERO);
    myVoiceField->addChild(memoMenu, MEMO_Z);
}

// Takes up the voice recorded at the front of the run's history; an empty history or a front entry
// of -1 means there is none. Only the manager's state and the mission flag are restored here,
// while the label gets its text from drawVoice().
void StreetMenu::restoreRunningVoice() {
    const RunState& run = myContext.myRun;
    if (run.myVoiceHistory.empty() || run.myVoiceHistory.front() == -1) {
        return;
    }
    // The time is 64 bits wide and saved as text, hence the string default and the conversion;
    // without a saved value it becomes 0.
    const int64_t missionTime = std::atoll(
        DataManager::getInstance()->loadData(OfficeKeys::MISSION_TIME, std::string("0")).c_str());
    const int missionType = run.myMissionTypes.empty() ? 0 : run.myMissionTypes.front();
    VoiceManager& voices = myContext.myVoices;
    voices.restoreState(run.myVoiceHistory.front(), missionTime, missionType);
    myMissionVoiceFlag = voices.getMissionFlag();
}

// The order of the checks matters: the street tutorial comes first, then the lock until the first
// book is bought, and only a visit that passes both fades the voice in. Sale and voice are drawn
// last, once per visit.
void StreetMenu::show() {
    MainMenu::show();
    Navigation& navigation = myContext.myNavigation;
    myFirstBookFlag = myContext.myRun.myBuyFirstBook;
    DataManager* data = DataManager::getInstance();
    if (data->loadData(ShopKeys::tutorialFlag(STREET_TUTORIAL), 0) == 0) {
        myStreetTutorialFlag = true;
        navigation.showTutorial(STREET_TUTORIAL);
        showLocked();
        return;
    }
    if (myFirstBookFlag == 0) {
        showLocked();
        return;
    }
    // Set by update() when the first book is bought, it holds back the share button handling for
    // the rest of that visit. Clearing it here lets the next visit draw a sale.
    myJustUnlockedFlag = false;
    if (data->loadData(ShopKeys::tutorialFlag(VOICE_TUTORIAL), 0) == 0) {
        myVoiceTutorialFlag = true;
        navigation.showTutorial(VOICE_TUTORIAL);
    }
    fadeVoiceIn();
    // While the street tutorial is still marked as running, the visit goes on without a new sale
    // or voice.
    if (myStreetTutorialFlag) {
        return;
    }
    drawSale();
    drawVoice();
}

// Leaves the book store button as it is, because the first book has to be bought there. The voice
// parts are made transparent rather than invisible, and fadeVoiceIn() brings them back.
void StreetMenu::showLocked() {
    myStoreButtons[StoreSale::TOOL_STORE]->setVisible(false);
    myStoreButtons[StoreSale::FOOD_STORE]->setVisible(false);
    for (engine::MenuItemImage* share : myShareButtons) {
        share->setVisible(false);
    }
    myVoiceField->setOpacity(0);
    myVoiceLabel->setOpacity(0);
    myMemoPicture->setOpacity(0);
}

void StreetMenu::fadeVoiceIn() {
    const auto fade = [](engine::Node* node, float wait) {
        // A quick return to the street may find the previous fade still running; stopping it and
        // starting from 0 keeps two fades from working on the same node.
        node->stopAllActions();
        node->setOpacity(0);
        if (wait > 0.0f) {
            node->runAction(engine::Sequence::create(engine::DelayTime::create(wait),
                                                     engine::FadeIn::create(0.5f)));
        } else {
            node->runAction(engine::FadeIn::create(0.5f));
        }
    };
    fade(myVoiceField, 0.0f);
    fade(myVoiceLabel, 0.3f);
    // Field, text and memo appear one after another, finishing after 0.5, 0.8 and 1.0 seconds. The
    // fade changes only the memo's opacity; whether it is visible at all is decided in update().
    fade(myMemoPicture, 0.5f);
}

void StreetMenu::drawSale() {
    const uint32_t r = engine::Random::next32();
    // The remainder runs from 0 to 99, so a chance of n percent corresponds to the n values 0 to n
    // - 1. A second random number then picks one of the three stores with equal weight.
    if (r % 100 < SALE_CHANCE_PERCENT) {
        mySaleStore = static_cast<int>(engine::Random::next32() % STORE_COUNT);
        mySaleDrawnFlag = true;
    } else {
        mySaleDrawnFlag = false;
        mySaleStore = StoreSale::NONE;
    }
}

void StreetMenu::drawVoice() {
    VoiceManager& voices = myContext.myVoices;
    const int64_t now = CommonFunction::getInstance()->getCurrentTime();
    const Voice* voice = nullptr;
    // A mission voice can be marked and announced by its sound only when at least
    // MISSION_VOICE_PAUSE has passed since the last mission time. Before that the other draw is
    // used and the mission flag is cleared.
    if (now - voices.getMissionTime() >= MISSION_VOICE_PAUSE) {
        voice = voices.getRandomVoice();
        myMissionVoiceFlag = voice && voice->isMissionVoice();
        if (myMissionVoiceFlag) {
            AudioManager::playEff(MISSION_SOUND);
        }
    } else {
        voice = voices.getRandomVoiceExceptTownMenu();
        myMissionVoiceFlag = false;
    }
    // Without a voice the label keeps its previous text.
    if (voice) {
        myVoiceLabel->setString(voice->getContent());
    }
}

// Closes the stores along with the street. Buttons disabled by an open store stay disabled until
// update() runs on a shown street again.
void StreetMenu::hide() {
    MainMenu::hide();
    if (myFoodStore) {
        myFoodStore->hide();
    }
    if (myBookStore) {
        myBookStore->hide();
    }
    if (myToolStore) {
        myToolStore->hide();
    }
}

void StreetMenu::update(float dt) {
    // Done before the check for being shown, so the memo follows the mission flag even while the
    // street is hidden.
    myMemoPicture->setVisible(myMissionVoiceFlag);
    if (!myShowFlag) {
        return;
    }
    MainMenu* openStore = nullptr;
    for (MainMenu* store :
         {static_cast<MainMenu*>(myBookStore), static_cast<MainMenu*>(myToolStore),
          static_cast<MainMenu*>(myFoodStore)}) {
        if (store && store->isShown()) {
            openStore = store;
            break;
        }
    }
    if (openStore) {
        openStore->update(dt);
    } else if (myBtnsDisabledFlag) {
        enableBtns();
    }
    // The member is a copy of the run's flag from the last look, which is how the change from 0 to
    // 1 is noticed exactly when the first book is bought. Until then the method returns here and
    // no share button is touched.
    if (myFirstBookFlag == 0) {
        myFirstBookFlag = myContext.myRun.myBuyFirstBook;
        if (myFirstBookFlag == 1) {
            myStoreButtons[StoreSale::TOOL_STORE]->setVisible(true);
            myStoreButtons[StoreSale::FOOD_STORE]->setVisible(true);
            myStreetTutorialFlag = false;
            myContext.myNavigation.turnTutorialOff();
            myJustUnlockedFlag = true;
        }
        return;
    }
    if (myJustUnlockedFlag) {
        return;
    }
    // A running sale time is tested first, so a visit without a draw does not go through
    // SaleEnded() while it lasts.
    if (myContext.myRun.isInSaleTime()) {
        OnSale();
        return;
    }
    if (!mySaleDrawnFlag) {
        SaleEnded();
        return;
    }
    showOnlyShareButton(mySaleStore);
}

void StreetMenu::OnSale() {
    // Only the store of this visit's draw: the button of an earlier visit's draw must not
    // linger while a sale time runs.
    showOnlyShareButton(mySaleStore);
}

void StreetMenu::SaleEnded() {
    showOnlyShareButton(StoreSale::NONE);
    mySaleStore = StoreSale::NONE;
}

// Exactly the matching button is shown: kind 1 leaves only the tool store's visible. NONE is -1
// and matches no index, so it hides all three.
void StreetMenu::showOnlyShareButton(int kind) {
    for (int k = 0; k < STORE_COUNT; ++k) {
        myShareButtons[static_cast<size_t>(k)]->setVisible(k == kind);
    }
}

void StreetMenu::enableBtns() {
    for (auto* buttons : {&myStoreButtons, &myShareButtons}) {
        for (engine::MenuItemImage* button : *buttons) {
            button->setEnabled(true);
        }
    }
    myBtnsDisabledFlag = false;
}

void StreetMenu::disableBtns() {
    for (auto* buttons : {&myStoreButtons, &myShareButtons}) {
        for (engine::MenuItemImage* button : *buttons) {
            button->setEnabled(false);
        }
    }
    myBtnsDisabledFlag = true;
}

// Lifts the lock that buttonsLocked() applies for the given tutorial. The street tutorial has to
// end this way before the book store can be opened for the first purchase.
void StreetMenu::endTutorial(int step) {
    if (step == STREET_TUTORIAL) {
        myStreetTutorialFlag = false;
    } else if (step == VOICE_TUTORIAL) {
        myVoiceTutorialFlag = false;
    }
}

bool StreetMenu::buttonsLocked() const {
    return !myShowFlag || myStreetTutorialFlag || myVoiceTutorialFlag ||
           myContext.myNavigation.isDialogShowing();
}

void StreetMenu::openStore(int kind) {
    if (buttonsLocked()) {
        return;
    }
    AudioManager::playTapSound();
    switch (kind) {
        case StoreSale::BOOK_STORE:
            myBookStore->show();
            break;
        case StoreSale::TOOL_STORE:
            myToolStore->show();
            break;
        default:
            myFoodStore->show();
            break;
    }
    // Keeps the street's buttons from answering touches while the store lies above them.
    disableBtns();
}

void StreetMenu::bookStoreBtnCallback(engine::Ref* /*sender*/) {
    openStore(StoreSale::BOOK_STORE);
}

void StreetMenu::toolStoreBtnCallback(engine::Ref* /*sender*/) {
    openStore(StoreSale::TOOL_STORE);
}

void StreetMenu::foodStoreBtnCallback(engine::Ref* /*sender*/) {
    openStore(StoreSale::FOOD_STORE);
}

// The sale buttons open their store just as the visiting buttons do; no share is started from the
// street itself.
void StreetMenu::bookSaleBtnCallback(engine::Ref* /*sender*/) {
    openStore(StoreSale::BOOK_STORE);
}

void StreetMenu::toolSaleBtnCallback(engine::Ref* /*sender*/) {
    openStore(StoreSale::TOOL_STORE);
}

void StreetMenu::foodSaleBtnCallback(engine::Ref* /*sender*/) {
    openStore(StoreSale::FOOD_STORE);
}

// Gives null for a kind outside 0 to 2, so NONE can be passed in as long as the caller tests the
// result.
engine::MenuItemImage* StreetMenu::getStoreButton(int kind) const {
    return kind >= 0 && kind < STORE_COUNT ? myStoreButtons[static_cast<size_t>(kind)] : nullptr;
}

engine::MenuItemImage* StreetMenu::getShareButton(int kind) const {
    return kind >= 0 && kind < STORE_COUNT ? myShareButtons[static_cast<size_t>(kind)] : nullptr;
}
