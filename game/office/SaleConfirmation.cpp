/*
 * Builds a framed panel with a close button and fills it with scrolling lists from the run's
 * records. create() gives an empty panel; init(mode) must follow, and it makes the frame first
 * because titles, lists and labels are all measured from it. Each list goes through addList(),
 * which places the rows, opens the scroll view and stores it in myLists. show(), hide(), deinit()
 * and the destructor then work on whatever lists that vector holds, in either view.
 */
#include "office/SaleConfirmation.h"

#include <algorithm>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Menu.h"
#include "engine/core/ScrollView.h"
#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "frame/AmountText.h"
#include "frame/AudioManager.h"
#include "frame/DataManager.h"
#include "frame/PanelKeys.h"
#include "frame/Util.h"
#include "kitchen/EmptyListNote.h"
#include "office/OfficeFrame.h"
#include "office/SaleRecordRows.h"
#include "office/VoiceManager.h"
#include "shop/Dessert.h"
#include "shop/DessertManager.h"
#include "shop/LocalizedImageName.h"
#include "shop/MainFooter.h"
#include "shop/RunState.h"
#include "shop/ScreenContext.h"

namespace {

constexpr float TALL_SCREEN_HEIGHT = 1136.0f;
constexpr float PHONE_HEIGHT = 960.0f;
// Lifts the frame's centre above the screen's middle, unless the footer pushes it higher still.
constexpr float FRAME_RAISE = 70.0f;
constexpr float CLOSE_BUTTON_Y = 30.0f;
constexpr float TITLE_DROP = 50.0f;        // the upper title below the frame's top edge
constexpr float PAST_TITLE_DROP = 280.0f;  // the earlier voices' title
constexpr float LINE_GAP = 10.0f;
constexpr int TITLE_Z = 2;                 // the lists stand at 1
constexpr float STOCK_LIST_RAISE = 35.0f;  // above the frame's middle
// On the short frame the lower title's upper line stands over the stock list's foot and the
// upper title's lower line over the voice list's top row: the stock list is raised clear of it
// (its top then lies under the upper title, which is drawn over it) and the voice list ends
// below the line.
constexpr float SHORT_STOCK_LIST_RAISE = 51.0f;
constexpr float HISTORY_LIST_Y = 60.0f;
constexpr float VOICE_LIST_Y = 55.0f;
constexpr float VOICE_LIST_Y_TALL = 65.0f;
// Counted from the row's right edge; the text's wide, left-aligned box is what brings its
// beginning back inside the row.
constexpr float STOCK_COUNT_X = 140.0f;    // right of the row's right edge
constexpr float HISTORY_PRICE_X = 120.0f;  // the same
constexpr float MISSION_TITLE_DROP = 100.0f;
constexpr float MISSION_TEXT_WIDTH = 500.0f;
constexpr float VOICE_ROW_MARGIN = 100.0f;  // the row texts are the frame's width less this
constexpr int MISSION_TITLE_SIZE = 24;
constexpr int MISSION_TEXT_SIZE = 17;

// A height of exactly 1136 already counts as tall; 960 is short. The frame, the three list heights
// and the stock list's raise all hang on this one test, so they change together.
bool isShortScreen(float visibleHeight) {
    return visibleHeight < TALL_SCREEN_HEIGHT;
}

float visibleHeight() {
    return engine::Director::getInstance().getVisibleSize().height;
}

}  // namespace

