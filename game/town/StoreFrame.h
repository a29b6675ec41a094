#pragma once
// What every town store screen shows around its goods: the background, the header, the close
// button (the store's footer picture with the close caption on it), the share button and the
// money plate with the player's money. The nodes are children of the store screen, which owns
// them; this only keeps pointers to them and does their per-frame work.
//
// Placement (c the visible centre's x, H the visible top): the header at the top; below it
// the share button right of the centre and the money plate left of it while the store offers
// a share, the plate alone in the middle otherwise; the close button centred at y 250.

#include <functional>
#include <string>

namespace engine {
class LabelAtlas;
class MenuItemImage;
class Node;
class Ref;
class Sprite;
}  // namespace engine

struct ScreenContext;

class StoreFrame {
public:
    using Callback = std::function<void(engine::Ref*)>;

    // `headerImage` and the close caption take the language's suffix; `footerImage` does not.
    void build(const ScreenContext& context, engine::Node* store, int kind,
               const std::string& headerImage, const std::string& footerImage,
               const Callback& close, const Callback& share);
    // Each frame while the store is shown: the share button and the plate follow the sale
    // (StoreSale), the label shows the money.
    void update();

    // The game's font for the stores' texts.
    static std::string fontName();

    engine::Sprite* getHeader() const { return myHeader; }
    engine::MenuItemImage* getCloseButton() const { return myCloseButton; }
    engine::MenuItemImage* getShareButton() const { return myShareButton; }
    engine::Sprite* getMoneyPlate() const { return myMoneyPlate; }
    engine::LabelAtlas* getMoneyLabel() const { return myMoneyLabel; }

private:
    const ScreenContext* myContext = nullptr;
    int myKind = -1;
    engine::Sprite* myHeader = nullptr;
    engine::MenuItemImage* myCloseButton = nullptr;
    engine::MenuItemImage* myShareButton = nullptr;
    engine::Sprite* myMoneyPlate = nullptr;
    engine::LabelAtlas* myMoneyLabel = nullptr;
};
