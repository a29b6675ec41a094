#include "screens_gallery/TextLayoutCheck.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>

#include "engine/base/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/core/MenuItem.h"
#include "engine/core/Node.h"
#include "engine/core/ScrollView.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/Label.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "frame/Toast.h"
#include "frame/UndoNote.h"

namespace gallery {

namespace {

using engine::Rect;

// A file name of the art description with its printf holes: "%s" is an optional language
// suffix ("_cht", "_chs", "_en"), "%d", "%02d" and "%03d" are digits. A hand-made matcher rather than <regex>, whose
// library code trips the compiler's uninitialised-use warning in the sanitizer build.
struct NamePattern {
    enum class Piece { LITERAL, LANGUAGE, DIGITS };
    std::vector<Piece> pieces;
    std::vector<char> letters;  // the letter of each LITERAL piece, '\0' for the others
};

NamePattern parseNamePattern(const std::string& path) {
    NamePattern pattern;
    for (size_t i = 0; i < path.size(); ++i) {
        if (path.compare(i, 2, "%s") == 0) {
            pattern.pieces.push_back(NamePattern::Piece::LANGUAGE);
            pattern.letters.push_back('\0');
            ++i;
        } else if (path.compare(i, 4, "%02d") == 0 || path.compare(i, 4, "%03d") == 0) {
            pattern.pieces.push_back(NamePattern::Piece::DIGITS);
            pattern.letters.push_back('\0');
            i += 3;
        } else if (path.compare(i, 2, "%d") == 0) {
            pattern.pieces.push_back(NamePattern::Piece::DIGITS);
            pattern.letters.push_back('\0');
            ++i;
        } else {
            pattern.pieces.push_back(NamePattern::Piece::LITERAL);
            pattern.letters.push_back(path[i]);
        }
    }
    return pattern;
}

// Whether `pattern` from its piece `piece` matches `name` from `at` to its end.
bool matchesRest(const NamePattern& pattern, size_t piece, const std::string& name, size_t at) {
    if (piece == pattern.pieces.size()) {
        return at == name.size();
    }
    switch (pattern.pieces[piece]) {
        case NamePattern::Piece::LITERAL:
            return at < name.size() && name[at] == pattern.letters[piece] &&
                   matchesRest(pattern, piece + 1, name, at + 1);
        case NamePattern::Piece::LANGUAGE:
            for (const std::string suffix : {"_cht", "_chs", "_en"}) {
                if (name.compare(at, suffix.size(), suffix) == 0 &&
                    matchesRest(pattern, piece + 1, name, at + suffix.size())) {
                    return true;
                }
            }
            return matchesRest(pattern, piece + 1, name, at);
        case NamePattern::Piece::DIGITS: {
            size_t end = at;
            while (end < name.size() && std::isdigit(static_cast<unsigned char>(name[end]))) {
                ++end;
            }
            for (size_t stop = end; stop > at; --stop) {
                if (matchesRest(pattern, piece + 1, name, stop)) {
                    return true;
                }
            }
            return false;
        }
    }
    return false;
}

// The pattern matches the whole image name or its part after a '/'.
bool matchesName(const NamePattern& pattern, const std::string& image) {
    if (matchesRest(pattern, 0, image, 0)) {
        return true;
    }
    for (size_t slash = image.find('/'); slash != std::string::npos;
         slash = image.find('/', slash + 1)) {
        if (matchesRest(pattern, 0, image, slash + 1)) {
            return true;
        }
    }
    return false;
}

// The name patterns of the art description's images (assets/art/hd.txt) whose line `wanted`
// accepts, given the line's kind and the whole line; an atlas frame by its frame name.
template <typename Wanted>
std::vector<NamePattern> artPatterns(Wanted wanted) {
    std::vector<NamePattern> patterns;
    std::ifstream art(std::string(PASTELIA_SOURCE_DIR) + "/assets/art/hd.txt");
    std::string line;
    while (std::getline(art, line)) {
        std::istringstream fields(line);
        std::string kind;
        std::string path;
        fields >> kind >> path;
        if (!wanted(kind, line)) {
            continue;
        }
        const size_t frame = path.find(".plist#");
        if (frame != std::string::npos) {
            path = path.substr(frame + 7);
        }
        patterns.push_back(parseNamePattern(path));
    }
    return patterns;
}

bool matchesAny(const std::vector<NamePattern>& patterns, const std::string& image) {
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const NamePattern& p) { return matchesName(p, image); });
}