// The init() called here takes no mode and builds nothing visible: until the caller runs
// init(mode), the frame and the button are null and there are no lists.
SaleConfirmation* SaleConfirmation::create(ScreenContext& context) {
    auto* panel = new SaleConfirmation(context);
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

// The lists were opened with this panel as their scroll delegate, so the link is cut before the
// panel is gone.
SaleConfirmation::~SaleConfirmation() {
    for (List& list : myLists) {
        list.releaseDelegate();
    }
}

bool SaleConfirmation::init() {
    if (!MainMenu::init()) {
        return false;
    }
    myDessertManager = &myContext.myDesserts;
    return true;
}

// The height has to fit between the two titles. On the short frame of 640 the list starts at 320 +
// 51 = 371 and ends at 581; on the tall one of 820 it runs from 410 + 35 = 445 to 735.
float SaleConfirmation::stockViewHeight(float visibleHeight) {
    return isShortScreen(visibleHeight) ? 210.0f : 290.0f;
}

// From its foot at 60 the list reaches 300 on a short screen and 370 on a tall one, below the
// lower title's centre at half the frame height, 320 or 410.
float SaleConfirmation::historyViewHeight(float visibleHeight) {
    return isShortScreen(visibleHeight) ? 240.0f : 310.0f;
}

float SaleConfirmation::voiceViewHeight(float visibleHeight) {
    return isShortScreen(visibleHeight) ? 250.0f : 430.0f;
}

// Call it once for a panel: each call adds another frame with its contents, and deinit() closes
// the lists without removing the frame. The result is true for an unknown mode too.
bool SaleConfirmation::init(int mode) {
    myMode = mode;
    initGUI();
    setModal(true);
    const float frameHeight = myFrame->getContentSize().height;
    if (mode == MODE_SALES) {
        addTitle("1_Main/sweetsstock.png", frameHeight - TITLE_DROP);
        addTitle("1_Main/recentsold.png", frameHeight / 2);
        createStockList();
        createHistoryList();
    } else if (mode == MODE_VOICES) {
        addTitle("1_Main/townmemo.png", frameHeight - TITLE_DROP);
        addTitle("1_Main/townmemo_past.png", frameHeight - PAST_TITLE_DROP);
        createCurrentVoice();
        createVoiceHistory();
    }
    return true;
}

void SaleConfirmation::initGUI() {
    const float height = visibleHeight();
    // The lists and their titles are placed for the office panels' frame (820 points high, 640
    // on a short screen); it stands on the footer where its centre would let it run under it.
    myFrame = OfficeFrame::create(isShortScreen(height));
    const float frameHeight = myFrame->getContentSize().height;
    // The larger value wins. On a screen of 1136 the first is 568 + 70 = 638, which puts the foot
    // of the 820-point frame at 228; if MainFooter::TOP is higher than that, the second value sets
    // the foot exactly on it.
    myFrame->setPosition(Util::POINT_CENTER.x,
                         std::max(height / 2 + FRAME_RAISE, MainFooter::TOP + frameHeight / 2));
    addChild(myFrame);

    const std::string close = LocalizedImageName::of("2_Recipe/btn_close.png");
    myCloseButton = engine::MenuItemImage::create(
        close, close, [this](engine::Ref* sender) { closeBtnCallback(sender); });
    myCloseButton->setPosition(myFrame->getContentSize().width / 2, CLOSE_BUTTON_Y);
    engine::Menu* menu = engine::Menu::create(myCloseButton);
    menu->setPosition(engine::Vec2::ZERO);
    myFrame->addChild(menu, 1);
    PanelKeys::attach(this, [this] { return std::vector<engine::MenuItem*>{myCloseButton}; });
}

// Puts a localized title at height y with a line above and one below. The lines are spaced from
// the picture's real height, so titles of different sizes per language keep the same gap.
void SaleConfirmation::addTitle(const char* pattern, float y) {
    const float centreX = myFrame->getContentSize().width / 2;
    engine::Sprite* title = engine::Sprite::create(LocalizedImageName::of(pattern));
    title->setPosition(centreX, y);
    // Over the lists: a list's first row may reach the lower edge of its title.
    myFrame->addChild(title, TITLE_Z);
    const float half = title->getContentSize().height / 2;
    for (const bool below : {false, true}) {
        engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("obj_line_top.png");
        line->setFlippedY(below);
        // For a title 40 points high at y = 770, the lines stand at 800 and 740; the lower one is
        // the same picture flipped.
        line->setPosition(centreX, below ? y - half - LINE_GAP : y + half + LINE_GAP);
        myFrame->addChild(line, TITLE_Z);
    }
}

// Takes the rows in display order, top row first; the height and pitch must be those the rows were
// designed for. The returned reference points into myLists and holds only until the next list is
// added, since the vector may then move its elements.
SaleConfirmation::List& SaleConfirmation::addList(float viewHeight, float pitch,
                                                  const std::vector<engine::MenuItem*>& rows,
                                                  const engine::Vec2& origin) {
    const float centreX = myFrame->getContentSize().width / 2;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows are placed down from the top of the window, and later ones go below zero. With a
        // height of 210 and a pitch of 130 the centres are 145, 15 and -115.
        rows[i]->setPosition(centreX, viewHeight - pitch / 2 - static_cast<float>(i) * pitch);
    }
    ScrollList::Window window;
    window.parent = myFrame;
    window.place = origin;
    window.z = 1;
    window.viewSize = engine::Size(Util::POINT_SCREEN.x, viewHeight);
    // Never less than the window, so a short or empty list still fills it. Three rows of 130 need
    // 390, which matches the third row's lower edge at 210 - 390 = -180.
    window.contentHeight = std::max(static_cast<float>(rows.size()) * pitch, viewHeight);
    myLists.emplace_back();
    List& list = myLists.back();
    list.open(window, rows, this);
    // A list built while the panel is hidden must not take touches; show() turns them on later.
    list.getScrollView()->setTouchEnabled(myShowFlag);
    return list;
}

