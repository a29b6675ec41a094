#pragma once
// The question that asks the player to rate the game, asked once after the third recipe
// (the kitchen's recipe count reaches 3) and only while the ad manager allows dialogs. Its
// dark backdrop covers the visible area and takes every touch outside the dialog, so neither
// the screens nor the footer react while it is open; the main scene's `showMenu` does nothing
// meanwhile (`myRateShowing`).
//
// The rate button hands the store page to the bridge and takes the dialog down at the next
// frame; the close button takes it down at once. Both nodes are the scene's children.

namespace engine {
class MenuItemImage;
class Ref;
class Sprite;
}  // namespace engine

class GameScene;

class RateDialog {
public:
    static constexpr int SHOWN_COUNT = 5;  // KEY_RECIPE_STATUS_COUNT once it was asked

    explicit RateDialog(GameScene& scene) : myScene(scene) {}
    RateDialog(const RateDialog&) = delete;
    RateDialog& operator=(const RateDialog&) = delete;

    // Shows the dialog (once: it saves the count as SHOWN_COUNT); nothing while the ad
    // manager's dialog flag is off or a dialog is open.
    void showRate();
    void rateBtnCallback(engine::Ref* sender);
    void rateCloseBtnCallback(engine::Ref* sender);
    // Each frame: the removal the rate button asked for.
    void update();

    bool isOpen() const { return myDialog != nullptr; }
    engine::Sprite* getDialog() const { return myDialog; }
    engine::MenuItemImage* getRateButton() const { return myRateButton; }
    engine::MenuItemImage* getCloseButton() const { return myCloseButton; }

private:
    void remove();

    GameScene& myScene;
    engine::Sprite* myDialog = nullptr;  // retained by the scene while open
    engine::MenuItemImage* myBackdrop = nullptr;
    engine::MenuItemImage* myRateButton = nullptr;
    engine::MenuItemImage* myCloseButton = nullptr;
    bool myRemovePending = false;
};
