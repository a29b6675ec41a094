/*
 * Builds the recipe book screen and its two switchable lists from the recipe status saved for each
 * sweet. A list button's callback goes to showList, which notes the list type and has
 * createScrollView close the old list and build new rows. Scroll offsets are kept per list type:
 * saveOffset stores them while the book is shown, and createScrollView puts them back, limited to
 * the new content. initGUI must have run before a list is built, since the list needs the frame,
 * the view height, the buttons and the completion message.
 */
#include "kitchen/RecipeMenu.h"

#include <algorithm>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Menu.h"
#include "engine/core/ScrollView.h"
#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "frame/AudioManager.h"
#include "frame/DataManager.h"
#include "frame/Game.h"
#include "frame/Language.h"
#include "frame/LocalizedString.h"
#include "frame/PanelKeys.h"
#include "kitchen/CountBesideButton.h"
#include "kitchen/EmptyListNote.h"
#include "kitchen/KitchenKeys.h"
#include "kitchen/RecipeRow.h"
#include "shop/DessertManager.h"
#include "shop/Navigation.h"
#include "shop/ScreenContext.h"

namespace {

constexpr float TALL_SCREEN_HEIGHT = 1136.0f;
constexpr float FRAME_BOTTOM = 228.0f;
constexpr float VIEW_MARGIN = 130.0f;     // frame height minus view height
constexpr float VIEW_TOP_MARGIN = 70.0f;  // from the view's top to the frame's top
constexpr int COMPLETE_MESSAGE_Z = 100;
// The list's top row reaches the title's lower edge: the title and its line are drawn over it.
constexpr int TITLE_Z = 10;
constexpr int SCREEN_KITCHEN_BUTTONS = 6;  // main scene: back to the kitchen beneath
constexpr int SCREEN_FIRST = 0;            // main scene: the shop window

std::string localized(const std::string& base) {
    return "2_Recipe/" + base + Language::getImageSuffix() + ".png";
}

engine::MenuItemImage* listButton(const std::string& base,
                                  const engine::MenuItem::Callback& callback) {
    const std::string off = localized(base + "_off");
    const std::string on = localized(base + "_on");
    // The "on" picture serves as both the pressed and the disabled look, which is how showList
    // marks the list in view by disabling its button.
    engine::MenuItemImage* button = engine::MenuItemImage::create(off, on, on, callback);
    button->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_BOTTOM);
    return button;
}

}  // namespace

RecipeMenu* RecipeMenu::create(ScreenContext& context) {
    auto* object = new RecipeMenu(context);
    if (!object->init()) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

bool RecipeMenu::init() {
    if (!MainMenu::init()) {
        return false;
    }
    // Shown over the kitchen, whose tabs and lists lie beneath the book's frame and rows.
    setModal(true);
    initGUI();
    showList(LIST_ALL);
    return true;
}

void RecipeMenu::initGUI() {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    const float centreX = visible.width / 2.0f;

    engine::Sprite* background = engine::Sprite::create("2_Recipe/bg_recipe.png");
    background->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_BOTTOM);
    background->setPosition(centreX, 0.0f);
    addChild(background);

    myFrame = engine::Sprite::create(visible.height < TALL_SCREEN_HEIGHT
                                         ? "7_foodstuff_list/frame_list_4s.png"
                                         : "7_foodstuff_list/frame_list.png");
    myFrame->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_BOTTOM);
    myFrame->setPosition(centreX, FRAME_BOTTOM);
    addChild(myFrame);
    const engine::Size frame = myFrame->getContentSize();

    engine::Sprite* title = engine::Sprite::create(localized("obj_recipe"));
    title->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_TOP);
    title->setPosition(frame.width / 2.0f, frame.height - 10.0f);
    myFrame->addChild(title, TITLE_Z);
    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("obj_line_under.png");
    line->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_TOP);
    // Taken from the title's bounding box, so the title must already have its anchor and position.
    line->setPosition(frame.width / 2.0f, title->getBoundingBox().getMinY());
    myFrame->addChild(line, TITLE_Z);

    myAllButton = listButton("btn_allrecipe", [this](engine::Ref* s) { soldBtnCallback(s); });
    // Each button's centre lies half its width plus 5 from the middle, which leaves a gap of 10.
    // In a frame 600 wide, buttons 200 wide sit at 195 and 405, with inner edges at 295 and 305.
    myAllButton->setPosition(frame.width / 2.0f - myAllButton->getContentSize().width / 2.0f - 5.0f,
                             frame.height);
    myUnusedButton = listButton("btn_unused", [this](engine::Ref* s) { unsoldBtnCallback(s); });
    myUnusedButton->setPosition(
        frame.width / 2.0f + myUnusedButton->getContentSize().width / 2.0f + 5.0f, frame.height);
    const std::string close = localized("btn_close");
    myCloseButton = engine::MenuItemImage::create(close, close,
                                                  [this](engine::Ref* s) { closeBtnCallback(s); });
    myCloseButton->setPosition(frame.width / 2.0f, 30.0f);
    myFrame->addChild(engine::Menu::create(myAllButton, myUnusedButton, myCloseButton));
    PanelKeys::attach(this, [this] { return std::vector<engine::MenuItem*>{myCloseButton}; });

    myCompleteMessage = engine::Sprite::create(localized("tx_recipe_complete"));
    myCompleteMessage->setPosition(frame.width / 2.0f, frame.height / 2.0f);
    myCompleteMessage->setVisible(false);
    myFrame->addChild(myCompleteMessage, COMPLETE_MESSAGE_Z);

    myViewHeight = frame.height - VIEW_MARGIN;

    // How many recipes are known, beside the close button.
    myKnownLabel = engine::Label::createWithTTF("", Game::currentFontName(), 20.0f);
    myKnownLabel->setColor(engine::Color3B(90, 60, 50));
    myKnownLabel->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_RIGHT);
    myKnownLabel->setPosition(frame.width - 30.0f, 30.0f);
    myFrame->addChild(myKnownLabel, COMPLETE_MESSAGE_Z);
}

