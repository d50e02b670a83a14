#include "space/nav/PathPlanner.h"

#include <utility>

#include "entity/BaseGameEntity.h"
#include "entity/Dispatcher.h"
#include "entity/MessageType.h"
#include "arms/triggers/Trigger.h"
#include "space/geometry/Wall2D.h"
#include "space/map/ArenaMap.h"
#include "space/map/Node.h"
#include "space/map/WallTests.h"
#include "space/nav/PathManager.h"

namespace tanks {

PathPlanner::PathPlanner(BaseGameEntity& entity) : owner(entity) {}

PathPlanner::~PathPlanner() {
    if (PathManager* manager = PathManager::Instance()) {
        manager->Forget(this);
    }
}

void PathPlanner::RequestPathTo(Vector2 endPos) {
    result.store(Result::None);
    Vector2 from;
    {
        std::lock_guard<std::mutex> guard(lock);
        start = owner.Pos();
        end = endPos;
        radius = owner.BRadius();
        from = start;
    }
    if (PathManager* manager = PathManager::Instance()) {
        manager->Register(from, endPos, this);
    }
}

void PathPlanner::RequestPathTo(ItemType itemType) {
    result.store(Result::None);
    Vector2 from;
    {
        std::lock_guard<std::mutex> guard(lock);
        trigger = nullptr;
        start = owner.Pos();
        radius = owner.BRadius();
        from = start;
    }
    if (PathManager* manager = PathManager::Instance()) {
        manager->Register(from, itemType, this);
    }
}

void PathPlanner::UpdateGame() {
    switch (result.exchange(Result::None)) {
        case Result::Failed:
            Dispatcher::DispatchMsg(Dispatcher::SEND_MSG_IMMEDIATELY, -1, owner.ID(),
                                    MessageType::NoPathAvailable, nullptr);
            break;
        case Result::FoundPos:
            Dispatcher::DispatchMsg(Dispatcher::SEND_MSG_IMMEDIATELY, -1, owner.ID(),
                                    MessageType::PathReady, nullptr);
            break;
        case Result::FoundItem:
            Dispatcher::DispatchMsg(Dispatcher::SEND_MSG_IMMEDIATELY, -1, owner.ID(),
                                    MessageType::PathReady, GetTrigger());
            break;
        case Result::None:
            break;
    }
}

std::vector<Vector2> PathPlanner::GetPath() const {
    std::lock_guard<std::mutex> guard(lock);
    return path;
}

float PathPlanner::GetPathCost() const {
    std::lock_guard<std::mutex> guard(lock);
    if (path.size() < 2) {
        return NoPathCost;
    }
    float cost = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) {
        cost += Vector2::Distance(path[i - 1], path[i]);
    }
    return cost;
}

Trigger* PathPlanner::GetTrigger() const {
    std::lock_guard<std::mutex> guard(lock);
    return trigger;
}

void PathPlanner::SetWalls(const std::vector<Wall2D>* wallList) {
    walls = wallList;
}

const std::vector<Wall2D>& PathPlanner::Walls() const {
    static const std::vector<Wall2D> noWalls;
    if (walls != nullptr) {
        return *walls;
    }
    const ArenaMap* map = ArenaMap::Instance();
    return map != nullptr ? map->GetWalls() : noWalls;
}

std::vector<Vector2> PathPlanner::BuildPoints(const std::vector<Node*>& nodePath,
                                              bool withEnd) const {
    std::vector<Vector2> points;
    points.reserve(nodePath.size() + 2);
    std::lock_guard<std::mutex> guard(lock);
    points.push_back(start);
    for (const Node* node : nodePath) {
        points.push_back(node->worldPosition.XY());
    }
    if (withEnd) {
        points.push_back(end);
    }
    return points;
}

void PathPlanner::Publish(std::vector<Vector2>&& points, Result newResult) {
    {
        std::lock_guard<std::mutex> guard(lock);
        path = std::move(points);
    }
    result.store(newResult);
}

void PathPlanner::SetPosPath(const std::vector<Node*>* nodePath) {
    if (nodePath == nullptr || nodePath->size() <= 1) {
        Publish({}, Result::Failed);
        return;
    }
    std::vector<Vector2> points = BuildPoints(*nodePath, true);
    SmoothPathPrecise(points, SmoothingRadius(), Walls());
    Publish(std::move(points), Result::FoundPos);
}

void PathPlanner::SetItemPath(const std::vector<Node*>* nodePath, Trigger* foundTrigger) {
    if (nodePath == nullptr || nodePath->size() <= 1) {
        Publish({}, Result::Failed);
        return;
    }
    std::vector<Vector2> points = BuildPoints(*nodePath, false);
    SmoothPathPrecise(points, SmoothingRadius(), Walls());
    {
        std::lock_guard<std::mutex> guard(lock);
        trigger = foundTrigger;
    }
    Publish(std::move(points), Result::FoundItem);
}

float PathPlanner::SmoothingRadius() const {
    std::lock_guard<std::mutex> guard(lock);
    return radius;
}

void PathPlanner::SmoothPathPrecise(std::vector<Vector2>& points, float r,
                                    const std::vector<Wall2D>& wallList) {
    std::size_t i = 0;
    while (i + 2 < points.size()) {
        if (!WallTests::CheckWall(wallList, points[i], points[i + 2], r)) {
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            if (i >= 2) {
                --i;  // test the point before again against its new neighbour
            }
        } else {
            ++i;
        }
    }
}

void PathPlanner::SmoothPathQuick(std::vector<Vector2>& points,
                                  const std::vector<Wall2D>& wallList) {
    std::size_t i = 0;
    while (i + 2 < points.size()) {
        if (!WallTests::CheckWall(wallList, points[i], points[i + 2])) {
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        } else {
            ++i;
        }
    }
}

}  // namespace tanks
