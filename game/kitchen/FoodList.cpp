/*
 * Builds and controls the frame of an ingredient list: two alternative rows of buttons along its
 * top edge, three ingredient slots, dividing lines, scroll arrows and a details view for one
 * ingredient. All of it is created once during init and then switched by visibility, except the
 * arrows, the slot pictures and the details, which are created on demand. Most positions derive
 * from the frame's size and from the stock sprite, so those two come first. Presses on the back
 * button are only recorded in a flag for the owner to act on.
 */
#include "kitchen/FoodList.h"

#include "engine/core/Director.h"
#include "engine/core/Menu.h"
#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "frame/AudioManager.h"
#include "frame/Language.h"
#include "kitchen/MatManager.h"
#include "shop/ScreenContext.h"

namespace {

// An image file of its own, unlike the other slot pictures, which are sprite frames;
// setSlotPicture compares against this path to choose the way of loading.
constexpr const char* QUESTION_IMAGE = "2_Recipe/foodselect_question.png";
constexpr float TALL_SCREEN_HEIGHT = 1136.0f;
constexpr float PHONE_SCREEN_HEIGHT = 960.0f;
// Horizontal edges of the five row places, relative to the frame's centre line: a positive
// `left` places the button's left edge there, otherwise `right` places its right edge.
struct RowPlace {
    // This flag alone decides which edge is meant, not the sign of `edge`: the first place puts a
    // left edge at -295, the second a right edge at -57.
    bool byLeftEdge;
    float edge;
};
// The row spans 295 points to either side of the centre. The second and third places overlap by 4
// points, from -61 to -57.
constexpr std::array<RowPlace, FoodList::TAB_COUNT> ROW_PLACES = {
    {{true, -295.0f}, {false, -57.0f}, {true, -61.0f}, {false, 178.0f}, {false, 295.0f}}};
constexpr float SLOT_SPACING = 160.0f;
// Higher than MENU_Z, so the details are drawn over the buttons in the frame.
constexpr int DETAILS_Z = 40;
// The bottom band of the frame that its owner keeps for buttons (the close button).
constexpr float DETAILS_BOTTOM_BAND = 100.0f;
constexpr int MENU_Z = 30;
const engine::Color3B DESC_COLOR(67, 51, 39);

engine::Sprite* frameSprite(const std::string& frameName, bool visible) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName);
    sprite->setVisible(visible);
    return sprite;
}

}  // namespace

FoodList* FoodList::create(ScreenContext& context) {
    return engine::makeAutoreleased<FoodList>(context);
}

bool FoodList::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    buildElements();
    return true;
}

float FoodList::visibleHeight() {
    return engine::Director::getInstance().getVisibleSize().height;
}

bool FoodList::isShortScreen() {
    return visibleHeight() < TALL_SCREEN_HEIGHT;
}

engine::Size FoodList::getFrameSize() const {
    return myFrame->getContentSize();
}

