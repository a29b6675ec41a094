/*
 * Mirrors the settings store's save problem into a small node tree that is drawn apart from the
 * scene. Each draw first refreshes, and the tree is rebuilt only when the text or the visible size
 * differs from the remembered pair.
 */
#include "host/SaveProblemBanner.h"

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/services/UserDefault.h"
#include "host/SaveProblemTexts.h"

namespace host {

SaveProblemBanner::SaveProblemBanner() : myRoot(engine::Node::create()) {}

SaveProblemBanner::~SaveProblemBanner() = default;

void SaveProblemBanner::refresh(const engine::Size& visible) {
    const std::string problem = engine::UserDefault::getInstance().getSaveProblem();
    // The empty case skips the prefix, because isShown treats any text as a visible banner.
    const std::string text = problem.empty() ? std::string() : SaveProblemTexts::banner(problem);
    if (text == myText && visible == myVisible) {
        return;
    }
    myText = text;
    myVisible = visible;
    rebuild(visible);
    engine::Director::getInstance().markPictureChanged();
}

void SaveProblemBanner::draw(engine::Renderer& renderer, const engine::Size& visible) {
    refresh(visible);
    if (isShown()) {
        myRoot->visit(renderer, engine::AffineTransform::IDENTITY);
    }
}

void SaveProblemBanner::rebuild(const engine::Size& visible) {
    // Clearing comes before the empty test, so a solved problem also removes the old strip.
    myRoot->removeAllChildren();
    if (myText.empty()) {
        return;
    }
    auto* strip = engine::LayerColor::create(engine::Color4B(150, 20, 30, 235), visible.width,
                                             HEIGHT);
    // For a visible height of 1136 the strip sits at y = 1080.
    strip->setPosition(0.0f, visible.height - HEIGHT);
    auto* label = engine::Label::createWithSystemFont(
        myText, "", 20.0f, engine::Size(visible.width - 24.0f, HEIGHT - 8.0f),
        engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    label->setColor(engine::Color3B::WHITE);
    label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    // Relative to the strip: at width 640 the 616 by 48 text box is centred on (320, 28).
    label->setPosition(visible.width * 0.5f, HEIGHT * 0.5f);
    strip->addChild(label);
    myRoot->addChild(strip);
}

}  // namespace host
