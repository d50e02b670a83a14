/*
 * Paints a map on a float RGB canvas and turns it into bytes at the end. DrawMapPicture lays the
 * layers down in a fixed order, each over the last: floor, cells, decoration, night lighting on a
 * lit map, walls, then spawn points and items. The drawing helpers work in world units with the
 * origin at the map's centre; the canvas converts these to pixels and drops whatever falls outside
 * the picture.
 */
#include "space/editor/MapPicture.h"

#include <algorithm>
#include <cmath>

#include "space/map/ArenaMap.h"
#include "space/map/MapScene.h"
#include "vocabulary/Config.h"

namespace tanks {
namespace {

struct Rgb {
    float r, g, b;
};

Rgb Mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// An RGB picture in world units: x to the right, y up, `scale` pixels per unit.
class PixelCanvas {
public:
    // Rounds the size, so a product a hair under a whole number, such as 167.9999, gives 168
    // pixels instead of losing a row or column.
    PixelCanvas(Vector2 worldSize, int pixelsPerUnit)
        : scale(static_cast<float>(pixelsPerUnit)),
          width(static_cast<int>(std::lround(worldSize.x * scale))),
          height(static_cast<int>(std::lround(worldSize.y * scale))),
          half(worldSize * 0.5f),
          pixels(static_cast<std::size_t>(width * height), Rgb{0, 0, 0}) {}

    void Fill(Rgb c) { std::fill(pixels.begin(), pixels.end(), c); }
    // Scales each channel of what is drawn so far; shapes drawn later are unaffected, so the
    // moment of the call decides what gets darkened.
    void Multiply(Rgb c) {
        for (Rgb& p : pixels)
            p = {p.r * c.r, p.g * c.g, p.b * c.b};
    }

    // Blends `c` over the pixel at (px, py) by `alpha`.
    void Plot(int px, int py, Rgb c, float alpha = 1.0f) {
        // Shapes may hang over the picture's edge: their outside pixels are skipped here, which
        // also keeps the index below in range.
        if (px < 0 || py < 0 || px >= width || py >= height)
            return;
        Rgb& p = pixels[static_cast<std::size_t>(px + py * width)];
        p = Mix(p, c, alpha);
    }
    float PixelX(float x) const { return (x + half.x) * scale; }
    // World y grows upwards but rows count from the top, so y is flipped. In a map 20 units high
    // at 16 pixels per unit, y = 10 gives row 0, y = 0 gives 160 and y = -10 gives 320, one past
    // the last row.
    float PixelY(float y) const { return (half.y - y) * scale; }

    // Takes the lower left and upper right corners. The end row and column are left out, so two
    // rectangles sharing an edge neither overlap nor leave a gap.
    void Rect(Vector2 lo, Vector2 hi, Rgb c, float alpha = 1.0f) {
        for (int py = Floor(PixelY(hi.y)); py < Floor(PixelY(lo.y)); ++py)
            for (int px = Floor(PixelX(lo.x)); px < Floor(PixelX(hi.x)); ++px)
                Plot(px, py, c, alpha);
    }
    void Disc(Vector2 centre, float radius, Rgb c, float alpha = 1.0f) {
        float cx = PixelX(centre.x), cy = PixelY(centre.y), r = radius * scale;
        for (int py = Floor(cy - r); py <= Floor(cy + r); ++py) {
            for (int px = Floor(cx - r); px <= Floor(cx + r); ++px) {
                // Measures from the pixel's middle, hence the half, so a pixel is covered when its
                // middle lies within the radius.
                float dx = static_cast<float>(px) + 0.5f - cx,
                      dy = static_cast<float>(py) + 0.5f - cy;
                if (dx * dx + dy * dy <= r * r)
                    Plot(px, py, c, alpha);
            }
        }
    }
    // Light that falls off from the centre: adds colour instead of covering.
    void Glow(Vector2 centre, float radius, Rgb c) {
        float cx = PixelX(centre.x), cy = PixelY(centre.y), r = radius * scale;
        for (int py = Floor(cy - r); py <= Floor(cy + r); ++py) {
            for (int px = Floor(cx - r); px <= Floor(cx + r); ++px) {
                if (px < 0 || py < 0 || px >= width || py >= height)
                    continue;
                float dx = static_cast<float>(px) - cx, dy = static_cast<float>(py) - cy;
                // Strength falls in a straight line from 1 at the centre to 0 at the radius.
                // Halfway out t is 0.5, which adds 0.175 of the light's colour; overlapping lights
                // add up until a channel reaches 1.
                float t = 1.0f - std::sqrt(dx * dx + dy * dy) / r;
                if (t <= 0.0f)
                    continue;
                Rgb& p = pixels[static_cast<std::size_t>(px + py * width)];
                p = {std::min(1.0f, p.r + c.r * t * 0.35f), std::min(1.0f, p.g + c.g * t * 0.35f),
                     std::min(1.0f, p.b + c.b * t * 0.35f)};
            }
        }
    }
    void Line(Vector2 a, Vector2 b, float thickness, Rgb c) {
        float length = Vector2::Distance(a, b) * scale;
        // Two steps per pixel of length keep the stamped discs overlapping: 3 units at 16 pixels
        // per unit is 48 pixels, so 96 steps and 97 discs. The minimum of 1 avoids dividing by
        // zero when both ends coincide.
        int steps = std::max(1, static_cast<int>(length * 2.0f));
        for (int i = 0; i <= steps; ++i) {
            Disc(Vector2::Lerp(a, b, static_cast<float>(i) / static_cast<float>(steps)),
                 thickness * 0.5f, c);
        }
    }
    // A digit 0-9 drawn 3 x 5 "font pixels" of `unit` world units, centred on `centre`.
    void Digit(Vector2 centre, int digit, float unit, Rgb c) {
        // Each string is five rows of three cells from the top, '1' meaning filled; the 7 is a
        // full top row and then the right column. `digit` indexes the table directly, so it must
        // be 0 to 9.
        static constexpr const char* font[10] = {
            "111101101101111", "010110010010111", "111001111100111", "111001111001111",
            "101101111001001", "111100111001111", "111100111101111", "111001001001001",
            "111101111101111", "111101111001111"};
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 3; ++col) {
                if (font[digit][row * 3 + col] != '1')
                    continue;
                // The lower left corner of the cell. Rows start 1.5 units above the centre and end
                // 2.5 below it, so with the cell's own height the digit spans 2.5 units each way.
                Vector2 lo(centre.x + (static_cast<float>(col) - 1.5f) * unit,
                           centre.y + (1.5f - static_cast<float>(row)) * unit);
                Rect(lo, lo + Vector2(unit, unit), c);
            }
        }
    }

