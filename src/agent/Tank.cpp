/*
 * Joins a tank's scene nodes, stats, senses, weapons, goals and path search, and runs them frame
 * by frame. Construction only binds the scene parts; Init stores the battle context and creates
 * the subsystems, so it must come before updates, hits and Reset. A computer tank thinks for
 * itself in UpdateGame, while the possessed tank follows a PlayerCommand through one of two other
 * updates. Hits arrive as telegrams, pass through HandleMessage into ReceiveDmg, and a death is
 * answered with a telegram that changes the killer's count. A dead tank skips its updates until
 * Reset revives it.
 */
#include "agent/Tank.h"

#include <algorithm>
#include <array>
#include <limits>
#include <typeinfo>

#include "agent/BattleContext.h"
#include "agent/BattleObserver.h"
#include "agent/BattleStats.h"
#include "agent/Battlefield.h"
#include "agent/BotInfo.h"
#include "agent/PlayerCommand.h"
#include "agent/TankMovementOwner.h"
#include "arms/ShotSink.h"
#include "arms/projectiles/Projectile.h"
#include "arms/projectiles/Rocket.h"
#include "arms/sound/ShakeManager.h"
#include "arms/sound/SoundManager.h"
#include "arms/triggers/Trigger.h"
#include "arms/triggers/TriggerSystem.h"
#include "arms/weapons/WeaponSystem.h"
#include "brain/GoalThink.h"
#include "brain/SensoryMemory.h"
#include "brain/TargetingSystem.h"
#include "entity/Dispatcher.h"
#include "entity/Regulator.h"
#include "entity/Telegram.h"
#include "platform/Audio.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Tween.h"
#include "platform/Vector3.h"
#include "space/geometry/Helper.h"
#include "space/geometry/Wall2D.h"
#include "space/locomotion/Movement.h"
#include "space/map/WallIndex.h"
#include "space/nav/PathOwner.h"
#include "space/nav/PathPlanner.h"
#include "vocabulary/LvConfig.h"

namespace tanks {

namespace {

// Seconds of each half of the hit flash (rim up, then down).
constexpr float HitFlashHalfTime = 0.2f;
// Reaction time of the possessed tank's weapon system.
constexpr float UserReactionTime = 0.2f;
// The possessed tank fires at a point this far along its heading.
constexpr float AheadShotDist = 1.5f;
// An aim-stick release shorter than this is a tap: fire at the nearest enemy.
constexpr float TapLength = 0.15f;
constexpr float IdleVolume = 0.25f;
constexpr float DrivingVolume = 0.5f;
// Chances of the stat gains of a level-up.
constexpr float HealthGainChance = 0.7f;
constexpr float AttackGainChance = 0.3f;
constexpr float DefenceGainChance = 0.2f;
// Speed rises more often than this alone suggests: the other three draws all miss with a chance of
// 0.3 * 0.7 * 0.8 = 0.168, and then it rises regardless, which makes about 0.42 overall.
constexpr float SpeedGainChance = 0.3f;

// The tank as its path planner sees it. A finished search becomes the telegram the tank's
// goals wait for, delivered at once (inside PathPlanner::UpdateGame): PathReady with the
// found item's trigger for an item search, NoPathAvailable without a path. The item is
// looked up in the trigger system as the answer arrives; an item that is gone (its match
// has ended) is reported as a failed search.
class TankPathOwner : public PathOwner {
public:
    explicit TankPathOwner(Tank& ownerTank) : tank(ownerTank) {}

    Vector2 Pos() const override { return tank.Pos(); }
    float BRadius() const override { return tank.BRadius(); }
    void PathReady(ItemHandle item) override {
        // An unset handle means the search was not for an item, so there is nothing to look up and
        // the path alone is the answer.
        if (!item.IsSet()) {
            Tell(MessageType::PathReady, nullptr);
            return;
        }
        const TriggerSystem* triggers = tank.Context().triggers;
        // A battle without a trigger system is treated like an item that is gone.
        Trigger* found = triggers != nullptr ? triggers->Find(item) : nullptr;
        Tell(found != nullptr ? MessageType::PathReady : MessageType::NoPathAvailable, found);
    }
    void NoPath() override { Tell(MessageType::NoPathAvailable, nullptr); }

private:
    void Tell(MessageType type, BaseGameEntity* extraInfo) const {
        // Addressed to the tank itself, so the answer comes back through Tank::HandleMessage,
        // where the brain sees it first. The context must have a dispatcher.
        tank.Context().dispatcher->DispatchMsg(Dispatcher::SEND_MSG_IMMEDIATELY,
                                               Telegram::SystemSender, tank.ID(), type, extraInfo);
    }

