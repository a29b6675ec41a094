#pragma once
// A read-only JSON tree. `Json::parse` never throws and never overflows the stack: malformed
// text, invalid UTF-8 or nesting deeper than `maxDepth()` give an empty (null) value, and so do
// members and elements that are absent. Reads of the wrong type give the caller's default.
// Values are cheap to copy: copies share the parsed tree, which lives as long as any of them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Json {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    static Json parse(const std::string& text);
    static size_t maxDepth() { return 256; }

    Json() = default;
    Type getType() const;
    bool isNull() const { return getType() == Type::Null; }
    bool isObject() const { return getType() == Type::Object; }
    bool isArray() const { return getType() == Type::Array; }
    bool isString() const { return getType() == Type::String; }
    bool isNumber() const { return getType() == Type::Number; }
    bool isBool() const { return getType() == Type::Bool; }

    // Objects: the member called `name` (the last one, if repeated), or a null value.
    bool hasMember(const std::string& name) const;
    Json member(const std::string& name) const;
    Json operator[](const std::string& name) const { return member(name); }
    std::vector<std::string> memberNames() const;

    // Arrays: the number of elements and one of them (null when out of range).
    size_t size() const;
    Json at(size_t index) const;

    // Text values; `defaultValue` for anything else.
    std::string getString(const std::string& defaultValue = "") const;
    // Numbers, truncated toward zero and clamped to the int64 range; `defaultValue` for
    // anything else (text holding digits included: that is the caller's decision).
    int64_t getInt(int64_t defaultValue = 0) const;
    double getDouble(double defaultValue = 0.0) const;
    bool getBool(bool defaultValue = false) const;

    struct Node;

private:
    explicit Json(std::shared_ptr<const Node> node) : myNode(std::move(node)) {}
    std::shared_ptr<const Node> myNode;
};

}  // namespace engine
