#pragma once
// A timed visual effect (small, big and fired explosions) with an optional sound: shown at
// a position, alive for maxTime seconds of game time, then given back to its pool.
#include <memory>
#include <string>

#include "platform/Vector3.h"

namespace tanks {

class AudioClip;
class SoundManager;
class AudioSource;
class SceneObject;

class EffectObject {
public:
    // `sceneObject` is the effect's copy of its template, held by the scene; `clip` is
    // played on `source` when the effect is shown and `sounds` has the sound on (any of
    // them may be null).
    EffectObject(float maxTime, std::string type, SceneObject& sceneObject, const AudioClip* clip,
                 std::unique_ptr<AudioSource> source = nullptr,
                 const SoundManager* sounds = nullptr);
    ~EffectObject();
    EffectObject(const EffectObject&) = delete;
    EffectObject& operator=(const EffectObject&) = delete;

    // No time left.
    bool IsDead() const { return currentTime <= 0.0f; }
    // Attaches the effect's object to parent (keeping its world position), so it moves
    // with it.
    void SetParent(SceneObject& parent);
    void UpdateGame(float deltaTime) { currentTime -= deltaTime; }
    // Activates the object at pos, restarts its time and plays its clip when
    // sound is on.
    void Show(Vector3 pos);
    void Hide();

    float MaxTime() const { return maxTime; }
    float CurrentTime() const { return currentTime; }
    // The kind: the name of the template the effect was made from.
    const std::string& Type() const { return type; }
    SceneObject& Object() const { return *sceneObject; }
    const AudioClip* Clip() const { return clip; }
    AudioSource* Source() const { return source.get(); }

private:
    float maxTime;
    SceneObject* sceneObject;
    const AudioClip* clip;
    const SoundManager* sounds;
    std::unique_ptr<AudioSource> source;
    float currentTime;
    std::string type;
};

}  // namespace tanks
