/*
 * Runs the matches of a series: it builds the arena and the tanks, steps them each frame, counts
 * deaths and reports results. Awake loads the map and creates the trigger system, and Start fills
 * the lists that Update walks. TankDestroyed drives the scoring, from a lower alive count through
 * the end of the match to the end of the series. NextMatch and Restart reuse the same tanks. The
 * lists entities, redTeam and blueTeam hold plain pointers to tanks owned by the list tanks, and
 * cameraBotIdx is a position in entities, so it has to be found again when their order changes.
 */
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
#include "core/MatchDisplay.h"
#include "core/PlayerControls.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "space/map/ArenaMap.h"
#include "space/map/MapInfo.h"
#include "space/map/Node.h"
#include "space/map/SaveLoad.h"

namespace tanks {
namespace {

// Shuffles the points with a fresh generator seeded from the shared source.
void ShuffleSpawns(std::vector<Vector2>& points) {
    Rng generator = Random::NewGenerator();
    generator.Shuffle(std::span<Vector2>(points));
}

}  // namespace

World::World(GameSetup& gameSetup, BattleContext& battle, BotFactory* tankFactory)
    : context(battle), factory(tankFactory), setup(gameSetup) {
    context.field = this;
    context.shots = this;
}

World::~World() {
    // Another world may have registered itself in the same context since, and its pointers must
    // survive this one's end.
    if (context.field == this) {
        context.field = nullptr;
    }
    if (context.shots == this) {
        context.shots = nullptr;
    }
}

void World::SetMatchState(const MatchState& state) {
    redTeamAlive = state.redAlive;
    blueTeamAlive = state.blueAlive;
    matchesFinished = state.matchesFinished;
    hasShownMatch = state.resultShown;
}

const MatchRules& World::Rules() const {
    // Rebuilt on each call so that edits to the settings are seen. The reference returned is to
    // one shared record, which the next call overwrites.
    rules = MatchRules{setup.mode, setup.hasFOV, setup.hasExp, setup.canHitAlly};
    return rules;
}

const WallIndex& World::Walls() const {
    // Stands in until BuildArena has set the walls, so callers get an empty index instead of a
    // null pointer.
    static const WallIndex none;
    return walls != nullptr ? *walls : none;
}

// ---- Life cycle ------------------------------------------------------------------------

void World::Awake() {
    // The clock is shared, so a scale left over from before is put back to normal speed.
    Clock::Main().SetTimeScale(1.0f);
    Clock::Main().SetTargetFrameRate(60);
    CreateSceneParts();
    LoadEnvironment();
    LoadMap();
    // Has to follow LoadMap, because it takes the nodes out of the map info loaded there.
    BuildArena();
    CreateTriggerSystem();
}

void World::Start() {
    Init();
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
    // Runs after the tanks have moved, so the camera heads for this frame's positions.
    ControlCamera(deltaTime, true);
    if (running) {
        UpdateTriggers(deltaTime);
    }
}

void World::Init() {
    // These lists do not own what they point to, so clearing them frees no object.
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
    // The steps from here on need the finished tank lists: the counts use the team sizes, the user
    // info is read through the camera index, and the pools are sized by the number of tanks.
    FindMemberAlive();
    FindCameraBotIndex();
    TrackUserEntity();
    RefreshUserInfo();
    InitPools();
    ControlCamera(0.0f, false);
}

// ---- Per-frame steps -------------------------------------------------------------------

void World::UpdateProjectiles(float deltaTime) {
    PoolManager* pools = context.pools;
    std::size_t i = 0;
    while (i < projectiles.size()) {
        Projectile* projectile = projectiles[i];
        // A projectile that dies in its update below stays in the list until the next pass, which
        // swaps it for an explosion.
        if (projectile->IsDead()) {
            // Read before the pool takes the projectile back, since the explosion still needs the
            // place.
            const Vector2 pos = projectile->Pos();
            if (pools != nullptr) {
                pools->RetrieveProjectile(*projectile);
            }
            projectiles.erase(projectiles.begin() + static_cast<std::ptrdiff_t>(i));
            AddSmallExplosion(Vector3(pos, 0.0f));
            // The index stays where it is, because erasing has moved the next projectile into this
            // slot.
            continue;
        }
        projectile->UpdateGame(deltaTime);
        ++i;
    }
}

void World::UpdateEffect(float deltaTime) {
    PoolManager* pools = context.pools;
    std::size_t i = 0;
    while (i < effects.size()) {
        EffectObject* effect = effects[i];
        // The same sweep as for projectiles, except that nothing is put in place of a finished
        // effect.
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
        // The player's tank is left to ControlUserPlayer, which passes it the command, so it is
        // not updated twice in a frame.
        if (entities[i] != userEntity || userDrivenByBot) {
            entities[i]->UpdateGame(deltaTime);
        }
    }
}

void World::ControlUserPlayer(float deltaTime) {
    if (controls != nullptr) {
        controls->Update();
    }
    // Comes after the devices are read, so that reading goes on during a pause and while a bot
    // drives the tank.
    if (userDrivenByBot || userEntity == nullptr || deltaTime <= 0.0f) {
        return;
    }
    // Without controls the tank still gets its update, with a default command.
    const PlayerCommand command = controls != nullptr ? controls->Command() : PlayerCommand{};
    if (controls != nullptr && controls->Scheme() == ControlType::Instruction) {
        userEntity->UpdateGameWithSticks(deltaTime, command);
    } else {
        userEntity->UpdateGame(deltaTime, command);
    }
}

void World::ControlCamera(float deltaTime, bool lerping) {
    if (entities.empty() || camera == nullptr) {
        return;
    }
    const Vector2 followed = entities[static_cast<std::size_t>(cameraBotIdx)]->Pos();
    const Vector2 target{followed.x, followed.y - CameraOffsetY};
    if (lerping) {
        // Covers a share of the remaining distance that grows with the frame time: about 8% at
        // 1/60 s, and all of it from 0.2 s on. The cap at 1 keeps a long frame from overshooting.
        camera->SetLocalPosition(
            Vector2::Lerp(camera->LocalPosition(), target, std::min(deltaTime * 5.0f, 1.0f)));
    } else {
        // Jumps straight to the tank, as Init needs with its frame time of 0, for which easing
        // would not move the camera at all.
        camera->SetLocalPosition(target);
    }
}

void World::UpdateTriggers(float deltaTime) {
    triggerSystem->UpdateGame(deltaTime, entities);
}

// ---- Player control and camera -----------------------------------------------------------

void World::SwitchUserWeapon(int) {
    if (userEntity == nullptr || userEntity->IsDead()) {
        return;  // a dead player's selections are ignored
    }
    WeaponSystem& weapons = userEntity->GetWeaponSystem();
    if (controls != nullptr) {
        weapons.ChangeWeapon(static_cast<ItemType>(controls->SelectedWeapon()));
    }
    // Sent whether or not the weapon changed, so the listeners show what the tank now holds.
    if (const Weapon* current = weapons.CurrentWeapon()) {
        context.Events().WeaponChanged(*current);
    }
}

void World::SwitchTargetCamera(int dir) {
    if (entities.empty()) {
        return;
    }
    const int count = static_cast<int>(entities.size());
    // Tracking is taken off the old tank before the search, and given back to it below if no other
    // is alive.
    entities[static_cast<std::size_t>(cameraBotIdx)]->SetTrack(false);
    const int start = cameraBotIdx;
    int idx = start;
    // Tries each tank at most once, ending with the one it started from. With 4 tanks, index 3 and
    // dir +1, the order is 0, 1, 2, 3.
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
    RefreshUserInfo();
}

// ---- Match results, next match and restart ----------------------------------------------

void World::FindMemberAlive() {
    if (setup.mode == GameMode::TwoSides) {
        blueTeamAlive = static_cast<int>(blueTeam.size());
        redTeamAlive = static_cast<int>(redTeam.size());
    } else if (setup.team == Team::Red) {
        // In Survival the player stands alone on one side and the rest fill the other: a red
        // player among 5 tanks gives 1 red and 4 blue. CheckMatchEnd uses only the sum there.
        blueTeamAlive = setup.totalPlayer - 1;
        redTeamAlive = 1;
    } else {
        blueTeamAlive = 1;
        redTeamAlive = setup.totalPlayer - 1;
    }
}

void World::TankDestroyed(Tank& bot, Tank* attacker) {
    // A death without an attacker is still counted below, but no kill is announced.
    if (attacker != nullptr) {
        context.Events().Killed(*attacker, bot);
    }
    if (bot.Team() == Team::Red) {
        redTeamAlive -= 1;
    } else {
        blueTeamAlive -= 1;
    }
    // Once a result has been shown, later deaths in the same match do not finish it a second time.
    if (matchesFinished < setup.totalMatch && !hasShownMatch) {
        CheckMatchEnd();
    }
    // Placed after the match check, which may just have raised the counter, so the death that ends
    // the last match can end the series too.
    if (matchesFinished == setup.totalMatch) {
        CheckSeriesEnd();
    }
    if (bot.IsTracked()) {
        if (display != nullptr) {
            display->SpectatorControls(true);
        }
        SwitchTargetCamera(+1);
    }
}

void World::CheckMatchEnd() {
    if (setup.mode == GameMode::TwoSides) {
        // Only blue's wins are recorded; a match lost by blue adds nothing but the finished match,
        // from which CheckSeriesEnd works out red's score.
        if (blueTeamAlive == 0) {
            EndMatch(setup.team == Team::Red);
        } else if (redTeamAlive == 0) {
            blueTeamScore += 1;
            EndMatch(setup.team == Team::Blue);
        }
    } else if (redTeamAlive + blueTeamAlive == 1) {
        // The last tank standing ends the match, and the player wins only by being that tank.
        EndMatch(userEntity != nullptr && userEntity->IsAlive());
    }
}

void World::EndMatch(bool win) {
    matchesFinished += 1;
    hasShownMatch = true;
    if (display != nullptr) {
        display->MatchEnded(win);
    }
}

void World::CheckSeriesEnd() {
    if (setup.mode == GameMode::TwoSides) {
        if (blueTeamAlive != 0 && redTeamAlive != 0) {
            return;
        }
        const int blue = blueTeamScore;
        // Every finished match that blue did not win went to red: 3 matches with 2 for blue leave
        // 1 for red.
        const int red = matchesFinished - blue;
        const int mine = setup.team == Team::Blue ? blue : red;
        const int theirs = setup.team == Team::Blue ? red : blue;
        if (display != nullptr) {
            // The series is drawn when blue won exactly half, such as 2 of 4 matches.
            display->SeriesEnded(mine > theirs ? 1 : (matchesFinished == 2 * blue ? 0 : -1));
        }
    } else if (redTeamAlive + blueTeamAlive == 1) {
        // Survival is decided by kills over the series, not by who lived longest. The sort puts
        // the highest count first and leaves the order of equal counts open.
        std::sort(entities.begin(), entities.end(),
                  [](const Tank* a, const Tank* b) { return a->Kill() > b->Kill(); });
        if (display != nullptr) {
            // Only first place wins; Survival has no draw.
            display->SeriesEnded(!entities.empty() && entities.front() == userEntity ? 1 : -1);
        }
    }
}

void World::NextMatch() {
    // Lets TankDestroyed look for a match result again.
    hasShownMatch = false;
    if (display != nullptr) {
        display->SpectatorControls(false);
    }
    ResetTanksForMatch();
    ReturnShotsAndEffects();
    FindMemberAlive();
    // The Survival ranking may have reordered the tanks, so the player's index is looked up anew.
    FindCameraBotIndex();
    // Goes before CreateTriggers, as a reset afterwards would also hit the triggers of the new
    // match.
    triggerSystem->Reset();
    CreateTriggers();
    userEntity->SetTrack(true);
    RefreshUserInfo();
    if (display != nullptr) {
        display->MatchStarted();
    }
}

void World::ResetTanksForMatch() {
    if (setup.mode == GameMode::TwoSides) {
        // Shuffling and then dealing by index gives each tank of the side its own entry; the list
        // must hold at least as many points as the team has tanks.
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
    PoolManager* pools = context.pools;
    // Shots still in flight go back without the explosion that UpdateProjectiles would add.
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
    // Red's score needs no reset of its own, since it is derived from these two numbers.
    matchesFinished = 0;
    blueTeamScore = 0;
    for (Tank* bot : entities) {
        // Battle statistics carry over from match to match and are cleared only here, before the
        // first match of the new series.
        bot->ResetBattleStat();
    }
    NextMatch();
}

// ---- Match set-up steps ------------------------------------------------------------------

ItemType World::GetWpType() const {
    if (setup.wpType != WpType::Random) {
        return ToItemType(setup.wpType);
    }
    // Drawn at each call, so tanks in the same match can start with different weapons.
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
    // Copies the other team's list, so both teams must be complete before either is initialised.
    enemySet.assign(otherTeam.begin(), otherTeam.end());
    for (Tank* bot : team) {
        const ItemType wp = GetWpType();
        // The whole team receives the address of the same enemy set, which therefore has to
        // outlive these tanks' use of it.
        bot->Init(context, bot->Pos(), IsPossessedTank(bot), wp, side, setup.difficulty, &enemySet);
        entities.push_back(bot);
    }
}

bool World::IsPossessedTank(const Tank* bot) const {
    return bot == userEntity && !userDrivenByBot;
}

void World::SetNameForBots() {
    Rng generator = Random::NewGenerator();
    // Shuffles the shared name list in place, so handing names out by index does not use an entry
    // twice. Tanks beyond the end of the list keep the name they have.
    generator.Shuffle(std::span<std::string>(Config::BotNames));
    for (std::size_t i = 0; i < entities.size() && i < Config::BotNames.size(); ++i) {
        entities[i]->SetName(Config::BotNames[i]);
    }
    // Done last, so the player's name replaces the one just dealt; an empty user name leaves that
    // one in place.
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
    // A camera is made, and owned, only when none has been provided.
    if (camera == nullptr) {
        ownedCamera = std::make_unique<SceneObject>("Main Camera");
        ownedCamera->SetLocalZ(-10.0f);
        camera = ownedCamera.get();
    }
}

// The scenery is drawn by the front end from the map index; nothing to place here.
void World::LoadEnvironment() {}

void World::LoadMap() {
    mapInfo = std::make_unique<MapInfo>(SaveLoad::LoadMap(setup.mapIdx));
    // The spawn points are copied out because they are shuffled again for later matches.
    redTeamSpawnPos = mapInfo->redSpawnPos;
    blueTeamSpawnPos = mapInfo->blueSpawnPos;
    healthSpawn = mapInfo->healthSpawn;
    weaponSpawn = mapInfo->weaponSpawn;
}

void World::BuildArena() {
    // Moves the nodes away, so the map info must not be asked for them afterwards.
    arena->Setup(std::move(mapInfo->nodes), "Map/" + std::to_string(setup.mapIdx));
    // Points into the arena, so it is valid only as long as the arena keeps its index.
    walls = &arena->GetWallIndex();
}

void World::CreateTriggerSystem() {
    ownedTriggerSystem = std::make_unique<TriggerSystem>(context.pools);
    triggerSystem = ownedTriggerSystem.get();
    context.triggers = triggerSystem;
}

// ---- Init steps ------------------------------------------------------------------------------

Tank* World::Keep(std::unique_ptr<Tank> bot) {
    // The list holds owning pointers, so the address returned stays valid when the list grows.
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
            Keep(factory->CreateRedBot(redTeamSpawnPos[static_cast<std::size_t>(i)])));
    }
    for (int i = 0; i < setup.blueTeamNb; ++i) {
        blueTeam.push_back(
            Keep(factory->CreateBlueBot(blueTeamSpawnPos[static_cast<std::size_t>(i)])));
    }
    if (setup.team == Team::Red) {
        // Chosen before the teams are initialised, because InitializeTeam compares each tank with
        // it to find the possessed one.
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
    return arena->GetRandomMovableNode()->worldPosition.XY();
}

void World::CreateSurvivalTanks() {
    const bool playerIsBlue = setup.team == Team::Blue;
    for (int i = 0; i < setup.totalPlayer; ++i) {
        const Vector2 pos = RandomWalkablePosition();
        const ItemType wp = GetWpType();
        const bool isPlayer = i == 0;
        // Gives the player the chosen colour and all the others the opposite one. For a red
        // player, i = 0 compares true with false and is red, while i = 1 compares false with false
        // and is blue.
        const bool blue = isPlayer == playerIsBlue;
        // IsPossessedTank cannot answer here, since userEntity is set only once the tank exists.
        const bool possessed = isPlayer && !userDrivenByBot;
        Tank* bot =
            Keep(blue ? factory->CreateBlueBot(context, pos, possessed, wp, setup.difficulty)
                      : factory->CreateRedBot(context, pos, possessed, wp, setup.difficulty));
        if (isPlayer) {
            userEntity = bot;
        }
        entities.push_back(bot);
    }
}

void World::TrackUserEntity() {
    userEntity->SetTrack(true);
}

void World::RefreshUserInfo() {
    if (entities.empty()) {
        return;
    }
    // Reads the tank the camera follows, which need not be the player's after SwitchTargetCamera.
    const Tank& followed = *entities[static_cast<std::size_t>(cameraBotIdx)];
    context.Events().HealthChanged(followed.Health());
    if (const Weapon* current = followed.GetWeaponSystem().CurrentWeapon()) {
        context.Events().WeaponChanged(*current);
    }
}

void World::InitPools() {
    if (PoolManager* pools = context.pools) {
        // Needs the final number of tanks, so the pools are set up after the tanks are created.
        pools->Init(static_cast<int>(entities.size()));
    }
    // Room for every shot and effect a match has in flight at once.
    projectiles.reserve(entities.size() * ShotsInFlightPerTank);
    effects.reserve(entities.size() * EffectsPerTank);
}

}  // namespace tanks
