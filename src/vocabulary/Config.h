#pragma once
// The shared vocabulary of the game: the enumerations of modes, difficulties, teams,
// item kinds, starting weapons and control schemes, and `Config`, the static table of
// tuning constants.
//
// The numeric values of the enumerations are stored in the preferences and compared
// numerically, so they never change.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Color.h"

namespace tanks {

// Survival: every tank fights every other. TwoSides: red team against blue team.
enum class GameMode : std::int32_t { Survival = 0, TwoSides = 1 };

// Sets the aim noise of bots and of the player's assisted aim.
enum class GameDifficulty : std::int32_t { Easy = 0, Normal = 1, Hard = 2 };

enum class Team : std::int32_t { Blue = 0, Red = 1 };

// No member is 0. The first four are also the weapon kinds (Rocket is the rocket
// launcher); Health is the health item.
enum class ItemType : std::int32_t {
    Blaster = 1,
    Shotgun = 2,
    Rocket = 3,
    RailGun = 4,
    Health = 5
};

// The starting weapon picked in the setup screen. A non-zero value is used as the
// ItemType of the same number; Random means Blaster or Shotgun drawn per tank.
enum class WpType : std::int32_t { Random = 0, Blaster = 1, Shotgun = 2 };

// The player's control scheme.
enum class ControlType : std::int32_t { Detail = 0, Instruction = 1 };

// The ItemType of the same number as a non-Random starting weapon.
constexpr ItemType ToItemType(WpType wp) {
    return static_cast<ItemType>(static_cast<int>(wp));
}

// True for Blaster, Shotgun, Rocket and RailGun.
constexpr bool IsWeapon(ItemType type) {
    return type == ItemType::Blaster || type == ItemType::Shotgun || type == ItemType::Rocket ||
           type == ItemType::RailGun;
}

// The name of an item kind: "Blaster", "Shotgun", "Rocket", "RailGun" or "Health".
constexpr std::string_view ItemKindName(ItemType type) {
    switch (type) {
        case ItemType::Blaster:
            return "Blaster";
        case ItemType::Shotgun:
            return "Shotgun";
        case ItemType::Rocket:
            return "Rocket";
        case ItemType::RailGun:
            return "RailGun";
        case ItemType::Health:
            return "Health";
    }
    return "";
}

struct Config {
    // --- Weapons ---------------------------------------------------------------------
    static constexpr float BlasterFireRate = 2.0f;          // shots per second
    static constexpr float ShotGunFireRate = 1.0f;          // shots per second
    static constexpr float RocketLauncherFireRate = 0.75f;  // shots per second
    static constexpr float RailGunFireRate = 2.0f;          // shots per second

    // Rounds given with a weapon and most rounds a tank carries; -1 means unlimited.
    static constexpr int BlasterDefaultRound = -1;
    static constexpr int BlasterMaxRound = -1;
    static constexpr int ShotGunDefaultRound = 20;
    static constexpr int ShotGunMaxRound = 50;
    static constexpr int RocketLauncherDefaultRound = 9;
    static constexpr int RocketLauncherMaxRound = 50;
    static constexpr int RailGunDefaultRound = 20;
    static constexpr int RailGunMaxRound = 50;

    // Radius of the gunshot sound notification raised by a shot [Units: world units].
    static constexpr float BlasterSoundRange = 15.0f;
    static constexpr float ShotGunSoundRange = 25.0f;
    static constexpr float RocketLauncherSoundRange = 27.0f;
    static constexpr float RailGunSoundRange = 22.0f;
    static constexpr float SoundLifeTime = 2.5f;  // seconds a gunshot notification lives

    // --- Projectiles: travel distance, speed (units/s), collision radius, damage ---------
    static constexpr float BoltDist = 8.0f;
    static constexpr float BoltSpeed = 7.0f;
    static constexpr float BoltRadius = 0.2f;
    static constexpr int BoltDamage = 4;

    static constexpr float PelletDist = 6.0f;
    static constexpr float PelletSpeed = 12.0f;
    static constexpr float PelletRadius = 0.125f;
    static constexpr float PelletDamage = 1.5f;

    static constexpr float RocketDist = 5.0f;
    static constexpr float RocketSpeed = 5.0f;
    static constexpr float RocketRadius = 0.25f;
    static constexpr float RocketDamage = 3.0f;

    static constexpr float SlugDist = 9.0f;
    static constexpr float SlugSpeed = 4000.0f;
    static constexpr float SlugRadius = 0.2f;
    static constexpr float SlugDamage = 15.0f;

    // --- Items -------------------------------------------------------------------------
    static constexpr float ItemRadius = 0.5f;           // pick-up radius
    static constexpr float HealthRespawnDelay = 50.0f;  // base seconds before reappearing
    static constexpr float WeaponRespawnDelay = 75.0f;  // base seconds before reappearing
    static constexpr float HealthRestoreValue = 30.0f;  // health given by a health item

