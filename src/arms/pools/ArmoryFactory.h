#pragma once
// Makes the pooled objects from their templates: the four projectiles, the four weapons
// and the three effects. Copies are placed in the battle scene under the scene node the
// factory was given; the pools own the components made.
//
// One factory per battle scene, handed to the pool manager that uses it. The templates
// are content: the factory is given them, or builds the default ones that the
// renderer knows how to draw (MakeDefaultTemplates). The effect templates are named
// "SmallExplosion", "BigExplosion" and "FiredExplosion": the name is an effect's kind.
#include <memory>

#include "vocabulary/Config.h"

namespace tanks {

class AudioClip;
class SoundManager;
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
    // `sounds` gives the explosions their clips and switch (null: silent effects).
    ArmoryFactory(SceneObject& scene, ArmoryTemplates templates,
                  const SoundManager* sounds = nullptr);
    // With the default templates.
    explicit ArmoryFactory(SceneObject& scene, const SoundManager* sounds = nullptr);
    ~ArmoryFactory();
    ArmoryFactory(const ArmoryFactory&) = delete;
    ArmoryFactory& operator=(const ArmoryFactory&) = delete;

    // A new effect (1 s long) of each kind; the small and big explosions play their clip
    // when shown, the fired explosion none.
    std::unique_ptr<EffectObject> CreateSmallExplosion();
    std::unique_ptr<EffectObject> CreateBigExplosion();
    std::unique_ptr<EffectObject> CreateFiredExplosion();

    // A new projectile of kind T (Bolt, Pellet, Rocket or Slug), not initialised.
    template <class T>
    std::unique_ptr<T> CreateProjectile();
    // A new weapon of kind T (Blaster, ShotGun, RocketLauncher or RailGun) with its fuzzy
    // rules built, mounted on no tank. Draws nothing from Random.
    template <class T>
    std::unique_ptr<T> CreateWeapon();

    // The default templates: small shapes with the render tags of their kinds.
    static ArmoryTemplates MakeDefaultTemplates();

    const ArmoryTemplates& Templates() const { return templates; }

private:
    SceneObject& PlaceCopy(const SceneObject& original);
    std::unique_ptr<EffectObject> CreateEffect(const SceneObject& original, const AudioClip* clip,
                                               float maxTime);

    SceneObject& scene;
    ArmoryTemplates templates;
    const SoundManager* sounds;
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
std::unique_ptr<Blaster> ArmoryFactory::CreateWeapon<Blaster>();
template <>
std::unique_ptr<ShotGun> ArmoryFactory::CreateWeapon<ShotGun>();
template <>
std::unique_ptr<RocketLauncher> ArmoryFactory::CreateWeapon<RocketLauncher>();
template <>
std::unique_ptr<RailGun> ArmoryFactory::CreateWeapon<RailGun>();

}  // namespace tanks
