#pragma once
// Sound: clips, audio sources and the backend that plays them.
//
// Game logic only talks to AudioSource (play once, loop, volume, mute) and AudioClip
// (samples made in code). Every request goes to the installed AudioBackend: the front
// end installs one that plays through the sound card; by default the NullAudioBackend
// plays nothing, counts what was asked and keeps the newest requests, so tests can check it.
// One AudioListener (the tracked tank's) may be enabled at a time.
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace tanks {

class AudioSource;

// A mono sound of float samples in [-1, 1].
class AudioClip {
public:
    AudioClip(std::string clipName, std::vector<float> clipSamples, int samplesPerSecond = 22050);

    const std::string& Name() const { return name; }
    const std::vector<float>& Samples() const { return samples; }
    int SampleRate() const { return sampleRate; }
    // [Units: seconds]
    float Length() const;

private:
    std::string name;
    std::vector<float> samples;
    int sampleRate;
};

// What plays the sound. Each call names the source it comes from.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // The source's clip starts from the beginning (looping when the source loops).
    virtual void Play(const AudioSource& source) = 0;
    // A clip is played once over whatever the source plays, at the source's volume times
    // volumeScale.
    virtual void PlayOneShot(const AudioSource& source, const AudioClip& clip,
                             float volumeScale) = 0;
    virtual void Stop(const AudioSource& source) = 0;
    // The source's volume or mute changed.
    virtual void Changed(const AudioSource& source) = 0;
    // The source is going away; forget it.
    virtual void Removed(const AudioSource& source) = 0;
};

// Plays nothing. It counts the requests of each kind and keeps the newest MaxEvents of
// them in a ring, so a headless series of any length stays at the same small memory.
class NullAudioBackend : public AudioBackend {
public:
    static constexpr std::size_t MaxEvents = 64;
    enum class Kind { Play, PlayOneShot, Stop, Changed, Removed };
    static constexpr std::size_t KindCount = 5;
    struct Event {
        Kind kind;
        int sourceId;
        std::string clip;  // empty when no clip is involved
        bool loop;
        float volume;  // the source's volume (times the scale of a one-shot)
        bool muted;
    };

    // The ring has its full room from the start, so recording does not allocate.
    NullAudioBackend();

    void Play(const AudioSource& source) override;
    void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) override;
    void Stop(const AudioSource& source) override;
    void Changed(const AudioSource& source) override;
    void Removed(const AudioSource& source) override;

    // The requests the ring still holds, oldest first (a copy).
    std::vector<Event> Events() const;
    // The number of requests of a kind since Clear. With a clip: only among the requests
    // the ring still holds.
    int Count(Kind kind, const std::string& clip = {}) const;
    void Clear();

private:
    void Record(Kind kind, const AudioSource& source, const AudioClip* clip, float volume);
    std::vector<Event> ring;  // MaxEvents slots; `next` is the slot written next
    std::size_t next = 0;
    std::size_t held = 0;  // slots in use
    std::array<int, KindCount> counts{};
};

class Audio {
public:
    // The backend requests go to (the built-in null backend unless one is installed).
    static AudioBackend& Backend();
    // Installs a backend the caller keeps alive; null goes back to the null backend.
    static void SetBackend(AudioBackend* backend);
    // The built-in null backend.
    static NullAudioBackend& Null();
};

// Something that plays sound: one clip at a time (optionally looping) plus one-shots.
class AudioSource {
public:
    AudioSource();
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    int Id() const { return id; }

    const AudioClip* Clip() const { return clip; }
    void SetClip(const AudioClip* value) { clip = value; }
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    // [Limit: 0 to 1]
    float Volume() const { return volume; }
    void SetVolume(float value);
    bool Mute() const { return mute; }
    void SetMute(bool value);

    // Starts the clip (nothing without one).
    void Play();
    // Plays `oneShot` once at volume * volumeScale, leaving the current clip alone.
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);
    void Stop();
    // Play was called and Stop was not since (a clip that ended by itself still counts
    // until Stop or the next Play).
    bool IsPlaying() const { return playing; }

private:
    int id;
    const AudioClip* clip = nullptr;
    bool loop = false;
    float volume = 1.0f;
    bool mute = false;
    bool playing = false;
};

// Where the game is heard from; only the enabled listener counts.
class AudioListener {
public:
    AudioListener() = default;
    ~AudioListener();
    AudioListener(const AudioListener&) = delete;
    AudioListener& operator=(const AudioListener&) = delete;

    // Enabling this listener disables the one enabled before.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return Active() == this; }
    // The enabled listener, or null.
    static AudioListener* Active();
};

}  // namespace tanks
