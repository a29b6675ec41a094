/*
 * Builds every part of the help panel up front and then works by showing and hiding them.
 * initGUI() places the frame, the title and the back button first, because the topic pages and the
 * trouble page are measured against them. A topic button swaps the button grid for its page and
 * the back button, and back reverses that. The trouble button swaps the grid for three texts and
 * two buttons, one clearing the sweets on sale with an undo note, the other opening a mail.
 */
#include "office/HelpMenu.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Director.h"
#include "engine/core/Menu.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "frame/AudioManager.h"
#include "frame/Language.h"
#include "frame/LocalizedString.h"
#include "frame/PanelKeys.h"
#include "frame/UndoNote.h"
#include "office/OfficeFrame.h"
#include "platform/CommonFunction.h"
#include "shop/DessertManager.h"
#include "shop/LocalizedImageName.h"
#include "shop/ScreenContext.h"

namespace {

constexpr float SMALL_SCREEN_HEIGHT = 960.0f;
constexpr float TALL_SCREEN_HEIGHT = 1136.0f;
constexpr float TROUBLE_SHIFT = 20.0f;  // the trouble page moves up on the shorter screens
constexpr float HEADING_ABOVE_PAGE = 60.0f;
constexpr float PAGE_MARGIN = 8.0f;
constexpr int BUTTONS_Z = 10;
constexpr float TROUBLE_Y = 180.0f;
constexpr float TROUBLE_GAP = 10.0f;

// One row per topic button and its page. The page is centred across the frame, so it has only a
// vertical offset, and its name lacks the language suffix and extension that localized() adds.
struct Topic {
    const char* button;  // the main screen's button for the area
    const char* page;
    float dx;  // from the frame's centre
    float dy;
    float pageDy;
};

// The row number is the topic number: the order must match the TOPIC_ constants and the handlers
// in buildTopics(), or a button would open another area's page.
constexpr Topic TOPICS[HelpMenu::TOPIC_COUNT] = {
    {"1_Main/btn_sweets.png", "9_Help/tx_help_sweets", -150.0f, 90.0f, -110.0f},
    {"1_Main/btn_recipe.png", "9_Help/tx_help_recipe", 0.0f, 90.0f, 0.0f},
    {"1_Main/btn_foodstuff.png", "9_Help/tx_help_foodstuff", 150.0f, 90.0f, -100.0f},
    {"1_Main/btn_town.png", "9_Help/tx_help_town", -80.0f, -60.0f, -80.0f},
    {"1_Main/btn_myoffice.png", "9_Help/tx_help_myoffice", 80.0f, -60.0f, -120.0f},
};

std::string localized(const std::string& base) {
    return base + Language::getImageSuffix() + ".png";
}

engine::MenuItemImage* imageButton(const std::string& image,
                                   const engine::MenuItem::Callback& callback) {
    return engine::MenuItemImage::create(image, image, callback);
}

// The bounding box takes the anchor into account, so this holds for items anchored at their top as
// well as for centred ones.
float bottomOf(const engine::Node* node) {
    return node->getBoundingBox().getMinY();
}

}  // namespace

HelpMenu* HelpMenu::create(ScreenContext& context) {
    return engine::makeAutoreleased<HelpMenu>(context);
}

bool HelpMenu::init() {
    if (!MainMenu::init()) {
        return false;
    }
    myClosedFlag = false;
    setModal(true);
    initGUI();
    return true;
}

