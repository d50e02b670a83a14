#pragma once
// The pixels the software renderer draws on, for the few things the game writes there
// itself, faster than the renderer's general paths (light pools, the arena's picture).
#include <SDL.h>

namespace tanks::frontend {

// The surface `renderer` draws on now, when its pixels can be written straight: the
// software renderer drawing into its window (no target texture) over the whole window (no
// viewport or clipping of its own), in a 32-bit format with 8-bit channels. Null
// otherwise. Flush the renderer before writing.
SDL_Surface* DirectTarget(SDL_Renderer& renderer);

}  // namespace tanks::frontend