    Tank& tank;
};

// The named part of a tank's scene; a template that lacks it gets an empty one under `parent`.
SceneObject* Require(SceneObject& root, SceneObject& parent, const char* name) {
    // The search covers the whole subtree, so a template may nest the part anywhere; `parent`
    // matters only when the part has to be made.
    if (SceneObject* part = root.FindDescendant(name)) {
        return part;
    }
    return parent.AddChild(std::make_unique<SceneObject>(name));
}

// Visits the tanks `self` might fight, in order: its enemy set, or every other tank.
template <class Visit>
void ForEachCandidate(const Tank& self, Visit&& visit) {
    // Dead tanks are visited as well, so a visitor that cares must filter them out.
    const TankSet& candidates = self.Enemies() != nullptr ? *self.Enemies() : self.Field().Tanks();
    for (Tank* candidate : candidates) {
        if (candidate != &self) {
            visit(*candidate);
        }
    }
}

}  // namespace

Tank::Tank(SceneObject& pRoot) : MovingEntity(pRoot), root(pRoot) {
    FindSceneParts();
}

Tank::~Tank() {
    // The context is still null if Init never ran, and then the source was never registered.
    if (context != nullptr && context->sounds != nullptr) {
        context->sounds->Unregister(*movementSource);
    }
    // Running flashes hold plain pointers to the meshes, so they are stopped here before the tank
    // goes.
    for (TweenId flash : flashTweens) {
        TweenManager::Main().Kill(flash);
    }
}

void Tank::FindSceneParts() {
    // The view and the turret are looked up before the parts that fall back to them as parents.
    view = Require(root, root, "View");
    bodyTransform = Require(root, *view, "Body");
    turretTransform = Require(root, *view, "Turret");
    shotTransform = Require(root, *turretTransform, "Shot");
    wpTransform = Require(root, *turretTransform, "Weapon");
    hitView = Require(root, root, "Hit");
    aimView = Require(root, root, "Aim");
    botInfo = std::make_unique<BotInfo>(*Require(root, root, "Label"));
    shake = std::make_unique<ShakeManager>();
    listener = std::make_unique<AudioListener>();
    movementSource = std::make_unique<AudioSource>();
    effectSource = std::make_unique<AudioSource>();
}

// ---- Life cycle ----------------------------------------------------------------------------

void Tank::Init(BattleContext& battle, Vector2 pos, bool possessed, ItemType wpType,
                tanks::Team pSide, GameDifficulty difficulty, const TankSet* enemyBots) {
    // Set first because later steps here, such as UpdateSound, read the context.
    context = &battle;
    MovingEntity::Init(pos, Config::BotRadius, Vector2::Zero(), Config::BotMaxSpeed,
                       Vector2::Zero(), Config::BotMass, Vector2::One(), Config::BotTurnRate,
                       turretTransform);
    bodyRotZ = bodyTransform->LocalRotation();
    aimView->SetActive(false);
    ShowAimChild(wpType);
    botInfo->Init(possessed);
    RandomizeHeading();
    // Each tank gets its own spread of up to 10 percent either way: a base of 0.1745 ends up
    // between about 0.157 and 0.192.
    aimNoise = AimNoiseFor(difficulty, possessed) * Random::Range(0.9f, 1.1f);

    listener->SetEnabled(possessed);
    if (context->sounds != nullptr) {
        context->sounds->Register(*movementSource);
    }
    // The possessed tank starts with the idle sound and a computer tank with the driving one.
    UpdateSound(possessed);

    // The maximum must be in place before SetHealth below, since the health bar's width is divided
    // by it.
    baseMaxHealth = maxHealth = static_cast<float>(Config::BotMaxHealth);
    fovAngle = Config::BotFOVAngle;
    fovDist = Config::BotFOVDist;
    team = pSide;
    SetHealth(static_cast<float>(Config::BotMaxHealth));
    isPossessed = possessed;
    enemies = enemyBots;
    baseAttack = attack = static_cast<float>(Config::BotAttack);
    baseDefence = defence = static_cast<float>(Config::BotDefence);
    lv = 1;
    // Read after MovingEntity::Init has set the top speed; ResetBattleStat returns to this value.
    baseSpeed = MaxSpeed();

    // Every Init replaces the subsystems with new ones, whereas Reset keeps the objects and resets
    // some of them.
    movement = std::make_unique<Movement>(std::make_unique<TankMovementOwner>(*this));
    sensoryMemory = std::make_unique<SensoryMemory>(
        *this, possessed ? Config::UserMemorySpan : Config::BotMemorySpan);
    targetingSystem = std::make_unique<TargetingSystem>(*this);
    weaponSystem = std::make_unique<WeaponSystem>(
        *this, wpType, possessed ? UserReactionTime : Config::BotReactionTime, aimNoise,
        Config::BotAimPersistance);
    brain = std::make_unique<GoalThink>(*this);
    pathPlanner = std::make_unique<PathPlanner>(std::make_unique<TankPathOwner>(*this),
                                                battle.paths, battle.map);

    sensoryRegulator = std::make_unique<Regulator>(Config::BotSensoryUpdateTime);
    targetingSystemRegulator = std::make_unique<Regulator>(Config::BotTargetingUpdateTime);
    weaponSystemRegulator = std::make_unique<Regulator>(Config::BotWeaponSystemUpdateTime);
    triggerRegulator = std::make_unique<Regulator>(Config::BotTriggerUpdateTime);
    // Needs the turret model, so SetViewPart has to run before Init for the recoil to move that
    // model.
    InitShake();
}

float Tank::AimNoiseFor(GameDifficulty difficulty, bool possessed) {
    // Bots aim better as the difficulty rises; the player's assisted aim gets worse.
    constexpr std::array<float, 3> botNoise = {0.30543261766433716f, 0.1745329201221466f,
                                               0.07853981107473373f};
    constexpr std::array<float, 3> userNoise = {0.06981316953897476f, 0.09599310904741287f,
                                                0.13089969754219055f};
    // The enum's integer value is the column. Column 2, for example, gives a bot about 0.079 and
    // the player about 0.131; a value outside 0 to 2 falls back to the configured noise.
    const int column = static_cast<int>(difficulty);
    if (column < 0 || column > 2) {
        return Config::BotAimAccuracyNoise;
    }
    return (possessed ? userNoise : botNoise)[static_cast<std::size_t>(column)];
}

void Tank::ShowAimChild(ItemType wpType) {
    // Matched by name; if the template has no child for this weapon kind, nothing is switched on.
    if (SceneObject* child = aimView->FindChild(std::string(ItemKindName(wpType)))) {
        child->SetActive(true);
    }
}

// Starts a new life at `pos` with levels, kills and deaths kept; ResetBattleStat is what clears
// those. Uses the subsystems without null checks, so Init must have run.
void Tank::Reset(Vector2 pos) {
    Deactivate();
    SetPos(pos);
    // Fills up to the current maximum, including any gains from levels.
    SetHealth(maxHealth);
    isHit = false;
    aimView->SetActive(false);
    // This also switches off the listener, so a followed tank has to be tracked again after a
    // reset.
    SetTrack(false);
    SetVisibility(true);
    hitView->SetActive(false);
    status = Status::Alive;
    targetingSystem->ClearTarget();
    weaponSystem->Reset();
    brain->Reset();
    movement->Reset();
    Activate();
    RandomizeHeading();
}

void Tank::ResetBattleStat() {
    kill = 0;
    dead = 0;
    // Current health is left alone. Reset fills it to maxHealth, so running this first makes the
    // next life start at the base maximum.
    maxHealth = baseMaxHealth;
    attack = baseAttack;
    defence = baseDefence;
    maxSpeed = baseSpeed;
    lv = 1;
}

void Tank::SetName(const std::string& value) {
    name = value;
    botInfo->UpdateName(value);
}

void Tank::SetTrack(bool value) {
    // The flag also decides whether this tank's health and stat changes are reported to the
    // displays.
    isTracked = value;
    // The game is heard from the followed tank.
    listener->SetEnabled(value);
}

void Tank::SetVisibility(bool value) {
    // Covers the models and the label only; the hit and aim markers are switched separately.
    view->SetActive(value);
    botInfo->SetActive(value);
}

void Tank::SetViewPart(std::unique_ptr<SceneObject> bodyView,
                       std::unique_ptr<SceneObject> towerView) {
    bodyView->SetLocalPosition(Vector2::Zero());
    bodyView->SetLocalRotation(0.0f);
    towerView->SetLocalPosition(Vector2::Zero());
    towerView->SetLocalRotation(0.0f);
    SceneObject* body = bodyTransform->AddChild(std::move(bodyView));
    SceneObject* tower = turretTransform->AddChild(std::move(towerView));
    // Only the meshes of the newest pair take part in the hit flash.
    renderers.clear();
    for (SceneObject* model : {body, tower}) {
        for (const auto& mesh : model->Children()) {
            renderers.push_back(mesh.get());
        }
    }
    mainTower = tower;
    // Makes room now, so the first hit need not allocate.
    flashTweens.reserve(renderers.size());
}

void Tank::InitShake() {
    // Without a turret model the recoil moves the turret mount itself.
    shake->Init(*view, mainTower != nullptr ? *mainTower : *turretTransform);
}

void Tank::Shake(bool isMoving, float deltaTime) {
    shake->Update(isMoving, deltaTime);
}

void Tank::Recoil() {
    shake->Shoot();
}

void Tank::RandomizeHeading() {
    // Draws again if the point gave no direction, because headings must be unit vectors. The
    // points fill a square, so diagonal headings are slightly more likely than straight ones.
    do {
        const float x = Random::Range(-1.0f, 1.0f);
        const float y = Random::Range(-1.0f, 1.0f);
        SetHeading(Vector2{x, y}.Normalized());
    } while (Heading() == Vector2::Zero());
}

void Tank::UpdateSound(bool idle) {
    const SoundManager* sounds = context != nullptr ? context->sounds : nullptr;
    movementSource->SetClip(sounds == nullptr ? nullptr
                            : idle            ? sounds->TankIdle()
                                              : sounds->TankDriving());
    movementSource->SetVolume(idle ? IdleVolume : DrivingVolume);
    movementSource->SetLoop(true);
    // Started last, once clip, volume and looping are set.
    movementSource->Play();
}

void Tank::SetHealth(float value) {
    // No clamping happens here: callers keep the value in range where it matters. Going through
    // this method is what keeps the bar in step with the health.
    health = value;
    botInfo->UpdateHp(health, maxHealth);
}

Vector2 Tank::ShotPos() const {
    return shotTransform->WorldPosition();
}

// ---- Damage, death and levels ---------------------------------------------------------------

void Tank::ReceiveDmg(float value, Tank* attacker, ItemType kind) {
    // Every counted hit costs at least 1 health, whatever the defence.
    const float loss = std::max(value - defence, 1.0f);
    // A damage of 10 against a defence of 3 costs 7; a damage of 2 against the same defence would
    // give -1 and is raised to 1.
    SetHealth(health - loss);
    if (BattleStats* stats = context->stats) {
        // The full loss is recorded even if less health was left: a tank with 5 health that loses
        // 7 counts as 7.
        stats->RecordHit(attacker, *this, loss);
    }
    if (BattleObserver* observer = context->observer) {
        observer->Hit(attacker, *this, kind, loss);
    }
    Battlefield& world = Field();
    // IsAlive keeps a tank from dying twice. While the battlefield reports no tanks alive nobody
    // can die, and health may then fall below 0.
    if (health <= 0.0f && IsAlive() && world.TanksAlive() > 0) {
        SetHealth(0.0f);
        // The status changes before TankDestroyed is called, so the referee already finds this
        // tank dead.
        SetDead();
        if (BattleObserver* observer = context->observer) {
            observer->Died(*this, attacker, kind);
        }
        if (isPossessed) {
            // The player no longer senses anything: show every tank again.
            for (Tank* bot : world.Tanks()) {
                bot->SetVisibility(true);
            }
        }
        // Runs before the reply to the shooter, so the killer is credited afterwards.
        world.TankDestroyed(*this, attacker);
    }
    isHit = true;
    hitView->SetActive(true);
    timeHitPersistent = Config::HitFlashTime;
    if (isTracked) {
        context->Events().HealthChanged(health);
    }
    StartHitFlash();
}

void Tank::SetDead() {
    // Only the explosion and the status belong here; the death count, deactivation and reply to
    // the shooter follow in HandleProjectileHit.
    context->shots->AddBigExplosion(Vector3(Pos(), 0.0f));
    status = Status::Dead;
}

void Tank::StartHitFlash() {
    TweenManager& tweens = TweenManager::Main();
    // Ids of running flashes are kept and new slots start at 0, for no animation.
    flashTweens.resize(renderers.size(), 0);
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        SceneObject* mesh = renderers[i];
        // A second hit within the 0.4 seconds of a flash restarts it; two animations left running
        // would both write the same rim.
        tweens.Kill(flashTweens[i]);
        mesh->SetRim(0.0f);
        const auto setRim = [mesh](float rim) { mesh->SetRim(rim); };
        flashTweens[i] = tweens.Add(Tween::Float(0.0f, 1.0f, HitFlashHalfTime, setRim)
                                        .AppendFloat(1.0f, 0.0f, HitFlashHalfTime, setRim));
    }
}

