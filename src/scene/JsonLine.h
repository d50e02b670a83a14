#pragma once
// Builds one JSON object on one line, field by field, into a string it keeps (so a line
// after the first allocates only when it is longer than every line before). Numbers are
// written with three decimals, so a line reads the same on every run and machine.
//
//   JsonLine line;
//   line.Begin().Field("event", "shot").Field("t", 1.5f).End();   // {"event":"shot","t":1.500}
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/Vector2.h"

namespace tanks {

class JsonLine {
public:
    // Starts a new object (the previous text is dropped).
    JsonLine& Begin();
    JsonLine& Field(std::string_view key, std::string_view value);
    JsonLine& Field(std::string_view key, const char* value) {
        return Field(key, std::string_view(value));
    }
    JsonLine& Field(std::string_view key, float value);
    JsonLine& Field(std::string_view key, int value);
    JsonLine& Field(std::string_view key, bool value);
    JsonLine& Field(std::string_view key, Vector2 value);
    // A field whose value is null.
    JsonLine& Null(std::string_view key);
    // A field whose value is JSON text already made (an object or an array).
    JsonLine& Raw(std::string_view key, std::string_view json);
    // Closes the object and ends the line.
    JsonLine& End();

    const std::string& Text() const { return text; }

    // `value` as a JSON string, quotes and escapes included, appended to `out`.
    static void AppendString(std::string& out, std::string_view value);
    // `value` with three decimals appended to `out` (a non-finite number becomes null).
    static void AppendNumber(std::string& out, float value);

private:
    void Key(std::string_view key);

    std::string text;
    bool first = true;
};

}  // namespace tanks
