// Every shipped map loads and sets up into exactly the arena recorded below: the nodes as
// the file gives them (every field), the nodes after set-up (costs after the blur, the
// neighbours), the grid's size and random-node window, the walls, the spawn points, the
// items and the scene tree they stand in. A change to reading or set-up that alters any
// value shows here, part by part, before any battle is played.
//
// Each part is a 64-bit FNV-1a digest of the values' exact bits, recorded from the loader
// as it stood before the reading path was made faster. A change meant to alter a map
// (new content in data/) records the new line the failure prints.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "space/map/Arena.h"
#include "space/map/MapCheck.h"
#include "space/map/SaveLoad.h"

namespace tanks::test {
namespace {

class Digest {
public:
    void Add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            hash = (hash ^ ((v >> (8 * i)) & 0xffu)) * 1099511628211ull;
        }
    }
    void Add(int v) { Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(v))); }
    void Add(bool v) { Add(v ? 1 : 0); }
    void Add(float v) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        Add(static_cast<std::uint64_t>(bits));
    }
    void Add(Vector2 v) {
        Add(v.x);
        Add(v.y);
    }
    void Add(Vector3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    void Add(const std::string& s) {
        Add(static_cast<int>(s.size()));
        for (char c : s) {
            Add(static_cast<int>(static_cast<unsigned char>(c)));
        }
    }
    std::uint64_t Value() const { return hash; }

private:
    std::uint64_t hash = 14695981039346656037ull;
};

// Every field of each node slot, neighbours as node ids.
std::uint64_t NodesDigest(const NodeArray& nodes, bool withNeighbours) {
    Digest d;
    d.Add(static_cast<int>(nodes.size()));
    for (const auto& node : nodes) {
        d.Add(node != nullptr);
        if (!node) {
            continue;
        }
        d.Add(node->id);
        d.Add(node->walkable);
        d.Add(node->worldPosition);
        d.Add(node->gridX);
        d.Add(node->gridY);
        d.Add(node->cost);
        d.Add(static_cast<int>(node->type));
        if (withNeighbours) {
            d.Add(static_cast<int>(node->neighbors.size()));
            for (const Node* n : node->neighbors) {
                d.Add(n->id);
            }
        }
    }
    return d.Value();
}

void AddTree(Digest& d, const SceneObject& object) {
    d.Add(object.Name());
    d.Add(static_cast<int>(object.Tag()));
    d.Add(object.ActiveSelf());
    d.Add(object.LocalPosition());
    d.Add(object.LocalZ());
    d.Add(object.LocalRotation());
    d.Add(object.LocalScale());
    d.Add(object.LocalScaleZ());
    Color c = object.GetColor();
    d.Add(Vector2(c.r, c.g));
    d.Add(Vector2(c.b, c.a));
    d.Add(object.Rim());
    d.Add(object.Text());
    d.Add(object.Variant());
    d.Add(object.Value());
    d.Add(static_cast<int>(object.ChildCount()));
    for (const auto& child : object.Children()) {
        AddTree(d, *child);
    }
}

// One line per map: the digest of each part, in the order of `Parts`.
constexpr std::array<const char*, 8> Parts = {"file nodes", "set-up nodes", "grid",  "walls",
                                              "spawns",     "items",        "scene", "counts"};

std::array<std::uint64_t, Parts.size()> DigestMap(int index) {
    MapInfo file = SaveLoad::LoadMap(index);
    auto arena = Arena::Load(index);
    const ArenaMap& map = *arena->map;
    const MapInfo& info = arena->info;
    std::array<std::uint64_t, Parts.size()> parts{};

    parts[0] = NodesDigest(file.nodes.value(), false);
    parts[1] = NodesDigest(map.GetNodes(), true);

    Digest grid;
    grid.Add(map.gridWorldSize);
    grid.Add(map.nodeRadius);
    grid.Add(map.nodeDiameter);
    grid.Add(map.gridSizeX);
    grid.Add(map.gridSizeY);
    grid.Add(map.wanderDist);
    grid.Add(map.randomList.MaxLength());
    grid.Add(map.WalkableCount());
    parts[2] = grid.Value();

    Digest walls;
    walls.Add(static_cast<int>(map.GetWalls().size()));
    for (const Wall2D& w : map.GetWalls()) {
        walls.Add(w.From());
        walls.Add(w.To());
        walls.Add(w.Normal());
        walls.Add(w.Direction());
        walls.Add(w.Width());
    }
    parts[3] = walls.Value();

    Digest spawns;
    spawns.Add(info.blueSpawnCount);
    spawns.Add(info.redSpawnCount);
    for (const auto* team : {&info.blueSpawnPos, &info.redSpawnPos}) {
        spawns.Add(static_cast<int>(team->size()));
        for (Vector2 p : *team) {
            spawns.Add(p);
        }
    }
    parts[4] = spawns.Value();

    Digest items;
    items.Add(static_cast<int>(info.healthSpawn.size()));
    for (Vector2 p : info.healthSpawn) {
        items.Add(p);
    }
    items.Add(static_cast<int>(info.weaponSpawn.size()));
    for (Vector3 p : info.weaponSpawn) {
        items.Add(p);
    }
    parts[5] = items.Value();

    Digest scene;
    scene.Add(arena->scene->name);
    scene.Add(arena->scene->lit);
    scene.Add(arena->scene->gridWorldSize);
    scene.Add(arena->scene->nodeRadius);
    AddTree(scene, *arena->scene->root);
    parts[6] = scene.Value();

    // The sizes on their own, so that a failure says at a glance what grew or shrank.
    Digest counts;
    counts.Add(map.NodeCount());
    counts.Add(static_cast<int>(map.GetWalls().size()));
    counts.Add(static_cast<int>(info.healthSpawn.size()));
    counts.Add(static_cast<int>(info.weaponSpawn.size()));
    parts[7] = counts.Value();
    return parts;
}

