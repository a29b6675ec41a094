/*
 * Shows the catalog's sweets three to a row on pages that slide sideways, with a details view for
 * those already made. MadeSweetsPaging holds which page is shown and where each page rests, while
 * this class owns the nodes and moves them. Arrows and swipes change the page and set mySliding,
 * and update() then settles the pages frame by frame once the finger is up. myDetailsShown marks
 * the details view and blocks page turns and new touches until the back button clears it. Closing
 * only raises myCloseRequested.
 */
#include "office/OfficeMadeDessertDetails.h"

#include <cmath>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Menu.h"
#include "engine/core/Touch.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Label.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/MenuItemSprite.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "frame/AudioManager.h"
#include "frame/DataManager.h"
#include "frame/Game.h"
#include "frame/Language.h"
#include "frame/LocalizedString.h"
#include "frame/PanelKeys.h"
#include "kitchen/CountBesideButton.h"
#include "kitchen/ScrollMenu.h"
#include "office/OfficeFrame.h"
#include "shop/Dessert.h"
#include "shop/DessertManager.h"
#include "shop/ScreenContext.h"

namespace {

constexpr float SMALL_SCREEN_HEIGHT = 960.0f;
constexpr float SMALL_FRAME_SCALE = 0.7f;
constexpr float WIDE_PAGE_GAP = 200.0f;
constexpr int CLIPPER_Z = 801;
// Drawing order on the frame: the pages at 10 slide beneath the title, hint and buttons at 20, and
// the details at 200 lie over both. CLIPPER_Z is separate, as it orders the clipper on the panel
// itself.
constexpr int DETAILS_Z = 200;
constexpr int PAGE_Z = 10;
constexpr int FRAME_ITEMS_Z = 20;
constexpr float CELL_COLUMN_STEP = 170.0f;
constexpr float CELL_ROW_GAP = 30.0f;
constexpr float CELLS_TOP = 700.0f;
constexpr float DETAILS_PICTURE_SCALE = 0.7f;
const engine::Color3B DESCRIPTION_COLOUR(67, 51, 39);

std::string localized(const std::string& base) {
    return base + Language::getImageSuffix() + ".png";
}

// Accepts null, so a number without a catalog entry counts as not made.
bool isMade(const Dessert* dessert) {
    return dessert != nullptr && dessert->myMadeFlag != 0;
}

}  // namespace

OfficeMadeDessertDetails* OfficeMadeDessertDetails::create(ScreenContext& context) {
    return engine::makeAutoreleased<OfficeMadeDessertDetails>(context);
}

bool OfficeMadeDessertDetails::init() {
    if (!MainMenu::init()) {
        return false;
    }
    initGUI();
    return true;
}

void OfficeMadeDessertDetails::initGUI() {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    const float centreX = visible.width / 2.0f;
    const bool small = visible.height <= SMALL_SCREEN_HEIGHT;

    engine::Sprite* mask =
        engine::Sprite::create(small ? "8_Myoffice/mask2.png" : "8_Myoffice/mask.png");
    mask->setPosition(centreX, visible.height / 2.0f);
    myClipper = engine::ClippingNode::create(mask);
    // Inverted, the clipper draws its children where the mask has no picture, so neighbouring
    // pages are cut off where it has one.
    myClipper->setInverted(true);
    myClipper->setAlphaThreshold(0.0f);
    addChild(myClipper, CLIPPER_Z);

    // The tall frame is used on every screen and shrunk as a whole on small ones, 600 × 820
    // becoming 420 × 574. The positions inside it therefore need only one set of numbers.
    myFrame = OfficeFrame::create(false);
    myFrame->setPosition(centreX, visible.height / 2.0f + 100.0f);
    if (small) {
        myFrame->setScale(SMALL_FRAME_SCALE);
    }
    myClipper->addChild(myFrame);
    myPageWidth = static_cast<float>(static_cast<int>(myFrame->getContentSize().width));
    // The gap and the width must be known before buildPages(), which spaces the pages by their
    // sum. With a frame 600 wide that is 800 on screens wider than 640 and 600 on the others.
    myPageGap = visible.width > 640.0f ? WIDE_PAGE_GAP : 0.0f;

    buildFrameItems();
    buildPages();
}

