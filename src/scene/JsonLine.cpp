/*
 * Appends JSON fields to one reused string. A line runs from Begin through the field calls to End,
 * and each field goes through Key, which places the commas; the two static helpers do the escaping
 * and number formatting and can also be used on other strings.
 */
#include "scene/JsonLine.h"

#include <cmath>
#include <cstdio>

namespace tanks {

JsonLine& JsonLine::Begin() {
    text.clear();
    text += '{';
    // Reset so that Key puts no comma after the opening brace.
    first = true;
    return *this;
}

void JsonLine::Key(std::string_view key) {
    if (!first)
        text += ',';
    first = false;
    AppendString(text, key);
    text += ':';
}

JsonLine& JsonLine::Field(std::string_view key, std::string_view value) {
    Key(key);
    AppendString(text, value);
    return *this;
}

JsonLine& JsonLine::Field(std::string_view key, float value) {
    Key(key);
    AppendNumber(text, value);
    return *this;
}

JsonLine& JsonLine::Field(std::string_view key, int value) {
    Key(key);
    text += std::to_string(value);
    return *this;
}

JsonLine& JsonLine::Field(std::string_view key, bool value) {
    Key(key);
    text += value ? "true" : "false";
    return *this;
}

JsonLine& JsonLine::Field(std::string_view key, Vector2 value) {
    Key(key);
    text += '[';
    AppendNumber(text, value.x);
    text += ',';
    AppendNumber(text, value.y);
    text += ']';
    return *this;
}

JsonLine& JsonLine::Null(std::string_view key) {
    Key(key);
    text += "null";
    return *this;
}

JsonLine& JsonLine::Raw(std::string_view key, std::string_view json) {
    Key(key);
    // Copied without escaping or checking, so the caller must pass complete, valid JSON.
    text += json;
    return *this;
}

JsonLine& JsonLine::End() {
    text += "}\n";
    return *this;
}

void JsonLine::AppendString(std::string& out, std::string_view value) {
    out += '"';
    for (const char c : value) {
        // Plain char may be signed; without this cast the bytes of UTF-8 text would be negative,
        // pass the test for control characters and be escaped. As it is, they are copied
        // unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

void JsonLine::AppendNumber(std::string& out, float value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char number[32];
    // -0.000 would read as a different number from 0.000 to a diff.
    const double rounded = std::round(static_cast<double>(value) * 1000.0) / 1000.0;
    // For example, -0.0004 rounds to -0.0, which compares equal to 0.0 and is written as 0.000.
    std::snprintf(number, sizeof number, "%.3f", rounded == 0.0 ? 0.0 : rounded);
    out += number;
}

}  // namespace tanks
