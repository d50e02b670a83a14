/*
 * Plays the game's sounds on a fixed set of SDL_mixer channels. A clip passes through ChunkFor,
 * which converts it and caches the result, then through Start, which records who holds the channel
 * and at what volume. Later changes to a source find its channel through those records, and
 * volumes are recomputed from them whenever master, mute or the source changes. If the device did
 * not open, `silent` stays true and requests end early.
 */
#include "frontend/MixerAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "frontend/SampleConversion.h"
#include "platform/Log.h"

namespace tanks::frontend {
namespace {

// Differs from kNoSource, so the music channel does not count as unowned.
constexpr int kMusicOwner = -1;
constexpr int kDeviceRate = 44100;
constexpr int kBufferFrames = 1024;

}  // namespace

MixerAudioBackend::MixerAudioBackend()
    : channelOwner(kChannels, kNoSource), channelVolume(kChannels, 0.0f) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        Log::Warning(std::string("no sound: the audio device cannot be opened (") + Mix_GetError() +
                     "); playing on in silence");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Uint16 format = 0;
    // The device may open with another rate or channel count than asked, and clips are converted
    // to what is read back here.
    Mix_QuerySpec(&deviceRate, &format, &deviceChannels);
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(1);  // channel 0: the music
    silent = false;
}

MixerAudioBackend::~MixerAudioBackend() {
    if (silent)
        return;
    Mix_HaltChannel(-1);
    // Left to the member destructors, the chunks would be freed only after Mix_CloseAudio.
    converted.clear();  // chunks go before the device
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

float MixerAudioBackend::SourceVolume(const AudioSource& source) {
    return source.Mute() ? 0.0f : source.Volume();
}

void MixerAudioBackend::SetMasterVolume(float volume) {
    master = std::clamp(volume, 0.0f, 1.0f);
    for (int c = 0; c < kChannels; ++c)
        ApplyVolume(c);
}

void MixerAudioBackend::SetMuted(bool value) {
    muted = value;
    for (int c = 0; c < kChannels; ++c)
        ApplyVolume(c);
}

void MixerAudioBackend::ApplyVolume(int channel) {
    if (silent)
        return;
    // The stored channel volume is left untouched, so unmuting brings back the old level. A volume
    // of 0.5 under a master of 0.5 gives 0.25 * 128 = 32 for the mixer.
    const float level = muted ? 0.0f : channelVolume[static_cast<std::size_t>(channel)] * master;
    Mix_Volume(channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const AudioClip& clip) {
    if (silent || clip.Samples().empty())
        return nullptr;
    // Keyed by the clip's address. A failed load leaves the chunk null, so the next call tries
    // again.
    Converted& entry = converted[&clip];
    // A clip that was replaced at the same address is converted again.
    if (!entry.chunk || entry.sourceSamples != clip.Samples().size()) {
        entry.chunk.reset();  // halts any channel still playing the old samples
        entry.sourceSamples = clip.Samples().size();
        entry.samples =
            ToDeviceSamples(clip.Samples(), clip.SampleRate(), deviceRate, deviceChannels);
        // The mixer does not copy these samples: the chunk points into the vector, which must not
        // change while the chunk lives. The length is in bytes, two for each sample.
        entry.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(entry.samples.data()),
                                            static_cast<Uint32>(entry.samples.size() * 2)));
    }
    return entry.chunk.get();
}

void MixerAudioBackend::Preload(const AudioClip& clip) {
    ChunkFor(clip);
}

int MixerAudioBackend::Start(int channel, Mix_Chunk* chunk, bool loop, float volume, int owner) {
    if (chunk == nullptr)
        return -1;
    // The mixer counts repeats: -1 loops without end, 0 plays once.
    const int playing = Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    if (playing < 0 || playing >= kChannels)
        return -1;  // every channel busy: the sound is dropped
    // Overwriting the owner is what ends an earlier source's claim to this channel. The volume can
    // be set only now, as the channel is not known until the mixer has picked it.
    channelOwner[static_cast<std::size_t>(playing)] = owner;
    channelVolume[static_cast<std::size_t>(playing)] = volume;
    ApplyVolume(playing);
    return playing;
}

int MixerAudioBackend::SourceChannel(const AudioSource& source) const {
    const auto found = sourceChannels.find(source.Id());
    if (found == sourceChannels.end())
        return -1;
    // The channel may have been taken by another sound since.
    return channelOwner[static_cast<std::size_t>(found->second)] == source.Id() ? found->second
                                                                                : -1;
}

void MixerAudioBackend::PlayMusic(const AudioClip& clip, float volume) {
    Start(kMusicChannel, ChunkFor(clip), true, std::clamp(volume, 0.0f, 1.0f), kMusicOwner);
}

void MixerAudioBackend::StopMusic() {
    if (!silent)
        Mix_HaltChannel(kMusicChannel);
}

int MixerAudioBackend::PlayingChannels() const {
    return silent ? 0 : Mix_Playing(-1);
}

void MixerAudioBackend::Play(const AudioSource& source) {
    if (source.Clip() == nullptr || silent)
        return;
    // A source still holding a channel restarts on it, so its own clip never overlaps itself;
    // otherwise -1 lets the mixer choose.
    const int channel = SourceChannel(source);
    if (channel >= 0)
        Mix_HaltChannel(channel);
    const int started =
        Start(channel, ChunkFor(*source.Clip()), source.Loop(), SourceVolume(source), source.Id());
    if (started >= 0)
        sourceChannels[source.Id()] = started;
}

void MixerAudioBackend::PlayOneShot(const AudioSource& source, const AudioClip& clip,
                                    float volumeScale) {
    const float volume = SourceVolume(source) * std::clamp(volumeScale, 0.0f, 1.0f);
    // Started without an owner, so later changes to the source do not reach it. A sound at zero
    // volume could never become audible and takes no channel, whereas Play starts a muted source
    // so that Changed can raise it.
    if (volume > 0.0f && !silent)
        Start(-1, ChunkFor(clip), false, volume, kNoSource);
}

void MixerAudioBackend::Stop(const AudioSource& source) {
    const int channel = SourceChannel(source);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        channelOwner[static_cast<std::size_t>(channel)] = kNoSource;
    }
    // Forgotten even when the channel was already lost to another sound.
    sourceChannels.erase(source.Id());
}

void MixerAudioBackend::Changed(const AudioSource& source) {
    const int channel = SourceChannel(source);
    if (channel < 0)
        return;
    channelVolume[static_cast<std::size_t>(channel)] = SourceVolume(source);
    ApplyVolume(channel);
}

void MixerAudioBackend::Removed(const AudioSource& source) {
    Stop(source);
}

}  // namespace tanks::frontend