    MapPixels Bytes() const {
        MapPixels out;
        out.width = width;
        out.height = height;
        out.rgb.reserve(pixels.size() * 3);
        for (const Rgb& p : pixels) {
            for (float v : {p.r, p.g, p.b}) {
                // Clamping comes before the narrowing so that no value wraps around in a byte; 0.5
                // becomes 127.5 and rounds to 128.
                out.rgb.push_back(
                    static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)));
            }
        }
        return out;
    }

private:
    // A plain cast rounds towards zero and would move -0.5 to column 0, pulling shapes beyond the
    // left or top edge into the picture; floor gives -1, which is clipped.
    static int Floor(float v) { return static_cast<int>(std::floor(v)); }

    // The constructor relies on this order: width and height are computed from scale, and pixels
    // is sized from both.
    float scale;
    int width;
    int height;
    Vector2 half;
    std::vector<Rgb> pixels;
};

Rgb FromColor(Color c) {
    return {c.r, c.g, c.b};
}

void DrawCells(PixelCanvas& canvas, const ArenaMap& map, Color floor, Color blocked) {
    for (const auto& node : map.GetNodes()) {
        // An empty slot keeps the plain floor colour from Fill.
        if (!node)
            continue;
        Vector2 c = node->worldPosition.XY();
        Vector2 h(map.nodeRadius, map.nodeRadius);
        canvas.Rect(c - h, c + h, FromColor(CellShade(*node, floor, blocked)));
        if (node->walkable)
            canvas.Disc(c, 0.06f, Mix(FromColor(floor), Rgb{1, 1, 1}, 0.35f));
    }
}

void DrawDecoration(PixelCanvas& canvas, const MapScene& scene) {
    for (const auto& prop : scene.decoration->Children()) {
        Vector2 p = prop->WorldPosition();
        // Only the x scale is used, so a prop stretched unevenly is still drawn as a round or
        // square shape.
        float s = prop->LocalScale().x;
        switch (static_cast<PropKind>(prop->Variant())) {
            case PropKind::Rock:
                canvas.Disc(p, 0.45f * s, {0.55f, 0.53f, 0.5f});
                break;
            case PropKind::Tree:
                canvas.Disc(p, 0.6f * s, {0.12f, 0.35f, 0.15f});
                canvas.Disc(p, 0.35f * s, {0.2f, 0.5f, 0.22f});
                break;
            case PropKind::Bush:
                canvas.Disc(p, 0.35f * s, {0.25f, 0.45f, 0.2f}, 0.8f);
                break;
            case PropKind::Crate:
                canvas.Rect(p - Vector2(0.4f, 0.4f) * s, p + Vector2(0.4f, 0.4f) * s,
                            {0.5f, 0.35f, 0.18f});
                break;
            case PropKind::Puddle:
                canvas.Disc(p, 0.5f * s, {0.3f, 0.4f, 0.55f}, 0.5f);
                break;
            case PropKind::Lamp:
                canvas.Disc(p, 0.2f * s, {1.0f, 0.9f, 0.5f});
                break;
        }
    }
}

