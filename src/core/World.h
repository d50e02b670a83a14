#pragma once
// The battle: the one component of a battle scene that owns the match.
//
// Life cycle, driven by whoever loads the battle scene (the game or the simulator):
//   World world(setup);   // the scene is created: Instance() is this world
//   world.Awake();        // creation steps, before any other scene object starts
//   world.Start();        // builds the match
//   world.Update(dt);     // once per frame with the frame's scaled seconds
//   ...                   // destroying the world (the scene unloads) clears Instance()
//
// Each frame drives, in this fixed order: projectiles, effects, every computer tank,
// the player's tank, the camera, the field-of-view display, the triggers, and the
// kill/death panel key.
//
// Index of this file: life cycle; per-frame steps; match set-up steps; settings read
// through; fields.
#include <memory>
#include <vector>

#include "core/Config.h"
#include "core/GameSetup.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace tanks {

class Tank;
class Projectile;
class EffectObject;
class TriggerSystem;
class Wall2D;
class VisionField;
class UserInput;
class IngameMenu;
class SceneObject;
class ArenaMap;
class PathManager;
class CameraShake;
struct MapInfo;

class World {
public:
    // The world of the loaded battle scene, or null when no battle is loaded.
    static World* Instance();

    explicit World(GameSetup& setup = GameSetup::Shared());
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // ---- Life cycle ------------------------------------------------------------------------
    // Creation of the battle scene: time scale 1 and 60 frames per second, the scenery,
    // the map file, the grid and walls, the trigger system, the player's controls.
    void Awake();
    // Start of the scene: Init(), then the kill/death panel's rows.
    void Start();
    // One frame of `deltaTime` scaled seconds (0 while paused).
    void Update(float deltaTime);

    // Builds the match (called once, from Start).
    void Init();

    // ---- Per-frame steps, in the order Update runs them ------------------------------------
    void UpdateProjectiles(float deltaTime);
    void UpdateEffect(float deltaTime);
    // Every computer tank's update, in Entities order.
    void UpdateBots(float deltaTime);
    // Updates the controls and drives the player's tank from them.
    void ControlUserPlayer(float deltaTime);
    // Moves the camera over the followed tank, at once or eased by deltaTime * 5.
    void ControllCamera(float deltaTime, bool lerping);
    // The field-of-view display (only with the field-of-view option).
    void UpdateVision();
    void UpdateTriggers(float deltaTime);
    // Shows the kill/death panel when the space key went down this frame.
    void CheckKillDeathKey();

    // ---- Player control and camera ----------------------------------------------------------
    // The weapon kind selected by a weapon button or key (ignored while the player is dead).
    void SwitchUserWeapon(int idx);
    // The camera follows the next (+1) or previous (-1) living tank.
    void SwithTargetCamera(int dir);

    // ---- Match results, next match and restart ----------------------------------------------
    // Called by a tank that has just died, with its killer.
    void PlayerDead(Tank& bot, Tank* attacker);
    // Sets both alive counters for a new match.
    void FindMemberAlive();
    // Every tank reset in place for the next match of the series; levels carry over.
    void NextMatch();
    // The series starts again: scores cleared, every tank back to level 1.
    void Restart();
    int BlueTeamScore() const { return blueTeamScore; }
    int RedTeamScore() const { return matchSF - blueTeamScore; }

    // ---- Match set-up steps -----------------------------------------------------------------
    // The starting weapon for one tank: the chosen one, or Blaster or Shotgun at random.
    ItemType GetWpType() const;
    void InitializeBlueTeam();
    void InitializeRedTeam();
    // Shuffles the bot names and names every tank; the player's tank takes the user name.
    void SetNameForBots();
    // cameraBotIdx = the index of userEntity in Entities (unchanged when it is absent).
    void FindCameraBotIndex();

    // ---- Shots and effects (WorldArms.cpp) ----------------------------------------------------
    // A projectile from its pool into the projectile list, aimed at target with the
    // weapon's range, and the muzzle flash; bolts and (with effect) the first pellet of a
    // shell also shake the camera when the player's tank fires.
    void AddBolt(Tank& shooter, Vector2 target, float maxDist);
    void AddShotGunPallet(Tank& shooter, Vector2 target, float maxDist, bool effect);
    void AddRocket(Tank& shooter, Vector2 target, float maxDist);
    void AddRailGunSlug(Tank& shooter, Vector2 target, float maxDist);
    // An effect from its pool at pos into the effect list; the muzzle flash follows the
    // shooter (target is not used).
    void AddSmallExplosion(Vector3 pos);
    void AddBigExplosion(Vector3 pos);
    void AddFiredExplosion(Vector3 pos, Tank& shooter, Vector2 target);

    // ---- Items and gunshot notifications (WorldTriggers.cpp) --------------------------------
    // An item on the grid node under pos, registered with the trigger system: a health item
    // restoring `health`, or a weapon item of wpType (Shotgun, Rocket or RailGun).
    void AddHealthTrigger(float health, Vector2 pos);
    void AddWeaponTrigger(ItemType wpType, Vector2 pos);
    // A gunshot notification of source's shot from the pool, heard within range, registered.
    void AddSoundTrigger(Tank& source, float range);

