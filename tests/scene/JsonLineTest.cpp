// One JSON object a line: strings are escaped and numbers read the same on every run.
#include "scene/JsonLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

namespace tanks::test {
namespace {

TEST(JsonLineTest, StringsAreEscapedSoTheyReadBackAsWritten) {
    // The length 8 is given for the text with a nul inside; without it the string would stop after
    // three characters.
    const std::string cases[] = {"plain",
                                 "quote \" here",
                                 "back\\slash",
                                 "tab\tand\nline",
                                 std::string("nul\0byte", 8),
                                 "Hayden (ünïcode)"};
    for (const std::string& value : cases) {
        JsonLine line;
        line.Begin().Field("name", std::string_view(value)).End();
        EXPECT_EQ(line.Text().back(), '\n');
        // A raw tab or line feed inside a string is invalid JSON, so parsing succeeds only if they
        // were escaped.
        EXPECT_EQ(nlohmann::json::parse(line.Text())["name"], value) << line.Text();
    }
}

TEST(JsonLineTest, NumbersHaveThreeDecimalsAndNoNegativeZero) {
    // -0.0001 rounds to zero and must lose its sign, so that equal values read alike. JSON has no
    // infinity or NaN, so both become null.
    const struct {
        float value;
        const char* text;
    } cases[] = {{0.1f, "0.100"},        {-0.0001f, "0.000"},
                 {-0.0f, "0.000"},       {12.3456f, "12.346"},
                 {-3.5f, "-3.500"},      {std::numeric_limits<float>::infinity(), "null"},
                 {std::nanf(""), "null"}};
    for (const auto& c : cases) {
        // AppendNumber adds to what is there, so each case starts with an empty string.
        std::string out;
        JsonLine::AppendNumber(out, c.value);
        EXPECT_EQ(out, c.text) << c.value;
    }
}

TEST(JsonLineTest, FieldsOfEveryKindMakeOneObject) {
    JsonLine line;
    // Raw puts its text in unchanged, so the caller must pass valid JSON; the other strings are
    // quoted.
    line.Begin()
        .Field("event", "shot")
        .Field("match", 2)
        .Field("inView", false)
        .Field("pos", Vector2{1.5f, -2.0f})
        .Null("target")
        .Raw("scores", R"({"Explore":0.050})")
        .End();
    EXPECT_EQ(line.Text(),
              "{\"event\":\"shot\",\"match\":2,\"inView\":false,\"pos\":[1.500,-2.000],"
              "\"target\":null,\"scores\":{\"Explore\":0.050}}\n");
    // Begin on a used line drops the earlier text, so one object can serve line after line.
    line.Begin().Field("t", 1.0f).End();
    EXPECT_EQ(line.Text(), "{\"t\":1.000}\n");
}

}  // namespace
}  // namespace tanks::test
