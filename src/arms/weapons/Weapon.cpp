/*
 * Holds what the weapon kinds share: rounds, cool-down, mounting, sound and rating. A kind's Init
 * calls the range overload, which builds the fuzzy module once and mounts the model, then the
 * constants overload, which sets the owner and readiness. A shot runs through MayFire, the kind's
 * projectile and FinishShot. Rate hands the distance and, if asked, the rounds to the kind's rules
 * and keeps the score.
 */
#include "arms/weapons/Weapon.h"

#include <optional>
#include <utility>

#include "agent/BattleContext.h"
#include "agent/Tank.h"
#include "arms/ShotSink.h"
#include "arms/sound/SoundManager.h"
#include "arms/weapons/WeaponRules.h"
#include "fuzzy/FuzzyKey.h"
#include "fuzzy/FuzzyModule.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/SceneObject.h"

namespace tanks {

Weapon::Weapon(SceneObject& weaponObject, std::unique_ptr<AudioSource> source)
    : sound(std::move(source)), sceneObject(weaponObject) {}

// Defined here because the header only forward-declares FuzzyModule and AudioSource, and
// unique_ptr needs the complete types to delete them.
Weapon::~Weapon() = default;

void Weapon::BuildRules() {
    if (!fuzzyModule) {
        fuzzyModule = std::make_unique<FuzzyModule>();
        // A pure virtual call, so BuildRules must not be run from the base constructor.
        InitializeFuzzyModule();
        fuzzyModule->Prepare(FuzzyKey::Desirability);
    }
}

void Weapon::Init(Tank& ownerOfGun, float range) {
    BuildRules();
    maxDist = range;
    ownerOfGun.SetWpTransform(sceneObject);
}

float Weapon::GetDesirability(float) {
    return LowestDesirability;
}

void Weapon::Init(ItemType typeOfGun, int defaultNumRounds, int maxRounds, float fireRate,
                  float projectileSpeed, Tank& ownerOfGun) {
    type = typeOfGun;
    owner = &ownerOfGun;
    rateOfFire = fireRate;
    // A repeated Init starts over with the default rounds and drops what is left of the old
    // cool-down.
    roundsLeft = defaultNumRounds;
    maxRoundsCarried = maxRounds;
    maxProjectileSpeed = projectileSpeed;
    timeNextAvailable = Clock::Main().Time();
}

bool Weapon::IsReadyForNextShot() const {
    return Clock::Main().Time() >= timeNextAvailable;
}

void Weapon::UpdateTimeWpIsNextAvailable() {
    // At 0.75 shots a second the wait is about 1.33 seconds.
    timeNextAvailable = Clock::Main().Time() + 1.0f / rateOfFire;
}

bool Weapon::AimAt(Vector2 target) const {
    return owner && owner->RotateHeadingToFacePosition(target);
}

void Weapon::PlaySound(const AudioClip* clip) {
    // The source is usable while the weapon's object is shown.
    const SoundManager* sounds = Sounds();
    if (!clip || !sound || sounds == nullptr || !sounds->HasSound() ||
        !sceneObject.ActiveInHierarchy())
        return;
    sound->PlayOneShot(*clip);
}

const SoundManager* Weapon::Sounds() const {
    return owner != nullptr ? owner->Context().sounds : nullptr;
}

bool Weapon::MayFire(bool testRounds) const {
    // An unlimited count of -1 would fail the rounds test, so such a weapon has to pass false.
    if (!owner || owner->Context().shots == nullptr || (testRounds && roundsLeft <= 0))
        return false;
    return IsReadyForNextShot();
}

void Weapon::FinishShot(float soundRange, const AudioClip* clip) {
    UpdateTimeWpIsNextAvailable();
    // The owner and shot sink are used unchecked: call this only after MayFire has returned true.
    owner->Context().shots->AddSoundTrigger(*owner, soundRange);
    PlaySound(clip);
}

void Weapon::DecrementRounds() {
    if (roundsLeft > 0)
        --roundsLeft;
}

void Weapon::IncrementRounds(int num) {
    roundsLeft += num;
    if (roundsLeft < 0)
        roundsLeft = 0;
    // With a maximum of 20, 15 + 10 rounds become 20.
    if (roundsLeft > maxRoundsCarried)
        roundsLeft = maxRoundsCarried;  // an unlimited weapon (-1) stays unlimited
}

void Weapon::Activate() {
    sceneObject.SetActive(true);
}

void Weapon::Deactivate() {
    sceneObject.SetActive(false);
}

bool Weapon::IsActive() const {
    return sceneObject.ActiveSelf();
}

float Weapon::Rate(float distToTarget, bool useRounds) {
    if (useRounds && roundsLeft == 0) {
        lastDesirabilityScore = 0.0f;
        return 0.0f;
    }
    std::optional<int> rounds;
    if (useRounds)
        rounds = roundsLeft;
    // Dereferences the module, so Init or BuildRules must have run first.
    lastDesirabilityScore = WeaponRules::Rate(*fuzzyModule, distToTarget, rounds);
    return lastDesirabilityScore;
}

}  // namespace tanks
