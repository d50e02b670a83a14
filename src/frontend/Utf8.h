#pragma once
// Reads the code points of UTF-8 text one by one; a malformed byte reads as U+FFFD.
#include <cstdint>
#include <string_view>

namespace tanks::frontend {

class Utf8Reader {
public:
    explicit Utf8Reader(std::string_view source) : text(source) {}

    bool HasMore() const { return position < text.size(); }
    char32_t Next();

private:
    std::string_view text;
    std::size_t position = 0;
};

}  // namespace tanks::frontend