std::string Hex(std::uint64_t v) {
    std::ostringstream out;
    out << "0x" << std::hex << std::setw(16) << std::setfill('0') << v << "ull";
    return out.str();
}

// Recorded from the shipped data before the reading path was made faster.
constexpr std::uint64_t Recorded[MapCheck::ShippedMaps][Parts.size()] = {
    {0x386d437bf1adde31ull, 0xe880ecbd5ff3f6dcull, 0xc20cc48c28729e4dull, 0xa3c2765c9c7422d7ull,
     0x02f84d9bfdc1eaf9ull, 0x73d80741c64587a1ull, 0x1908c7abaac9219dull, 0x8e09eecc47e58b45ull},
    {0xe23f2871d294bcafull, 0xe307c6cddc29f18full, 0x6460088bd25bdf55ull, 0x1cae076d1e4e5d8full,
     0x919dbaa02b2d5231ull, 0x64949b95a7cc8e81ull, 0x494f1b4b2cac2f34ull, 0xb9f51bdfbcc0bcffull},
    {0x6896395e84d784f4ull, 0x290483f7c23a9915ull, 0x1c23ca70c29c6383ull, 0xc6ed1d38a1fd126dull,
     0x6aa3b509e2690f45ull, 0x914e43e900050ac1ull, 0xed15cc3c3a69be13ull, 0x932ec5c1a55f47b0ull},
    {0x50f2a5e8831215e0ull, 0x52aeec389718dd0eull, 0x26d1dfb30bed8c17ull, 0x06c5a7637e9c94d1ull,
     0x92178c9ee5f88cf9ull, 0xe46e28fdbe5a4887ull, 0xa63a80da1909b70cull, 0xde4a9b99bff918bcull},
    {0x450bd53346498347ull, 0xcbff061389bb2cbbull, 0x4010485a31124a60ull, 0x58b8de401bf87a55ull,
     0x4a671314a7d6e425ull, 0xe32dcd490df8f9e1ull, 0x72c8f77ce4be2f1cull, 0xb9d3159c5e1e95c3ull},
    {0xe59e78d009809300ull, 0x4102ee72a403ac8aull, 0x3bfd6f20b2b1d899ull, 0x1822e2343c3ad4c1ull,
     0x2af0592c0dd62b15ull, 0x7f58994bc0ba7241ull, 0x4eee3b16b9d42872ull, 0x161ce87e3020f360ull},
    {0xe1b9ba6e967e77d7ull, 0xf42295d259081985ull, 0x61c00b62112f482eull, 0x475c6d148a33c521ull,
     0x50740af5169695c5ull, 0x87fe4f5b21b0f9e1ull, 0xf83a341af6dc3c34ull, 0xfeef400ebe963e2bull},
    {0xad25197ca938f096ull, 0x381dded689e8b162ull, 0xf4e8fd3a01c44d52ull, 0x852cbd954e20b797ull,
     0x018889968a5d7e81ull, 0x6b189ecefd6eece9ull, 0xf4a70e423ae28417ull, 0x85c5242d5e85a6eaull},
};

TEST(LoadedMaps, EveryShippedMapLoadsAndSetsUpExactlyAsRecorded) {
    LogCapture quiet;
    for (int index = 0; index < MapCheck::ShippedMaps; ++index) {
        std::array<std::uint64_t, Parts.size()> parts = DigestMap(index);
        std::string line = "{";
        bool same = true;
        for (std::size_t p = 0; p < Parts.size(); ++p) {
            line += (p == 0 ? "" : ", ") + Hex(parts[p]);
            EXPECT_EQ(parts[p], Recorded[index][p])
                << "map " << index << ": the " << Parts[p] << " differ";
            same = same && parts[p] == Recorded[index][p];
        }
        if (!same) {
            std::cout << "map " << index << " now: " << line << "},\n";
        }
    }
}

// The digest tells apart what the test must tell apart: one bit of one field of one node.
TEST(LoadedMaps, TheDigestSeesOneChangedNodeField) {
    LogCapture quiet;
    auto arena = Arena::Load(0);
    NodeArray& nodes = arena->map->nodes;
    std::uint64_t before = NodesDigest(nodes, true);
    Node& last = *nodes.back();
    last.worldPosition.x = std::nextafter(last.worldPosition.x, 1e9f);
    EXPECT_NE(NodesDigest(nodes, true), before);
    last.worldPosition.x = std::nextafter(last.worldPosition.x, -1e9f);
    EXPECT_EQ(NodesDigest(nodes, true), before);
    std::swap(nodes[0]->neighbors[0], nodes[0]->neighbors[1]);
    EXPECT_NE(NodesDigest(nodes, true), before);
}

}  // namespace
}  // namespace tanks::test
