/*
 * Checks and measures texts for the content tests: readable UTF-8, kinds of characters, width,
 * wrapping and colour marks. The functions that take a string decode it to code points first, so
 * they count characters, not bytes, and nothing is kept between calls. Width is counted in half
 * units, two for a full-width character and one for any other, and the wrapping uses the same
 * measure. parseMarkup gives the text without its marks, which a caller can pass on to
 * wrappedLineCount so that hidden marks take no room.
 */
#include "TextCheck.h"

#include <algorithm>

#include "engine/render/Utf8.h"

namespace textcheck {

namespace {

// Characters that may not begin a line; the label moves the one before them down too.
bool mayNotBeginLine(char32_t c) {
    static const std::u32string marks = U"。、」）！？，．・ー…』】〕";
    return marks.find(c) != std::u32string::npos;
}

}  // namespace

bool wellFormed(const std::string& text) {
    // The engine's decoder puts U+FFFD (three bytes) for each byte it cannot read, so only
    // well-formed text comes back byte for byte.
    return engine::Utf8::encode(engine::Utf8::decode(text)) == text;
}

// The second range also holds the middle dot ・ (U+30FB) and the long-vowel mark ー (U+30FC), so
// either one alone makes hasKana true.
bool isKana(char32_t c) {
    return (c >= 0x3041 && c <= 0x309F) || (c >= 0x30A0 && c <= 0x30FF);
}

bool hasKana(const std::string& text) {
    const std::u32string points = engine::Utf8::decode(text);
    return std::any_of(points.begin(), points.end(), isKana);
}

// Not the same set as isFullWidth: … (U+2026) is two units wide but not CJK here, while half-width
// katakana are CJK but one unit wide.
bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

std::string firstCjk(const std::string& text) {
    for (char32_t c : engine::Utf8::decode(text)) {
        if (isCjk(c)) {
            return engine::Utf8::encode(c);
        }
    }
    return std::string();
}

// The range is what UTF-8 writes in three bytes, less the half-width katakana forms. Characters
// above U+FFFF, such as most emoji, therefore count as one unit.
bool isFullWidth(char32_t c) {
    return c >= 0x800 && c < 0x10000 && !(c >= 0xFF61 && c <= 0xFF9F);
}

int halfUnits(const std::string& text) {
    int units = 0;
    for (char32_t c : engine::Utf8::decode(text)) {
        units += isFullWidth(c) ? 2 : 1;
    }
    return units;
}

// Follows the label's breaking at any character, without keeping words whole. With perLine 19 the
// limit is 38 units: 19 kana fill a line and a 20th starts the next. Empty text counts as one
// line, and a line break at the end adds one.
int wrappedLineCount(const std::string& text, int perLine) {
    const int limit = perLine * 2;
    int lines = 1;
    std::vector<int> lineWidths;  // widths of the characters on the current line
    int used = 0;
    for (char32_t c : engine::Utf8::decode(text)) {
        if (c == U'\n') {
            ++lines;
            lineWidths.clear();
            used = 0;
            continue;
        }
        const int width = isFullWidth(c) ? 2 : 1;
        if (used + width > limit) {
            ++lines;
            // After 19 kana (38 units) a 。 would overflow, so the last kana moves down with it and
            // the new line holds 4 units. Only one character is carried, even if it is itself such
            // a mark.
            if (mayNotBeginLine(c) && !lineWidths.empty()) {
                const int carried = lineWidths.back();
                lineWidths.assign(1, carried);
                used = carried;
            } else {
                lineWidths.clear();
                used = 0;
            }
        }
        lineWidths.push_back(width);
        used += width;
    }
    return lines;
}

// Goes on after a broken span, so the shown text is complete even when wellFormed is false. A mark
// opened inside another span, a closing mark that does not match and an empty span all clear the
// flag.
Markup parseMarkup(const std::string& text) {
    Markup markup;
    std::string* open = nullptr;
    char32_t closing = 0;
    for (char32_t c : engine::Utf8::decode(text)) {
        if (c == U'「' || c == U'【') {
            if (open) {
                markup.wellFormed = false;
            }
            std::vector<std::string>& spans = c == U'「' ? markup.red : markup.blue;
            spans.emplace_back();
            // Points into the vector just grown, which could move its strings; that is harmless
            // because each append sets the pointer anew.
            open = &spans.back();
            closing = c == U'「' ? U'」' : U'】';
            continue;
        }
        if (c == U'」' || c == U'】') {
            if (!open || c != closing || open->empty()) {
                markup.wellFormed = false;
            }
            open = nullptr;
            continue;
        }
        markup.shown += engine::Utf8::encode(c);
        if (open) {
            *open += engine::Utf8::encode(c);
        }
    }
    if (open) {
        markup.wellFormed = false;
    }
    return markup;
}

// The length is in characters, not bytes. "abcd" and "xbcy" share "bc", so length 2 gives true and
// 3 gives false; length 0 is always true.
bool shareRun(const std::string& a, const std::string& b, size_t length) {
    const std::u32string x = engine::Utf8::decode(a);
    const std::u32string y = engine::Utf8::decode(b);
    if (x.size() < length || y.size() < length) {
        return false;
    }
    for (size_t i = 0; i + length <= x.size(); ++i) {
        for (size_t j = 0; j + length <= y.size(); ++j) {
            if (std::equal(x.begin() + static_cast<long>(i),
                           x.begin() + static_cast<long>(i + length),
                           y.begin() + static_cast<long>(j))) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace textcheck