// The order is binding: the frame gives the sizes, the stock sprite's position feeds
// topLineDefaultY, which the line, the hint and the slots use, and the menu must exist before any
// button is added to it.
void FoodList::buildElements() {
    const char* framePicture =
        isShortScreen() ? "7_foodstuff_list/frame_list_4s.png" : "7_foodstuff_list/frame_list.png";
    // A positive design height stretches the frame picture to that height at its original width;
    // otherwise the picture keeps its own size. Elements placed from the frame's top follow the
    // stretched height.
    if (designFrameHeight() > 0.0f) {
        engine::Scale9Sprite* stretched = engine::Scale9Sprite::create(framePicture);
        stretched->setPreferredSize(
            engine::Size(stretched->getOriginalSize().width, designFrameHeight()));
        myFrame = stretched;
    } else {
        myFrame = engine::Sprite::create(framePicture);
    }
    myFrame->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_BOTTOM);
    addChild(myFrame);
    const engine::Size frame = getFrameSize();
    const float centre = frame.width * 0.5f;

    myStockSprite = frameSprite("obj_foodstock" + Language::getSharedImageSuffix() + ".png", false);
    // Leaves 30 points between the frame's top and the sprite: a sprite 60 high in a frame of 900
    // is centred at 840.
    const float stockY = frame.height - (myStockSprite->getContentSize().height * 0.5f + 30.0f);
    myStockSprite->setPosition(centre, stockY);
    myFrame->addChild(myStockSprite);

    myTopLine = frameSprite("obj_line_top.png", false);
    myTopLine->setPosition(centre, topLineDefaultY());
    myFrame->addChild(myTopLine);

    myBottomLine = frameSprite("obj_line_under.png", false);
    myBottomLine->setPosition(centre, 80.0f);
    myFrame->addChild(myBottomLine);

    myHintSprite = frameSprite("tx_tap_detail" + Language::getImageSuffix() + ".png", false);
    myHintSprite->setPosition(centre, topLineDefaultY() - (myTopLine->getContentSize().height +
                                                           myHintSprite->getContentSize().height) *
                                                              0.5f);
    myFrame->addChild(myHintSprite);

    myFrameMenu = engine::Menu::create();
    myFrameMenu->setPosition(0.0f, 0.0f);
    myFrame->addChild(myFrameMenu, MENU_Z);
    buildTabs();
    buildMethodButtons();
    buildSlots();

    myBackButton =
        engine::MenuItemImage::create("2_Recipe/btn_back.png", "2_Recipe/btn_back.png",
                                      [this](engine::Ref* sender) { backBtnCallback(sender); });
    myBackButton->setPosition(myBackButton->getContentSize().width * 0.5f + 30.0f, stockY);
    myBackButton->setVisible(false);
    myFrameMenu->addChild(myBackButton);

    // Comes last because it touches every button of both rows.
    showBtnType(BUTTON_TYPE_TABS);
}

// The `onImage` serves for the pressed and the disabled state alike, so disabling a button is what
// makes it look selected. `frames` chooses between sprite frames and image files.
engine::MenuItemImage* FoodList::makeRowButton(const std::string& offImage,
                                               const std::string& onImage, bool frames,
                                               void (FoodList::*handler)(engine::Ref*)) {
    auto callback = [this, handler](engine::Ref* sender) { (this->*handler)(sender); };
    engine::MenuItemImage* button =
        frames ? engine::MenuItemImage::createWithSpriteFrameNames(offImage, onImage, onImage,
                                                                   callback)
               : engine::MenuItemImage::create(offImage, onImage, onImage, callback);
    button->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_BOTTOM);
    myFrameMenu->addChild(button);
    return button;
}

// The array order is also the order from left to right, so here a tab's index equals its place in
// the row.
void FoodList::buildTabs() {
    const std::string s = Language::getImageSuffix();
    const std::string shared = Language::getSharedImageSuffix();
    myTabButtons[0] =
        makeRowButton("btn_flour_off" + shared + ".png", "btn_flour_on" + shared + ".png", true,
                      &FoodList::flourBtnCallback);
    myTabButtons[1] =
        makeRowButton("btn_animalproduct_off" + s + ".png", "btn_animalproduct_on" + s + ".png",
                      true, &FoodList::animalBtnCallback);
    myTabButtons[2] = makeRowButton("btn_field_off" + s + ".png", "btn_field_on" + s + ".png", true,
                                    &FoodList::fieldBtnCallback);
    myTabButtons[3] = makeRowButton("btn_fruit_off" + s + ".png", "btn_fruit_on" + s + ".png", true,
                                    &FoodList::fruitBtnCallback);
    myTabButtons[4] = makeRowButton("btn_other_off" + s + ".png", "btn_other_on" + s + ".png", true,
                                    &FoodList::otherBtnCallback);
    layoutRow(myTabButtons);
    // Disabled means selected: the list starts on the first tab.
    myTabButtons[0]->setEnabled(false);
}

