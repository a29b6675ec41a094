// assetgen: builds the game's asset folder (hd/) from the committed art description.
//
//   assetgen --art assets/art --data assets/data --out build/hd [--out2x build/hd2x]
//            [--jobs N] [--sheet FILE] [--mock FILE --mock-out DIR] [--sweet-sheets DIR]
//   assetgen --art assets/art --data assets/data --sweet-layers DIR
//   assetgen --art assets/art --data assets/data --icons DIR
//
// Draws every image and atlas frame of assets/art/hd.txt, packs the atlases, links the fonts
// and synthesises the sounds. --out2x also draws every image and atlas sheet at twice its
// size into a second folder of the same layout (images only: the game takes fonts, sounds,
// catalogs and atlas indexes, whose rectangles are in points, from the first), in the same
// pool of threads. Exits non-zero when anything could not be made, or when a text did not fit
// its box, so a broken description fails the build instead of shipping.
// --sweet-layers draws only the sweets, each as two pictures (the sweet, its garnish) per
// size, for the tests that check where garnishes sit. --icons draws only the program's icon
// for the desktop, at the icon theme's sizes (DIR/NxN/apps/pastelia.png).
#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "ArtDescription.h"
#include "AtlasBuilder.h"
#include "Catalog.h"
#include "ContactSheet.h"
#include "DesktopIcons.h"
#include "ImagePainter.h"
#include "PaintContext.h"
#include "ScreenMock.h"
#include "SoundSynth.h"
#include "SweetPainter.h"

namespace fs = std::filesystem;

namespace {

struct Options {
    std::string myArt = "assets/art";
    std::string myData = "assets/data";
    std::string myOut = "hd";
    std::string myOut2x;
    std::string mySheet;
    std::string myMock;
    std::string myMockOut;
    std::string mySweetSheets;
    std::string mySweetLayers;
    std::string myIcons;
    unsigned myJobs = 0;
};

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) {
            return false;
        }
        const std::string value = argv[++i];
        if (arg == "--art") {
            options.myArt = value;
        } else if (arg == "--data") {
            options.myData = value;
        } else if (arg == "--out") {
            options.myOut = value;
        } else if (arg == "--out2x") {
            options.myOut2x = value;
        } else if (arg == "--sheet") {
            options.mySheet = value;
        } else if (arg == "--mock") {
            options.myMock = value;
        } else if (arg == "--mock-out") {
            options.myMockOut = value;
        } else if (arg == "--sweet-sheets") {
            options.mySweetSheets = value;
        } else if (arg == "--sweet-layers") {
            options.mySweetLayers = value;
        } else if (arg == "--icons") {
            options.myIcons = value;
        } else if (arg == "--jobs") {
            options.myJobs = static_cast<unsigned>(std::stoul(value));
        } else {
            return false;
        }
    }
    return true;
}

