#pragma once
// Blending into 32-bit pixels written straight (DirectTarget): blue, green, red and a
// kept fourth byte, from the low byte up (ARGB8888, XRGB8888). Four pixels at a time with
// SSE2, one at a time elsewhere; the target's fourth byte is left as it is. Only the part
// within the target is written.
#include <SDL.h>

namespace tanks::frontend {

// One colour through an alpha mask, `width` x `height`, row after row; `spans`, when
// given, holds for each row the first pixel that is not clear and one past the last (as
// x and y), and the rest of the row is passed over.
struct AlphaMask {
    const Uint8* alpha = nullptr;
    int width = 0;
    int height = 0;
    const SDL_Point* spans = nullptr;
};

// Blends `colour` (its alpha unused) into `target` by `mask`, its top left at `corner`.
void BlendMask(SDL_Surface& target, SDL_Point corner, const AlphaMask& mask, SDL_Color colour);

// Blends a picture of ARGB8888 pixels with straight alpha, `width` x `height` in rows
// `width` long, into `target` with its top left at `corner`, each alpha times `fade` / 255.
void BlendPicture(SDL_Surface& target, SDL_Point corner, const Uint32* pixels, int width,
                  int height, Uint8 fade);

}  // namespace tanks::frontend
