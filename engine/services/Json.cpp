/*
 * Turns JSON text into an immutable tree of Nodes and answers typed reads from it. parse checks
 * the nesting, lets nlohmann build its own tree, and convert copies that into Nodes. A Json points
 * at one Node and keeps the whole tree alive; an empty pointer reads as null, so chained lookups
 * need no checks.
 */
#include "engine/services/Json.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace engine {

struct Json::Node {
    Type type = Type::Null;
    bool boolean = false;
    bool isInteger = false;
    int64_t integer = 0;
    double number = 0.0;
    std::string text;
    std::vector<std::pair<std::string, Node>> members;
    std::vector<Node> elements;
};

namespace {

// The deepest nesting of arrays and objects in `text`, counted outside strings. nlohmann's
// parser recurses once per level, so hostile depth is refused before it parses.
size_t nestingDepth(const std::string& text, size_t limit) {
    // `["[", {"a": [1]}]` gives 3: the bracket in the string is skipped, the object is level 2 and
    // the inner array level 3. Brackets are not matched by kind here; the parser rejects such text
    // later.
    size_t depth = 0;
    size_t deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest)
                deepest = depth;
            // Stops at the first level past the limit, so the result is then limit + 1, not the
            // true depth.
            if (deepest > limit)
                return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

// Recurses once per level, so the depth check in parse also bounds its stack use. Kinds without a
// case, null among them, leave the node as Null.
Json::Node convert(const nlohmann::json& value) {
    Json::Node node;
    switch (value.type()) {
        case nlohmann::json::value_t::boolean:
            node.type = Json::Type::Bool;
            node.boolean = value.get<bool>();
            break;
        case nlohmann::json::value_t::number_integer:
            node.type = Json::Type::Number;
            node.isInteger = true;
            node.integer = value.get<int64_t>();
            node.number = static_cast<double>(node.integer);
            break;
        case nlohmann::json::value_t::number_unsigned: {
            node.type = Json::Type::Number;
            node.isInteger = true;
            uint64_t u = value.get<uint64_t>();
            // Above the int64 range the integer is clamped while number keeps the magnitude:
            // 18446744073709551615 becomes 9223372036854775807 here but about 1.8e19 as a double.
            node.integer = u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                               ? std::numeric_limits<int64_t>::max()
                               : static_cast<int64_t>(u);
            node.number = static_cast<double>(u);
            break;
        }
        case nlohmann::json::value_t::number_float:
            node.type = Json::Type::Number;
            node.number = value.get<double>();
            break;
        case nlohmann::json::value_t::string:
            node.type = Json::Type::String;
            node.text = value.get_ref<const std::string&>();
            break;
        case nlohmann::json::value_t::array:
            node.type = Json::Type::Array;
            node.elements.reserve(value.size());
            for (const nlohmann::json& element : value) node.elements.push_back(convert(element));
            break;
        case nlohmann::json::value_t::object:
            node.type = Json::Type::Object;
            node.members.reserve(value.size());
            // nlohmann's default object is a sorted map, so members come in key order, not text
            // order: `{"b":1,"a":2}` lists a, then b.
            for (auto it = value.begin(); it != value.end(); ++it) {
                node.members.emplace_back(it.key(), convert(it.value()));
            }
            break;
        default:
            break;
    }
    return node;
}

int64_t truncateToInt64(double value, int64_t defaultValue) {
    if (!std::isfinite(value))
        return defaultValue;
    // As a double this is 2^63, one past the int64 maximum, hence `>=`: casting it would be
    // undefined. The next double below is 2^63 - 1024, which fits.
    constexpr double kLimit = 9223372036854775807.0;
    if (value >= kLimit)
        return std::numeric_limits<int64_t>::max();
    if (value <= -kLimit)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

}  // namespace

Json Json::parse(const std::string& text) {
    if (nestingDepth(text, maxDepth()) > maxDepth())
        return Json();
    try {
        // The false makes a syntax error give a discarded value instead of an exception.
        nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
        if (parsed.is_discarded())
            return Json();
        return Json(std::make_shared<const Node>(convert(parsed)));
    } catch (const std::exception&) {
        return Json();  // e.g. out of memory while building the tree
    }
}

Json::Type Json::getType() const {
    return myNode ? myNode->type : Type::Null;
}

// Tells a member that holds null from an absent one, which member() cannot.
bool Json::hasMember(const std::string& name) const {
    if (!isObject())
        return false;
    for (const auto& [key, value] : myNode->members) {
        (void)value;
        if (key == name)
            return true;
    }
    return false;
}

Json Json::member(const std::string& name) const {
    if (!isObject())
        return Json();
    for (const auto& [key, value] : myNode->members) {
        // The aliasing constructor points at the child but shares ownership of the whole tree. The
        // address stays valid because the tree does not change after parse.
        if (key == name)
            return Json(std::shared_ptr<const Node>(myNode, &value));
    }
    return Json();
}

std::vector<std::string> Json::memberNames() const {
    std::vector<std::string> names;
    if (!isObject())
        return names;
    for (const auto& [key, value] : myNode->members) {
        (void)value;
        names.push_back(key);
    }
    return names;
}

size_t Json::size() const {
    if (isArray())
        return myNode->elements.size();
    if (isObject())
        return myNode->members.size();
    return 0;
}

Json Json::at(size_t index) const {
    if (!isArray() || index >= myNode->elements.size())
        return Json();
    return Json(std::shared_ptr<const Node>(myNode, &myNode->elements[index]));
}

std::string Json::getString(const std::string& defaultValue) const {
    return isString() ? myNode->text : defaultValue;
}

int64_t Json::getInt(int64_t defaultValue) const {
    if (!isNumber())
        return defaultValue;
    // Integers bypass the double, which would round 9007199254740993 to 9007199254740992. Other
    // numbers are truncated: -3.9 gives -3.
    return myNode->isInteger ? myNode->integer : truncateToInt64(myNode->number, defaultValue);
}

double Json::getDouble(double defaultValue) const {
    return isNumber() ? myNode->number : defaultValue;
}

bool Json::getBool(bool defaultValue) const {
    return isBool() ? myNode->boolean : defaultValue;
}

}  // namespace engine
