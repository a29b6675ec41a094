#include "AtlasBuilder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

// Empty pixels kept to the right of and below each frame, so that texture filtering at a frame's
// edge does not pick up its neighbour.
constexpr int kPadding = 2;
constexpr int kMaxSheet = 2048;

// Covers what would break an attribute in double quotes. Working character by character keeps the
// '&' of an inserted entity from being escaped again.
std::string xmlEscape(const std::string& s) {
    std::string out;
    for (char ch : s) {
        switch (ch) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += ch;
        }
    }
    return out;
}

}  // namespace

void AtlasBuilder::addFrame(const std::string& atlasPath, const std::string& frameName,
                            Canvas&& frame) {
    std::lock_guard<std::mutex> lock(myMutex);
    Frame f;
    f.myName = frameName;
    // Takes over the caller's pixels instead of copying them. Holding the canvas by pointer also
    // means that the sorts below move pointers, not images.
    f.myCanvas = std::make_unique<Canvas>(std::move(frame));
    myAtlases[atlasPath].push_back(std::move(f));
}

bool AtlasBuilder::writeAll(const std::string& outDir, std::string& error) {
    // One thread per atlas: the large sheets take most of the time and are independent.
    std::vector<std::string> errors(myAtlases.size());
    std::vector<std::thread> threads;
    size_t i = 0;
    for (auto& [path, frames] : myAtlases) {
        threads.emplace_back([&, n = i++, p = &path, f = &frames]() {
            writeAtlas(outDir, *p, *f, errors[n]);
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    for (const std::string& e : errors) {
        if (!e.empty()) {
            error = e;
            return false;
        }
    }
    return true;
}

bool AtlasBuilder::writeAtlas(const std::string& outDir, const std::string& atlasPath,
                              std::vector<Frame>& frames, std::string& error) {
    // Shelf packing: tallest first, rows of a sheet width that keeps the sheet roughly square.
    std::sort(frames.begin(), frames.end(), [](const Frame& a, const Frame& b) {
        if (a.myCanvas->height() != b.myCanvas->height()) {
            return a.myCanvas->height() > b.myCanvas->height();
        }
        return a.myName < b.myName;
    });
    double area = 0.0;
    int widest = 0;
    for (const Frame& f : frames) {
        area +=
            static_cast<double>(f.myCanvas->width() + kPadding) * (f.myCanvas->height() + kPadding);
        widest = std::max(widest, f.myCanvas->width() + kPadding);
    }
    // Kept within 2048 points: pixels of the first set, the texture size every renderer the
    // game may run on accepts (the set at twice the size is for machines with large screens).
    const int sheetWidth =
        std::max(widest, std::min(kMaxSheet, static_cast<int>(std::sqrt(area) * 1.1) + 1));
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    for (Frame& f : frames) {
        if (x + f.myCanvas->width() + kPadding > sheetWidth) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        f.myX = x;
        f.myY = y;
        x += f.myCanvas->width() + kPadding;
        rowHeight = std::max(rowHeight, f.myCanvas->height() + kPadding);
    }
    const int sheetHeight = y + rowHeight;
    if (sheetHeight > kMaxSheet) {
        error = atlasPath + ": frames need a sheet taller than " + std::to_string(kMaxSheet);
        return false;
    }
    // Packed in points, so a set drawn at twice the size packs exactly as the first and
    // shares its index; its sheet has the frames' pixels.
    Canvas sheet(sheetWidth, sheetHeight, frames.empty() ? 1.0 : frames.front().myCanvas->scale());
    for (const Frame& f : frames) {
        sheet.draw(*f.myCanvas, f.myX, f.myY);
    }
    const std::filesystem::path index = std::filesystem::path(outDir) / atlasPath;
    std::filesystem::create_directories(index.parent_path());
    const std::string sheetName = index.stem().string() + ".png";
    if (!sheet.savePng((index.parent_path() / sheetName).string())) {
        error = "cannot write the sheet of " + atlasPath;
        return false;
    }
    std::sort(frames.begin(), frames.end(),
              [](const Frame& a, const Frame& b) { return a.myName < b.myName; });
    std::ofstream out(index);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out << "<atlas image=\"" << xmlEscape(sheetName) << "\">\n";
    for (const Frame& f : frames) {
        out << "  <frame name=\"" << xmlEscape(f.myName) << "\" x=\"" << f.myX << "\" y=\"" << f.myY
            << "\" w=\"" << f.myCanvas->width() << "\" h=\"" << f.myCanvas->height() << "\"/>\n";
    }
    out << "</atlas>\n";
    if (!out) {
        error = "cannot write " + atlasPath;
        return false;
    }
    return true;
}
