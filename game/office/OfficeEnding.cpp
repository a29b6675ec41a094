/*
 * Builds the ending's nodes once, hidden, and later plays them as one timed sequence. `addTo` must
 * come first, since the other methods use the nodes it creates without checking them. `play` shows
 * everything but leaves both buttons dead; the owner calls `enable` when they may react, and
 * `hide` takes the pictures away without removing them. The object holds plain pointers to nodes
 * kept by the office's tree, so copies of it refer to the same nodes.
 */
#include "office/OfficeEnding.h"

#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Menu.h"
#include "engine/core/Sequence.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "frame/Language.h"

namespace {

constexpr uint8_t DIM_OPACITY = 160;
constexpr float DIM_FADE = 1.0f;
// The delays all count from `play`. The panel lands at 0.8 + 1.0 = 1.8 s, the text fades in from
// 2.0 to 2.5 s, and OK is full at 2.8 + 0.8 = 3.6 s, which equals `ENABLE_AFTER`. Change these
// together.
constexpr float PANEL_DELAY = 0.8f;
constexpr float PANEL_SLIDE = 1.0f;
constexpr float TEXT_DELAY = 2.0f;
constexpr float TEXT_FADE = 0.5f;
constexpr float OK_DELAY = 2.8f;
constexpr float OK_FADE = 0.8f;

// The panel's resting centre, and where it starts: just above the top of the screen.
engine::Vec2 panelRest() {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    return {visible.width / 2.0f, visible.height / 2.0f + 80.0f};
}

// Half the panel's height plus 100 keeps its lower edge off the screen: on a 960 high screen a
// panel 400 high starts at 960 + 200 + 100 = 1260, with its edge at 1060.
engine::Vec2 panelStart(const engine::MenuItemImage* panel) {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    return {visible.width / 2.0f,
            visible.height + panel->getContentSize().height / 2.0f + 100.0f};
}

}  // namespace

OfficeEnding OfficeEnding::addTo(engine::Node* office,
                                 const std::function<void(engine::Ref*)>& onTap) {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    OfficeEnding ending;
    ending.myDim = engine::Sprite::create("10_Opening/black.png");
    ending.myDim->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_BOTTOM);
    ending.myDim->setPosition(visible.width / 2.0f, 0.0f);
    const engine::Size dot = ending.myDim->getContentSize();
    // Stretches the image to the screen's size, each axis on its own. An image without a size is
    // left unscaled, as the division would be by zero.
    if (dot.width > 0.0f && dot.height > 0.0f) {
        ending.myDim->setScale(visible.width / dot.width, visible.height / dot.height);
    }
    ending.myDim->setVisible(false);
    ending.myLayer = engine::Layer::create();
    ending.myLayer->setModal(true);
    ending.myLayer->setVisible(false);
    office->addChild(ending.myLayer, DIM_Z);
    ending.myLayer->addChild(ending.myDim);

    ending.myPanel =
        engine::MenuItemImage::create("8_Myoffice/comp_bg.png", "8_Myoffice/comp_bg.png", onTap);
    ending.myPanel->setEnabled(false);
    ending.myPanel->setVisible(false);
    const engine::Size panel = ending.myPanel->getContentSize();
    ending.myText = engine::Sprite::create("8_Myoffice/comp_txt" + Language::getImageSuffix() +
                                           ".png");
    ending.myText->setPosition(panel.width / 2.0f, panel.height / 2.0f);
    ending.myPanel->addChild(ending.myText);
    ending.myOkButton =
        engine::MenuItemImage::create("2_Recipe/btn_ok.png", "2_Recipe/btn_ok.png", onTap);
    ending.myOkButton->setPosition(panel.width / 2.0f, 200.0f);
    ending.myOkButton->setEnabled(false);
    // OK lies inside the panel, so it slides in with it and its position is in the panel's
    // coordinates.
    ending.myPanel->addChild(engine::Menu::create(ending.myOkButton));
    ending.myLayer->addChild(engine::Menu::create(ending.myPanel), PANEL_Z);
    return ending;
}

void OfficeEnding::play() {
    myLayer->setVisible(true);
    // Ends a fade still running from an earlier `play`, which would otherwise compete with the new
    // one.
    myDim->stopAllActions();
    myDim->setVisible(true);
    myDim->setOpacity(0);
    myDim->runAction(engine::FadeTo::create(DIM_FADE, DIM_OPACITY));

    myPanel->stopAllActions();
    myPanel->setVisible(true);
    // Undoes an earlier `enable`, so a replay also starts with dead buttons.
    myPanel->setEnabled(false);
    myPanel->setPosition(panelStart(myPanel));
    myPanel->runAction(engine::Sequence::create(engine::DelayTime::create(PANEL_DELAY),
                                                engine::MoveTo::create(PANEL_SLIDE, panelRest())));
    myText->setOpacity(0);
    myText->runAction(engine::Sequence::create(engine::DelayTime::create(TEXT_DELAY),
                                               engine::FadeIn::create(TEXT_FADE)));
    myOkButton->setOpacity(0);
    myOkButton->setEnabled(false);
    myOkButton->runAction(engine::Sequence::create(engine::DelayTime::create(OK_DELAY),
                                                   engine::FadeIn::create(OK_FADE)));
}

void OfficeEnding::enable() {
    myPanel->setEnabled(true);
    myOkButton->setEnabled(true);
}

void OfficeEnding::hide() {
    myDim->setVisible(false);
    myPanel->setVisible(false);
    myLayer->setVisible(false);
}