void Tank::IncreaseHealth(float value) {
    SetHealth(health + value);
    // Caps the sum: 95 health plus 20 with a maximum of 100 ends at 100.
    if (health > maxHealth) {
        SetHealth(maxHealth);
    }
    if (isTracked) {
        context->Events().HealthChanged(health);
    }
    const SoundManager* sounds = context->sounds;
    // The sound switch and the clip are checked separately, as the clip may be absent while sound
    // is on.
    if (sounds != nullptr && sounds->HasSound() && sounds->Health() != nullptr) {
        effectSource->PlayOneShot(*sounds->Health());
    }
}

void Tank::CheckLv() {
    const int level = LvConfig::GetLv(kill);
    // Levels never drop here, even when kills lost to YouKilledAlly would now give a lower one.
    if (lv >= level) {
        return;
    }
    lv = level;
    ApplyLevelGains();
}

void Tank::ApplyLevelGains() {
    // One set of gains however many levels were reached; four draws every time.
    bool raised = false;
    if (Random::Value() < HealthGainChance) {
        SetHealth(health + static_cast<float>(Config::AddedHealth));
        maxHealth += static_cast<float>(Config::AddedHealth);
        // SetHealth above drew the bar against the old maximum, so it is drawn again now that both
        // values have risen.
        botInfo->UpdateHp(health, maxHealth);
        ShowStatGain(static_cast<float>(Config::AddedHealth), "HP");
        raised = true;
    }
    if (Random::Value() < AttackGainChance) {
        attack += static_cast<float>(Config::AddedAttack);
        ShowStatGain(static_cast<float>(Config::AddedAttack), "Atk");
        raised = true;
    }
    if (Random::Value() < DefenceGainChance) {
        defence += static_cast<float>(Config::AddedDefense);
        ShowStatGain(static_cast<float>(Config::AddedDefense), "Def");
        raised = true;
    }
    // Every level-up raises at least one stat: the speed when nothing else rose.
    const float r = Random::Value();
    if (r < SpeedGainChance || !raised) {
        // The gain is a share of the current top speed, so repeated gains compound.
        const float gain = MaxSpeed() * Config::AddedSpeed;
        maxSpeed += gain;
        ShowStatGain(gain, "Mov");
    }
}

