/*
 * Checks what tweens do to values over time and which callbacks they run when they complete, are
 * stopped or lose their owner. Slide drives the fixture's value and Note builds callbacks that
 * append to notes, so a test can compare both a number and an order of events. Time passes only
 * through RunSeconds and RunFrames.
 */
#include "Engine/scene/Tween.h"

#include "Tests/support/EngineTest.h"

namespace Kestrane {
namespace {

class TweenTest : public EngineTest {
protected:
    Tween Slide(float to, float duration) {
        // Linear easing keeps the expected values simple: halfway through a slide from 0 to 10 the
        // value is 5.
        return Tween::To(
                   object, [this] { return value; }, [this](float next) { value = next; }, to, duration)
            .SetEase(Ease::Linear);
    }
    Tween::Callback Note(const char* text) {
        return [this, text] { notes += text; };
    }

    Ref<SceneObject> object = &SceneObject::Create("Target");
    float value = 0;
    std::string notes;
};

TEST_F(TweenTest, EasesOutByDefaultAndEndsExactlyOnItsTargetEvenWhenInactive) {
    object->SetActive(false);
    const Tween tween = Tween::LocalMove(object, {0.1f, 0, 8}, 1);
    RunSeconds(0.5);
    // The default easing has covered 1 - 0.5 * 0.5 = 0.75 of the way at half time, and 0.75 * 8 is
    // 6.
    EXPECT_NEAR(object->LocalPosition().z, 6, 1e-3f);
    RunSeconds(0.5);
    EXPECT_EQ(object->LocalPosition(), Vec3(0.1f, 0, 8));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ACurveDecidesWhereItEnds) {
    Slide(10, 0.5f).SetEase(Curve{{0, 0}, {0.5f, 1}, {1, 0.25f}});
    RunSeconds(1);
    // The curve's last key is 0.25, so the slide to 10 stops at 2.5 instead of its target.
    EXPECT_EQ(value, 2.5f);
}

TEST_F(TweenTest, KillCompleteAndRewindDifferButAllRunOnKillOnce) {
    const struct {
        void (Tween::*stop)() const;
        float value;
        const char* notes;
    } cases[] = {{&Tween::Kill, 5, "K"}, {&Tween::Complete, 10, "CK"}, {&Tween::Rewind, 0, "K"}};
    for (const auto& c : cases) {
        value = 0;
        notes.clear();
        const Tween tween = Slide(10, 1).OnComplete(Note("C")).OnKill(Note("K"));
        RunSeconds(0.5);
        (tween.*c.stop)();
        (tween.*c.stop)();
        // A tween that was still alive would move the value on during this second.
        RunSeconds(1);
        EXPECT_NEAR(value, c.value, 1e-3f);
        EXPECT_EQ(notes, c.notes);
    }
}

TEST_F(TweenTest, OnKillFollowsCompletionAndAnEmptySequence) {
    Slide(1, 0.1f).OnComplete(Note("C")).OnKill(Note("K"));
    Tween::Sequence(object).OnKill(Note("E"));
    RunSeconds(1);
    // The empty sequence ends before the slide's 0.1 seconds are over, so its note comes first.
    EXPECT_EQ(notes, "ECK");
}

TEST_F(TweenTest, EndsWithItsOwnerAndTellsOnlyASurvivor) {
    const Tween tween = Tween::Scale(object, 2, 1).OnComplete(Note("C")).OnKill(Note("K"));
    Tween::Sequence(Owner::App()).Append(Tween::Move(object, Vec3(1), 1)).AppendCallback(Note("S"));
    Tween::Delay(object, 1).OnKill(Owner::App(), Note("A"));
    RunSeconds(0.2);
    object->Destroy();
    RunSeconds(1);
    EXPECT_FALSE(tween.IsActive());
    // The scale tween dies silently with the object that owns its callbacks. "A" is owned by the
    // app and comes at the destruction; "S" comes when the app's sequence reaches its end, though
    // the object it moved is gone.
    EXPECT_EQ(notes, "AS");
    EXPECT_FALSE(Tween::Scale(object, 2, 1).IsActive());
}

TEST_F(TweenTest, ASequencePlacesItsStepsAndReadsStartValuesLate) {
    const Tween inner = Tween::Sequence(object).AppendInterval(0.25f).AppendCallback(Note("inner "));
    const Tween sequence = Tween::Sequence(object)
                               .Append(Slide(4, 1))
                               .Append(Slide(0, 1))
                               .Join(inner)
                               .InsertCallback(0.5f, Note("inserted "))
                               .AppendCallback(Note("last"));
    // The slides fill 0 to 1 and 1 to 2. Join starts inner along with the second slide, so its
    // callback falls at 1.25 and adds no length.
    EXPECT_EQ(sequence.Duration(), 2);
    RunSeconds(1.5);
    // The second slide reads its start when it begins, finds 4 and is halfway to 0. Read when the
    // sequence was built, the start would have been 0.
    EXPECT_NEAR(value, 2, 1e-3f);
    EXPECT_EQ(notes, "inserted inner ");
    sequence.Complete();
    EXPECT_EQ(value, 0);
    EXPECT_EQ(notes, "inserted inner last");
}

TEST_F(TweenTest, ASequenceKilledFromItsOwnCallbackRunsNoFurther) {
    Tween sequence = Tween::Sequence(object);
    // Both callbacks are due at time 0, yet the kill in the first keeps the second and OnComplete
    // from running.
    sequence.AppendCallback([&] { sequence.Kill(); }).AppendCallback(Note("late")).OnComplete(Note("C")).OnKill(Note("K"));
    RunFrames(2);
    EXPECT_EQ(notes, "K");
}

TEST_F(TweenTest, Loops) {
    // At 1.25 seconds a slide from 0 to 4 is a quarter into its second round: 1 from the start
    // again, 4 - 1 = 3 on the way back, or 4 + 1 = 5 when rounds add up.
    const std::pair<LoopType, float> cases[] = {{LoopType::Restart, 1}, {LoopType::Yoyo, 3}, {LoopType::Incremental, 5}};
    for (const auto& [type, expected] : cases) {
        value = 0;
        const Tween tween = Slide(4, 1).SetLoops(-1, type);
        RunSeconds(1.25);
        EXPECT_NEAR(value, expected, 1e-3f) << EnumName(type);
        // Endless, so it must be stopped before the next case drives the same value.
        tween.Kill();
    }
    Tween::Sequence(object).AppendCallback(Note("a")).AppendInterval(0.1f).AppendCallback(Note("b")).SetLoops(3).OnComplete(Note("!"));
    RunSeconds(1);
    EXPECT_EQ(notes, "ababab!");
}

TEST_F(TweenTest, DelaysWaitForALaterFrameAndFollowTheirClock) {
    Tween::Delay(object, 0, [&] { Tween::Delay(object, 0, Note("zero ")); });
    RunFrames(1);
    EXPECT_EQ(notes, "");

    Time::SetScale(0.5f);
    Tween::Delay(object, 1, Note("scaled"));
    Tween::Delay(object, 1, Note("unscaled ")).SetUnscaled();
    RunSeconds(1);
    // At half speed a scaled second takes two real ones, so only the unscaled delay is over.
    EXPECT_EQ(notes, "zero unscaled ");
    RunSeconds(1);
    EXPECT_EQ(notes, "zero unscaled scaled");
}

TEST_F(TweenTest, PunchesAndShakesReturnToWhereTheyBegan) {
    Tween::PunchScale(object, 0.5f, 0.5f);
    Tween::ShakePosition(object, 1, 0.5f);
    RunFrames(4);
    EXPECT_NEAR(object->LocalScale().x, 1.5f, 0.02f);
    EXPECT_GT(glm::length(object->LocalPosition()), 0.1f);
    Tween::CompleteAll(object);
    // Completing must restore the start exactly, so there is no tolerance here.
    EXPECT_EQ(object->LocalScale(), Vec3(1));
    EXPECT_EQ(object->LocalPosition(), Vec3(0));
}

TEST_F(TweenTest, JumpsArcAndPathsKeepAnEvenPace) {
    Tween::Jump(object, {2, 0, 0}, 3, 1, 1);
    RunSeconds(0.5);
    EXPECT_LT(glm::distance(object->Position(), Vec3(1, 3, 0)), 1e-3f);
    Tween::KillAll(object);

    Tween::Path(object, {{0, 0, 0}, {4, 0, 0}, {10, 0, 0}}, 1).SetEase(Ease::Linear);
    RunSeconds(0.5);
    // Half of the path's length of 10 is 5. Giving both segments equal time would put the object
    // at 4.
    EXPECT_NEAR(object->Position().x, 5, 1e-2f);
}

TEST_F(TweenTest, AThrowingSetterIsLoggedOnceAndEndsItsTween) {
    Tween::Value(object, 0, 9, 1, [](int) { throw std::runtime_error("broken"); }).OnKill(Note("K"));
    RunFrames(5);
    EXPECT_EQ(std::ranges::count(TakeErrors(), '\n'), 1);
    EXPECT_EQ(notes, "K");
}

Routine GrowThenNote(Ref<SceneObject> object, std::string& notes) {
    // The reference to notes is kept while the routine waits, so the string must outlive it; the
    // Ref is copied into the routine.
    co_await Tween::Scale(object, 3, 0.5f).OnComplete([&notes] { notes += "grown "; });
    notes += "resumed";
}

TEST_F(TweenTest, ARoutineCanWaitForIt) {
    StartRoutine(object, GrowThenNote(object, notes));
    RunSeconds(0.4);
    EXPECT_EQ(notes, "");
    RunSeconds(0.2);
    EXPECT_EQ(notes, "grown resumed");
}

}  // namespace
}  // namespace Kestrane
