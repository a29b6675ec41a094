/*
 * Turns a scene dump into points to tap or a yes or no about an image. The three public functions
 * share one depth-first walk, which visits a parent before its children, and differ only in the
 * callback that says when to stop. The two that return points take them from the same check, so a
 * node either yields a point on the screen or counts as no button.
 */
#include "e2e/DumpButtons.h"

#include <functional>

namespace e2e {

namespace {

using Json = nlohmann::json;

constexpr double kScreenWidth = 640;
constexpr double kScreenHeight = 1136;

// A missing member counts as false.
bool isTrue(const Json& node, const char* member) {
    const auto found = node.find(member);
    return found != node.end() && *found == true;
}

bool showsVariantOf(const Json& node, const std::string& base) {
    const auto found = node.find("image");
    if (found == node.end() || !found->is_string()) {
        return false;
    }
    // Six names match: for base "a" they run from a.png and a_cht.png to a_4s_chs.png.
    for (const char* shape : {"", "_4s"}) {
        for (const char* language : {"", "_cht", "_chs"}) {
            if (*found == base + shape + language + ".png") {
                return true;
            }
        }
    }
    return false;
}

// Visits the visible nodes in drawing order until `visit` answers true; a node hidden hides
// its children too.
bool walkVisible(const Json& node, const std::function<bool(const Json&)>& visit) {
    if (!node.is_object() || !isTrue(node, "visible")) {
        return false;
    }
    if (visit(node)) {
        return true;
    }
    const auto children = node.find("children");
    if (children != node.end() && children->is_array()) {
        for (const Json& child : *children) {
            if (walkVisible(child, visit)) {
                return true;
            }
        }
    }
    return false;
}

// The box is x, y, width, height: 10, 20, 31, 40 has its centre at 25.5, 40 and gives (25, 40).
std::optional<TapPoint> tapPointOf(const Json& node) {
    if (!isTrue(node, "enabled") || !node.contains("box") || node["box"].size() != 4) {
        return std::nullopt;
    }
    const Json& box = node["box"];
    const double x = box[0].get<double>() + box[2].get<double>() / 2;
    const double y = box[1].get<double>() + box[3].get<double>() / 2;
    // The far edges are exclusive, so a centre at x = 640 is rejected and truncation below stays
    // within 0 to 639.
    if (box[2].get<double>() <= 0 || x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) {
        return std::nullopt;
    }
    return TapPoint(static_cast<int>(x), static_cast<int>(y));
}

}  // namespace

std::vector<TapPoint> enabledButtons(const nlohmann::json& dump) {
    std::vector<TapPoint> out;
    walkVisible(dump, [&](const Json& node) {
        if (const auto point = tapPointOf(node)) {
            out.push_back(*point);
        }
        // Never stops the walk, so later buttons are collected too.
        return false;
    });
    return out;
}

std::optional<TapPoint> buttonShowing(const nlohmann::json& dump, const std::string& base) {
    std::optional<TapPoint> found;
    walkVisible(dump, [&](const Json& node) {
        if (showsVariantOf(node, base)) {
            // A match that cannot be tapped leaves this empty, and the walk goes on to a later
            // match.
            found = tapPointOf(node);
        }
        return found.has_value();
    });
    return found;
}

bool showsImage(const nlohmann::json& dump, const std::string& base) {
    return walkVisible(dump, [&](const Json& node) { return showsVariantOf(node, base); });
}

}  // namespace e2e
