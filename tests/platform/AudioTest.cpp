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
    AudioClip idle{"tankIdle", std::vector<float>(22050, 0.0f)};
    AudioClip shot{"sound1", std::vector<float>(2205, 0.5f)};
};

// A headless series fires for hours: the record keeps the newest requests, not all.
TEST_F(AudioFixture, TheNullBackendKeepsOnlyTheNewestRequests) {
    AudioSource source;
    const std::size_t shots = 5 * NullAudioBackend::MaxEvents;
    for (std::size_t i = 0; i + 1 < shots; ++i)
        source.PlayOneShot(shot, 1.0f);
    source.PlayOneShot(idle, 1.0f);
    EXPECT_GE(backend.Events().size(), NullAudioBackend::MaxEvents);
    EXPECT_LE(backend.Events().size(), 2 * NullAudioBackend::MaxEvents);
    EXPECT_EQ(backend.Events().back().clip, "tankIdle");
    EXPECT_EQ(backend.Events()[backend.Events().size() - 2].clip, "sound1");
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
    const auto& play = backend.Events()[1];
    EXPECT_EQ(play.kind, Kind::Play);
    EXPECT_EQ(play.clip, "tankIdle");
    EXPECT_TRUE(play.loop);
    EXPECT_FLOAT_EQ(play.volume, 0.25f);
    EXPECT_EQ(backend.Count(Kind::PlayOneShot, "sound1"), 1);
    EXPECT_FLOAT_EQ(backend.Events()[2].volume, 0.125f);
    EXPECT_TRUE(backend.Events().back().muted);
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
        AudioListener c;
        c.SetEnabled(true);
    }
    EXPECT_EQ(AudioListener::Active(), nullptr);
}

}  // namespace
}  // namespace tanks
