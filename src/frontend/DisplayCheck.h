#pragma once
// Whether the game may open a window here.
//
// SDL 2.26 does not fail without a display: with neither X11 nor Wayland it quietly picks
// an offscreen driver, and the player would see nothing. So the decision is made from the
// environment first (a display server named, or a video driver chosen on purpose, such as
// SDL_VIDEODRIVER=dummy in tests); a failing SDL_Init or SDL_CreateWindow later counts as
// "no display" too, with the same message.
#include <string>
#include <string_view>

namespace tanks::frontend {

// The environment values that decide; an unset variable is an empty string.
struct DisplayEnvironment {
    std::string display;         // DISPLAY
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    std::string videoDriver;     // SDL_VIDEODRIVER

    // The values of the running process.
    static DisplayEnvironment FromProcess();
};

// True when a display server is named or a video driver was chosen explicitly.
bool HasUsableDisplay(const DisplayEnvironment& environment);

// The one line printed (to stderr) before the game exits non-zero without a display.
inline constexpr std::string_view kNoDisplayMessage =
    "tanks: no display found (set DISPLAY, or SDL_VIDEODRIVER=dummy for tests); "
    "for headless battles use tanks-sim";

}  // namespace tanks::frontend
