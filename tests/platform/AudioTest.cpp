/*
 * Checks what audio sources ask of a backend, and which listener is active, without making a
 * sound. The source tests act through AudioSource, then read the requests back from the shared
 * null backend. That backend outlives a test, so the fixture empties it before each one.
 */
#include "platform/Audio.h"

#include <gtest/gtest.h>

namespace tanks {
namespace {

using Kind = NullAudioBackend::Kind;

class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Audio::SetBackend(nullptr);
        Audio::Null().Clear();
    }
    NullAudioBackend& backend = Audio::Null();
    // 22050 samples last one second, which the Length check relies on.
    AudioClip idle{"tankIdle", std::vector<float>(22050, 0.0f)};
    AudioClip shot{"sound1", std::vector<float>(2205, 0.5f)};
};

// A headless series fires for hours: the ring keeps the newest requests, the counts all.
TEST_F(AudioFixture, TheNullBackendKeepsTheNewestRequestsAndCountsAll) {
    AudioSource source;
    const std::size_t shots = 5 * NullAudioBackend::MaxEvents + 3;  // wraps the ring unevenly
    // Leaves the last request to the idle clip. The rising volume i / shots marks the age of each
    // request.
    for (std::size_t i = 0; i + 1 < shots; ++i)
        source.PlayOneShot(shot, static_cast<float>(i) / static_cast<float>(shots));
    source.PlayOneShot(idle, 1.0f);
    const std::vector<NullAudioBackend::Event> events = backend.Events();
    ASSERT_EQ(events.size(), NullAudioBackend::MaxEvents);
    EXPECT_EQ(events.back().clip, "tankIdle");
    EXPECT_EQ(events[events.size() - 2].clip, "sound1");
    for (std::size_t i = 1; i + 1 < events.size(); ++i)  // oldest first
        EXPECT_LT(events[i - 1].volume, events[i].volume) << i;
    // The total by kind includes requests the ring has dropped, while the count by clip covers
    // just the kept ones: one tankIdle, so MaxEvents - 1 of sound1.
    EXPECT_EQ(backend.Count(Kind::PlayOneShot), static_cast<int>(shots));
    EXPECT_EQ(backend.Count(Kind::PlayOneShot, "tankIdle"), 1);
    EXPECT_EQ(backend.Count(Kind::PlayOneShot, "sound1"),
              static_cast<int>(NullAudioBackend::MaxEvents) - 1);
    backend.Clear();
    EXPECT_TRUE(backend.Events().empty());
    EXPECT_EQ(backend.Count(Kind::PlayOneShot), 0);
    EXPECT_EQ(backend.Count(Kind::PlayOneShot, "sound1"), 0);
}

TEST_F(AudioFixture, TheNullBackendRecordsWhatWasAsked) {
    AudioSource source;
    source.SetClip(&idle);
    source.SetLoop(true);
    source.SetVolume(0.25f);
    source.Play();
    source.PlayOneShot(shot, 0.5f);
    source.SetMute(true);
    source.Stop();
    ASSERT_EQ(backend.Count(Kind::Play), 1);
    const std::vector<NullAudioBackend::Event> events = backend.Events();
    // Setting the clip or the loop flag records no event; both show in the play event.
    ASSERT_EQ(events.size(), 5u);  // volume change, play, one-shot, mute, stop
    const auto& play = events[1];
    EXPECT_EQ(play.kind, Kind::Play);
    EXPECT_EQ(play.clip, "tankIdle");
    EXPECT_TRUE(play.loop);
    EXPECT_FLOAT_EQ(play.volume, 0.25f);
    EXPECT_EQ(backend.Count(Kind::PlayOneShot, "sound1"), 1);
    // The source's volume scales the one-shot's: 0.25 * 0.5 = 0.125.
    EXPECT_FLOAT_EQ(events[2].volume, 0.125f);
    EXPECT_TRUE(events.back().muted);
    EXPECT_EQ(backend.Count(Kind::Stop), 1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FLOAT_EQ(idle.Length(), 1.0f);
}

TEST_F(AudioFixture, PlayWithoutAClipAndStopWhenSilentDoNothing) {
    AudioSource source;
    source.Play();
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(backend.Count(Kind::Play), 0);
    EXPECT_EQ(backend.Count(Kind::Stop), 0);
    source.SetVolume(3.0f);
    EXPECT_EQ(source.Volume(), 1.0f);
}

TEST_F(AudioFixture, OnlyOneListenerIsEnabled) {
    AudioListener a, b;
    a.SetEnabled(true);
    b.SetEnabled(true);
    EXPECT_FALSE(a.IsEnabled());
    EXPECT_TRUE(b.IsEnabled());
    a.SetEnabled(false);  // was not the active one
    EXPECT_EQ(AudioListener::Active(), &b);
    {
        // Destroying the active listener must clear the pointer, or Active() would name a dead
        // object. b does not get its place back.
        AudioListener c;
        c.SetEnabled(true);
    }
    EXPECT_EQ(AudioListener::Active(), nullptr);
}

}  // namespace
}  // namespace tanks
