/*
 * Passes the requests of audio sources to one shared backend and supplies the default backend,
 * which only records them. A source updates its own fields before it calls the backend, because
 * the backend receives the source itself and reads the new values from it. The installed backend,
 * the active listener and the id counter are static, so they are shared by the whole program.
 */
#include "platform/Audio.h"

#include <algorithm>

namespace tanks {
namespace {

// Returns a reference to the pointer, so the same function serves for reading and for assigning.
// Null means that no backend is installed.
AudioBackend*& InstalledBackend() {
    static AudioBackend* backend = nullptr;
    return backend;
}

AudioListener*& ActiveListener() {
    static AudioListener* listener = nullptr;
    return listener;
}

// Ids start at 1 and are not handed out again when a source is destroyed.
int NextSourceId() {
    static int next = 1;
    return next++;
}

}  // namespace

AudioClip::AudioClip(std::string clipName, std::vector<float> clipSamples, int samplesPerSecond)
    : name(std::move(clipName)),
      samples(std::move(clipSamples)),
      sampleRate(samplesPerSecond > 0 ? samplesPerSecond : 1) {}

float AudioClip::Length() const {
    // 11025 samples at 22050 per second last 0.5 seconds; a clip without samples lasts 0.
    return static_cast<float>(samples.size()) / static_cast<float>(sampleRate);
}

// ---- NullAudioBackend ------------------------------------------------------------------

NullAudioBackend::NullAudioBackend() : ring(MaxEvents) {
    for (Event& slot : ring)
        slot.clip.reserve(31);  // clip names are short: a slot keeps its room when reused
}

void NullAudioBackend::Record(Kind kind, const AudioSource& source, const AudioClip* clip,
                              float volume) {
    // The totals keep growing after the ring is full, when each new request overwrites the oldest
    // slot.
    ++counts[static_cast<std::size_t>(kind)];
    Event& slot = ring[next];
    slot.kind = kind;
    slot.sourceId = source.Id();
    if (clip != nullptr)
        slot.clip.assign(clip->Name());
    else
        slot.clip.clear();
    slot.loop = source.Loop();
    slot.volume = volume;
    slot.muted = source.Mute();
    next = (next + 1) % MaxEvents;
    held = std::min(held + 1, MaxEvents);
}

std::vector<NullAudioBackend::Event> NullAudioBackend::Events() const {
    std::vector<Event> ordered;
    ordered.reserve(held);
    // The oldest request lies `held` slots behind `next`. With next 5 and held 5 reading starts at
    // slot 0; with a full ring and next 3 it starts at slot 3. Adding MaxEvents first keeps the
    // index from going below zero.
    for (std::size_t i = 0; i < held; ++i)
        ordered.push_back(ring[(next + MaxEvents - held + i) % MaxEvents]);
    return ordered;
}

// The slots keep their old contents, but with held at 0 they are no longer read.
void NullAudioBackend::Clear() {
    next = 0;
    held = 0;
    counts.fill(0);
}

void NullAudioBackend::Play(const AudioSource& source) {
    Record(Kind::Play, source, source.Clip(), source.Volume());
}

void NullAudioBackend::PlayOneShot(const AudioSource& source, const AudioClip& clip,
                                   float volumeScale) {
    Record(Kind::PlayOneShot, source, &clip, source.Volume() * volumeScale);
}

void NullAudioBackend::Stop(const AudioSource& source) {
    Record(Kind::Stop, source, nullptr, source.Volume());
}

void NullAudioBackend::Changed(const AudioSource& source) {
    Record(Kind::Changed, source, nullptr, source.Volume());
}

void NullAudioBackend::Removed(const AudioSource& source) {
    Record(Kind::Removed, source, nullptr, source.Volume());
}

int NullAudioBackend::Count(Kind kind, const std::string& clip) const {
    // Without a clip name the running total answers, so after 100 plays this gives 100, while a
    // search by name can find at most the 64 requests held.
    if (clip.empty())
        return counts[static_cast<std::size_t>(kind)];
    int found = 0;
    // Slots fill from 0 upward, so the first `held` slots are the ones in use; their order does
    // not matter for counting.
    for (std::size_t i = 0; i < held; ++i) {
        const Event& e = ring[i];
        found += e.kind == kind && e.clip == clip ? 1 : 0;
    }
    return found;
}

// ---- Audio -----------------------------------------------------------------------------

AudioBackend& Audio::Backend() {
    AudioBackend* installed = InstalledBackend();
    return installed != nullptr ? *installed : Null();
}

// Only the pointer changes: sources that are already playing are not announced to the new backend.
void Audio::SetBackend(AudioBackend* backend) {
    InstalledBackend() = backend;
}

NullAudioBackend& Audio::Null() {
    static NullAudioBackend backend;
    return backend;
}

// ---- AudioSource -----------------------------------------------------------------------

AudioSource::AudioSource() : id(NextSourceId()) {}

// An installed backend must therefore outlive the sources, or be uninstalled before it is
// destroyed.
AudioSource::~AudioSource() {
    Audio::Backend().Removed(*this);
}

void AudioSource::SetVolume(float value) {
    // A value of 1.5 is stored as 1 and -0.2 as 0. The backend is told even when the stored volume
    // stays the same.
    volume = std::clamp(value, 0.0f, 1.0f);
    Audio::Backend().Changed(*this);
}

void AudioSource::SetMute(bool value) {
    mute = value;
    Audio::Backend().Changed(*this);
}

// Calling this while already playing sends another request, which starts the clip again.
void AudioSource::Play() {
    if (clip == nullptr)
        return;
    playing = true;
    Audio::Backend().Play(*this);
}

// Leaves the playing flag alone, so a source that has only played one-shots sends nothing on Stop.
void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    Audio::Backend().PlayOneShot(*this, oneShot, volumeScale);
}

void AudioSource::Stop() {
    // Repeated stops reach the backend once.
    if (!playing)
        return;
    playing = false;
    Audio::Backend().Stop(*this);
}

// ---- AudioListener ---------------------------------------------------------------------

AudioListener::~AudioListener() {
    // Clears the shared pointer only if it refers to this listener, so Active does not return a
    // destroyed object and another enabled listener stays enabled.
    if (ActiveListener() == this)
        ActiveListener() = nullptr;
}

void AudioListener::SetEnabled(bool enabled) {
    if (enabled) {
        // Replacing the pointer is enough to disable the previous listener, as IsEnabled compares
        // against it. Disabling a listener that is not active changes nothing.
        ActiveListener() = this;
    } else if (ActiveListener() == this) {
        ActiveListener() = nullptr;
    }
}

AudioListener* AudioListener::Active() {
    return ActiveListener();
}

}  // namespace tanks
