#pragma once
// The spawn points and items of a map as the editing tool moves, adds and removes them.
// Each team keeps its spawn points (six in a complete map); items of every kind (health,
// shotgun, rocket launcher, rail gun) may be added and removed.
#include <optional>
#include <string>

#include "platform/Vector2.h"
#include "space/map/MapInfo.h"
#include "vocabulary/Config.h"

namespace tanks {

enum class PlaceKind { BlueSpawn, RedSpawn, Health, Weapon };

// One spawn point or item of a MapInfo.
struct PlaceRef {
    PlaceKind kind = PlaceKind::BlueSpawn;
    int index = 0;

    bool operator==(const PlaceRef&) const = default;
};

class MapPlaces {
public:
    // The place nearest to `p` within `radius` [Units: world units], if any.
    static std::optional<PlaceRef> At(const MapInfo& info, Vector2 p, float radius);
    static Vector2 Position(const MapInfo& info, PlaceRef place);
    // False when `place` does not exist.
    static bool Move(MapInfo& info, PlaceRef place, Vector2 to);
    // A new item of `kind` (Health, Shotgun, Rocket or RailGun) at `p`; none for another kind.
    static std::optional<PlaceRef> AddItem(MapInfo& info, ItemType kind, Vector2 p);
    // Removes an item; spawn points are never removed. False when nothing was removed.
    static bool RemoveItem(MapInfo& info, PlaceRef place);
    // The item kind of an item place (Health for health items).
    static ItemType Kind(const MapInfo& info, PlaceRef place);
    // How a place is named to the map maker: "blue spawn 3", "rocket launcher 1".
    static std::string Name(const MapInfo& info, PlaceRef place);
    // Gives each team all six spawn points (the ones a file leaves out stay where the
    // game would put them, at (0, 0)).
    static void CompleteSpawns(MapInfo& info);

private:
    static bool Exists(const MapInfo& info, PlaceRef place);
};

}  // namespace tanks
