// Fuzz target: any text read as a preferences file gives entries or an error, and entries
// written back read the same again. Any bytes stored as a key and a string value come back
// exactly.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/PreferencesFormat.h"

namespace {

using namespace tanks;

void Expect(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "preferences round trip broken: %s\n", what);
        std::abort();
    }
}

void ReadsBackWhatItWrites(const PreferenceEntries& entries) {
    std::string error;
    std::optional<PreferenceEntries> again =
        PreferencesFormat::Read(PreferencesFormat::Write(entries), &error);
    Expect(again.has_value(), "a written file does not read");
    Expect(*again == entries, "a written file reads different values");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::optional<PreferenceEntries> entries = PreferencesFormat::Read(text, &error);
    Expect(entries.has_value() || !error.empty(), "a refused file gives no message");
    if (entries) {
        ReadsBackWhatItWrites(*entries);
    }
    std::size_t half = size / 2;
    PreferenceEntries raw;
    raw.insert_or_assign(std::string(text.substr(0, half)), std::string(text.substr(half)));
    raw.insert_or_assign(std::string(text.substr(half)) + "#", static_cast<int>(size) - 1000);
    ReadsBackWhatItWrites(raw);
    return 0;
}
