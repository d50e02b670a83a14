/*
 * Plays generated tones through MixerAudioBackend and judges the result by its count of playing
 * channels, its log lines, or the samples a file-writing driver leaves behind. A test builds the
 * backend, registers it with Audio, and then drives it through an AudioSource or directly for
 * music. SDL's audio variables have to be set before the backend is built. Clips and the backend
 * are declared ahead of the source that uses them, so the source is destroyed first.
 */
#include "frontend/MixerAudioBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "SdlFixture.h"
#include "frontend/AmbientLoop.h"
#include "platform/Log.h"
#include "platform/TempDir.h"

namespace tanks::frontend {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* variable, const char* value) : name(variable) {
        // The old value is copied before setenv runs, because setenv may invalidate the pointer
        // getenv returned.
        if (const char* previous = std::getenv(variable))
            old = previous;
        setenv(variable, value, 1);
    }
    ~ScopedEnvironment() {
        if (old.empty()) {
            unsetenv(name);
        } else {
            setenv(name, old.c_str(), 1);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* name;
    std::string old;
};

// A 440 Hz sine at 22050 samples a second, peaking at 0.8 of full scale; 0.5 seconds gives 11025
// samples.
AudioClip Tone(const char* name, float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(22050 * seconds));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.8f * std::sin(6.2831853f * 440.0f * static_cast<float>(i) / 22050.0f);
    return AudioClip(name, std::move(samples));
}

class MixerAudioBackendTest : public testing::SdlTest {
protected:
    void TearDown() override {
        // The backend is a local of the test body and is already destroyed here, so Audio must not
        // keep its address for the next test.
        Audio::SetBackend(nullptr);
        SdlTest::TearDown();
    }
};

TEST_F(MixerAudioBackendTest, PlaysOneShotsLoopsAndMusicOnTheDummyDevice) {
    MixerAudioBackend backend;
    ASSERT_FALSE(backend.IsSilent());
    Audio::SetBackend(&backend);
    // Two seconds keep the shot sounding through all the counts below: Stop ends the source's loop
    // but not its one-shot, which is the one channel left at the end.
    const AudioClip shot = Tone("shot", 2.0f);
    const AudioClip engine = Tone("engine", 0.5f);
    const AudioClip music = MakeAmbientLoop();
    AudioSource source;
    source.PlayOneShot(shot);
    EXPECT_EQ(backend.PlayingChannels(), 1);
    source.SetClip(&engine);
    source.SetLoop(true);
    source.Play();
    backend.PlayMusic(music, 0.3f);
    EXPECT_EQ(backend.PlayingChannels(), 3);
    source.Stop();
    EXPECT_EQ(backend.PlayingChannels(), 2);
    backend.StopMusic();
    EXPECT_EQ(backend.PlayingChannels(), 1);
}

TEST_F(MixerAudioBackendTest, AMutedSourcePlaysNoOneShotsAndARemovedOneStops) {
    MixerAudioBackend backend;
    ASSERT_FALSE(backend.IsSilent());
    Audio::SetBackend(&backend);
    const AudioClip clip = Tone("hum", 2.0f);
    {
        AudioSource source;
        source.SetMute(true);
        source.PlayOneShot(clip);
        EXPECT_EQ(backend.PlayingChannels(), 0);
        source.SetMute(false);
        source.SetClip(&clip);
        source.SetLoop(true);
        source.Play();
        source.Play();  // again: the same channel starts over
        EXPECT_EQ(backend.PlayingChannels(), 1);
    }
    // Leaving the scope destroyed the source, and that alone must end its loop, since nothing
    // called Stop.
    EXPECT_EQ(backend.PlayingChannels(), 0);
}

TEST_F(MixerAudioBackendTest, WithoutADeviceItRunsSilentAfterOneLine) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
    // Capture starts before the backend is built, so a warning from its constructor is counted;
    // the calls that follow must add no second line.
    LogCapture log;
    MixerAudioBackend backend;
    EXPECT_TRUE(backend.IsSilent());
    Audio::SetBackend(&backend);
    const AudioClip clip = Tone("shot", 0.2f);
    AudioSource source;
    source.PlayOneShot(clip);
    source.SetClip(&clip);
    source.Play();
    backend.PlayMusic(clip, 1.0f);
    backend.SetMasterVolume(0.5f);
    EXPECT_EQ(backend.PlayingChannels(), 0);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("no sound"));
}

// The disk driver writes what is played to a file: a tone must leave non-silent samples.
TEST_F(MixerAudioBackendTest, WhatIsPlayedReachesTheDevice) {
    tanks::testing::TempDir dir;
    const std::string file = (dir / "out.raw").string();
    ScopedEnvironment driver("SDL_AUDIODRIVER", "disk");
    ScopedEnvironment output("SDL_DISKAUDIOFILE", file.c_str());
    ScopedEnvironment delay("SDL_DISKAUDIODELAY", "1");
    const AudioClip clip = Tone("tone", 0.3f);
    {
        MixerAudioBackend backend;
        ASSERT_FALSE(backend.IsSilent());
        Audio::SetBackend(&backend);
        AudioSource source;
        source.PlayOneShot(clip);
        while (backend.PlayingChannels() > 0)
            SDL_Delay(10);
        // The channel can finish while its last samples still wait in the device's buffer, so the
        // driver gets time to write them. The file is read only after the scope has closed the
        // backend.
        SDL_Delay(100);
        Audio::SetBackend(nullptr);
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 1000u);
    std::size_t loud = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Joins two bytes, low byte first: 0x40 and 0x1F make 8000, which is just not loud. The
        // unsigned casts stop a byte of 0x80 or more from spreading its sign over the other half.
        const auto sample = static_cast<std::int16_t>(
            static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
        loud += std::abs(sample) > 8000 ? 1 : 0;
    }
    EXPECT_GT(loud, 1000u);
}

}  // namespace
}  // namespace tanks::frontend
