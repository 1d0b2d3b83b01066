/*
 * Plays clips through PlaySound and looks at the sources that AudioManager uses for them. Effects
 * take sources from a pool, whose busy ones Playing lists, while music keeps to one source that
 * changes its clip. Sounds are built from JSON in the test, so each case sets just the options it
 * is about.
 */
#include "Scripts/foundation/audio/AudioManager.h"

#include "Scripts/foundation/settings/Settings.h"
#include "Tests/support/GameTest.h"

namespace Kestrane {
namespace {

class AudioManagerTest : public GameTest {
protected:
    static constexpr const char* Bolt = "Sounds/Weapons/Bolt.ogg";
    static constexpr const char* Jingle = "Sounds/UI/Play.ogg";

    static Asset<AudioClipExtended> Sound(Json::Array clips, Json::Object settings = {}) {
        return FromJson<Asset<AudioClipExtended>>(Json(std::move(settings)).Set("m_clips", std::move(clips)), JsonForm::Authored);
    }
    static const std::vector<Ref<AudioSource>>& Playing() { return AudioManager::Sounds().Playing(); }
};

TEST_F(AudioManagerTest, AClipDoesNotStackAndItsSourceIsReusedClean) {
    const auto sound = Sound({Bolt});
    PlaySound(sound, Vec3(1, 2, 3), 0.5f);
    // Refused while the same sound is still playing, so the first call's position and volume stay
    // on the source.
    PlaySound(sound);
    ASSERT_EQ(Playing().size(), 1u);
    const Ref<AudioSource> source = Playing()[0];
    EXPECT_EQ(std::tuple(source->spatialBlend, source->volume, source->Object().Position()), std::tuple(1.f, 0.5f, Vec3(1, 2, 3)));

    RunSeconds(source->clip->Length() + 0.2);
    EXPECT_TRUE(Playing().empty());
    PlaySound(sound);
    EXPECT_EQ(Playing().at(0), source);
    // A flat sound on the reused source must not inherit the 0.5 volume or the placing in space of
    // the earlier one.
    EXPECT_EQ(std::pair(source->spatialBlend, source->volume), std::pair(0.f, 1.f));
}

TEST_F(AudioManagerTest, PitchFollowsTheTimeScaleHalfWay) {
    const auto pitchAt = [this](float scale, bool follows) {
        Time::SetScale(scale);
        RunFrames(10);
        float pitch = 0;
        // The callback must run inside PlaySound, as pitch is read right after it. If nothing
        // plays, pitch stays 0.
        PlaySound(Sound({follows ? Bolt : Jingle}, {{"m_applyTimeScale", follows}}), [&](AudioSource& source) { pitch = source.pitch; });
        return pitch;
    };
    // The pitch is the mean of 1 and the scale: (1 + 0.5) / 2 = 0.75 and (1 + 2) / 2 = 1.5.
    EXPECT_EQ(pitchAt(0.5f, true), 0.75f);
    EXPECT_EQ(pitchAt(2, true), 1.5f);
    EXPECT_EQ(pitchAt(0, true), 0) << "not played";
    EXPECT_EQ(pitchAt(0, false), 1);
}

TEST_F(AudioManagerTest, ADelayedSoundIsDroppedWhenMutedMeanwhile) {
    const auto sound = Sound({Bolt}, {{"m_delay", 0.2}});
    PlaySound(sound);
    EXPECT_TRUE(Playing().empty());
    RunSeconds(0.25);
    EXPECT_EQ(Playing().size(), 1u);

    AudioManager::StopAll();
    PlaySound(sound);
    // Muted after the request but before the 0.2 seconds are over.
    Settings::SetSFX(false);
    RunSeconds(0.25);
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(AudioMixer::Volume(AudioBus::Sfx), -80);
}

TEST_F(AudioManagerTest, ALoopedPoolTakesTurns) {
    const auto sound = Sound({Bolt, Jingle}, {{"loopedPool", true}});
    const auto first = sound->NextClip();
    EXPECT_NE(sound->NextClip(), first);
    EXPECT_EQ(sound->NextClip(), first);
    // The last clip handed out was the first, so without the reset the second would follow.
    sound->ResetLoop();
    EXPECT_EQ(sound->NextClip(), first);
}

TEST_F(AudioManagerTest, MusicStartsAtOnceAndThenCrossfades) {
    PlaySound(Sound({Bolt}, {{"m_type", "Music"}, {"m_volume", 0.8}}));
    const Ref<AudioSource> source = AudioManager::Music().Source();
    EXPECT_EQ(source->volume, 0.8f);

    PlaySound(Sound({Jingle}, {{"m_type", "Music"}}));
    RunSeconds(0.25);
    // Halfway through a fade-out of half a second, 0.8 has sunk to 0.4 and the old clip is still
    // on. The new clip then rises on the same source to its own volume of 1.
    EXPECT_NEAR(source->volume, 0.4, 0.03);
    EXPECT_EQ(source->clip, Asset<AudioClip>::Load(Bolt));
    RunSeconds(0.85);
    EXPECT_EQ(source->volume, 1);
    EXPECT_EQ(source->clip, Asset<AudioClip>::Load(Jingle));
}

TEST_F(AudioManagerTest, EveryShippedSoundLoads) {
    for (const std::string& path : Assets::List("Sounds")) {
        if (!path.ends_with(".json")) continue;
        EXPECT_TRUE(Asset<AudioClipExtended>::Load(path)->NextClip()) << path;
    }
}

}  // namespace
}  // namespace Kestrane
