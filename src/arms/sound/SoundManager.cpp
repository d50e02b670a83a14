#include "arms/sound/SoundManager.h"

#include <string>

#include "arms/sound/SoundClips.h"
#include "platform/Preferences.h"

namespace tanks {
namespace {

SoundManager* instance = nullptr;

}  // namespace

bool SoundManager::hasSound = true;

SoundManager::SoundManager()
    : blasterShot(SoundClips::BlasterShot()),
      shotgunShot(SoundClips::ShotGunShot()),
      rocketShot(SoundClips::RocketShot()),
      railGunShot(SoundClips::RailGunShot()),
      smallExplosion(SoundClips::SmallExplosion()),
      bigExplosion(SoundClips::BigExplosion()),
      tankIdle(SoundClips::TankIdle()),
      tankDriving(SoundClips::TankDriving()),
      health(SoundClips::HealthPickUp()),
      btnClick(SoundClips::ButtonClick()) {
    instance = this;
}

SoundManager::~SoundManager() {
    if (instance == this)
        instance = nullptr;
}

SoundManager* SoundManager::Instance() {
    return instance;
}

bool SoundManager::HasSound() {
    hasSound = Preferences::Main().GetInt(SoundKey, 1) == 1;
    return hasSound;
}

void SoundManager::SetHasSound(bool value) {
    hasSound = value;
    Preferences& store = Preferences::Main();
    store.SetInt(SoundKey, value ? 1 : 0);
    store.Flush();
    if (instance != nullptr) {
        for (AudioSource* source : instance->sources)
            source->SetMute(!value);
    }
    CheckBg();
}

void SoundManager::CheckBg() {
    if (instance != nullptr)
        instance->bgSource.SetMute(!HasSound());
}

void SoundManager::Register(AudioSource& source) {
    if (instance == nullptr)
        return;
    instance->sources.insert(&source);
    source.SetMute(!hasSound);
}

void SoundManager::Unregister(AudioSource& source) {
    if (instance != nullptr)
        instance->sources.erase(&source);
}

void SoundManager::Clear() {
    if (instance != nullptr)
        instance->sources.clear();
}

void SoundManager::PlayBtnClick() {
    if (instance != nullptr && HasSound())
        instance->bgSource.PlayOneShot(*instance->btnClick);
}

const AudioClip* SoundManager::ClipOf(std::unique_ptr<AudioClip> SoundManager::*clip) {
    return instance != nullptr ? (instance->*clip).get() : nullptr;
}

const AudioClip* SoundManager::BlasterShot() {
    return ClipOf(&SoundManager::blasterShot);
}
const AudioClip* SoundManager::ShotgunShot() {
    return ClipOf(&SoundManager::shotgunShot);
}
const AudioClip* SoundManager::RocketShot() {
    return ClipOf(&SoundManager::rocketShot);
}
const AudioClip* SoundManager::RailGunShot() {
    return ClipOf(&SoundManager::railGunShot);
}
const AudioClip* SoundManager::SmallExplosion() {
    return ClipOf(&SoundManager::smallExplosion);
}
const AudioClip* SoundManager::BigExplosion() {
    return ClipOf(&SoundManager::bigExplosion);
}
const AudioClip* SoundManager::TankIdle() {
    return ClipOf(&SoundManager::tankIdle);
}
const AudioClip* SoundManager::TankDriving() {
    return ClipOf(&SoundManager::tankDriving);
}
const AudioClip* SoundManager::Health() {
    return ClipOf(&SoundManager::health);
}

}  // namespace tanks
