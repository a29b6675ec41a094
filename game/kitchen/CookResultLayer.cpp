/*
 * Builds the permanent result nodes once in init, then shows and hides them, so the show methods
 * only switch visibility and start animations. The parts that depend on the sweet (picture, name
 * plate, side plate) are created for each result as children of the circle and thrown away by
 * clearCircle. Both show methods make the layer modal and hideAll ends that. Neither show method
 * hides the other's elements, so hideAll belongs between two results of different kinds.
 * showSidePlate adds to a success that is already set up and therefore comes after showSuccess.
 */
#include "kitchen/CookResultLayer.h"

#include <cstdio>

#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Menu.h"
#include "engine/core/Sequence.h"
#include "engine/render/Label.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "frame/Language.h"
#include "kitchen/Mat.h"

namespace {

// The comparison is strict: a visible height of exactly 1136 still gets the tall layout, 1135 the
// short one.
constexpr float TALL_SCREEN_HEIGHT = 1136.0f;
constexpr int PICTURE_Z = 1;
constexpr int SIDE_PLATE_Z = 5;
// 0.4 of 256 points makes the picture about 102 points wide on the plate.
constexpr float SIDE_PICTURE_SCALE = 0.4f;  // of the 256-point picture
constexpr int MENU_Z = 10;
// Total for both sides: the name is centred on its plate, so 24 points stay free left and right,
// and 9 above and below.
constexpr float NAME_PLATE_MARGIN_X = 48.0f;
constexpr float NAME_PLATE_MARGIN_Y = 18.0f;

float visibleHeight() {
    return engine::Director::getInstance().getVisibleSize().height;
}

bool isShortScreen() {
    return visibleHeight() < TALL_SCREEN_HEIGHT;
}

// Each call starts a sequence of its own, so two calls on one node run side by side; showSuccess
// scales and fades the circle that way.
void runDelayed(engine::Node* node, float delay, engine::FiniteTimeAction* action) {
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), action));
}

}  // namespace

CookResultLayer* CookResultLayer::create() {
    return engine::makeAutoreleased<CookResultLayer>();
}

// The order matters at the end: layoutSuccess reads the sizes of the title, circle and buttons,
// and hideAll touches each permanent node without a null check, so both need everything created
// first.
bool CookResultLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    const float centre = visible.width * 0.5f;
    const std::string suffix = Language::getImageSuffix();

    myTitle = engine::Sprite::create("2_Recipe/tx_finish" + suffix + ".png");
    addChild(myTitle);
    myCircle = engine::Sprite::create("2_Recipe/obj_cicrle.png");
    addChild(myCircle);
    myFailure = engine::Sprite::create("2_Recipe/cook_failure" + suffix + ".png");
    myFailure->setPosition(centre, visible.height - 360.0f);
    addChild(myFailure);

    // The three buttons look up their callback at the moment of the press. setCallbacks can thus
    // be called after init and again later, and a button with an empty callback ignores the press.
    myOkButton = engine::MenuItemImage::create("2_Recipe/btn_ok_big.png", "2_Recipe/btn_ok_big.png",
                                               [this](engine::Ref* sender) {
                                                   if (myOkCallback) {
                                                       myOkCallback(sender);
                                                   }
                                               });
    const std::string share = "1_Main/btn_top_share_s" + suffix + ".png";
    myShareButton = engine::MenuItemImage::create(share, share, [this](engine::Ref* sender) {
        if (myShareCallback) {
            myShareCallback(sender);
        }
    });
    const std::string retry = "2_Recipe/btn_retry" + suffix + ".png";
    myRetryButton = engine::MenuItemImage::create(retry, retry, [this](engine::Ref* sender) {
        if (myRetryCallback) {
            myRetryCallback(sender);
        }
    });
    // Hangs from the failure picture's position, so that has to be set first. At a visible height
    // of 1136 the picture is centred at 776 and the button at 456.
    myRetryButton->setPosition(centre, myFailure->getPositionY() - 320.0f);
    myMenu = engine::Menu::create(myOkButton, myShareButton, myRetryButton);
    addChild(myMenu, MENU_Z);

    layoutSuccess();
    hideAll();
    return true;
}

