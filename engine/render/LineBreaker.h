#pragma once
// Line breaking for labels, kept free of fonts so it can be tested with plain widths.
//
// Lines end at line feeds and, within a box width, at the last allowed break before the text
// would overflow: between any two CJK characters (or a CJK character and a word), and after
// spaces in Latin text, so a Latin word is never split while it fits a line: quotation marks,
// apostrophes and ellipses count as CJK only beside CJK characters. A line never starts with a
// closing bracket or punctuation (。、」）！？ and the like; a character that would start one moves
// down together with its predecessor), and never ends with an opening bracket (「（ and the like,
// which moves down). Spaces at a break hang past the width and are dropped. A run with no allowed
// break that is wider than the box is cut where it overflows.
//
// Among the allowed breaks, one a little before the overflow is taken when it is a better
// place: the end of a clause (after 。、！？ or a closing bracket, at a space) or, in Japanese,
// a likely phrase boundary (after を, after a particle that follows a noun, before a noun that
// follows kana), as long as the line stays at least half full.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct TextLine {
    size_t begin = 0;  // index of the first character in the text
    size_t end = 0;    // one past the last shown character (line feed and trailing spaces excluded)
    float width = 0.0f;
};

class LineBreaker {
public:
    using Advance = std::function<float(char32_t)>;

    // `maxWidth` <= 0 breaks only at line feeds. Every character of `text` belongs to exactly
    // one line's [begin, end) or is a line feed or a dropped space.
    static std::vector<TextLine> breakLines(const std::u32string& text, const Advance& advance,
                                            float maxWidth);

    static bool isCjk(char32_t c);
    static bool isSpace(char32_t c);
    // May not start a line.
    static bool isClosing(char32_t c);
    // May not end a line.
    static bool isOpening(char32_t c);
    // Whether a line may end before text[index] (0 < index < text.size()).
    static bool canBreakBefore(const std::u32string& text, size_t index);

private:
    static constexpr float kMinimumFillForPreferredBreak = 0.5f;
    // Where a line that overflows at text[overflow] ends (its first character not shown).
    static size_t chooseBreak(const std::u32string& text, const Advance& advance, float maxWidth,
                              size_t lineStart, size_t overflow);
};

}  // namespace engine
