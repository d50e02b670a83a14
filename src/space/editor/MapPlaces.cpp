/*
 * Gives one interface to the four separate lists of spawn points and items in a MapInfo. A
 * PlaceRef is just a kind and an index, checked by Exists against the current counts before a list
 * is read or changed. Nothing is cached, so a ref is only as good as the lists are unchanged:
 * removing an item renumbers those after it.
 */
#include "space/editor/MapPlaces.h"

namespace tanks {
namespace {

// Spawns go by their stored count, since the position lists can hold entries beyond it; items go
// by list size.
int Count(const MapInfo& info, PlaceKind kind) {
    switch (kind) {
        case PlaceKind::BlueSpawn:
            return info.blueSpawnCount;
        case PlaceKind::RedSpawn:
            return info.redSpawnCount;
        case PlaceKind::Health:
            return static_cast<int>(info.healthSpawn.size());
        case PlaceKind::Weapon:
            return static_cast<int>(info.weaponSpawn.size());
    }
    return 0;
}

std::size_t Slot(PlaceRef place) {
    return static_cast<std::size_t>(place.index);
}

}  // namespace

bool MapPlaces::Exists(const MapInfo& info, PlaceRef place) {
    return place.index >= 0 && place.index < Count(info, place.kind);
}

std::optional<PlaceRef> MapPlaces::At(const MapInfo& info, Vector2 p, float radius) {
    std::optional<PlaceRef> best;
    // Starting at the squared radius makes it the limit, and `<=` lets a place exactly on it
    // count. On a tie the later candidate wins: of two blue spawns on the same point, the one with
    // the higher index is returned.
    float bestDistance = radius * radius;
    for (PlaceKind kind :
         {PlaceKind::Health, PlaceKind::Weapon, PlaceKind::BlueSpawn, PlaceKind::RedSpawn}) {
        for (int i = 0; i < Count(info, kind); ++i) {
            const float d = Vector2::DistanceSq(Position(info, {kind, i}), p);
            if (d <= bestDistance) {
                bestDistance = d;
                best = PlaceRef{kind, i};
            }
        }
    }
    return best;
}

Vector2 MapPlaces::Position(const MapInfo& info, PlaceRef place) {
    // A missing place gives (0, 0), which looks the same as a real place there, so callers must
    // know that the ref exists.
    if (!Exists(info, place))
        return Vector2::Zero();
    switch (place.kind) {
        case PlaceKind::BlueSpawn:
            return info.blueSpawnPos[Slot(place)];
        case PlaceKind::RedSpawn:
            return info.redSpawnPos[Slot(place)];
        case PlaceKind::Health:
            return info.healthSpawn[Slot(place)];
        case PlaceKind::Weapon:
            return info.weaponSpawn[Slot(place)].XY();
    }
    return Vector2::Zero();
}

bool MapPlaces::Move(MapInfo& info, PlaceRef place, Vector2 to) {
    if (!Exists(info, place))
        return false;
    switch (place.kind) {
        case PlaceKind::BlueSpawn:
            info.blueSpawnPos[Slot(place)] = to;
            break;
        case PlaceKind::RedSpawn:
            info.redSpawnPos[Slot(place)] = to;
            break;
        case PlaceKind::Health:
            info.healthSpawn[Slot(place)] = to;
            break;
        case PlaceKind::Weapon: {
            Vector3& w = info.weaponSpawn[Slot(place)];
            // Keeps z, which holds the weapon's kind; only the position changes.
            w = Vector3(to.x, to.y, w.z);
            break;
        }
    }
    return true;
}

// Appends, so refs to existing items stay valid, and the new index is the size less one: 0 for the
// first item. A weapon's kind is stored as a float in z, where Kind reads it back.
std::optional<PlaceRef> MapPlaces::AddItem(MapInfo& info, ItemType kind, Vector2 p) {
    if (kind == ItemType::Health) {
        info.healthSpawn.push_back(p);
        return PlaceRef{PlaceKind::Health, static_cast<int>(info.healthSpawn.size()) - 1};
    }
    if (kind == ItemType::Shotgun || kind == ItemType::Rocket || kind == ItemType::RailGun) {
        info.weaponSpawn.emplace_back(p.x, p.y, static_cast<float>(static_cast<int>(kind)));
        return PlaceRef{PlaceKind::Weapon, static_cast<int>(info.weaponSpawn.size()) - 1};
    }
    return std::nullopt;
}

bool MapPlaces::RemoveItem(MapInfo& info, PlaceRef place) {
    if (!Exists(info, place))
        return false;
    if (place.kind == PlaceKind::Health) {
        // Later items move down one: after removing item 1 of three, the former item 2 is item 1,
        // and refs held to it must be renewed.
        info.healthSpawn.erase(info.healthSpawn.begin() + place.index);
        return true;
    }
    if (place.kind == PlaceKind::Weapon) {
        info.weaponSpawn.erase(info.weaponSpawn.begin() + place.index);
        return true;
    }
    return false;
}

ItemType MapPlaces::Kind(const MapInfo& info, PlaceRef place) {
    if (place.kind == PlaceKind::Weapon && Exists(info, place))
        return static_cast<ItemType>(static_cast<int>(info.weaponSpawn[Slot(place)].z));
    return ItemType::Health;
}

std::string MapPlaces::Name(const MapInfo& info, PlaceRef place) {
    const std::string n = std::to_string(place.index);
    switch (place.kind) {
        case PlaceKind::BlueSpawn:
            return "blue spawn " + n;
        case PlaceKind::RedSpawn:
            return "red spawn " + n;
        case PlaceKind::Health:
            return "health item " + n;
        case PlaceKind::Weapon:
            break;
    }
    // Reached for weapons only. A missing weapon makes Kind answer Health, which falls to the
    // default and gives a name like "weapon 7".
    switch (Kind(info, place)) {
        case ItemType::Shotgun:
            return "shotgun " + n;
        case ItemType::Rocket:
            return "rocket launcher " + n;
        case ItemType::RailGun:
            return "rail gun " + n;
        default:
            return "weapon " + n;
    }
}

// Sets only the counts and writes no positions, so both position lists must already have
// MaxPlayerPerTeam entries.
void MapPlaces::CompleteSpawns(MapInfo& info) {
    info.blueSpawnCount = Config::MaxPlayerPerTeam;
    info.redSpawnCount = Config::MaxPlayerPerTeam;
}

}  // namespace tanks