void SaleConfirmation::createStockList() {
    std::vector<engine::MenuItem*> rows;
    std::vector<int> shown;
    if (myDessertManager) {
        for (const engine::Ptr<Dessert>& dessert : myDessertManager->myDessertInStoreManager) {
            const int id = dessert->myID;
            // The store holds one entry per piece, but a row stands for a sweet with its count, so
            // further pieces of the same ID are skipped. Store IDs 5, 5, 8 give two rows, in order
            // of first appearance.
            if (std::find(shown.begin(), shown.end(), id) != shown.end()) {
                continue;
            }
            shown.push_back(id);
            rows.push_back(SaleRecordRows::sweetRow(
                *myDessertManager, id, myFrame->getContentSize().width, {0.28f, 0.93f},
                AmountText::pieces(myDessertManager->getNumInStore(id)), STOCK_COUNT_X,
                [this](engine::Ref* sender) { btnBtnCallback(sender); }));
        }
    }
    // The list is opened even without rows, because the empty note needs its scroll view to sit
    // in, and the history must stay at index 1 of myLists.
    const List& list =
        addList(stockViewHeight(visibleHeight()), SWEET_ROW_PITCH, rows,
                engine::Vec2(0.0f, myFrame->getContentSize().height / 2 +
                                       (isShortScreen(visibleHeight()) ? SHORT_STOCK_LIST_RAISE
                                                                       : STOCK_LIST_RAISE)));
    if (rows.empty()) {
        addEmptyNote(list, EmptyListNote::STOCK);
    }
}

void SaleConfirmation::addEmptyNote(const List& list, const char* key) const {
    // Over the frame's middle, where the rows stand: the list's window is as wide as the screen
    // and starts at the frame's left edge.
    if (engine::Label* note = EmptyListNote::addTo(list.getScrollView(), key)) {
        note->setPositionX(myFrame->getContentSize().width / 2);
    }
}

// Unlike the stock list, this one keeps repeats: a sweet recorded twice gets two rows. The price
// is looked up by ID when the panel is built, not taken from the sale record.
void SaleConfirmation::createHistoryList() {
    std::vector<engine::MenuItem*> rows;
    if (myDessertManager) {
        for (const int id : myContext.myRun.mySoldHistory) {
            // IDs of zero or less name no sweet and get no row; if nothing else is recorded, the
            // empty note appears.
            if (id <= 0) {
                continue;
            }
            rows.push_back(SaleRecordRows::sweetRow(
                *myDessertManager, id, myFrame->getContentSize().width, {0.3f, 1.0f},
                AmountText::price(myDessertManager->getPriceByID(id)), HISTORY_PRICE_X,
                [this](engine::Ref* sender) { btnBtnCallback(sender); }));
        }
    }
    const List& list = addList(historyViewHeight(visibleHeight()), SWEET_ROW_PITCH, rows,
                               engine::Vec2(0.0f, HISTORY_LIST_Y));
    if (rows.empty()) {
        addEmptyNote(list, EmptyListNote::SOLD);
    }
}

