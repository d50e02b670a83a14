// The sound switch: its stored preference, muting of registered and background sources,
// and the button click.
#include <gtest/gtest.h>

#include <memory>

#include "arms/sound/SoundManager.h"
#include "platform/Audio.h"
#include "platform/Preferences.h"

namespace tanks {
namespace {

class SoundManagerTest : public ::testing::Test {
protected:
    // The order matters: the manager is made last, so that it starts with empty preferences and
    // with the null backend, whose record of plays the tests count.
    void SetUp() override {
        Preferences::SetMain(std::make_unique<Preferences>());
        Audio::SetBackend(nullptr);
        Audio::Null().Clear();
        manager = std::make_unique<SoundManager>();
    }
    void TearDown() override {
        // The manager goes before the preferences are replaced, and the new empty store keeps this
        // test's switch from reaching later ones.
        manager.reset();
        Preferences::SetMain(std::make_unique<Preferences>());
    }
    Preferences& Prefs() { return Preferences::Main(); }

    std::unique_ptr<SoundManager> manager;
};

TEST_F(SoundManagerTest, AbsentPreferenceMeansOnAndStoresNothing) {
    EXPECT_TRUE(manager->HasSound());
    // Falling back to the default must not write it, or an absent preference could no longer be
    // told from a chosen one.
    EXPECT_FALSE(Prefs().HasKey("sound"));
}

TEST_F(SoundManagerTest, OnlyTheStoredValueOneIsOn) {
    const struct {
        int stored;
        bool on;
    } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        Prefs().SetInt("sound", c.stored);
        // This read has to come first, because it is what brings LastKnownHasSound up to date.
        EXPECT_EQ(manager->HasSound(), c.on) << c.stored;
        EXPECT_EQ(manager->LastKnownHasSound(), c.on);
    }
    // A value of the wrong type counts as absent and gives on, unlike a wrong integer such as 2,
    // which gives off.
    Prefs().SetString("sound", "1");  // not an integer: the default
    EXPECT_TRUE(manager->HasSound());
}

TEST_F(SoundManagerTest, EveryReadConsultsThePreference) {
    EXPECT_TRUE(manager->HasSound());
    Prefs().SetInt("sound", 0);
    EXPECT_FALSE(manager->HasSound());
}

TEST_F(SoundManagerTest, SwitchingMutesAndUnmutesEverySourceAndStoresTheValue) {
    AudioSource engineA;
    AudioSource engineB;
    manager->Register(engineA);
    manager->Register(engineB);
    manager->Register(engineA);  // once only
    EXPECT_EQ(manager->Sources().size(), 2u);

    manager->SetHasSound(false);
    // The fallback of -5 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs().GetInt("sound", -5), 0);
    EXPECT_TRUE(engineA.Mute());
    EXPECT_TRUE(engineB.Mute());
    // The background source is switched as well, though it is not one of the two registered
    // sources.
    EXPECT_TRUE(manager->BgSource().Mute());

    manager->SetHasSound(true);
    EXPECT_EQ(Prefs().GetInt("sound", -5), 1);
    EXPECT_FALSE(engineA.Mute());
    EXPECT_FALSE(engineB.Mute());
    EXPECT_FALSE(manager->BgSource().Mute());
    // The engines are locals and die before the manager does, so it must forget them here or keep
    // pointers to dead sources.
    manager->Clear();
}

TEST_F(SoundManagerTest, ASourceRegisteredWhileOffStartsMuted) {
    manager->SetHasSound(false);
    AudioSource engine;
    manager->Register(engine);
    EXPECT_TRUE(engine.Mute());
    manager->Unregister(engine);
    manager->SetHasSound(true);
    // Unregistering leaves the mute as it was, and switching on no longer reaches this source.
    EXPECT_TRUE(engine.Mute());  // no longer registered
}

TEST_F(SoundManagerTest, RegisterFollowsTheLastKnownSwitchNotThePreference) {
    manager->SetHasSound(true);
    Prefs().SetInt("sound", 0);  // changed behind the manager's back, not read yet
    AudioSource engine;
    // A call to HasSound before this line would read the stored 0, and the engine would then start
    // muted.
    manager->Register(engine);
    EXPECT_FALSE(engine.Mute());
    manager->Unregister(engine);
}

TEST_F(SoundManagerTest, ClearForgetsTheSources) {
    AudioSource engine;
    manager->Register(engine);
    manager->Clear();
    // The engine was audible when it was forgotten, so a mute now would mean the manager still
    // held it.
    manager->SetHasSound(false);
    EXPECT_FALSE(engine.Mute());
}

TEST_F(SoundManagerTest, ButtonClickPlaysOnlyWithTheSoundOn) {
    manager->PlayBtnClick();
    EXPECT_EQ(Audio::Null().Count(NullAudioBackend::Kind::PlayOneShot, "btnClick"), 1);
    manager->SetHasSound(false);
    manager->PlayBtnClick();
    // The count runs on from the first click, so a total still at 1 means the second click was
    // silent.
    EXPECT_EQ(Audio::Null().Count(NullAudioBackend::Kind::PlayOneShot, "btnClick"), 1);
}

TEST_F(SoundManagerTest, CheckBgFollowsThePreference) {
    Prefs().SetInt("sound", 0);
    // The preference was written directly, so the background source changes only once CheckBg
    // reads it. Deleting the key later brings back the default, which is on.
    manager->CheckBg();
    EXPECT_TRUE(manager->BgSource().Mute());
    Prefs().DeleteKey("sound");
    manager->CheckBg();
    EXPECT_FALSE(manager->BgSource().Mute());
}

TEST_F(SoundManagerTest, ClipsComeFromThePresentManager) {
    const AudioClip* clips[] = {
        manager->BlasterShot(), manager->ShotgunShot(),    manager->RocketShot(),
        manager->RailGunShot(), manager->SmallExplosion(), manager->BigExplosion(),
        manager->TankIdle(),    manager->TankDriving(),    manager->Health()};
    for (const AudioClip* clip : clips) {
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->Length(), 0.0f) << clip->Name();
        // Samples are kept within -1 to 1, the full scale of floating-point audio, beyond which
        // playback could clip.
        for (float sample : clip->Samples())
            ASSERT_LE(std::abs(sample), 1.0f) << clip->Name();
    }
}

}  // namespace
}  // namespace tanks
