#include "host/SceneDump.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Node.h"

namespace host {

namespace {

// Rounds to 1/100 of a point so that float noise does not make dumps of equal scenes differ.
double tidy(float value) {
    return static_cast<double>(std::lround(value * 100.0f)) / 100.0;
}

nlohmann::json describeNode(const engine::Node& node) {
    engine::NodeDescription description;
    node.describe(description);
    const engine::Rect box = node.getWorldBoundingBox();

    nlohmann::json out = nlohmann::json::object();
    out["kind"] = description.kind;
    if (!description.image.empty()) {
        out["image"] = description.image;
    }
    if (!description.text.empty()) {
        out["text"] = description.text;
    }
    out["tag"] = node.getTag();
    out["name"] = node.getName();
    out["box"] = {tidy(box.origin.x), tidy(box.origin.y), tidy(box.size.width),
                  tidy(box.size.height)};
    out["visible"] = node.isEffectivelyVisible();
    out["opacity"] = node.getDisplayedOpacity();
    if (description.enabled >= 0) {
        out["enabled"] = description.enabled == 1;
    }

    // Drawing order: z ascending, ties in the order of arrival (the order of getChildren()).
    std::vector<const engine::Node*> children(node.getChildren().begin(), node.getChildren().end());
    std::stable_sort(children.begin(), children.end(),
                     [](const engine::Node* a, const engine::Node* b) {
                         return a->getLocalZOrder() < b->getLocalZOrder();
                     });
    nlohmann::json list = nlohmann::json::array();
    for (const engine::Node* child : children) {
        list.push_back(describeNode(*child));
    }
    out["children"] = std::move(list);
    return out;
}

}  // namespace

std::string SceneDump::toJsonLine(const engine::Node* root) {
    if (root == nullptr) {
        return "null";
    }
    // Replace invalid UTF-8 rather than throw: a label's text is outside input here.
    return describeNode(*root).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace host
