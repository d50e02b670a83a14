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

#include "agent/BattleContext.h"
#include "agent/Battlefield.h"
#include "arms/ShotSink.h"
#include "core/GameSetup.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "vocabulary/Config.h"

namespace tanks {

class Tank;
class Projectile;
class EffectObject;
class TriggerSystem;
class WallIndex;
class MatchDisplay;
class BotFactory;
class TriggerFactory;
class PlayerControls;
class SceneObject;
class ArenaMap;
class PathManager;
class CameraShake;
struct MapInfo;

class World final : public Battlefield, public ShotSink {
public:
    // `context` holds the battle's services (pools, dispatcher, paths, statistics, the
    // displays' events); the world becomes its battlefield and shot sink. Both outlive it.
    // `tankFactory` makes the match's tanks (null: a match assembled by hand).
    World(GameSetup& setup, BattleContext& context, BotFactory* tankFactory = nullptr);
    ~World() override;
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
    void ControlCamera(float deltaTime, bool lerping);
    void UpdateTriggers(float deltaTime);

    // ---- Player control and camera ----------------------------------------------------------
    // The weapon kind selected by a weapon button or key (ignored while the player is dead).
    void SwitchUserWeapon(int idx);
    // The camera follows the next (+1) or previous (-1) living tank.
    void SwitchTargetCamera(int dir);

    // ---- Match results, next match and restart ----------------------------------------------
    // Called by a tank that has just died, with its killer.
    void TankDestroyed(Tank& bot, Tank* attacker) override;
    // Sets both alive counters for a new match.
    void FindMemberAlive();
    // Every tank reset in place for the next match of the series; levels carry over.
    void NextMatch();
    // The series starts again: scores cleared, every tank back to level 1.
    void Restart();
    int BlueTeamScore() const { return blueTeamScore; }
    int RedTeamScore() const { return matchesFinished - blueTeamScore; }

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
    void AddBolt(Tank& shooter, Vector2 target, float maxDist) override;
    void AddShotGunPellet(Tank& shooter, Vector2 target, float maxDist, bool effect) override;
    void AddRocket(Tank& shooter, Vector2 target, float maxDist) override;
    void AddRailGunSlug(Tank& shooter, Vector2 target, float maxDist) override;
    // An effect from its pool at pos into the effect list; the muzzle flash follows the
    // shooter (target is not used).
    void AddSmallExplosion(Vector3 pos) override;
    void AddBigExplosion(Vector3 pos) override;
    void AddFiredExplosion(Vector3 pos, Tank& shooter, Vector2 target) override;

    // ---- Items and gunshot notifications (WorldTriggers.cpp) --------------------------------
    // An item on the grid node under pos, registered with the trigger system: a health item
    // restoring `health`, or a weapon item of wpType (Shotgun, Rocket or RailGun).
    void AddHealthTrigger(float health, Vector2 pos);
    void AddWeaponTrigger(ItemType wpType, Vector2 pos);
    // A gunshot notification of source's shot from the pool, heard within range, registered.
    void AddSoundTrigger(Tank& source, float range) override;

    // ---- Settings read through --------------------------------------------------------------
    bool HasFOV() const { return setup.hasFOV; }
    bool HasExp() const { return setup.hasExp; }
    bool CanHitAlly() const { return setup.canHitAlly; }
    GameMode Mode() const { return setup.mode; }
    // Tanks alive on both sides.
    int EntityAlive() const { return redTeamAlive + blueTeamAlive; }

    // ---- The battlefield the tanks see -------------------------------------------------------
    const std::vector<Tank*>& Tanks() const override { return entities; }
    const WallIndex& Walls() const override;
    // Read from the settings at each call, so a change to them is seen at once.
    const MatchRules& Rules() const override;
    int TanksAlive() const override { return EntityAlive(); }
    BattleContext& Context() const { return context; }

    // ---- Lists ------------------------------------------------------------------------------
    // Every tank of the match, the player's team first in TwoSides.
    const std::vector<Tank*>& Entities() const { return entities; }
    // A match assembled by hand, without a map (tests and tools): these tanks, which the
    // caller keeps alive, and these walls (null for none).
    void UseTanksAndWalls(std::vector<Tank*> bots, const WallIndex* wallList) {
        entities = std::move(bots);
        walls = wallList;
    }
    // The same for the trigger system (tests and tools; the caller keeps it alive).
    void UseTriggerSystem(TriggerSystem* system) {
        triggerSystem = system;
        context.triggers = system;
    }
    TriggerSystem* GetTriggerSystem() const { return triggerSystem; }
    GameSetup& Setup() const { return setup; }
    Tank* UserEntity() const { return userEntity; }
    int CameraBotIdx() const { return cameraBotIdx; }

