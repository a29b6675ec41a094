/*
 * Lays out text and draws it as one texture. relayout decodes the string, breaks it into lines,
 * sets the content size and records where each letter goes; compose blends the glyphs into a
 * surface at the screen's scale; draw hands the texture to the renderer. Setters that change the
 * layout run relayout at once, while composing waits until draw finds the label in view with its
 * texture out of date. Layout is in design points and does not depend on the screen's scale.
 */
#include "engine/render/Label.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Font.h"
#include "engine/render/FontRegistry.h"
#include "engine/render/LineBreaker.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Utf8.h"

namespace engine {
namespace {

// Draws a white coverage glyph in `color` over `target` (non-premultiplied "over").
void blendGlyph(SDL_Surface* target, const SDL_Surface* glyph, int left, int top,
                const Color3B& color, uint8_t alpha) {
    // The glyph is cut to the target, so it may start left of or above it; src is indexed from the
    // glyph's own corner.
    int x0 = std::max(0, left);
    int y0 = std::max(0, top);
    int x1 = std::min(target->w, left + glyph->w);
    int y1 = std::min(target->h, top + glyph->h);
    for (int y = y0; y < y1; ++y) {
        const auto* src = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(glyph->pixels) + (y - top) * glyph->pitch);
        auto* dst =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + y * target->pitch);
        for (int x = x0; x < x1; ++x) {
            // Coverage times text alpha, with 127 added to round: coverage 128 at alpha 128 gives
            // 16511 / 255 = 64.
            uint32_t sa = ((src[x - left] >> 24) * alpha + 127) / 255;
            if (sa == 0) {
                continue;
            }
            uint32_t d = dst[x];
            uint32_t da = d >> 24;
            // The share of the old pixel that still shows. Over an opaque pixel with sa 64, keep
            // is 191 and outA is 255. outA cannot pass 255, and it is above 0 because sa is, so
            // mix never divides by zero.
            uint32_t keep = da * (255 - sa) / 255;
            uint32_t outA = sa + keep;
            auto mix = [&](uint32_t s, uint32_t dc) { return (s * sa + dc * keep) / outA; };
            uint32_t r = mix(color.r, (d >> 16) & 0xffu);
            uint32_t g = mix(color.g, (d >> 8) & 0xffu);
            uint32_t b = mix(color.b, d & 0xffu);
            dst[x] = (outA << 24) | (r << 16) | (g << 8) | b;
        }
    }
}

}  // namespace

Label* Label::make(const std::string& text, const std::string& fontPath, int face,
                   const std::string& fontName, float fontSize, const Size& dimensions,
                   TextHAlignment hAlignment, TextVAlignment vAlignment) {
    auto* label = new Label();
    label->init();
    label->autorelease();
    label->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    label->myFontFile = fontName;
    label->myFontPath = fontPath;
    label->myFace = face;
    label->myFontSize = fontSize;
    label->myDimensions = dimensions;
    label->myHAlignment = hAlignment;
    label->myVAlignment = vAlignment;
    label->myText = text;
    // The font must be open before relayout, which measures every character with it.
    label->openFont();
    label->relayout();
    return label;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment,
                            TextVAlignment vAlignment) {
    std::string path = FileUtils::getInstance().fullPathForFilename(fontFile);
    return make(text, path, FontRegistry::getFaceForFile(fontFile), fontFile, fontSize, dimensions,
                hAlignment, vAlignment);
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName,
                                   float fontSize, const Size& dimensions,
                                   TextHAlignment hAlignment, TextVAlignment vAlignment) {
    std::string path = FileUtils::getInstance().fullPathForFilename(fontName);
    // A name that resolves to a file is used as that file. Otherwise the registry's system font is
    // opened, and fontName is kept for the fallback lookup and the log.
    if (!path.empty()) {
        return make(text, path, FontRegistry::getFaceForFile(fontName), fontName, fontSize,
                    dimensions, hAlignment, vAlignment);
    }
    return make(text, FontRegistry::getSystemFontFile(), FontRegistry::getSystemFontFace(),
                fontName, fontSize, dimensions, hAlignment, vAlignment);
}

Label::~Label() = default;

// Sizes are rounded to whole pixels, so 17.6 opens the font at 18. Without a font the label stays
// usable but has zero size and draws nothing.
void Label::openFont() {
    int pixelSize = static_cast<int>(std::lround(myFontSize));
    Font* font = Font::get(myFontPath, myFace, pixelSize);
    myFont = font;
    if (font == nullptr) {
        Log::info("missing font: %s (face %d, size %d)",
                  myFontFile.empty() ? myFontPath.c_str() : myFontFile.c_str(), myFace, pixelSize);
        return;
    }
    const std::string fallbackFile = FontRegistry::getFallbackForFile(myFontFile);
    Font* fallback = nullptr;
    if (!fallbackFile.empty()) {
        fallback = Font::get(FileUtils::getInstance().fullPathForFilename(fallbackFile),
                             FontRegistry::getFaceForFile(fallbackFile), pixelSize);
    }
    // Passed even when null, so that a fallback removed from the registry is also dropped from the
    // shared font.
    font->setFallback(fallback);
}

