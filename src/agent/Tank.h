#pragma once
// The tank: every tank of a match, computer-driven or possessed by the player.
//
// A tank is a moving entity (position, heading = the turret's facing, bounded turn)
// with a scene subtree made from a tank template (see BotFactory), health, attack,
// defence, level, kills and deaths, and the thinking components it owns: locomotion,
// path planner, sensory memory, targeting, weapon system and brain. The world calls
// one of its three per-frame updates; projectiles and triggers talk to it through
// telegrams (HandleMessage).
//
// Scene parts looked up by name in the template copy (see BotFactory):
//   "View"    the visible model root; "Body" (hull mount) and "Turret" (turret mount,
//             the heading transform) below it; "Shot" (muzzle) and "Weapon" (weapon mount)
//             below the turret
//   "Hit"     the hit marker; "Aim" the aim indicator with one child per weapon kind
//   "Label"   the floating name and health bar (BotInfo)
// Units: positions in world units, FOVAngle and turn rate in radians, BodyRotZ in degrees.
#include <memory>
#include <string>
#include <vector>

#include "entity/MovingEntity.h"
#include "platform/Tween.h"
#include "platform/Vector2.h"
#include "vocabulary/Config.h"

namespace tanks {

class SceneObject;
class AudioSource;
class AudioListener;
class WeaponSystem;
class PathPlanner;
class Movement;
class GoalThink;
class SensoryMemory;
class TargetingSystem;
class BotInfo;
class Regulator;
class ShakeManager;
struct PlayerCommand;
struct BattleContext;
class Battlefield;
struct Telegram;

class Tank;
// The tanks a tank fights in a two-team match: the other team, one set shared by a whole
// team and owned by the world. A tank without a set (free-for-all) fights every other tank.
using TankSet = std::vector<Tank*>;

class Tank : public MovingEntity {
public:
    enum class Status { Alive = 0, Dead = 1 };

    // `root` is this tank's copy of a tank template, already placed in the scene; the tank
    // uses it (the scene owns it).
    explicit Tank(SceneObject& root);
    ~Tank() override;
    Tank(const Tank&) = delete;
    Tank& operator=(const Tank&) = delete;

    // ---- Life cycle ----------------------------------------------------------------------
    // Once per tank: stats, aim noise, sound, and the thinking components.
    // `battle` holds the services of the battle and outlives the tank.
    void Init(BattleContext& battle, Vector2 pos, bool isPossessed, ItemType wpType,
              tanks::Team pSide, GameDifficulty difficulty, const TankSet* enemyBots);
    // Between matches: back in place, alive, full health; kills, level and stats are kept.
    void Reset(Vector2 pos);
    // Back to level 1 and the base stats, no kills and deaths (health is not touched).
    void ResetBattleStat();

    void SetName(const std::string& value);
    void SetTrack(bool value);
    void SetVisibility(bool value);
    // Mounts a hull model and a turret model (the tank's scene takes them over).
    void SetViewPart(std::unique_ptr<SceneObject> bodyView, std::unique_ptr<SceneObject> towerView);
    void InitShake();
    void Shake(bool isMoving, float deltaTime);
    void RandomizeHeading();
    // Puts the idle (volume 0.25) or driving (0.5) engine loop on the movement source.
    void UpdateSound(bool idle);

    // Damage by a counted hit: at least 1 health per hit; may kill the tank. `kind` is the
    // weapon kind of the projectile (0 when unknown), told to the battle's observer.
    void ReceiveDmg(float value, Tank* attacker, ItemType kind = ItemType{});
    // Health item: never above MaxHealth.
    void IncreaseHealth(float value);
    // Level-up check after a credited kill (only with levels on).
    void CheckLv();

    bool IsAlive() const { return status == Status::Alive; }
    bool IsDead() const { return status == Status::Dead; }
    void SetAlive() { status = Status::Alive; }
    // A big explosion at the tank, then the status becomes Dead.
    void SetDead();

    bool HandleMessage(const Telegram& msg) override;