    // ---- Settings read through --------------------------------------------------------------
    bool HasFOV() const { return setup.hasFOV; }
    bool HasExp() const { return setup.hasExp; }
    bool CanHitAlly() const { return setup.canHitAlly; }
    GameMode Mode() const { return setup.mode; }
    // Tanks alive on both sides.
    int EntityAlive() const { return redTeamAlive + blueTeamAlive; }

    // ---- Lists ------------------------------------------------------------------------------
    // Every tank of the match, the player's team first in TwoSides.
    const std::vector<Tank*>& Entities() const { return entities; }
    // The map's wall segments; null until the arena is built at creation.
    const std::vector<Wall2D>* Walls() const { return walls; }
    // A match assembled by hand, without a map (tests and tools): these tanks, which the
    // caller keeps alive, and these walls (null for none).
    void UseTanksAndWalls(std::vector<Tank*> bots, const std::vector<Wall2D>* wallList) {
        entities = std::move(bots);
        walls = wallList;
    }
    // The same for the trigger system (tests and tools; the caller keeps it alive).
    void UseTriggerSystem(TriggerSystem* system) { triggerSystem = system; }
    // Wall tests over Walls(), all false while there are none (WorldWalls.cpp).
    // True when segment AB crosses a wall: line of sight and hearing.
    bool CheckWall(Vector2 A, Vector2 B) const;
    // True when a circle of radius boundingRadius moved from A to B would touch a wall.
    bool IsPathObstructed(Vector2 A, Vector2 B, float boundingRadius) const;
    // True when AB crosses the band of half-width boundingRadius around any wall.
    bool CheckWall(Vector2 A, Vector2 B, float boundingRadius) const;
    TriggerSystem* GetTriggerSystem() const { return triggerSystem; }
    GameSetup& Setup() const { return setup; }
    Tank* UserEntity() const { return userEntity; }
    int CameraBotIdx() const { return cameraBotIdx; }

    // ---- Fields ----------------------------------------------------------------------------
    GameSetup& setup;
    VisionField* vision = nullptr;
    UserInput* input = nullptr;
    IngameMenu* menu = nullptr;
    std::vector<Tank*> redTeam;   // TwoSides only
    std::vector<Tank*> blueTeam;  // TwoSides only
    SceneObject* camera = nullptr;
    CameraShake* screenShake = nullptr;  // shaken when the player's tank fires (may be null)
    int matchSF = 0;                     // matches finished in this series
    int blueTeamScore = 0;               // matches won by the blue side
    bool hasShownMatch = false;
    Tank* userEntity = nullptr;
    int cameraBotIdx = 0;
    std::vector<Projectile*> projectiles;  // live projectiles, lent by their pools
    std::vector<EffectObject*> effects;    // live effects, lent by their pools
    int redTeamAlive = 0;
    int blueTeamAlive = 0;
    std::vector<Vector2> redTeamSpawnPos;
    std::vector<Vector2> blueTeamSpawnPos;
    std::vector<Vector2> healthSpawn;
    std::vector<Vector3> weaponSpawn;  // x, y: position; z: the ItemType placed there
    // The player's tank is driven by a bot's mind (the simulator's battles without a
    // person): it is initialised as a computer tank and updated like one. Set before Start.
    bool userDrivenByBot = false;
    // The camera is held this far below the followed tank on y (the view is tilted).
    static constexpr float CameraOffsetY = 8.0f;

private:
    // Creation steps.
    // The camera, the controls, the menu and the field-of-view display, unless given.
    void CreateSceneParts();
    static std::unique_ptr<SceneObject> MakeWeaponButtonList();
    void LoadEnvironment();
    void LoadMap();
    void BuildArena();
    void CreateTriggerSystem();
    void WireControls();
    // Init steps.
    void CreateTwoSidesTeams();
    void CreateSurvivalTanks();
    void InitializeTeam(const std::vector<Tank*>& team, Team side, std::vector<Tank*>& enemySet,
                        const std::vector<Tank*>& otherTeam);
    bool IsPossessedTank(const Tank* bot) const;
    Tank* Keep(std::unique_ptr<Tank> bot);
    Vector2 RandomWalkablePosition() const;
    void CreateTriggers();
    void TrackUserEntity();
    void InitVision();
    void RefreshUserInfo();
    void InitPools();
    void InitKillDeathPanel();
    void ShowKillDeathPanel();

    // Match results.
    void CheckMatchEnd();
    void EndMatch(bool win);
    void CheckSeriesEnd();
    void ResetTanksForMatch();
    void ReturnShotsAndEffects();

    std::vector<Tank*> entities;
    const std::vector<Wall2D>* walls = nullptr;
    TriggerSystem* triggerSystem = nullptr;

    // What the world owns: the tanks (created once per scene load), the enemy sets of the
    // two teams, the trigger system, the map file's contents, and the scene parts it made.
    std::vector<std::unique_ptr<Tank>> tanks;
    std::vector<Tank*> blueTeamEnemies;  // the red team, as the blue tanks' enemy set
    std::vector<Tank*> redTeamEnemies;   // the blue team, as the red tanks' enemy set
    std::unique_ptr<TriggerSystem> ownedTriggerSystem;
    std::unique_ptr<MapInfo> mapInfo;
    std::unique_ptr<SceneObject> ownedCamera;
    std::unique_ptr<SceneObject> ownedWeaponButtons;
    std::unique_ptr<UserInput> ownedInput;
    std::unique_ptr<IngameMenu> ownedMenu;
    std::unique_ptr<VisionField> ownedVision;
};

}  // namespace tanks
