/*
 * Opens font faces through SDL_ttf and answers two questions about a character: how far it moves
 * the pen and what it looks like. Font::get shares one Font per path, face and size, so labels
 * that match in all three also share its caches and its fallback. advance and glyph work alike:
 * own cache first, then the fallback face, then SDL_ttf, whose answer is cached. What the fallback
 * supplies is cached in the fallback, not here.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <iterator>
#include <map>
#include <tuple>

namespace engine {
namespace {

uint64_t gRenderedGlyphs = 0;

using FontKey = std::tuple<std::string, int, int>;

std::map<FontKey, std::unique_ptr<Font>>& openFonts() {
    static std::map<FontKey, std::unique_ptr<Font>> fonts;
    return fonts;
}

}  // namespace

// A failed open is not remembered, so the next call with the same key tries the file again.
Font* Font::get(const std::string& fullPath, int faceIndex, int pixelSize) {
    if (fullPath.empty() || pixelSize <= 0) {
        return nullptr;
    }
    FontKey key{fullPath, faceIndex, pixelSize};
    auto& fonts = openFonts();
    auto it = fonts.find(key);
    if (it != fonts.end()) {
        return it->second.get();
    }
    // SDL_ttf is started by the first font that needs it; asking TTF_WasInit first keeps later
    // calls from initialising it again.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFontIndex(fullPath.c_str(), pixelSize, faceIndex);
    if (!font) {
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    Font* result = new Font(font);
    fonts.emplace(key, std::unique_ptr<Font>(result));
    return result;
}

uint64_t Font::renderedGlyphCount() {
    return gRenderedGlyphs;
}

Font::Font(TTF_Font* font)
    : myFont(font), myLineHeight(TTF_FontLineSkip(font)), myAscent(TTF_FontAscent(font)) {}

Font::~Font() {
    for (auto& pair : myGlyphs) {
        SDL_FreeSurface(pair.second.image);
    }
    TTF_CloseFont(myFont);
}

void Font::setFallback(Font* fallback) {
    fallback = fallback == this ? nullptr : fallback;
    if (fallback == myFallback) {
        return;
    }
    // What was measured or drawn for missing characters came from elsewhere: forget it.
    for (auto it = myAdvances.begin(); it != myAdvances.end();) {
        // An entry held here for a missing character was made while no fallback supplied it. The
        // caches are read before the fallback is asked, so leaving it would hide the new face.
        it = TTF_GlyphIsProvided32(myFont, static_cast<Uint32>(it->first)) == 0
                 ? myAdvances.erase(it)
                 : std::next(it);
    }
    for (auto it = myGlyphs.begin(); it != myGlyphs.end();) {
        if (TTF_GlyphIsProvided32(myFont, static_cast<Uint32>(it->first)) == 0) {
            SDL_FreeSurface(it->second.image);
            it = myGlyphs.erase(it);
        } else {
            ++it;
        }
    }
    myFallback = fallback;
}

// Space and control characters stay with this face even when it lacks them.
bool Font::fromFallback(char32_t c) const {
    return myFallback != nullptr && c > U' ' &&
           TTF_GlyphIsProvided32(myFont, static_cast<Uint32>(c)) == 0;
}

float Font::advance(char32_t c) {
    auto it = myAdvances.find(c);
    if (it != myAdvances.end()) {
        return it->second;
    }
    if (fromFallback(c)) {
        return myFallback->advance(c);
    }
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    if (TTF_GlyphMetrics32(myFont, static_cast<Uint32>(c), &minX, &maxX, &minY, &maxY, &advance) !=
        0) {
        // A character without metrics gets width 0, and that is cached like a real width.
        advance = 0;
    }
    float result = static_cast<float>(advance);
    myAdvances.emplace(c, result);
    return result;
}

// The reference stays valid while other glyphs are added, but setFallback may erase the entry it
// points to.
const Glyph& Font::glyph(char32_t c) {
    auto it = myGlyphs.find(c);
    if (it != myGlyphs.end()) {
        return it->second;
    }
    if (fromFallback(c)) {
        return myFallback->glyph(c);
    }
    Glyph glyph;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    // A glyph with no width, such as a space, is cached with a null image and is not counted as
    // rendered.
    if (TTF_GlyphMetrics32(myFont, static_cast<Uint32>(c), &minX, &maxX, &minY, &maxY, &advance) ==
            0 &&
        maxX > minX) {
        SDL_Surface* image = TTF_RenderGlyph32_Blended(myFont, static_cast<Uint32>(c),
                                                       SDL_Color{255, 255, 255, 255});
        // Label's blending reads coverage from the top byte of each 32-bit pixel, which ARGB8888
        // guarantees.
        if (image && image->format->format != SDL_PIXELFORMAT_ARGB8888) {
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(image);
            image = converted;
        }
        // With minX -2 the offset is -2; with minX 3 it is 0.
        glyph.image = image;
        // The image starts at the glyph's left extent when it reaches left of the pen.
        glyph.offsetX = minX < 0 ? minX : 0;
        ++gRenderedGlyphs;
    }
    return myGlyphs.emplace(c, glyph).first->second;
}

}  // namespace engine
