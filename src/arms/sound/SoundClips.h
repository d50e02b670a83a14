#pragma once
// The game's sound clips, synthesised in code (no sound file is needed): short tones and
// noise bursts shaped by an envelope. The same clips are made on every run.
#include <memory>

#include "platform/Audio.h"

namespace tanks {

class SoundClips {
public:
    // Shots of the four weapons.
    static std::unique_ptr<AudioClip> BlasterShot();
    static std::unique_ptr<AudioClip> ShotGunShot();
    static std::unique_ptr<AudioClip> RocketShot();
    static std::unique_ptr<AudioClip> RailGunShot();
    static std::unique_ptr<AudioClip> SmallExplosion();
    static std::unique_ptr<AudioClip> BigExplosion();
    // Engine loops (seamless).
    static std::unique_ptr<AudioClip> TankIdle();
    static std::unique_ptr<AudioClip> TankDriving();
    static std::unique_ptr<AudioClip> HealthPickUp();
    static std::unique_ptr<AudioClip> ButtonClick();

    static constexpr int SampleRate = 22050;

private:
    struct Voice {
        float seconds;  // [Units: seconds] length
        float startHz;  // tone frequency at the start (0: no tone)
        float endHz;    // tone frequency at the end
        float noise;    // [Limit: 0 to 1] share of noise against tone
        float decay;    // envelope fall per second (0: flat)
        float gain;     // [Limit: 0 to 1]
        unsigned seed;  // of the noise
    };
    static std::unique_ptr<AudioClip> Make(const char* name, const Voice& voice);
};

}  // namespace tanks
