/*
 * Builds one battle, runs its frames and takes it down. The constructor makes the map, factories,
 * pools and path manager, gathers pointers to them in the context, then makes the world and the
 * displays that refer to it, and only then wakes and starts the world. Afterwards the world
 * reports back through the private display calls, which pass the news to the event log, the menu
 * and the controls. Clock, input and tweens are reached through shared Main objects, so a frame or
 * a teardown acts on more than this scene's members.
 */
#include "scene/BattleScene.h"

#include "agent/BotFactory.h"
#include "arms/pools/ArmoryFactory.h"
#include "arms/pools/PoolManager.h"
#include "arms/sound/SoundManager.h"
#include "arms/triggers/TriggerFactory.h"
#include "arms/triggers/TriggerSystem.h"
#include "core/World.h"
#include "entity/Dispatcher.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/Tween.h"
#include "scene/EventLog.h"
#include "space/map/ArenaMap.h"
#include "space/map/MapScene.h"
#include "space/map/SceneFile.h"
#include "space/nav/PathManager.h"
#include "space/nav/ThreadManager.h"
#include "ui/Advertising.h"
#include "ui/IngameMenu.h"
#include "ui/UserInfo.h"
#include "ui/UserInput.h"
#include "ui/VisionField.h"

namespace tanks {

BattleScene::BattleScene(GameSetup& setup, BattleOptions options) {
    Clock::Main().ResetSceneTime();
    root = std::make_unique<SceneObject>("Battle");
    dispatcher = std::make_unique<Dispatcher>();
    mapScene = SceneFile::Load(setup.mapIdx);
    arena = mapScene->CreateArenaMap();
    soundManager = std::make_unique<SoundManager>();
    armoryFactory = std::make_unique<ArmoryFactory>(*root, soundManager.get());
    triggerFactory = std::make_unique<TriggerFactory>(*root);
    poolManager = std::make_unique<PoolManager>(*armoryFactory, *triggerFactory);
    botFactory = std::make_unique<BotFactory>(*root);
    userInfo = std::make_unique<UserInfo>();
    pathManager = std::make_unique<PathManager>(options.lockstepPaths ? PathManager::Mode::Lockstep
                                                                      : PathManager::Mode::Worker);
    // The context holds bare pointers to things this scene owns or was given, so none of them may
    // go while the battle still reads it.
    context.events = userInfo.get();
    context.pools = poolManager.get();
    context.sounds = soundManager.get();
    context.dispatcher = dispatcher.get();
    context.paths = pathManager.get();
    context.stats = &figures;
    context.observer = options.events;
    events = options.events;
    spectate = options.spectate;
    world = std::make_unique<World>(setup, context, botFactory.get());
    world->SetUserDrivenByBot(options.userDrivenByBot);
    context.map = arena.get();
    world->SetArena(arena.get());
    world->SetItemFactory(triggerFactory.get());
    // The menu is built on an Advertising reference, so a null option is replaced by an object
    // owned here; it is declared before the menu and so outlives it.
    if (options.advertising == nullptr)
        noAdverts = std::make_unique<NoAdvertising>();
    CreateDisplays(setup, options.advertising != nullptr ? *options.advertising : *noAdverts);
    world->Awake();
    WireControls(setup);
    // The item source is in place before the path manager starts, so searches do not run ahead of
    // it.
    pathManager->SetItemSource(world->GetTriggerSystem());
    pathManager->Start();
    world->Start();
    figures.Prepare(world->Tanks());
    if (events != nullptr)
        events->MatchStarted(*world);
    // Frame makes the matching hasFOV test, so a display that was only hidden is not updated. With
    // a field of view, the player's tank must exist by now, as it is dereferenced.
    if (setup.hasFOV) {
        vision->Init(*world->UserEntity());
    } else {
        vision->Hide();
    }
    menu->InitKD();
    if (spectate)
        input->ToggleSwitchCamActions(true);
}

void BattleScene::CreateDisplays(GameSetup& setup, Advertising& ads) {
    weaponButtons = MakeWeaponButtonList();
    input = std::make_unique<UserInput>(Input::Main(), weaponButtons.get(), soundManager.get());
    menu = std::make_unique<IngameMenu>(*world, Clock::Main(), *soundManager, ads);
    vision = std::make_unique<VisionField>();
    input->SetMenu(menu.get());
    input->controlType = setup.controlType;
    world->SetDisplay(this);
    world->SetControls(input.get());
}

void BattleScene::WireControls(GameSetup& setup) {
    input->Init();
    input->NextPlayerAction([this] { world->SwitchTargetCamera(+1); });
    input->PrevPlayerAction([this] { world->SwitchTargetCamera(-1); });
    input->SwitchWeapons([this](int idx) { world->SwitchUserWeapon(idx); });
    input->controlType = setup.controlType;
    userInfo->SetInput(input.get());
}

std::unique_ptr<SceneObject> BattleScene::MakeWeaponButtonList() {
    auto list = std::make_unique<SceneObject>("WeaponButtons");
    // The bound is inclusive: names run from Button0 up to the number of RailGun. A kind numbered
    // above RailGun gets no button unless the bound moves.
    for (int i = 0; i <= static_cast<int>(ItemType::RailGun); ++i) {
        auto button = std::make_unique<SceneObject>("Button" + std::to_string(i));
        button->AddChild(std::make_unique<SceneObject>("Name"));
        button->AddChild(std::make_unique<SceneObject>("Ammo"));
        list->AddChild(std::move(button));
    }
    return list;
}

BattleView BattleScene::View() const {
    return BattleView(*world, *mapScene, *userInfo, *input, *menu, *vision, figures);
}

void BattleScene::MatchEnded(bool win) {
    if (events != nullptr)
        events->MatchEnded();
    menu->ShowMatchResult(win);
}

void BattleScene::SeriesEnded(int result) {
    menu->ShowGameResult(result);
}

void BattleScene::SpectatorControls(bool shown) {
    // In watch mode a request to hide the controls still shows them, since false || true is true.
    input->ToggleSwitchCamActions(shown || spectate);
}

void BattleScene::MatchStarted() {
    if (events != nullptr)
        events->MatchStarted(*world);
    input->ResetInfo();
}

BattleScene::~BattleScene() {
    // The worker stops first; then nothing may still animate what is about to go.
    pathManager.reset();
    TweenManager::Main().KillAll();
    // The world lets go of the displays before it is destroyed, so its teardown cannot call back
    // into them. Resetting it here also puts it ahead of the displays, which member order would
    // destroy first.
    world->SetDisplay(nullptr);
    world->SetControls(nullptr);
    world.reset();
}

void BattleScene::Frame(float realSeconds) {
    Clock& clock = Clock::Main();
    clock.Tick(realSeconds);
    pathManager->BeginFrame();
    world->Update(clock.DeltaTime());
    // Comes after the world's update, so samples show the tanks as this frame left them.
    if (events != nullptr)
        events->FrameDone();
    if (world->Setup().hasFOV) {
        vision->MUpdate();
    }
    if (Input::Main().GetKeyDown(Key::Space)) {
        menu->ShowKD();
    }
    dispatcher->Update();
    frameActions.Update();
    // Scaled tweens follow game time while the menu runs on real time: at a time scale of 0.5, a
    // real frame of 0.02 s gives those tweens 0.01 s and the menu 0.02 s.
    TweenManager::Main().Update(clock.DeltaTime(), clock.UnscaledDeltaTime());
    menu->Update(clock.UnscaledDeltaTime(), Input::Main().GetKeyDown(Key::Escape));
    // What went down or up was seen by this frame; the devices report the next one's.
    Input::Main().BeginFrame();
}

}  // namespace tanks