void HelpMenu::initGUI() {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    // Set before buildTopics() runs, which refits the pages by it. A screen exactly 960 high
    // counts as short.
    myShortFrame = visible.height <= SMALL_SCREEN_HEIGHT;
    myFrame = OfficeFrame::create(myShortFrame);
    myFrame->setPosition(visible.width / 2.0f, visible.height / 2.0f + 100.0f);
    addChild(myFrame);
    const engine::Size frame = myFrame->getContentSize();

    myCloseButton = imageButton(localized("8_Myoffice/btn_close"),
                                [this](engine::Ref* sender) { closeBtnCallback(sender); });
    myCloseButton->setPosition(frame.width / 2.0f, 35.0f);
    myTitle = engine::Sprite::create(localized("9_Help/help"));
    myTitle->setPosition(frame.width / 2.0f, frame.height - 50.0f);
    myFrame->addChild(myTitle);
    myBackButton = imageButton("2_Recipe/btn_back.png",
                               [this](engine::Ref* sender) { backBtnCallback(sender); });
    // Using its own width as x leaves half a button free at the left: a button 80 wide is centred
    // at 80 and begins at 40.
    myBackButton->setPosition(myBackButton->getContentSize().width, 90.0f);
    myBackButton->setVisible(false);
    // Above the pages, which reach down to them on the short frame.
    myFrame->addChild(engine::Menu::create(myCloseButton, myBackButton), BUTTONS_Z);
    PanelKeys::attach(this, [this] {
        return std::vector<engine::MenuItem*>{myBackButton, myCloseButton};
    });

    buildTopics();
    buildTroublePage();
}

void HelpMenu::buildTopics() {
    const engine::Size frame = myFrame->getContentSize();
    const engine::MenuItem::Callback handlers[TOPIC_COUNT] = {
        [this](engine::Ref* s) { sweetBtnCallBack(s); },
        [this](engine::Ref* s) { recipeBtnCallBack(s); },
        [this](engine::Ref* s) { foodStuffBtnCallBack(s); },
        [this](engine::Ref* s) { townBtnCallBack(s); },
        [this](engine::Ref* s) { officeBtnCallBack(s); },
    };
    engine::Menu* menu = engine::Menu::create();
    for (int topic = 0; topic < TOPIC_COUNT; ++topic) {
        const Topic& t = TOPICS[topic];
        const std::string button = LocalizedImageName::of(t.button);
        engine::MenuItemImage* item = imageButton(button, handlers[topic]);
        item->setPosition(frame.width / 2.0f + t.dx, frame.height / 2.0f + t.dy);
        item->setTag(topic);
        menu->addChild(item);
        myTopicButtons[static_cast<size_t>(topic)] = item;

        engine::Sprite* page = engine::Sprite::create(localized(t.page));
        page->setPosition(frame.width / 2.0f, frame.height / 2.0f + t.pageDy);
        page->setVisible(false);
        // The heading reuses the button's picture. As a child of the page it is hidden, moved and
        // scaled with it, and its position counts from the page's own corner.
        engine::Sprite* heading = engine::Sprite::create(button);
        const engine::Size pageSize = page->getContentSize();
        heading->setPosition(pageSize.width / 2.0f, pageSize.height + HEADING_ABOVE_PAGE);
        page->addChild(heading);
        if (myShortFrame) {
            fitBetweenBackButtonAndTitle(page, heading->getContentSize().height);
        }
        myFrame->addChild(page);
        myPages[static_cast<size_t>(topic)] = page;
    }
    myTroubleButton = imageButton(localized("9_Help/btn_notselling_bug_help"),
                                  [this](engine::Ref* s) { bugHelpCallBack(s); });
    // At 180 on the tall frame; on the short one it would cover the lower topics' captions,
    // so it stays a little below them there.
    float lowestTopic = frame.height;
    // The button images set the heights, so the lowest edge is measured instead of being taken
    // from the offsets in TOPICS.
    for (const engine::MenuItemImage* item : myTopicButtons) {
        lowestTopic = std::min(lowestTopic, item->getBoundingBox().getMinY());
    }
    const float troubleHalf = myTroubleButton->getContentSize().height / 2.0f;
    // With topic buttons 120 high and a trouble button 60 high, the 820 frame has its lowest topic
    // edge at 410 - 60 - 60 = 290, and min(180, 250) gives 180. The 640 frame has it at 200, and
    // min(180, 160) gives 160.
    myTroubleButton->setPosition(frame.width / 2.0f,
                                 std::min(TROUBLE_Y, lowestTopic - TROUBLE_GAP - troubleHalf));
    menu->addChild(myTroubleButton);
    myFrame->addChild(menu);
}