void FoodList::buildMethodButtons() {
    const std::string s = Language::getImageSuffix();
    const auto image = [&s](const char* base, const char* state) {
        return std::string("2_Recipe/") + base + state + s + ".png";
    };
    // Stored by method index; placed in the row order as-is, cool, bake, drink, fry.
    myMethodButtons[0] = makeRowButton(image("btn_cold", "_off"), image("btn_cold", "_on"), false,
                                       &FoodList::coolBtnCallback);
    myMethodButtons[1] = makeRowButton(image("btn_as_it_is", "_off"), image("btn_as_it_is", "_on"),
                                       false, &FoodList::sonomamaBtnCallback);
    myMethodButtons[2] = makeRowButton(image("btn_bake", "_off"), image("btn_bake", "_on"), false,
                                       &FoodList::bakeBtnCallback);
    myMethodButtons[3] = makeRowButton(image("btn_fry", "_off"), image("btn_fry", "_on"), false,
                                       &FoodList::fryBtnCallback);
    myMethodButtons[4] = makeRowButton(image("btn_drink", "_off"), image("btn_drink", "_on"), false,
                                       &FoodList::drinkBtnCallback);
    // The one place where index and position part: index 1 stands leftmost, and index 4 comes
    // before index 3. setPos repeats this order, so a change has to be made in both.
    layoutRow({myMethodButtons[1], myMethodButtons[0], myMethodButtons[2], myMethodButtons[4],
               myMethodButtons[3]});
    // Index 1, the leftmost method, starts out selected.
    myMethodButtons[1]->setEnabled(false);
}

void FoodList::buildSlots() {
    static constexpr std::array<const char*, SLOT_COUNT> images = {
        "2_Recipe/btn_foodselect_base_l.png", "2_Recipe/btn_foodselect_base_c.png",
        "2_Recipe/btn_foodselect_base_r.png"};
    const float centre = getFrameSize().width * 0.5f;
    for (int k = 0; k < SLOT_COUNT; ++k) {
        engine::MenuItemImage* slot = engine::MenuItemImage::create(
            images[k], images[k], [this](engine::Ref* sender) { ingredientsBtnCallback(sender); });
        // The slots stand at -160, 0 and +160 from the centre for k = 0, 1 and 2.
        slot->setPosition(centre + (static_cast<float>(k) - 1.0f) * SLOT_SPACING,
                          topLineDefaultY());
        slot->setVisible(false);
        myFrameMenu->addChild(slot);
        mySlotButtons[k] = slot;
        // Needs the slot already stored in mySlotButtons, since setSlotPicture fetches it from
        // there.
        setSlotQuestion(k);
    }
}

// Turns each place's edge into a centre using the button's own width, so buttons of different
// widths still line up. With a centre of 320 and buttons 120 wide, the first lands at 85 (left
// edge 25) and the fourth at 438 (right edge 498).
void FoodList::layoutRow(const std::array<engine::MenuItemImage*, TAB_COUNT>& row) {
    const engine::Size frame = getFrameSize();
    const float centre = frame.width * 0.5f;
    for (int i = 0; i < TAB_COUNT; ++i) {
        const float half = row[i]->getContentSize().width * 0.5f;
        const RowPlace& place = ROW_PLACES[i];
        const float x = place.byLeftEdge ? centre + place.edge + half : centre + place.edge - half;
        // The buttons are anchored at their bottom, so they stand on top of the frame and overlap
        // it by 10 points.
        row[i]->setPosition(x, frame.height - 10.0f);
    }
}

// Reads the stock sprite's position, which holds even while that sprite is hidden.
float FoodList::topLineDefaultY() const {
    return myStockSprite->getPositionY() - 40.0f;
}

// Lowering moves the arrow down by 100 points on either kind of screen. A visible height of
// exactly 960 still counts as small.
float FoodList::upArrowY(bool lowered) const {
    const bool tall = visibleHeight() > PHONE_SCREEN_HEIGHT;
    if (lowered) {
        return tall ? 576.0f : 420.0f;
    }
    return tall ? 676.0f : 520.0f;
}

// The frame is anchored at the middle of its bottom edge, so `x` is its centre and `y` its lower
// edge. Its children move along with it.
void FoodList::setPos(float x, float y) {
    myFrame->setPosition(x, y);
    layoutRow(myTabButtons);
    layoutRow({myMethodButtons[1], myMethodButtons[0], myMethodButtons[2], myMethodButtons[4],
               myMethodButtons[3]});
}

// Any value other than the two known types hides both rows. The selection within each row is kept
// while it is hidden.
void FoodList::showBtnType(int type) {
    myBtnType = type;
    for (int i = 0; i < TAB_COUNT; ++i) {
        myTabButtons[i]->setVisible(type == BUTTON_TYPE_TABS);
        myMethodButtons[i]->setVisible(type == BUTTON_TYPE_METHODS);
    }
}

