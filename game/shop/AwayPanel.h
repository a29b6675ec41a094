#pragma once
// The panel that tells what happened while the player was away: a title and a line for each
// thing (sweets sold and their money, farm areas ready, the town's news) on a plate over a
// dimmed screen. It owns every touch while shown; one tap anywhere (or Escape or Enter)
// dismisses it.

#include <string>
#include <vector>

#include "engine/core/Node.h"

class AwayPanel : public engine::Node {
public:
    static constexpr int Z_ORDER = 800000;  // over the screens, under the notes and dialogs
    static constexpr const char* NAME = "away";

    // Autoreleased; `lines` are shown in order.
    static AwayPanel* create(const std::vector<std::string>& lines);
    const std::vector<std::string>& getLines() const { return myLines; }
    void dismiss();
    void describe(engine::NodeDescription& out) const override;

private:
    AwayPanel() = default;
    bool build();

    std::vector<std::string> myLines;
};