void HelpMenu::fitBetweenBackButtonAndTitle(engine::Sprite* page, float headingHeight) const {
    // The short frame has no room for a page at its own place: it would run over the back
    // button, or its heading over the title. The page (with its heading) is centred in the band
    // between them instead, scaled down when the band is lower than it.
    const float bandBottom = myBackButton->getBoundingBox().getMaxY() + PAGE_MARGIN;
    const float bandTop = myTitle->getBoundingBox().getMinY() - PAGE_MARGIN;
    const float pageHeight = page->getContentSize().height;
    // The heading is centred HEADING_ABOVE_PAGE above the page's top edge.
    const float whole = pageHeight + HEADING_ABOVE_PAGE + headingHeight / 2.0f;
    // The cap of 1 means a page is never enlarged to fill the band.
    const float scale = std::min(1.0f, (bandTop - bandBottom) / whole);
    page->setScale(scale);
    // Centres page and heading together, then steps up from their lower edge to the page's own
    // centre. With a band from 140 to 540, a page 400 high and a heading 80 high, whole is 500 and
    // the scale 0.8. The page's centre lands at 140 + 0 + 160 = 300, its top at 460 and the
    // heading's top at 460 + 48 + 32 = 540, the end of the band.
    page->setPositionY(bandBottom + (bandTop - bandBottom - whole * scale) / 2.0f +
                       pageHeight * scale / 2.0f);
}

// Stacks the page downwards from the title. Most items are placed from the bottom edge of one
// placed earlier, so each must have its anchor and position before the next one is worked out.
void HelpMenu::buildTroublePage() {
    const engine::Size frame = myFrame->getContentSize();
    // The shift adds up on the way down, because each position starts from one already shifted.
    // Below a height of 1136 the reset button moves up by 20, the second text and the mail button
    // by 40 and the third text by 60.
    const float k = engine::Director::getInstance().getVisibleSize().height < TALL_SCREEN_HEIGHT
                        ? TROUBLE_SHIFT
                        : 0.0f;
    const float x = frame.width / 2.0f;
    for (int i = 0; i < TROUBLE_TEXT_COUNT; ++i) {
        engine::Sprite* text =
            engine::Sprite::create(localized("9_Help/tx_reset_0" + std::to_string(i + 1)));
        text->setVisible(false);
        myFrame->addChild(text);
        myTroubleTexts[static_cast<size_t>(i)] = text;
    }
    engine::Sprite* first = myTroubleTexts[0];
    // Anchored at the top, the text hangs from a fixed distance under the title however tall its
    // translated image is. The reset button does the same under this text.
    first->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_TOP);
    first->setPosition(x, myTitle->getPositionY() - 70.0f);

    myResetButton = imageButton(localized("9_Help/btn_reset"),
                                [this](engine::Ref* s) { resetStockCallBack(s); });
    myResetButton->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_TOP);
    myResetButton->setPosition(x, bottomOf(first) - 30.0f + k);
    const float resetBottom = bottomOf(myResetButton);
    myTroubleTexts[1]->setPosition(x, resetBottom - 40.0f + k);
    myMailButton = imageButton("9_Help/btn_mail.png", [this](engine::Ref* s) { emailCallBack(s); });
    myMailButton->setPosition(x, resetBottom - 90.0f + k);
    myTroubleTexts[2]->setPosition(x, bottomOf(myMailButton) - 40.0f + k);
    for (engine::MenuItemImage* button : {myResetButton, myMailButton}) {
        button->setVisible(false);
    }
    myFrame->addChild(engine::Menu::create(myResetButton, myMailButton));
}

// A number outside the array gives null, so a caller has to check the result. getPage() and
// getTroubleText() follow the same rule.
engine::MenuItemImage* HelpMenu::getTopicButton(int topic) const {
    if (topic < 0 || topic >= TOPIC_COUNT) {
        return nullptr;
    }
    return myTopicButtons[static_cast<size_t>(topic)];
}

