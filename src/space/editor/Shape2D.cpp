/*
 * Turns the chain of cross-sections into closed wall segments in two ways: DrawWalls writes them
 * as scene objects under the group that WallGroup finds, and Draw returns them as Wall2D values
 * together with a mesh and an outline. Both emit the walls in the same order, so a change to one
 * loop belongs in the other as well. The shape owns its elements, and results built earlier do not
 * follow elements added later.
 */
#include "space/editor/Shape2D.h"

#include <cmath>

#include "platform/SceneObject.h"

namespace tanks {

Shape2D::Shape2D(SceneObject* selfObject) : self(selfObject) {}

void Shape2D::AddElement(std::unique_ptr<Element2D> element) {
    elements.push_back(std::move(element));
}

SceneObject* Shape2D::WallGroup() const {
    if (self == nullptr || self->ChildCount() == 0) {
        return nullptr;
    }
    SceneObject* first = self->Child(0);
    return first->Name() == "Walls" ? first : self->FindChild("Walls");
}

bool Shape2D::DrawWalls() {
    SceneObject* group = WallGroup();
    if (group == nullptr || group->ChildCount() == 0 || elements.empty()) {
        return false;
    }
    // Detaching from the end keeps child 0, the template, in place. Without this loop a second
    // call would pile new walls onto the old ones.
    while (group->ChildCount() > 1) {
        group->DetachChild(group->Child(group->ChildCount() - 1));
    }
    SceneObject* wallTemplate = group->Child(0);
    auto addWall = [&](Vector2 from, Vector2 to) {
        SceneObject* wall = group->AddChild(wallTemplate->Clone());
        UpdateWallObjectFrom(*wall, from, to);
    };
    // The early return on an empty chain keeps this unsigned subtraction from wrapping. Three
    // elements give k = 2 and 2 * k + 2 = 6 walls, the first being the template itself.
    std::size_t k = elements.size() - 1;
    UpdateWallObjectFrom(*wallTemplate, elements[0]->PointA(), elements[0]->PointB());
    for (std::size_t i = 0; i < k; ++i) {
        addWall(elements[i]->PointA(), elements[i + 1]->PointA());
        addWall(elements[i + 1]->PointB(), elements[i]->PointB());
    }
    addWall(elements[k]->PointA(), elements[k]->PointB());
    return true;
}

// point1 lands on the object's +x end, which Wall2D reads back as From. Its factor 0.25 undoes the
// 4 used here: points 2 apart give scale 8 and width 2.
void Shape2D::UpdateWallObjectFrom(SceneObject& wall, Vector2 point1, Vector2 point2) {
    Vector2 d = point1 - point2;
    wall.SetLocalScale({d.Length() * 4.0f, 1.0f});
    wall.SetLocalScaleZ(0.0f);
    wall.SetWorldRotation(std::atan2(d.y, d.x) * 57.29578f);
    wall.SetWorldPosition((point1 + point2) * 0.5f);
}

std::vector<Wall2D> Shape2D::Draw(ShapeMesh& mesh, const SceneObject* surfaceTemplate,
                                  SceneObject* shapeContainer) const {
    // Cleared before the empty check, so an empty chain leaves no stale mesh behind.
    mesh = ShapeMesh{};
    std::vector<Wall2D> walls;
    if (elements.empty()) {
        return walls;
    }
    if (surfaceTemplate != nullptr && shapeContainer != nullptr) {
        shapeContainer->AddChild(surfaceTemplate->Clone());
    }
    std::size_t k = elements.size() - 1;
    walls.emplace_back(elements[0]->PointA(), elements[0]->PointB());
    for (std::size_t i = 0; i < k; ++i) {
        walls.emplace_back(elements[i]->PointA(), elements[i + 1]->PointA());
        walls.emplace_back(elements[i + 1]->PointB(), elements[i]->PointB());
    }
    walls.emplace_back(elements[k]->PointA(), elements[k]->PointB());

    for (const auto& element : elements) {
        mesh.vertices.push_back(element->PointA());
        mesh.vertices.push_back(element->PointB());
    }
    for (int i = 0; i < static_cast<int>(k); ++i) {
        int a = 2 * i;
        // For i = 0 the triangles are (0, 3, 1) and (0, 2, 3), which share the diagonal from A0 to
        // B1.
        mesh.indices.insert(mesh.indices.end(), {a, a + 3, a + 1, a, a + 2, a + 3});
    }
    for (const auto& element : elements) {
        mesh.outline.push_back(element->PointA());
    }
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        mesh.outline.push_back((*it)->PointB());
    }
    mesh.outline.push_back(elements[0]->PointA());
    return walls;
}

}  // namespace tanks
