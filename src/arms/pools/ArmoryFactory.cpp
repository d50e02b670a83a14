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

ArmoryFactory* instance = nullptr;

std::unique_ptr<SceneObject> MakeTemplate(const char* name, RenderTag tag, int variant = 0) {
    auto made = std::make_unique<SceneObject>(name, tag);
    made->SetVariant(variant);
    return made;
}

// A weapon of kind W on a copy of its template, with its own audio source, prepared for
// owner with its range.
template <class W>
std::unique_ptr<W> MakeWeapon(SceneObject& object, Tank& owner, float maxDist) {
    auto weapon = std::make_unique<W>(object, std::make_unique<AudioSource>());
    weapon->Init(owner, maxDist);
    return weapon;
}

}  // namespace

ArmoryFactory::ArmoryFactory(SceneObject& battleScene, ArmoryTemplates armoryTemplates)
    : scene(battleScene), templates(std::move(armoryTemplates)) {
    instance = this;
}

ArmoryFactory::ArmoryFactory(SceneObject& battleScene)
    : ArmoryFactory(battleScene, MakeDefaultTemplates()) {}

ArmoryFactory::~ArmoryFactory() {
    if (instance == this)
        instance = nullptr;
}

ArmoryFactory* ArmoryFactory::Instance() {
    return instance;
}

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

SceneObject& ArmoryFactory::PlaceCopy(const SceneObject& original) {
    return *scene.AddChild(original.Clone());
}

std::unique_ptr<EffectObject> ArmoryFactory::CreateEffect(const SceneObject& original,
                                                          const AudioClip* clip, float maxTime) {
    SceneObject& object = PlaceCopy(original);
    return std::make_unique<EffectObject>(maxTime, original.Name(), object, clip,
                                          std::make_unique<AudioSource>());
}

std::unique_ptr<EffectObject> ArmoryFactory::CreateSmallExplosion() {
    if (!instance)
        return nullptr;
    return instance->CreateEffect(*instance->templates.smallExplosion,
                                  SoundManager::SmallExplosion(), Config::SmallExplosionTime);
}

std::unique_ptr<EffectObject> ArmoryFactory::CreateBigExplosion() {
    if (!instance)
        return nullptr;
    return instance->CreateEffect(*instance->templates.bigExplosion, SoundManager::BigExplosion(),
                                  Config::BigExplosionTime);
}

std::unique_ptr<EffectObject> ArmoryFactory::CreateFiredExplosion() {
    if (!instance)
        return nullptr;
    return instance->CreateEffect(*instance->templates.firedExplosion, nullptr,
                                  Config::FiredExplosionTime);
}

template <>
std::unique_ptr<Bolt> ArmoryFactory::CreateProjectile<Bolt>() {
    if (!instance)
        return nullptr;
    return std::make_unique<Bolt>(instance->PlaceCopy(*instance->templates.boltTemplate));
}

template <>
std::unique_ptr<Pellet> ArmoryFactory::CreateProjectile<Pellet>() {
    if (!instance)
        return nullptr;
    return std::make_unique<Pellet>(instance->PlaceCopy(*instance->templates.pelletTemplate));
}

template <>
std::unique_ptr<Rocket> ArmoryFactory::CreateProjectile<Rocket>() {
    if (!instance)
        return nullptr;
    return std::make_unique<Rocket>(instance->PlaceCopy(*instance->templates.rocketTemplate));
}

template <>
std::unique_ptr<Slug> ArmoryFactory::CreateProjectile<Slug>() {
    if (!instance)
        return nullptr;
    return std::make_unique<Slug>(instance->PlaceCopy(*instance->templates.slugTemplate));
}

std::unique_ptr<Blaster> ArmoryFactory::CreateBlaster(Tank& owner) {
    if (!instance)
        return nullptr;
    return MakeWeapon<Blaster>(instance->PlaceCopy(*instance->templates.blasterTemplate), owner,
                               Config::BoltDist);
}

std::unique_ptr<ShotGun> ArmoryFactory::CreateShotGun(Tank& owner) {
    if (!instance)
        return nullptr;
    return MakeWeapon<ShotGun>(instance->PlaceCopy(*instance->templates.shotgunTemplate), owner,
                               Config::PelletDist);
}

std::unique_ptr<RocketLauncher> ArmoryFactory::CreateRocketLauncher(Tank& owner) {
    if (!instance)
        return nullptr;
    return MakeWeapon<RocketLauncher>(instance->PlaceCopy(*instance->templates.rkLauncherTemplate),
                                      owner, Config::RocketDist);
}

std::unique_ptr<RailGun> ArmoryFactory::CreateRailGun(Tank& owner) {
    if (!instance)
        return nullptr;
    return MakeWeapon<RailGun>(instance->PlaceCopy(*instance->templates.railgunTemplate), owner,
                               Config::SlugDist);
}

template <>
std::unique_ptr<Blaster> ArmoryFactory::CreateWeapon<Blaster>(Tank& owner) {
    return CreateBlaster(owner);
}

template <>
std::unique_ptr<ShotGun> ArmoryFactory::CreateWeapon<ShotGun>(Tank& owner) {
    return CreateShotGun(owner);
}

template <>
std::unique_ptr<RocketLauncher> ArmoryFactory::CreateWeapon<RocketLauncher>(Tank& owner) {
    return CreateRocketLauncher(owner);
}

template <>
std::unique_ptr<RailGun> ArmoryFactory::CreateWeapon<RailGun>(Tank& owner) {
    return CreateRailGun(owner);
}

std::unique_ptr<Weapon> ArmoryFactory::CreateWeapon(Tank& owner, ItemType itemType) {
    switch (itemType) {
        case ItemType::Blaster:
            return CreateBlaster(owner);
        case ItemType::Shotgun:
            return CreateShotGun(owner);
        case ItemType::Rocket:
            return CreateRocketLauncher(owner);
        case ItemType::RailGun:
            return CreateRailGun(owner);
        default:
            return nullptr;
    }
}

}  // namespace tanks
