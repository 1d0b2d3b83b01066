/*
 * Listens to a running match through the audio manager and the driver's `sounds` command, and
 * compares what was heard with what happened on screen. Two ways of listening are used:
 * `CountStarts` steps the game itself and counts how often a sound begins, while an `Ears`
 * component sits in the scene and remembers which clips played at all. The `sounds` command
 * returns the clips since it was last asked, so tests call it once beforehand to drop what came
 * earlier. The duel tests build on `DuelStage`, and the wider ones play from the home screen to
 * the rewards and back.
 */
#include "Engine/audio/AudioSource.h"
#include "Engine/core/Strings.h"
#include "Engine/platform/Screen.h"
#include "Engine/scene/Scenes.h"
#include "Engine/scene/Template.h"
#include "Engine/ui/Canvas.h"
#include "Scripts/foundation/audio/AudioManager.h"
#include "Scripts/match/fracture/ChunkGraphManager.h"
#include "Scripts/match/weapons/Bullet.h"
#include "Tests/flows/DuelStage.h"
#include "Tests/flows/FlowTest.h"

#include <set>

namespace Kestrane {
namespace {

class MatchSoundsTest : public DuelStage {
protected:
    /// How many times a clip of that sound started, over the seconds run: a source that takes it up, or takes it up again.
    int CountStarts(std::string_view sound, double seconds) {
        int starts = 0;
        // Holds the sources that were sounding one step earlier. It starts empty, so a sound
        // already playing when the count begins is counted as a start.
        std::vector<const AudioSource*> sounding;
        // One second is 60 steps of the game, so the caller must not step it as well.
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            Player().Step();
            std::vector<const AudioSource*> now;
            for (const Ref<AudioSource>& source : AudioManager::Sounds().Playing()) {
                // Matching a part of the name takes in all the variants of a sound.
                if (source->IsPlaying() && source->clip && source->clip->Name().find(sound) != std::string::npos)
                    now.push_back(source.Get());
            }
            // A source counts when it sounds now but did not one step ago. Heard in steps 1 to 5,
            // silent in step 6 and heard again in step 7, it counts twice. The old pointers are
            // only compared, never followed, so a source that has gone in the meantime does no
            // harm.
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
    // Three shots use up the player's turn; the walk is possible in the hiding phase that follows.
    for (int shot = 0; shot < 3; ++shot) ShootAt({0, 4, 50});
    WaitFor(GameState::Hiding);
    EXPECT_EQ(CountStarts("Footstep", 1), 0);

    const Vec2 pad = Screen::Size() * Vec2{0.5f, 0.77f};
    Player().FingerDown(0, pad);
    // The press gets a step of its own, so that the game sees a finger put down and then dragged
    // rather than one that appears far away.
    Player().Step();
    // The drag is given in canvas units and scaled to pixels, which keeps it equally long on any
    // screen size.
    Player().FingerMove(0, pad + Vec2{1, -1.5f} * 260.0f * Canvas::ScaleFactor());
    const float from = game->Player().Object().Position().x;
    const int steps = CountStarts("Footstep", 2);
    const float walked = game->Player().Object().Position().x - from;
    Player().FingerUp(0);
    // Without this a player who stands still would pass, since no steps over no distance also
    // agree.
    ASSERT_GT(walked, 2) << "the player did not walk";
    // One step is expected for every 0.8 m. A walk of 4 m should give 5 steps, and 4 to 6 are
    // accepted because the walk may begin or end in mid-stride.
    EXPECT_NEAR(steps, walked / 0.8f, 1.5) << walked << " m";
}

TEST_F(MatchSoundsTest, ABulletWhizzesPastTheEarsButNotOutOfTheShootersOwnRifle) {
    BeginMatch();
    WaitFor(GameState::Aiming);
    const Vec3 ears = AudioListener::Current()->Object().Position();
    Bullet& bullet = Prefab<Bullet>::Load("Templates/Weapons/Bullet").Instantiate();
    const auto fire = [&](Vec3 from, Vec3 past) {
        // One bullet serves all three shots. It is switched off while it is moved, so each shot
        // starts afresh at its new place and the jump there is not part of a flight.
        bullet.Object().SetActive(false);
        bullet.Object().SetPosition(from);
        bullet.Object().SetActive(true);
        bullet.SetStats(0, SpecialAmmoType::Default);
        bullet.Shoot(Normalized(past - from));
        return CountStarts("Whizz", 1);
    };
    // This path passes about 1.3 m from the ears, near enough to be heard once. The next passes 8
    // m away, and the last starts half a metre in front of the ears and flies off.
    EXPECT_EQ(fire(ears + Vec3{1.2f, 0, 40}, ears + Vec3{1.2f, 0.5f, 0}), 1);
    EXPECT_EQ(fire(ears + Vec3{8, 0, 40}, ears + Vec3{8, 0, 0}), 0) << "a wide miss";
    EXPECT_EQ(fire(ears + Vec3{0, 0, 0.5f}, ears + Vec3{0, 0, 40}), 0) << "the player's own shot";
}

// A chunk shot out of a cover breaks with the sound of its material, and lands, with other debris, on the ground with it too.
TEST_F(MatchSoundsTest, ACoverShotToPiecesIsHeardBreakingAndItsDebrisLanding) {
    BeginMatch();
    WaitFor(GameState::Aiming);
    std::vector<ChunkGraphManager*> covers = FindAllInScenes<ChunkGraphManager>();
    ASSERT_FALSE(covers.empty());
    // The result is an iterator to a pointer, hence the two dereferences. The list must not be
    // empty, which the assertion above makes sure of.
    const ChunkGraphManager& far = **std::ranges::max_element(covers, {}, [](auto* cover) { return cover->Object().Position().z; });
    // The answer is thrown away on purpose: asking clears the clips heard so far, so the next
    // answer begins with the shot.
    Do("sounds");
    ShootAt(far.Object().Position() + Vec3{0, 0.5f, 0});
    Do("wait 4");
    std::string material;
    int landings = 0;
    const Json heard = Do("sounds");
    for (const Json& clip : heard["clips"].Items()) {
        const std::string& name = clip.AsString();
        // The prefix is 14 characters long, and the material is what stands between it and the
        // first digit: a clip ending in `Wood2` would give `Wood`. Without a digit the rest of the
        // name is taken. Only the first break sets the material.
        if (name.starts_with("Sounds/Breaks/") && material.empty()) material = name.substr(14, name.find_first_of("0123456789", 14) - 14);
        // Landings count only after the break and only in the same material, so an earlier impact
        // on something else does not help the test pass.
        if (!material.empty() && name.starts_with("Sounds/Impacts/" + material)) ++landings;
    }
    ASSERT_FALSE(material.empty()) << "nothing broke";
    EXPECT_GE(landings, 1) << material;
    TakeErrorsOfPlay();
}

/// Notes every clip that starts, effect or tune, for as long as it lives.
class Ears : public Component {
public:
    bool Heard(std::string_view sound) const {
        return std::ranges::any_of(_heard, [&](const std::string& clip) { return clip.find(sound) != std::string::npos; });
    }
    void Forget() { _heard.clear(); }

private:
    // Looks at what is playing on every frame. Effects and music are kept by separate players, and
    // there may be no tune at all, so the source is checked first.
    void Update() override {
        for (const Ref<AudioSource>& source : AudioManager::Sounds().Playing())
            if (source->IsPlaying() && source->clip) _heard.insert(source->clip->Name());
        const Ref<AudioSource> tune = AudioManager::Music().Source();
        if (tune && tune->IsPlaying() && tune->clip) _heard.insert(tune->clip->Name());
    }

