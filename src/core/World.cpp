#include "core/World.h"

#include <algorithm>
#include <span>

#include "agent/BotFactory.h"
#include "agent/Tank.h"
#include "arms/pools/EffectObject.h"
#include "arms/pools/PoolManager.h"
#include "arms/projectiles/Projectile.h"
#include "arms/triggers/TriggerSystem.h"
#include "arms/weapons/WeaponSystem.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "space/map/ArenaMap.h"
#include "space/map/MapInfo.h"
#include "space/map/Node.h"
#include "space/map/SaveLoad.h"
#include "ui/IngameMenu.h"
#include "ui/UserInfo.h"
#include "ui/UserInput.h"
#include "ui/VisionField.h"

namespace tanks {
namespace {

World* instance = nullptr;

// Shuffles the points with a fresh generator seeded from the shared source.
void ShuffleSpawns(std::vector<Vector2>& points) {
    Rng generator = Random::NewGenerator();
    generator.Shuffle(std::span<Vector2>(points));
}

}  // namespace

World* World::Instance() {
    return instance;
}

World::World(GameSetup& gameSetup) : setup(gameSetup) {
    instance = this;
}

World::~World() {
    if (instance == this) {
        instance = nullptr;
    }
}

// ---- Life cycle ------------------------------------------------------------------------

void World::Awake() {
    Clock::Main().SetTimeScale(1.0f);
    Clock::Main().SetTargetFrameRate(60);
    instance = this;
    CreateSceneParts();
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

// While the frame time is 0 (a paused game) the battle is left as it is: nothing moves,
// turns, aims or fires. The controls still read the devices, and the camera and the
// displays still run.
void World::Update(float deltaTime) {
    const bool running = deltaTime > 0.0f;
    if (running) {
        UpdateProjectiles(deltaTime);
        UpdateEffect(deltaTime);
        UpdateBots(deltaTime);
    }
    ControlUserPlayer(deltaTime);
    ControllCamera(deltaTime, true);
    if (setup.hasFOV) {
        UpdateVision();
    }
    if (running) {
        UpdateTriggers(deltaTime);
    }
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

void World::UpdateProjectiles(float deltaTime) {
    PoolManager* pools = PoolManager::Instance();
    std::size_t i = 0;
    while (i < projectiles.size()) {
        Projectile* projectile = projectiles[i];
        if (projectile->IsDead()) {
            const Vector2 pos = projectile->Pos();
            if (pools != nullptr) {
                pools->RetrieveProjectile(*projectile);
            }
            projectiles.erase(projectiles.begin() + static_cast<std::ptrdiff_t>(i));
            AddSmallExplosion(Vector3(pos, 0.0f));
            continue;
        }
        projectile->UpdateGame(deltaTime);
        ++i;
    }
}

void World::UpdateEffect(float deltaTime) {
    PoolManager* pools = PoolManager::Instance();
    std::size_t i = 0;
    while (i < effects.size()) {
        EffectObject* effect = effects[i];
        if (effect->IsDead()) {
            if (pools != nullptr) {
                pools->RetrieveEffect(*effect);
            }
            effects.erase(effects.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        effect->UpdateGame(deltaTime);
        ++i;
    }
}

void World::UpdateBots(float deltaTime) {
    for (std::size_t i = 0; i < entities.size(); ++i) {
        if (entities[i] != userEntity || userDrivenByBot) {
            entities[i]->UpdateGame(deltaTime);
        }
    }
}

void World::ControlUserPlayer(float deltaTime) {
    input->UpdateGame();
    if (userDrivenByBot || userEntity == nullptr || deltaTime <= 0.0f) {
        return;
    }
    if (input->controlType == ControlType::Instruction) {
        userEntity->UpdateGame1(deltaTime, *input);
    } else {
        userEntity->UpdateGame(deltaTime, *input);
    }
}

void World::ControllCamera(float deltaTime, bool lerping) {
    if (entities.empty() || camera == nullptr) {
        return;
    }
    const Vector2 followed = entities[static_cast<std::size_t>(cameraBotIdx)]->Pos();
    const Vector2 target{followed.x, followed.y - CameraOffsetY};
    if (lerping) {
        camera->SetLocalPosition(
            Vector2::Lerp(camera->LocalPosition(), target, std::min(deltaTime * 5.0f, 1.0f)));
    } else {
        camera->SetLocalPosition(target);
    }
}

void World::UpdateVision() {
    vision->MUpdate();
}

void World::UpdateTriggers(float deltaTime) {
    triggerSystem->UpdateGame(deltaTime, entities);
}

void World::CheckKillDeathKey() {
    if (Input::Main().GetKeyDown(Key::Space)) {
        ShowKillDeathPanel();
    }
}

// ---- Player control and camera -----------------------------------------------------------

void World::SwitchUserWeapon(int) {
    if (userEntity == nullptr || userEntity->IsDead()) {
        return;  // a dead player's selections are ignored
    }
    WeaponSystem& weapons = userEntity->GetWeaponSystem();
    weapons.ChangeWeapon(static_cast<ItemType>(input->WpIndex()));
    UserInfo::UpdateWeapon(weapons.CurrentWeapon());
}

void World::SwithTargetCamera(int dir) {
    if (entities.empty()) {
        return;
    }
    const int count = static_cast<int>(entities.size());
    entities[static_cast<std::size_t>(cameraBotIdx)]->SetTrack(false);
    const int start = cameraBotIdx;
    int idx = start;
    for (int step = 0; step < count; ++step) {
        idx += dir;
        if (idx >= count) {
            idx = 0;
        } else if (idx < 0) {
            idx = count - 1;
        }
        if (entities[static_cast<std::size_t>(idx)]->IsAlive()) {
            break;
        }
    }
    // With no tank alive a full cycle ends where it started.
    cameraBotIdx = entities[static_cast<std::size_t>(idx)]->IsAlive() ? idx : start;
    Tank& followed = *entities[static_cast<std::size_t>(cameraBotIdx)];
    followed.SetTrack(true);
    UserInfo::Refresh(followed);
}

// ---- Match results, next match and restart ----------------------------------------------

void World::FindMemberAlive() {
    if (setup.mode == GameMode::TwoSides) {
        blueTeamAlive = static_cast<int>(blueTeam.size());
        redTeamAlive = static_cast<int>(redTeam.size());
    } else if (setup.team == Team::Red) {
        blueTeamAlive = setup.totalPlayer - 1;
        redTeamAlive = 1;
    } else {
        blueTeamAlive = 1;
        redTeamAlive = setup.totalPlayer - 1;
    }
}

void World::PlayerDead(Tank& bot, Tank* attacker) {
    if (attacker != nullptr) {
        UserInfo::UpdateKillInfo(*attacker, bot);
    }
    if (bot.Team() == Team::Red) {
        redTeamAlive -= 1;
    } else {
        blueTeamAlive -= 1;
    }
    if (matchSF < setup.totalMatch && !hasShownMatch) {
        CheckMatchEnd();
    }
    if (matchSF == setup.totalMatch) {
        CheckSeriesEnd();
    }
    if (bot.IsTracked()) {
        input->ToggleSwitchCamActions(true);
        SwithTargetCamera(+1);
    }
}

void World::CheckMatchEnd() {
    if (setup.mode == GameMode::TwoSides) {
        if (blueTeamAlive == 0) {
            EndMatch(setup.team == Team::Red);
        } else if (redTeamAlive == 0) {
            blueTeamScore += 1;
            EndMatch(setup.team == Team::Blue);
        }
    } else if (redTeamAlive + blueTeamAlive == 1) {
        EndMatch(userEntity != nullptr && userEntity->IsAlive());
    }
}

void World::EndMatch(bool win) {
    matchSF += 1;
    hasShownMatch = true;
    menu->ShowMatchResult(win);
}

void World::CheckSeriesEnd() {
    if (setup.mode == GameMode::TwoSides) {
        if (blueTeamAlive != 0 && redTeamAlive != 0) {
            return;
        }
        const int blue = blueTeamScore;
        const int red = matchSF - blue;
        const int mine = setup.team == Team::Blue ? blue : red;
        const int theirs = setup.team == Team::Blue ? red : blue;
        menu->ShowGameResult(mine > theirs ? 1 : (matchSF == 2 * blue ? 0 : -1));
    } else if (redTeamAlive + blueTeamAlive == 1) {
        std::sort(entities.begin(), entities.end(),
                  [](const Tank* a, const Tank* b) { return a->Kill() > b->Kill(); });
        menu->ShowGameResult(!entities.empty() && entities.front() == userEntity ? 1 : -1);
    }
}

void World::NextMatch() {
    hasShownMatch = false;
    input->ToggleSwitchCamActions(false);
    ResetTanksForMatch();
    ReturnShotsAndEffects();
    FindMemberAlive();
    FindCameraBotIndex();
    triggerSystem->Reset();
    CreateTriggers();
    userEntity->SetTrack(true);
    RefreshUserInfo();
    input->ResetInfo();
}

void World::ResetTanksForMatch() {
    if (setup.mode == GameMode::TwoSides) {
        ShuffleSpawns(blueTeamSpawnPos);
        for (std::size_t i = 0; i < blueTeam.size(); ++i) {
            blueTeam[i]->Reset(blueTeamSpawnPos[i]);
        }
        ShuffleSpawns(redTeamSpawnPos);
        for (std::size_t i = 0; i < redTeam.size(); ++i) {
            redTeam[i]->Reset(redTeamSpawnPos[i]);
        }
        return;
    }
    for (Tank* bot : entities) {
        bot->Reset(RandomWalkablePosition());
    }
}

void World::ReturnShotsAndEffects() {
    PoolManager* pools = PoolManager::Instance();
    while (!projectiles.empty()) {
        if (pools != nullptr) {
            pools->RetrieveProjectile(*projectiles.back());
        }
        projectiles.pop_back();
    }
    while (!effects.empty()) {
        if (pools != nullptr) {
            pools->RetrieveEffect(*effects.back());
        }
        effects.pop_back();
    }
}

void World::Restart() {
    matchSF = 0;
    blueTeamScore = 0;
    for (Tank* bot : entities) {
        bot->ResetBattleStat();
    }
    NextMatch();
}

// ---- Match set-up steps ------------------------------------------------------------------

ItemType World::GetWpType() const {
    if (setup.wpType != WpType::Random) {
        return ToItemType(setup.wpType);
    }
    return Config::WeaponTypes[static_cast<std::size_t>(Random::Range(0, 2))];
}

void World::InitializeBlueTeam() {
    InitializeTeam(blueTeam, Team::Blue, blueTeamEnemies, redTeam);
}

void World::InitializeRedTeam() {
    InitializeTeam(redTeam, Team::Red, redTeamEnemies, blueTeam);
}

void World::InitializeTeam(const std::vector<Tank*>& team, Team side, TankSet& enemySet,
                           const std::vector<Tank*>& otherTeam) {
    enemySet.assign(otherTeam.begin(), otherTeam.end());
    for (Tank* bot : team) {
        const ItemType wp = GetWpType();
        bot->Init(bot->Pos(), IsPossessedTank(bot), wp, side, setup.difficulty, &enemySet);
        entities.push_back(bot);
    }
}

bool World::IsPossessedTank(const Tank* bot) const {
    return bot == userEntity && !userDrivenByBot;
}

void World::SetNameForBots() {
    Rng generator = Random::NewGenerator();
    generator.Shuffle(std::span<std::string>(Config::BotNames));
    for (std::size_t i = 0; i < entities.size() && i < Config::BotNames.size(); ++i) {
        entities[i]->SetName(Config::BotNames[i]);
    }
    if (!setup.username.empty() && userEntity != nullptr) {
        userEntity->SetName(setup.username);
    }
}

void World::FindCameraBotIndex() {
    for (std::size_t i = 0; i < entities.size(); ++i) {
        if (entities[i] == userEntity) {
            cameraBotIdx = static_cast<int>(i);
            return;
        }
    }
}

// ---- Creation steps ------------------------------------------------------------------------

void World::CreateSceneParts() {
    if (camera == nullptr) {
        ownedCamera = std::make_unique<SceneObject>("Main Camera");
        ownedCamera->SetLocalZ(-10.0f);
        camera = ownedCamera.get();
    }
    if (input == nullptr) {
        ownedWeaponButtons = MakeWeaponButtonList();
        ownedInput = std::make_unique<UserInput>(Input::Main(), ownedWeaponButtons.get());
        input = ownedInput.get();
    }
    if (menu == nullptr) {
        ownedMenu = std::make_unique<IngameMenu>(*this, Clock::Main());
        menu = ownedMenu.get();
    }
    if (vision == nullptr) {
        ownedVision = std::make_unique<VisionField>();
        vision = ownedVision.get();
    }
    input->SetMenu(menu);
}

std::unique_ptr<SceneObject> World::MakeWeaponButtonList() {
    auto list = std::make_unique<SceneObject>("WeaponButtons");
    for (int i = 0; i <= static_cast<int>(ItemType::RailGun); ++i) {
        auto button = std::make_unique<SceneObject>("Button" + std::to_string(i));
        button->AddChild(std::make_unique<SceneObject>("Name"));
        button->AddChild(std::make_unique<SceneObject>("Ammo"));
        list->AddChild(std::move(button));
    }
    return list;
}

// The scenery is drawn by the front end from the map index; nothing to place here.
void World::LoadEnvironment() {}

void World::LoadMap() {
    mapInfo = std::make_unique<MapInfo>(SaveLoad::LoadMap(setup.mapIdx));
    redTeamSpawnPos = mapInfo->redSpawnPos;
    blueTeamSpawnPos = mapInfo->blueSpawnPos;
    healthSpawn = mapInfo->healthSpawn;
    weaponSpawn = mapInfo->weaponSpawn;
}

void World::BuildArena() {
    ArenaMap::Init(std::move(mapInfo->nodes), "Map/" + std::to_string(setup.mapIdx));
    walls = &ArenaMap::Instance()->GetWalls();
}

void World::CreateTriggerSystem() {
    ownedTriggerSystem = std::make_unique<TriggerSystem>();
    triggerSystem = ownedTriggerSystem.get();
}

void World::WireControls() {
    input->Init();
    input->NextPlayerAction([this] { SwithTargetCamera(+1); });
    input->PrevPlayerAction([this] { SwithTargetCamera(-1); });
    input->SwitchWeapons([this](int idx) { SwitchUserWeapon(idx); });
    input->controlType = setup.controlType;
}

// ---- Init steps ------------------------------------------------------------------------------

Tank* World::Keep(std::unique_ptr<Tank> bot) {
    tanks.push_back(std::move(bot));
    return tanks.back().get();
}

void World::CreateTwoSidesTeams() {
    redTeam.clear();
    blueTeam.clear();
    ShuffleSpawns(blueTeamSpawnPos);
    ShuffleSpawns(redTeamSpawnPos);
    for (int i = 0; i < setup.redTeamNb; ++i) {
        redTeam.push_back(
            Keep(BotFactory::CreateRedBot(redTeamSpawnPos[static_cast<std::size_t>(i)])));
    }
    for (int i = 0; i < setup.blueTeamNb; ++i) {
        blueTeam.push_back(
            Keep(BotFactory::CreateBlueBot(blueTeamSpawnPos[static_cast<std::size_t>(i)])));
    }
    if (setup.team == Team::Red) {
        userEntity =
            redTeam[static_cast<std::size_t>(Random::Range(0, static_cast<int>(redTeam.size())))];
        InitializeRedTeam();
        InitializeBlueTeam();
    } else {
        userEntity =
            blueTeam[static_cast<std::size_t>(Random::Range(0, static_cast<int>(blueTeam.size())))];
        InitializeBlueTeam();
        InitializeRedTeam();
    }
}

Vector2 World::RandomWalkablePosition() const {
    return ArenaMap::Instance()->GetRandomMovableNode()->worldPosition.XY();
}

void World::CreateSurvivalTanks() {
    const bool playerIsBlue = setup.team == Team::Blue;
    for (int i = 0; i < setup.totalPlayer; ++i) {
        const Vector2 pos = RandomWalkablePosition();
        const ItemType wp = GetWpType();
        const bool isPlayer = i == 0;
        const bool blue = isPlayer == playerIsBlue;
        const bool possessed = isPlayer && !userDrivenByBot;
        Tank* bot = Keep(blue ? BotFactory::CreateBlueBot(pos, possessed, wp, setup.difficulty)
                              : BotFactory::CreateRedBot(pos, possessed, wp, setup.difficulty));
        if (isPlayer) {
            userEntity = bot;
        }
        entities.push_back(bot);
    }
}

void World::TrackUserEntity() {
    userEntity->SetTrack(true);
}

void World::InitVision() {
    if (setup.hasFOV) {
        vision->Init(*userEntity);
    } else {
        vision->Hide();
    }
}

void World::RefreshUserInfo() {
    if (!entities.empty()) {
        UserInfo::Refresh(*entities[static_cast<std::size_t>(cameraBotIdx)]);
    }
}

void World::InitPools() {
    if (PoolManager* pools = PoolManager::Instance()) {
        pools->Init(static_cast<int>(entities.size()));
    }
}


void World::InitKillDeathPanel() {
    menu->InitKD();
}

void World::ShowKillDeathPanel() {
    menu->ShowKD();
}

}  // namespace tanks
