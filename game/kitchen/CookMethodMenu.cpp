#include "kitchen/CookMethodMenu.h"

#include <string>

#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Menu.h"
#include "engine/core/Sequence.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "frame/AudioManager.h"
#include "frame/Language.h"
#include "frame/PanelKeys.h"
#include "shop/MainFooter.h"
#include "shop/RunState.h"
#include "shop/ScreenContext.h"

namespace {

constexpr const char* SELECT_SOUND = "sounds/S321-0813.mp3";
constexpr int TITLE_Z = 200;
constexpr int FRAME_Z = 100;
constexpr int MENU_Z = 150;
// The close and OK row, inside the frame's bottom edge.
constexpr float BUTTON_ROW_Y = MainFooter::TOP + 58.0f;
// The stretchable middle of the frame's picture (its corners and border keep their size).
const engine::Rect FRAME_CAP_INSETS(80.0f, 80.0f, 460.0f, 600.0f);

}  // namespace

CookMethodMenu* CookMethodMenu::create(ScreenContext& context) {
    return engine::makeAutoreleased<CookMethodMenu>(context);
}

bool CookMethodMenu::init() {
    if (!MainMenu::init()) {
        return false;
    }
    // Shown over the kitchen's learn page.
    setModal(true);
    initGUI();
    return true;
}

void CookMethodMenu::initGUI() {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    const float centre = visible.width * 0.5f;
    const bool tall = visible.height >= 1136.0f;
    const std::string suffix = Language::getImageSuffix();

    engine::Sprite* title =
        engine::Sprite::create("2_Recipe/obj_cookmethod_select" + suffix + ".png");
    title->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_TOP);
    title->setPosition(centre, visible.height - 10.0f);
    addChild(title, TITLE_Z);
    const float titleBottom = visible.height - 10.0f - title->getContentSize().height;

    // The frame hangs from the title down to the footer on every screen height, so the close
    // and OK row inside its bottom edge never floats below it or hides under the footer.
    const float frameTop = titleBottom + title->getContentSize().height * 0.5f;
    engine::Scale9Sprite* frame =
        engine::Scale9Sprite::create("6_Store/frame_store.png", FRAME_CAP_INSETS);
    frame->setPreferredSize(
        engine::Size(frame->getOriginalSize().width, frameTop - MainFooter::TOP));
    frame->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_TOP);
    frame->setPosition(centre, frameTop);
    addChild(frame, FRAME_Z);
    const float frameMiddle = (frameTop + MainFooter::TOP) * 0.5f;

    auto* menu = engine::Menu::create();
    addChild(menu, MENU_Z);
    // The five buttons stand in a column around the frame's middle, a little raised so that
    // the close and OK row below stays clear of them.
    const float spacing = tall ? 115.0f : 95.0f;
    const float columnCentre = frameMiddle + 40.0f;
    for (int i = 0; i < METHOD_COUNT; ++i) {
        const std::string image =
            "2_Recipe/btn_method" + std::to_string(i + 1) + (tall ? "" : "_4s") + suffix + ".png";
        auto* button = engine::MenuItemImage::create(
            image, image, [this, i](engine::Ref* sender) { methodBtnCallback(sender, i); });
        button->setPosition(centre, columnCentre + (2.0f - static_cast<float>(i)) * spacing);
        menu->addChild(button);
        myMethodButtons[i] = button;
    }

    const std::string close = "2_Recipe/btn_close" + suffix + ".png";
    myCloseButton = engine::MenuItemImage::create(
        close, close, [this](engine::Ref* sender) { closeBtnCallback(sender); });
    myCloseButton->setPosition(centre - 110.0f, BUTTON_ROW_Y);
    menu->addChild(myCloseButton);
    myOkButton =
        engine::MenuItemImage::create("2_Recipe/btn_ok.png", "2_Recipe/btn_ok.png",
                                      [this](engine::Ref* sender) { okBtnCallback(sender); });
    myOkButton->setPosition(centre + 110.0f, BUTTON_ROW_Y);
    menu->addChild(myOkButton);
    PanelKeys::attach(
        this, [this] { return std::vector<engine::MenuItem*>{myCloseButton}; },
        [this] { return std::vector<engine::MenuItem*>{myOkButton}; });

    checkCookMethodAvailability();
}

void CookMethodMenu::reset() {
    myConfirmedFlag = false;
    mySelectedIndex = -1;
}

void CookMethodMenu::checkCookMethodAvailability() {
    // Methods 1, 4 and 5 (indices 0, 3, 4) are the bought ones; 2 and 3 always show.
    const std::array<int, 3>& bought = myContext.myRun.myCookMethodFlags;
    const bool cool = bought[0] != 0;
    const bool fry = bought[1] != 0;
    const bool drink = bought[2] != 0;
    myMethodButtons[0]->setVisible(cool);
    myMethodButtons[1]->setVisible(true);
    myMethodButtons[2]->setVisible(true);
    myMethodButtons[3]->setVisible(fry);
    myMethodButtons[4]->setVisible(drink);
}

void CookMethodMenu::methodBtnCallback(engine::Ref* /*sender*/, int index) {
    if (!myShowFlag) {
        return;
    }
    AudioManager::playEff(SELECT_SOUND);
    mySelectedIndex = index;
    myConfirmedFlag = true;
    engine::MenuItemImage* button = myMethodButtons[index];
    button->stopAllActions();
    button->runAction(engine::Sequence::create(engine::ScaleTo::create(PRESS_SECONDS, PRESS_SCALE),
                                               engine::ScaleTo::create(PRESS_SECONDS, 1.0f),
                                               engine::CallFunc::create([this] { hide(); })));
}

void CookMethodMenu::closeBtnCallback(engine::Ref* /*sender*/) {
    if (!myShowFlag) {
        return;
    }
    AudioManager::playTapSound();
    hide();
}

void CookMethodMenu::okBtnCallback(engine::Ref* /*sender*/) {
    if (!myShowFlag) {
        return;
    }
    hide();
}
