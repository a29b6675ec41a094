#pragma once
// An open TrueType/OpenType face at one pixel size, with its glyph metrics and glyph images
// cached for the life of the process: each glyph is rendered once, the first time a label
// that shows it is drawn.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// A white glyph image with coverage in alpha; its left edge lies `offsetX` pixels from the
// pen position and its top at the line's top (baseline at the font's ascent).
struct Glyph {
    SDL_Surface* image = nullptr;  // owned by the font; nullptr for blank glyphs
    int offsetX = 0;
};

class Font {
public:
    // The face `faceIndex` of the font file at `fullPath` at `pixelSize`, opened once and
    // kept; nullptr if it cannot be opened (the caller logs).
    static Font* get(const std::string& fullPath, int faceIndex, int pixelSize);
    // Glyph images rendered since the process started (for checks that caches hold).
    static uint64_t renderedGlyphCount();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Characters this face has no glyph for are measured and drawn from `fallback` (nullptr
    // for none; it must not lead back to this font).
    void setFallback(Font* fallback);
    float advance(char32_t c);
    const Glyph& glyph(char32_t c);
    int lineHeight() const { return myLineHeight; }
    int ascent() const { return myAscent; }

private:
    explicit Font(TTF_Font* font);

    // Whether the character comes from the fallback face.
    bool fromFallback(char32_t c) const;

    TTF_Font* myFont = nullptr;
    Font* myFallback = nullptr;
    int myLineHeight = 0;
    int myAscent = 0;
    std::unordered_map<char32_t, float> myAdvances;
    std::unordered_map<char32_t, Glyph> myGlyphs;
};

}  // namespace engine