void Tank::ShowStatGain(float value, const char* stat) const {
    if (isTracked) {
        context->Events().StatGained(value, stat);
    }
}

// ---- Messages ------------------------------------------------------------------------------

bool Tank::HandleMessage(const Telegram& msg) {
    // Goals get each message first, and one they handle goes no further. Path answers are meant
    // for them; the brain is null until Init.
    if (brain != nullptr && brain->HandleMessage(msg)) {
        return true;
    }
    switch (msg.type) {
        case MessageType::ProjectileHit:
            HandleProjectileHit(msg);
            return true;
        case MessageType::YouKilledMe:
            // The kill counts even when the match gives no experience; only the level check
            // depends on that rule.
            ++kill;
            if (Field().Rules().hasExp) {
                CheckLv();
            }
            targetingSystem->ClearTarget();
            return true;
        case MessageType::YouKilledAlly:
            // The level is not checked again, so it stays as it was.
            --kill;
            return true;
        case MessageType::GunshotSound:
            sensoryMemory->UpdateWithSoundSource(dynamic_cast<Tank*>(msg.extraInfo));
            return true;
        default:
            return false;
    }
}

bool Tank::IsOpponent(const Tank* other) const {
    if (other == this || other == nullptr) {
        return false;
    }
    // Without an enemy set every other tank is an opponent.
    return enemies == nullptr ||
           std::find(enemies->begin(), enemies->end(), other) != enemies->end();
}

