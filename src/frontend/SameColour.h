#pragma once
// Whether two SDL colours are the same in every channel.
#include <SDL.h>

namespace tanks::frontend {

constexpr bool SameColour(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace tanks::frontend