// Moves the selection within the row last chosen by showBtnType, so that call comes first. `index`
// is the array index, not the place in the row: 4 is the drink button although it stands fourth.
// An index out of range, such as -1, leaves nothing selected.
void FoodList::changeListButton(int index) {
    const auto& row = myBtnType == BUTTON_TYPE_METHODS ? myMethodButtons : myTabButtons;
    for (engine::MenuItemImage* button : row) {
        button->setEnabled(true);
    }
    if (index >= 0 && index < TAB_COUNT) {
        row[index]->setEnabled(false);
    }
}

// Creates the arrows on the first call; later calls only put them back in place. One picture
// serves both, turned by 180 degrees for the upper one.
void FoodList::initScrollArrow() {
    const float x = getFrameSize().width - 40.0f;
    if (!myUpArrow) {
        myUpArrow = frameSprite("scroll.png", true);
        myUpArrow->setRotation(180.0f);
        myFrame->addChild(myUpArrow, MENU_Z);
        myDownArrow = frameSprite("scroll.png", true);
        myFrame->addChild(myDownArrow, MENU_Z);
    }
    myUpArrow->setPosition(x, upArrowY(myUpLineLowered));
    myDownArrow->setPosition(x, 120.0f);
}

void FoodList::showUpLine(int lowered) {
    // Remembered so that arrows created later by initScrollArrow start at the matching height.
    myUpLineLowered = lowered != 0;
    myTopLine->setVisible(true);
    // The lowered line lies 150 points under the stock sprite instead of 40, so it drops by 110
    // while the arrow drops by 100.
    myTopLine->setPositionY(myUpLineLowered ? myStockSprite->getPositionY() - 150.0f
                                            : topLineDefaultY());
    if (myUpArrow) {
        myUpArrow->setPositionY(upArrowY(myUpLineLowered));
    }
}

void FoodList::hideUpLine() {
    myTopLine->setVisible(false);
}

void FoodList::showDownLine() {
    myBottomLine->setVisible(true);
}

void FoodList::hideDownLine() {
    myBottomLine->setVisible(false);
}

// Brings the bottom line with it, but hideStockSprite leaves that line alone.
void FoodList::showStockSprite() {
    myStockSprite->setVisible(true);
    myBottomLine->setVisible(true);
}

void FoodList::hideStockSprite() {
    myStockSprite->setVisible(false);
}

void FoodList::showHints() {
    myHintSprite->setVisible(true);
}

void FoodList::hideHints() {
    myHintSprite->setVisible(false);
}

void FoodList::showIngredientsBtn() {
    for (engine::MenuItemImage* slot : mySlotButtons) {
        slot->setVisible(true);
    }
}

void FoodList::hideIngredientsBtn() {
    for (engine::MenuItemImage* slot : mySlotButtons) {
        slot->setVisible(false);
    }
}

// `k` must be 0 to 2, as it is not checked. The old picture is taken off first so that pictures do
// not pile up on the slot.
void FoodList::setSlotPicture(int k, const std::string& frameName) {
    engine::MenuItemImage* slot = mySlotButtons[k];
    if (mySlotPictures[k]) {
        mySlotPictures[k]->removeFromParent();
    }
    engine::Sprite* picture = frameName == QUESTION_IMAGE
                                  ? engine::Sprite::create(QUESTION_IMAGE)
                                  : engine::Sprite::createWithSpriteFrameName(frameName);
    const engine::Size size = slot->getContentSize();
    picture->setPosition(size.width * 0.5f, size.height * 0.5f);
    slot->addChild(picture, 1);
    mySlotPictures[k] = picture;
}

void FoodList::setSlotQuestion(int k) {
    setSlotPicture(k, QUESTION_IMAGE);
}

// Compares addresses only, so a sender that is not one of the slots, null included, gives -1.
int FoodList::slotIndexOf(const engine::Ref* sender) const {
    for (int k = 0; k < SLOT_COUNT; ++k) {
        if (mySlotButtons[k] == sender) {
            return k;
        }
    }
    return -1;
}

