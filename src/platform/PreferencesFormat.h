#pragma once
// The text form of the preferences file.
//
// One entry a line, after a first line "# tanks preferences 1":
//   int "mode" 1
//   str "username" "Zo\"e\n"
// Keys and strings are quoted; inside quotes a backslash starts an escape: \\ \" \n \r
// \t or \xHH for any other control byte. Every other byte (UTF-8 letters included) is
// written as it is, so every value comes back exactly.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tanks {

using PreferenceValue = std::variant<int, std::string>;
using PreferenceEntries = std::map<std::string, PreferenceValue, std::less<>>;

class PreferencesFormat {
public:
    static std::string Write(const PreferenceEntries& entries);
    // The entries of a file's text; no value, with a message naming the line and the
    // fault in `error`, when the text is not a well-formed preferences file.
    static std::optional<PreferenceEntries> Read(std::string_view text, std::string* error);

    static std::string Quote(std::string_view raw);
};

}  // namespace tanks
