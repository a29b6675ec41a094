#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "ArtDescription.h"
#include "Catalog.h"
#include "TextBox.h"

// What a painter may read while drawing one image, plus the sink for problems found while
// drawing (text that does not fit, missing texts). Shared by the worker threads: the art and the
// catalog are read-only, the problem list is guarded.
class PaintContext {
public:
    PaintContext(const ArtDescription& art, const Catalog& catalog)
        : myArt(art), myCatalog(catalog) {}

    const ArtDescription& art() const { return myArt; }
    const Catalog& catalog() const { return myCatalog; }

    // Text of a text key for the image's language; records a problem when the key is missing.
    std::string text(const std::string& key, int language);
    // Draws text into a box; records a problem naming the image when it cannot fit.
    void drawText(const Canvas& canvas, const std::string& where, const std::string& markup,
                  double x, double y, double w, double h, const TextStyle& style);
    void problem(const std::string& message);
    std::vector<std::string> problems() const;

private:
    const ArtDescription& myArt;
    const Catalog& myCatalog;
    mutable std::mutex myMutex;
    std::vector<std::string> myProblems;
};

// The text language that goes with an image language (0, 1, 2).
TextLanguage textLanguageOf(int language);
