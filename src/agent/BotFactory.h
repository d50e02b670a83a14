#pragma once
// The tank factory: copies a tank template of one colour into the scene and gives the
// copy a random pair of hull and turret models.
//
// One factory per battle scene, handed to the world that builds the match. The
// templates and model pairs are content: the factory is given them, or builds the
// default ones (MakeTankTemplate, MakeTankParts) that the renderer knows how to draw.
#include <memory>
#include <vector>

#include "platform/Vector2.h"
#include "vocabulary/Config.h"

namespace tanks {

class SceneObject;
class Tank;
struct BattleContext;

// One pair of models: a hull and a turret. Each model's direct children are its meshes.
struct TankPart {
    std::unique_ptr<SceneObject> body;
    std::unique_ptr<SceneObject> tower;
};

class BotFactory {
public:
    // Tanks are placed under `scene`, which must outlive the tanks.
    BotFactory(SceneObject& scene, std::unique_ptr<SceneObject> redBotTemplate,
               std::unique_ptr<SceneObject> blueBotTemplate, std::vector<TankPart> tankParts);
    // With the default templates and model pairs.
    explicit BotFactory(SceneObject& scene);
    BotFactory(const BotFactory&) = delete;
    BotFactory& operator=(const BotFactory&) = delete;

    // A new tank of that colour at pos, not initialised.
    std::unique_ptr<Tank> CreateBlueBot(Vector2 pos);
    std::unique_ptr<Tank> CreateRedBot(Vector2 pos);
    // The same, then Init(pos, isPossessed, wpType, colour, difficulty, no enemy set).
    std::unique_ptr<Tank> CreateBlueBot(BattleContext& context, Vector2 pos, bool isPossessed,
                                        ItemType wpType, GameDifficulty difficulty);
    std::unique_ptr<Tank> CreateRedBot(BattleContext& context, Vector2 pos, bool isPossessed,
                                       ItemType wpType, GameDifficulty difficulty);
    // Gives the tank a uniformly random model pair.
    void CreatePart(Tank& bot) const;

    // The default tank template of a colour (scene parts named as Tank expects).
    static std::unique_ptr<SceneObject> MakeTankTemplate(Team team);
    // The default model pairs: hull and turret variants 0 to DefaultPartCount - 1.
    static constexpr int DefaultPartCount = 4;
    // Effects that may ride on one tank at once (muzzle flashes).
    // A flash that has burnt out stays on the tank it last rode until it is lent again.
    static constexpr std::size_t MuzzleFlashRoom = 48;
    static std::vector<TankPart> MakeTankParts();

    const std::vector<TankPart>& TankParts() const { return tankParts; }

private:
    std::unique_ptr<Tank> Create(const SceneObject& tankTemplate, Vector2 pos);

    SceneObject& scene;
    std::unique_ptr<SceneObject> redBotTemplate;
    std::unique_ptr<SceneObject> blueBotTemplate;
    std::vector<TankPart> tankParts;
};

}  // namespace tanks
