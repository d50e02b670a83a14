/*
 * Builds ready-to-pool projectiles, weapons and effects by cloning template scene objects. Each
 * creation follows the same path: the template is cloned, the clone is handed to the battle scene,
 * and a component is made that refers to it, so the scene owns the object while the caller owns
 * the component. The templates themselves stay with the factory and are never put in the scene.
 * Weapons and effects also get an audio source of their own.
 */
#include "arms/pools/ArmoryFactory.h"

#include <string>
#include <utility>

#include "arms/pools/EffectObject.h"
#include "arms/projectiles/Bolt.h"
#include "arms/projectiles/Pellet.h"
#include "arms/projectiles/Rocket.h"
#include "arms/projectiles/Slug.h"
#include "arms/sound/SoundManager.h"
#include "arms/weapons/Blaster.h"
#include "arms/weapons/RailGun.h"
#include "arms/weapons/RocketLauncher.h"
#include "arms/weapons/ShotGun.h"
#include "platform/Audio.h"
#include "platform/SceneObject.h"

namespace tanks {
namespace {

// The name matters as well as the tag: for effects it becomes the type string by which the pool
// manager finds the pool to return them to.
std::unique_ptr<SceneObject> MakeTemplate(const char* name, RenderTag tag, int variant = 0) {
    auto made = std::make_unique<SceneObject>(name, tag);
    made->SetVariant(variant);
    return made;
}

// A weapon of kind W on a copy of its template, with its own audio source and its rules,
// hidden until a pool lends it.
template <class W>
std::unique_ptr<W> MakeWeapon(SceneObject& object) {
    auto weapon = std::make_unique<W>(object, std::make_unique<AudioSource>());
    weapon->BuildRules();
    weapon->Deactivate();
    return weapon;
}

}  // namespace

// The templates are moved in, so the factory owns them from here on; the scene and the sound
// manager are only referred to and must stay alive while the factory uses them.
ArmoryFactory::ArmoryFactory(SceneObject& battleScene, ArmoryTemplates armoryTemplates,
                             const SoundManager* soundManager)
    : scene(battleScene), templates(std::move(armoryTemplates)), sounds(soundManager) {}

// Delegating before any member exists is fine here because MakeDefaultTemplates is static and
// touches no factory state.
ArmoryFactory::ArmoryFactory(SceneObject& battleScene, const SoundManager* soundManager)
    : ArmoryFactory(battleScene, MakeDefaultTemplates(), soundManager) {}

// Defined here, where SceneObject is complete, because destroying the templates' unique_ptrs needs
// the full type and the header only declares it.
ArmoryFactory::~ArmoryFactory() = default;

ArmoryTemplates ArmoryFactory::MakeDefaultTemplates() {
    ArmoryTemplates t;
    t.boltTemplate = MakeTemplate("Bolt", RenderTag::Bolt);
    t.pelletTemplate = MakeTemplate("Pellet", RenderTag::Pellet);
    t.rocketTemplate = MakeTemplate("Rocket", RenderTag::Rocket);
    t.slugTemplate = MakeTemplate("Slug", RenderTag::Slug);
    // The weapon models are drawn by the turret they are mounted on; the variant tells the
    // kind (its ItemType).
    t.blasterTemplate = MakeTemplate("Blaster", RenderTag::None, 1);
    t.shotgunTemplate = MakeTemplate("ShotGun", RenderTag::None, 2);
    t.rkLauncherTemplate = MakeTemplate("RocketLauncher", RenderTag::None, 3);
    t.railgunTemplate = MakeTemplate("RailGun", RenderTag::None, 4);
    t.smallExplosion = MakeTemplate("SmallExplosion", RenderTag::SmallExplosion);
    t.bigExplosion = MakeTemplate("BigExplosion", RenderTag::BigExplosion);
    t.firedExplosion = MakeTemplate("FiredExplosion", RenderTag::FiredExplosion);
    return t;
}

// The scene takes ownership of the clone, so the reference returned is valid only while the scene
// tree keeps that object. Whoever removes the object must first be done with the component built
// on it.
SceneObject& ArmoryFactory::PlaceCopy(const SceneObject& original) {
    return *scene.AddChild(original.Clone());
}

std::unique_ptr<EffectObject> ArmoryFactory::CreateEffect(const SceneObject& original,
                                                          const AudioClip* clip, float maxTime) {
    SceneObject& object = PlaceCopy(original);
    // The type is taken from the template's name, so a template called "BigExplosion" yields
    // effects that go back to the pool of that type. A template with another name would give
    // effects that no pool takes back.
    return std::make_unique<EffectObject>(maxTime, original.Name(), object, clip,
                                          std::make_unique<AudioSource>(), sounds);
}

// Without a sound manager both the clip and the switch are null, and EffectObject::Show then skips
// playback.
std::unique_ptr<EffectObject> ArmoryFactory::CreateSmallExplosion() {
    return CreateEffect(*templates.smallExplosion,
                        sounds != nullptr ? sounds->SmallExplosion() : nullptr,
                        Config::SmallExplosionTime);
}

std::unique_ptr<EffectObject> ArmoryFactory::CreateBigExplosion() {
    return CreateEffect(*templates.bigExplosion,
                        sounds != nullptr ? sounds->BigExplosion() : nullptr,
                        Config::BigExplosionTime);
}

// The null clip keeps this effect silent even when sound is on, although it still gets an audio
// source.
std::unique_ptr<EffectObject> ArmoryFactory::CreateFiredExplosion() {
    return CreateEffect(*templates.firedExplosion, nullptr, Config::FiredExplosionTime);
}

// The header declares these specialisations but the template has no general body, so a new
// projectile or weapon kind needs both a declaration there and a definition here.
template <>
std::unique_ptr<Bolt> ArmoryFactory::CreateProjectile<Bolt>() {
    return std::make_unique<Bolt>(PlaceCopy(*templates.boltTemplate));
}

template <>
std::unique_ptr<Pellet> ArmoryFactory::CreateProjectile<Pellet>() {
    return std::make_unique<Pellet>(PlaceCopy(*templates.pelletTemplate));
}

template <>
std::unique_ptr<Rocket> ArmoryFactory::CreateProjectile<Rocket>() {
    return std::make_unique<Rocket>(PlaceCopy(*templates.rocketTemplate));
}

template <>
std::unique_ptr<Slug> ArmoryFactory::CreateProjectile<Slug>() {
    return std::make_unique<Slug>(PlaceCopy(*templates.slugTemplate));
}

template <>
std::unique_ptr<Blaster> ArmoryFactory::CreateWeapon<Blaster>() {
    return MakeWeapon<Blaster>(PlaceCopy(*templates.blasterTemplate));
}

template <>
std::unique_ptr<ShotGun> ArmoryFactory::CreateWeapon<ShotGun>() {
    return MakeWeapon<ShotGun>(PlaceCopy(*templates.shotgunTemplate));
}

template <>
std::unique_ptr<RocketLauncher> ArmoryFactory::CreateWeapon<RocketLauncher>() {
    return MakeWeapon<RocketLauncher>(PlaceCopy(*templates.rkLauncherTemplate));
}

template <>
std::unique_ptr<RailGun> ArmoryFactory::CreateWeapon<RailGun>() {
    return MakeWeapon<RailGun>(PlaceCopy(*templates.railgunTemplate));
}

}  // namespace tanks
