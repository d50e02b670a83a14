#pragma once
// A tank's current target: the nearest opponent its sensory memory still remembers.
//
// Bots refresh the choice (UpdateGame) every 0.5 s; between refreshes the target stays.
// The target may die between refreshes, so every query checks that it is alive.
#include <vector>

#include "platform/Vector2.h"

namespace tanks {

class Tank;

class TargetingSystem {
public:
    explicit TargetingSystem(Tank& owner);

    // Picks the nearest recently sensed opponent (by its true position), or none.
    void UpdateGame();

    bool IsTargetPresent() const;
    bool IsTargetWithinFOV() const;
    bool IsTargetShootable() const;
    // Asked only while a target is present.
    Vector2 GetLastRecordedPosition() const;
    float GetTimeTargetHasBeenVisible() const;
    float GetTimeTargetHasBeenOutOfView() const;

    Tank* GetTarget() const { return currentTarget; }
    void SetTarget(Tank* bot) { currentTarget = bot; }
    void ClearTarget() { currentTarget = nullptr; }

private:
    Tank& owner;
    Tank* currentTarget = nullptr;
    // The opponents the last refresh chose from, kept so that a refresh does not allocate.
    std::vector<Tank*> sensedOpponents;
};

}  // namespace tanks
