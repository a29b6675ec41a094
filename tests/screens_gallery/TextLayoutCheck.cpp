/*
 * Finds the texts a scene shows and reports those that collide or stick out. A walk down the node
 * tree carries the current clip and the nearest ancestor with an image, and records a box in world
 * coordinates for each text it meets. The boxes are then compared pair by pair, and labels also
 * against their plate and the boxes painted on it. Nothing is kept between calls, so the scene
 * must be laid out before the check is run.
 */
#include "screens_gallery/TextLayoutCheck.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "engine/core/Node.h"
#include "engine/core/ScrollView.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/Label.h"
#include "engine/render/LabelAtlas.h"

namespace gallery {

namespace {

using engine::Rect;

// Images that are words standing over other things (marks, messages, stamps); the rest of
// the word-bearing images are buttons and plates, which are checked as plates.
bool carriesWords(const std::string& image) {
    // The patterns match anywhere in the path, and the leading slash ties them to the start of a
    // file name: "a/tx_b.png" matches, "a/btn_tx_b.png" does not.
    static const char* const kWordImages[] = {"/tx_", "/foodstuff_shortage.png", "/get.png",
                                              "/foodstuff_shortage_c", "/obj_recipe"};
    for (const char* pattern : kWordImages) {
        if (image.find(pattern) != std::string::npos) {
            return true;
        }
    }
    return false;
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

struct Walk {
    std::vector<TextBox> found;

    // The clip and plate are passed by value, so what one branch sets does not reach its siblings.
    // No clip means nothing cuts the node.
    void visit(engine::Node* node, std::optional<Rect> clip, const engine::Node* plate) {
        // A hidden or fully transparent node takes its whole subtree out of the check.
        if (!node->isVisible() || node->getOpacity() == 0) {
            return;
        }
        if (auto* scroll = dynamic_cast<engine::ScrollView*>(node)) {
            const Rect view = worldRect(scroll, Rect(engine::Vec2::ZERO, scroll->getViewSize()));
            clip = clip ? intersect(*clip, view) : view;
        } else if (auto* clipper = dynamic_cast<engine::ClippingRectangleNode*>(node)) {
            const Rect region = worldRect(clipper, clipper->getClippingRegion());
            clip = clip ? intersect(*clip, region) : region;
        }
        if (clip && clip->size.width <= 0) {
            return;
        }
        const std::string image = imageOf(node);
        if (auto* label = dynamic_cast<engine::Label*>(node)) {
            add(label->getString(), worldRect(label, label->getTextRect()), clip, plate, true);
        } else if (auto* atlas = dynamic_cast<engine::LabelAtlas*>(node)) {
            add(atlas->getString(),
                worldRect(atlas, Rect(engine::Vec2::ZERO, atlas->getContentSize())), clip, plate,
                true);
        } else if (!image.empty() && carriesWords(image)) {
            // Word images get no plate and are not labels, so they take part in the overlap check
            // alone.
            add(image, node->getWorldBoundingBox(), clip, nullptr, false);
        }
        // A node with an image is the plate for its children, not for itself. In sprite > plain
        // node > label, the plain node passes the sprite on.
        const engine::Node* childPlate = image.empty() ? plate : node;
        for (engine::Node* child : node->getChildren()) {
            visit(child, clip, childPlate);
        }
    }

    void add(const std::string& what, const Rect& world, const std::optional<Rect>& clip,
             const engine::Node* plate, bool isLabel) {
        // An empty string or a box without area shows nothing, so it can't collide.
        if (what.empty() || world.size.width <= 0 || world.size.height <= 0) {
            return;
        }
        Rect seen = world;
        if (clip) {
            const std::optional<Rect> cut = intersect(world, *clip);
            if (!cut) {
                return;
            }
            // From here on the visible part stands for the text: a label from x 0 to 100 under a
            // clip ending at 60 counts as 0 to 60.
            seen = *cut;
        }
        TextBox box;
        box.myWhat = what;
        box.myWorld = seen;
        box.myIsLabel = isLabel;
        if (plate != nullptr) {
            box.myPlate = imageOf(plate);
            // The plate's box is kept whole, without the clip applied.
            box.myPlateWorld = plate->getWorldBoundingBox();
        }
        found.push_back(box);
    }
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

std::vector<TextBox> collectTexts(engine::Node* root) {
    Walk walk;
    if (root != nullptr) {
        walk.visit(root, std::nullopt, nullptr);
    }
    return walk.found;
}

std::vector<std::string> layoutFaults(engine::Node* root, const std::vector<PaintedBox>& painted,
                                      float slack) {
    const std::vector<TextBox> texts = collectTexts(root);
    std::vector<std::string> faults;
    for (size_t i = 0; i < texts.size(); ++i) {
        // Starting at i + 1 compares each pair once, so one overlap gives one line.
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const std::optional<Rect> both = intersect(texts[i].myWorld, texts[j].myWorld);
            // Both directions must exceed the slack: with slack 1, an overlap 50 wide but 0.5 high
            // is let through.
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
        if (!inside(t.myWorld, t.myPlateWorld, slack)) {
            faults.push_back("'" + t.myWhat + "' " + describe(t.myWorld) + " leaves its plate " +
                             t.myPlate + " " + describe(t.myPlateWorld));
            // A label already off its plate is not tested against painted boxes as well, which
            // keeps it to one plate fault.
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
            // The label's centre decides whether the box applies to it. On a plate at x 0 with a
            // box from 10 to 134, a label centred at 80 can be held to the box, while one centred
            // at 300 is left alone.
            if (world.containsPoint(centre) && !inside(t.myWorld, world, slack)) {
                faults.push_back("'" + t.myWhat + "' " + describe(t.myWorld) +
                                 " leaves the box painted on " + t.myPlate + " " + describe(world));
            }
        }
    }
    return faults;
}

}  // namespace gallery