void Tank::HandleProjectileHit(const Telegram& msg) {
    // The message carries its projectile as a plain entity; anything else yields null and is
    // ignored.
    const auto* projectile = dynamic_cast<const Projectile*>(msg.extraInfo);
    if (projectile == nullptr) {
        return;
    }
    Tank* shooter = projectile->Shooter();
    const MatchRules& rules = Field().Rules();
    // A rocket (exactly that kind) hurts team-mates, and its shooter, even without
    // friendly fire.
    const bool counts = rules.canHitAlly || enemies == nullptr ||
                        std::find(enemies->begin(), enemies->end(), shooter) != enemies->end() ||
                        typeid(*projectile) == typeid(Rocket);
    if (counts) {
        if (BattleStats* stats = context->stats) {
            // Recorded ahead of ReceiveDmg, which may already report the death to the battlefield,
            // so the fatal weapon is known by then.
            stats->RecordHitWeapon(*this, projectile->Weapon());
        }
        ReceiveDmg(projectile->Damage(), shooter, projectile->Weapon());
    }
    if (status == Status::Dead) {
        ++dead;
        Deactivate();
        const bool teamKill =
            shooter != nullptr && shooter->Team() == team && rules.mode == GameMode::TwoSides;
        // The reply goes to the telegram's sender, which is therefore who gains or loses the kill.
        // A team-mate's death costs a kill only in TwoSides; in other modes it counts as an
        // ordinary one.
        context->dispatcher->DispatchMsg(
            Dispatcher::SEND_MSG_IMMEDIATELY, ID(), msg.sender,
            teamKill ? MessageType::YouKilledAlly : MessageType::YouKilledMe, nullptr);
    }
}