    // --- Tanks and their thinking ------------------------------------------------------
    static constexpr int BotMaxHealth = 100;
    static constexpr int BotAttack = 8;
    static constexpr int BotDefence = 4;
    static constexpr float BotMaxSpeed = 1.6f;  // world units per second
    static constexpr float BotRadius = 0.5f;
    static constexpr float BotMass = 1.0f;
    static constexpr float BotTurnRate = 0.1745329201221466f;  // radians per turn (10 degrees)
    static constexpr float BotFOVAngle = 6.2831854820251465f;  // radians (a full circle)
    static constexpr float BotFOVDist = 8.0f;
    static constexpr float BotReactionTime = 0.4f;    // seconds visible before the first shot
    static constexpr float BotAimPersistance = 1.0f;  // seconds of aiming after losing sight
    static constexpr float BotAimAccuracyNoise = 0.0872664600610733f;  // radians (5 degrees)
    static constexpr float BotMemorySpan = 5.0f;   // seconds a bot remembers an opponent
    static constexpr float UserMemorySpan = 0.4f;  // the same for the player's tank
    static constexpr float BotSensoryUpdateTime = 0.25f;
    static constexpr float BotTargetingUpdateTime = 0.5f;
    static constexpr float BotWeaponSystemUpdateTime = 0.5f;
    static constexpr float BotTriggerUpdateTime = 0.125f;
    static constexpr int AddedHealth = 3;       // max health (and health) gained at a level-up
    static constexpr int AddedAttack = 1;       // attack gained at a level-up
    static constexpr int AddedDefense = 1;      // defence gained at a level-up
    static constexpr float AddedSpeed = 0.03f;  // fraction of max speed gained at a level-up

    // --- Map, scenes, effects and interface ----------------------------------------------
    static constexpr int MaxMapNb = 8;  // map indices run 0 to 7
    static constexpr int MaxPlayerPerTeam = 6;
    static constexpr int MinPlayerPerTeam = 1;
    static constexpr int MapLightIdx = 3;     // the map played in the lit battle scene
    static constexpr int LightSceneIdx = 1;   // scene index of the lit battle scene
    static constexpr int NormalSceneIdx = 2;  // scene index of every other battle
    static constexpr int MinWanderRadius = 12;
    static constexpr float SmallExplosionTime = 1.0f;
    static constexpr float BigExplosionTime = 1.0f;
    static constexpr float FiredExplosionTime = 1.0f;
    static constexpr float FiredExplosionOffset = 0.4f;
    static constexpr float HitFlashTime = 0.1f;
    static constexpr float BtnAnimTime = 0.1f;
    static constexpr std::string_view InfiniteSymbol = "--";

    // Survival matches hold 2 to 12 tanks, the player included.
    static constexpr int MinTotalPlayer = 2;
    static constexpr int MaxTotalPlayer = 12;

    // --- Static tables -----------------------------------------------------------------
    static constexpr std::size_t BotNameCount = 14;
    // The names in their first order; BotNames starts out as a copy.
    static constexpr std::array<std::string_view, BotNameCount> InitialBotNames = {
        "Hayden", "Benjamin",    "Ryan",  "Jude",    "Spencer",  "Tom",     "Ben",
        "Max",    "Christopher", "Aidan", "Charles", "Nicholas", "William", "Kieran"};
    // InitialBotNames as strings.
    static std::array<std::string, BotNameCount> FirstBotNames() {
        std::array<std::string, BotNameCount> names;
        for (std::size_t i = 0; i < BotNameCount; ++i)
            names[i] = InitialBotNames[i];
        return names;
    }
    // Shuffled in place each time a battle starts, so only the first order is fixed.
    static inline std::array<std::string, BotNameCount> BotNames = FirstBotNames();
    // Puts BotNames back in their first order (a seeded run starts from the same order).
    static void ResetBotNames() { BotNames = FirstBotNames(); }

    // Every weapon kind, in the order the weapon system visits them; the random starting
    // weapon is drawn from the first two.
    static constexpr std::array<ItemType, 4> WeaponTypes = {ItemType::Blaster, ItemType::Shotgun,
                                                            ItemType::Rocket, ItemType::RailGun};

    static constexpr Color BlueColor = Color::FromBytes(126, 107, 255, 255);
    static constexpr Color RedColor = Color::FromBytes(255, 11, 28, 255);

    // The blue colour for Blue, the red colour for any other value.
    static constexpr Color GetColor(Team team) { return team == Team::Blue ? BlueColor : RedColor; }
};

}  // namespace tanks
