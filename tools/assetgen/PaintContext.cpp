#include "PaintContext.h"

std::string PaintContext::text(const std::string& key, int language) {
    if (!myArt.hasText(key)) {
        problem("missing text " + key);
    }
    return myArt.text(key, language);
}

void PaintContext::drawText(const Canvas& canvas, const std::string& where,
                            const std::string& markup, double x, double y, double w, double h,
                            const TextStyle& style) {
    if (!TextBox::draw(canvas, markup, x, y, w, h, style)) {
        problem(where + ": text does not fit its " + std::to_string(static_cast<int>(w)) + "x" +
                std::to_string(static_cast<int>(h)) + " box: " + markup.substr(0, 60));
    }
}

void PaintContext::problem(const std::string& message) {
    std::lock_guard<std::mutex> lock(myMutex);
    myProblems.push_back(message);
}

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
        default:
            return TextLanguage::Japanese;
    }
}