// Calls work(i) for every i below count on `jobs` threads.
template <typename Work>
void forEachParallel(size_t count, unsigned jobs, const Work& work) {
    std::atomic<size_t> next{0};
    jobs = std::max(1u, std::min(jobs != 0 ? jobs : std::thread::hardware_concurrency(), 16u));
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < jobs; ++t) {
        threads.emplace_back([&]() {
            for (size_t i = next++; i < count; i = next++) {
                work(i);
            }
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
}

// Every sweet picture of the description as two layers, DIR/W/body_NNN.png and
// DIR/W/garnish_NNN.png (W the picture's width).
void writeSweetLayers(const std::vector<ImageEntry>& entries, PaintContext& context,
                      const std::string& dir, unsigned jobs) {
    forEachParallel(entries.size(), jobs, [&](size_t i) {
        const ImageEntry& entry = entries[i];
        if (entry.myKind != "sweet") {
            return;
        }
        Canvas body(entry.myWidth, entry.myHeight);
        Canvas garnish(entry.myWidth, entry.myHeight);
        SweetPainter::paintLayers(body, garnish, entry.myNumber, context);
        const fs::path folder = fs::path(dir) / std::to_string(entry.myWidth);
        std::error_code ec;
        fs::create_directories(folder, ec);
        char name[32];
        std::snprintf(name, sizeof name, "%03d.png", entry.myNumber);
        if (!body.savePng((folder / ("body_" + std::string(name))).string()) ||
            !garnish.savePng((folder / ("garnish_" + std::string(name))).string())) {
            context.problem("cannot write the layers of sweet " + std::to_string(entry.myNumber));
        }
    });
}

// Fonts are links to the Debian files, so the build stays small and the faces stay the
// system's; the game opens the face of a collection it needs.
bool installFont(const fs::path& target, const std::string& source, std::string& error) {
    std::error_code ec;
    // The error code is overwritten by each call below, so only the link's own result counts. A
    // folder that could not be made still shows up, because the link then fails too.
    fs::create_directories(target.parent_path(), ec);
    // A symlink cannot be created over an existing path, so the link from an earlier build has to
    // go first.
    fs::remove(target, ec);
    fs::create_symlink(source, target, ec);
    // The existence check follows the link, so a link that was created but points to a font not
    // installed here is also an error.
    if (ec || !fs::exists(target)) {
        error = "cannot link " + target.string() + " to " + source;
        return false;
    }
    return true;
}

// Contact sheets of every sweet: all of them at the shop window's size, and each cooking
// method's at full size, labelled with ID and name.
bool writeSweetSheets(const Catalog& catalog, const std::string& hdDir, const std::string& dir,
                      std::string& error) {
    constexpr int SWEETS = 211;
    std::vector<ContactSheet::Cell> small;
    std::vector<ContactSheet::Cell> full[5];
    char entry[64];
    for (int id = 1; id <= SWEETS; ++id) {
        const SweetInfo sweet = catalog.sweet(id);
        // The label is markup: an ampersand in a name (cookies & cream) is escaped.
        std::string label = std::to_string(id) + ". ";
        for (const char ch : sweet.myName) {
            label += ch == '&' ? std::string("&amp;") : std::string(1, ch);
        }
        std::snprintf(entry, sizeof entry, "5_Sweets/smallsweet_default.plist#sweets_%03d.png", id);
        small.push_back({entry, label});
        std::snprintf(entry, sizeof entry, "5_Sweets/sweets_%03d.png", id);
        if (sweet.myMethod >= 1 && sweet.myMethod <= 5) {
            full[sweet.myMethod - 1].push_back({entry, label});
        }
    }
    fs::create_directories(dir);
    if (!ContactSheet::writeGrid(small, hdDir, "", 130, 15, dir + "/sweets_shop_size.png", error)) {
        return false;
    }
    for (int method = 1; method <= 5; ++method) {
        const std::string out = dir + "/sweets_full_size_method" + std::to_string(method) + ".png";
        if (!ContactSheet::writeGrid(full[method - 1], hdDir, "", 410, 8, out, error)) {
            return false;
        }
    }
    return true;
}

// Links a font or synthesises a sound of the description at `target`.
void installFontOrSound(const ImageEntry& entry, const fs::path& target, const SoundSynth& synth,
                        PaintContext& context) {
    if (entry.myKind == "font") {
        std::string fontError;
        if (!installFont(target, entry.param("source"), fontError)) {
            context.problem(fontError);
        }
        return;
    }
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (!synth.write(target.string(), entry.param("voice"))) {
        context.problem("cannot synthesise " + entry.myPath);
    }
}

// Prints every problem met; true when there was none.
bool reportProblems(const PaintContext& context) {
    const std::vector<std::string> problems = context.problems();
    for (const std::string& p : problems) {
        std::fprintf(stderr, "assetgen: %s\n", p.c_str());
    }
    SDL_Quit();
    return problems.empty();
}

}  // namespace

int main(int argc, char** argv) {
    // The painters make and free many images of several megabytes. Served from the heap and
    // kept there when freed, they cost no fresh pages (and their faults) each time.
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: assetgen --art DIR --data DIR --out DIR [--out2x DIR] [--jobs N] [--sheet FILE]"
                     " [--mock FILE --mock-out DIR] [--sweet-sheets DIR] [--sweet-layers DIR]"
                     " [--icons DIR]\n");
        return 2;
    }
    ArtDescription art;
    std::string error;
    if (!art.load(options.myArt, error)) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }
    SoundSynth synth;
    if (!synth.loadTunes(options.myArt + "/tunes.txt", error)) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }
    Catalog catalog;
    catalog.load(options.myData);
    std::fprintf(stderr, "assetgen: %zu sweets and %zu ingredients in the catalogs\n",
                 catalog.sweetCount(), catalog.matCount());

    PaintContext context(art, catalog);
    AtlasBuilder atlases;
    const std::vector<ImageEntry>& entries = art.images();
    if (!options.mySweetLayers.empty()) {
        writeSweetLayers(entries, context, options.mySweetLayers, options.myJobs);
        return reportProblems(context) ? 0 : 1;
    }
    if (!options.myIcons.empty()) {
        const auto appIcon = std::find_if(entries.begin(), entries.end(), [](const ImageEntry& e) {
            return e.myKind == "appicon";
        });
        if (appIcon == entries.end()) {
            context.problem("the description has no appicon");
        } else if (!DesktopIcons::write(*appIcon, context, options.myIcons, "pastelia", error)) {
            context.problem(error);
        }
        return reportProblems(context) ? 0 : 1;
    }
    // Every entry once at 1x, and every image once more at 2x: one list, so the threads stay
    // busy across both sets.
    AtlasBuilder atlases2x;
    const bool twice = !options.myOut2x.empty();
    forEachParallel(entries.size() * (twice ? 2 : 1), options.myJobs, [&](size_t job) {
        const ImageEntry& entry = entries[job % entries.size()];
        const bool large = job >= entries.size();
        const fs::path target =
            fs::path(large ? options.myOut2x : options.myOut) / entry.myPath;
        if (entry.myKind == "font" || entry.myKind == "sound") {
            if (!large) {
                installFontOrSound(entry, target, synth, context);
            }
            return;
        }
        Canvas canvas(entry.myWidth, entry.myHeight, large ? 2.0 : 1.0);
        if (!ImagePainter::paint(canvas, entry, context)) {
            if (!large) {
                context.problem("line " + std::to_string(entry.myLine) + ": unknown kind " +
                                entry.myKind);
            }
            return;
        }
        if (!entry.myAtlas.empty()) {
            (large ? atlases2x : atlases).addFrame(entry.myAtlas, entry.myPath, std::move(canvas));
            return;
        }
        std::error_code ec;
        fs::create_directories(target.parent_path(), ec);
        const bool jpeg = target.extension() == ".jpg";
        const bool ok =
            jpeg ? canvas.saveJpeg(target.string(), 88) : canvas.savePng(target.string());
        if (!ok) {
            context.problem("cannot write " + target.string());
        }
    });
    if (!atlases.writeAll(options.myOut, error) ||
        (twice && !atlases2x.writeAll(options.myOut2x, error))) {
        context.problem(error);
    }
    if (!options.myMock.empty()) {
        if (!ScreenMock::write(options.myMock, options.myOut, options.myMockOut, error)) {
            context.problem(error);
        }
    }
    if (!options.mySheet.empty()) {
        if (!ContactSheet::write(options.myArt + "/sheet.txt", options.myOut, options.myMockOut,
                                 options.mySheet, error)) {
            context.problem(error);
        }
    }
    if (!options.mySweetSheets.empty() &&
        !writeSweetSheets(catalog, options.myOut, options.mySweetSheets, error)) {
        context.problem(error);
    }
    std::fprintf(stderr, "assetgen: %zu entries into %s\n", entries.size(), options.myOut.c_str());
    return reportProblems(context) ? 0 : 1;
}
