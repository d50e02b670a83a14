#pragma once
// The picture of a big translucent disc with a brighter rim round its edge (the field of
// view all round a tank), drawn once for its size and colours and then copied: an
// untinted copy is the software renderer's cheapest blend, where the disc's triangles,
// long slivers from its centre, each cost it a scratch picture of their bounding box.
//
// The picture is worked out pixel by pixel: the disc fades to clear over a pixel at its
// edge, as a feathered edge does, and the rim, a band centred on the edge, lies over it
// with its own feathered edges. One picture is kept; a new size or colour draws it again.
#include <SDL.h>

#include <vector>

#include "frontend/OwnedTexture.h"

namespace tanks::frontend {

struct RimmedDiscShape {
    float radius = 0.0f;    // [Units: pixels]
    float rimWidth = 0.0f;  // [Units: pixels]
    SDL_Color fill{};
    SDL_Color rim{};

    bool operator==(const RimmedDiscShape& other) const;
};

class RimmedDiscStamp {
public:
    static constexpr int kMaxSide = 4096;  // [Units: pixels] bigger discs are not kept

    struct Picture {
        SDL_Texture* texture = nullptr;  // null when none can be made
        int half = 0;  // [Units: pixels] the picture is 2 half square, the disc's centre at
                       // its middle
    };

    Picture Find(SDL_Renderer& renderer, const RimmedDiscShape& shape);

private:
    bool Draw(SDL_Renderer& renderer);

    RimmedDiscShape kept;
    Picture picture;
    OwnedTexture texture;
    int textureSide = 0;
    std::vector<Uint32> pixels;  // scratch
};

}  // namespace tanks::frontend