    // A set keeps each name once: it answers whether a clip was heard, not how often or in what
    // order.
    std::set<std::string> _heard;
};

class AMatchIsHeardTest : public FlowTest {};

// Only what every match has: pickups, breaks, blasts and near misses come by chance.
TEST_F(AMatchIsHeardTest, FromTheSearchToTheRewardsEveryMomentHasItsSound) {
    Launch();
    Do("home");
    // Added before Play is tapped, so that the button's own sound is caught too.
    Ears& ears = SceneObject::Create("Ears").AddComponent<Ears>();
    Do("tap Play");
    // The outcome is kept because it decides which result music to expect further down.
    const bool won = Do("autoplay 1")["won"].AsBool();
    Do("until tappable Continue 10");
    Do("wait 2");
    const std::pair<const char*, const char*> moments[] = {
        {"the Play button", "UI/Play"},
        {"the search", "Match/RadarPing"},
        {"the opponent found", "Match/MatchFound"},
        {"the screen wipe", "UI/Wipe"},
        {"the arena", "Ambience/Harbour"},
        {"the countdown", "Match/CountdownStart"},
        {"its seconds", "Match/Tick"},
        {"the player's turn", "Match/ShootSignal"},
        {"the bot's turn", "Match/EnemyTurn"},
        {"the magazine of a lead-in", "Weapons/Clip"},
        {"its bolt", "Weapons/Bolt"},
        {"the scope", "Weapons/ScopeIn"},
        {"a shot", "Weapons/Shot"},
        {"its shell", "Weapons/Shell"},
        {"the bullet camera", "Weapons/SlowMotion"},
        {"a body hit", "Impacts/Body"},
        {"the hit banner", "Match/Hit"},
        {"pain", "Voices/Pain"},
        {"a walk", "Body/Footstep"},
        {"the result", won ? "Music/Victory" : "Music/Defeat"},
        {"a reward row", "Rewards/Show"},
        {"its count", "Rewards/Counter"},
    };
    for (const auto& [moment, sound] : moments) EXPECT_TRUE(ears.Heard(sound)) << moment << ": " << sound;

    // The menu theme may have been noted before the match. Clearing the memory makes the checks
    // below speak of the way home only.
    ears.Forget();
    Do("tap Continue");
    Do("until tappable Play 15");
    EXPECT_TRUE(ears.Heard("Rewards/Coin")) << "the money flying home";
    EXPECT_TRUE(ears.Heard("Music/Menu")) << "the menu theme again";
    TakeErrorsOfPlay();
}

TEST_F(AMatchIsHeardTest, TheSplashIsHeardAndAPopUpClosesWithTheSoundThatAnswersItsOpening) {
    Launch();
    Do("home");
    // The quotes are part of the search, so the whole clip name has to match. Asking here also
    // clears the list for the exact comparison at the end, where one extra clip or a swapped order
    // would fail.
    EXPECT_TRUE(Contains(Do("sounds").Dump(), "\"Sounds/UI/Splash\""));
    Do("tap ProfileCorner");
    Do("wait 1");
    Do("tap Close");
    Do("wait 1");
    EXPECT_EQ(Do("sounds")["clips"], (Json::Array{"Sounds/UI/PopupOpen", "Sounds/UI/PopupClose"}));
}

}  // namespace
}  // namespace Kestrane
