#pragma once
// Big translucent discs and rings (a rocket's blast, an explosion's shock wave) blended
// straight into the pixels the software renderer draws on, when it draws into the window
// (DirectTarget): the renderer blends their triangles each through a scratch picture of
// its bounding box, long slivers across the whole disc among them; here each row is the
// runs of the band's inside, of one alpha, four pixels at a time, and the few pixels on
// its edges, each worked out from its distance to the centre.
//
// A band looks as a feathered ring does: its colour, its alpha fading to clear across a
// pixel centred on each edge; centred where the renderer puts a circle's triangles, which
// it cuts to whole pixels up and to the left. [Units: pixels]
#include <SDL.h>

#include "platform/Vector2.h"

namespace tanks::frontend {

class RingBlender {
public:
    // The band between `inner` and `outer` about `centre` (a disc when `inner` is 0), in
    // the part of `target` it covers.
    static void Blend(SDL_Surface& target, Vector2 centre, float inner, float outer,
                      SDL_Color colour);
};

}  // namespace tanks::frontend