// Looks at the front entry of the history alone. If that is missing, unknown or not a mission
// voice, no label is made and both getters stay null; older entries are not searched for a
// replacement.
void SaleConfirmation::createCurrentVoice() {
    const RunState& run = myContext.myRun;
    const VoiceManager& voices = myContext.myVoices;
    if (run.myVoiceHistory.empty()) {
        return;
    }
    const int voiceID = run.myVoiceHistory.front();
    const Voice* voice = voiceID > 0 ? voices.getVoiceByID(voiceID) : nullptr;
    if (!voice || !voice->isMissionVoice()) {
        return;
    }
    const Mission* mission = voices.getMissionByVoiceID(voiceID);
    const engine::Size frame = myFrame->getContentSize();
    // A mission voice without a mission still gets a title label holding a single space, so a
    // title without a text is a possible state.
    myMissionTitle = SaleRecordRows::hangingLabel(mission ? mission->getName() : std::string(" "),
                                                  MISSION_TITLE_SIZE, MISSION_TEXT_WIDTH,
                                                  engine::TextVAlignment::BOTTOM);
    myMissionTitle->setPosition(frame.width / 2, frame.height - MISSION_TITLE_DROP);
    myFrame->addChild(myMissionTitle);
    if (!mission) {
        return;
    }
    // The types run parallel to the voice history, newest first, so the front type belongs to the
    // front voice; without any, type 0 is used.
    const int type = run.myMissionTypes.empty() ? 0 : run.myMissionTypes.front();
    myMissionText = SaleRecordRows::hangingLabel(mission->getText(type), MISSION_TEXT_SIZE,
                                                 MISSION_TEXT_WIDTH, engine::TextVAlignment::TOP);
    myMissionText->setColor(SaleRecordRows::missionTextColor(type));
    // Labels hang from their top centre, so the title's y less its height is its lower edge, and
    // the text begins right there however many lines the title takes.
    myMissionText->setPosition(
        frame.width / 2, myMissionTitle->getPositionY() - myMissionTitle->getContentSize().height);
    myFrame->addChild(myMissionText);
}

// Entry 0 is the current voice shown above, so rows start at 1. With fewer than two entries no
// list is added and myLists stays empty, so do not count on index 0 in this view.
void SaleConfirmation::createVoiceHistory() {
    const RunState& run = myContext.myRun;
    const VoiceManager& voices = myContext.myVoices;
    if (run.myVoiceHistory.size() < 2) {
        return;
    }
    const float textWidth = myFrame->getContentSize().width - VOICE_ROW_MARGIN;
    std::vector<engine::MenuItem*> rows;
    for (size_t k = 1; k < run.myVoiceHistory.size(); ++k) {
        const int voiceID = run.myVoiceHistory[k];
        const Voice* voice = voices.getVoiceByID(voiceID);
        const Mission* mission =
            voice && voice->isMissionVoice() ? voices.getMissionByVoiceID(voiceID) : nullptr;
        // The list of types may be shorter than the history; entries past its end fall back to
        // type 0.
        const int type = k < run.myMissionTypes.size() ? run.myMissionTypes[k] : 0;
        rows.push_back(SaleRecordRows::voiceRow(
            mission, type, textWidth, [this](engine::Ref* sender) { btnBtnCallback(sender); }));
    }
    const float height = visibleHeight();
    // The foot depends on a limit of 960, not the 1136 used for the height: a screen of 1000 gets
    // the short height of 250 but the higher foot of 65.
    addList(voiceViewHeight(height), VOICE_ROW_PITCH, rows,
            engine::Vec2(0.0f, height > PHONE_HEIGHT ? VOICE_LIST_Y_TALL : VOICE_LIST_Y));
}

// Each list is closed before its entry is dropped. Afterwards show() and hide() still work, with
// no lists left to switch.
void SaleConfirmation::deinit() {
    for (List& list : myLists) {
        list.close();
    }
    myLists.clear();
}

void SaleConfirmation::show() {
    MainMenu::show();
    for (List& list : myLists) {
        list.getScrollView()->setTouchEnabled(true);
    }
}

// The lists' touch state is switched separately from the panel's own, here and in show(); a new
// way of hiding the panel has to do both.
void SaleConfirmation::hide() {
    MainMenu::hide();
    for (List& list : myLists) {
        list.getScrollView()->setTouchEnabled(false);
    }
}

void SaleConfirmation::closeBtnCallback(engine::Ref* /*sender*/) {
    AudioManager::playTapSound();
    hide();
}

// Rows only answer with a sound; there is nothing to open behind them.
void SaleConfirmation::btnBtnCallback(engine::Ref* /*sender*/) {
    AudioManager::playTapSound();
}

// Scrolling needs no reaction here; the two empty methods complete the delegate interface through
// which the lists are given this panel.
void SaleConfirmation::scrollViewDidScroll(engine::ScrollView* /*view*/) {}

void SaleConfirmation::scrollViewDidZoom(engine::ScrollView* /*view*/) {}
