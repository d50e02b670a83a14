/*
 * Builds tanks by cloning a colour's template into the scene, wrapping the clone in a Tank and
 * hanging a random hull and turret pair on it. The templates and model pairs are only ever cloned,
 * so they serve any number of tanks. The node names used in the template are a contract with Tank,
 * which finds its parts by name. The overloads that take a context also run Init, after the models
 * are in place.
 */
#include "agent/BotFactory.h"

#include <string>
#include <utility>

#include "agent/Tank.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"

namespace tanks {

namespace {

// The parent owns the new node; the returned pointer is only for further set-up.
SceneObject* AddNode(SceneObject& parent, const char* name, RenderTag tag = RenderTag::None,
                     Vector2 localPos = Vector2::Zero()) {
    auto node = std::make_unique<SceneObject>(name, tag);
    node->SetLocalPosition(localPos);
    return parent.AddChild(std::move(node));
}

// A model: a root whose direct children are its meshes (each with a rim amount to flash).
std::unique_ptr<SceneObject> MakeModel(const char* name, const char* meshName, RenderTag tag,
                                       int variant) {
    auto model = std::make_unique<SceneObject>(name);
    SceneObject* mesh = AddNode(*model, meshName, tag);
    // The variant sits on the mesh, not on the model's root, because Tank collects the root's
    // children as its drawable parts.
    mesh->SetVariant(variant);
    return model;
}

}  // namespace

BotFactory::BotFactory(SceneObject& pScene, std::unique_ptr<SceneObject> red,
                       std::unique_ptr<SceneObject> blue, std::vector<TankPart> parts)
    : scene(pScene),
      redBotTemplate(std::move(red)),
      blueBotTemplate(std::move(blue)),
      tankParts(std::move(parts)) {}

BotFactory::BotFactory(SceneObject& pScene)
    : BotFactory(pScene, MakeTankTemplate(Team::Red), MakeTankTemplate(Team::Blue),
                 MakeTankParts()) {}

std::unique_ptr<Tank> BotFactory::Create(const SceneObject& tankTemplate, Vector2 pos) {
    std::unique_ptr<SceneObject> copy = tankTemplate.Clone();
    // The clone carries the template's transform, so position, depth and rotation are all set
    // afresh.
    copy->SetLocalPosition(pos);
    copy->SetLocalZ(0.0f);
    copy->SetLocalRotation(0.0f);
    // The scene owns the node, while the Tank only refers to it.
    SceneObject* root = scene.AddChild(std::move(copy));
    // Muzzle flashes ride on the tank while they burn: room for them from the start.
    root->ReserveChildren(MuzzleFlashRoom);
    auto bot = std::make_unique<Tank>(*root);
    // Has to come before Init, which hands the turret model to the recoil animation.
    CreatePart(*bot);
    return bot;
}

std::unique_ptr<Tank> BotFactory::CreateBlueBot(Vector2 pos) {
    return Create(*blueBotTemplate, pos);
}

std::unique_ptr<Tank> BotFactory::CreateRedBot(Vector2 pos) {
    return Create(*redBotTemplate, pos);
}

std::unique_ptr<Tank> BotFactory::CreateBlueBot(BattleContext& context, Vector2 pos,
                                                bool isPossessed, ItemType wpType,
                                                GameDifficulty difficulty) {
    std::unique_ptr<Tank> bot = CreateBlueBot(pos);
    if (bot) {
        bot->Init(context, pos, isPossessed, wpType, Team::Blue, difficulty, nullptr);
    }
    return bot;
}

std::unique_ptr<Tank> BotFactory::CreateRedBot(BattleContext& context, Vector2 pos,
                                               bool isPossessed, ItemType wpType,
                                               GameDifficulty difficulty) {
    std::unique_ptr<Tank> bot = CreateRedBot(pos);
    if (bot) {
        bot->Init(context, pos, isPossessed, wpType, Team::Red, difficulty, nullptr);
    }
    return bot;
}

void BotFactory::CreatePart(Tank& bot) const {
    // Without pairs the tank keeps its bare mounts, and no random number is drawn.
    if (tankParts.empty()) {
        return;
    }
    const auto count = static_cast<int>(tankParts.size());
    const TankPart& part = tankParts[static_cast<std::size_t>(Random::Range(0, count))];
    // Clones go to the tank, so the same pair can be picked again for the next one.
    bot.SetViewPart(part.body->Clone(), part.tower->Clone());
}

std::unique_ptr<SceneObject> BotFactory::MakeTankTemplate(Team team) {
    auto root = std::make_unique<SceneObject>(team == Team::Blue ? "BlueTank" : "RedTank");
    root->SetColor(Config::GetColor(team));
    // Hull and turret both sit under this node, so switching it off hides them together.
    SceneObject* view = AddNode(*root, "View");
    AddNode(*view, "Body");
    SceneObject* turret = AddNode(*view, "Turret");
    // Weapon mount and muzzle are children of the turret and turn with it.
    AddNode(*turret, "Weapon", RenderTag::None, {0.0f, 0.15f});
    AddNode(*turret, "Shot", RenderTag::None, {0.0f, 0.7f});

    // Hit and aim markers start hidden; Tank switches them on when needed.
    AddNode(*root, "Hit", RenderTag::Decoration)->SetActive(false);
    SceneObject* aim = AddNode(*root, "Aim", RenderTag::Decoration);
    aim->SetActive(false);
    // One child per weapon kind, named after it.
    for (ItemType kind : Config::WeaponTypes) {
        // Tank::ShowAimChild searches by this same ItemKindName, so the two must stay in step.
        const std::string kindName(ItemKindName(kind));
        AddNode(*aim, kindName.c_str(), RenderTag::Decoration)->SetActive(false);
    }

    SceneObject* label = AddNode(*root, "Label", RenderTag::Label, {0.0f, 0.9f});
    AddNode(*label, "Name", RenderTag::Label, {0.0f, 0.2f});
    SceneObject* extra = AddNode(*label, "Extra", RenderTag::HealthBar);
    extra->SetLocalScale({1.0f, 0.12f});
    extra->SetColor(Color{1.0f, 1.0f, 1.0f, 0.6f});
    SceneObject* hp = AddNode(*label, "Hp", RenderTag::HealthBar);
    // BotInfo reads this scale as the full-health size: with a width of 1.0, a tank at 45 of 100
    // health shows a bar 0.45 wide.
    hp->SetLocalScale({1.0f, 0.12f});
    hp->SetColor(Config::GetColor(team));
    return root;
}

std::vector<TankPart> BotFactory::MakeTankParts() {
    std::vector<TankPart> parts;
    for (int variant = 0; variant < DefaultPartCount; ++variant) {
        parts.push_back(
            TankPart{MakeModel("BodyModel", "HullMesh", RenderTag::Hull, variant),
                     MakeModel("TowerModel", "TurretMesh", RenderTag::Turret, variant)});
    }
    return parts;
}

}  // namespace tanks
