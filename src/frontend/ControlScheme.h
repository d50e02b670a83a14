#pragma once
// How the player steers: keyboard and mouse, the on-screen touch sticks, or a gamepad.
// The scheme is kept in the preferences under kControlSchemeKey ("keyboard", "touch",
// "gamepad"); the command line may override it.
#include <optional>
#include <string_view>

#include "vocabulary/Config.h"

namespace tanks {
class Preferences;
}

namespace tanks::frontend {

enum class ControlScheme { Keyboard, Touch, Gamepad };

inline constexpr std::string_view kControlSchemeKey = "controlScheme";

std::string_view SchemeName(ControlScheme scheme);
std::optional<ControlScheme> SchemeFromName(std::string_view name);
// The stored scheme; keyboard when none or an unknown one is stored.
ControlScheme LoadScheme(const Preferences& prefs);
void StoreScheme(Preferences& prefs, ControlScheme scheme);
// The battle's control type: keyboard and mouse aim at a map point (Detail); touch and
// gamepad drive the two sticks (Instruction).
ControlType ControlTypeFor(ControlScheme scheme);

}  // namespace tanks::frontend
