#pragma once
// The rows of the record panel's lists (SaleConfirmation): a row plate "1_Main/label.png"
// (normal and selected) as a menu item, carrying
// - for a sweet: its small picture, its name and a right-hand text (the count on sale or the
//   catalog price), tagged with the sweet ID;
// - for a voice of the history: its mission's name and, under it, the mission's text in the
//   colour of the mission type.
// Plain functions: the nodes they make belong to the row item returned.

#include <string>

#include "engine/core/MenuItem.h"
#include "engine/render/Label.h"

class DessertManager;
class Mission;

namespace SaleRecordRows {

constexpr const char* ROW_IMAGE = "1_Main/label.png";

// How the sweet's picture sits in its row: y = 75 + offsetFactor × the sweet's display offset.
struct SweetPicture {
    float myOffsetFactor = 0.0f;
    float myScale = 1.0f;
};

// A sweet row; `frameWidth` is the panel frame's width (the picture's x is taken from it),
// `rightText` stands `rightX` right of the row's right edge (its box is left aligned and wide,
// so the text begins inside the row).
engine::MenuItem* sweetRow(const DessertManager& sweets, int sweetID, float frameWidth,
                           const SweetPicture& picture, const std::string& rightText, float rightX,
                           const engine::MenuItem::Callback& onTap);

// A row of the voice history: the mission's name and its text for `missionType`, both
// `textWidth` wide; a row without a mission shows its plate only.
engine::MenuItem* voiceRow(const Mission* mission, int missionType, float textWidth,
                           const engine::MenuItem::Callback& onTap);

// Red for mission type 0, blue for type 1 (and any other).
engine::Color3B missionTextColor(int missionType);

// A label of the game's font in black, anchored at its top centre: the texts of the voice
// view, which hang from the line above them.
engine::Label* hangingLabel(const std::string& text, int fontSize, float width,
                            engine::TextVAlignment vAlignment);

}  // namespace SaleRecordRows
