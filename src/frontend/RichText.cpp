/*
 * Walks the text once from tag to tag, turning each stretch of plain text into a run that takes
 * the colour and size in force at that point. A tag yields no run: it changes the state for what
 * follows. Tags do not nest, since a closing tag returns to the default and not to the value
 * before.
 */
#include "frontend/RichText.h"

#include <charconv>

#include "platform/HexDigit.h"

namespace tanks::frontend {
namespace {

// A digit's value; anything else counts as 0.
int DigitOrZero(char c) {
    const int value = HexDigit(c);
    return value < 0 ? 0 : value;
}

// A pair of digits that is cut short or absent counts as full: "FF80" gives red 1, green 128 / 255
// and blue 1. Digits past the sixth are ignored.
Color ParseHex(std::string_view hex) {
    auto channel = [hex](std::size_t i) {
        if (hex.size() < i + 2)
            return 1.0f;
        return static_cast<float>(DigitOrZero(hex[i]) * 16 + DigitOrZero(hex[i + 1])) / 255.0f;
    };
    return {channel(0), channel(2), channel(4), 1.0f};
}

struct State {
    bool coloured = false;
    Color colour;
    float size = 1.0f;
};

// Applies a tag's content ("color=#FF0000", "/color", "size=120%", "/size").
void ApplyTag(std::string_view tag, State& state) {
    if (tag.starts_with("color=#")) {
        state.coloured = true;
        state.colour = ParseHex(tag.substr(7));
    } else if (tag == "/color") {
        state.coloured = false;
    } else if (tag.starts_with("size=")) {
        int percent = 100;
        // Parsing stops at the percent sign, so "120%" gives 1.2; with no number to read,
        // `percent` stays at 100.
        std::from_chars(tag.data() + 5, tag.data() + tag.size(), percent);
        state.size = static_cast<float>(percent) / 100.0f;
    } else if (tag == "/size") {
        state.size = 1.0f;
    }
}

}  // namespace

RichLine ParseRichText(std::string_view text) {
    RichLine line;
    State state;
    std::size_t pos = 0;
    // Once the line holds its eight runs, the rest of the text is dropped.
    while (pos < text.size() && line.count < RichLine::kCapacity) {
        const std::size_t open = text.find('<', pos);
        const std::size_t end = open == std::string_view::npos ? text.size() : open;
        // Empty stretches, as between two adjacent tags, take up no run.
        if (end > pos)
            line.runs[line.count++] = {text.substr(pos, end - pos), state.coloured, state.colour,
                                       state.size};
        if (open == std::string_view::npos)
            break;
        const std::size_t close = text.find('>', open);
        // A "<" that is never closed ends the line, and the text from it on is not shown.
        if (close == std::string_view::npos)
            break;
        ApplyTag(text.substr(open + 1, close - open - 1), state);
        pos = close + 1;
    }
    return line;
}

}  // namespace tanks::frontend
