/*
 * Turns a control scheme into the word stored for it and back, both through one table, so saving
 * and loading cannot disagree on the spelling. A word not in the table gives nullopt, which
 * LoadScheme turns into the keyboard scheme.
 */
#include "frontend/ControlScheme.h"

#include <array>
#include <utility>

#include "platform/Preferences.h"

namespace tanks::frontend {
namespace {

// SchemeName answers with the first entry for a value not listed here, so keyboard stays first to
// agree with the fallback of LoadScheme.
constexpr std::array<std::pair<ControlScheme, std::string_view>, 3> kNames{{
    {ControlScheme::Keyboard, "keyboard"},
    {ControlScheme::Touch, "touch"},
    {ControlScheme::Gamepad, "gamepad"},
}};

}  // namespace

std::string_view SchemeName(ControlScheme scheme) {
    for (const auto& [value, name] : kNames) {
        if (value == scheme)
            return name;
    }
    return kNames[0].second;
}

std::optional<ControlScheme> SchemeFromName(std::string_view name) {
    for (const auto& [value, known] : kNames) {
        if (known == name)
            return value;
    }
    return std::nullopt;
}

ControlScheme LoadScheme(const Preferences& prefs) {
    return SchemeFromName(prefs.GetString(kControlSchemeKey, "keyboard"))
        .value_or(ControlScheme::Keyboard);
}

void StoreScheme(Preferences& prefs, ControlScheme scheme) {
    prefs.SetString(kControlSchemeKey, SchemeName(scheme));
}

ControlType ControlTypeFor(ControlScheme scheme) {
    return scheme == ControlScheme::Keyboard ? ControlType::Detail : ControlType::Instruction;
}

}  // namespace tanks::frontend