// The images that are words standing over other things: the captions, stamps, pages and title
// ribbons. The other word-bearing images are buttons and plates, which are checked as plates.
bool carriesWords(const std::string& image) {
    static const std::vector<NamePattern> patterns =
        artPatterns([](const std::string& kind, const std::string&) {
            return kind == "caption" || kind == "stamp" || kind == "page" || kind == "advtext" ||
                   kind == "ribbon";
        });
    return matchesAny(patterns, image);
}

// The buttons with words painted on them (the buttons with a text): a text of something else
// drawn over one reads as a part of the button's words.
bool isWordButton(const std::string& image) {
    static const std::vector<NamePattern> patterns =
        artPatterns([](const std::string& kind, const std::string& line) {
            return kind == "button" && line.find(" text=") != std::string::npos;
        });
    return matchesAny(patterns, image);
}

// Character maps of numbers that stand beside their picture rather than on it: the number
// under each cell of the made-sweets file.
bool standsBeside(const std::string& image) {
    return image.find("8_Myoffice/num_made_sweets_file.png") != std::string::npos;
}

// The black picture stretched over the whole screen under the opening, the tutorials, the
// rating question and the ending.
bool isDarkCover(const std::string& image) {
    static const std::string kDarkCover = "10_Opening/black.png";
    return image.size() >= kDarkCover.size() &&
           image.compare(image.size() - kDarkCover.size(), kDarkCover.size(), kDarkCover) == 0;
}

