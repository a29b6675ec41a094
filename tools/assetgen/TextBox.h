#pragma once

#include <string>

#include "Canvas.h"
#include "Color.h"

// Languages of the text images; the values are the game's language types, Latin is ours.
// Latin is the figures' face (numbers, "OK"); English is the English edition's words.
enum class TextLanguage {
    Japanese = 0,
    TraditionalChinese = 1,
    SimplifiedChinese = 2,
    Latin = 3,
    English = 4
};

struct TextStyle {
    TextLanguage myLanguage = TextLanguage::Japanese;
    double mySize = 28.0;  // pixels; shrunk until the text fits its box
    bool myBold = true;
    Color myFill = Color::parse("ink");
    Color myOutline = Color{0.0, 0.0, 0.0, 0.0};  // alpha 0: no outline
    double myOutlineWidth = 0.0;
    int myAlign = 1;   // 0 left, 1 centre, 2 right
    int myVAlign = 1;  // 0 top, 1 middle, 2 bottom
    double myLineSpacing = 1.15;
};

// How a text was laid out in its box.
struct TextFit {
    double mySize = 0.0;
    int myLines = 0;
};

// Lays out pango markup inside a box with the Noto CJK face of the language (the language
// attribute picks the regional glyph forms), breaking lines at the box width and shrinking the
// size until every line fits inside the box. Never draws outside the box.
class TextBox {
public:
    // False when the text does not fit even at the smallest size, wrapped; then nothing is
    // drawn and the caller must report it. fit, when given, receives the size and line count
    // the text was drawn at.
    static bool draw(const Canvas& canvas, const std::string& markup, double x, double y, double w,
                     double h, const TextStyle& style, TextFit* fit = nullptr);
    // Size in pixels of the laid-out markup at the style's size, wrapped at maxWidth (0 = none).
    static void measure(const std::string& markup, const TextStyle& style, double maxWidth,
                        double& outWidth, double& outHeight);
};
