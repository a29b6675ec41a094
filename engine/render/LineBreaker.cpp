/*
 * Splits decoded text into lines, each a begin index, an end index one past the last character,
 * and a width. breakLines() takes the text paragraph by paragraph, fills a line until a character
 * overflows, then steps back to the nearest position canBreakBefore() allows. Widths come solely
 * from the caller's advance function, so the code needs no font.
 */
#include "engine/render/LineBreaker.h"

#include <algorithm>

namespace engine {
namespace {

bool inList(char32_t c, const std::u32string& list) {
    return list.find(c) != std::u32string::npos;
}

// Characters that may not begin a line; the small kana and the prolonged sound mark are included
// along with punctuation.
const std::u32string& closingCharacters() {
    static const std::u32string list =
        U"。、，．・：；！？」』）】〕〉》〙〗〟”’ー…‥ゝゞヽヾ々"
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
        U"）］｝｣､｡％"
        U")]},.:;!?%";
    return list;
}

const std::u32string& openingCharacters() {
    static const std::u32string list = U"「『（【〔〈《〘〖〝“‘［｛｢([{";
    return list;
}

float widthOf(const std::u32string& text, size_t begin, size_t end,
              const LineBreaker::Advance& advance) {
    float width = 0.0f;
    for (size_t i = begin; i < end; ++i) {
        width += advance(text[i]);
    }
    return width;
}

}  // namespace

bool LineBreaker::isCjk(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) ||    // Hangul jamo
           (c >= 0x2E80 && c <= 0x303F) ||    // radicals, CJK symbols and punctuation
           (c >= 0x3040 && c <= 0x33FF) ||    // kana, bopomofo, compatibility
           (c >= 0x3400 && c <= 0x4DBF) ||    // extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||    // unified ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||    // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||    // compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||    // compatibility forms
           (c >= 0xFF00 && c <= 0xFFEF) ||    // full-width and half-width forms
           (c >= 0x20000 && c <= 0x3FFFF) ||  // supplementary ideographs
           c == U'…' || c == U'‥' || c == U'“' || c == U'”' || c == U'‘' || c == U'’';
}

bool LineBreaker::isSpace(char32_t c) {
    // The no-break space U+00A0 is not listed, so it offers no place to break.
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

bool LineBreaker::isClosing(char32_t c) {
    return inList(c, closingCharacters());
}

bool LineBreaker::isOpening(char32_t c) {
    return inList(c, openingCharacters());
}

bool LineBreaker::canBreakBefore(const std::u32string& text, size_t index) {
    if (index == 0 || index >= text.size()) {
        return false;
    }
    char32_t previous = text[index - 1];
    char32_t current = text[index];
    // Refusals come first and override the CJK rule: "字。" and "（字" stay together, though both
    // contain CJK characters. Breaks fall after a run of spaces, not inside it.
    if (isSpace(current) || isClosing(current) || isOpening(previous)) {
        return false;
    }
    return isSpace(previous) || isCjk(previous) || isCjk(current);
}

std::vector<TextLine> LineBreaker::breakLines(const std::u32string& text, const Advance& advance,
                                              float maxWidth) {
    std::vector<TextLine> lines;
    size_t paragraphStart = 0;
    // The <= lets a final line feed open one more, empty line: "a\n" gives two lines, and an empty
    // text gives one.
    while (paragraphStart <= text.size()) {
        // min() turns npos, when no line feed is left, into the end of the text.
        size_t paragraphEnd = std::min(text.find(U'\n', paragraphStart), text.size());
        size_t lineStart = paragraphStart;
        while (true) {
            float width = 0.0f;
            size_t cut = paragraphEnd;
            for (size_t j = lineStart; j < paragraphEnd; ++j) {
                float w = advance(text[j]);
                // The test on j puts at least one character on every line, so a box narrower than
                // a glyph still makes progress. Spaces may overrun, as they are trimmed from the
                // line's end.
                if (maxWidth > 0.0f && j > lineStart && width + w > maxWidth && !isSpace(text[j])) {
                    // The fallback splits a word that has no break position. With advances of 10
                    // and a limit of 80, "hello world" overflows at index 8 and steps back to 6,
                    // giving "hello" and "world".
                    cut = j;
                    for (size_t b = j; b > lineStart; --b) {
                        if (canBreakBefore(text, b)) {
                            cut = b;
                            break;
                        }
                    }
                    break;
                }
                width += w;
            }
            size_t end = cut;
            while (end > lineStart && isSpace(text[end - 1])) {
                --end;
            }
            // Measured again because the running width may include trailing spaces or characters
            // moved to the next line.
            lines.push_back({lineStart, end, widthOf(text, lineStart, end, advance)});
            if (cut >= paragraphEnd) {
                break;
            }
            lineStart = cut;
            // Spaces are skipped only after a wrap; those following a line feed stay as
            // indentation.
            while (lineStart < paragraphEnd && isSpace(text[lineStart])) {
                ++lineStart;
            }
            // When just spaces were left over, no extra empty line is added.
            if (lineStart >= paragraphEnd) {
                break;
            }
        }
        if (paragraphEnd >= text.size()) {
            break;
        }
        paragraphStart = paragraphEnd + 1;
    }
    return lines;
}

}  // namespace engine
