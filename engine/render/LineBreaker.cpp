#include "engine/render/LineBreaker.h"

#include <algorithm>

namespace engine {
namespace {

bool inList(char32_t c, const std::u32string& list) {
    return list.find(c) != std::u32string::npos;
}

const std::u32string& closingCharacters() {
    static const std::u32string list =
        U"。、，．・：；！？」』）】〕〉》〙〗〟”’ー…‥ゝゞヽヾ々"
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶんン"
        U"）］｝｣､｡％"
        U")]},.:;!?%";
    return list;
}

const std::u32string& openingCharacters() {
    static const std::u32string list = U"「『（【〔〈《〘〖〝“‘［｛｢([{";
    return list;
}

// Marks after which a sentence or clause ends: the best places for a line to end.
const std::u32string& clauseEndCharacters() {
    static const std::u32string list = U"。、，．！？」』）】〕〉》”’）］｝｡､!?;";
    return list;
}

// Japanese particles that usually end a phrase when they follow a noun (kanji or katakana).
const std::u32string& particleCharacters() {
    static const std::u32string list = U"はがにでへもとの";
    return list;
}

bool isHiragana(char32_t c) {
    return c >= 0x3041 && c <= 0x309F;
}

bool isKatakana(char32_t c) {
    return (c >= 0x30A1 && c <= 0x30FF) || (c >= 0xFF66 && c <= 0xFF9D);
}

bool isIdeograph(char32_t c) {
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF) || c == U'々';
}

bool isNounCharacter(char32_t c) {
    return isIdeograph(c) || isKatakana(c);
}

// How good a place an allowed break before text[index] is: 3 at the end of a clause, 2 at a
// likely phrase boundary of Japanese, 0 between an honorific prefix and its noun (お菓子),
// 1 anywhere else that the rules allow. Japanese has no
// spaces, so without this a line could end in the middle of a verb ("なりま|せんでした").
int breakPreference(const std::u32string& text, size_t index) {
    char32_t previous = text[index - 1];
    char32_t current = text[index];
    if (LineBreaker::isSpace(previous) || inList(previous, clauseEndCharacters()) ||
        LineBreaker::isOpening(current)) {
        return 3;
    }
    if (previous == U'を') {
        return 2;
    }
    if (isHiragana(previous) && isNounCharacter(current)) {
        return previous == U'お' || previous == U'ご' ? 0 : 2;
    }
    if (inList(previous, particleCharacters()) && index >= 2 && isNounCharacter(text[index - 2])) {
        return 2;
    }
    return 1;
}

float widthOf(const std::u32string& text, size_t begin, size_t end,
              const LineBreaker::Advance& advance) {
    float width = 0.0f;
    for (size_t i = begin; i < end; ++i) {
        width += advance(text[i]);
    }
    return width;
}

// Marks Japanese text uses as its own but English uses inside and around words (don’t,
// “Cake”, wait…): a break beside one is a CJK break only when the other side is CJK.
bool isSharedMark(char32_t c) {
    return c == U'…' || c == U'‥' || c == U'“' || c == U'”' || c == U'‘' || c == U'’';
}

bool isOwnCjk(char32_t c) {
    return LineBreaker::isCjk(c) && !isSharedMark(c);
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
    if (isSpace(current) || isClosing(current) || isOpening(previous)) {
        return false;
    }
    return isSpace(previous) || isOwnCjk(previous) || isOwnCjk(current);
}

size_t LineBreaker::chooseBreak(const std::u32string& text, const Advance& advance,
                                float maxWidth, size_t lineStart, size_t overflow) {
    size_t nearest = overflow;
    for (size_t b = overflow; b > lineStart; --b) {
        if (canBreakBefore(text, b)) {
            nearest = b;
            break;
        }
    }
    if (nearest == overflow && !canBreakBefore(text, overflow)) {
        return overflow;  // no allowed break: the run is cut where it overflows
    }
    // A better place a little further back wins while the line stays mostly full.
    size_t best = nearest;
    int bestPreference = breakPreference(text, nearest);
    float minimumWidth = maxWidth * kMinimumFillForPreferredBreak;
    for (size_t b = nearest - 1; b > lineStart && bestPreference < 3; --b) {
        if (widthOf(text, lineStart, b, advance) < minimumWidth) {
            break;
        }
        if (canBreakBefore(text, b) && breakPreference(text, b) > bestPreference) {
            best = b;
            bestPreference = breakPreference(text, b);
        }
    }
    return best;
}

std::vector<TextLine> LineBreaker::breakLines(const std::u32string& text, const Advance& advance,
                                              float maxWidth) {
    std::vector<TextLine> lines;
    size_t paragraphStart = 0;
    while (paragraphStart <= text.size()) {
        size_t paragraphEnd = std::min(text.find(U'\n', paragraphStart), text.size());
        size_t lineStart = paragraphStart;
        while (true) {
            float width = 0.0f;
            size_t cut = paragraphEnd;
            for (size_t j = lineStart; j < paragraphEnd; ++j) {
                float w = advance(text[j]);
                if (maxWidth > 0.0f && j > lineStart && width + w > maxWidth && !isSpace(text[j])) {
                    cut = chooseBreak(text, advance, maxWidth, lineStart, j);
                    break;
                }
                width += w;
            }
            size_t end = cut;
            while (end > lineStart && isSpace(text[end - 1])) {
                --end;
            }
            lines.push_back({lineStart, end, widthOf(text, lineStart, end, advance)});
            if (cut >= paragraphEnd) {
                break;
            }
            lineStart = cut;
            while (lineStart < paragraphEnd && isSpace(text[lineStart])) {
                ++lineStart;
            }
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
