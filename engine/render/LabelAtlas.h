#pragma once
// A label drawn from a character map: a sheet of fixed-size glyph cells laid out left to
// right and then in rows, the first cell holding `startCharMap`, the next the following
// character code, and so on (e.g. "/" then "0".."9"). A character outside that run can be given
// a cell of its own (a minus sign after the digits). Characters without a cell are skipped but
// keep their place. Content size: (characters × item width, item height). A missing
// sheet logs one line and leaves an empty 0 × 0 label that draws nothing.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

class Texture2D;

class LabelAtlas : public Node {
public:
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile,
                              int itemWidth, int itemHeight, int startCharMap);

    void setString(const std::string& text);
    // Draws `character` from cell `cell` (counted from 0, row by row) instead of its code's cell.
    void setCellForCharacter(char character, int cell);
    const std::string& getString() const { return myText; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    void describe(NodeDescription& out) const override;

private:
    LabelAtlas() = default;
    void updateSize();
    int cellOf(char character) const;

    std::string myText;
    std::string myCharMapFile;
    Ptr<Texture2D> myTexture;
    int myItemWidth = 0;
    int myItemHeight = 0;
    int myStartChar = 0;
    std::vector<std::pair<char, int>> myExtraCells;
};

}  // namespace engine