void OfficeMadeDessertDetails::buildFrameItems() {
    const engine::Size frame = myFrame->getContentSize();

    engine::Sprite* title = engine::Sprite::create(localized("8_Myoffice/made_sweets_file"));
    title->setPosition(frame.width / 2.0f, frame.height - 45.0f);
    myFrame->addChild(title, FRAME_ITEMS_Z);
    for (float y : {frame.height - 85.0f, 100.0f}) {
        engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("obj_line_under.png");
        line->setPosition(frame.width / 2.0f, y);
        myFrame->addChild(line, FRAME_ITEMS_Z);
    }
    myHint = engine::Sprite::createWithSpriteFrameName(localized("tx_tap_detail"));
    myHint->setPosition(frame.width / 2.0f, frame.height - 112.0f);
    myFrame->addChild(myHint, FRAME_ITEMS_Z);

    const std::string close = localized("8_Myoffice/btn_close");
    myCloseButton = engine::MenuItemImage::create(
        close, close, [this](engine::Ref* sender) { closeBtnCallback(sender); });
    myCloseButton->setPosition(frame.width / 2.0f, 35.0f);
    myBackButton =
        engine::MenuItemImage::create("2_Recipe/btn_back.png", "2_Recipe/btn_back.png",
                                      [this](engine::Ref* sender) { backBtnCallback(sender); });
    myBackButton->setPosition(myBackButton->getContentSize().width, 35.0f);
    myBackButton->setVisible(false);
    PanelKeys::attach(this, [this] {
        return std::vector<engine::MenuItem*>{myBackButton, myCloseButton};
    });
    const std::string arrow = "8_Myoffice/btn_scroll.png";
    myArrowRight = engine::MenuItemImage::create(
        arrow, arrow, [this](engine::Ref* sender) { arrowRightCallback(sender); });
    myArrowRight->setPosition(frame.width - 20.0f, frame.height / 2.0f);
    myArrowLeft = engine::MenuItemImage::create(
        arrow, arrow, [this](engine::Ref* sender) { arrowLeftCallback(sender); });
    myArrowLeft->setPosition(20.0f, frame.height / 2.0f);
    // Both arrows share one picture, so the left one is turned half round.
    myArrowLeft->setRotation(180.0f);
    myFrame->addChild(engine::Menu::create(myCloseButton, myBackButton, myArrowRight, myArrowLeft),
                      FRAME_ITEMS_Z);
}

void OfficeMadeDessertDetails::buildPages() {
    // Rounds up so that a partly filled last page counts: 100 sweets at 9 to a page would give 108
    // / 9 = 12. The result has to agree with the number of pages the loop below makes.
    const int count = (DessertManager::MAX_DESSERTS + PER_PAGE - 1) / PER_PAGE;
    myPaging = std::make_unique<MadeSweetsPaging>(count, myPageWidth + myPageGap);
    const engine::Size frame = myFrame->getContentSize();
    std::vector<engine::MenuItem*> pageCells;
    for (int id = 1; id <= DessertManager::MAX_DESSERTS; ++id) {
        engine::MenuItem* cell = buildCell(id);
        // Numbers run from 1 without gaps, so the cell of sweet `id` ends up at index id - 1,
        // which getCell() relies on.
        myCells.push_back(cell);
        pageCells.push_back(cell);
        // A page is closed when it is full or when the last sweet is reached; without the second
        // case the sweets left over would never get a page.
        if (pageCells.size() == PER_PAGE || id == DessertManager::MAX_DESSERTS) {
            engine::Node* page = engine::Node::create();
            page->setContentSize(frame);
            page->addChild(ScrollMenu::createWithArray(pageCells));
            myFrame->addChild(page, PAGE_Z);
            myPages.push_back(page);
            pageCells.clear();
        }
    }
    placePagesAtRest();
}

