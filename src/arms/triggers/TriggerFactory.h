#pragma once
// Makes the triggers' scene objects from templates: a copy of the template of the kind,
// placed under the scene root, carrying a new trigger of that kind.
//
// One factory per battle scene, reached through Instance() (set at creation, cleared when
// destroyed). The templates are small scene objects built here: an Item node whose
// variant is the ItemType it gives, and a Sound node for gunshot notifications.
#include <memory>

#include "platform/Vector2.h"
#include "vocabulary/Config.h"

namespace tanks {

class SceneObject;
class Tank;
class TriggerSoundNotify;
class TriggerHealthGiver;
class TriggerWeaponGiver;

class TriggerFactory {
public:
    // The triggers' scene objects go under sceneRoot, which must outlive every trigger.
    explicit TriggerFactory(SceneObject& sceneRoot);
    ~TriggerFactory();
    TriggerFactory(const TriggerFactory&) = delete;
    TriggerFactory& operator=(const TriggerFactory&) = delete;

    // A sound notification on a copy of the sound template; its setup is left to the
    // caller (the pool manager, which makes its idle notifications in advance).
    std::unique_ptr<TriggerSoundNotify> CreateSound();
    // A health item, set up.
    std::unique_ptr<TriggerHealthGiver> CreateHealth(float health, Vector2 pos, int nodeIdx);
    // A weapon item of the Shotgun, Rocket or RailGun kind, set up; null for any other
    // kind (there is no template for it).
    std::unique_ptr<TriggerWeaponGiver> CreateWeapon(ItemType wpType, Vector2 pos, int nodeIdx);

    const SceneObject& SoundTemplate() const { return *soundTemplate; }
    const SceneObject& HealthTemplate() const { return *healthTemplate; }

private:
    // A copy of the template placed under the scene root.
    SceneObject& Place(const SceneObject& templ) const;
    const SceneObject* WeaponTemplate(ItemType wpType) const;

    SceneObject& root;
    std::unique_ptr<SceneObject> soundTemplate;
    std::unique_ptr<SceneObject> healthTemplate;
    std::unique_ptr<SceneObject> shotgunTemplate;
    std::unique_ptr<SceneObject> rocketLauncherTemplate;
    std::unique_ptr<SceneObject> railGunTemplate;
};

}  // namespace tanks
