/*
 * Converts entries to text and back, one entry per line after a fixed header. Write puts out a
 * type word, the quoted key and the value, and ReadLine takes them apart in the same order.
 * Unquote and SkipSpace shorten the view they are given, so the next step starts where the last
 * one stopped. Quote escapes line breaks, which lets Read split the text at newlines before it
 * looks at any quotes.
 */
#include "platform/PreferencesFormat.h"

#include <charconv>
#include <cstdio>

#include "platform/HexDigit.h"

namespace tanks {
namespace {

// Compared with the whole first line, so a different number or a trailing carriage return makes
// Read refuse the file.
constexpr std::string_view kHeader = "# tanks preferences 1";

// Reads a quoted string at the front of `rest` and moves `rest` past it.
std::optional<std::string> Unquote(std::string_view& rest) {
    if (rest.empty() || rest.front() != '"')
        return std::nullopt;
    std::string out;
    std::size_t i = 1;
    while (i < rest.size() && rest[i] != '"') {
        char c = rest[i++];
        if (c != '\\') {
            out.push_back(c);
            continue;
        }
        // A backslash at the very end has nothing to escape.
        if (i >= rest.size())
            return std::nullopt;
        char e = rest[i++];
        switch (e) {
            case '\\':
                out.push_back('\\');
                break;
            case '"':
                out.push_back('"');
                break;
            case 'n':
                out.push_back('\n');
                break;
            case 'r':
                out.push_back('\r');
                break;
            case 't':
                out.push_back('\t');
                break;
            case 'x': {
                // i stands at the first hex digit, and the second must be there too.
                if (i + 1 >= rest.size())
                    return std::nullopt;
                int hi = HexDigit(rest[i]), lo = HexDigit(rest[i + 1]);
                if (hi < 0 || lo < 0)
                    return std::nullopt;
                // For \x1f, hi is 1 and lo is 15, which gives byte 31.
                out.push_back(static_cast<char>(hi * 16 + lo));
                i += 2;
                break;
            }
            default:
                return std::nullopt;
        }
    }
    if (i >= rest.size())
        return std::nullopt;  // no closing quote
    // The one place where rest moves, so a failed call leaves it untouched. With "ab" 7 the loop
    // stops at i = 3, and the space and the 7 remain.
    rest.remove_prefix(i + 1);
    return out;
}

// Takes exactly one space; a second one stays in rest and makes the next step fail.
bool SkipSpace(std::string_view& rest) {
    if (rest.empty() || rest.front() != ' ')
        return false;
    rest.remove_prefix(1);
    return true;
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts no leading space or plus sign and reports overflow in ec. The end check
    // refuses trailing text, so 12x fails instead of reading as 12.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// One entry line; false when it is malformed.
bool ReadLine(std::string_view line, PreferenceEntries& entries) {
    bool isInt = line.starts_with("int ");
    bool isString = line.starts_with("str ");
    if (!isInt && !isString)
        return false;
    // Drops the three letters and leaves the space for SkipSpace.
    std::string_view rest = line.substr(3);
    if (!SkipSpace(rest))
        return false;
    std::optional<std::string> key = Unquote(rest);
    if (!key || !SkipSpace(rest))
        return false;
    if (isInt) {
        std::optional<int> value = ParseInt(rest);
        if (!value)
            return false;
        // When a key comes twice, the later line wins, even with another type.
        entries.insert_or_assign(std::move(*key), *value);
        return true;
    }
    std::optional<std::string> value = Unquote(rest);
    // Nothing may follow the closing quote.
    if (!value || !rest.empty())
        return false;
    entries.insert_or_assign(std::move(*key), std::move(*value));
    return true;
}

}  // namespace

std::string PreferencesFormat::Quote(std::string_view raw) {
    std::string out = "\"";
    for (char c : raw) {
        // char may be signed. Without the cast, a byte of 0x80 or more, as in UTF-8 text, could be
        // negative, pass the test for below 0x20 and be escaped.
        auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20 || byte == 0x7f) {
                    // Room for four characters and the terminating zero: byte 31 becomes \x1f.
                    char buffer[5];
                    std::snprintf(buffer, sizeof buffer, "\\x%02x", byte);
                    out += buffer;
                } else {
                    out.push_back(c);
                }
        }
    }
    out.push_back('"');
    return out;
}

std::string PreferencesFormat::Write(const PreferenceEntries& entries) {
    std::string out(kHeader);
    out.push_back('\n');
    for (const auto& [key, value] : entries) {
        if (const int* number = std::get_if<int>(&value)) {
            out += "int " + Quote(key) + " " + std::to_string(*number) + "\n";
        } else {
            out += "str " + Quote(key) + " " + Quote(std::get<std::string>(value)) + "\n";
        }
    }
    return out;
}

std::optional<PreferenceEntries> PreferencesFormat::Read(std::string_view text,
                                                         std::string* error) {
    auto fail = [&](int lineNo, const std::string& why) -> std::optional<PreferenceEntries> {
        if (error != nullptr)
            *error = "line " + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    PreferenceEntries entries;
    int lineNo = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        bool cutShort = end == std::string_view::npos;
        std::string_view line = text.substr(0, end);
        // Without a newline, end + 1 would wrap to 0 and the loop would never advance, so the rest
        // is removed whole.
        text.remove_prefix(cutShort ? text.size() : end + 1);
        ++lineNo;
        // Checked before the cut-short test, so a foreign file without a newline is reported as
        // such.
        if (lineNo == 1 && line != kHeader)
            return fail(1, "not a preferences file (bad first line)");
        // Write ends each line with a newline, so a missing one means lost text. A value 123 cut
        // to 12 would otherwise pass as a valid number.
        if (cutShort)
            return fail(lineNo, "the last line is cut short");
        if (lineNo > 1 && !ReadLine(line, entries))
            return fail(lineNo, "malformed entry");
    }
    // Empty text never enters the loop, so the missing header is caught here.
    if (lineNo == 0)
        return fail(1, "the file is empty");
    return entries;
}

}  // namespace tanks
