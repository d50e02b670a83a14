#pragma once
// A battle reduced to what the path planners need: an arena drawn as text (one string
// per row, top row first, '#' unwalkable; cells of side 1 centred on the origin), bots
// that record the messages they receive, and the path manager.
#include <memory>
#include <string>
#include <vector>

#include "entity/BaseGameEntity.h"
#include "entity/Telegram.h"
#include "platform/SceneObject.h"
#include "space/map/ArenaMap.h"
#include "space/nav/PathManager.h"
#include "space/nav/PathPlanner.h"

namespace tanks::test {

// The scene object comes first so that it outlives the entity built on it.
struct BotBody {
    SceneObject object{"Bot"};
};

class RecordingBot : private BotBody, public BaseGameEntity {
public:
    explicit RecordingBot(Vector2 pos, float radius = 0.5f) : BaseGameEntity(object) {
        SetPos(pos);
        SetBRadius(radius);
        planner = std::make_unique<PathPlanner>(*this);
    }
    bool HandleMessage(const Telegram& msg) override {
        messages.push_back(msg);
        return true;
    }
    std::vector<Telegram> messages;
    std::unique_ptr<PathPlanner> planner;
};

class NavArena {
public:
    explicit NavArena(const std::vector<std::string>& rows)
        : width(static_cast<int>(rows.front().size())), height(static_cast<int>(rows.size())) {
        NodeArray nodes;
        for (int y = 0; y < height; ++y) {
            const std::string& row = rows[static_cast<std::size_t>(height - 1 - y)];
            for (int x = 0; x < width; ++x) {
                const bool open = row[static_cast<std::size_t>(x)] != '#';
                nodes.push_back(std::make_unique<Node>(x + y * width, open, Vector3(Centre(x, y)),
                                                       x, y, open ? Node::OpenCost : Node::WallCost,
                                                       NodeType::Normal));
            }
        }
        map = std::make_unique<ArenaMap>(
            Vector2(static_cast<float>(width), static_cast<float>(height)), 0.5f, nullptr);
        map->Setup(std::move(nodes));
    }
    // The centre of cell (x, y).
    Vector2 Centre(int x, int y) const {
        return {static_cast<float>(x) + 0.5f - static_cast<float>(width) * 0.5f,
                static_cast<float>(y) + 0.5f - static_cast<float>(height) * 0.5f};
    }
    Node* At(int x, int y) const { return map->GetNode(x, y); }
    void AddWall(Vector2 a, Vector2 b) { map->walls.emplace_back(a, b); }

    int width;
    int height;
    std::unique_ptr<ArenaMap> map;
};

}  // namespace tanks::test
