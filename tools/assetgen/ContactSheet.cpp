/*
 * Builds one labelled picture out of many image files. write() turns the list file into cells and
 * hands them to writeGrid(), which paints checkerboard, image and label cell by cell and saves the
 * sheet at the end. loadEntry() fetches a plain file or cuts a frame out of an atlas, while a mock
 * screen goes straight to loadImage(). The first cell that fails ends the run with a message in
 * `error`, before the sheet is saved.
 */
#include "ContactSheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <tinyxml2.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "Canvas.h"
#include "TextBox.h"

namespace {

constexpr int kCell = 210;
constexpr int kLabel = 30;
constexpr int kColumns = 8;

// Loads a PNG or JPEG file into a canvas; false when it cannot be read.
bool loadImage(const std::string& path, std::unique_ptr<Canvas>& out) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        return false;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (argb == nullptr) {
        return false;
    }
    out = std::make_unique<Canvas>(argb->w, argb->h);
    // Cairo must finish pending drawing before its pixels are written directly; the mark_dirty
    // call after the loop tells it that they changed.
    cairo_surface_flush(out->surface());
    unsigned char* dst = cairo_image_surface_get_data(out->surface());
    const int stride = cairo_image_surface_get_stride(out->surface());
    for (int y = 0; y < argb->h; ++y) {
        const auto* src = static_cast<const uint32_t*>(argb->pixels) + y * (argb->pitch / 4);
        auto* row = reinterpret_cast<uint32_t*>(dst + y * stride);
        for (int x = 0; x < argb->w; ++x) {
            const uint32_t p = src[x];
            const uint32_t a = p >> 24;
            // Cairo's ARGB32 is premultiplied while SDL's pixels are straight, so each channel is
            // scaled by alpha: red 200 at alpha 128 becomes 200 * 128 / 255 = 100. Unscaled values
            // would make half-transparent edges too bright.
            const uint32_t r = ((p >> 16) & 0xff) * a / 255;
            const uint32_t g = ((p >> 8) & 0xff) * a / 255;
            const uint32_t b = (p & 0xff) * a / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(out->surface());
    SDL_FreeSurface(argb);
    return true;
}

}  // namespace

bool ContactSheet::loadEntry(const std::string& hdDir, const std::string& entry,
                             std::unique_ptr<Canvas>& out) {
    const size_t hash = entry.find('#');
    if (hash == std::string::npos) {
        return loadImage(hdDir + "/" + entry, out);
    }
    const std::filesystem::path index = std::filesystem::path(hdDir) / entry.substr(0, hash);
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(index.string().c_str()) != tinyxml2::XML_SUCCESS) {
        return false;
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    std::unique_ptr<Canvas> sheet;
    // The atlas image is looked up beside the index file, not in hdDir itself.
    if (root == nullptr ||
        !loadImage((index.parent_path() / root->Attribute("image")).string(), sheet)) {
        return false;
    }
    bool found = false;
    for (const auto* f = root->FirstChildElement("frame"); f != nullptr;
         f = f->NextSiblingElement("frame")) {
        if (entry.substr(hash + 1) == f->Attribute("name")) {
            // The new canvas is only as large as the frame, and the sheet is shifted so that the
            // frame's corner lands on (0, 0). A frame at (100, 40) draws the sheet at (-100, -40),
            // and the canvas cuts off the rest.
            out = std::make_unique<Canvas>(f->IntAttribute("w"), f->IntAttribute("h"));
            out->draw(*sheet, -f->IntAttribute("x"), -f->IntAttribute("y"));
            found = true;
            break;
        }
    }
    return found;
}

bool ContactSheet::write(const std::string& listPath, const std::string& hdDir,
                         const std::string& mockDir, const std::string& outPath,
                         std::string& error) {
    std::ifstream in(listPath);
    if (!in) {
        error = "cannot read " + listPath;
        return false;
    }
    std::vector<Cell> cells;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] != '#') {
            // The label is what follows the last '/' or '#'. With neither, as in "mock:shop.png",
            // find_last_of gives npos, and npos + 1 wraps to 0, so the whole line is kept.
            cells.push_back({line, line.substr(line.find_last_of("/#") + 1)});
        }
    }
    return writeGrid(cells, hdDir, mockDir, kCell, kColumns, outPath, error);
}

bool ContactSheet::writeGrid(const std::vector<Cell>& cells, const std::string& hdDir,
                             const std::string& mockDir, int cell, int columns,
                             const std::string& outPath, std::string& error) {
    // Rounds up, so that a part-filled last row counts: 17 cells in 8 columns give 24 / 8 = 3
    // rows.
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    Canvas sheet(columns * cell, rows * (cell + kLabel));
    cairo_t* cr = sheet.cr();
    sheet.setColor(Color::parse("#f4efe9"));
    cairo_paint(cr);
    for (size_t i = 0; i < cells.size(); ++i) {
        const int cx = static_cast<int>(i % static_cast<size_t>(columns)) * cell;
        const int cy = static_cast<int>(i / static_cast<size_t>(columns)) * (cell + kLabel);
        for (int y = 0; y < cell; y += 15) {
            for (int x = 0; x < cell; x += 15) {
                if (((x + y) / 15) % 2 == 0) {
                    cairo_rectangle(cr, cx + x, cy + y, std::min(15, cell - x),
                                    std::min(15, cell - y));
                }
            }
        }
        sheet.setColor(Color::parse("#e4ddd5"));
        cairo_fill(cr);
        const std::string& entry = cells[i].myEntry;
        std::unique_ptr<Canvas> image;
        const bool mock = entry.rfind("mock:", 0) == 0;
        const bool loaded = mock ? loadImage(mockDir + "/" + entry.substr(5), image)
                                 : loadEntry(hdDir, entry, image);
        if (!loaded) {
            error = "contact sheet: cannot load " + entry;
            return false;
        }
        // Leaves 5 pixels free on each side and caps the scale at 1. In a 210 cell, a 400 by 100
        // image gets min(1, 200 / 400, 200 / 100) = 0.5.
        const double scale = std::min(
            1.0, std::min((cell - 10.0) / image->width(), (cell - 10.0) / image->height()));
        sheet.draw(*image, cx + (cell - image->width() * scale) / 2.0,
                   cy + (cell - image->height() * scale) / 2.0, scale);
        TextStyle style;
        style.mySize = 12.0;
        style.myBold = false;
        if (!TextBox::draw(sheet, cells[i].myLabel, cx + 2, cy + cell, cell - 4, kLabel, style)) {
            error = "contact sheet " + outPath + ": the label of " + entry +
                    " does not fit its cell: " + cells[i].myLabel;
            return false;
        }
    }
    return sheet.savePng(outPath);
}
