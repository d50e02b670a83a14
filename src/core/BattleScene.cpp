/*
 * Builds, steps and tears down a running battle in a fixed order. The constructor makes the
 * services first, then wakes the world, connects it to the user info and the path manager, and
 * starts it last. Frame ticks the shared clock once and hands the resulting times to the world,
 * the tweens and the menu.
 */
#include "core/BattleScene.h"

#include "agent/BotFactory.h"
#include "agent/Dispatcher.h"
#include "arms/pools/ArmoryFactory.h"
#include "arms/pools/PoolManager.h"
#include "arms/sound/SoundManager.h"
#include "arms/triggers/TriggerFactory.h"
#include "arms/triggers/TriggerSystem.h"
#include "core/World.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/Tween.h"
#include "space/map/ArenaMap.h"
#include "space/map/MapScene.h"
#include "space/map/SceneFile.h"
#include "space/nav/PathManager.h"
#include "space/nav/ThreadManager.h"
#include "ui/IngameMenu.h"
#include "ui/UserInfo.h"

namespace tanks {

BattleScene::BattleScene(GameSetup& setup, BattleOptions options) {
    Clock::Main().ResetSceneTime();
    root = std::make_unique<SceneObject>("Battle");
    dispatcher = std::make_unique<Dispatcher>();
    mapScene = SceneFile::Load(setup.mapIdx);
    arena = mapScene->CreateArenaMap();
    soundManager = std::make_unique<SoundManager>();
    armoryFactory = std::make_unique<ArmoryFactory>(*root);
    poolManager = std::make_unique<PoolManager>();
    triggerFactory = std::make_unique<TriggerFactory>(*root);
    botFactory = std::make_unique<BotFactory>(*root);
    userInfo = std::make_unique<UserInfo>();
    pathManager = std::make_unique<PathManager>(options.lockstepPaths ? PathManager::Mode::Lockstep
                                                                      : PathManager::Mode::Worker);
    world = std::make_unique<World>(setup);
    // Set before the world starts, because creating the tanks reads it to decide whether the
    // player's tank is possessed.
    world->userDrivenByBot = options.userDrivenByBot;
    world->Awake();
    userInfo->SetInput(world->input);
    // The world's Awake has made the trigger system by now, and the path manager receives it
    // before its own start.
    pathManager->SetItemSource(world->GetTriggerSystem());
    pathManager->Start();
    world->Start();
}

BattleScene::~BattleScene() {
    // The worker stops first; then nothing may still animate what is about to go.
    pathManager.reset();
    TweenManager::Main().KillAll();
    world.reset();
}

IngameMenu& BattleScene::Menu() const {
    return *world->menu;
}

void BattleScene::Frame(float realSeconds) {
    Clock& clock = Clock::Main();
    // Ticks first, so that the delta times read below belong to this frame.
    clock.Tick(realSeconds);
    pathManager->BeginFrame();
    world->Update(clock.DeltaTime());
    dispatcher->Update();
    Orrim::ThreadManager::Instance().Update();
    TweenManager::Main().Update(clock.DeltaTime(), clock.UnscaledDeltaTime());
    // The menu takes unscaled time, so it keeps running while the time scale is 0 and the world
    // stands still.
    world->menu->Update(clock.UnscaledDeltaTime(), Input::Main().GetKeyDown(Key::Escape));
    // What went down or up was seen by this frame; the devices report the next one's.
    Input::Main().BeginFrame();
}

}  // namespace tanks