    // ---- Per-frame updates (each does nothing while the tank is dead) ---------------------
    // A computer tank.
    void UpdateGame(float deltaTime) override;
    // The possessed tank under the Detail control scheme (ShootDirection is a world point).
    void UpdateGame(float deltaTime, const PlayerCommand& input);
    // The possessed tank under the Instruction control scheme (ShootDirection is a stick).
    void UpdateGameWithSticks(float deltaTime, const PlayerCommand& input);

    // Drives the tank directly, each axis tested separately so it slides along walls.
    void SetNewPosition(Vector2 moveDir, float deltaTime);
    // Turns the hull to bodyRotZ degrees about z.
    void RotateBody(float bodyRotZ);
    // The nearest sensed, living enemy within FOVDist + BRadius in line of sight, or null.
    Tank* FindNearestEnemy() const;
    // Shows sensed opponents and hides the others (the possessed tank with the FOV option).
    void UpdateVisualizationForSensibleEnemies();
    void CheckHitPersistent(float deltaTime);
    bool IsReadyForTriggerUpdate() const;
    // Mounts a weapon model: child of the view, at the weapon mount's world pose.
    void SetWpTransform(SceneObject& wp);

    // ---- Spatial queries ------------------------------------------------------------------
    bool HasLOSto(Vector2 pos) const;
    bool CanWalkTo(Vector2 pos) const;
    bool CanWalkBetween(Vector2 from, Vector2 to) const;
    bool CanStepLeft(Vector2& posOfStep) const;
    bool CanStepRight(Vector2& posOfStep) const;
    // Seconds at the current maximum speed.
    float CalculateTimeToReachPosition(Vector2 pos) const;
    bool IsAtPosition(Vector2 pos) const;    // within BRadius * 0.5 (strictly)
    bool IsNearPosition(Vector2 pos) const;  // within BRadius * 1.25 (strictly)

    // ---- Properties -----------------------------------------------------------------------
    Status GetStatus() const { return status; }
    bool IsTracked() const { return isTracked; }
    const std::string& Name() const { return name; }
    bool IsHit() const { return isHit; }
    float TimeHitPersistent() const { return timeHitPersistent; }
    // Null in a free-for-all match.
    const TankSet* Enemies() const { return enemies; }
    // True when `other` is an opponent of this tank: not this tank and, with an enemy
    // set, a member of it (alive or not).
    bool IsOpponent(const Tank* other) const;
    int Kill() const { return kill; }  // kills in the series
    int Dead() const { return dead; }  // deaths in the series
    bool IsPossessed() const { return isPossessed; }
    float FOVAngle() const { return fovAngle; }
    void SetFOVAngle(float radians) { fovAngle = radians; }
    float FOVDist() const { return fovDist; }
    void SetFOVDist(float dist) { fovDist = dist; }
    float BodyRotZ() const { return bodyRotZ; }
    tanks::Team Team() const { return team; }
    float Health() const { return health; }
    // Also redraws the floating health bar.
    void SetHealth(float value);
    float MaxHealth() const { return maxHealth; }
    void SetMaxHealth(float value) { maxHealth = value; }
    float Attack() const { return attack; }
    void SetAttack(float value) { attack = value; }
    float Defence() const { return defence; }
    void SetDefence(float value) { defence = value; }
    int Lv() const { return lv; }
    float BaseMaxHealth() const { return baseMaxHealth; }
    float BaseAttack() const { return baseAttack; }
    float BaseDefence() const { return baseDefence; }
    float BaseSpeed() const { return baseSpeed; }
    // The aim noise (radians) handed to the weapon system at Init.
    float AimNoise() const { return aimNoise; }
    // World position of the muzzle.
    Vector2 ShotPos() const;

    // The battle's services and its battlefield, present after Init.
    BattleContext& Context() const { return *context; }
    Battlefield& Field() const;

    // Components, present after Init.
    SensoryMemory& GetSensoryMemory() const { return *sensoryMemory; }
    TargetingSystem& GetTargetingSystem() const { return *targetingSystem; }
    WeaponSystem& GetWeaponSystem() const { return *weaponSystem; }
    PathPlanner& GetPathPlanner() const { return *pathPlanner; }
    Movement& GetMovement() const { return *movement; }
    GoalThink& GetBrain() const { return *brain; }
    ShakeManager& GetShake() const { return *shake; }
    BotInfo& GetBotInfo() const { return *botInfo; }
    const Regulator& SensoryRegulator() const { return *sensoryRegulator; }

