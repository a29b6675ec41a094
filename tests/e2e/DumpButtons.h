#pragma once
// Buttons found in a scene dump of the control protocol, as the points to tap: the centre of
// each enabled, visible menu item that lies on the 640 x 1136 screen.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace e2e {

using TapPoint = std::pair<int, int>;

// Every such button, in drawing order.
std::vector<TapPoint> enabledButtons(const nlohmann::json& dump);

// The first such button showing the image `base` + ".png" or one of its variants (the short
// screen's "_4s", then the language suffix, before ".png").
std::optional<TapPoint> buttonShowing(const nlohmann::json& dump, const std::string& base);

// Whether a visible node of the dump shows that image, button or not.
bool showsImage(const nlohmann::json& dump, const std::string& base);

}  // namespace e2e
