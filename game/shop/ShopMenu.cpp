/*
 * Runs the shop window screen from the dessert manager's list of sweets on sale. `create()` and
 * `init()` build the fixed parts, `show()` rebuilds the pictures from the list, and `update()`
 * first lets the manager sell, then handles a pending share, and goes on to layout, covers and
 * money only while the screen is shown. The list, each sweet's `mySprite` and `mySoldFlag` are
 * shared with the manager, so pictures and sales must stay in step through them. The three buttons
 * pass through one common check before they act.
 */
#include "shop/ShopMenu.h"

#include <algorithm>
#include <ctime>

#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Menu.h"
#include "engine/core/Sequence.h"
#include "engine/core/Spawn.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "frame/AudioManager.h"
#include "frame/DataManager.h"
#include "frame/Game.h"
#include "frame/LocalizedString.h"
#include "frame/Util.h"
#include "office/SaleConfirmation.h"
#include "platform/CommonFunction.h"
#include "shop/Dessert.h"
#include "shop/DessertManager.h"
#include "shop/LocalizedImageName.h"
#include "shop/MoneyLabel.h"
#include "shop/Navigation.h"
#include "shop/RunState.h"
#include "shop/ScreenContext.h"
#include "shop/ShopKeys.h"

namespace {

// Two steps of 0.3 s last as long as the 0.6 s fade, so a sold picture turns fully transparent
// just as its movement ends. Change the two values together.
constexpr float SOLD_STEP_SECONDS = 0.3f;
constexpr float SOLD_FADE_SECONDS = 0.6f;

// The size test comes first because the unsigned subtraction would wrap round for a text shorter
// than the tail. The comparison is case-sensitive: "a.png" ends with ".png", "a.PNG" does not.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// Returns nullptr when `init()` fails. Otherwise the screen is autoreleased, so the caller has to
// add it to a parent or retain it to keep it.
ShopMenu* ShopMenu::create(ScreenContext& context) {
    auto* menu = new ShopMenu(context);
    if (!menu->init()) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool ShopMenu::init() {
    if (!MainMenu::init()) {
        return false;
    }
    // The saved flag is read once, here. From then on `update()` tests the member, which
    // `endTutorial()` sets, so a finished tutorial does not start again in this run.
    myTutorialDone = DataManager::getInstance()->loadData(ShopKeys::tutorialFlag(1), 0);
    myDessertManager = &myContext.myDesserts;
    initGUI();
    return true;
}

void ShopMenu::initGUI() {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    const float centreX = Util::POINT_CENTER.x;
    const float top = visible.height;
    // A height of exactly 1136 still counts as tall. On a shorter screen the roof is pushed 90
    // above the top edge, so at a height of 960 it hangs from 1050 and covers less of the window.
    const bool shortScreen = visible.height < 1136.0f;

    engine::Sprite* background = engine::Sprite::create("1_Main/bg_show_window.png");
    background->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    background->setPosition(engine::Vec2(centreX, 0.0f));
    addChild(background, 0);

    engine::Sprite* roof = engine::Sprite::create("1_Main/obj_roof.png");
    roof->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    roof->setPosition(engine::Vec2(centreX, shortScreen ? top + 90.0f : top));
    addChild(roof, 200);
    // The roof is anchored at its top edge, so its position minus its height is its lower edge.
    const float roofBottom = roof->getPosition().y - roof->getContentSize().height;

    myMoneyPanel = engine::Sprite::create(LocalizedImageName::of(
        shortScreen ? "1_Main/obj_possession_amount_4s.png" : "1_Main/obj_possession_amount.png"));
    const engine::Size panel = myMoneyPanel->getContentSize();
    if (shortScreen) {
        myMoneyPanel->setPosition(engine::Vec2(centreX - 150.0f, top - 80.0f));
    } else {
        // Puts the panel's right edge 20 right of the centre and its top edge 10 above the roof's
        // lower edge. The roof's z-order of 200 against the panel's 4 lets it hide that overlap.
        myMoneyPanel->setPosition(
            engine::Vec2(centreX - panel.width / 2 + 20.0f, roofBottom - panel.height / 2 + 10.0f));
    }
    addChild(myMoneyPanel, 4);

    myMoneyLabel = MoneyLabel::create("1_Main/number_possessionamount.png", 16, 22);
    // Anchored at its right end, so a longer amount grows to the left and stays on the panel.
    myMoneyLabel->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    myMoneyLabel->setPosition(shortScreen
                                  ? engine::Vec2(panel.width - 30.0f, panel.height / 2 - 15.0f)
                                  : engine::Vec2(panel.width - 50.0f, panel.height / 2 - 20.0f));
    myMoneyPanel->addChild(myMoneyLabel, 20);

    const engine::Vec2 panelPosition = myMoneyPanel->getPosition();
    // The buttons follow the panel: the first stands 50 past its right edge and the others 90
    // apart. On a tall screen that edge is at centre + 20, giving centre + 70, + 160 and + 250.
    const float panelRight = panelPosition.x + panel.width / 2;
    const std::string sales = LocalizedImageName::of("1_Main/btn_sales_confirmation.png");
    const std::string voices = LocalizedImageName::of("1_Main/btn_townmemo.png");
    const std::string share = LocalizedImageName::of("1_Main/btn_top_share.png");
    mySalesButton = engine::MenuItemImage::create(
        sales, sales, [this](engine::Ref* sender) { saleBtnCallBack(sender); });
    mySalesButton->setPosition(engine::Vec2(panelRight + 50.0f, panelPosition.y));
    myVoiceButton = engine::MenuItemImage::create(
        voices, voices, [this](engine::Ref* sender) { voiceBtnCallback(sender); });
    myVoiceButton->setPosition(mySalesButton->getPosition() + engine::Vec2(90.0f, 0.0f));
    myShareButton = engine::MenuItemImage::create(
        share, share, [this](engine::Ref* sender) { tweetBtnCallback(sender); });
    myShareButton->setPosition(myVoiceButton->getPosition() + engine::Vec2(90.0f, 0.0f));
    addChild(engine::Menu::create(mySalesButton, myVoiceButton, myShareButton), 5);

    myBrokenGlass = engine::Sprite::create("1_Main/showwindow_broke_glass.png");
    myBrokenGlass->setPosition(engine::Vec2(centreX, 540.0f));
    addChild(myBrokenGlass, COVER_Z);
    myLid = engine::Sprite::create("1_Main/showwindow_lid.png");
    myLid->setPosition(engine::Vec2(centreX, 335.0f));
    addChild(myLid, COVER_Z);
    // Sets the covers for the current level at once, since `update()` refreshes them only while
    // the screen is shown.
    updateCovers();
}

void ShopMenu::show() {
    MainMenu::show();
    if (myShareButton) {
        myShareButton->setVisible(true);
    }
    // The old pictures must go before new ones are made: `initDessertsInStore()` overwrites each
    // `mySprite`, and a picture still attached would stay on the screen with nothing pointing to
    // it.
    clearDessertsInStore();
    initDessertsInStore();
}

void ShopMenu::hide() {
    MainMenu::hide();
    // Loops over the addresses of the two members, so that each is set to nullptr as its window is
    // removed and no later call follows a stale pointer.
    for (SaleConfirmation** window : {&mySalesWindow, &myVoiceWindow}) {
        if (*window) {
            (*window)->removeFromParent();
            *window = nullptr;
        }
    }
}

void ShopMenu::clearDessertsInStore() {
    if (!myDessertManager) {
        return;
    }
    for (const engine::Ptr<Dessert>& dessert : myDessertManager->myDessertInStoreManager) {
        if (dessert->mySprite) {
            dessert->mySprite->removeFromParent();
            // Clearing the pointer makes `layoutPictures()` and the sale callback in `update()`
            // pass over this sweet until it has a new picture.
            dessert->mySprite = nullptr;
        }
    }
    // Comes after the loop because a texture still used by a picture would not count as unused.
    engine::TextureCache::getInstance().removeUnusedTextures();
}

void ShopMenu::initDessertsInStore() {
    if (!myDessertManager) {
        return;
    }
    auto& onSale = myDessertManager->myDessertInStoreManager;
    // With 75 sweets the last position drawn is 59; with an empty list it is -1 and the loop does
    // not run.
    const int last = std::min(static_cast<int>(onSale.size()), DRAWN_POSITIONS) - 1;
    // Runs from the back so that a sale at the current position cannot shift the positions still
    // to be visited.
    for (int position = last; position >= 0; --position) {
        // Takes its own copy of the pointer instead of a reference into the list, so the steps
        // below do not depend on the list slot while the sale runs.
        engine::Ptr<Dessert> dessert = onSale[static_cast<size_t>(position)];
        engine::Sprite* picture = dessert->createSprite();
        const Placement placement = placementFor(position, position);
        picture->setPosition(placement.myPosition);
        picture->setScale(placement.myScale);
        addChild(picture, placement.myZOrder);
        if (dessert->mySoldWhileAway && !dessert->mySoldFlag) {
            // Set before the sale and the final layout: it keeps the sweet from being sold again
            // at the next `show()`, and makes `layoutPictures()` leave the picture to its
            // animation.
            dessert->mySoldFlag = true;
            // The moves are relative to the picture's own place: down 10, then up 30, so it ends
            // 20 above where it stood.
            picture->runAction(engine::Spawn::create(
                engine::Sequence::create(
                    engine::MoveBy::create(SOLD_STEP_SECONDS, engine::Vec2(0.0f, -10.0f)),
                    engine::MoveBy::create(SOLD_STEP_SECONDS, engine::Vec2(0.0f, 30.0f))),
                engine::FadeOut::create(SOLD_FADE_SECONDS)));
            removeProduct(this, dessert.get(), position);
        }
    }
    // The loop placed each picture by window position, sold ones included; this pass moves the
    // remaining ones together.
    layoutPictures();
}

// Fills each shelf from right to left in rows of 7, 7 and 6; rows further back are higher, smaller
// and closer together. `place` decides where the picture stands, `position` only its depth. Place
// 27 is shelf 1, row 1, column 0: x is centre + 210, y is 730 + 20 - 200 = 550, and the scale is
// 0.26.
ShopMenu::Placement ShopMenu::placementFor(int place, int position) {
    const int shelf = place / SHELF_SIZE;
    const int a = place % SHELF_SIZE;
    const int row = a / ROW_SIZE;
    const int column = a % ROW_SIZE;
    Placement placement;
    placement.myPosition = engine::Vec2(
        Util::POINT_CENTER.x + static_cast<float>(225 - 15 * row - column * (75 - 5 * row)),
        static_cast<float>(730 + 20 * row - 200 * shelf));
    placement.myScale = 0.3f - 0.04f * static_cast<float>(row);
    // Positions 0 to 59 give 5000 down to 4941, so earlier sweets are drawn in front and the
    // covers at 6000 stay above them.
    placement.myZOrder = PICTURE_Z - position;
    return placement;
}

void ShopMenu::layoutPictures() {
    if (!myDessertManager) {
        return;
    }
    const auto& onSale = myDessertManager->myDessertInStoreManager;
    int place = 0;
    const int count = std::min(static_cast<int>(onSale.size()), DRAWN_POSITIONS);
    for (int position = 0; position < count; ++position) {
        Dessert& dessert = *onSale[static_cast<size_t>(position)];
        if (dessert.mySoldFlag || !dessert.mySprite) {
            continue;
        }
        // `place` advances only for pictures that are laid out. If position 1 is sold, position 2
        // moves to place 1 but keeps its z-order of 4998.
        const Placement placement = placementFor(place++, position);
        dessert.mySprite->setPosition(placement.myPosition);
        dessert.mySprite->setScale(placement.myScale);
        dessert.mySprite->setLocalZOrder(placement.myZOrder);
    }
}

std::string ShopMenu::formatMoney(int money) {
    return MoneyLabel::format(money);
}

// Moves to absolute points, 10 below and then 30 above `place`, while the picture fades out.
void ShopMenu::playSoldAnimation(engine::Node* picture, const engine::Vec2& place) {
    picture->runAction(engine::Spawn::create(
        engine::Sequence::create(
            engine::MoveTo::create(SOLD_STEP_SECONDS, place - engine::Vec2(0.0f, 10.0f)),
            engine::MoveTo::create(SOLD_STEP_SECONDS, place + engine::Vec2(0.0f, 30.0f))),
        engine::FadeOut::create(SOLD_FADE_SECONDS)));
}

void ShopMenu::update(float dt) {
    if (myDessertManager) {
        // Stands before the shown check so that selling goes on while the screen is hidden. A
        // sweet without a picture is sold with no animation.
        myDessertManager->checkSelling(myShowFlag, [](Dessert& dessert) {
            if (dessert.mySprite) {
                playSoldAnimation(dessert.mySprite, dessert.mySprite->getPosition());
            }
        });
    }
    // Also stands before the shown check, so a share begun just before the screen is hidden still
    // opens. A second press during the delay does not restart the timer but replaces the file
    // name, so the later shot is the one shared.
    if (myShotPending) {
        myShotTimer += dt;
        if (myShotTimer > SHARE_DELAY) {
            myShotPending = false;
            myShotTimer = 0.0f;
            showGameSharing(engine::FileUtils::getInstance().getWritablePath() + myShotFileName);
        }
    }
    if (!myShowFlag) {
        return;
    }
    if (myDessertManager) {
        myDessertManager->update(dt);
    }
    myLayoutTimer += dt;
    if (myLayoutTimer >= RELAYOUT_SECONDS) {
        myLayoutTimer = 0.0f;
        layoutPictures();
    }
    if (recordWindowShown()) {
        for (SaleConfirmation* window : {mySalesWindow, myVoiceWindow}) {
            if (window && window->isShown()) {
                window->update(dt);
            }
        }
        // Visibility is set again each shown frame, which brings the button back once a record
        // window closes, whichever way it was closed.
        myShareButton->setVisible(false);
    } else {
        myShareButton->setVisible(true);
    }
    // Level and money are read afresh each frame, so a purchase or sale made elsewhere appears
    // without a call to this screen.
    updateCovers();
    myMoneyLabel->setString(formatMoney(myContext.myRun.getMoney()));
    if (myTutorialDone == 0 && !myTutorialLock) {
        // Locking before the request keeps the next frame from asking for the tutorial again. If
        // the lock is released while `myTutorialDone` is still 0, the next shown frame asks once
        // more.
        myTutorialLock = true;
        myContext.myNavigation.showTutorial(1);
    }
}

// Level 1 shows both the broken glass and the lid, level 2 the lid alone, and other levels
// neither.
void ShopMenu::updateCovers() {
    const int level = myContext.myRun.myShowWindowLevel;
    myBrokenGlass->setVisible(level == 1);
    myLid->setVisible(level == 1 || level == 2);
}

void ShopMenu::endTutorial() {
    myTutorialDone = 1;
    myTutorialLock = false;
}

void ShopMenu::removeProduct(engine::Ref* /*sender*/, Dessert* dessert, int position) {
    if (myDessertManager) {
        myDessertManager->sellDessert(dessert, position);
    }
}

float ShopMenu::getRunningSellSpeedEffect(int id) const {
    return myDessertManager ? myDessertManager->getRunningSellSpeedEffect(id) : 1.0f;
}

float ShopMenu::getRunningSellPriceEffect(int id) const {
    return myDessertManager ? myDessertManager->getRunningSellPriceEffect(id) : 1.0f;
}

// A closed record window stays in its member until it is replaced or the screen is hidden, so a
// non-null pointer alone does not mean that a window is open.
bool ShopMenu::recordWindowShown() const {
    return (mySalesWindow && mySalesWindow->isShown()) ||
           (myVoiceWindow && myVoiceWindow->isShown());
}

// Each button callback asks this before it plays the tap sound, so a blocked tap has no effect at
// all.
bool ShopMenu::buttonsBlocked() const {
    return myTutorialLock || myContext.myNavigation.isDialogShowing() || recordWindowShown();
}

void ShopMenu::saleBtnCallBack(engine::Ref* /*sender*/) {
    if (buttonsBlocked()) {
        return;
    }
    AudioManager::playTapSound();
    myShareButton->setVisible(false);
    openRecordWindow(mySalesWindow, SaleConfirmation::MODE_SALES, SALES_WINDOW_Z);
}

void ShopMenu::voiceBtnCallback(engine::Ref* /*sender*/) {
    if (buttonsBlocked()) {
        return;
    }
    AudioManager::playTapSound();
    openRecordWindow(myVoiceWindow, SaleConfirmation::MODE_VOICES, VOICE_WINDOW_Z);
}

// Takes the member by reference, so the caller's pointer follows the replacement. It stays nullptr
// when creation fails, which the other methods test for. The mode is set through `init()` before
// the window is added and shown.
void ShopMenu::openRecordWindow(SaleConfirmation*& window, int mode, int zOrder) {
    if (window) {
        window->removeFromParent();
        window = nullptr;
    }
    window = SaleConfirmation::create(myContext);
    if (!window) {
        return;
    }
    window->init(mode);
    window->setPosition(engine::Vec2::ZERO);
    addChild(window, zOrder);
    window->show();
}

// `tm_year` counts from 1900 and `tm_mon` from 0, hence the additions. Numbers are not padded, so
// minute 7 is written "7" and names do not sort by time. Two shots in the same second get the same
// name.
std::string ShopMenu::screenshotName(int64_t calendarSeconds) {
    const std::time_t when = static_cast<std::time_t>(calendarSeconds);
    std::tm local{};
    localtime_r(&when, &local);
    return "screenshot" + std::to_string(local.tm_year + 1900) + "_" +
           std::to_string(local.tm_mon + 1) + "_" + std::to_string(local.tm_mday) + "_" +
           std::to_string(local.tm_hour) + "_" + std::to_string(local.tm_min) + "_" +
           std::to_string(local.tm_sec) + ".png";
}

void ShopMenu::tweetBtnCallback(engine::Ref* /*sender*/) {
    if (buttonsBlocked()) {
        return;
    }
    AudioManager::playTapSound();
    // The name is kept in a member because `update()` needs it to build the path when the delay
    // has passed.
    myShotFileName = screenshotName(engine::Clock::calendarSeconds());
    saveScreenshot(myShotFileName, this);
    myShotPending = true;
    myContext.myRun.myShareForSale = false;
}

bool ShopMenu::saveScreenshot(const std::string& fileName, engine::Node* node) {
    // The name is checked before anything is drawn; other endings, upper-case ones included, are
    // logged and refused.
    if (!endsWith(fileName, ".png") && !endsWith(fileName, ".jpg")) {
        engine::Log::write("screenshot: only JPG or PNG can be saved (" + fileName + ")");
        return false;
    }
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    return engine::RenderTexture::saveNode(
        node, visible, 0.5f, engine::FileUtils::getInstance().getWritablePath() + fileName);
}

void ShopMenu::showGameSharing(const std::string& path) {
    CommonFunction* bridge = CommonFunction::getInstance();
    // The info has to be set first, because the call that opens the share takes no arguments. The
    // scheme is added here, so the localized address must not contain one.
    bridge->setGameShareInfo(LocalizedString("APP_NAME"), LocalizedString("SHARE_DESC"),
                             "http://" + LocalizedString("SHARE_URL_AND"), path);
    bridge->showGameShareTwitter();
}
