#pragma once
// A wall shape of a map scene, generated from a chain of cross-sections (Element2D).
//
// The shape's node has a child named "Walls" as its first child, whose first child is
// the template wall object (a wall sprite whose length is a quarter of its horizontal
// scale). DrawWalls regenerates the wall objects under "Walls" from the chain: the first
// cap A0->B0, the A side Ai->A(i+1), the B side B(i+1)->Bi, and the last cap Ak->Bk, so
// the outline is closed. The arena then reads those wall objects (ArenaMap::CreateWall).
//
// Draw builds what a renderer fills and outlines: the surface mesh (vertex 2i = Ai,
// 2i + 1 = Bi, two triangles per pair of elements) and the closed outline.
#include <memory>
#include <vector>

#include "platform/Vector2.h"
#include "space/editor/Element2D.h"
#include "space/geometry/Wall2D.h"

namespace tanks {

class SceneObject;

// The surface of a drawn shape.
struct ShapeMesh {
    std::vector<Vector2> vertices;  // 2i = Ai, 2i + 1 = Bi
    std::vector<int> indices;       // 6 per pair of neighbouring elements
    std::vector<Vector2> outline;   // A0..Ak, Bk..B0, A0: 2 * count + 1 points
};

class Shape2D {
public:
    // `self` is the shape's node (not owned); its first child must be "Walls".
    explicit Shape2D(SceneObject* self);

    // Appends a cross-section to the chain.
    void AddElement(std::unique_ptr<Element2D> element);
    const std::vector<std::unique_ptr<Element2D>>& Elements() const { return elements; }
    int ElementCount() const { return static_cast<int>(elements.size()); }

    // The "Walls" group of the shape (null when the node has none).
    SceneObject* WallGroup() const;

    // Regenerates the wall objects under "Walls" (keeps the first child as the template).
    // Needs at least one element and a template; returns false otherwise.
    bool DrawWalls();
    // Places a wall object between two points: scale (|d| * 4, 1), rotation
    // atan2(d.y, d.x) in degrees, position the midpoint, with d = point1 - point2.
    static void UpdateWallObjectFrom(SceneObject& wall, Vector2 point1, Vector2 point2);

    // The walls of the chain as segments, in outline order, and the mesh and outline
    // into `mesh`. A copy of `surfaceTemplate` (when given) is added under
    // `shapeContainer` (when given) to stand for the surface.
    std::vector<Wall2D> Draw(ShapeMesh& mesh, const SceneObject* surfaceTemplate = nullptr,
                             SceneObject* shapeContainer = nullptr) const;

    SceneObject* self;

private:
    std::vector<std::unique_ptr<Element2D>> elements;
};

}  // namespace tanks