engine::MenuItem* OfficeMadeDessertDetails::buildCell(int id) {
    const int k = id - 1;
    auto* cell = engine::MenuItemSprite::create(
        engine::Sprite::createWithSpriteFrameName("obj_foodstuff_base.png"),
        engine::Sprite::createWithSpriteFrameName("obj_foodstuff_base.png"),
        [this, id](engine::Ref* sender) { detailsCallback(sender, id); });
    cell->setTag(id);
    const engine::Size size = cell->getContentSize();
    // On a page 600 wide the three columns lie at x = 130, 300 and 470. The row starts again at
    // the top of each page through k % PER_PAGE, but the column comes from k alone, so the grid
    // holds only while PER_PAGE is a multiple of 3.
    cell->setPosition(
        static_cast<float>(k % 3) * CELL_COLUMN_STEP + myPageWidth / 2.0f - CELL_COLUMN_STEP,
        CELLS_TOP - size.height / 2.0f -
            (size.height + CELL_ROW_GAP) * static_cast<float>((k % PER_PAGE) / 3));

    engine::Sprite* no = engine::Sprite::create("8_Myoffice/no.png");
    no->setPosition(size.width / 2.0f - 25.0f, -10.0f);
    cell->addChild(no);
    engine::LabelAtlas* number = engine::LabelAtlas::create(
        std::to_string(id), "8_Myoffice/num_made_sweets_file.png", 20, 26, '0');
    number->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    number->setPosition(size.width / 2.0f + 10.0f, -10.0f);
    cell->addChild(number);

    const Dessert* dessert = myContext.myDesserts.getDessertByID(id);
    // Decided once, while the cell is built; show() refreshes the count of made sweets but not the
    // cells.
    if (isMade(dessert)) {
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(
            DataManager::formatString("sweets_%03d.png", id));
        // showDetails() moves the large picture by the full offset. The small one takes 0.3 of it,
        // so an offset of 20 lifts it by 6.
        picture->setPosition(size.width / 2.0f,
                             size.height / 2.0f + 0.3f * static_cast<float>(getSweetOffset(id)));
        cell->addChild(picture);
    } else {
        engine::Sprite* question = engine::Sprite::create("2_Recipe/foodselect_question.png");
        question->setPosition(size.width / 2.0f, size.height / 2.0f);
        cell->addChild(question);
        cell->setEnabled(false);
    }
    return cell;
}

engine::Node* OfficeMadeDessertDetails::getPage(int index) const {
    if (index < 0 || index >= getPageCount()) {
        return nullptr;
    }
    return myPages[static_cast<size_t>(index)];
}

engine::MenuItem* OfficeMadeDessertDetails::getCell(int id) const {
    if (id < 1 || id > static_cast<int>(myCells.size())) {
        return nullptr;
    }
    return myCells[static_cast<size_t>(id - 1)];
}

engine::Node* OfficeMadeDessertDetails::getMask() const {
    return myClipper ? myClipper->getStencil() : nullptr;
}

int OfficeMadeDessertDetails::getSweetOffset(int id) {
    return Dessert::getOffsetByID(id);
}

void OfficeMadeDessertDetails::placePagesAtRest() {
    for (size_t page = 0; page < myPages.size(); ++page) {
        myPages[page]->setPosition(myPaging->restingX(static_cast<int>(page)), 0.0f);
    }
}

int OfficeMadeDessertDetails::madeCount() const {
    int made = 0;
    for (int id = 1; id <= DessertManager::MAX_DESSERTS; ++id) {
        made += isMade(myContext.myDesserts.getDessertByID(id)) ? 1 : 0;
    }
    return made;
}

void OfficeMadeDessertDetails::show() {
    MainMenu::show();
    // The label is made on the first show and kept. Later shows only renew its text, so sweets
    // made in between are counted.
    if (!myMadeCountLabel) {
        // How many of the catalog's sweets have been made, under the pages beside the close
        // button.
        const engine::Size frame = myFrame->getContentSize();
        myMadeCountLabel = engine::Label::createWithTTF("", Game::currentFontName(), 20.0f);
        myMadeCountLabel->setColor(engine::Color3B(90, 60, 50));
        myMadeCountLabel->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_RIGHT);
        myMadeCountLabel->setPosition(frame.width - 30.0f, 35.0f);
        myFrame->addChild(myMadeCountLabel, FRAME_ITEMS_Z);
    }
    CountBesideButton::setText(
        myMadeCountLabel,
        LocalizedFormat("PROGRESS_MADE", {std::to_string(madeCount()) + " / " +
                                              std::to_string(DessertManager::MAX_DESSERTS)}),
        myCloseButton);
    // Touches are heard only between show() and hide(), which takes the listener away again.
    listenToTouches(TOUCH_PRIORITY);
}

