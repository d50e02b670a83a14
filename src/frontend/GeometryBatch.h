#pragma once
// Triangles collected for SDL_RenderGeometry, sent in as few calls as the textures allow.
//
// Coordinates here are renderer pixels. Filled shapes get a feathered edge: the outline
// is pushed out and in by half the feather width and the colour fades to transparent
// across it, which smooths edges by one pixel (anti-aliasing) or, with a wide feather,
// makes a soft shadow. The inside of an opaque shape is sent apart, untextured and
// unblended: the software renderer then writes its pixels straight, many times faster
// than it blends them. The translucent inside of a big shape, and the wide edge of a big
// soft shadow, go untextured but blended: the software renderer blends an untextured
// triangle several times faster per pixel than a textured one, though it costs more per
// triangle, so small shapes stay with the text. The buffers keep their capacity between
// frames, so a steady frame allocates nothing.
#include <SDL.h>

#include <span>
#include <vector>

#include "platform/Vector2.h"

namespace tanks::frontend {

class GeometryBatch {
public:
    // The feather that anti-aliases an edge. [Units: pixels]
    static constexpr float kEdgeFeather = 1.0f;

    explicit GeometryBatch(SDL_Renderer& target);

    // Later triangles sample `value` (null: plain colour); flushes when it changes.
    void SetTexture(SDL_Texture* value);
    // Filled shapes sample `atlas` at `whiteTexel`, a white texel, instead of using no
    // texture: shapes and text from one atlas then go in a single call.
    void SetSolidTexture(SDL_Texture* atlas, Vector2 whiteTexel);
    // A convex polygon, either winding. The edge from point `plainEdge` to the next, if
    // any, gets no feather: it lies half a feather inside the outline, hard, for a side
    // that another shape covers. [Units: pixels]
    void FillConvex(std::span<const Vector2> points, SDL_Color colour, float feather,
                    int plainEdge = -1);
    // The band between two circles. [Units: pixels]
    void FillRing(Vector2 centre, float innerRadius, float outerRadius, int segments,
                  SDL_Color colour, float feather);
    // A straight band `width` wide with square ends, as FillConvex fills its rectangle,
    // cut across into pieces about `piece` long: the software renderer blends each
    // triangle through a scratch picture of its bounding box, which for one long slanted
    // triangle is most of the band's. [Units: pixels]
    void FillBand(Vector2 from, Vector2 to, float width, float piece, SDL_Color colour,
                  float feather);
    // A disc whose colour fades from `colour` at the centre to clear at `radius` (a light
    // pool, a glow). [Units: pixels]
    void FillGlow(Vector2 centre, float radius, int segments, SDL_Color colour);
    // An axis-aligned quad of the current texture. [Units: pixels; uv 0 to 1]
    void TexturedQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, SDL_Color colour);

    // Sends what is collected to the renderer.
    void Flush();
    // Vertices and indices collected and not yet sent.
    std::size_t PendingVertices() const { return vertices.size(); }
    // Calls to SDL_RenderGeometry since construction (for benchmarks and tests).
    long long Submissions() const { return submissions; }

private:
    // Triangles drawn alike, in the order they were added: from `firstIndex` on, up to the
    // next run's.
    struct Run {
        SDL_Texture* texture = nullptr;
        bool opaque = false;  // untextured and unblended
        std::size_t firstIndex = 0;
        int lowestVertex = 0, highestVertex = -1;  // of those its triangles use
    };

    // Later triangles go in a run drawn this way.
    void StartRun(SDL_Texture* runTexture, bool opaque);
    int AddVertex(Vector2 p, SDL_Color colour);  // a solid one
    int AddVertex(Vector2 p, SDL_Color colour, Vector2 uv);
    void AddTriangle(int a, int b, int c);
    // The inside of a convex polygon whose `corners` vertices start at `base`, `stride`
    // apart.
    void AddInterior(int base, int corners, int stride);
    void ComputeEdgeNormals(std::span<const Vector2> points);

    SDL_Renderer& renderer;
    SDL_Texture* texture = nullptr;
    SDL_Texture* solidTexture = nullptr;
    Vector2 whiteUv;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<Run> runs;
    std::vector<Vector2> normals;  // scratch: per-vertex offset directions
    long long submissions = 0;
};

}  // namespace tanks::frontend