int RecipeMenu::knownRecipeCount() {
    int known = 0;
    for (int id = 1; id <= DessertManager::MAX_DESSERTS; ++id) {
        const int status = getRecipeStatus(id);
        known += status == STATUS_LEARNED || status == STATUS_MADE ? 1 : 0;
    }
    return known;
}

void RecipeMenu::show() {
    MainMenu::show();
    CountBesideButton::setText(
        myKnownLabel,
        LocalizedFormat("PROGRESS_KNOWN", {std::to_string(knownRecipeCount()) + " / " +
                                               std::to_string(DessertManager::MAX_DESSERTS)}),
        myCloseButton);
    if (engine::ScrollView* view = myList.getScrollView()) {
        view->setTouchEnabled(true);
    }
}

void RecipeMenu::hide() {
    MainMenu::hide();
    if (engine::ScrollView* view = myList.getScrollView()) {
        view->setTouchEnabled(false);
    }
}

void RecipeMenu::update(float /*dt*/) {
    saveOffset();
}

void RecipeMenu::scrollViewDidScroll(engine::ScrollView* /*view*/) {
    saveOffset();
}

void RecipeMenu::scrollViewDidZoom(engine::ScrollView* /*view*/) {}

void RecipeMenu::saveOffset() {
    // Nothing is stored while the book is hidden, so building the first list in init() leaves its
    // entry at NEVER_SCROLLED.
    if (myShowFlag && myList.isOpen()) {
        mySavedOffsets[static_cast<size_t>(myListType)] =
            myList.getScrollView()->getContentOffset().y;
    }
}

void RecipeMenu::showList(int type) {
    // The type indexes mySavedOffsets, so only 0 and 1 may pass.
    if (type != LIST_UNUSED && type != LIST_ALL) {
        return;
    }
    // Set before the list is built: the new view reports its offset during the build, and
    // saveOffset files it under myListType. Set later, the offset would land in the other list's
    // entry.
    myListType = type;
    myAllButton->setEnabled(type != LIST_ALL);
    myUnusedButton->setEnabled(type != LIST_UNUSED);
    createScrollView(type);
}

