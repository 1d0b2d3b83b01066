/*
 * Plays sounds and measures them, either by how long a source reports that it is playing or by
 * capturing the mixed output. Tests that listen must open the device for capture first. Levels are
 * compared as ratios to an earlier measurement, so they do not depend on how loud the clip itself
 * is.
 */
#include "Engine/audio/AudioSource.h"
#include "Tests/support/EngineTest.h"

namespace Kestrane {
namespace {

class Audio : public EngineTest {
protected:
    /// Plays on for a while and returns the mean level in the left and the right ear.
    Vec2 Listen(float seconds) {
        // One frame's worth of interleaved samples: even indices are left, odd ones right.
        std::vector<float> stereo(2 * AudioDevice::CaptureRate / 60);
        Vec2 sum(0);
        const int frames = RoundToInt(seconds * 60);
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            AudioDevice::Get().Capture(stereo);
            for (size_t i = 0; i < stereo.size(); ++i) sum[int(i % 2)] += std::abs(stereo[i]);
        }
        return sum / float(frames * AudioDevice::CaptureRate / 60);
    }

    AudioSource& Blast() { return Spawn<AudioSource>(R"({"AudioSource": {"clip": "Sounds/Explosions/Barrel1.ogg"}})"); }
};

TEST_F(Audio, WithoutADeviceASoundStillLastsItsLengthOverItsPitch) {
    AudioSource& source = Blast();
    source.pitch = 2;
    source.Play();
    // At double pitch the clip lasts half its length: it still plays 0.1 seconds before that point
    // and has ended 0.2 seconds after it.
    RunSeconds(source.clip->Length() / 2 - 0.1);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.3);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, BusesDistanceAndDirectionShapeWhatIsHeard) {
    ASSERT_TRUE(AudioDevice::Get().OpenForCapture());
    AudioSource& source = Blast();
    // Stops and listens to the remainder before starting again, so that each measurement covers
    // the same first 0.3 seconds and nothing of the previous one.
    const auto level = [&] {
        source.Stop();
        Listen(0.2f);
        source.Play();
        return Listen(0.3f);
    };
    source.volume = 0.5f;
    const float plain = level().x;
    ASSERT_GT(plain, 0.005f);

    // The source plays on the effects bus, so silencing music must not matter, while -20 dB scales
    // the amplitude by 10^(-20/20) = 0.1.
    AudioMixer::SetVolume(AudioBus::Music, AudioMixer::Silence);
    AudioMixer::SetVolume(AudioBus::Sfx, -20);
    EXPECT_NEAR(level().x / plain, 0.1f, 0.01f);
    AudioMixer::SetVolume(AudioBus::Sfx, 0);

    // The listener is turned to face -z, which puts a source at greater x on its left.
    Spawn(R"({"position": [0, 0, 100], "rotation": [0, 180, 0], "AudioListener": {}})");
    source.spatialBlend = 1;
    source.Object().SetPosition({5, 0, 100});
    const Vec2 close = level();
    EXPECT_GT(close.x, 2 * close.y);
    source.Object().SetPosition({40, 0, 100});
    EXPECT_NEAR(level().x / close.x, 0.25f, 0.02f);
}

TEST_F(Audio, StreamedMusicLoopsUntilItsObjectIsDeactivated) {
    ASSERT_TRUE(AudioDevice::Get().OpenForCapture());
    auto& music =
        Spawn<AudioSource>(R"({"AudioSource": {"clip": "Sounds/Music/Menu.ogg", "loop": true, "pitch": 8, "playOnEnable": true}})");
    ASSERT_TRUE(music.clip->IsStreamed());
    // At pitch 8 one pass takes an eighth of the length. Half a second more is well into the next
    // pass, so sound there proves the loop.
    Listen(music.clip->Length() / 8 + 0.5f);
    EXPECT_GT(Listen(0.2f).x, 0.005f);
    music.Object().SetActive(false);
    // The first stretch may still hold the end of the sound and is thrown away; the second must be
    // silent.
    Listen(0.2f);
    EXPECT_LT(Listen(0.2f).x, 1e-4f);
}

TEST_F(Audio, ACorruptFileIsNamed) {
    // Starts with the marker of an Ogg page, but no page follows.
    Assets::AddFile("Sounds/Torn.ogg", "OggS and nothing more");
    try {
        Asset<AudioClip>::Load("Sounds/Torn");
        FAIL();
    } catch (const AssetError& error) {
        EXPECT_TRUE(std::string_view(error.what()).starts_with("Sounds/Torn.ogg"));
    }
}

}  // namespace
}  // namespace Kestrane
