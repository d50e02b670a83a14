#pragma once
// The game's key for an SDL scancode. Scancodes name a key by its place on the keyboard,
// so W, A, S and D drive the tank on any layout; keys the game has no name for give
// Key::Unknown.
#include <SDL.h>

#include "platform/Input.h"

namespace tanks::frontend {

Key KeyFromScancode(SDL_Scancode scancode);

}  // namespace tanks::frontend
