#pragma once
// The town street: the screen the footer's town button shows. From it the player enters the
// three town stores (their screens are children of the street, shown over it), and on each
// visit it shows one town voice and may draw a store for the town's sale.
//
// Locked state: until recipe book 1 is bought only the book store's button shows and the
// voice display is transparent; the first frame after the purchase shows the tool and food
// store buttons (the voice and the sale follow on the next visit).
//
// Tutorial locks: `myStreetTutorialFlag` (tutorial 3) and `myVoiceTutorialFlag` (tutorial 5)
// are set here when the street asks the main scene for those tutorials; while either is set
// the six buttons are ignored. The tutorial clears its flag when its last page is done
// (`endTutorial`), and buying book 1 clears the street tutorial's.
//
// The sale: `mySaleStore` is the store drawn on this visit (-1 none), which the main scene's
// getReadyForDiscountMode() reports; a share from that store starts the sale time for it
// (see town/StoreSale.h). `mySaleDrawnFlag` is cleared by the main scene when a sale time ends.

#include <array>

#include "kitchen/MainMenu.h"

struct ScreenContext;

class BookStoreMenu;
class FoodStoreMenu;
class ToolStoreMenu;

namespace engine {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace engine

class StreetMenu : public MainMenu {
public:
    static constexpr int STREET_TUTORIAL = 3;
    static constexpr int VOICE_TUTORIAL = 5;
    // Seconds of wall clock after a mission voice before the next one may be drawn.
    static constexpr int MISSION_VOICE_PAUSE = 900;
    static constexpr int SALE_CHANCE_PERCENT = 10;

    static StreetMenu* create(ScreenContext& context);
    bool init() override;
    void initGUI() override;
    void show() override;
    void hide() override;
    void update(float dt) override;

    // Shows the share button of the store drawn on this visit alone; SaleEnded hides all three
    // and forgets the store.
    void OnSale();
    void SaleEnded();
    void enableBtns();
    void disableBtns();
    // The main scene's tutorial `step` (3 or 5) has ended: its lock is cleared.
    void endTutorial(int step);

    void bookStoreBtnCallback(engine::Ref* sender);
    void toolStoreBtnCallback(engine::Ref* sender);
    void foodStoreBtnCallback(engine::Ref* sender);
    void bookSaleBtnCallback(engine::Ref* sender);
    void toolSaleBtnCallback(engine::Ref* sender);
    void foodSaleBtnCallback(engine::Ref* sender);

    BookStoreMenu* getBookStore() const { return myBookStore; }
    ToolStoreMenu* getToolStore() const { return myToolStore; }
    FoodStoreMenu* getFoodStore() const { return myFoodStore; }
    engine::MenuItemImage* getStoreButton(int kind) const;
    engine::MenuItemImage* getShareButton(int kind) const;
    // Townsperson 0, 1 or 2.
    engine::Sprite* getFigure(int i) const { return myFigures.at(static_cast<size_t>(i)); }
    engine::Sprite* getVoiceField() const { return myVoiceField; }
    engine::Label* getVoiceLabel() const { return myVoiceLabel; }
    engine::MenuItemImage* getMemoPicture() const { return myMemoPicture; }

    int mySaleStore = -1;
    bool mySaleDrawnFlag = false;
    bool myStreetTutorialFlag = false;
    bool myVoiceTutorialFlag = false;
    bool myBtnsDisabledFlag = false;
    int myFirstBookFlag = 0;
    bool myJustUnlockedFlag = false;
    bool myMissionVoiceFlag = false;

protected:
    explicit StreetMenu(ScreenContext& context) : myContext(context) {}

private:
    void buildButtons();
    void buildVoiceDisplay();
    void restoreRunningVoice();
    // Shows store `kind`'s screen over the street (a store or a share button was tapped).
    void openStore(int kind);
    bool buttonsLocked() const;
    // The locked street: only the book store's button, the voice display transparent.
    void showLocked();
    void fadeVoiceIn();
    void drawSale();
    void drawVoice();
    void showOnlyShareButton(int kind);

    // Indexed by store kind (0 book, 1 tool, 2 food).
    std::array<engine::MenuItemImage*, 3> myStoreButtons{};
    std::array<engine::MenuItemImage*, 3> myShareButtons{};
    BookStoreMenu* myBookStore = nullptr;
    ToolStoreMenu* myToolStore = nullptr;
    FoodStoreMenu* myFoodStore = nullptr;
    engine::MenuItemImage* myMemoPicture = nullptr;
    engine::Sprite* myVoiceField = nullptr;
    engine::Label* myVoiceLabel = nullptr;
    std::array<engine::Sprite*, 3> myFigures{};
    ScreenContext& myContext;
};
