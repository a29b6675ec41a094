/*
 * Builds a centred message box whose height follows its text. The labels are made and measured
 * first, then the frame and the plate are sized to them, and only then are the labels placed. The
 * cover and the keys all end in dismiss(), which takes the panel off its parent.
 */
#include "shop/AwayPanel.h"

#include "engine/core/Director.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "frame/Game.h"
#include "frame/LocalizedString.h"
#include "frame/PanelKeys.h"
#include "frame/Util.h"
#include "shop/DarkCover.h"

namespace {

constexpr float PLATE_WIDTH = 520.0f;
constexpr float BORDER = 5.0f;
constexpr float PADDING = 30.0f;
constexpr float LINE_GAP = 18.0f;
const engine::Color4B FRAME(150, 95, 80, 255);
const engine::Color4B PLATE(255, 248, 236, 255);
const engine::Color3B INK(80, 45, 40);
const engine::Color3B ROSE(214, 90, 120);

// Lines wrap at 520 - 2 * 30 = 460; the height passed is 0, and build() reads the real one from
// the label.
engine::Label* text(const std::string& words, float size, const engine::Color3B& colour) {
    engine::Label* label = engine::Label::createWithTTF(words, Game::currentFontName(), size,
                                                        engine::Size(PLATE_WIDTH - 2 * PADDING, 0),
                                                        engine::TextHAlignment::CENTER);
    label->setColor(colour);
    return label;
}

}  // namespace

// The lines must be stored before build(), which makes the labels from them. A failed panel is
// deleted directly because it is not yet in the autorelease pool.
AwayPanel* AwayPanel::create(const std::vector<std::string>& lines) {
    auto* panel = new AwayPanel();
    panel->myLines = lines;
    if (!panel->init() || !panel->build()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool AwayPanel::build() {
    setName(NAME);
    DarkCover::addTo(this, 0, 150, [this](engine::Ref*) { dismiss(); });
    std::vector<engine::Label*> labels;
    labels.push_back(text(LocalizedString("AWAY_TITLE"), 32.0f, ROSE));
    for (const std::string& line : myLines) {
        labels.push_back(text(line, 26.0f, INK));
    }
    labels.push_back(text(LocalizedString("AWAY_TAP"), 20.0f, engine::Color3B(150, 120, 110)));
    float height = 2 * PADDING;
    for (engine::Label* label : labels) {
        height += label->getContentSize().height + LINE_GAP;
    }
    // Gaps belong only between labels, so the last one is taken back: three labels of height 30
    // give 60 + 3 * 48 - 18 = 186.
    height -= LINE_GAP;
    const float centreY = engine::Director::getInstance().getVisibleSize().height / 2;
    engine::LayerColor* frame =
        engine::LayerColor::create(FRAME, PLATE_WIDTH + 2 * BORDER, height + 2 * BORDER);
    frame->setPosition(Util::POINT_CENTER.x - PLATE_WIDTH / 2 - BORDER,
                       centreY - height / 2 - BORDER);
    addChild(frame, 1);
    engine::LayerColor* plate = engine::LayerColor::create(PLATE, PLATE_WIDTH, height);
    plate->setPosition(BORDER, BORDER);
    frame->addChild(plate);
    // Labels are placed by their centres, from the top down. At height 186 the three centres are
    // 141, 93 and 45, which leaves the padding of 30 below the last.
    float top = height - PADDING;
    for (engine::Label* label : labels) {
        const float h = label->getContentSize().height;
        label->setPosition(PLATE_WIDTH / 2, top - h / 2);
        plate->addChild(label);
        top -= h + LINE_GAP;
    }
    PanelKeys::attachActions(this, [this] { dismiss(); }, [this] { dismiss(); });
    return true;
}

void AwayPanel::describe(engine::NodeDescription& out) const {
    engine::Node::describe(out);
    out.kind = "AwayPanel";
    for (const std::string& line : myLines) {
        out.text += (out.text.empty() ? "" : "\n") + line;
    }
}

// A second call finds no parent and does nothing. The extra reference keeps the panel alive until
// removal has finished.
void AwayPanel::dismiss() {
    if (getParent() != nullptr) {
        engine::Ptr<engine::Node> keep(this);
        removeFromParent();
    }
}