    // ---- What the displays, the series runner and tests read --------------------------------
    const GameSetup& Settings() const { return setup; }
    const std::vector<Tank*>& RedTeam() const { return redTeam; }    // TwoSides only
    const std::vector<Tank*>& BlueTeam() const { return blueTeam; }  // TwoSides only
    // Live projectiles and effects, lent by their pools.
    const std::vector<Projectile*>& Projectiles() const { return projectiles; }
    const std::vector<EffectObject*>& Effects() const { return effects; }
    // The camera object: it eases towards the followed tank (null before Awake).
    const SceneObject* Camera() const { return camera; }
    int MatchesFinished() const { return matchesFinished; }
    // The current match's result has been shown (its end is already decided).
    bool HasShownMatch() const { return hasShownMatch; }
    int RedTeamAlive() const { return redTeamAlive; }
    int BlueTeamAlive() const { return blueTeamAlive; }
    // The spawn points of the two teams and the items from the map file.
    const std::vector<Vector2>& HealthSpawns() const { return healthSpawn; }
    const std::vector<Vector3>& WeaponSpawns() const { return weaponSpawn; }

    // ---- Wiring, set by the battle scene before Awake ---------------------------------------
    // The in-match displays and the player's controls (null: none; a world without
    // controls leaves the possessed tank to stand still).
    void SetDisplay(MatchDisplay* value) { display = value; }
    void SetControls(PlayerControls* value) { controls = value; }
    // The arena of the scene, set up by Awake from the map file (null: a match assembled by
    // hand, without a map).
    void SetArena(ArenaMap* value) { arena = value; }
    // Makes the map's health and weapon items (null: a match without items).
    void SetItemFactory(TriggerFactory* value) { itemFactory = value; }
    // Shaken when the player's tank fires (may be null).
    void SetCameraShake(CameraShake* value) { screenShake = value; }
    // The player's tank is driven by a bot's mind (the simulator's battles without a
    // person): it is initialised as a computer tank and updated like one.
    void SetUserDrivenByBot(bool value) { userDrivenByBot = value; }
    bool UserDrivenByBot() const { return userDrivenByBot; }

    // ---- A match assembled by hand (tests and tools) -----------------------------------------
    struct MatchState {
        int redAlive = 0;
        int blueAlive = 0;
        int matchesFinished = 0;
        bool resultShown = false;  // true: no death can end this match
    };
    void SetMatchState(const MatchState& state);
    // The tank the player controls and the camera follows.
    void SetUserEntity(Tank* tank) { userEntity = tank; }
    // A projectile into the live list, as a weapon's shot puts it there.
    void Launch(Projectile& projectile) { projectiles.push_back(&projectile); }
    // Drops every live effect without returning it (the test keeps them).
    void ForgetEffects() { effects.clear(); }

    // Room made at set-up in the live lists, per tank of the match.
    static constexpr std::size_t ShotsInFlightPerTank = 16;
    static constexpr std::size_t EffectsPerTank = 16;
    // The camera is held this far below the followed tank on y (the view is tilted).
    static constexpr float CameraOffsetY = 8.0f;

private:
    // Counts a shot in the battle's figures and tells the observer of it.
    void RecordShot(const Tank& shooter, ItemType weapon, Vector2 target);
    // Creation steps.
    // The camera, unless given.
    void CreateSceneParts();
    void LoadEnvironment();
    void LoadMap();
    void BuildArena();
    void CreateTriggerSystem();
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
    void RefreshUserInfo();
    void InitPools();

    // Match results.
    void CheckMatchEnd();
    void EndMatch(bool win);
    void CheckSeriesEnd();
    void ResetTanksForMatch();
    void ReturnShotsAndEffects();

    BattleContext& context;
    BotFactory* factory;
    ArenaMap* arena = nullptr;
    TriggerFactory* itemFactory = nullptr;
    mutable MatchRules rules;
    GameSetup& setup;
    MatchDisplay* display = nullptr;
    PlayerControls* controls = nullptr;
    std::vector<Tank*> redTeam;   // TwoSides only
    std::vector<Tank*> blueTeam;  // TwoSides only
    SceneObject* camera = nullptr;
    CameraShake* screenShake = nullptr;  // shaken when the player's tank fires (may be null)
    int matchesFinished = 0;             // matches finished in this series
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
    bool userDrivenByBot = false;

    std::vector<Tank*> entities;
    const WallIndex* walls = nullptr;
    TriggerSystem* triggerSystem = nullptr;

    // What the world owns: the tanks (created once per scene load), the enemy sets of the
    // two teams, the trigger system, the map file's contents, and the scene parts it made.
    std::vector<std::unique_ptr<Tank>> tanks;
    std::vector<Tank*> blueTeamEnemies;  // the red team, as the blue tanks' enemy set
    std::vector<Tank*> redTeamEnemies;   // the blue team, as the red tanks' enemy set
    std::unique_ptr<TriggerSystem> ownedTriggerSystem;
    std::unique_ptr<MapInfo> mapInfo;
    std::unique_ptr<SceneObject> ownedCamera;
};

}  // namespace tanks
