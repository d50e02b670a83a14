/*
 * Creates triggers in two steps: a template node is cloned under the scene root, then a trigger is
 * built around the clone. Health and weapon items are also set up here, while sound notifications
 * are returned without setup. The caller owns the trigger and the scene graph owns the clone,
 * which the trigger's destructor detaches and destroys.
 */
#include "arms/triggers/TriggerFactory.h"

#include "arms/triggers/TriggerHealthGiver.h"
#include "arms/triggers/TriggerSoundNotify.h"
#include "arms/triggers/TriggerWeaponGiver.h"
#include "platform/SceneObject.h"

namespace tanks {
namespace {

// An item's model: an Item node whose variant is the kind it gives.
std::unique_ptr<SceneObject> ItemTemplate(const char* name, ItemType type) {
    auto templ = std::make_unique<SceneObject>(name, RenderTag::Item);
    // The variant is the only thing besides the name that tells one item template from another.
    templ->SetVariant(static_cast<int>(type));
    return templ;
}

}  // namespace

TriggerFactory::TriggerFactory(SceneObject& sceneRoot)
    : root(sceneRoot),
      soundTemplate(std::make_unique<SceneObject>("SoundTrigger", RenderTag::Sound)),
      healthTemplate(ItemTemplate("HealthItem", ItemType::Health)),
      shotgunTemplate(ItemTemplate("ShotgunItem", ItemType::Shotgun)),
      rocketLauncherTemplate(ItemTemplate("RocketLauncherItem", ItemType::Rocket)),
      railGunTemplate(ItemTemplate("RailGunItem", ItemType::RailGun)) {}

TriggerFactory::~TriggerFactory() = default;

// Returns a reference into the scene, valid as long as the root keeps the clone; the template
// itself is never placed, so it can be copied again.
SceneObject& TriggerFactory::Place(const SceneObject& templ) const {
    return *root.AddChild(templ.Clone());
}

// The returned pointer stays owned by the factory; kinds without a template give null.
const SceneObject* TriggerFactory::WeaponTemplate(ItemType wpType) const {
    switch (wpType) {
        case ItemType::Shotgun:
            return shotgunTemplate.get();
        case ItemType::Rocket:
            return rocketLauncherTemplate.get();
        case ItemType::RailGun:
            return railGunTemplate.get();
        default:
            return nullptr;
    }
}

std::unique_ptr<TriggerSoundNotify> TriggerFactory::CreateSound() {
    return std::make_unique<TriggerSoundNotify>(Place(*soundTemplate));
}

std::unique_ptr<TriggerHealthGiver> TriggerFactory::CreateHealth(float health, Vector2 pos,
                                                                 int nodeIdx) {
    auto trigger = std::make_unique<TriggerHealthGiver>(Place(*healthTemplate));
    trigger->Setup(health, pos, nodeIdx);
    return trigger;
}

std::unique_ptr<TriggerWeaponGiver> TriggerFactory::CreateWeapon(ItemType wpType, Vector2 pos,
                                                                 int nodeIdx) {
    const SceneObject* templ = WeaponTemplate(wpType);
    // Checked before Place, so an unsupported kind leaves no stray node under the root.
    if (templ == nullptr)
        return nullptr;
    auto trigger = std::make_unique<TriggerWeaponGiver>(Place(*templ));
    trigger->Setup(wpType, pos, nodeIdx);
    return trigger;
}

}  // namespace tanks
