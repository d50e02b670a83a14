/*
 * MapInfoDifference works through node presence, node count, the nodes themselves, spawn counts,
 * four position lists and finally resource and file, and returns at the first mismatch. Sizes are
 * compared before elements, so indexing the second map stays in range. The SameBits overloads let
 * one lambda serve all the position lists.
 */
#pragma once
// Compares two read maps field by field, floats bit for bit: what differs first, or
// an empty text when they are the same. For the tests and fuzz targets that read one
// map file in two ways.
#include <cstring>
#include <string>

#include "space/map/MapInfo.h"

namespace tanks::test {

// Comparing bytes tells 0.0 from -0.0, which == calls equal, and accepts two NaNs of the same
// pattern, which == calls different.
inline bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

inline bool SameBits(Vector2 a, Vector2 b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y);
}

inline bool SameBits(Vector3 a, Vector3 b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

inline std::string MapInfoDifference(const MapInfo& a, const MapInfo& b) {
    auto points = [](const auto& x, const auto& y, const char* what) -> std::string {
        if (x.size() != y.size())
            return std::string(what) + ": " + std::to_string(x.size()) + " against " +
                   std::to_string(y.size());
        for (std::size_t i = 0; i < x.size(); ++i) {
            if (!SameBits(x[i], y[i]))
                return std::string(what) + " " + std::to_string(i) + " differs";
        }
        return {};
    };
    // Past this check a.nodes alone tells whether both maps have nodes, so b.nodes can be
    // dereferenced below.
    if (a.nodes.has_value() != b.nodes.has_value())
        return "one has nodes, the other none";
    if (a.nodes) {
        if (a.nodes->size() != b.nodes->size())
            return "nodes: " + std::to_string(a.nodes->size()) + " against " +
                   std::to_string(b.nodes->size());
        for (std::size_t i = 0; i < a.nodes->size(); ++i) {
            // The entries are dereferenced without a check, so none may be null; the nodes' fields
            // are compared, not their addresses.
            const Node& m = *(*a.nodes)[i];
            const Node& n = *(*b.nodes)[i];
            if (m.id != n.id || m.walkable != n.walkable ||
                !SameBits(m.worldPosition, n.worldPosition) || m.gridX != n.gridX ||
                m.gridY != n.gridY || m.cost != n.cost || m.type != n.type ||
                m.neighbors != n.neighbors)
                return "node " + std::to_string(i) + " differs";
        }
    }
    if (a.blueSpawnCount != b.blueSpawnCount || a.redSpawnCount != b.redSpawnCount)
        return "spawn counts differ";
    // All four texts are built before the loop starts, and the list order decides which difference
    // is reported. With 2 and 3 blue spawn positions the result is "blue spawn: 2 against 3".
    for (const std::string& d : {points(a.blueSpawnPos, b.blueSpawnPos, "blue spawn"),
                                 points(a.redSpawnPos, b.redSpawnPos, "red spawn"),
                                 points(a.healthSpawn, b.healthSpawn, "health item"),
                                 points(a.weaponSpawn, b.weaponSpawn, "weapon item")}) {
        if (!d.empty())
            return d;
    }
    if (a.resource != b.resource || a.file != b.file)
        return "resource or file differs";
    return {};
}

}  // namespace tanks::test
