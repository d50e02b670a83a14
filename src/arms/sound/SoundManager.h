#pragma once
// The game's sound clips, the global sound switch (the stored preference "sound") and the
// audio sources that the switch mutes.
//
// One manager per scene, reached through Instance() (set at creation, cleared when it is
// destroyed). The switch is read from the stored preferences at every HasSound() call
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

    // The manager of the loaded scene, or null.
    static SoundManager* Instance();

    // Reads the switch from the stored preferences (1 when absent; on only for 1) and
    // remembers it.
    static bool HasSound();
    // Stores the switch as 1 or 0, mutes (off) or unmutes (on) every registered source,
    // then CheckBg().
    static void SetHasSound(bool value);
    // The switch as last read or written.
    static bool LastKnownHasSound() { return hasSound; }

    // The background source is muted exactly while HasSound() is false.
    static void CheckBg();
    // Adds the source (once) and mutes it when the last known switch is off.
    static void Register(AudioSource& source);
    // Forgets the source (call before destroying a registered source).
    static void Unregister(AudioSource& source);
    // Forgets every source (the main menu starts).
    static void Clear();
    // The button click on the background source, when the sound is on.
    static void PlayBtnClick();

    // The clips of the present manager (null without one).
    static const AudioClip* BlasterShot();  // a Blaster shot
    static const AudioClip* ShotgunShot();  // a ShotGun shot
    static const AudioClip* RocketShot();   // a RocketLauncher shot
    static const AudioClip* RailGunShot();  // a RailGun shot
    static const AudioClip* SmallExplosion();
    static const AudioClip* BigExplosion();
    static const AudioClip* TankIdle();
    static const AudioClip* TankDriving();
    static const AudioClip* Health();

    // The background music source, also used for button clicks.
    AudioSource& BgSource() { return bgSource; }
    AudioSource& BtnSource() { return btnSource; }
    const AudioClip& BtnClick() const { return *btnClick; }
    const std::set<AudioSource*>& Sources() const { return sources; }

private:
    static const AudioClip* ClipOf(std::unique_ptr<AudioClip> SoundManager::*clip);

    static bool hasSound;

    std::unique_ptr<AudioClip> blasterShot;
    std::unique_ptr<AudioClip> shotgunShot;
    std::unique_ptr<AudioClip> rocketShot;
    std::unique_ptr<AudioClip> railGunShot;
    std::unique_ptr<AudioClip> smallExplosion;
    std::unique_ptr<AudioClip> bigExplosion;
    std::unique_ptr<AudioClip> tankIdle;
    std::unique_ptr<AudioClip> tankDriving;
    std::unique_ptr<AudioClip> health;
    std::unique_ptr<AudioClip> btnClick;
    AudioSource bgSource;
    AudioSource btnSource;  // not used by the game
    std::set<AudioSource*> sources;
};

}  // namespace tanks
