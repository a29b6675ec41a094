/*
 * Supplies and draws text for the painters and gathers their complaints in one list guarded by a
 * mutex, so that several threads can report at once. A missing text or one that does not fit adds
 * a message and returns normally, so one run can collect many problems. Language numbers other
 * than 1 to 3 count as Japanese.
 */
#include "PaintContext.h"

#include <cstdio>
#include <cstdlib>

std::string PaintContext::text(const std::string& key, int language) {
    if (!myArt.hasText(key, language)) {
        // The suffix tells a key that exists but lacks this language from one that is unknown
        // altogether.
        problem("missing text " + key + (myArt.hasText(key) ? " in English" : ""));
    }
    return myArt.text(key, language);
}

void PaintContext::drawText(const Canvas& canvas, const std::string& where,
                            const std::string& markup, double x, double y, double w, double h,
                            const TextStyle& style) {
    TextFit fit;
    if (!TextBox::draw(canvas, markup, x, y, w, h, style, &fit)) {
        problem(where + ": text does not fit its " + std::to_string(static_cast<int>(w)) + "x" +
                std::to_string(static_cast<int>(h)) + " box: " + markup.substr(0, 60));
        return;
    }
    const double used = fit.mySize;
    // Text shrunk to fit is still legible down to 12 pixels; below that the box is too small.
    if (used < 12.0 && used < style.mySize) {
        problem(where + ": text shrinks to " + std::to_string(static_cast<int>(used)) +
                " px to fit: " + markup.substr(0, 60));
    }
    // Sizes are reported only when this variable is set, even if empty.
    if (std::getenv("ASSETGEN_TEXT_REPORT") != nullptr) {
        std::fprintf(stderr, "text %.0f/%.0f %d line(s) %s %s\n", used, style.mySize, fit.myLines,
                     where.c_str(), markup.substr(0, 30).c_str());
    }
}

void PaintContext::problem(const std::string& message) {
    std::lock_guard<std::mutex> lock(myMutex);
    myProblems.push_back(message);
}

// Returns a copy, so the caller can read it without the lock while others keep adding.
std::vector<std::string> PaintContext::problems() const {
    std::lock_guard<std::mutex> lock(myMutex);
    return myProblems;
}

TextLanguage textLanguageOf(int language) {
    switch (language) {
        case 1:
            return TextLanguage::TraditionalChinese;
        case 2:
            return TextLanguage::SimplifiedChinese;
        case 3:
            return TextLanguage::English;
        default:
            return TextLanguage::Japanese;
    }
}
