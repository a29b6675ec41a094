/*
 * Builds one centred text label for an empty list and adds it to the view. The view's size at the
 * time of the call fixes the label's place and wrapping width, and a null view gets no label.
 */
#include "kitchen/EmptyListNote.h"

#include <algorithm>

#include "engine/core/ScrollView.h"
#include "engine/render/Label.h"
#include "frame/Language.h"
#include "frame/LocalizedString.h"

namespace {

constexpr float FONT_SIZE = 26.0f;
constexpr float MAX_WIDTH = 460.0f;
constexpr int NOTE_Z = 10;
// The brown ink of the lists' own texts (ingredient descriptions).
const engine::Color3B INK(67, 51, 39);

}  // namespace

engine::Label* EmptyListNote::addTo(engine::ScrollView* view, const std::string& key) {
    if (view == nullptr) {
        return nullptr;
    }
    const engine::Size size = view->getViewSize();
    // The wrapping width keeps 20 free on either side up to the limit: a view 480 wide gives 440,
    // one 600 wide gives 460.
    engine::Label* note = engine::Label::createWithTTF(
        LocalizedString(key), Language::getFontName(), FONT_SIZE,
        engine::Size(std::min(MAX_WIDTH, size.width - 40.0f), 0.0f), engine::TextHAlignment::CENTER,
        engine::TextVAlignment::CENTER);
    note->setColor(INK);
    note->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    note->setPosition(size.width / 2.0f, size.height / 2.0f);
    note->setName(key);
    view->addChild(note, NOTE_Z);
    return note;
}