// Places the title, circle, OK and share button for one of two layouts. The tall one uses fixed
// distances from the top: at 1136 the title is at 1016 and the circle at 676. The short one stacks
// the elements by their measured heights with gaps of 10 points.
void CookResultLayer::layoutSuccess() {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    const float centre = visible.width * 0.5f;
    const float circleHeight = myCircle->getContentSize().height;
    const float okHalf = myOkButton->getContentSize().height * 0.5f;
    if (!isShortScreen()) {
        myTitle->setPosition(centre, visible.height - 120.0f);
        myCircle->setPosition(centre, visible.height - 460.0f);
        const float okY = myCircle->getPositionY() - circleHeight * 0.5f - 40.0f;
        myOkButton->setPosition(centre, okY);
        myShareButton->setPosition(centre, okY - 120.0f);
        return;
    }
    // Short screens: the title at the top, the smaller circle and the two buttons stacked
    // closely beneath it.
    const float titleHalf = myTitle->getContentSize().height * 0.5f;
    // Example for a height of 960, a title 100 high and a circle 500 high: the title is centred at
    // 900, the reduced circle has a half height of 200 and is centred at 640, and the OK button's
    // top edge lies at 430.
    const float titleY = visible.height - 10.0f - titleHalf;
    myTitle->setPosition(centre, titleY);
    // The content size ignores scaling, so the factor is applied by hand. It has to equal the 0.8
    // at which showSuccess ends the circle's growth on short screens, or the gaps no longer fit.
    const float circleHalf = circleHeight * 0.8f * 0.5f;
    const float circleY = titleY - titleHalf - 10.0f - circleHalf;
    myCircle->setPosition(centre, circleY);
    const float okY = circleY - circleHalf - 10.0f - okHalf;
    myOkButton->setPosition(centre, okY);
    myShareButton->setPosition(
        centre, okY - okHalf - 10.0f - myShareButton->getContentSize().height * 0.5f);
}

// Replaces all three at once; an empty function switches its button's action off.
void CookResultLayer::setCallbacks(Callback ok, Callback retry, Callback share) {
    myOkCallback = std::move(ok);
    myRetryCallback = std::move(retry);
    myShareCallback = std::move(share);
}

// Removes what a single result added to the circle and may be called when nothing is there. The
// name label goes before the plate that holds it, while its pointer is still good. The side
// picture and side name leave with the side plate, so only their pointers are cleared.
void CookResultLayer::clearCircle() {
    const auto removeNode = [](auto*& node) {
        if (node) {
            node->removeFromParent();
            node = nullptr;
        }
    };
    removeNode(mySweetPicture);
    removeNode(myNameLabel);
    removeNode(myNamePlate);
    removeNode(mySidePlate);
    mySidePicture = nullptr;
    mySideName = nullptr;
}

// The entrance overlaps in steps: title from 0 to 0.3 seconds, circle from 0.1 to 0.4, name plate
// from 0.9 to 1.1, buttons from 1.0 to 1.1.
void CookResultLayer::showSuccess(int sweetID, const std::string& name, int offset) {
    // A result lies over the kitchen until it is dismissed.
    setModal(true);
    // Without this a second success would lay its picture and name over the earlier ones.
    clearCircle();
    myTitle->setVisible(true);
    myTitle->setScale(0.1f);
    myTitle->runAction(engine::ScaleTo::create(0.3f, 1.0f));

    myCircle->setVisible(true);
    myCircle->setScale(0.1f);
    myCircle->setOpacity(0);
    runDelayed(myCircle, 0.1f, engine::ScaleTo::create(0.3f, isShortScreen() ? 0.8f : 1.0f));
    runDelayed(myCircle, 0.1f, engine::FadeIn::create(0.2f));

    for (engine::MenuItemImage* button : {myOkButton, myShareButton}) {
        button->setVisible(true);
        button->setOpacity(0);
        runDelayed(button, 1.0f, engine::FadeIn::create(0.1f));
    }

    const engine::Size circle = myCircle->getContentSize();
    const float off = static_cast<float>(offset);
    char path[64];
    // Pads to three digits: 7 gives sweets_007.png. Larger numbers keep all their digits, and even
    // the longest int fits the buffer.
    std::snprintf(path, sizeof path, "5_Sweets/sweets_%03d.png", sweetID);
    mySweetPicture = engine::Sprite::create(path);
    // A positive offset lifts the picture by its full amount and lowers the name plate by half of
    // it. With a circle 400 high and an offset of 20, the picture is centred at 220 and the plate
    // at 390.
    mySweetPicture->setPosition(circle.width * 0.5f, circle.height * 0.5f + off);
    myCircle->addChild(mySweetPicture, PICTURE_Z);

    // The name stands on a plate of its own, which grows in: it crosses the circle's edge
    // and the rays over the kitchen's shelves, where bare letters would be hard to read.
    myNameLabel = engine::Label::createWithTTF(name, Language::getFontName(), 36.0f);
    myNameLabel->setColor(engine::Color3B::BLACK);
    myNameLabel->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    // The plate is sized from the finished text, so the label must exist first: text of 200 by 40
    // gives a plate of 248 by 58.
    const engine::Rect text = myNameLabel->getTextRect();
    myNamePlate = engine::Scale9Sprite::create("2_Recipe/obj_name_plate.png");
    const engine::Size plate(text.size.width + NAME_PLATE_MARGIN_X,
                             text.size.height + NAME_PLATE_MARGIN_Y);
    myNamePlate->setPreferredSize(plate);
    myNamePlate->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    myNamePlate->setPosition(circle.width * 0.5f, circle.height - off * 0.5f);
    myNamePlate->setScale(0.01f);
    myCircle->addChild(myNamePlate, PICTURE_Z);
    myNameLabel->setPosition(plate.width * 0.5f, plate.height * 0.5f);
    // As a child of the plate the name grows with it and needs no animation of its own.
    myNamePlate->addChild(myNameLabel);
    runDelayed(myNamePlate, 0.9f, engine::ScaleTo::create(0.2f, 1.0f));
}