    // Scene parts.
    SceneObject& Root() const { return root; }
    SceneObject* View() const { return view; }
    SceneObject* HitView() const { return hitView; }
    SceneObject* AimView() const { return aimView; }
    SceneObject* BodyTransform() const { return bodyTransform; }
    SceneObject* TurretTransform() const { return turretTransform; }
    SceneObject* ShotTransform() const { return shotTransform; }
    SceneObject* WpTransform() const { return wpTransform; }
    // The mesh nodes of the hull and turret models, whose rim amount flashes on a hit.
    const std::vector<SceneObject*>& Renderers() const { return renderers; }
    SceneObject* MainTower() const { return mainTower; }
    AudioSource* MovementSource() const { return movementSource.get(); }
    AudioSource* EffectSource() const { return effectSource.get(); }
    AudioListener& Listener() const { return *listener; }

private:
    void FindSceneParts();
    void ShowAimChild(ItemType wpType);
    static float AimNoiseFor(GameDifficulty difficulty, bool isPossessed);
    void ApplyLevelGains();
    void ShowStatGain(float value, const char* stat) const;
    void StartHitFlash();
    // The turret recoil of a shot.
    void Recoil();
    void HandleProjectileHit(const Telegram& msg);
    // The side step: BRadius * 2.5 along the side vector.
    Vector2 StepOffset() const;
    void UpdatePossessedSenses(float deltaTime);

    Status status = Status::Alive;
    BattleContext* context = nullptr;
    // Scene parts (owned by the scene tree).
    SceneObject& root;
    SceneObject* wpTransform = nullptr;
    SceneObject* bodyTransform = nullptr;
    SceneObject* turretTransform = nullptr;
    SceneObject* shotTransform = nullptr;
    SceneObject* view = nullptr;
    SceneObject* hitView = nullptr;
    SceneObject* aimView = nullptr;
    std::unique_ptr<BotInfo> botInfo;
    std::unique_ptr<ShakeManager> shake;
    std::unique_ptr<AudioListener> listener;
    std::unique_ptr<AudioSource> movementSource;
    std::unique_ptr<AudioSource> effectSource;

    bool isTracked = false;
    std::string name;
    bool isHit = false;
    float timeHitPersistent = 0.0f;
    const TankSet* enemies = nullptr;
    int kill = 0;
    int dead = 0;
    bool isPossessed = false;
    float fovAngle = Config::BotFOVAngle;
    float fovDist = Config::BotFOVDist;
    float bodyRotZ = 0.0f;
    tanks::Team team = tanks::Team::Blue;
    float health = 0.0f;
    float maxHealth = 0.0f;
    float attack = 0.0f;
    float defence = 0.0f;
    int lv = 1;
    float baseMaxHealth = 0.0f;
    float baseAttack = 0.0f;
    float baseDefence = 0.0f;
    float baseSpeed = 0.0f;
    float aimNoise = 0.0f;

    std::unique_ptr<SensoryMemory> sensoryMemory;
    std::unique_ptr<TargetingSystem> targetingSystem;
    std::unique_ptr<WeaponSystem> weaponSystem;
    std::unique_ptr<PathPlanner> pathPlanner;
    std::unique_ptr<Movement> movement;
    std::unique_ptr<GoalThink> brain;

    std::unique_ptr<Regulator> weaponSystemRegulator;
    std::unique_ptr<Regulator> targetingSystemRegulator;
    std::unique_ptr<Regulator> triggerRegulator;
    std::unique_ptr<Regulator> sensoryRegulator;

    bool isPrevMoving = false;
    std::vector<SceneObject*> renderers;
    // The running hit flash of each renderer (0: none).
    std::vector<TweenId> flashTweens;
    SceneObject* mainTower = nullptr;
};

}  // namespace tanks
