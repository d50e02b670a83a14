#pragma once
// The forms of attribute values in map and scene files, read from the value's text: a
// decimal number, a whole number, True or False. Blanks (space, tab, line breaks) around
// a value are allowed, and a number may have one '+' in front of its own sign ("+-1" is
// -1). Each gives false for a text not wholly of its form.
#include <string_view>

namespace tanks {

class AttributeText {
public:
    // A finite float, as from_chars reads it ("1e3", ".5"; no hex, inf or nan; too large
    // or too small for a float refused).
    static bool Decimal(std::string_view text, float& value);
    // Decimal digits within the range of an int.
    static bool Whole(std::string_view text, int& value);
    // "True" or "False" in any case of its ASCII letters.
    static bool TrueOrFalse(std::string_view text, bool& value);
};

}  // namespace tanks
