#pragma once
// The price tag of a row of a town store, and the discount tag that covers it during the
// store's sale, both on the row's buy button.

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class PriceTags {
public:
    struct Look {
        float scale = 1.0f;         // of both price figures
        float priceLift = 5.0f;     // figure's height above the tag's centre
        float discountLift = 5.0f;  // the same on the discount tag
    };

    // Adds both tags behind `button` (z -1), centred at (half its width, 120), the discount tag
    // over the price tag, and returns the discount tag (the store shows it during its sale).
    static engine::Sprite* addTo(engine::Node* button, int price, int discountPrice,
                                 const Look& look);
};
