/*
 * Builds the clips once at construction and keeps the mute state of audio sources in step with the
 * stored sound switch. HasSound() refreshes the cached flag from the preferences, while Register
 * relies on the cached one. The source set holds plain pointers and owns none of them.
 */
#include "arms/sound/SoundManager.h"

#include <string>

#include "arms/sound/SoundClips.h"
#include "platform/Preferences.h"

namespace tanks {

SoundManager::SoundManager()
    : blasterShotClip(SoundClips::BlasterShot()),
      shotgunShotClip(SoundClips::ShotGunShot()),
      rocketShotClip(SoundClips::RocketShot()),
      railGunShotClip(SoundClips::RailGunShot()),
      smallExplosionClip(SoundClips::SmallExplosion()),
      bigExplosionClip(SoundClips::BigExplosion()),
      tankIdleClip(SoundClips::TankIdle()),
      tankDrivingClip(SoundClips::TankDriving()),
      healthClip(SoundClips::HealthPickUp()),
      btnClickClip(SoundClips::ButtonClick()) {
    HasSound();  // the switch as stored when the battle begins
}

SoundManager::~SoundManager() = default;

bool SoundManager::HasSound() const {
    hasSound = Preferences::Main().GetInt(SoundKey, 1) == 1;
    return hasSound;
}

void SoundManager::SetHasSound(bool value) {
    hasSound = value;
    Preferences& store = Preferences::Main();
    store.SetInt(SoundKey, value ? 1 : 0);
    store.Flush();
    for (AudioSource* source : sources)
        source->SetMute(!value);
    // Must come after the store is written: CheckBg reads the preference again through HasSound(),
    // so an earlier call would apply the old switch to the background source.
    CheckBg();
}

void SoundManager::CheckBg() {
    bgSource.SetMute(!HasSound());
}

void SoundManager::Register(AudioSource& source) {
    // A set, so registering the same source twice leaves one entry.
    sources.insert(&source);
    source.SetMute(!hasSound);
}

void SoundManager::Unregister(AudioSource& source) {
    sources.erase(&source);
}

void SoundManager::Clear() {
    sources.clear();
}

void SoundManager::PlayBtnClick() {
    if (HasSound())
        bgSource.PlayOneShot(*btnClickClip);
}

}  // namespace tanks
