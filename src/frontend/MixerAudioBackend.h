#pragma once
// The sound card behind the game's AudioSources, through SDL_mixer.
//
// Each source's own clip (Play) plays on one mixer channel, looping when the source
// loops, and follows the source's volume and mute; one-shots take any free channel at
// the volume they start with (a muted source plays none). One channel is kept for the
// background music. Clips are converted to the device's format the first time they play
// (Preload does it ahead, so a battle does not convert mid-fight).
//
// Without a sound device (Mix_OpenAudio fails) the backend stays silent: it logs one
// line saying so and quietly accepts every request.
#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/Audio.h"

namespace tanks::frontend {

class MixerAudioBackend : public AudioBackend {
public:
    static constexpr int kChannels = 32;
    static constexpr int kMusicChannel = 0;  // reserved: one-shots never take it

    // Opens the default device (SDL_AUDIODRIVER chooses the driver).
    MixerAudioBackend();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    // No device was opened: nothing is heard.
    bool IsSilent() const { return silent; }

    // [Limit: 0 to 1] Scales every sound, the music too.
    void SetMasterVolume(float volume);
    float MasterVolume() const { return master; }
    void SetMuted(bool value);
    bool IsMuted() const { return muted; }

    // Loops `clip` as the background music at `volume` (the clip must outlive its play).
    void PlayMusic(const AudioClip& clip, float volume);
    void StopMusic();

    // Converts `clip` now rather than at its first play.
    void Preload(const AudioClip& clip);
    // Channels sounding now (music included).
    int PlayingChannels() const;

    void Play(const AudioSource& source) override;
    void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) override;
    void Stop(const AudioSource& source) override;
    void Changed(const AudioSource& source) override;
    void Removed(const AudioSource& source) override;

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    // A clip in the device's format. The samples must outlive the chunk that points at them.
    struct Converted {
        std::size_t sourceSamples = 0;
        std::vector<std::int16_t> samples;
        std::unique_ptr<Mix_Chunk, ChunkFree> chunk;
    };
    static constexpr int kNoSource = 0;

    Mix_Chunk* ChunkFor(const AudioClip& clip);
    // Starts `chunk` on `channel` (-1: any free one) for `owner`; the channel or -1.
    int Start(int channel, Mix_Chunk* chunk, bool loop, float volume, int owner);
    int SourceChannel(const AudioSource& source) const;
    void ApplyVolume(int channel);
    static float SourceVolume(const AudioSource& source);

    bool silent = true;
    int deviceRate = 0;
    int deviceChannels = 0;
    float master = 1.0f;
    bool muted = false;
    std::unordered_map<const AudioClip*, Converted> converted;
    std::unordered_map<int, int> sourceChannels;  // source id -> channel of its own clip
    std::vector<int> channelOwner;                // channel -> source id, kNoSource for none
    std::vector<float> channelVolume;             // channel -> volume before master and mute
};

}  // namespace tanks::frontend