void OfficeMadeDessertDetails::hide() {
    MainMenu::hide();
    stopListeningToTouches();
    // A swipe cut short by hiding may get no end event. Were the flag left set, update() would
    // wait for that finger and not settle the pages.
    myTouchActive = false;
}

// Changes only the state: the paging moves to the new page at once, and the nodes follow in
// update(), which glides towards whichever page the paging names.
void OfficeMadeDessertDetails::turn(int direction) {
    if (direction == MadeSweetsPaging::TOWARDS_NEXT) {
        myPaging->turnNext();
    } else {
        myPaging->turnPrevious();
    }
    myPageIndex = myPaging->getPageIndex();
    mySlideDirection = direction;
    mySliding = true;
}

void OfficeMadeDessertDetails::arrowRightCallback(engine::Ref* /*sender*/) {
    // mySliding is also set while a finger drags the pages, so an arrow can neither interrupt a
    // swipe nor start a second turn before the first has settled.
    if (myDetailsShown || mySliding) {
        return;
    }
    turn(MadeSweetsPaging::TOWARDS_NEXT);
}

void OfficeMadeDessertDetails::arrowLeftCallback(engine::Ref* /*sender*/) {
    if (myDetailsShown || mySliding) {
        return;
    }
    turn(MadeSweetsPaging::TOWARDS_PREVIOUS);
}

// Refusing the touch here means no move or end follows for it. The details view is thus left alone
// by swipes.
bool OfficeMadeDessertDetails::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    if (!myShowFlag || myDetailsShown) {
        return false;
    }
    myTouchStart = touch->getLocation();
    myTouchLast = myTouchStart;
    myTouchActive = true;
    return true;
}

void OfficeMadeDessertDetails::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    if (!myTouchActive) {
        return;
    }
    const engine::Vec2 at = touch->getLocation();
    const float dx = at.x - myTouchLast.x;
    const float dy = at.y - myTouchLast.y;
    // myTouchLast advances only when a move is accepted, so small moves add up instead of being
    // lost. If MOVE_START were 5, two moves of 3 would shift the pages by 6 on the second. A
    // vertical move can pass the test too, but only its dx is applied.
    if (std::abs(dx) < MOVE_START && std::abs(dy) < MOVE_START) {
        return;
    }
    mySliding = true;
    for (engine::Node* page : myPages) {
        page->setPositionX(page->getPositionX() + dx);
    }
    myTouchLast = at;
}

// A cancelled touch is finished like a lifted one, or the pages would stay where the drag left
// them.
void OfficeMadeDessertDetails::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    onTouchEnded(touch, event);
}

void OfficeMadeDessertDetails::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    if (!myTouchActive) {
        return;
    }
    myTouchActive = false;
    const int pageBefore = myPaging->getPageIndex();
    // Measures to the last accepted move, not to the point of release, so the length equals the
    // distance the pages were really shifted.
    mySlideDirection = myPaging->finishSwipe(myTouchLast.x - myTouchStart.x);
    myPageIndex = myPaging->getPageIndex();
    // A swipe too short to turn the page needs nothing here: the drag has already set mySliding,
    // and update() glides the same page back to 0.
    if (myPageIndex != pageBefore) {
        mySliding = true;
    }
}

void OfficeMadeDessertDetails::update(float dt) {
    // Settling waits until the finger is up, as it would otherwise pull against the drag.
    if (mySliding && !myTouchActive) {
        std::vector<float> xs;
        xs.reserve(myPages.size());
        for (engine::Node* page : myPages) {
            xs.push_back(page->getPositionX());
        }
        // At 60 frames a second a step is 1200 / 60 = 20, so a turn over a spacing of 600 takes
        // about half a second.
        if (myPaging->settle(xs, dt)) {
            mySliding = false;
        }
        // Written back on the last frame too, because that is when settle() puts the pages exactly
        // at rest.
        for (size_t page = 0; page < myPages.size(); ++page) {
            myPages[page]->setPositionX(xs[page]);
        }
    }
    // Worked out from the flag on each frame, so showDetails() and backBtnCallback() need not
    // touch these three buttons.
    myCloseButton->setVisible(!myDetailsShown);
    myArrowLeft->setVisible(!myDetailsShown);
    myArrowRight->setVisible(!myDetailsShown);
}

