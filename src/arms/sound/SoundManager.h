#pragma once
// The game's sound clips, the global sound switch (the stored preference "sound") and the
// audio sources that the switch mutes.
//
// One manager per battle scene, handed to what plays sounds (the tanks reach it through
// their battle context). The switch is read from the stored preferences at every HasSound() call
// (absent means on; only the value 1 is on). Every sound of the game plays only when
// HasSound() is true at that moment; registered sources (the tanks' engines) and the
// background source are muted while it is off.
//
// A registered source must be unregistered (or the set cleared) before it is destroyed.
#include <memory>
#include <set>
#include <string_view>

#include "platform/Audio.h"

namespace tanks {

class SoundManager {
public:
    // The preference key of the switch.
    static constexpr std::string_view SoundKey = "sound";

    SoundManager();
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // Reads the switch from the stored preferences (1 when absent; on only for 1) and
    // remembers it.
    bool HasSound() const;
    // Stores the switch as 1 or 0, mutes (off) or unmutes (on) every registered source,
    // then CheckBg().
    void SetHasSound(bool value);
    // The switch as last read or written.
    bool LastKnownHasSound() const { return hasSound; }

    // The background source is muted exactly while HasSound() is false.
    void CheckBg();
    // Adds the source (once) and mutes it when the last known switch is off.
    void Register(AudioSource& source);
    // Forgets the source (call before destroying a registered source).
    void Unregister(AudioSource& source);
    // Forgets every source (the main menu starts).
    void Clear();
    // The button click on the background source, when the sound is on.
    void PlayBtnClick();

    // The clips of the present manager (null without one).
    const AudioClip* BlasterShot() const { return blasterShotClip.get(); }  // a Blaster shot
    const AudioClip* ShotgunShot() const { return shotgunShotClip.get(); }  // a ShotGun shot
    const AudioClip* RocketShot() const { return rocketShotClip.get(); }    // a RocketLauncher shot
    const AudioClip* RailGunShot() const { return railGunShotClip.get(); }  // a RailGun shot
    const AudioClip* SmallExplosion() const { return smallExplosionClip.get(); }
    const AudioClip* BigExplosion() const { return bigExplosionClip.get(); }
    const AudioClip* TankIdle() const { return tankIdleClip.get(); }
    const AudioClip* TankDriving() const { return tankDrivingClip.get(); }
    const AudioClip* Health() const { return healthClip.get(); }

    // The background music source, also used for button clicks.
    AudioSource& BgSource() { return bgSource; }
    AudioSource& BtnSource() { return btnSource; }
    const AudioClip& BtnClick() const { return *btnClickClip; }
    const std::set<AudioSource*>& Sources() const { return sources; }

private:
    mutable bool hasSound = true;  // the switch as last read or written
    std::unique_ptr<AudioClip> blasterShotClip;
    std::unique_ptr<AudioClip> shotgunShotClip;
    std::unique_ptr<AudioClip> rocketShotClip;
    std::unique_ptr<AudioClip> railGunShotClip;
    std::unique_ptr<AudioClip> smallExplosionClip;
    std::unique_ptr<AudioClip> bigExplosionClip;
    std::unique_ptr<AudioClip> tankIdleClip;
    std::unique_ptr<AudioClip> tankDrivingClip;
    std::unique_ptr<AudioClip> healthClip;
    std::unique_ptr<AudioClip> btnClickClip;
    AudioSource bgSource;
    AudioSource btnSource;  // not used by the game
    std::set<AudioSource*> sources;
};

}  // namespace tanks