engine::Sprite* HelpMenu::getPage(int topic) const {
    if (topic < 0 || topic >= TOPIC_COUNT) {
        return nullptr;
    }
    return myPages[static_cast<size_t>(topic)];
}

engine::Sprite* HelpMenu::getTroubleText(int k) const {
    if (k < 0 || k >= TROUBLE_TEXT_COUNT) {
        return nullptr;
    }
    return myTroubleTexts[static_cast<size_t>(k)];
}

void HelpMenu::showBtns() {
    for (engine::MenuItemImage* button : myTopicButtons) {
        button->setVisible(true);
    }
    myTroubleButton->setVisible(true);
}

void HelpMenu::hideBtns() {
    for (engine::MenuItemImage* button : myTopicButtons) {
        button->setVisible(false);
    }
    myTroubleButton->setVisible(false);
}

// The number is used as an index without a check, so pass only the TOPIC_ constants.
void HelpMenu::showTopic(int topic) {
    AudioManager::playTapSound();
    hideBtns();
    myBackButton->setVisible(true);
    myPages[static_cast<size_t>(topic)]->setVisible(true);
}

void HelpMenu::sweetBtnCallBack(engine::Ref* /*sender*/) {
    showTopic(TOPIC_SWEETS);
}

void HelpMenu::recipeBtnCallBack(engine::Ref* /*sender*/) {
    showTopic(TOPIC_RECIPES);
}

void HelpMenu::foodStuffBtnCallBack(engine::Ref* /*sender*/) {
    showTopic(TOPIC_INGREDIENTS);
}

void HelpMenu::townBtnCallBack(engine::Ref* /*sender*/) {
    showTopic(TOPIC_TOWN);
}

void HelpMenu::officeBtnCallBack(engine::Ref* /*sender*/) {
    showTopic(TOPIC_OFFICE);
}

void HelpMenu::backBtnCallback(engine::Ref* /*sender*/) {
    AudioManager::playTapSound();
    myBackButton->setVisible(false);
    // Hiding all the pages saves keeping a record of which one was open.
    for (engine::Sprite* page : myPages) {
        page->setVisible(false);
    }
    showBtns();
}

// The back button stays hidden here, unlike on a topic page: the ways on from the trouble page are
// the close, reset and mail buttons.
void HelpMenu::bugHelpCallBack(engine::Ref* /*sender*/) {
    AudioManager::playTapSound();
    hideBtns();
    for (engine::Sprite* text : myTroubleTexts) {
        text->setVisible(true);
    }
    myResetButton->setVisible(true);
    myMailButton->setVisible(true);
}

void HelpMenu::resetStockCallBack(engine::Ref* /*sender*/) {
    AudioManager::playTapSound();
    DessertManager& desserts = myContext.myDesserts;
    // Taken before the clearing, since afterwards there would be nothing left to restore.
    DessertManager::WindowContents before = desserts.getWindowContents();
    desserts.clearAllSweetsInStock();
    // Raised before the early return, so the panel closes even when the window was already empty.
    // Only the undo note is left out then, as it would bring nothing back.
    myClosedFlag = true;
    if (before.mySweets.empty()) {
        return;
    }
    // The panel is gone by the time Undo is pressed: the note holds the window's contents and
    // the catalog, which lives for the run. Once a sweet is placed again the undo is over.
    UndoNote::show(
        LocalizedString("UNDO_RESET_NOTE"), LocalizedString("UNDO_BUTTON"),
        [&desserts, before = std::move(before)] { desserts.restoreWindow(before); },
        [&desserts] { return desserts.myDessertInStoreManager.empty(); });
}

void HelpMenu::emailCallBack(engine::Ref* /*sender*/) {
    AudioManager::playTapSound();
    CommonFunction::getInstance()->showGameReportMail();
    myClosedFlag = true;
}

void HelpMenu::closeBtnCallback(engine::Ref* /*sender*/) {
    // A press that arrives while the panel is not shown makes no sound and asks for nothing.
    if (!myShowFlag) {
        return;
    }
    AudioManager::playTapSound();
    myClosedFlag = true;
}
