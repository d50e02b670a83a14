#pragma once
// Makes the pooled objects from their templates: the four projectiles, the four weapons
// and the three effects. Copies are placed in the battle scene under the scene node the
// factory was given; the pools own the components made.
//
// One factory per battle scene, reached through Instance() (set while it exists). The
// templates are content: the factory is given them, or builds the default ones that the
// renderer knows how to draw (MakeDefaultTemplates). The effect templates are named
// "SmallExplosion", "BigExplosion" and "FiredExplosion": the name is an effect's kind.
#include <memory>

#include "vocabulary/Config.h"

namespace tanks {

class AudioClip;
class SceneObject;
class Tank;
class EffectObject;
class Weapon;
class Bolt;
class Pellet;
class Rocket;
class Slug;
class Blaster;
class ShotGun;
class RocketLauncher;
class RailGun;

struct ArmoryTemplates {
    std::unique_ptr<SceneObject> boltTemplate;
    std::unique_ptr<SceneObject> pelletTemplate;
    std::unique_ptr<SceneObject> rocketTemplate;
    std::unique_ptr<SceneObject> slugTemplate;
    std::unique_ptr<SceneObject> blasterTemplate;
    std::unique_ptr<SceneObject> shotgunTemplate;
    std::unique_ptr<SceneObject> rkLauncherTemplate;
    std::unique_ptr<SceneObject> railgunTemplate;
    std::unique_ptr<SceneObject> smallExplosion;
    std::unique_ptr<SceneObject> bigExplosion;
    std::unique_ptr<SceneObject> firedExplosion;
};

class ArmoryFactory {
public:
    // Copies are placed under `scene`, which must outlive the factory's copies.
    ArmoryFactory(SceneObject& scene, ArmoryTemplates templates);
    // With the default templates.
    explicit ArmoryFactory(SceneObject& scene);
    ~ArmoryFactory();
    ArmoryFactory(const ArmoryFactory&) = delete;
    ArmoryFactory& operator=(const ArmoryFactory&) = delete;

    // The factory of the loaded battle scene, or null.
    static ArmoryFactory* Instance();

    // A new effect (1 s long) of each kind; the small and big explosions play their clip
    // when shown, the fired explosion none. Null without a factory.
    static std::unique_ptr<EffectObject> CreateSmallExplosion();
    static std::unique_ptr<EffectObject> CreateBigExplosion();
    static std::unique_ptr<EffectObject> CreateFiredExplosion();

    // A new projectile of kind T (Bolt, Pellet, Rocket or Slug), not initialised; null for
    // any other kind or without a factory.
    template <class T>
    static std::unique_ptr<T> CreateProjectile() {
        return nullptr;
    }
    // A new weapon of kind T prepared for owner with its range; null for any other kind.
    template <class T>
    static std::unique_ptr<T> CreateWeapon(Tank& owner) {
        (void)owner;
        return nullptr;
    }
    // The same by ItemType 1 to 4; null for any other value.
    static std::unique_ptr<Weapon> CreateWeapon(Tank& owner, ItemType itemType);
    static std::unique_ptr<Blaster> CreateBlaster(Tank& owner);
    static std::unique_ptr<ShotGun> CreateShotGun(Tank& owner);
    static std::unique_ptr<RocketLauncher> CreateRocketLauncher(Tank& owner);
    static std::unique_ptr<RailGun> CreateRailGun(Tank& owner);

    // The default templates: small shapes with the render tags of their kinds.
    static ArmoryTemplates MakeDefaultTemplates();

    const ArmoryTemplates& Templates() const { return templates; }

private:
    SceneObject& PlaceCopy(const SceneObject& original);
    std::unique_ptr<EffectObject> CreateEffect(const SceneObject& original, const AudioClip* clip,
                                               float maxTime);

    SceneObject& scene;
    ArmoryTemplates templates;
};

template <>
std::unique_ptr<Bolt> ArmoryFactory::CreateProjectile<Bolt>();
template <>
std::unique_ptr<Pellet> ArmoryFactory::CreateProjectile<Pellet>();
template <>
std::unique_ptr<Rocket> ArmoryFactory::CreateProjectile<Rocket>();
template <>
std::unique_ptr<Slug> ArmoryFactory::CreateProjectile<Slug>();
template <>
std::unique_ptr<Blaster> ArmoryFactory::CreateWeapon<Blaster>(Tank& owner);
template <>
std::unique_ptr<ShotGun> ArmoryFactory::CreateWeapon<ShotGun>(Tank& owner);
template <>
std::unique_ptr<RocketLauncher> ArmoryFactory::CreateWeapon<RocketLauncher>(Tank& owner);
template <>
std::unique_ptr<RailGun> ArmoryFactory::CreateWeapon<RailGun>(Tank& owner);

}  // namespace tanks
