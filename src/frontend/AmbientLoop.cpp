#include "frontend/AmbientLoop.h"

#include <array>
#include <cmath>

namespace tanks::frontend {
namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr int kChords = 4;
constexpr float kChordSeconds = kAmbientLoopSeconds / kChords;
// Three notes per chord, in Hz: A minor, F major, C major, G major, around middle C.
constexpr std::array<std::array<float, 3>, kChords> kChordNotes{{
    {220.00f, 261.63f, 329.63f},
    {174.61f, 220.00f, 261.63f},
    {196.00f, 261.63f, 329.63f},
    {196.00f, 246.94f, 293.66f},
}};
constexpr float kDrone = 55.0f;  // a low A under everything; 440 cycles per loop

// A soft tone: a sine with a little of its octave, slightly detuned for warmth.
float Pad(float frequency, float t) {
    return std::sin(kTwoPi * frequency * t) * 0.7f +
           std::sin(kTwoPi * frequency * 2.003f * t) * 0.2f +
           std::sin(kTwoPi * frequency * 0.998f * t) * 0.3f;
}

// Chord c sounds over two chord lengths, centred on its own slot and wrapping round the
// loop; its swell (sin^2) and its neighbours' add up to a steady level.
float ChordAt(int chord, float t) {
    const float start = (static_cast<float>(chord) - 0.5f) * kChordSeconds;
    const float local = std::fmod(t - start + 2.0f * kAmbientLoopSeconds, kAmbientLoopSeconds);
    if (local >= 2.0f * kChordSeconds)
        return 0.0f;
    const float swell = std::sin(3.14159265f * local / (2.0f * kChordSeconds));
    float sum = 0.0f;
    for (float note : kChordNotes[static_cast<std::size_t>(chord)])
        sum += Pad(note, local);
    return sum * swell * swell;
}

}  // namespace

AudioClip MakeAmbientLoop(int sampleRate) {
    const auto count = static_cast<std::size_t>(kAmbientLoopSeconds * sampleRate);
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        float chords = 0.0f;
        for (int c = 0; c < kChords; ++c)
            chords += ChordAt(c, t);
        const float drone = std::sin(kTwoPi * kDrone * t) *
                            (0.8f + 0.2f * std::sin(kTwoPi * t / kAmbientLoopSeconds));
        samples[i] = chords * 0.045f + drone * 0.08f;
    }
    return AudioClip("ambient", std::move(samples), sampleRate);
}

}  // namespace tanks::frontend
