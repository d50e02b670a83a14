#include "core/World.h"

#include <span>

#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Random.h"

namespace tanks {
namespace {

World* instance = nullptr;

}  // namespace

World* World::Instance() {
    return instance;
}

World::World(GameSetup& gameSetup) : setup(gameSetup) {
    instance = this;
}

World::~World() {
    if (instance == this)
        instance = nullptr;
}

// ---- Life cycle ------------------------------------------------------------------------

void World::Awake() {
    Clock::Main().SetTimeScale(1.0f);
    Clock::Main().SetTargetFrameRate(60);
    instance = this;
    LoadEnvironment();
    LoadMap();
    BuildArena();
    CreateTriggerSystem();
    WireControls();
}

void World::Start() {
    Init();
    InitKillDeathPanel();
}

void World::Update(float deltaTime) {
    UpdateProjectiles(deltaTime);
    UpdateEffect(deltaTime);
    UpdateBots(deltaTime);
    ControlUserPlayer(deltaTime);
    ControllCamera(deltaTime, true);
    if (setup.hasFOV)
        UpdateVision();
    UpdateTriggers(deltaTime);
    CheckKillDeathKey();
}

void World::Init() {
    projectiles.clear();
    effects.clear();
    entities.clear();
    if (setup.mode == GameMode::TwoSides) {
        CreateTwoSidesTeams();
    } else {
        CreateSurvivalTanks();
    }
    SetNameForBots();
    CreateTriggers();
    FindMemberAlive();
    FindCameraBotIndex();
    TrackUserEntity();
    InitVision();
    RefreshUserInfo();
    InitPools();
    ControllCamera(0.0f, false);
}

// ---- Per-frame steps -------------------------------------------------------------------
// The steps below are empty until the parts they drive exist; each says what it does.

// Retires dead projectiles (back to the pool, a small explosion at their position) and
// updates the live ones.
void World::UpdateProjectiles(float /*deltaTime*/) {}

// Retires dead effects (back to the pool) and updates the live ones.
void World::UpdateEffect(float /*deltaTime*/) {}

// Every tank but the player's gets its computer update; the count is re-read each step.
void World::UpdateBots(float /*deltaTime*/) {}

// The player's controls and the possessed tank's update for the control scheme.
void World::ControlUserPlayer(float /*deltaTime*/) {}

// The camera holds 8 units below the followed tank on y, eased or at once.
void World::ControllCamera(float /*deltaTime*/, bool /*lerping*/) {}

// The field-of-view overlay follows the player's tank.
void World::UpdateVision() {}

// The trigger system's update over Entities.
void World::UpdateTriggers(float /*deltaTime*/) {}

void World::CheckKillDeathKey() {
    if (Input::Main().GetKeyDown(Key::Space))
        ShowKillDeathPanel();
}

// ---- Match set-up steps ------------------------------------------------------------------

ItemType World::GetWpType() const {
    if (setup.wpType != WpType::Random)
        return ToItemType(setup.wpType);
    return Config::WeaponTypes[static_cast<std::size_t>(Random::Range(0, 2))];
}

// Initialises each blue tank against the red team and appends it to Entities.
void World::InitializeBlueTeam() {}

// Initialises each red tank against the blue team and appends it to Entities.
void World::InitializeRedTeam() {}

void World::SetNameForBots() {
    Rng generator = Random::NewGenerator();
    generator.Shuffle(std::span<std::string>(Config::BotNames));
    // Naming the tanks (shuffled names in Entities order, then the user name on the
    // player's tank) is added with the tanks.
}

void World::FindCameraBotIndex() {
    for (std::size_t i = 0; i < entities.size(); ++i) {
        if (entities[i] == userEntity) {
            cameraBotIdx = static_cast<int>(i);
            return;
        }
    }
}

// ---- Creation steps, filled in with the map, arena, triggers and controls ----------------

// The scenery copy for every map but the lit one.
void World::LoadEnvironment() {}
// The map file: spawn points for both sides, health and weapon spawns.
void World::LoadMap() {}
// The grid and the walls from the map's nodes; walls then points at the arena's list.
void World::BuildArena() {}
// A new, empty trigger system.
void World::CreateTriggerSystem() {}
// The player's controls: camera switching, weapon buttons, control scheme.
void World::WireControls() {}

// ---- Init steps, filled in with the tanks, triggers, HUD and pools ----------------------

// Spawn points shuffled per side, the red and blue tanks, the player's team first.
void World::CreateTwoSidesTeams() {}
// The player's tank and the computer tanks on random walkable nodes.
void World::CreateSurvivalTanks() {}
// Items on their spawn points (only with items on).
void World::CreateTriggers() {}
// The alive counts of both sides.
void World::FindMemberAlive() {}
// The player's tank becomes the tracked one.
void World::TrackUserEntity() {}
// The field-of-view display is set up with the option on, hidden with it off.
void World::InitVision() {}
// The heads-up display shows the tank at cameraBotIdx.
void World::RefreshUserInfo() {}
// The pools get ready for this many tanks.
void World::InitPools() {}
// The kill/death panel gets one row per tank.
void World::InitKillDeathPanel() {}
void World::ShowKillDeathPanel() {}

}  // namespace tanks
