#pragma once
// Everything a loaded battle scene holds, built in the order the scene's components are
// created and torn down in the reverse order the path worker needs: the scene tree, the
// message dispatcher, the arena of the chosen map, the factories and pools, the sounds,
// the heads-up display, the path manager and the world. The game and the simulator load a
// battle by making one; tests make and destroy many in one process.
//
// Frame(realSeconds) runs one frame: the game clock ticks, finished searches are handed
// out (lockstep mode), the world runs its fixed order, delayed telegrams go out, one queued
// frame-thread action runs, tweens advance, and the in-match menu handles its key and its
// pending button press.
#include <memory>

#include "agent/BattleContext.h"
#include "agent/BattleStats.h"
#include "core/GameSetup.h"
#include "core/MatchDisplay.h"
#include "scene/BattleView.h"
#include "space/nav/ThreadManager.h"

namespace tanks {

class SceneObject;
class Dispatcher;
class ArenaMap;
class BotFactory;
class ArmoryFactory;
class PoolManager;
class SoundManager;
class TriggerFactory;
class UserInfo;
class PathManager;
class World;
class IngameMenu;
class MapScene;
class UserInput;
class VisionField;
class Advertising;
class EventLog;

struct BattleOptions {
    // Path searches run inline before each frame (a seeded simulation, tests) instead of
    // on the worker thread.
    bool lockstepPaths = false;
    // The player's tank is driven by a bot's mind (a battle without a person).
    bool userDrivenByBot = false;
    // Where the in-match menu asks for adverts; none are shown when null.
    Advertising* advertising = nullptr;
    // The camera and game-speed controls are shown all along, not only once the player's
    // tank is destroyed (watch mode).
    bool spectate = false;
    // Hears every event of the battle (null: none is logged). Outlives the scene.
    EventLog* events = nullptr;
};

class BattleScene final : private MatchDisplay {
public:
    // Loads the battle for `setup` (which must outlive the scene); raises MapError for a
    // malformed map or scene file.
    explicit BattleScene(GameSetup& setup, BattleOptions options = {});
    ~BattleScene() override;
    BattleScene(const BattleScene&) = delete;
    BattleScene& operator=(const BattleScene&) = delete;

    // One frame of `realSeconds` (scaled by the clock's time scale for the battle).
    void Frame(float realSeconds);

    World& GetWorld() const { return *world; }
    IngameMenu& Menu() const { return *menu; }
    SceneObject& Root() const { return *root; }
    PathManager& Paths() const { return *pathManager; }
    UserInfo& Hud() const { return *userInfo; }
    UserInput& Controls() const { return *input; }
    // The clips and the sound switch of the battle.
    SoundManager& Sounds() const { return *soundManager; }
    // Actions any thread may queue to run on the frame thread, one per frame.
    ThreadManager& FrameActions() { return frameActions; }
    const VisionField& Vision() const { return *vision; }
    const BattleContext& Context() const { return context; }
    // The figures of the battle: shots, hits, damage and items per tank.
    BattleStats& Figures() { return figures; }
    // What the renderer, the series runner and the menus read of the battle.
    BattleView View() const;

private:
    // The player's controls, the menu and the field-of-view display, wired to the world.
    void CreateDisplays(GameSetup& setup, Advertising& ads);
    void WireControls(GameSetup& setup);
    static std::unique_ptr<SceneObject> MakeWeaponButtonList();

    // What the world tells the displays.
    void MatchEnded(bool win) override;
    void SeriesEnded(int result) override;
    void SpectatorControls(bool shown) override;
    void MatchStarted() override;

    std::unique_ptr<SceneObject> root;
    std::unique_ptr<Dispatcher> dispatcher;
    std::unique_ptr<MapScene> mapScene;
    std::unique_ptr<ArenaMap> arena;
    std::unique_ptr<SoundManager> soundManager;
    std::unique_ptr<ArmoryFactory> armoryFactory;
    std::unique_ptr<PoolManager> poolManager;
    std::unique_ptr<TriggerFactory> triggerFactory;
    std::unique_ptr<BotFactory> botFactory;
    std::unique_ptr<UserInfo> userInfo;
    std::unique_ptr<Advertising> noAdverts;  // when the options name none
    BattleStats figures;
    ThreadManager frameActions;
    BattleContext context;
    std::unique_ptr<World> world;
    std::unique_ptr<SceneObject> weaponButtons;
    std::unique_ptr<UserInput> input;
    std::unique_ptr<IngameMenu> menu;
    std::unique_ptr<VisionField> vision;
    EventLog* events = nullptr;
    bool spectate = false;
    // Destroyed first: the worker stops before the grid, the triggers and the tanks go.
    std::unique_ptr<PathManager> pathManager;
};

}  // namespace tanks