void RecipeMenu::createScrollView(int type) {
    myList.close();

    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    std::vector<engine::MenuItem*> rows;
    for (int id = 1; id <= DessertManager::MAX_DESSERTS; ++id) {
        const int status = getRecipeStatus(id);
        // The unused list takes status 1 alone; the full list takes 1 and 2. Making a sweet
        // therefore removes it from the first but not from the second.
        const bool taken = type == LIST_UNUSED ? status == STATUS_LEARNED
                                               : status == STATUS_LEARNED || status == STATUS_MADE;
        if (!taken) {
            continue;
        }
        engine::MenuItemImage* row =
            RecipeRow::create(myContext.myDesserts, myContext.myStore, id, type);
        const float before = static_cast<float>(rows.size());
        // Rows are placed downwards from the top of the view, the first centred half a row below
        // it. With a view 700 high and rows of 100, the centres would be 650, 550, 450 and so on;
        // beyond seven rows they drop below 0.
        row->setPosition(visible.width / 2.0f,
                         myViewHeight - RecipeRow::HEIGHT / 2.0f - RecipeRow::HEIGHT * before);
        rows.push_back(row);
    }

    // Never less than the view height, so for a short list the top offset below comes out as 0 and
    // there is nothing to scroll.
    const float contentHeight =
        std::max(RecipeRow::HEIGHT * static_cast<float>(rows.size()), myViewHeight);
    const engine::Size frame = myFrame->getContentSize();
    ScrollList::Window window;
    window.parent = myFrame;
    // The view is as wide as the screen and centred on the frame: a frame of 600 on a screen of
    // 640 gives x = -20. As the view height is the frame height less 130, y is always 60.
    window.place = engine::Vec2((frame.width - visible.width) / 2.0f,
                                frame.height - myViewHeight - VIEW_TOP_MARGIN);
    window.viewSize = engine::Size(visible.width, myViewHeight);
    window.contentHeight = contentHeight;
    myList.open(window, rows, this);
    engine::ScrollView* view = myList.getScrollView();
    // Each list gets a new view, which must start with touches matching the book's visibility;
    // show() and hide() only switch the view that exists when they run.
    view->setTouchEnabled(myShowFlag);

    // A list that has shrunk since its offset was saved would otherwise open past its end.
    // The book hears this offset (and keeps it) as it hears a drag.
    const float top = myViewHeight - contentHeight;
    const float saved = mySavedOffsets[static_cast<size_t>(type)];
    // Offset top shows the first rows and 0 the last. With a view of 700 and content of 1000, top
    // is -300; if the content has since shrunk to 900, a saved -300 is raised to the new top of
    // -200.
    const float offset = saved == NEVER_SCROLLED ? top : std::clamp(saved, top, 0.0f);
    view->setContentOffset(engine::Vec2(0.0f, offset), false);

    // An empty unused list means either that all sweets are made or just that no learned one is
    // waiting, so the full check decides between the completion message and the empty note. It
    // runs only when there are no rows.
    const bool complete = type == LIST_UNUSED && rows.empty() && isAllSweetLearned();
    myCompleteMessage->setVisible(complete);
    if (rows.empty() && !complete) {
        EmptyListNote::addTo(view, type == LIST_UNUSED ? EmptyListNote::UNUSED_RECIPES
                                                               : EmptyListNote::ALL_RECIPES);
    }
}

int RecipeMenu::getRecipeStatus(int sweetID) {
    return DataManager::getInstance()->loadData(KitchenKeys::recipeStatus(sweetID), 0);
}

bool RecipeMenu::isAllSweetLearned() {
    for (int id = 1; id <= DessertManager::MAX_DESSERTS; ++id) {
        if (getRecipeStatus(id) != STATUS_MADE) {
            return false;
        }
    }
    return true;
}

std::string RecipeMenu::getTitleImage(int bookID) {
    static constexpr std::array<int, 35> COVER_SWEETS = {
        74,  62,  1,   17,  31,  12,  81,  32, 43,  53, 71,  157, 82,  54,  146, 87,  91, 98,
        110, 104, 126, 121, 132, 107, 137, 2,  151, 27, 194, 189, 193, 182, 172, 186, 205};
    if (bookID < 1 || bookID > static_cast<int>(COVER_SWEETS.size())) {
        return std::string();
    }
    // Book IDs start at 1 and the table at 0: book 3 reads entry 2, which is sweet 1, and gives
    // "sweets_001.png".
    return DataManager::formatString("sweets_%03d.png",
                                     COVER_SWEETS[static_cast<size_t>(bookID - 1)]);
}

void RecipeMenu::soldBtnCallback(engine::Ref* /*sender*/) {
    AudioManager::playOpenSound();
    showList(LIST_ALL);
}

void RecipeMenu::unsoldBtnCallback(engine::Ref* /*sender*/) {
    AudioManager::playOpenSound();
    showList(LIST_UNUSED);
}

void RecipeMenu::closeBtnCallback(engine::Ref* /*sender*/) {
    AudioManager::playTapSound();
    hide();
    if (myOpenedFromKitchen) {
        // Cleared so that the next closing returns to the first screen unless the opener sets it
        // again.
        myOpenedFromKitchen = false;
        myContext.myNavigation.showMenu(SCREEN_KITCHEN_BUTTONS);
    } else {
        myContext.myNavigation.showMenu(SCREEN_FIRST);
    }
}
