/*
 * Offsets a tank's view object with noise and its turret with a recoil curve. Each Update writes
 * whole local positions, so offsets do not add up over frames. Until Init supplies the two
 * objects, nothing is moved.
 */
#include "arms/sound/ShakeManager.h"

#include <algorithm>
#include <cmath>

#include "platform/Clock.h"
#include "platform/Noise.h"
#include "platform/SceneObject.h"

namespace tanks {
namespace {

void SetLocal(SceneObject& object, Vector3 position) {
    object.SetLocalPosition(position.XY());
    object.SetLocalZ(position.z);
}

}  // namespace

ShakeManager::ShakeManager(const Clock& gameClock) : clock(gameClock) {}

ShakeManager::ShakeManager() : ShakeManager(Clock::Main()) {}

void ShakeManager::Init(SceneObject& ownerTransform, SceneObject& turret) {
    owner = &ownerTransform;
    turretRoot = &turret;
}

void ShakeManager::Update(bool isMoving, float deltaTime) {
    const float t = clock.RealTime();
    const float s = clock.SmoothDeltaTime();
    const float m = isMoving ? movingShakeMagnitude : idleShakeMagnitude;
    const float n = isMoving ? movingShakeNoiseScale : idleShakeNoiseScale;
    // Noise of 0.75 at magnitude 0.01 gives 0.01 * 0.5 = 0.005; noise of 0.5 gives no offset.
    const float x = m * (2.0f * Noise::Perlin(t * n, s) - 1.0f);
    const float y = m * (2.0f * Noise::Perlin((t + 100.0f) * n, s) - 1.0f);
    const float z = m * std::fabs(std::sin(t * 3.14159265f * bobFrequency)) *
                    Noise::Perlin((t + 50.0f) * bobNoiseScale, s);
    if (owner != nullptr)
        SetLocal(*owner, Vector3::Scale({x, y, z}, shakeDirections));

    if (recoilTime <= 0.0f)
        return;
    recoilTime = std::clamp(recoilTime - fireRecoidSpeed * deltaTime, 0.0f, 1.0f);
    // The clamp makes the last recoil frame evaluate the curve at exactly 1, where the default
    // curve is 0, bringing the turret home before later updates return early.
    const float f = fireRecoilCurve.Evaluate(1.0f - recoilTime);
    if (turretRoot != nullptr)
        SetLocal(*turretRoot, recoilDirection * f);
}

}  // namespace tanks