// ---- Per-frame updates ---------------------------------------------------------------------

void Tank::UpdateGame(float deltaTime) {
    if (IsDead()) {
        return;
    }
    // Finished searches send their telegrams from inside this call, so the goals know the result
    // before brain->Process runs in the same frame.
    pathPlanner->UpdateGame();
    movement->UpdateGame(deltaTime);
    sensoryRegulator->UpdateGame(deltaTime);
    targetingSystemRegulator->UpdateGame(deltaTime);
    weaponSystemRegulator->UpdateGame(deltaTime);
    triggerRegulator->UpdateGame(deltaTime);
    // Sight, targeting and weapon choice run at their own rates. When several fall due in one
    // frame, this order lets each work from the results just refreshed by the one before.
    if (sensoryRegulator->IsReady()) {
        sensoryMemory->UpdateVision();
    }
    if (targetingSystemRegulator->IsReady()) {
        targetingSystem->UpdateGame();
    }
    if (weaponSystemRegulator->IsReady()) {
        weaponSystem->SelectWeapon();
    }
    if (weaponSystem->TakeAimAndShoot()) {
        Recoil();
    }
    brain->Process();
    CheckHitPersistent(deltaTime);
    // A computer tank's turret always animates as moving.
    Shake(true, deltaTime);
}

// Only triggers and sight are advanced, as the player chooses targets and weapons.
void Tank::UpdatePossessedSenses(float deltaTime) {
    triggerRegulator->UpdateGame(deltaTime);
    sensoryRegulator->UpdateGame(deltaTime);
    if (sensoryRegulator->IsReady()) {
        sensoryMemory->UpdateVision();
    }
}

void Tank::UpdateGame(float deltaTime, const PlayerCommand& input) {
    if (IsDead()) {
        return;
    }
    // For keyboard and mouse shootDirection is a world point to face, unlike in
    // UpdateGameWithSticks, where it is a direction.
    RotateHeadingToFacePosition(input.shootDirection);
    if (input.shooting) {
        // The point lies on the heading, so the shot goes where the tank faces, however far away
        // the pointer is.
        weaponSystem->ShootAt(Pos() + Heading() * AheadShotDist);
    }
    if (input.moveDirection != Vector2::Zero()) {
        SetNewPosition(input.moveDirection, deltaTime);
    }
    UpdatePossessedSenses(deltaTime);
    if (Field().Rules().hasFOV) {
        UpdateVisualizationForSensibleEnemies();
    }
    CheckHitPersistent(deltaTime);
}

