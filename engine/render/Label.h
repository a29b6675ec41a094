#pragma once
// A text label drawn with a TrueType/OpenType font, optionally inside a box.
//
// Box: `dimensions` (width, height); a zero width means one line per line feed, a zero height
// means as high as the text. Lines wrap at the box width by the rules of LineBreaker. The
// content size is the box, with zero sides taken from the text.
// Letters: every character of the text except spaces and line feeds has a LabelLetter, found
// by its character index, with its own colour and visibility; they follow the characters
// wherever the lines wrap.
// Drawing: glyphs are rendered once per font (Font) and the label keeps its text composed in
// one texture, rebuilt only after its text, box, colours or letters change, so a frame
// without such a change renders no glyph and composes nothing. The text is composed at the
// screen's pixels per point (the director's pixel scale, in quarter steps, at least 1) with
// the font at that many times its size, so large windows show sharp text; the layout and
// the content size are those of the font at its own size whatever the screen.
// A missing font logs one line; the label then keeps its text but is 0 × 0 and draws nothing.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/LabelLetter.h"

namespace engine {

class Font;
class Texture2D;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

class Label : public Node {
public:
    // The largest scale text is composed at (a 4K screen showing the phone layout is ~2).
    static constexpr float MAX_COMPOSE_SCALE = 4.0f;
    // `fontFile` is an asset name or full path; its face comes from FontRegistry.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile,
                                float fontSize, const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    // `fontName` names a font file when one exists under that name; otherwise the system font
    // of FontRegistry is used.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName,
                                       float fontSize, const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    ~Label() override;

    void setString(const std::string& text);
    const std::string& getString() const { return myText; }
    // Characters (not bytes) in the text, line feeds and spaces included.
    int getStringLength() const { return static_cast<int>(myChars.size()); }
    // The letter at character index `index`; nullptr for spaces, line feeds and indexes
    // outside the text.
    LabelLetter* getLetter(int index);
    int getStringNumLines() const { return myLineCount; }
    float getLineHeight() const;
    // Where the laid-out lines lie in the label's own space: the text's block inside the box
    // (empty for an empty text or a missing font). Layout checks compare texts by it.
    const Rect& getTextRect() const { return myQuad; }

    // The colour of letters without their own; `setColor` sets the same.
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return myTextColor; }
    void setColor(const Color3B& color) override;

    void setDimensions(float width, float height);
    const Size& getDimensions() const { return myDimensions; }
    void setWidth(float width) { setDimensions(width, myDimensions.height); }
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment alignment);
    void setVerticalAlignment(TextVAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return myHAlignment; }
    TextVAlignment getVerticalAlignment() const { return myVAlignment; }
    void setFontSize(float fontSize);
    float getFontSize() const { return myFontSize; }
    const std::string& getFontFile() const { return myFontFile; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    void describe(NodeDescription& out) const override;

private:
    friend class LabelLetter;
    struct PlacedLetter {
        size_t index = 0;
        int x = 0;  // pen position in the composed texture
        int line = 0;
    };

    Label() = default;
    static Label* make(const std::string& text, const std::string& fontPath, int face,
                       const std::string& fontName, float fontSize, const Size& dimensions,
                       TextHAlignment hAlignment, TextVAlignment vAlignment);
    void openFont();
    void relayout();
    // Composes the text at `scale` pixels per point (the screen's, see composeScale).
    void compose(float scale);
    static float composeScale();
    void letterChanged() {
        myTextureDirty = true;
        pictureChanged();
    }

    std::string myText;
    std::u32string myChars;
    std::string myFontFile;  // as given
    std::string myFontPath;  // resolved
    int myFace = 0;
    float myFontSize = 12.0f;
    Font* myFont = nullptr;  // owned by the font table
    Size myDimensions;
    TextHAlignment myHAlignment = TextHAlignment::LEFT;
    TextVAlignment myVAlignment = TextVAlignment::TOP;
    Color4B myTextColor{255, 255, 255, 255};
    std::vector<std::unique_ptr<LabelLetter>> myLetters;
    std::vector<PlacedLetter> myPlaced;
    int myLineCount = 0;
    Rect myQuad;  // where the composed texture lies in the label's space
    Ptr<Texture2D> myTexture;
    bool myTextureDirty = true;
    float myComposedScale = 1.0f;
};

}  // namespace engine
