// The checks of tanks-sim's option values that its commands share.
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "Command.h"

namespace tanks::sim {
namespace {

// The shortest text that reads back as `value` ("0.001", "7", "86400").
std::string Shortest(double value) {
    // The shortest form of a double needs at most 24 characters, so 32 always suffice. to_chars
    // writes no terminating zero, hence the end pointer in the return.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The whole text as a number that is finite even as a float, or nothing.
std::optional<double> FiniteNumber(const std::string& text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const char* begin = text.data();
    // from_chars does not accept a leading plus sign, so it is skipped to let "+5" through.
    if (begin != end && *begin == '+')
        ++begin;
    const auto result = std::from_chars(begin, end, value);
    // Text left over after the number, as in "5x", is refused, and so is "1e39", which fits a
    // double but not a float.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(static_cast<float>(value)))
        return std::nullopt;
    return value;
}

// Builds the validator behind Between and Above: fits decides, expected completes the error
// message, and range is the text that describes the option's values.
CLI::Validator NumberCheck(std::function<bool(double)> fits, std::string expected,
                           std::string range, bool whole) {
    return CLI::Validator(
        [fits = std::move(fits), expected](std::string& text) -> std::string {
            const std::optional<double> value = FiniteNumber(text);
            if (!value || !fits(*value))
                return "expected " + expected + ", got '" + text + "'";
            return {};
        },
        std::move(range), whole ? "whole number range" : "number range");
}

}  // namespace

// Splits at the first comma and requires each half to be a complete number, so "1,2,3" fails on
// "2,3" and "1, 2" fails on the space. x and y are written only after both halves have parsed.
void ParsePoint(const std::string& option, const std::string& text, float& x, float& y) {
    const auto comma = text.find(',');
    const std::optional<double> px =
        comma == std::string::npos ? std::nullopt : FiniteNumber(text.substr(0, comma));
    const std::optional<double> py =
        comma == std::string::npos ? std::nullopt : FiniteNumber(text.substr(comma + 1));
    if (!px || !py)
        throw CLI::ValidationError(
            option, "expected X,Y (two finite numbers in world units), got '" + text + "'");
    x = static_cast<float>(*px);
    y = static_cast<float>(*py);
}

// Both ends are included. Between(2, 64, true) accepts 2 and 64, and refuses 2.5 because it
// differs from its floor.
CLI::Validator Between(double lo, double hi, bool whole) {
    const std::string what = whole ? "a whole number" : "a number";
    return NumberCheck(
        [lo, hi, whole](double v) { return v >= lo && v <= hi && (!whole || v == std::floor(v)); },
        what + " from " + Shortest(lo) + " to " + Shortest(hi),
        Shortest(lo) + " to " + Shortest(hi), whole);
}

// The lower end is excluded and the upper included: Above(0, 10) refuses 0 and accepts 10.
CLI::Validator Above(double lo, double hi) {
    return NumberCheck([lo, hi](double v) { return v > lo && v <= hi; },
                       "a number above " + Shortest(lo) + " and at most " + Shortest(hi),
                       "above " + Shortest(lo) + ", at most " + Shortest(hi), false);
}

// Compares without regard to case. The casts matter because tolower is undefined for negative char
// values other than EOF.
bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::string Listed(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The last name is joined with "or", the others with commas: three names give "a, b or c",
        // a single name stands alone and an empty list gives an empty text.
        if (i > 0)
            text += i + 1 == names.size() ? " or " : ", ";
        text += names[i];
    }
    return text;
}

CLI::Validator OneOf(std::vector<std::string> names) {
    // Made before the names are moved into the lambda below, after which the parameter can no
    // longer be relied on.
    std::string range = Listed(names);
    return CLI::Validator(
        [names = std::move(names)](std::string& text) -> std::string {
            for (const std::string& name : names) {
                if (SameWord(name, text)) {
                    // Replaces what was typed with the listed spelling, so later code can compare
                    // exactly even if the user wrote it in another case.
                    text = name;
                    return {};
                }
            }
            return "expected " + Listed(names) + ", got '" + text + "'";
        },
        std::move(range), "one of");
}

}  // namespace tanks::sim
