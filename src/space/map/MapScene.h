#pragma once
// The scene a map is played in, as read from its scene file (data/Scene/N.xml): the
// grid's size and node radius, the wall container (border walls, then wall shapes), the
// floor, the decoration and, for the lit map, its lights.
//
// The tree under `root`:
//   Floor                      RenderTag::Floor, scaled to the grid
//   Walls                      the wall container
//     Border                   RenderTag::Wall objects along the arena's edge
//     <shape> ...              one node per wall shape: its first child "Walls" holds
//                              the generated wall objects, then one node per element
//   Decoration                 RenderTag::Decoration props (Variant = PropKind)
//   Lights                     RenderTag::Light (Value = range) for the lit map
#include <memory>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/SceneObject.h"
#include "platform/Vector2.h"
#include "space/editor/Shape2D.h"

namespace tanks {

class ArenaMap;

// The props a scene may scatter; the value is the prop's Variant.
enum class PropKind : int { Rock = 0, Tree = 1, Bush = 2, Crate = 3, Puddle = 4, Lamp = 5 };

class MapScene {
public:
    MapScene();
    ~MapScene();
    MapScene(const MapScene&) = delete;
    MapScene& operator=(const MapScene&) = delete;

    // A map component for this scene (the new instance), not yet set up.
    std::unique_ptr<ArenaMap> CreateArenaMap() const;

    std::string name;
    std::string file;       // where the scene was read from
    bool lit = false;       // the lit battle scene (map 3)
    Vector2 gridWorldSize;  // [Units: world units]
    float nodeRadius = 0.5f;
    Color floorColor;
    Color blockedColor;  // how cells no tank can enter are drawn (rock, water...)
    Color ambient;       // light level of a lit scene where no light reaches

    std::unique_ptr<SceneObject> root;
    SceneObject* floor = nullptr;
    SceneObject* wallContainer = nullptr;
    SceneObject* border = nullptr;
    SceneObject* decoration = nullptr;
    SceneObject* lights = nullptr;
    std::vector<std::unique_ptr<Shape2D>> shapes;
    // The surface of each shape, in shape order, for drawing.
    std::vector<ShapeMesh> surfaces;
};

}  // namespace tanks
