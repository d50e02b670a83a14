#pragma once
// The little rich text the in-match displays write: "<color=#RRGGBB>name</color>" and
// "<size=120%>+3</size>", split into runs of plain text, each with its colour and size.
// The runs point into the text; nothing is allocated.
#include <array>
#include <cstddef>
#include <string_view>

#include "platform/Color.h"

namespace tanks::frontend {

struct TextRun {
    std::string_view text;
    bool coloured = false;
    Color colour;
    float size = 1.0f;  // relative to the line's height
};

struct RichLine {
    static constexpr std::size_t kCapacity = 8;
    std::array<TextRun, kCapacity> runs{};
    std::size_t count = 0;
};

RichLine ParseRichText(std::string_view text);

}  // namespace tanks::frontend