Rect worldRect(const engine::Node* node, const Rect& local) {
    // Two opposite corners are converted and then sorted, so a mirrored node still gives a
    // positive width and height.
    const engine::Vec2 a = node->convertToWorldSpace(local.origin);
    const engine::Vec2 b = node->convertToWorldSpace(
        {local.origin.x + local.size.width, local.origin.y + local.size.height});
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

std::optional<Rect> intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.getMinX(), b.getMinX());
    const float y0 = std::max(a.getMinY(), b.getMinY());
    const float x1 = std::min(a.getMaxX(), b.getMaxX());
    const float y1 = std::min(a.getMaxY(), b.getMaxY());
    // Boxes that just touch don't count as meeting, so a returned box has a width and height above
    // zero.
    if (x1 <= x0 || y1 <= y0) {
        return std::nullopt;
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

std::string imageOf(const engine::Node* node) {
    engine::NodeDescription d;
    node->describe(d);
    return d.image;
}

// The alpha of an image file's pixels, read once per file.
// The alpha of a picture's pixels (an image file, or a sprite frame of an atlas), the files
// read once each.
class Alphas {
public:
    struct Picture {
        const SDL_Surface* myPixels = nullptr;
        Rect myRect;  // the picture's pixels in the file, from its top left corner
    };

    static Picture of(const std::string& image) {
        if (const engine::SpriteFrame* frame =
                engine::SpriteFrameCache::getInstance().getSpriteFrameByName(image)) {
            if (frame->getTexture() != nullptr) {
                return {file(frame->getTexture()->getPath()), frame->getRect()};
            }
        }
        const SDL_Surface* pixels =
            file(engine::FileUtils::getInstance().fullPathForFilename(image));
        return {pixels, pixels ? Rect(0, 0, static_cast<float>(pixels->w),
                                      static_cast<float>(pixels->h))
                               : Rect()};
    }
    // The alpha at (u, v), fractions of the width and of the height from the lower left.
    static int at(const Picture& picture, float u, float v) {
        const SDL_Surface& image = *picture.myPixels;
        const Rect& r = picture.myRect;
        const int x = std::clamp(static_cast<int>(r.origin.x + u * r.size.width), 0, image.w - 1);
        const int y = std::clamp(static_cast<int>(r.origin.y + (1.0f - v) * r.size.height), 0,
                                 image.h - 1);
        const auto* row = static_cast<const uint8_t*>(image.pixels) + y * image.pitch;
        return static_cast<int>(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
    }

private:
    static const SDL_Surface* file(const std::string& path) {
        static std::map<std::string, std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>> cache;
        auto found = cache.find(path);
        if (found == cache.end()) {
            SDL_Surface* loaded = path.empty() ? nullptr : IMG_Load(path.c_str());
            SDL_Surface* pixels =
                loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
            if (loaded) {
                SDL_FreeSurface(loaded);
            }
            found = cache.emplace(path, decltype(cache)::mapped_type(pixels, SDL_FreeSurface)).first;
        }
        return found->second.get();
    }
};

// A stencil picture in world points and what it lets through.
struct Stencil {
    Alphas::Picture myImage;
    Rect myWorld;
    int myThreshold = 0;  // an alpha above it counts as drawn
    bool myInverted = false;

    bool shows(const engine::Vec2& p) const {
        const bool drawn = myWorld.containsPoint(p) &&
                           Alphas::at(myImage, (p.x - myWorld.getMinX()) / myWorld.size.width,
                                      (p.y - myWorld.getMinY()) / myWorld.size.height) >
                               myThreshold;
        return drawn != myInverted;
    }
};

struct Walk {
    std::vector<TextBox> found;
    // The pictures in drawing order, each with the number of texts found before it: a picture
    // hides the texts drawn earlier that it wholly covers (a panel over a screen, the discount
    // tag over a price).
    struct Cover {
        Rect myWorld;
        size_t myTextsBefore;
        const engine::Node* myNode;
    };
    std::vector<Cover> covers;
    // The buttons with painted words among the covers (their places there): a text drawn over
    // one it does not stand on (a count pushed into the close button beside it) reads as the
    // button's.
    std::vector<size_t> buttons;

    void visit(engine::Node* node, std::optional<Rect> clip, std::vector<Stencil> stencils,
               const engine::Node* plate) {
        if (!node->isVisible() || node->getOpacity() == 0) {
            return;
        }
        if (node->getName() == Toast::NAME || node->getName() == UndoNote::NAME) {
            // A passing note lies over whatever is there for a few seconds, by design; the
            // gallery checks its own texts apart.
            return;
        }
        if (auto* scroll = dynamic_cast<engine::ScrollView*>(node)) {
            const Rect view = worldRect(scroll, Rect(engine::Vec2::ZERO, scroll->getViewSize()));
            clip = clip ? intersect(*clip, view) : view;
        } else if (auto* clipper = dynamic_cast<engine::ClippingRectangleNode*>(node)) {
            const Rect region = worldRect(clipper, clipper->getClippingRegion());
            clip = clip ? intersect(*clip, region) : region;
        } else if (auto* masked = dynamic_cast<engine::ClippingNode*>(node)) {
            addStencil(*masked, stencils);
        }
        if (clip && clip->size.width <= 0) {
            return;
        }
        const std::string image = imageOf(node);
        if (isDarkCover(image)) {
            // What was drawn before it lies dimmed beneath: the texts above it are what the
            // player reads now.
            found.clear();
            covers.clear();
            buttons.clear();
        } else if (!image.empty()) {
            covers.push_back({node->getWorldBoundingBox(), found.size(), node});
            if (dynamic_cast<engine::MenuItem*>(node) != nullptr && isWordButton(image)) {
                buttons.push_back(covers.size() - 1);
            }
        }
        if (auto* label = dynamic_cast<engine::Label*>(node)) {
            add(node, label->getString(), worldRect(label, label->getTextRect()), clip, stencils,
                plate, true);
        } else if (auto* atlas = dynamic_cast<engine::LabelAtlas*>(node)) {
            add(node, atlas->getString(),
                worldRect(atlas, Rect(engine::Vec2::ZERO, atlas->getContentSize())), clip,
                stencils, standsBeside(image) ? nullptr : plate, true);
        } else if (!image.empty() && carriesWords(image)) {
            add(node, image, node->getWorldBoundingBox(), clip, stencils, plate, false);
        }
        const engine::Node* childPlate = image.empty() ? plate : node;
        // In the order they are drawn.
        std::vector<engine::Node*> children = node->getChildren();
        std::sort(children.begin(), children.end(),
                  [](const engine::Node* a, const engine::Node* b) {
                      if (a->getLocalZOrder() != b->getLocalZOrder()) {
                          return a->getLocalZOrder() < b->getLocalZOrder();
                      }
                      return a->getOrderOfArrival() < b->getOrderOfArrival();
                  });
        for (engine::Node* child : children) {
            visit(child, clip, stencils, childPlate);
        }
    }

    static void addStencil(const engine::ClippingNode& masked, std::vector<Stencil>& stencils) {
        const engine::Node* stencil = masked.getStencil();
        if (stencil == nullptr) {
            return;
        }
        const Alphas::Picture pixels = Alphas::of(imageOf(stencil));
        if (pixels.myPixels == nullptr) {
            return;
        }
        Stencil s;
        s.myImage = pixels;
        s.myWorld = worldRect(&masked, stencil->getBoundingBox());
        const float threshold = masked.getAlphaThreshold();
        s.myThreshold = threshold >= 1.0f ? 0 : static_cast<int>(threshold * 255.0f);
        s.myInverted = masked.isInverted();
        stencils.push_back(s);
    }

    void add(const engine::Node* node, const std::string& what, const Rect& world,
             const std::optional<Rect>& clip, const std::vector<Stencil>& stencils,
             const engine::Node* plate, bool isLabel) {
        if (what.empty() || world.size.width <= 0 || world.size.height <= 0) {
            return;
        }
        Rect seen = world;
        if (clip) {
            const std::optional<Rect> cut = intersect(world, *clip);
            if (!cut) {
                return;
            }
            seen = *cut;
        }
        const engine::Vec2 centre(seen.getMidX(), seen.getMidY());
        for (const Stencil& stencil : stencils) {
            if (!stencil.shows(centre)) {
                return;
            }
        }
        TextBox box;
        box.myNode = node;
        box.myWhat = what;
        box.myWorld = seen;
        box.myIsLabel = isLabel;
        if (plate != nullptr) {
            box.myPlate = imageOf(plate);
            box.myPlateWorld = plate->getWorldBoundingBox();
        }
        found.push_back(box);
    }

    // The texts not hidden under a picture drawn after them; a picture of a text's own plate
    // drawn over a part of it cuts it (a line in `cuts`).
    std::vector<TextBox> seenTexts(float slack, std::vector<std::string>& cuts) const;
};

std::string describe(const Rect& r) {
    char buffer[96];
    // Gives origin and size rounded to whole points, such as "(10,14 124x136)".
    std::snprintf(buffer, sizeof buffer, "(%.0f,%.0f %.0fx%.0f)", static_cast<double>(r.origin.x),
                  static_cast<double>(r.origin.y), static_cast<double>(r.size.width),
                  static_cast<double>(r.size.height));
    return buffer;
}

bool inside(const Rect& inner, const Rect& outer, float slack) {
    // The slack widens the outer box on all four sides: with slack 1 and an outer edge at 100, an
    // inner edge at 101 passes and 102 does not.
    return inner.getMinX() >= outer.getMinX() - slack &&
           inner.getMaxX() <= outer.getMaxX() + slack &&
           inner.getMinY() >= outer.getMinY() - slack && inner.getMaxY() <= outer.getMaxY() + slack;
}

}  // namespace

bool isWithin(const engine::Node* node, const engine::Node* ancestor) {
    for (; node != nullptr; node = node->getParent()) {
        if (node == ancestor) {
            return true;
        }
    }
    return false;
}

// Whether `cover` belongs to the panel the text stands in: it lies under one of the pictures
// that hold the text (its plate, a row, the panel's frame; not a background as large as the
// screen, under which a panel over the screen may be built).
bool inTextsPanel(const engine::Node* cover, const TextBox& text) {
    const engine::Size screen = engine::Director::getInstance().getVisibleSize();
    const float backgroundArea = screen.width * screen.height * 0.9f;
    for (const engine::Node* holder = text.myNode ? text.myNode->getParent() : nullptr;
         holder != nullptr; holder = holder->getParent()) {
        if (imageOf(holder).empty()) {
            continue;
        }
        const Rect box = holder->getWorldBoundingBox();
        if (box.size.width * box.size.height >= backgroundArea) {
            return false;
        }
        if (isWithin(cover, holder)) {
            return true;
        }
    }
    return false;
}

// `box` less the part `cover` hides when the cover spans it across (else `box` unchanged).
Rect uncovered(Rect box, const Rect& cover) {
    if (cover.getMinX() <= box.getMinX() && cover.getMaxX() >= box.getMaxX()) {
        if (cover.getMinY() <= box.getMinY()) {
            const float top = box.getMaxY();
            box.origin.y = std::min(top, cover.getMaxY());
            box.size.height = top - box.origin.y;
        } else if (cover.getMaxY() >= box.getMaxY()) {
            box.size.height = cover.getMinY() - box.origin.y;
        }
    } else if (cover.getMinY() <= box.getMinY() && cover.getMaxY() >= box.getMaxY()) {
        if (cover.getMinX() <= box.getMinX()) {
            const float right = box.getMaxX();
            box.origin.x = std::min(right, cover.getMaxX());
            box.size.width = right - box.origin.x;
        } else if (cover.getMaxX() >= box.getMaxX()) {
            box.size.width = cover.getMinX() - box.origin.x;
        }
    }
    return box;
}

// Whether the cover's picture has a visible pixel in `area` (world points); a picture that
// cannot be read counts as drawn all over its box.
bool drawsIn(const Walk::Cover& cover, const Rect& area) {
    const Alphas::Picture pixels = Alphas::of(imageOf(cover.myNode));
    if (pixels.myPixels == nullptr) {
        return true;
    }
    const Rect& box = cover.myWorld;
    for (float y = area.getMinY() + 0.5f; y < area.getMaxY(); y += 2.0f) {
        for (float x = area.getMinX() + 0.5f; x < area.getMaxX(); x += 2.0f) {
            if (Alphas::at(pixels, (x - box.getMinX()) / box.size.width,
                           (y - box.getMinY()) / box.size.height) > 16) {
                return true;
            }
        }
    }
    return false;
}

std::vector<TextBox> Walk::seenTexts(float slack, std::vector<std::string>& cuts) const {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    // Without a screen (small scenes of their own) everything counts as on it.
    const Rect screen = visible.width > 0 ? Rect(engine::Vec2::ZERO, visible)
                                          : Rect(-1e6f, -1e6f, 2e6f, 2e6f);
    std::vector<TextBox> seen;
    for (size_t i = 0; i < found.size(); ++i) {
        TextBox t = found[i];
        if (!intersect(t.myWorld, screen)) {
            continue;  // not seen
        }
        bool hidden = false;
        for (const Cover& cover : covers) {
            if (cover.myTextsBefore <= i) {
                continue;
            }
            if (inside(t.myWorld, cover.myWorld, 0.0f)) {
                hidden = true;
                break;
            }
            const std::optional<Rect> both = intersect(t.myWorld, cover.myWorld);
            if (!both || both->size.width <= slack || both->size.height <= slack) {
                continue;
            }
            if (inTextsPanel(cover.myNode, t) && drawsIn(cover, *both)) {
                cuts.push_back("'" + t.myWhat + "' " + describe(t.myWorld) + " is cut by " +
                               imageOf(cover.myNode) + " " + describe(cover.myWorld) +
                               " drawn over it");
            } else {
                // A panel over the text's screen covers part of it: the rest is what is seen.
                t.myWorld = uncovered(t.myWorld, cover.myWorld);
            }
        }
        if (hidden || t.myWorld.size.width <= 0 || t.myWorld.size.height <= 0) {
            continue;
        }
        for (const size_t place : buttons) {
            const Cover& button = covers[place];
            if (button.myTextsBefore > i || isWithin(t.myNode, button.myNode)) {
                continue;  // drawn over the text (a cover, above), or the text's own button
            }
            const std::optional<Rect> both = intersect(t.myWorld, button.myWorld);
            if (!both || both->size.width <= slack || both->size.height <= slack ||
                !drawsIn(button, *both)) {
                continue;
            }
            // A picture drawn after the button and before the text (the panel the text stands
            // in) hides the button there.
            const bool buried =
                std::any_of(covers.begin() + static_cast<std::ptrdiff_t>(place) + 1, covers.end(),
                            [&](const Cover& over) {
                                return over.myTextsBefore <= i &&
                                       !isWithin(over.myNode, button.myNode) &&
                                       inside(*both, over.myWorld, 0.0f);
                            });
            if (!buried) {
                cuts.push_back("'" + t.myWhat + "' " + describe(t.myWorld) +
                               " is drawn over the button " + imageOf(button.myNode) + " " +
                               describe(button.myWorld));
            }
        }
        seen.push_back(t);
    }
    return seen;
}

std::vector<TextBox> collectTexts(engine::Node* root, std::vector<std::string>* cuts,
                                  float slack) {
    Walk walk;
    if (root != nullptr) {
        walk.visit(root, std::nullopt, {}, nullptr);
    }
    std::vector<std::string> ignored;
    return walk.seenTexts(slack, cuts != nullptr ? *cuts : ignored);
}

std::vector<std::string> layoutFaults(engine::Node* root, const std::vector<PaintedBox>& painted,
                                      float slack) {
    std::vector<std::string> faults;
    std::vector<TextBox> texts = collectTexts(root, &faults, slack);
    // A text wholly off the screen is not seen (pages waiting beside the one shown); one
    // across the screen's edge is cut off.
    const engine::Size screen = engine::Director::getInstance().getVisibleSize();
    if (screen.width > 0 && screen.height > 0) {
        const Rect seen(engine::Vec2::ZERO, screen);
        std::vector<TextBox> onScreen;
        for (const TextBox& t : texts) {
            if (!intersect(t.myWorld, seen)) {
                continue;
            }
            if (!inside(t.myWorld, seen, slack)) {
                faults.push_back("'" + t.myWhat + "' " + describe(t.myWorld) +
                                 " is cut off by the screen's edge " + describe(seen));
            }
            onScreen.push_back(t);
        }
        texts.swap(onScreen);
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const std::optional<Rect> both = intersect(texts[i].myWorld, texts[j].myWorld);
            if (both && both->size.width > slack && both->size.height > slack) {
                faults.push_back("'" + texts[i].myWhat + "' " + describe(texts[i].myWorld) +
                                 " overlaps '" + texts[j].myWhat + "' " +
                                 describe(texts[j].myWorld));
            }
        }
        const TextBox& t = texts[i];
        if (!t.myIsLabel || t.myPlate.empty()) {
            continue;
        }
        // A label that does not touch the picture it hangs from is laid out beside it (the
        // name and description of a store row hang from its buy button), not on it.
        if (intersect(t.myWorld, t.myPlateWorld) && !inside(t.myWorld, t.myPlateWorld, slack)) {
            faults.push_back("'" + t.myWhat + "' " + describe(t.myWorld) + " leaves its plate " +
                             t.myPlate + " " + describe(t.myPlateWorld));
            continue;
        }
        for (const PaintedBox& box : painted) {
            if (box.myImage != t.myPlate) {
                continue;
            }
            // The painted box in world points: the plate's box scaled from its own points.
            const Rect& p = t.myPlateWorld;
            const Rect world(p.origin.x + box.myBox.origin.x, p.origin.y + box.myBox.origin.y,
                             box.myBox.size.width, box.myBox.size.height);
            const engine::Vec2 centre(t.myWorld.getMidX(), t.myWorld.getMidY());
            if (world.containsPoint(centre) && !inside(t.myWorld, world, slack)) {
                faults.push_back("'" + t.myWhat + "' " + describe(t.myWorld) +
                                 " leaves the box painted on " + t.myPlate + " " + describe(world));
            }
        }
    }
    return faults;
}

}  // namespace gallery