void Tank::UpdateGameWithSticks(float deltaTime, const PlayerCommand& input) {
    if (IsDead()) {
        return;
    }
    // The possessed tank can also follow a path, so path search and movement keep running here.
    pathPlanner->UpdateGame();
    movement->UpdateGame(deltaTime);
    UpdatePossessedSenses(deltaTime);
    const Vector2 shootDir = input.shootDirection;
    if (shootDir != Vector2::Zero()) {
        // Headings are unit vectors; the stick's deflection only tells taps from aims.
        SetHeading(shootDir.Normalized());
        aimView->SetActive(true);
    }
    const bool isMoving = input.moveDirection != Vector2::Zero();
    if (isMoving) {
        // Taking the stick resets the brain before the tank is moved, so a walk set up by its
        // goals does not compete with the player.
        brain->Reset();
        // Always full speed, whatever the stick's deflection.
        SetNewPosition(input.moveDirection.Normalized(), deltaTime);
    }
    if (input.shooting) {
        // A deflection of 0.1 on release is a tap and looks for a target, while 0.5 is an aimed
        // shot. A tap with no enemy found fires straight ahead.
        Tank* target = shootDir.Length() < TapLength ? FindNearestEnemy() : nullptr;
        bool fired = false;
        if (target != nullptr) {
            // Tanks may overlap (two can be placed on one node); the heading stays a unit
            // vector, so a target right on top of this tank leaves it as it was.
            const Vector2 toTarget = (target->Pos() - Pos()).Normalized();
            if (toTarget != Vector2::Zero()) {
                SetHeading(toTarget);
            }
            fired = weaponSystem->ShootAtWithNoise(target->Pos());
        } else {
            fired = weaponSystem->ShootAt(Pos() + Heading() * AheadShotDist);
        }
        if (fired) {
            Recoil();
        }
        // Releasing the shot ends aiming, whether or not the weapon fired.
        aimView->SetActive(false);
    }
    if (Field().Rules().hasFOV) {
        UpdateVisualizationForSensibleEnemies();
    }
    CheckHitPersistent(deltaTime);
    Shake(isMoving, deltaTime);
    // Acts only when the state changes, because UpdateSound calls Play and would do so every frame
    // otherwise.
    if (isPrevMoving && !isMoving) {
        UpdateSound(true);
    } else if (!isPrevMoving && isMoving) {
        UpdateSound(false);
    }
    isPrevMoving = isMoving;
}

void Tank::SetNewPosition(Vector2 moveDir, float deltaTime) {
    // (direction * speed) * time, in that order, so a seeded run repeats to the last bit.
    const Vector2 dx{moveDir.x * MaxSpeed() * deltaTime, 0.0f};
    const Vector2 dy{0.0f, moveDir.y * MaxSpeed() * deltaTime};
    const WallIndex& walls = Field().Walls();
    // Each axis is tested from the old position, so the tank slides along a wall.
    Vector2 delta;
    // With a wall to the right and a diagonal push, the sideways part is refused and the forward
    // part is kept.
    if (!walls.IntersectsCircle(Pos() + dx, BRadius())) {
        delta += dx;
    }
    if (!walls.IntersectsCircle(Pos() + dy, BRadius())) {
        delta += dy;
    }
    if (delta != Vector2::Zero()) {
        SetPos(Pos() + delta);
        // The hull faces the direction asked for, not the one left after sliding, and does not
        // turn at all when both axes are blocked.
        RotateBody(Helper::GetAngle(moveDir));
    }
}

void Tank::RotateBody(float bodyRot) {
    bodyTransform->SetLocalRotation(bodyRot);
    bodyRotZ = bodyRot;
}

