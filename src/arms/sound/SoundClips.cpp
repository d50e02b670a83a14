/*
 * Builds sound clips from formulas: the public functions each hold one preset of length, pitch
 * sweep, noise share, decay, gain and seed, and hand it to Make, which computes the samples one by
 * one. A sample blends a sine tone with random hiss and scales the result by a falling envelope.
 * No state is kept between calls, and the caller owns the returned clip.
 */
#include "arms/sound/SoundClips.h"

#include <cmath>
#include <vector>

#include "platform/Random.h"

namespace tanks {

std::unique_ptr<AudioClip> SoundClips::Make(const char* name, const Voice& voice) {
    // Truncates to whole samples: the button click's 0.05 s at 22050 Hz is 1102.5, so 1102
    // samples.
    const int count = static_cast<int>(voice.seconds * SampleRate);
    std::vector<float> samples(static_cast<std::size_t>(count));
    // A fixed seed per preset makes the hiss repeat exactly on every run.
    Rng noise(voice.seed);
    float phase = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / SampleRate;
        const float progress = static_cast<float>(i) / static_cast<float>(count);
        const float hz = voice.startHz + (voice.endHz - voice.startHz) * progress;
        // The phase is summed step by step because the pitch changes with every sample; computing
        // it from t and the current hz alone would bend the sweep away from its end pitch.
        phase += 6.2831853f * hz / SampleRate;
        const float tone = std::sin(phase);
        const float hiss = noise.Range(-1.0f, 1.0f);
        // A blaster shot with decay 18 ends near exp(-18 x 0.18), about 0.04 of its first level;
        // decay 0 keeps the level at 1 throughout.
        const float envelope = std::exp(-voice.decay * t);
        // The two weights add up to 1, so the mix stays within -1 to 1 and the gain alone sets the
        // peak level.
        const float mix = (1.0f - voice.noise) * tone + voice.noise * hiss;
        samples[static_cast<std::size_t>(i)] = voice.gain * envelope * mix;
    }
    return std::make_unique<AudioClip>(name, std::move(samples), SampleRate);
}

std::unique_ptr<AudioClip> SoundClips::BlasterShot() {
    return Make("blasterShot", {0.18f, 1400.0f, 300.0f, 0.1f, 18.0f, 0.5f, 1});
}
std::unique_ptr<AudioClip> SoundClips::ShotGunShot() {
    return Make("shotgunShot", {0.3f, 180.0f, 60.0f, 0.7f, 12.0f, 0.7f, 2});
}
std::unique_ptr<AudioClip> SoundClips::RocketShot() {
    return Make("rocketShot", {0.45f, 90.0f, 240.0f, 0.5f, 6.0f, 0.6f, 3});
}
std::unique_ptr<AudioClip> SoundClips::RailGunShot() {
    return Make("railGunShot", {0.35f, 2600.0f, 900.0f, 0.2f, 8.0f, 0.5f, 4});
}
std::unique_ptr<AudioClip> SoundClips::SmallExplosion() {
    return Make("smallExplosion", {0.4f, 70.0f, 40.0f, 0.85f, 9.0f, 0.6f, 5});
}
std::unique_ptr<AudioClip> SoundClips::BigExplosion() {
    return Make("bigExplosion", {1.0f, 55.0f, 25.0f, 0.9f, 3.5f, 0.8f, 6});
}
std::unique_ptr<AudioClip> SoundClips::TankIdle() {
    // Whole cycles of 50 Hz in one second, so the loop joins without a click.
    return Make("tankIdle", {1.0f, 50.0f, 50.0f, 0.15f, 0.0f, 0.3f, 7});
}
std::unique_ptr<AudioClip> SoundClips::TankDriving() {
    return Make("tankDriving", {1.0f, 85.0f, 85.0f, 0.3f, 0.0f, 0.4f, 8});
}
std::unique_ptr<AudioClip> SoundClips::HealthPickUp() {
    return Make("health", {0.3f, 600.0f, 1200.0f, 0.0f, 5.0f, 0.5f, 9});
}
std::unique_ptr<AudioClip> SoundClips::ButtonClick() {
    return Make("btnClick", {0.05f, 1800.0f, 1800.0f, 0.3f, 60.0f, 0.4f, 10});
}

}  // namespace tanks
