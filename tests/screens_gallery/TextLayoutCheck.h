#pragma once
// Checks the texts of the running scene as the player sees them: every visible text (TTF and
// character-map labels, and the images that carry words) must keep clear of every other one,
// must not be cut by the screen's edge or by a picture of its own panel drawn over it, and
// every label on a plate (its nearest ancestor that shows an image, when the label touches
// it; the made-sweets file's cell numbers stand under their cell) must stay inside it, and no
// text may be drawn over a button it does not stand on.
// What the player does not see is not checked: what scroll views, clipping rectangles and
// stencil masks cut away (a mask by its pixels), texts wholly off the screen, texts drawn
// before the dark cover stretched over the screen (the opening, the tutorials, the rating
// question, the ending), texts wholly under a picture drawn after them (a panel over a
// screen, a discount tag over a price; pictures are taken as opaque), and the part of a text
// that a panel over its screen hides.
// Words painted inside a bigger picture have no node of their own; the table `PaintedBox`
// names such boxes (in the picture's own pixels) for the labels drawn over them.

#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class Node;
}

namespace gallery {

// A box painted inside an image: a label centred in it must lie wholly inside it.
struct PaintedBox {
    std::string myImage;  // the image's path or sprite-frame name
    engine::Rect myBox;   // in the image's points, y up from its lower left corner
};

struct TextBox {
    std::string myWhat;  // the text, or the image's name
    engine::Rect myWorld;
    std::string myPlate;  // image of the plate ("" for none)
    const engine::Node* myNode = nullptr;  // the text's node, valid while the scene stands
    engine::Rect myPlateWorld;
    bool myIsLabel = false;
};

// The texts visible under `root`, clipped by their scroll views; `cuts` (when given) gets a
// line for each text that a picture of its own panel, drawn after it, covers in part, and for
// each text drawn over a part of a button that is not its own.
std::vector<TextBox> collectTexts(engine::Node* root, std::vector<std::string>* cuts = nullptr,
                                  float slack = 1.0f);

// One line per fault: two texts that overlap by more than `slack` points in both directions,
// a text cut by the screen's edge or by a picture of its plate drawn over it, a text drawn over
// a button not its own, a label that leaves its plate by more than `slack`, a label that leaves
// a painted box.
std::vector<std::string> layoutFaults(engine::Node* root, const std::vector<PaintedBox>& painted,
                                      float slack = 1.0f);

}  // namespace gallery
