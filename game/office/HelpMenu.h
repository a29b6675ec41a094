#pragma once
// The help panel opened from the office: a page for each area of the game (sweets, recipes,
// ingredients, town, office) and a trouble page for when sweets stop selling, whose buttons
// clear the sweets on sale or open a report mail.
//
// The office builds a fresh panel for every press of its help button, adds it to itself and
// shows it; the panel never removes itself: it sets `myClosedFlag` (close, reset, mail) and
// the office removes it on its next frame. Its per-frame update does nothing. While shown it
// owns every touch: nothing of the office beneath reacts.

#include <array>

#include "kitchen/MainMenu.h"

struct ScreenContext;

namespace engine {
class MenuItemImage;
class Node;
class Scale9Sprite;
class Sprite;
}  // namespace engine

class HelpMenu : public MainMenu {
public:
    static constexpr int TOPIC_COUNT = 5;
    static constexpr int TOPIC_SWEETS = 0;
    static constexpr int TOPIC_RECIPES = 1;
    static constexpr int TOPIC_INGREDIENTS = 2;
    static constexpr int TOPIC_TOWN = 3;
    static constexpr int TOPIC_OFFICE = 4;
    static constexpr int TROUBLE_TEXT_COUNT = 3;

    static HelpMenu* create(ScreenContext& context);
    bool init() override;
    void initGUI() override;

    void closeBtnCallback(engine::Ref* sender);
    void backBtnCallback(engine::Ref* sender);
    void sweetBtnCallBack(engine::Ref* sender);
    void recipeBtnCallBack(engine::Ref* sender);
    void foodStuffBtnCallBack(engine::Ref* sender);
    void townBtnCallBack(engine::Ref* sender);
    void officeBtnCallBack(engine::Ref* sender);
    void bugHelpCallBack(engine::Ref* sender);
    void resetStockCallBack(engine::Ref* sender);
    void emailCallBack(engine::Ref* sender);
    // The five topic buttons and the trouble button, together.
    void showBtns();
    void hideBtns();

    engine::Scale9Sprite* getFrame() const { return myFrame; }
    engine::MenuItemImage* getCloseButton() const { return myCloseButton; }
    engine::MenuItemImage* getBackButton() const { return myBackButton; }
    engine::MenuItemImage* getTopicButton(int topic) const;
    engine::MenuItemImage* getTroubleButton() const { return myTroubleButton; }
    engine::Sprite* getPage(int topic) const;
    engine::Sprite* getTroubleText(int k) const;
    engine::MenuItemImage* getResetButton() const { return myResetButton; }
    engine::MenuItemImage* getMailButton() const { return myMailButton; }

    bool myClosedFlag = false;

private:
    explicit HelpMenu(ScreenContext& context) : myContext(context) {}
    template <class T, class... Args>
    friend T* engine::makeAutoreleased(Args&&... args);

    void buildTopics();
    void buildTroublePage();
    void fitBetweenBackButtonAndTitle(engine::Sprite* page, float headingHeight) const;
    void showTopic(int topic);

    bool myShortFrame = false;

    // Children (retained through the tree).
    engine::Scale9Sprite* myFrame = nullptr;
    engine::Sprite* myTitle = nullptr;
    engine::MenuItemImage* myCloseButton = nullptr;
    engine::MenuItemImage* myBackButton = nullptr;
    std::array<engine::MenuItemImage*, TOPIC_COUNT> myTopicButtons{};
    engine::MenuItemImage* myTroubleButton = nullptr;
    std::array<engine::Sprite*, TOPIC_COUNT> myPages{};
    std::array<engine::Sprite*, TROUBLE_TEXT_COUNT> myTroubleTexts{};
    engine::MenuItemImage* myResetButton = nullptr;
    engine::MenuItemImage* myMailButton = nullptr;
    ScreenContext& myContext;
};
