#pragma once
// Reads the code points of UTF-8 text one by one; a malformed byte reads as U+FFFD.
#include <cstdint>
#include <string_view>

namespace tanks::frontend {

class Utf8Reader {
public:
    explicit Utf8Reader(std::string_view text) : text_(text) {}

    bool HasMore() const { return position_ < text_.size(); }
    char32_t Next();

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

}  // namespace tanks::frontend
