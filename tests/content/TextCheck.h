#pragma once
// Small UTF-8 text measures for the content tests: well-formedness, kana, full-width, how many
// lines a label of a given width in full-width characters wraps a text into, and the colour
// mark-up of recipe hints.

#include <string>
#include <vector>

namespace textcheck {

// Whether the bytes are well-formed UTF-8 (no stray, missing or overlong byte, no surrogate).
// Code points come from the engine's decoder, engine::Utf8, as the labels read them.
bool wellFormed(const std::string& text);

bool isKana(char32_t c);
bool hasKana(const std::string& text);
// A character of Japanese or Chinese writing: kana, ideographs, CJK punctuation and the
// full-width forms (not the quotation marks, dashes and ellipses English shares).
bool isCjk(char32_t c);
// The first such character of a text, encoded, or "".
std::string firstCjk(const std::string& text);
// A character drawn one full width wide: every code point of three UTF-8 bytes except the
// half-width forms.
bool isFullWidth(char32_t c);
// Width in half-width units: 2 for full-width characters, 1 for the others.
int halfUnits(const std::string& text);

// Lines a text takes in a label `perLine` full-width characters wide: greedy breaking at any
// character, explicit line breaks honoured, and a closing mark that would begin a line pulls
// the character before it down with it (the engine's rule for 。、」）！？ and the like).
int wrappedLineCount(const std::string& text, int perLine);

// The hint mark-up: 「…」 red, 【…】 blue; the brackets are not shown.
struct Markup {
    bool wellFormed = true;  // every span closed, none empty or nested
    std::string shown;
    std::vector<std::string> red;
    std::vector<std::string> blue;
};
Markup parseMarkup(const std::string& text);

// Whether two texts share a piece of at least `length` code points.
bool shareRun(const std::string& a, const std::string& b, size_t length);

}  // namespace textcheck
