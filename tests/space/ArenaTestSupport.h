#pragma once
// Builds arenas for the map tests: a wall container with a border group and wall shapes
// made of plain wall objects, and set-up maps with or without walls.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "platform/SceneObject.h"
#include "space/map/ArenaMap.h"
#include "space/map/MapError.h"

namespace tanks::test {

// A wall container: child 0 the border group, each later child a shape whose first
// child is its wall group.
class WallScene {
public:
    WallScene() : container("Walls") {
        border = container.AddChild(std::make_unique<SceneObject>("Border"));
    }

    // A border wall object centred at `centre`, `length` long, rotated by `degrees`.
    SceneObject* AddBorderWall(Vector2 centre, float length, float degrees = 0.0f) {
        return AddWallObject(*border, centre, length, degrees);
    }
    // A new shape; returns its wall group.
    SceneObject* AddShape() {
        SceneObject* shape = container.AddChild(std::make_unique<SceneObject>("Shape"));
        return shape->AddChild(std::make_unique<SceneObject>("Walls"));
    }
    static SceneObject* AddWallObject(SceneObject& parent, Vector2 centre, float length,
                                      float degrees) {
        SceneObject* wall = parent.AddChild(std::make_unique<SceneObject>("Wall", RenderTag::Wall));
        wall->SetLocalPosition(centre);
        wall->SetLocalRotation(degrees);
        wall->SetLocalScale({length * 4.0f, 1.0f});
        return wall;
    }

    SceneObject container;
    SceneObject* border;
};

// An open arena of width x height world units at node radius 0.5, walls from `scene`.
inline std::unique_ptr<ArenaMap> MakeArena(float width, float height, SceneObject* walls = nullptr,
                                           float nodeRadius = 0.5f) {
    auto map = std::make_unique<ArenaMap>(Vector2(width, height), nodeRadius, walls);
    map->Setup(std::nullopt);
    return map;
}

inline void ExpectWall(const Wall2D& wall, Vector2 from, Vector2 to) {
    EXPECT_NEAR(wall.From().x, from.x, 1e-4f);
    EXPECT_NEAR(wall.From().y, from.y, 1e-4f);
    EXPECT_NEAR(wall.To().x, to.x, 1e-4f);
    EXPECT_NEAR(wall.To().y, to.y, 1e-4f);
}

// A malformed file: its text and a fragment of the one error it must give.
struct BadFile {
    const char* what;
    std::string text;
    std::string message;
    friend void PrintTo(const BadFile& c, std::ostream* os) { *os << c.what; }
};

// `parse(text, origin)` raises a MapError that starts with the file's name and holds the
// expected fragment.
template <typename Parse>
void ExpectMapError(Parse parse, const BadFile& c, const std::string& origin) {
    try {
        parse(c.text, origin);
        ADD_FAILURE() << c.what << ": no error";
    } catch (const MapError& e) {
        std::string message = e.what();
        EXPECT_EQ(message.rfind(origin, 0), 0u) << message;
        EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
    }
}

inline std::string CaseName(const ::testing::TestParamInfo<BadFile>& param) {
    std::string name = param.param.what;
    for (char& ch : name)
        ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

}  // namespace tanks::test
