#pragma once
// How much of the debt is repaid, under the office's title: a bar that fills as the debt goes
// down and the share repaid in percent ("返済 37%"). It reads the debt it is given and draws;
// it changes nothing.

#include "engine/core/Node.h"

namespace engine {
class Label;
class LayerColor;
}  // namespace engine

class DebtProgress : public engine::Node {
public:
    static constexpr float WIDTH = 380.0f;
    static constexpr float HEIGHT = 30.0f;

    // Autoreleased; its position is its centre.
    static DebtProgress* create();
    // Whole percent repaid of the starting debt, 0 to 100 (a debt below 0 counts as repaid).
    static int percentRepaid(long long debt);

    void setDebt(long long debt);
    const engine::Label* getLabel() const { return myLabel; }

private:
    DebtProgress() = default;
    bool build();

    engine::LayerColor* myFill = nullptr;
    engine::Label* myLabel = nullptr;
    int myPercent = -1;
};