void OfficeMadeDessertDetails::detailsCallback(engine::Ref* /*sender*/, int id) {
    if (myDetailsShown) {
        return;
    }
    AudioManager::playTapSound();
    // Checked again although cells of unmade sweets are disabled, since this method can be given
    // any number.
    if (isMade(myContext.myDesserts.getDessertByID(id))) {
        showDetails(id);
    }
}

void OfficeMadeDessertDetails::showDetails(int id) {
    const Dessert* dessert = myContext.myDesserts.getDessertByID(id);
    // Leaves before anything is changed, so an unknown number keeps the page view as it was.
    if (!dessert) {
        return;
    }
    myDetailsShown = true;
    myBackButton->setVisible(true);
    myHint->setVisible(false);
    for (engine::Node* page : myPages) {
        page->setVisible(false);
    }
    const engine::Size frame = myFrame->getContentSize();
    const std::string font = Language::getFontName();
    // Clears the nodes of an earlier view before the pointers to them are overwritten.
    removeDetails();
    myNameLabel = engine::Label::createWithTTF(dessert->myName, font, 40.0f);
    myNameLabel->setColor(engine::Color3B::BLACK);
    myNameLabel->setPosition(myHint->getPosition());
    myFrame->addChild(myNameLabel, DETAILS_Z);

    myPicture = engine::Sprite::create(DataManager::formatString("5_Sweets/sweets_%03d.png", id));
    myPicture->setScale(DETAILS_PICTURE_SCALE);
    myPicture->setPosition(frame.width / 2.0f,
                           frame.height - 260.0f + static_cast<float>(getSweetOffset(id)));
    myFrame->addChild(myPicture, DETAILS_Z);

    myDescriptionLabel = engine::Label::createWithTTF(
        dessert->myDesc, font, 28.0f, engine::Size(frame.width - 100.0f, 400.0f),
        engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    myDescriptionLabel->setColor(DESCRIPTION_COLOUR);
    // The text box is 400 high and centred, so its top lies 200 below the picture's centre. With a
    // frame 820 high and an offset of 0, the picture is at 560, the box at 160 and the first line
    // starts at 360.
    myDescriptionLabel->setPosition(myPicture->getPositionX(), myPicture->getPositionY() - 400.0f);
    myFrame->addChild(myDescriptionLabel, DETAILS_Z);
}

void OfficeMadeDessertDetails::removeDetails() {
    for (engine::Node* node :
         {static_cast<engine::Node*>(myNameLabel), static_cast<engine::Node*>(myPicture),
          static_cast<engine::Node*>(myDescriptionLabel)}) {
        if (node) {
            node->removeFromParent();
        }
    }
    // Taking a node off the frame may free it, so the pointers are cleared as well. That also lets
    // this run again, or before any details were shown, without effect.
    myNameLabel = nullptr;
    myPicture = nullptr;
    myDescriptionLabel = nullptr;
}

// Undoes showDetails(). The pages reappear at the positions they had, since they were only hidden,
// and the close button and arrows return with the next update().
void OfficeMadeDessertDetails::backBtnCallback(engine::Ref* /*sender*/) {
    AudioManager::playTapSound();
    myDetailsShown = false;
    for (engine::Node* page : myPages) {
        page->setVisible(true);
    }
    removeDetails();
    myBackButton->setVisible(false);
    myHint->setVisible(true);
}

void OfficeMadeDessertDetails::closeBtnCallback(engine::Ref* /*sender*/) {
    if (!myShowFlag) {
        return;
    }
    AudioManager::playTapSound();
    // Only records the wish to close: nothing in this method hides or removes the panel.
    myCloseRequested = true;
}