Tank* Tank::FindNearestEnemy() const {
    const float reach = fovDist + BRadius();
    // Distances are compared as squares, which spares a square root per candidate.
    const float checkSq = reach * reach;
    Tank* best = nullptr;
    float bestSq = std::numeric_limits<float>::max();
    ForEachCandidate(*this, [&](Tank& candidate) {
        if (!sensoryMemory->CanOpponentBeSensed(&candidate)) {
            return;
        }
        const float d2 = Vector2::DistanceSq(Pos(), candidate.Pos());
        // At equal distance the candidate visited first stays, since a later one must be strictly
        // nearer.
        if (candidate.IsDead() || d2 >= checkSq || d2 >= bestSq) {
            return;
        }
        // Walls are tested only for a candidate that would become the new best.
        if (HasLOSto(candidate.Pos())) {
            // A near tank behind a wall does not lower bestSq, so a farther one in plain sight can
            // still be chosen.
            best = &candidate;
            bestSq = d2;
        }
    });
    return best;
}

void Tank::UpdateVisualizationForSensibleEnemies() {
    ForEachCandidate(*this, [this](Tank& candidate) {
        // Written for every candidate on each call, so tanks reappear as soon as they are sensed.
        // Calls end when the possessed tank dies, which is why ReceiveDmg then shows them all.
        candidate.SetVisibility(sensoryMemory->CanOpponentBeSensed(&candidate));
    });
}

void Tank::CheckHitPersistent(float deltaTime) {
    timeHitPersistent -= deltaTime;
    // The timer goes on falling below 0 after a flash; isHit makes sure the marker is switched off
    // only once per hit.
    if (timeHitPersistent <= 0.0f && isHit) {
        isHit = false;
        hitView->SetActive(false);
    }
}

bool Tank::IsReadyForTriggerUpdate() const {
    // False before Init, when there is no regulator yet. Its time advances only in the updates, so
    // a dead tank's regulator stands still.
    return triggerRegulator != nullptr && triggerRegulator->IsReady();
}

void Tank::SetWpTransform(SceneObject& wp) {
    if (SceneObject* parent = wp.Parent(); parent != nullptr && parent != view) {
        // The weapon's node moves under the view and is then hidden along with the tank. A node
        // without a parent is only placed, not moved.
        view->AddChild(parent->DetachChild(&wp));
    }
    // Placed after the change of parent, so the world transform is worked out under the new one.
    // As a child of the view the weapon does not turn with the turret by itself.
    wp.SetWorldRotation(wpTransform->WorldRotation());
    wp.SetWorldPosition(wpTransform->WorldPosition());
}

Battlefield& Tank::Field() const {
    // Valid only after Init, with a context that has a battlefield.
    return *context->field;
}

// ---- Spatial queries -----------------------------------------------------------------------

bool Tank::HasLOSto(Vector2 pos) const {
    // Tests a line without width, so a tank may see a point through a gap too narrow for
    // CanWalkTo.
    return !Field().Walls().CheckWall(Pos(), pos);
}

bool Tank::CanWalkTo(Vector2 pos) const {
    return CanWalkBetween(Pos(), pos);
}

bool Tank::CanWalkBetween(Vector2 from, Vector2 to) const {
    return !Field().Walls().IsPathObstructed(from, to, BRadius());
}

Vector2 Tank::StepOffset() const {
    // A quarter turn to the left: heading (0, 1) gives (-1, 0).
    const Vector2 toSide{-Heading().y, Heading().x};
    // Two and a half radii in total, so a radius of 0.4 steps 1.0 to the side.
    return toSide * (BRadius() * 1.5f + BRadius());
}

bool Tank::CanStepLeft(Vector2& posOfStep) const {
    // The position is written even when the answer is false, so callers must check the result
    // before using it.
    posOfStep = Pos() + StepOffset();
    return CanWalkTo(posOfStep);
}

bool Tank::CanStepRight(Vector2& posOfStep) const {
    posOfStep = Pos() - StepOffset();
    return CanWalkTo(posOfStep);
}

float Tank::CalculateTimeToReachPosition(Vector2 pos) const {
    // Assumes a straight line at top speed, ignoring walls and turning, and needs a speed above 0.
    return Vector2::Distance(Pos(), pos) / MaxSpeed();
}

bool Tank::IsAtPosition(Vector2 pos) const {
    // With a radius of 0.4, being at a position means closer than 0.2, while IsNearPosition
    // accepts anything closer than 0.5.
    const float r = BRadius() * 0.5f;
    return Vector2::DistanceSq(Pos(), pos) < r * r;
}

bool Tank::IsNearPosition(Vector2 pos) const {
    const float r = BRadius() * 1.25f;
    return Vector2::DistanceSq(Pos(), pos) < r * r;
}

}  // namespace tanks
