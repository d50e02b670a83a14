#pragma once
// A tank's model shake: a constant small shake of the view object (stronger while the tank
// moves) with an up-and-down bob, and the turret's recoil after each shot along an
// authored curve.
//
// The shake follows real time (it goes on while the game is paused); the recoil runs on
// the frame's game time. One per tank; the tuning values are part of the tank's template.
#include "platform/Curve.h"
#include "platform/Vector3.h"

namespace tanks {

class Clock;
class SceneObject;

class ShakeManager {
public:
    // Reads real time and the smoothed frame time from `clock` (the game's by default),
    // which must outlive the manager. Starts at rest with the default tuning.
    explicit ShakeManager(const Clock& clock);
    ShakeManager();

    // The transform shaken (the tank's view object) and the one the recoil moves (its
    // main turret); both must outlive the manager.
    void Init(SceneObject& owner, SceneObject& turretRoot);
    // Starts (or restarts) the recoil from the curve's start.
    void Shoot() { recoilTime = 1.0f; }
    // Shakes the owner; while a recoil runs, moves the turret along the curve.
    void Update(bool isMoving, float deltaTime);

    // Tuning (content of the tank template).
    Vector3 shakeDirections{1.0f, 1.0f, 1.0f};  // per-axis weights of the shake
    float idleShakeMagnitude = 0.01f;           // [Units: world units]
    float idleShakeNoiseScale = 8.0f;           // noise input per real second
    float movingShakeMagnitude = 0.025f;
    float movingShakeNoiseScale = 20.0f;
    float bobFrequency = 2.0f;     // bobs per second
    float bobNoiseScale = 4.0f;    // noise input per real second
    float fireRecoidSpeed = 4.0f;  // [Units: per second] 1 / the recoil's length
    // Factor of recoilDirection over the recoil's progress 0 to 1: back, then home.
    Curve fireRecoilCurve = Curve({{0.0f, 0.0f, 8.0f}, {0.2f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}});
    Vector3 recoilDirection{0.0f, -0.12f, 0.0f};  // the turret's offset at factor 1

    // [Limit: 0 to 1] The recoil still to run: 1 right after a shot, 0 at rest.
    float RecoilTime() const { return recoilTime; }

private:
    const Clock& clock;
    float recoilTime = 0.0f;
    SceneObject* owner = nullptr;
    SceneObject* turretRoot = nullptr;
};

}  // namespace tanks
