#pragma once
// The picture of a big translucent disc with a brighter rim round its edge (the field of
// view all round a tank), drawn once for its size and colours and then copied: an
// untinted copy is the software renderer's cheapest blend, where the disc's triangles,
// long slivers from its centre, each cost it a scratch picture of their bounding box.
//
// The picture is worked out pixel by pixel: the disc fades to clear over a pixel at its
// edge, as a feathered edge does, and the rim, a band centred on the edge, lies over it
// with its own feathered edges. One picture is kept; a new size or colour draws it again.
// Where the software renderer draws into the window (DirectTarget), the picture is blended
// straight into its pixels instead of copied: the disc's inside, one colour and alpha,
// four pixels at a time, and only its rim pixel by pixel.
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
    // Blends the picture Find gave last into `target`, its top left corner at `corner`,
    // as copying it would. [Units: pixels]
    void Blend(SDL_Surface& target, SDL_Point corner) const;

private:
    bool Draw(SDL_Renderer& renderer);

    // Of a row of the picture: the pixels that are not clear, and among them the run of
    // the disc's inside, all of one colour and alpha (x first, y one past the last).
    struct Row {
        SDL_Point shown{0, 0};
        SDL_Point inside{0, 0};
    };

    RimmedDiscShape kept;
    Picture picture;
    OwnedTexture texture;
    int textureSide = 0;
    std::vector<Uint32> pixels;  // the picture's, row by row
    std::vector<Row> rows;
};

}  // namespace tanks::frontend
