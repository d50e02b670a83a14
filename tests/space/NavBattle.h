#pragma once
// A battle reduced to what the path planners need: an arena drawn as text (one string
// per row, top row first, '#' unwalkable; cells of side 1 centred on the origin), bots
// that record what their planners report, and the path manager.
#include <memory>
#include <string>
#include <vector>

#include "space/map/ArenaMap.h"
#include "space/nav/PathManager.h"
#include "space/nav/PathOwner.h"
#include "space/nav/PathPlanner.h"

namespace tanks::test {

// One report of a planner to its tank.
struct PathReport {
    enum class Kind { Ready, NoPath };
    Kind kind = Kind::NoPath;
    ItemHandle item;  // for Ready: the item found, unset for a position search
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
    void AddWall(Vector2 a, Vector2 b) {
        std::vector<Wall2D> walls = map->GetWalls();
        walls.emplace_back(a, b);
        map->SetWalls(std::move(walls));
    }

    int width;
    int height;
    std::unique_ptr<ArenaMap> map;
};

// A tank standing on an arena with its planner, recording every report it receives.
class RecordingBot {
    class Owner;

public:
    RecordingBot(PathManager& paths, const NavArena& arena, Vector2 pos, float radius = 0.5f)
        : where(pos),
          size(radius),
          planner(std::make_unique<PathPlanner>(std::make_unique<Owner>(*this), &paths,
                                                arena.map.get())) {}
    Vector2 Pos() const { return where; }
    void SetPos(Vector2 pos) { where = pos; }

private:
    class Owner : public PathOwner {
    public:
        explicit Owner(RecordingBot& recorder) : bot(recorder) {}
        Vector2 Pos() const override { return bot.where; }
        float BRadius() const override { return bot.size; }
        void PathReady(ItemHandle item) override {
            bot.reports.push_back({PathReport::Kind::Ready, item});
        }
        void NoPath() override { bot.reports.push_back({PathReport::Kind::NoPath, {}}); }

    private:
        RecordingBot& bot;
    };

    Vector2 where;
    float size;

public:
    std::vector<PathReport> reports;
    std::unique_ptr<PathPlanner> planner;  // last: it reports into the members above
};

}  // namespace tanks::test
