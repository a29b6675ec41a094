#pragma once
// The shop window screen: the sweets on sale on three shelves, the money, and the buttons for
// the sales record, the town voices and sharing. Created by the main scene when the game
// loads and kept for the run. Its update runs every frame, shown or not, because it is what
// sells the sweets; drawing, animations and the money display only happen while it is shown.
//
// Pictures: each sweet on sale in window positions 0..59 has a picture (a child of this
// screen, also kept in Dessert::mySprite). They are laid out by `layoutPictures()` over the
// sweets actually drawn, so a sold sweet's gap closes at the next re-layout (every 5 s).

#include <cstdint>
#include <string>

#include "kitchen/MainMenu.h"

struct ScreenContext;

namespace engine {
class LabelAtlas;
class Menu;
class MenuItemImage;
class Node;
class Sprite;
}  // namespace engine

class Dessert;
class DessertManager;
class SaleConfirmation;

class ShopMenu : public MainMenu {
public:
    static constexpr int DRAWN_POSITIONS = 60;
    static constexpr int SHELF_SIZE = 20;
    static constexpr int ROW_SIZE = 7;
    static constexpr float RELAYOUT_SECONDS = 5.0f;
    static constexpr float SHARE_DELAY = 0.5f;
    static constexpr int PICTURE_Z = 5000;  // minus the window position
    static constexpr int COVER_Z = 6000;
    static constexpr int SALES_WINDOW_Z = 6505;
    static constexpr int VOICE_WINDOW_Z = 6508;

    static ShopMenu* create(ScreenContext& context);
    bool init() override;
    void initGUI() override;

    void show() override;
    void hide() override;
    void update(float dt) override;

    // Removes the pictures of the sweets on sale and frees the textures no longer used.
    void clearDessertsInStore();
    // Makes the pictures anew; sweets sold while away are sold now with their animation.
    void initDessertsInStore();
    // Places every drawn picture by the layout rule (window order, gaps closed).
    void layoutPictures();
    // Where the picture at drawn place `place` (0-based over drawn sweets) of window position
    // `position` stands, and its scale and z-order.
    struct Placement {
        engine::Vec2 myPosition;
        float myScale = 1.0f;
        int myZOrder = 0;
    };
    static Placement placementFor(int place, int position);
    // The money as the shop's label shows it (MoneyLabel::format).
    static std::string formatMoney(int money);

    // One sale with its saves (sold history, money, window).
    void removeProduct(engine::Ref* sender, Dessert* dessert, int position);
    float getRunningSellSpeedEffect(int id) const;
    float getRunningSellPriceEffect(int id) const;

    void saleBtnCallBack(engine::Ref* sender);
    void voiceBtnCallback(engine::Ref* sender);
    void tweetBtnCallback(engine::Ref* sender);
    // Saves a half-size shot of `node` (the visible area) under `fileName` in the writable
    // folder, PNG or JPEG by the name; only ".png" and ".jpg" names are taken.
    bool saveScreenshot(const std::string& fileName, engine::Node* node);
    void showGameSharing(const std::string& path);
    // The share file name for a local time: "screenshot%d_%d_%d_%d_%d_%d.png".
    static std::string screenshotName(int64_t calendarSeconds);

    // The first-use tutorial of this screen is over (for this run; the tutorial saves it).
    void endTutorial();

    int myTutorialDone = 0;
    bool myTutorialLock = false;
    engine::LabelAtlas* myMoneyLabel = nullptr;
    engine::Sprite* myMoneyPanel = nullptr;
    engine::MenuItemImage* mySalesButton = nullptr;
    engine::MenuItemImage* myVoiceButton = nullptr;
    engine::MenuItemImage* myShareButton = nullptr;
    engine::Sprite* myBrokenGlass = nullptr;
    engine::Sprite* myLid = nullptr;
    // The record windows of the last presses, shown or closed, or nullptr; removed when the
    // screen is hidden.
    SaleConfirmation* mySalesWindow = nullptr;
    SaleConfirmation* myVoiceWindow = nullptr;
    bool myShotPending = false;
    float myShotTimer = 0.0f;  // frame seconds since the first press of a pending share
    std::string myShotFileName;
    DessertManager* myDessertManager = nullptr;  // the main scene's

protected:
    explicit ShopMenu(ScreenContext& context) : myContext(context) {}

private:
    bool buttonsBlocked() const;
    bool recordWindowShown() const;
    // Replaces `window` by a new record window of `mode` at `zOrder` and shows it.
    void openRecordWindow(SaleConfirmation*& window, int mode, int zOrder);
    // Starts the sold animation of a picture standing at `place`.
    static void playSoldAnimation(engine::Node* picture, const engine::Vec2& place);
    void updateCovers();

    float myLayoutTimer = 0.0f;  // frame seconds since the last re-layout
    ScreenContext& myContext;
};
