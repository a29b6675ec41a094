/*
 * Shows a string as a row of equal cells cut from one sheet texture. Creation and text changes
 * recompute the content size, while drawing looks up the cell of each char afresh, so a changed
 * cell mapping needs a redraw but no new size. Text is taken byte by byte: a multi-byte UTF-8
 * character fills one place per byte.
 */
#include "engine/render/LabelAtlas.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile,
                               int itemWidth, int itemHeight, int startCharMap) {
    auto* label = new LabelAtlas();
    label->init();
    label->autorelease();
    label->myCharMapFile = charMapFile;
    label->myTexture = TextureCache::getInstance().addImage(charMapFile);
    // Negative sizes become 0, the value updateSize and draw test for before draw divides by them.
    label->myItemWidth = itemWidth > 0 ? itemWidth : 0;
    label->myItemHeight = itemHeight > 0 ? itemHeight : 0;
    label->myStartChar = startCharMap;
    label->myText = text;
    label->updateSize();
    return label;
}

void LabelAtlas::setString(const std::string& text) {
    if (text == myText)
        return;
    myText = text;
    pictureChanged();
    updateSize();
}

void LabelAtlas::updateSize() {
    if (!myTexture || myItemWidth == 0 || myItemHeight == 0) {
        setContentSize(Size::ZERO);
        return;
    }
    setContentSize(Size(static_cast<float>(myItemWidth) * static_cast<float>(myText.size()),
                        static_cast<float>(myItemHeight)));
}

void LabelAtlas::setCellForCharacter(char character, int cell) {
    // Replacing in place keeps one entry per character, so cellOf can stop at its first match.
    for (auto& extra : myExtraCells) {
        if (extra.first == character) {
            extra.second = cell;
            pictureChanged();
            return;
        }
    }
    myExtraCells.emplace_back(character, cell);
    pictureChanged();
}

int LabelAtlas::cellOf(char character) const {
    for (const auto& extra : myExtraCells) {
        if (extra.first == character) {
            return extra.second;
        }
    }
    // The cast keeps bytes above 127 positive where char is signed. With a start of 47, '0' (48)
    // gives cell 1; the result may lie outside the sheet, which draw checks.
    return static_cast<unsigned char>(character) - myStartChar;
}

void LabelAtlas::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!myTexture || myItemWidth == 0 || myItemHeight == 0) {
        return;
    }
    const Size sheet = myTexture->getContentSize();
    // Adding 0.5 rounds to whole units; the integer division then drops partial cells, so width
    // 125 with 12-wide items gives 10 columns.
    int columns = static_cast<int>(sheet.width + 0.5f) / myItemWidth;
    int rows = static_cast<int>(sheet.height + 0.5f) / myItemHeight;
    if (columns == 0 || rows == 0) {
        return;
    }
    Color4B tint(getDisplayedColor(), getDisplayedOpacity());
    auto w = static_cast<float>(myItemWidth);
    auto h = static_cast<float>(myItemHeight);
    for (size_t i = 0; i < myText.size(); ++i) {
        int cell = cellOf(myText[i]);
        if (cell < 0 || cell >= columns * rows) {
            continue;
        }
        // With 10 columns, cell 13 is column 3 of row 1.
        Rect source(static_cast<float>(cell % columns) * w, static_cast<float>(cell / columns) * h,
                    w, h);
        renderer.drawTexture(myTexture.get(), source, nodeToWorld,
                             Rect(static_cast<float>(i) * w, 0, w, h), tint, false, false);
    }
}

void LabelAtlas::describe(NodeDescription& out) const {
    Node::describe(out);
    out.kind = "LabelAtlas";
    out.image = myCharMapFile;
    out.text = myText;
}

}  // namespace engine