void DrawLights(PixelCanvas& canvas, const MapScene& scene) {
    // The light's Value() serves as the radius of its glow in world units.
    for (const auto& light : scene.lights->Children()) {
        canvas.Glow(light->WorldPosition(), light->Value(), FromColor(light->GetColor()));
    }
}

void DrawPlaces(PixelCanvas& canvas, const MapInfo& info) {
    const Rgb white{1, 1, 1};
    auto spawns = [&](const std::vector<Vector2>& points, int count, Rgb team) {
        // Goes by the count, not the vector's size, so entries beyond the count are not drawn. The
        // vector must hold at least `count` points.
        for (int i = 0; i < count; ++i) {
            Vector2 p = points[static_cast<std::size_t>(i)];
            canvas.Disc(p, Config::BotRadius, white);
            // The smaller team disc leaves a white ring, a fifth of the radius wide, from the disc
            // beneath.
            canvas.Disc(p, Config::BotRadius * 0.8f, team);
            canvas.Digit(p, i, 0.12f, white);
        }
    };
    spawns(info.blueSpawnPos, info.blueSpawnCount, {0.15f, 0.35f, 0.95f});
    spawns(info.redSpawnPos, info.redSpawnCount, {0.9f, 0.15f, 0.12f});
    for (Vector2 p : info.healthSpawn) {
        canvas.Disc(p, Config::ItemRadius, white);
        canvas.Rect(p - Vector2(0.35f, 0.1f), p + Vector2(0.35f, 0.1f), {0.1f, 0.7f, 0.2f});
        canvas.Rect(p - Vector2(0.1f, 0.35f), p + Vector2(0.1f, 0.35f), {0.1f, 0.7f, 0.2f});
    }
    for (const Vector3& w : info.weaponSpawn) {
        // A weapon's z holds its item kind as a number, and x and y its position. Kinds 2 and 3
        // have their own colours; any other value takes the last one.
        int kind = static_cast<int>(w.z);
        Rgb colour = kind == 2 ? Rgb{0.95f, 0.6f, 0.1f}
                               : (kind == 3 ? Rgb{0.8f, 0.2f, 0.7f} : Rgb{0.2f, 0.85f, 0.9f});
        canvas.Disc(w.XY(), Config::ItemRadius, {0.1f, 0.1f, 0.1f});
        canvas.Disc(w.XY(), Config::ItemRadius * 0.8f, colour);
        canvas.Digit(w.XY(), kind, 0.12f, {0.05f, 0.05f, 0.05f});
    }
}

}  // namespace

Color CellShade(const Node& node, Color floor, Color blocked) {
    // Places the cost between OpenCost (0) and WallCost (1), clamped so that costs outside that
    // range shade like its ends. At 0 the base colour is unchanged; at 1 it is mixed 60% towards
    // the dark tint on walkable ground and 50% on blocked ground.
    const float t = std::clamp(static_cast<float>(node.cost - Node::OpenCost) /
                                   static_cast<float>(Node::WallCost - Node::OpenCost),
                               0.0f, 1.0f);
    const Rgb shade = node.walkable ? Mix(FromColor(floor), Rgb{0.25f, 0.2f, 0.12f}, t * 0.6f)
                                    : Mix(FromColor(blocked), Rgb{0.1f, 0.1f, 0.12f}, t * 0.5f);
    return {shade.r, shade.g, shade.b, 1.0f};
}

MapPixels DrawMapPicture(const MapScene& scene, const ArenaMap& map, const MapInfo& info,
                         int pixelsPerUnit) {
    PixelCanvas canvas(scene.gridWorldSize, pixelsPerUnit);
    canvas.Fill(FromColor(scene.floorColor));
    DrawCells(canvas, map, scene.floorColor, scene.blockedColor);
    DrawDecoration(canvas, scene);
    // The darkening must come before the glows, or it would dim them too. Walls and places are
    // drawn after both and so keep their full colours on a night map.
    if (scene.lit) {
        canvas.Multiply(FromColor(scene.ambient));  // night, then the lamps
        DrawLights(canvas, scene);
    }
    for (const Wall2D& wall : map.GetWalls()) {
        canvas.Line(wall.From(), wall.To(), 0.2f, {0.08f, 0.08f, 0.1f});
    }
    DrawPlaces(canvas, info);
    return canvas.Bytes();
}

}  // namespace tanks
