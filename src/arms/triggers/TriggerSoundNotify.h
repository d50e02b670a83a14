#pragma once
// A gunshot notification: for its lifetime (2.5 s) it tells every tank within the shot's
// sound range, at every trigger test, that the shooter fired. It stays where the shot was
// fired. The shooter hears its own shot too. Pooled by the pool manager.
#include "arms/triggers/TriggerLimitedLifetime.h"

namespace tanks {

class TriggerSoundNotify : public TriggerLimitedLifetime {
public:
    explicit TriggerSoundNotify(SceneObject& transform);

    // At source's present position, heard within range (the region's radius).
    void Setup(Tank& source, float range);
    // A tank touching the region is sent GunshotSound (sender -1) with the shooter.
    void Try(Tank& bot) override;

    Tank* SoundSource() const { return soundSource; }

private:
    Tank* soundSource = nullptr;
};

}  // namespace tanks
