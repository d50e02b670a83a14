#pragma once
// The base of the four weapon kinds (Blaster, ShotGun, RocketLauncher, RailGun).
//
// A weapon is a scene object of its own (its model and an audio source) mounted on its
// owner's turret. The base keeps the rounds, the rate of fire, the readiness time and the
// weapon's fuzzy module; a kind adds its constants, its ShootAt (which fires projectiles
// through the world) and its fuzzy rules. Weapons belong to the weapon pools of the pool
// manager, which lend them to tanks and take them back.
//
// Units: times are the game clock (scaled seconds since the battle scene was loaded),
// speeds in world units per second, distances in world units.
#include <memory>

#include "platform/Vector2.h"
#include "vocabulary/Config.h"

namespace tanks {

class AudioClip;
class AudioSource;
class FuzzyModule;
class SceneObject;
class Tank;
class SoundManager;

class Weapon {
public:
    // The lowest finite float: what a weapon without a rating rates.
    static constexpr float LowestDesirability = -3.4028235e38f;

    // `sceneObject` is the weapon's model, held by the scene (the weapon only uses it);
    // `sound` is the weapon's own audio source, or null for a silent weapon.
    explicit Weapon(SceneObject& sceneObject, std::unique_ptr<AudioSource> sound = nullptr);
    virtual ~Weapon();
    Weapon(const Weapon&) = delete;
    Weapon& operator=(const Weapon&) = delete;

    // Prepares the weapon for an owner: builds the fuzzy module on the first call only,
    // stores the range and mounts the weapon on the owner's turret. Every kind overrides it,
    // calls this first, then the constants' Init below.
    virtual void Init(Tank& owner, float maxDist);
    // Builds the fuzzy module (variables, sets and rules) unless it is built already.
    void BuildRules();
    // Fires at a world position if the weapon can; true when a shot was fired.
    virtual bool ShootAt(Vector2 pos) = 0;
    // How good the weapon is at this distance; the base rates LowestDesirability.
    virtual float GetDesirability(float distToTarget);

    // Sets the kind's constants and makes the weapon ready to fire at once.
    void Init(ItemType typeOfGun, int defaultNumRounds, int maxRounds, float fireRate,
              float projectileSpeed, Tank& ownerOfGun);

    // The game clock has reached the time of the next allowed shot (>=).
    bool IsReadyForNextShot() const;
    // The next shot is allowed 1 / rateOfFire seconds from now.
    void UpdateTimeWpIsNextAvailable();
    // Turns the owner towards target by one turn step; true when it already faced it.
    bool AimAt(Vector2 target) const;
    // Plays the clip once on the weapon's source when sound is on and the source is usable.
    void PlaySound(const AudioClip* clip);
    // One round less; 0 and unlimited (-1) stay as they are.
    void DecrementRounds();
    // Adds rounds, clamped to [0, MaxRound].
    void IncrementRounds(int num);
    // Show or hide the weapon's model.
    void Activate();
    void Deactivate();
    bool IsActive() const;

    ItemType Type() const { return type; }
    Tank* Owner() const { return owner; }
    int RoundsRemaining() const { return roundsLeft; }  // -1: unlimited
    int MaxRound() const { return maxRoundsCarried; }   // -1: unlimited
    float RateOfFire() const { return rateOfFire; }
    float TimeNextAvailable() const { return timeNextAvailable; }
    float MaxProjectileSpeed() const { return maxProjectileSpeed; }
    // How far the weapon's projectiles may travel; handed to every projectile it fires.
    float MaxDist() const { return maxDist; }
    float LastDesirabilityScore() const { return lastDesirabilityScore; }
    // Null until the first Init.
    FuzzyModule* GetFuzzyModule() const { return fuzzyModule.get(); }
    SceneObject& Object() const { return sceneObject; }
    AudioSource* Sound() const { return sound.get(); }

protected:
    // The battle's sounds, reached through the owner (null: silence).
    const SoundManager* Sounds() const;
    // Builds the weapon's fuzzy module (variables, sets and rules).
    virtual void InitializeFuzzyModule() = 0;
    // A shot may be fired now: the weapon is mounted in a battle, has cooled down and, when
    // testRounds, has rounds left.
    bool MayFire(bool testRounds) const;
    // After a shot: the cool-down starts, tanks within soundRange hear it, the clip plays.
    void FinishShot(float soundRange, const AudioClip* clip);
    // The desirability by the fuzzy module for the distance, on the rounds left when
    // useRounds (0 rounds rate 0 without the module); stored and returned.
    float Rate(float distToTarget, bool useRounds);

    Tank* owner = nullptr;
    ItemType type = ItemType::Blaster;
    std::unique_ptr<FuzzyModule> fuzzyModule;
    float lastDesirabilityScore = 0.0f;
    int roundsLeft = 0;
    int maxRoundsCarried = 0;
    float rateOfFire = 1.0f;
    float timeNextAvailable = 0.0f;
    float maxProjectileSpeed = 0.0f;
    std::unique_ptr<AudioSource> sound;
    float maxDist = 0.0f;

private:
    SceneObject& sceneObject;
};

}  // namespace tanks