// Closes details that are still open before building new ones. With an unknown ID it stops there,
// so the earlier details are gone and nothing replaces them.
void FoodList::showIngrediantDetails(int matID) {
    hideIngrediantDetails();
    const Mat* mat = myContext.myMats.getMatByID(matID);
    if (!mat) {
        return;
    }
    myBackButton->setVisible(true);
    // hideIngrediantDetails does not bring this sprite back; the owner calls showStockSprite for
    // that.
    myStockSprite->setVisible(false);
    const engine::Size frame = getFrameSize();
    const std::string font = Language::getFontName();

    myDetailsName = engine::Label::createWithTTF(mat->myName, font, 40.0f);
    myDetailsName->setColor(engine::Color3B::BLACK);
    myDetailsName->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    myDetailsName->setPosition(frame.width * 0.5f, myStockSprite->getPositionY() - 10.0f);
    myFrame->addChild(myDetailsName, DETAILS_Z);

    float pictureY = frame.height - 260.0f;
    myDetailsPicture = engine::Sprite::createWithSpriteFrameName(mat->getLargeFrameName());
    // In a frame 800 high the picture is centred at 540, or at 590 and reduced to 0.7 on a short
    // screen.
    if (isShortScreen()) {
        myDetailsPicture->setScale(0.7f);
        pictureY += 50.0f;
    }
    myDetailsPicture->setPosition(frame.width * 0.5f, pictureY);
    // The description is centred between the picture and the band of the frame's buttons, so
    // it stays on the frame whatever its height.
    const float pictureBottom = pictureY - myDetailsPicture->getBoundingBox().size.height * 0.5f;
    // The bounding box includes the scale, so this has to follow setScale. A picture 256 high at
    // 0.7 and centred at 590 ends at about 500, which puts the text's centre at about 300.
    const float descY = (pictureBottom + DETAILS_BOTTOM_BAND) * 0.5f;
    myFrame->addChild(myDetailsPicture, DETAILS_Z);

    // The text wraps within 50 points of either side and is centred in its 400-point box, so a
    // short description sits right around `descY`.
    myDetailsDesc = engine::Label::createWithTTF(
        mat->myDesc, font, 28.0f, engine::Size(frame.width - 100.0f, 400.0f),
        engine::TextHAlignment::LEFT, engine::TextVAlignment::CENTER);
    myDetailsDesc->setColor(DESC_COLOR);
    myDetailsDesc->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    myDetailsDesc->setPosition(frame.width * 0.5f, descY);
    myFrame->addChild(myDetailsDesc, DETAILS_Z);

    myDetailsFlag = true;
    myBackFlag = false;
    myBottomLine->setVisible(false);
}

// The flag guards the three pointers, so calling this with no details open does nothing. In that
// case the bottom line is not switched on either.
void FoodList::hideIngrediantDetails() {
    if (!myDetailsFlag) {
        return;
    }
    myDetailsName->removeFromParent();
    myDetailsPicture->removeFromParent();
    myDetailsDesc->removeFromParent();
    myDetailsName = nullptr;
    myDetailsPicture = nullptr;
    myDetailsDesc = nullptr;
    myBackButton->setVisible(false);
    myDetailsFlag = false;
    myBackFlag = false;
    myBottomLine->setVisible(true);
}

// Leaves the details open. The flag stays set until showIngrediantDetails or hideIngrediantDetails
// clears it.
void FoodList::backBtnCallback(engine::Ref* /*sender*/) {
    myBackFlag = true;
    AudioManager::playTapSound();
}

// Keeps the flag and the node's visibility in step; calling setVisible directly would leave the
// flag behind.
void FoodList::show() {
    myShowFlag = true;
    setVisible(true);
}

void FoodList::hide() {
    myShowFlag = false;
    setVisible(false);
}

// The row and slot handlers have empty bodies here: they neither play the tap sound nor move the
// selection, which changes through changeListButton.
void FoodList::flourBtnCallback(engine::Ref* /*sender*/) {}
void FoodList::animalBtnCallback(engine::Ref* /*sender*/) {}
void FoodList::fruitBtnCallback(engine::Ref* /*sender*/) {}
void FoodList::fieldBtnCallback(engine::Ref* /*sender*/) {}
void FoodList::otherBtnCallback(engine::Ref* /*sender*/) {}
void FoodList::sonomamaBtnCallback(engine::Ref* /*sender*/) {}
void FoodList::coolBtnCallback(engine::Ref* /*sender*/) {}
void FoodList::bakeBtnCallback(engine::Ref* /*sender*/) {}
void FoodList::drinkBtnCallback(engine::Ref* /*sender*/) {}
void FoodList::fryBtnCallback(engine::Ref* /*sender*/) {}
void FoodList::ingredientsBtnCallback(engine::Ref* /*sender*/) {}
