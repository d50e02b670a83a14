#pragma once
// A trigger that marks itself to be removed when its lifetime has run out.
#include "arms/triggers/Trigger.h"

namespace tanks {

class TriggerLimitedLifetime : public Trigger {
public:
    // The base setup, then `time` seconds to live.
    void Setup(float time);
    // Once the lifetime reaches 0 the trigger is marked to be removed.
    void UpdateGame(float deltaTime) override;

    // [Units: seconds]
    float LifeTime() const { return lifeTime; }

protected:
    using Trigger::Trigger;

    float lifeTime = 0.0f;
};

}  // namespace tanks
