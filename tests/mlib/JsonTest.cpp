/*
 * Checks the parsing and writing of JSON and the lenient reading of parsed values. A conversion
 * that does not fit gives a clamped, zero or empty result instead of an error, so the tables pin
 * down each fallback.
 */
#include "mlib/c++/Json.h"

#include <gtest/gtest.h>
#include <json/value.h>

#include <climits>

namespace {

Json::Value parsed(const std::string& text) {
    Json::Value value;
    EXPECT_TRUE(mlib::parse_json(text, value)) << text;
    return value;
}

TEST(Json, ReadsEveryKindAsEveryScalar) {
    // Numbers are truncated and clamped to the target type: 2.75 reads as 2, -7 as unsigned 0, and
    // 4000000000 as INT_MAX. Text is not converted: "12" reads as 0 and false.
    const struct {
        const char* json;
        unsigned asUInt;
        int asInt;
        bool asBool;
        const char* asString;
    } cases[] = {
        {"7", 7, 7, true, "7"},
        {"-7", 0, -7, true, "-7"},
        {"2.75", 2, 2, true, "2.75"},
        {"4000000000", 4000000000u, INT_MAX, true, "4000000000"},
        {"18446744073709551615", UINT_MAX, INT_MAX, true, "18446744073709551615"},
        {"-1e20", 0, INT_MIN, true, "-1e+20"},
        {"true", 1, 1, true, ""},
        {"\"12\"", 0, 0, false, "12"},
        {"null", 0, 0, false, ""},
        {"[1]", 0, 0, false, ""},
        {"{\"a\":1}", 0, 0, false, ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.json);
        const auto value = parsed(expected.json);
        const JsonView json = value;
        EXPECT_EQ(json.asUInt(), expected.asUInt);
        EXPECT_EQ(json.asInt(), expected.asInt);
        EXPECT_EQ(json.asBool(), expected.asBool);
        EXPECT_EQ(json.asString(), expected.asString);
        // Lookups on a missing or unsuitable value give null again, so a chain needs no check at
        // each step.
        EXPECT_TRUE(json["x"]["y"].at(3).first().isNull());
    }
}

TEST(Json, ListsMayBeArraysOrObjects) {
    const auto value = parsed(R"({"array": [3, "x", 5], "object": {"20": 2, "10": 1}, "number": 4})");
    const JsonView json = value;
    // An entry that is not a number becomes 0 and keeps its place.
    EXPECT_EQ(json["array"].asUInts(), (std::vector<unsigned>{3, 0, 5}));
    // Members come in key order, not in the order written: "10" before "20".
    EXPECT_EQ(json["object"].asUInts(), (std::vector<unsigned>{1, 2}));
    EXPECT_EQ(json["object"].first().asInt(), 1);
    EXPECT_EQ(json["object"].asIdMap(), (std::map<unsigned, unsigned>{{10, 1}, {20, 2}}));
    EXPECT_TRUE(json["array"].asIdMap().empty());
    EXPECT_TRUE(json["number"].values().empty());
}

TEST(Json, MalformedTextIsRefused) {
    // The last text nests 5000 arrays and has to be refused without exhausting the stack.
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string(5000, '[')}) {
        // Starts as a non-null value, so the check below proves that a failed parse resets it.
        Json::Value value = 1;
        EXPECT_FALSE(mlib::parse_json(text, value));
        EXPECT_TRUE(value.isNull());
    }
    EXPECT_EQ(mlib::json_text(parsed(R"({ "a": [1, "é"] })")), R"({"a":[1,"é"]})");
}

}  // namespace
