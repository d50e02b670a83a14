#pragma once
// The background music: a soft ambient pad synthesised in code, eight seconds that loop
// without a seam. Four chords (A minor, F, C, G) swell and fade into one another over a
// low drone, quiet enough to sit under the battle's sounds.
#include "platform/Audio.h"

namespace tanks::frontend {

inline constexpr float kAmbientLoopSeconds = 8.0f;

AudioClip MakeAmbientLoop(int sampleRate = 22050);

}  // namespace tanks::frontend
