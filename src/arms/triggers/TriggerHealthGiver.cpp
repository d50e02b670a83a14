/*
 * Runs a health item through its cycle: Setup places it hidden with a random first delay,
 * UpdateGame counts down until it shows, and Try heals a touching tank, reports the pickup and
 * hides it again for another delay.
 */
#include "arms/triggers/TriggerHealthGiver.h"

#include "agent/BattleContext.h"
#include "agent/BattleObserver.h"
#include "agent/BattleStats.h"
#include "agent/Tank.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "vocabulary/Config.h"

namespace tanks {

TriggerHealthGiver::TriggerHealthGiver(SceneObject& transform)
    : TriggerRespawning(transform, TriggerKind::HealthGiver) {}

void TriggerHealthGiver::Setup(float health, Vector2 pos, int nodeIdx) {
    PlaceItem(pos, nodeIdx);
    healthGiven = health;
    timeBetweenRespawns = Config::HealthRespawnDelay * Random::Range(0.9f, 1.1f);
    // PlaceItem leaves the trigger active through the base setup, so hiding has to follow it.
    SetInactive();
    // The first appearance comes later than a respawn: 18 s to 110 s into the match.
    const float factor = Random::Range(0.5f, 2.0f);
    timeRemainingUntilRespawn = timeBetweenRespawns * factor * Random::Range(0.8f, 1.0f);
}

void TriggerHealthGiver::Try(Tank& tank) {
    if (!CanBeTakenBy(tank))
        return;
    // Read before healing, because the observer is told the health the tank had when it touched
    // the item.
    const float healthBefore = tank.Health();
    tank.IncreaseHealth(healthGiven);
    // Statistics and observer are both optional; the item works the same without them.
    if (BattleStats* stats = tank.Context().stats)
        stats->RecordItem(tank, ItemType::Health);
    if (BattleObserver* observer = tank.Context().observer)
        observer->ItemPicked(tank, ItemType::Health, healthBefore);
    DeActivate();
}

void TriggerHealthGiver::UpdateGame(float deltaTime) {
    CountDown(deltaTime);
    // Tested after the count-down, so an item that reappears in this frame already turns in it.
    if (IsActive()) {
        SceneObject& view = Transform();
        view.SetLocalRotation(view.LocalRotation() + TurnSpeed * deltaTime);
    }
}

}  // namespace tanks
