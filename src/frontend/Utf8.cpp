/*
 * Decodes by the lead byte, which tells how many continuation bytes follow, each adding six bits.
 */
#include "frontend/Utf8.h"

namespace tanks::frontend {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

// Call only while HasMore is true, as the first byte is read unchecked. Each call moves on by at
// least one byte. The bytes C3 A9 give 3, then (3 << 6) | 0x29 = 0xE9.
char32_t Utf8Reader::Next() {
    const auto lead = static_cast<unsigned char>(text[position++]);
    int extra = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        code = lead & 0x07;
    } else {
        return kReplacement;
    }
    for (int i = 0; i < extra; ++i) {
        if (position >= text.size())
            return kReplacement;
        const auto next = static_cast<unsigned char>(text[position]);
        if ((next & 0xC0) != 0x80)
            return kReplacement;  // the byte starts the next character
        code = (code << 6) | (next & 0x3F);
        ++position;
    }
    return code;
}

}  // namespace tanks::frontend
