#include "Engine/audio/AudioSource.h"
#include "Engine/platform/Screen.h"
#include "Engine/scene/Template.h"
#include "Engine/ui/Canvas.h"
#include "Scripts/foundation/audio/AudioManager.h"
#include "Scripts/match/weapons/Bullet.h"
#include "Tests/flows/DuelStage.h"

namespace Kestrane {
namespace {

class MatchSoundsTest : public DuelStage {
protected:
    /// How many times a clip of that sound started, over the seconds run: a source that takes it up, or takes it up again.
    int CountStarts(std::string_view sound, double seconds) {
        int starts = 0;
        std::vector<const AudioSource*> sounding;
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            Player().Step();
            std::vector<const AudioSource*> now;
            for (const Ref<AudioSource>& source : AudioManager::Sounds().Playing()) {
                if (source->IsPlaying() && source->clip && source->clip->Name().find(sound) != std::string::npos)
                    now.push_back(source.Get());
            }
            starts += int(std::ranges::count_if(
                now, [&](const AudioSource* source) { return std::ranges::find(sounding, source) == sounding.end(); }));
            sounding = std::move(now);
        }
        return starts;
    }
};

TEST_F(MatchSoundsTest, AWalkIsHeardStepByStepAndStillnessIsSilent) {
    BeginMatch();
    WaitFor(GameState::Aiming);
    for (int shot = 0; shot < 3; ++shot) ShootAt({0, 4, 50});
    WaitFor(GameState::Hiding);
    EXPECT_EQ(CountStarts("Footstep", 1), 0);

    const Vec2 pad = Screen::Size() * Vec2{0.5f, 0.77f};
    Player().FingerDown(0, pad);
    Player().Step();
    Player().FingerMove(0, pad + Vec2{1, -1.5f} * 260.0f * Canvas::ScaleFactor());
    const float from = game->Player().Object().Position().x;
    const int steps = CountStarts("Footstep", 2);
    const float walked = game->Player().Object().Position().x - from;
    Player().FingerUp(0);
    ASSERT_GT(walked, 2) << "the player did not walk";
    EXPECT_NEAR(steps, walked / 0.8f, 1.5) << walked << " m";
}

TEST_F(MatchSoundsTest, ABulletWhizzesPastTheEarsButNotOutOfTheShootersOwnRifle) {
    BeginMatch();
    WaitFor(GameState::Aiming);
    const Vec3 ears = AudioListener::Current()->Object().Position();
    Bullet& bullet = Prefab<Bullet>::Load("Templates/Weapons/Bullet").Instantiate();
    const auto fire = [&](Vec3 from, Vec3 past) {
        bullet.Object().SetActive(false);
        bullet.Object().SetPosition(from);
        bullet.Object().SetActive(true);
        bullet.SetStats(0, SpecialAmmoType::Default);
        bullet.Shoot(Normalized(past - from));
        return CountStarts("Whizz", 1);
    };
    EXPECT_EQ(fire(ears + Vec3{1.2f, 0, 40}, ears + Vec3{1.2f, 0.5f, 0}), 1);
    EXPECT_EQ(fire(ears + Vec3{8, 0, 40}, ears + Vec3{8, 0, 0}), 0) << "a wide miss";
    EXPECT_EQ(fire(ears + Vec3{0, 0, 0.5f}, ears + Vec3{0, 0, 40}), 0) << "the player's own shot";
}

}  // namespace
}  // namespace Kestrane
