/*
 * Pins down how the JSON wrapper reads values and how it copes with bad input. Text goes through
 * Json::parse, and members and elements are then reached by chained lookups, which give a null
 * value where nothing is found. The typed getters return the caller's default on a mismatch, so
 * code can read an answer without checking each step. Parameterised suites cover wrong types and
 * malformed text; the single tests cover lifetime, nesting depth and number ranges.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/services/Json.h"

using engine::Json;

TEST(Json, ReadsMembersOfTheLoginAnswerShape) {
    Json answer = Json::parse(R"({
        "USERID": 42,
        "HOUSEAD": {"URL_SCHEME": "x://", "LINK_URL": "example.org/a", "FREQUENCY": "15"},
        "AD": {"ADMOB": {"PUBLISHERID": "pub-1", "RATIO": 20.9}},
        "LIST": [1, "two", {"three": 3}],
        "FLAG": true, "NOTHING": null, "TEXT": "日本語\u00e9"
    })");
    ASSERT_TRUE(answer.isObject());
    EXPECT_EQ(answer["USERID"].getInt(), 42);
    EXPECT_TRUE(answer.hasMember("HOUSEAD"));
    EXPECT_FALSE(answer.hasMember("DIALOGAD"));
    EXPECT_EQ(answer["HOUSEAD"]["LINK_URL"].getString(), "example.org/a");
    // A number given as text stays text: reading it as a number gives the default.
    EXPECT_TRUE(answer["HOUSEAD"]["FREQUENCY"].isString());
    EXPECT_EQ(answer["HOUSEAD"]["FREQUENCY"].getInt(-1), -1);
    EXPECT_EQ(answer["AD"]["ADMOB"]["RATIO"].getInt(), 20);  // truncated toward zero
    EXPECT_EQ(answer["LIST"].size(), 3u);
    EXPECT_EQ(answer["LIST"].at(1).getString(), "two");
    EXPECT_EQ(answer["LIST"].at(2)["three"].getInt(), 3);
    // The list has three elements, so index 3 is one past the end and gives null.
    EXPECT_TRUE(answer["LIST"].at(3).isNull());
    EXPECT_TRUE(answer["FLAG"].getBool());
    // A member holding null counts as present, although its value reads just like that of a
    // missing one.
    EXPECT_TRUE(answer.hasMember("NOTHING"));
    EXPECT_TRUE(answer["NOTHING"].isNull());
    EXPECT_EQ(answer["TEXT"].getString(), "日本語\xC3\xA9");
    // Counts the top level only: USERID, HOUSEAD, AD, LIST, FLAG, NOTHING and TEXT.
    EXPECT_EQ(answer.memberNames().size(), 7u);
}

TEST(Json, ValuesOutliveTheirParentHandles) {
    Json inner;
    {
        Json outer = Json::parse(R"({"a": {"b": ["kept"]}})");
        inner = outer["a"]["b"];
    }
    EXPECT_EQ(inner.at(0).getString(), "kept");  // ASan would flag a dangling tree
}

struct WrongRead {
    const char* text;
    const char* name;
    Json::Type type;  // of member "v"
};

class JsonWrongTypeTest : public ::testing::TestWithParam<WrongRead> {};

// Every read of a member as another type than its own, or of a missing one, gives the
// caller's default.
TEST_P(JsonWrongTypeTest, GivesDefaults) {
    const Json::Type type = GetParam().type;
    // The parsed root is a temporary that dies at the end of this line, so `value` has to keep
    // what it needs alive.
    Json value = Json::parse(GetParam().text)["v"];
    EXPECT_EQ(value.getType(), type);
    // Each block is skipped only for its own type, so the Null cases run through all of them.
    if (type != Json::Type::String) {
        EXPECT_EQ(value.getString("dflt"), "dflt");
    }
    if (type != Json::Type::Number) {
        EXPECT_EQ(value.getInt(-5), -5);
        EXPECT_EQ(value.getDouble(-5.5), -5.5);
    }
    if (type != Json::Type::Bool) {
        // The default is true so that a read which ignored it and gave false would fail.
        EXPECT_TRUE(value.getBool(true));
    }
    if (type != Json::Type::Array) {
        EXPECT_TRUE(value.at(0).isNull());
    }
    if (type != Json::Type::Object) {
        EXPECT_TRUE(value["x"].isNull());
        EXPECT_FALSE(value.hasMember("x"));
        EXPECT_TRUE(value.memberNames().empty());
    }
    // Arrays and objects are left out because the samples hold one element each.
    if (type != Json::Type::Array && type != Json::Type::Object) {
        EXPECT_EQ(value.size(), 0u);
    }
}

// The last two cases have no "v" to find: one object lacks it, and the other root is an array.
// Both must look like null.
INSTANTIATE_TEST_SUITE_P(
    Shapes, JsonWrongTypeTest,
    ::testing::Values(WrongRead{R"({"v": "12"})", "Text", Json::Type::String},
                      WrongRead{R"({"v": 12})", "Number", Json::Type::Number},
                      WrongRead{R"({"v": [1]})", "Array", Json::Type::Array},
                      WrongRead{R"({"v": {"x": 1}})", "Object", Json::Type::Object},
                      WrongRead{R"({"v": false})", "Bool", Json::Type::Bool},
                      WrongRead{R"({"v": null})", "Null", Json::Type::Null},
                      WrongRead{R"({"w": 1})", "Missing", Json::Type::Null},
                      WrongRead{R"([{"v": 1}])", "NotAnObject", Json::Type::Null}),
    [](const ::testing::TestParamInfo<WrongRead>& param) { return std::string(param.param.name); });

class JsonHostileTest : public ::testing::TestWithParam<std::string> {};

TEST_P(JsonHostileTest, GivesAnEmptyResult) {
    Json value = Json::parse(GetParam());
    EXPECT_TRUE(value.isNull());
    // Lookups on the failed result stay usable and lead to the default, 7.
    EXPECT_EQ(value["USERID"].getInt(7), 7);
    EXPECT_EQ(value.size(), 0u);
}

// Covers blank, cut-off and misspelt text, trailing characters, bytes that are not UTF-8, and a
// zero byte, for which the length 9 is given so that the string does not end there. The balanced
// brackets are valid JSON and are refused for their depth alone; the case with 300 shows that the
// limit lies below that.
INSTANTIATE_TEST_SUITE_P(
    Inputs, JsonHostileTest,
    ::testing::Values("", "   ", "{", "{\"a\": }", "{\"a\": 1,}", "[1, 2", "nul", "{'a': 1}",
                      "{\"a\": 1} trailing", std::string("{\"a\": \"\xff\xfe\"}"),
                      std::string("{\"a\"\0: 1}", 9), "\"unterminated",
                      std::string(100000, '[') + std::string(100000, ']'),
                      "{\"a\":" + std::string(100000, '[') + "1" + std::string(100000, ']') + "}",
                      std::string(100000, '{'), std::string(300, '[') + std::string(300, ']')));

TEST(Json, NestingUpToTheLimitParsesAndBracketsInTextDoNotCount) {
    std::string deep =
        std::string(Json::maxDepth(), '[') + "7" + std::string(Json::maxDepth(), ']');
    Json value = Json::parse(deep);
    // Each step peels off one array, so after maxDepth() steps the 7 is left.
    for (size_t i = 0; i < Json::maxDepth(); ++i) {
        ASSERT_TRUE(value.isArray()) << "level " << i;
        value = value.at(0);
    }
    EXPECT_EQ(value.getInt(), 7);

    // The 5000 brackets would pass the limit if they were counted. The escaped quote does not end
    // the string, so the brace after it must be taken as text too.
    Json text = Json::parse("{\"t\": \"" + std::string(5000, '[') + "\\\"{\"}");
    EXPECT_EQ(text["t"].getString(), std::string(5000, '[') + "\"{");
}

TEST(Json, NumbersAtTheEdgesOfTheRange) {
    Json value = Json::parse(R"({"big": 18446744073709551615, "neg": -9223372036854775808,
                                 "huge": 1e300, "minus": -2.9, "frac": 0.5})");
    // The value is the largest unsigned 64-bit number. It is held at the signed maximum and does
    // not wrap to -1; 1e300 below is clamped in the same way.
    EXPECT_EQ(value["big"].getInt(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(value["neg"].getInt(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(value["huge"].getInt(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(value["minus"].getInt(), -2);
    EXPECT_DOUBLE_EQ(value["frac"].getDouble(), 0.5);
}
