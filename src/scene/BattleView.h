#pragma once
// The read-only view of a loaded battle: everything the renderer, the series runner and
// the menus read, and nothing they could change. It holds references into the battle
// scene and is cheap to make every frame.
//
//   the arena      map index, scene (floor, walls, wall shapes, decoration, lights), walls
//   the match      tanks (with their scene subtree: hull, turret, label, hit flash),
//                  projectiles, effects, items, the followed tank and the camera centre
//   the displays   heads-up texts, weapon buttons, the field-of-view overlay, the
//                  in-match menu with its kill feed, stat pop-ups and score panel
//   the series     settings, matches finished, team scores
#include <vector>

#include "core/World.h"
#include "platform/Vector2.h"
#include "space/map/WallIndex.h"

namespace tanks {

class Tank;
class Projectile;
class EffectObject;
class Trigger;
class Wall2D;
class MapScene;
class UserInfo;
class UserInput;
class IngameMenu;
class VisionField;
class BattleStats;

class BattleView {
public:
    BattleView(const World& match, const MapScene& arena, const UserInfo& display,
               const UserInput& input, const IngameMenu& inMatchMenu, const VisionField& overlay,
               const BattleStats& stats)
        : world(match),
          scene(arena),
          hud(display),
          controls(input),
          menu(inMatchMenu),
          vision(overlay),
          figures(stats) {}

    // ---- The arena ---------------------------------------------------------------------------
    int MapIndex() const { return world.Settings().mapIdx; }
    const MapScene& Scene() const { return scene; }
    const std::vector<Wall2D>& Walls() const { return world.Walls().Walls(); }

    // ---- The match ---------------------------------------------------------------------------
    const std::vector<Tank*>& Tanks() const { return world.Tanks(); }
    const std::vector<Projectile*>& Projectiles() const { return world.Projectiles(); }
    const std::vector<EffectObject*>& Effects() const { return world.Effects(); }
    // Every item of the match; a taken item is registered but inactive.
    const std::vector<Trigger*>& Items() const;
    // The tank the camera follows (null before the match is built).
    const Tank* Followed() const;
    // The player's own tank.
    const Tank* Player() const { return world.UserEntity(); }
    // The point the view is centred on: the camera eases after the followed tank.
    Vector2 CameraCentre() const;

    // ---- The displays ------------------------------------------------------------------------
    const UserInfo& Hud() const { return hud; }
    const UserInput& Controls() const { return controls; }
    const IngameMenu& Menu() const { return menu; }
    const VisionField& Vision() const { return vision; }

    // ---- The series --------------------------------------------------------------------------
    const GameSetup& Settings() const { return world.Settings(); }
    const World& Match() const { return world; }
    int MatchesFinished() const { return world.MatchesFinished(); }
    int BlueScore() const { return world.BlueTeamScore(); }
    int RedScore() const { return world.RedTeamScore(); }
    // Shots, hits, damage and items per tank.
    const BattleStats& Figures() const { return figures; }

private:
    const World& world;
    const MapScene& scene;
    const UserInfo& hud;
    const UserInput& controls;
    const IngameMenu& menu;
    const VisionField& vision;
    const BattleStats& figures;
};

}  // namespace tanks
