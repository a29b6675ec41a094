#pragma once
// The recipe book: the recipes the player knows, each with its number and its hint. Two lists:
// all recipes learned (from books or by making them), and the recipes learned from books but
// not made yet, with the book each came from. The book remembers how far each list was
// scrolled and shows a completion message once every sweet has been made.
//
// Created by the main scene on first use and kept; shown over the kitchen, whose buttons stay
// disabled until the book closes. A recipe's state is its sweet's saved KEY_RECIPE_STATUS_<id>
// (0 unknown, 1 learned from a book, 2 made).

#include <array>
#include <string>

#include "engine/core/ScrollViewDelegate.h"
#include "kitchen/MainMenu.h"
#include "kitchen/ScrollList.h"

struct ScreenContext;

namespace engine {
class Label;
class MenuItemImage;
class ScrollView;
class Sprite;
}  // namespace engine

class RecipeMenu : public MainMenu, public engine::ScrollViewDelegate {
public:
    static constexpr int LIST_UNUSED = 0;
    static constexpr int LIST_ALL = 1;
    static constexpr float NEVER_SCROLLED = -1.0f;
    static constexpr int STATUS_LEARNED = 1;
    static constexpr int STATUS_MADE = 2;

    // Builds the screen (hidden, as every screen starts) with the all-recipes list.
    static RecipeMenu* create(ScreenContext& context);
    bool init() override;

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    // As the base, and also switch the list's touches off / on.
    void hide() override;
    void show() override;
    void update(float dt) override;

    // Selects and rebuilds a list (LIST_UNUSED or LIST_ALL); its button takes the selected
    // look and cannot be pressed again, the other is enabled.
    void showList(int type);
    // Every one of the 211 sweets has been made.
    static bool isAllSweetLearned();
    // The cover of recipe book `bookID` (a sweet picture frame); "" for an unknown book.
    static std::string getTitleImage(int bookID);
    static int getRecipeStatus(int sweetID);
    // Recipes learned or made, of every sweet of the catalog.
    static int knownRecipeCount();
    const engine::Label* getKnownLabel() const { return myKnownLabel; }

    engine::ScrollView* getScrollView() const { return myList.getScrollView(); }
    engine::Sprite* getCompleteMessage() const { return myCompleteMessage; }
    engine::MenuItemImage* getAllRecipesButton() const { return myAllButton; }
    engine::MenuItemImage* getUnusedRecipesButton() const { return myUnusedButton; }
    engine::MenuItemImage* getCloseButton() const { return myCloseButton; }
    float getViewHeight() const { return myViewHeight; }

    // Set by the main scene when it opens the book over the kitchen; closing then returns to
    // the kitchen instead of the first screen.
    bool myOpenedFromKitchen = false;
    int myListType = LIST_UNUSED;
    // Last vertical content offset of each list type, NEVER_SCROLLED until it has one.
    std::array<float, 2> mySavedOffsets = {NEVER_SCROLLED, NEVER_SCROLLED};

protected:
    explicit RecipeMenu(ScreenContext& context) : myContext(context) {}

private:
    void initGUI() override;
    void createScrollView(int type);
    void saveOffset();
    void soldBtnCallback(engine::Ref* sender);
    void unsoldBtnCallback(engine::Ref* sender);
    void closeBtnCallback(engine::Ref* sender);

    // Children of this screen (retained through the tree).
    engine::Sprite* myFrame = nullptr;
    engine::Sprite* myCompleteMessage = nullptr;
    engine::MenuItemImage* myAllButton = nullptr;
    engine::MenuItemImage* myUnusedButton = nullptr;
    engine::MenuItemImage* myCloseButton = nullptr;
    engine::Label* myKnownLabel = nullptr;
    // On the frame; this screen is its delegate and outlives it.
    ScrollList myList;
    float myViewHeight = 0.0f;
    ScreenContext& myContext;
};
