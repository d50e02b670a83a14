// The attribute values the map and scene readers accept, and what they read from them:
// decimal numbers, whole numbers and True/False. Floats are compared bit for bit, so a
// reader that rounds differently fails here.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "space/map/MapError.h"
#include "space/map/XmlRead.h"

namespace tanks::test {
namespace {

// One attribute value as it stands in the file (escapes allowed), and what it reads as;
// no value when the reader must refuse it.
template <typename T>
struct ValueCase {
    const char* text;
    std::optional<T> read;
};

// Reads the attribute "v" of <E v="text"/> with `get`; no value when it raises MapError.
template <typename T, typename Get>
std::optional<T> ReadValue(const char* text, Get get) {
    std::string file = std::string("<E v=\"") + text + "\"/>";
    XmlRead read("values.xml", file);
    pugi::xml_document doc;
    read.Parse(doc);
    try {
        return get(read, doc.child("E"));
    } catch (const MapError& e) {
        std::string message = e.what();
        EXPECT_NE(message.find("the attribute \"v\" is \""), std::string::npos) << message;
        return std::nullopt;
    }
}

std::uint32_t Bits(float v) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

TEST(XmlRead, DecimalNumbers) {
    const ValueCase<float> cases[] = {
        {"1.5", 1.5f},
        {"-44.5", -44.5f},
        {"0.1", 0.1f},
        {"3.14159274", 3.14159274f},
        {"1.00000006", 1.00000006f},  // halfway between two floats: rounds to even
        {"16777217", 16777216.0f},
        {"007", 7.0f},
        {"9999999", 9999999.0f},
        {"12345678", 12345678.0f},
        {"999999.9", 999999.9f},
        {"1.234567", 1.234567f},
        {"0.1234567", 0.1234567f},
        {"-0.000001", -0.000001f},
        {"-0.0", -0.0f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"-0", -0.0f},
        {"1e3", 1000.0f},
        {"1E-3", 0.001f},
        {"2.5e+1", 25.0f},
        {"+1.5", 1.5f},
        {"+-1.5", -1.5f},  // the plus goes first, then the number may carry its own sign
        {"  1.5 ", 1.5f},
        {"&#9;-2&#10;&#13;", -2.0f},
        {"340282346638528859811704183484516925440", 3.40282347e38f},
        {"1e-40", 1e-40f},  // below the normal range: kept as a subnormal
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"++1", std::nullopt},
        {"-+1", std::nullopt},
        {"1,5", std::nullopt},
        {"1 5", std::nullopt},
        {"1e", std::nullopt},
        {"e3", std::nullopt},
        {"0x10", std::nullopt},
        {"1.5f", std::nullopt},
        {"inf", std::nullopt},
        {"-Infinity", std::nullopt},
        {"nan", std::nullopt},
        {"1e39", std::nullopt},
        {"1e-50", std::nullopt},  // too small for a float
        {"ten", std::nullopt},
    };
    for (const auto& c : cases) {
        std::optional<float> got = ReadValue<float>(
            c.text, [](const XmlRead& r, const pugi::xml_node& n) { return r.Float(n, "v"); });
        ASSERT_EQ(got.has_value(), c.read.has_value()) << "\"" << c.text << "\"";
        if (got) {
            EXPECT_EQ(Bits(*got), Bits(*c.read)) << "\"" << c.text << "\" read as " << *got;
        }
    }
}

TEST(XmlRead, WholeNumbers) {
    const ValueCase<int> cases[] = {
        {"10", 10},
        {"0", 0},
        {"-0", 0},
        {"007", 7},
        {"-250", -250},
        {"+36", 36},
        {"+-36", -36},
        {" 12\t", 12},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"000000000000000000001", 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"--1", std::nullopt},
        {"-+1", std::nullopt},
        {"1.0", std::nullopt},
        {"1e1", std::nullopt},
        {"0x1", std::nullopt},
        {"1 0", std::nullopt},
        {"a", std::nullopt},
    };
    for (const auto& c : cases) {
        std::optional<int> got = ReadValue<int>(
            c.text, [](const XmlRead& r, const pugi::xml_node& n) { return r.Int(n, "v"); });
        EXPECT_EQ(got, c.read) << "\"" << c.text << "\"";
    }
}

TEST(XmlRead, TrueOrFalseInAnyCase) {
    const ValueCase<bool> cases[] = {
        {"True", true},   {"true", true},   {"TRUE", true},     {"tRuE", true},
        {" True ", true}, {"False", false}, {"false", false},   {"FALSE", false},
        {"yes", {}},      {"1", {}},        {"Tru", {}},        {"Truee", {}},
        {"", {}},         {"T rue", {}},    {"&#84;rue", true}, {"&#xC4;alse", {}},
    };
    for (const auto& c : cases) {
        std::optional<bool> got = ReadValue<bool>(
            c.text, [](const XmlRead& r, const pugi::xml_node& n) { return r.Bool(n, "v"); });
        EXPECT_EQ(got, c.read) << "\"" << c.text << "\"";
    }
}

}  // namespace
}  // namespace tanks::test
