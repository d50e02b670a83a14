/*
 * Paints the map under edit in world units, from back to front: floor, shaded cells, walls, items,
 * numbered spawn points, then the marks for pointer, selection, drag and problem. DrawEditedMap is
 * the way in; it takes map, scene and places from the MapManager and this frame's marks from
 * EditorMarks, and nothing is kept between frames. The order of its calls is the stacking order,
 * since later shapes cover earlier ones. Widths divided by pixelsPerUnit stay the same on screen,
 * while plain numbers grow with the zoom.
 */
#include "frontend/editor/EditorPainter.h"

#include <array>
#include <string>

#include "frontend/ArenaPainter.h"
#include "frontend/Palette.h"
#include "space/editor/GridPick.h"
#include "space/editor/MapManager.h"
#include "space/editor/MapPicture.h"

namespace tanks::frontend {
namespace {

constexpr Color kSelection = kHudAccent;
constexpr Color kHover{1.0f, 1.0f, 1.0f, 0.55f};
constexpr Color kProblem = Color::FromBytes(0xff, 0x5a, 0x36);

// The four sides of a node's square, `width` wide, inside its edge.
void Outline(const PaintContext& ctx, const ArenaMap& map, const Node& node, float width,
             Color colour) {
    const Vector2 c = node.worldPosition.XY();
    // Half the line width comes off so that the stroke ends at the node's edge: with radius 0.5
    // and width 0.08, h is 0.46 and the stroke spans 0.42 to 0.50.
    const float h = map.nodeRadius - width * 0.5f;
    const std::array<Vector2, 4> corners{c + Vector2{-h, -h}, c + Vector2{h, -h}, c + Vector2{h, h},
                                         c + Vector2{-h, h}};
    // The modulo closes the square: i = 3 joins corner 3 to corner 0.
    for (std::size_t i = 0; i < corners.size(); ++i)
        ctx.canvas.Line(corners[i], corners[(i + 1) % corners.size()], width, colour);
}

void DrawCells(const PaintContext& ctx, const MapManager& tool) {
    const MapScene& scene = *tool.GetArena().scene;
    const Color floor = FloorColourFor(scene.floorColor);
    const ArenaMap& map = tool.Map();
    const Vector2 half{map.nodeRadius, map.nodeRadius};
    for (const auto& node : map.GetNodes()) {
        // An empty entry is skipped before its position is read. The margin of 1.5 radii exceeds
        // the 1.41 from a square's centre to its corner, so a cell with just a corner in view is
        // still drawn.
        if (!node || !ctx.Visible(node->worldPosition.XY(), map.nodeRadius * 1.5f))
            continue;
        const Vector2 c = node->worldPosition.XY();
        Color shade = CellShade(*node, floor, scene.blockedColor);
        // Walkable cells let more of the floor beneath show through than blocked ones.
        ctx.canvas.Rect(c - half, c + half, WithAlpha(shade, node->walkable ? 0.55f : 0.92f));
        if (node->type == NodeType::Door)
            Outline(ctx, map, *node, 0.08f, WithAlpha(kWallColour, 0.9f));
    }
}

void DrawSpawns(const PaintContext& ctx, const MapInfo& info, PlaceKind kind) {
    const bool blue = kind == PlaceKind::BlueSpawn;
    const int count = blue ? info.blueSpawnCount : info.redSpawnCount;
    const Color team = blue ? kBlueTeam : kRedTeam;
    for (int i = 0; i < count; ++i) {
        const Vector2 p = MapPlaces::Position(info, {kind, i});
        // The pale disc is 0.07 larger than the team disc and so leaves a rim around it.
        ctx.canvas.Circle(p, 0.42f, Color{1.0f, 1.0f, 1.0f, 0.9f});
        ctx.canvas.Circle(p, 0.35f, team);
        ctx.canvas.Text(p, std::to_string(i),
                        {.height = 0.42f,
                         .align = TextAlign::Centre,
                         .baseline = TextBaseline::Middle,
                         .outline = true});
    }
}

void DrawItem(const PaintContext& ctx, Vector2 p, ItemType kind) {
    if (kind == ItemType::Health) {
        ctx.canvas.RoundedRect(p, {0.7f, 0.7f}, 0.12f, 0.0f, kHealthItem);
        // Two crossed bars, each 0.5 by 0.16, form a plus sign inside the 0.7 box.
        ctx.canvas.Rect(p - Vector2{0.25f, 0.08f}, p + Vector2{0.25f, 0.08f}, kHudText);
        ctx.canvas.Rect(p - Vector2{0.08f, 0.25f}, p + Vector2{0.08f, 0.25f}, kHudText);
        return;
    }
    // A kind that is neither Shotgun nor Rocket gets the rail colour and the letter G, so a new
    // ItemType needs its own case in both this chain and the next.
    const Color colour = kind == ItemType::Shotgun  ? kShotgunItem
                         : kind == ItemType::Rocket ? kRocketItem
                                                    : kRailItem;
    const char* letter = kind == ItemType::Shotgun ? "S" : kind == ItemType::Rocket ? "R" : "G";
    ctx.canvas.Circle(p, 0.36f, Color{0.08f, 0.08f, 0.08f, 0.9f});
    ctx.canvas.Circle(p, 0.3f, colour);
    ctx.canvas.Text(p, letter,
                    {.height = 0.4f,
                     .colour = {0.05f, 0.05f, 0.05f, 1.0f},
                     .align = TextAlign::Centre,
                     .baseline = TextBaseline::Middle});
}

void DrawItems(const PaintContext& ctx, const MapInfo& info) {
    for (int i = 0; i < static_cast<int>(info.healthSpawn.size()); ++i)
        DrawItem(ctx, MapPlaces::Position(info, {PlaceKind::Health, i}), ItemType::Health);
    for (int i = 0; i < static_cast<int>(info.weaponSpawn.size()); ++i) {
        const PlaceRef place{PlaceKind::Weapon, i};
        DrawItem(ctx, MapPlaces::Position(info, place), MapPlaces::Kind(info, place));
    }
}

void DrawMarks(const PaintContext& ctx, const MapManager& tool, const EditorMarks& marks) {
    const ArenaMap& map = tool.Map();
    // Two screen pixels as a world length: at 40 pixels per unit this is 0.05.
    const float thin = 2.0f / ctx.pixelsPerUnit;
    if (marks.pointer) {
        // A brush takes the place of the single hovered node, so its whole footprint is outlined
        // instead.
        if (marks.brush != nullptr) {
            for (const Node* node : marks.brush->Covered(map, *marks.pointer))
                Outline(ctx, map, *node, thin, kHover);
        } else if (const Node* node = NodeUnder(map, *marks.pointer)) {
            Outline(ctx, map, *node, thin, kHover);
        }
    }
    // Drawn after the hover outline and a pixel wider, so the selection still shows when the
    // pointer is on the selected node.
    if (const Node* selected = tool.CurrentNode())
        Outline(ctx, map, *selected, 3.0f / ctx.pixelsPerUnit, kSelection);
    if (marks.heldPlace) {
        const Vector2 p = MapPlaces::Position(tool.Places(), *marks.heldPlace);
        // Starting at 0.5 keeps the ring outside the 0.42 spawn disc; thin * 1.5 makes it three
        // pixels wide.
        ctx.canvas.Ring(p, 0.5f, 0.5f + thin * 1.5f, kSelection);
    }
    // The larger radius keeps this apart from the held ring on the same spot: at 30 pixels per
    // unit that one ends at 0.6.
    if (marks.problemPlace)
        ctx.canvas.Ring(*marks.problemPlace, 0.65f, 0.65f + 3.0f / ctx.pixelsPerUnit, kProblem);
}

}  // namespace

void DrawEditedMap(const PaintContext& ctx, const MapManager& tool, const EditorMarks& marks) {
    const MapScene& scene = *tool.GetArena().scene;
    DrawFloor(ctx, scene);
    DrawCells(ctx, tool);
    DrawWalls(ctx, scene);
    DrawItems(ctx, tool.Places());
    DrawSpawns(ctx, tool.Places(), PlaceKind::BlueSpawn);
    DrawSpawns(ctx, tool.Places(), PlaceKind::RedSpawn);
    DrawMarks(ctx, tool, marks);
}

}  // namespace tanks::frontend
