/*
 * Runs one reusable effect: Show places its scene object, refills the countdown and may play a
 * clip, and UpdateGame then drains the time until IsDead holds. Hiding does not touch the
 * countdown, and the scene object belongs to its parent node, not to the effect.
 */
#include "arms/pools/EffectObject.h"

#include <utility>

#include "arms/sound/SoundManager.h"
#include "platform/Audio.h"
#include "platform/SceneObject.h"

namespace tanks {

EffectObject::EffectObject(float effectTime, std::string kind, SceneObject& object,
                           const AudioClip* sound, std::unique_ptr<AudioSource> player,
                           const SoundManager* soundSwitch)
    : maxTime(effectTime),
      sceneObject(&object),
      clip(sound),
      sounds(soundSwitch),
      source(std::move(player)),
      currentTime(effectTime),
      type(std::move(kind)) {}

EffectObject::~EffectObject() = default;

// World position and height are read before detaching, because they depend on the old parent.
void EffectObject::SetParent(SceneObject& parent) {
    SceneObject* old = sceneObject->Parent();
    if (old == &parent)
        return;
    const Vector2 pos = sceneObject->WorldPosition();
    const float z = sceneObject->WorldZ();
    std::unique_ptr<SceneObject> moved = old ? old->DetachChild(sceneObject) : nullptr;
    if (!moved)
        return;  // an object outside the scene tree cannot be moved into it
    parent.AddChild(std::move(moved));
    sceneObject->SetWorldPosition(pos);
    // Height is stored relative to the parent: world height 5 under a parent at 2 becomes local 3.
    sceneObject->SetLocalZ(z - parent.WorldZ());
}

void EffectObject::Show(Vector3 pos) {
    sceneObject->SetActive(true);
    sceneObject->SetWorldPosition(pos.XY());
    const SceneObject* parent = sceneObject->Parent();
    sceneObject->SetLocalZ(pos.z - (parent ? parent->WorldZ() : 0.0f));
    // Refilling the time is what makes a pooled, expired effect live again.
    currentTime = maxTime;
    if (sounds && sounds->HasSound() && source && clip)
        source->PlayOneShot(*clip);
}

void EffectObject::Hide() {
    sceneObject->SetActive(false);
}

}  // namespace tanks