void Label::setString(const std::string& text) {
    if (text == myText) {
        return;
    }
    myText = text;
    relayout();
}

// The index counts decoded characters, not bytes. Spaces and line breaks have no letter and give
// nullptr. relayout replaces the letters, so do not keep the pointer across a change of text, size
// or alignment.
LabelLetter* Label::getLetter(int index) {
    if (index < 0 || static_cast<size_t>(index) >= myLetters.size()) {
        return nullptr;
    }
    return myLetters[static_cast<size_t>(index)].get();
}

float Label::getLineHeight() const {
    return myFont ? static_cast<float>(myFont->lineHeight()) : 0.0f;
}

// Colour does not move letters, so the texture is marked for composing again without a new layout.
void Label::setTextColor(const Color4B& color) {
    if (color == myTextColor)
        return;
    myTextColor = color;
    pictureChanged();
    // The base version is named on purpose: Label's own setColor would lead back here, find the
    // colour already equal and return without reaching the node.
    Node::setColor(Color3B(color.r, color.g, color.b));
    myTextureDirty = true;
}

// The text's alpha is kept, as a Color3B carries none.
void Label::setColor(const Color3B& color) {
    setTextColor(Color4B(color, myTextColor.a));
}

void Label::setDimensions(float width, float height) {
    myDimensions = Size(width, height);
    relayout();
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    myHAlignment = hAlignment;
    myVAlignment = vAlignment;
    relayout();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    setAlignment(alignment, myVAlignment);
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
    setAlignment(myHAlignment, alignment);
}

void Label::setFontSize(float fontSize) {
    if (fontSize == myFontSize) {
        return;
    }
    myFontSize = fontSize;
    // Must come before relayout, which would otherwise measure with the font of the old size.
    openFont();
    relayout();
}

void Label::relayout() {
    myChars = Utf8::decode(myText);
    myLetters.clear();
    // One slot per character keeps myLetters and myChars on the same index; slots for spaces and
    // line breaks stay null.
    myLetters.resize(myChars.size());
    for (size_t i = 0; i < myChars.size(); ++i) {
        if (myChars[i] != U'\n' && !LineBreaker::isSpace(myChars[i])) {
            myLetters[i].reset(new LabelLetter(this));
        }
    }
    myPlaced.clear();
    myTextureDirty = true;
    pictureChanged();
    myLineCount = 0;
    // The letters exist by now but none is placed, so compose has nothing to draw.
    if (!myFont) {
        setContentSize(Size::ZERO);
        return;
    }
    Font* font = myFont;
    std::vector<TextLine> lines = LineBreaker::breakLines(
        myChars, [font](char32_t c) { return font->advance(c); }, myDimensions.width);
    float lineHeight = static_cast<float>(font->lineHeight());
    float widest = 0.0f;
    for (const TextLine& line : lines) {
        widest = std::max(widest, line.width);
    }
    // Empty text counts as no lines whatever breakLines returns, which makes its text height 0.
    myLineCount = myChars.empty() ? 0 : static_cast<int>(lines.size());
    float textHeight = lineHeight * static_cast<float>(myLineCount);
    // A width or height of 0 or less means "fit the text"; a positive one fixes that side even if
    // the text is larger.
    Size content(myDimensions.width > 0 ? myDimensions.width : std::ceil(widest),
                 myDimensions.height > 0 ? myDimensions.height : textHeight);
    setContentSize(content);

    // The composed texture covers the text block only, placed by the alignments.
    std::vector<float> lineLeft(lines.size());
    float blockLeft = 0.0f;
    float blockRight = 0.0f;
    for (size_t k = 0; k < lines.size(); ++k) {
        // Negative when a line is wider than the box. At width 100 a 120-wide line would be
        // centred at -10, and the clamp below starts it at 0 instead.
        float free = content.width - lines[k].width;
        float left = myHAlignment == TextHAlignment::LEFT     ? 0.0f
                     : myHAlignment == TextHAlignment::CENTER ? std::floor(free * 0.5f)
                                                              : free;
        lineLeft[k] = std::max(0.0f, left);
        blockLeft = k == 0 ? lineLeft[k] : std::min(blockLeft, lineLeft[k]);
        blockRight = std::max(blockRight, lineLeft[k] + lines[k].width);
    }
    // The y axis points up and blockTop is the upper edge. With content height 100 and text height
    // 40 it is 100 for TOP, 70 for CENTER and 40 for the bottom, so the quad starts at y 60, 30 or
    // 0.
    float blockTop = myVAlignment == TextVAlignment::TOP ? content.height
                     : myVAlignment == TextVAlignment::CENTER
                         ? std::floor((content.height + textHeight) * 0.5f)
                         : textHeight;
    myQuad = Rect(blockLeft, blockTop - textHeight, std::ceil(blockRight - blockLeft), textHeight);
    for (size_t k = 0; k < lines.size(); ++k) {
        // Measured from the block's left edge, because the composed texture starts there and not
        // at the label's edge.
        float pen = lineLeft[k] - blockLeft;
        for (size_t i = lines[k].begin; i < lines[k].end; ++i) {
            float advance = font->advance(myChars[i]);
            if (LabelLetter* letter = myLetters[i].get()) {
                // Only the stored copy is rounded; the pen keeps its fraction, so rounding errors
                // do not add up along the line.
                myPlaced.push_back({i, static_cast<int>(std::lround(pen)), static_cast<int>(k)});
                letter->myPosition = Vec2(blockLeft + pen + advance * 0.5f,
                                          blockTop - lineHeight * (static_cast<float>(k) + 0.5f));
            }
            // Spaces have no letter but still move the pen.
            pen += advance;
        }
    }
}