// Replaces a plate already shown. Sitting on the circle, it also takes on the circle's scale, and
// the next clearCircle removes it.
void CookResultLayer::showSidePlate(const Mat& mat) {
    if (mySidePlate) {
        mySidePlate->removeFromParent();
    }
    mySidePlate = engine::Sprite::createWithSpriteFrameName("obj_foodstuff_base.png");
    const engine::Size plate = mySidePlate->getContentSize();
    const engine::Size circle = myCircle->getContentSize();
    // The centre lies 0.4 of the plate's size inside the circle's corner, so a tenth of the plate
    // sticks out to the right and below. A plate 150 wide on a circle 400 wide is centred at 340
    // and ends at 415.
    mySidePlate->setPosition(circle.width - plate.width * 0.4f, plate.height * 0.4f);
    myCircle->addChild(mySidePlate, SIDE_PLATE_Z);

    const engine::Vec2 middle(plate.width * 0.5f, plate.height * 0.5f);
    mySidePicture = engine::Sprite::createWithSpriteFrameName(mat.getLargeFrameName());
    // As large as the band between the name and the count lets it be (the picture's own
    // margin is clear).
    mySidePicture->setScale(SIDE_PICTURE_SCALE);
    mySidePicture->setPosition(middle);
    mySidePlate->addChild(mySidePicture, 1);
    // A long name (English ones are) is set smaller until it stays on the plate.
    const float nameRoom = plate.width - 12.0f;
    // Tries 24, 23 and so on down to 14 points and keeps the first label that fits. Size 14 is
    // accepted whatever its width, which ends the loop after eleven tries at most. Rejected labels
    // never get a parent.
    for (float size = 24.0f;; size -= 1.0f) {
        mySideName = engine::Label::createWithTTF(mat.myName, Language::getFontName(), size);
        if (size <= 14.0f || mySideName->getTextRect().size.width <= nameRoom) {
            break;
        }
    }
    mySideName->setColor(engine::Color3B::BLACK);
    mySideName->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    mySideName->setPosition(middle + engine::Vec2(0.0f, 55.0f));
    mySidePlate->addChild(mySideName, 2);
    engine::Sprite* times = engine::Sprite::createWithSpriteFrameName("tx_possession.png");
    times->setPosition(middle + engine::Vec2(-25.0f, -55.0f));
    mySidePlate->addChild(times, 2);
    // The text is fixed at one unit. Its left anchor lets the digit start 10 points to the right
    // of the centre of the sign before it.
    engine::LabelAtlas* count =
        engine::LabelAtlas::create("1", "7_foodstuff_list/number_possession.png", 22, 31, '0');
    count->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);
    count->setPosition(middle + engine::Vec2(-15.0f, -55.0f));
    mySidePlate->addChild(count, 2);

    mySidePlate->setScale(0.01f);
    mySidePlate->runAction(engine::ScaleTo::create(0.3f, 1.0f));
}

void CookResultLayer::showFailure() {
    setModal(true);
    clearCircle();
    myFailure->setVisible(true);
    myFailure->setOpacity(0);
    myFailure->setScale(0.01f);
    myFailure->runAction(engine::FadeIn::create(1.0f));
    myFailure->runAction(engine::ScaleTo::create(0.8f, 1.0f));
    myRetryButton->setVisible(true);
    myRetryButton->setOpacity(0);
    runDelayed(myRetryButton, 0.7f, engine::FadeIn::create(0.3f));
}

// Actions are stopped as well as hidden, since a delayed fade or growth left over from one result
// would otherwise act on the next. The nodes removed by clearCircle need no stop of their own.
void CookResultLayer::hideAll() {
    for (engine::Node* node : std::initializer_list<engine::Node*>{
             myTitle, myCircle, myFailure, myOkButton, myShareButton, myRetryButton}) {
        node->stopAllActions();
        node->setVisible(false);
    }
    clearCircle();
    setModal(false);
}

// The circle's visibility stands for the whole success display. It is set as soon as showSuccess
// runs, while the circle is still fully transparent.
bool CookResultLayer::isSuccessShown() const {
    return myCircle->isVisible();
}

bool CookResultLayer::isFailureShown() const {
    return myFailure->isVisible();
}
