#include "space/map/AttributeText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace tanks {
namespace {

std::string_view Trim(std::string_view s) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// The number's text without the blanks and the one '+' allowed before it.
std::string_view NumberPart(std::string_view s) {
    s = Trim(s);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    return s;
}

// ASCII letters only: the words compared are plain English.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

// The common short form: an optional '-', then digits with at most one point between
// them, seven digits at the most. Its digits make an integer below 2^24 and its point a
// power of ten up to 10^6, both held exactly by a float, so their quotient is rounded
// once, to the nearest float: what from_chars gives for the same text.
bool ShortDecimal(std::string_view s, float& value) {
    static constexpr float Powers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
    std::size_t i = 0;
    bool negative = !s.empty() && s[0] == '-';
    if (negative)
        ++i;
    std::uint32_t digits = 0;
    int count = 0;
    int afterPoint = -1;  // no point yet
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            if (++count > 7)
                return false;
            digits = digits * 10 + static_cast<std::uint32_t>(c - '0');
            if (afterPoint >= 0)
                ++afterPoint;
        } else if (c == '.' && afterPoint < 0 && count > 0) {
            afterPoint = 0;
        } else {
            return false;
        }
    }
    if (count == 0 || afterPoint == 0)
        return false;
    float v = static_cast<float>(digits) / Powers[std::max(afterPoint, 0)];
    value = negative ? -v : v;
    return true;
}

}  // namespace

bool AttributeText::Decimal(std::string_view text, float& value) {
    std::string_view s = NumberPart(text);
    if (s.empty())
        return false;
    if (ShortDecimal(s, value))
        return true;
    float read = 0.0f;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), read);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

bool AttributeText::Whole(std::string_view text, int& value) {
    std::string_view s = NumberPart(text);
    bool negative = !s.empty() && s.front() == '-';
    if (negative)
        s.remove_prefix(1);
    if (s.empty())
        return false;
    const std::int64_t limit = negative
                                   ? -static_cast<std::int64_t>(std::numeric_limits<int>::min())
                                   : static_cast<std::int64_t>(std::numeric_limits<int>::max());
    std::int64_t magnitude = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit)
            return false;
    }
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

bool AttributeText::TrueOrFalse(std::string_view text, bool& value) {
    std::string_view s = Trim(text);
    if (EqualsIgnoreCase(s, "true")) {
        value = true;
        return true;
    }
    if (EqualsIgnoreCase(s, "false")) {
        value = false;
        return true;
    }
    return false;
}

}  // namespace tanks