float Label::composeScale() {
    // Quarter steps: a window resized pixel by pixel does not compose every text anew at
    // each step. Never below one pixel per point (a small window scales the text down).
    const float scale = std::round(Director::getInstance().getPixelScale() * 4.0f) / 4.0f;
    // A pixel scale of 1.3 gives 5.2, rounded to 5, so 1.25; 1.4 gives 1.5; 0.5 is raised to 1.
    return std::clamp(scale, 1.0f, MAX_COMPOSE_SCALE);
}

// Builds the texture from the places relayout recorded. The flag and the scale are stored first,
// so an attempt that ends without a texture is not repeated on each draw until the text or scale
// changes.
void Label::compose(float scale) {
    myTextureDirty = false;
    myComposedScale = scale;
    // The layout stays the one of the font at its own size (so sizes and letter places do
    // not depend on the screen); only the glyphs come from the font at the composed size.
    Font* font = myFont;
    if (scale != 1.0f && myFont) {
        font = Font::get(myFontPath, myFace,
                         static_cast<int>(std::lround(std::lround(myFontSize) * scale)));
        if (!font) {
            // Falls back to the layout font's glyphs at one pixel per point. myComposedScale keeps
            // the scale asked for, so draw sees no difference and does not compose again each
            // frame.
            font = myFont;
            scale = 1.0f;
        }
    }
    // Rounded up so that a partly covered last pixel is not cut off: width 101 at scale 1.25 gives
    // 127.
    int w = static_cast<int>(std::ceil(myQuad.size.width * scale));
    int h = static_cast<int>(std::ceil(myQuad.size.height * scale));
    if (!font || w <= 0 || h <= 0 || myPlaced.empty()) {
        myTexture = nullptr;
        return;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        myTexture = nullptr;
        return;
    }
    const float lineHeight = static_cast<float>(myFont->lineHeight());
    for (const PlacedLetter& placed : myPlaced) {
        const LabelLetter& letter = *myLetters[placed.index];
        // A hidden letter leaves a gap, as the places of the others are already fixed.
        if (!letter.isVisible()) {
            continue;
        }
        const Glyph& glyph = font->glyph(myChars[placed.index]);
        if (glyph.image) {
            const int x = static_cast<int>(std::lround(static_cast<float>(placed.x) * scale));
            const int y =
                static_cast<int>(std::lround(static_cast<float>(placed.line) * lineHeight * scale));
            blendGlyph(surface, glyph.image, x + glyph.offsetX, y, letter.getColor(),
                       myTextColor.a);
        }
    }
    // An existing texture object is kept and given the new pixels.
    if (myTexture) {
        myTexture->setSurface(surface, scale);
    } else {
        myTexture = Texture2D::createWithSurface(surface, scale);
    }
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // The text's place is known from its layout, so a label outside the clip (a scroll
    // view's rows out of sight) is not composed until it scrolls into view.
    if (myQuad.size.width <= 0 || myQuad.size.height <= 0 ||
        renderer.isClippedAway(nodeToWorld, myQuad)) {
        // The dirty flag is left as it is, so a change made out of view is composed when the label
        // comes into view.
        return;
    }
    const float scale = composeScale();
    // A new screen scale alone also calls for composing, with the layout unchanged.
    if (myTextureDirty || scale != myComposedScale) {
        compose(scale);
    }
    if (!myTexture) {
        return;
    }
    // The text colour is already in the texture; only the ancestors' colour tints it.
    Color3B tint = getParent() ? getParent()->getDisplayedColor() : Color3B::WHITE;
    // The text's alpha is in the texture and the node's opacity is applied here, so the two
    // multiply. The texture is drawn over myQuad, which keeps its size in points at any composed
    // scale.
    renderer.drawTexture(myTexture.get(), Rect(Vec2::ZERO, myTexture->getContentSize()),
                         nodeToWorld, myQuad, Color4B(tint, getDisplayedOpacity()), false, false);
}

void Label::describe(NodeDescription& out) const {
    out.kind = "Label";
    out.text = myText;
}

}  // namespace engine
