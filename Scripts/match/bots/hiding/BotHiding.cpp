/*
 * Runs the hiding bot through three routines hosted by its body: a search, a movement and a panic
 * loop. A search first asks whether the bot can be seen, lets it run about while CoverSearch looks
 * for a spot, and then replaces the panic with a walk. The fake body links the two: the search
 * leaves it at the chosen spot and the walk follows it, also when it rides a moving rail.
 * Movements start through StartMoving, which ends the previous one.
 */
#include "Scripts/match/bots/hiding/BotHiding.h"

#include "Engine/core/Random.h"
#include "Scripts/match/bots/hiding/CoverWalk.h"
#include "Scripts/match/rails/MovingRail.h"

namespace Kestrane {
namespace {

constexpr float FollowTolerance = 0.07f;  ///< Metres.
constexpr float WalkTolerance = 0.01f;    ///< Metres.
constexpr float PanicHeight = 0.5f;

}  // namespace

BotHiding::BotHiding(const BotContext& bot, AIVision& vision, BotHidingVision& hidingVision, Body& fakeBody)
    : _bot(bot), _vision(vision), _hidingVision(hidingVision), _fake(fakeBody), _search(bot, vision, hidingVision, _fake) {}

// Called when the bot is enabled again. Its routines ended with the last deactivation, possibly
// midway, so the flags they would have cleared are cleared here.
void BotHiding::Reset() {
    _panic = false;
    _currentHidingState = BotHidingState::None;
}

void BotHiding::SetMovingCovers(const CoverList& covers) {
    // The fake body may be riding one of the covers that are being replaced, so it leaves its rail
    // first.
    _fake.Attach(nullptr);
    _hidingVision.SetMovingCovers(covers);
}

void BotHiding::FindAndMoveToCover(bool force, bool isRoundStart, bool isTurnStart) {
    if (_bot.body.RagdollActive() || !_bot.body.Object().IsActiveInHierarchy()) return;
    if (_bot.UseFasterAlgorithm()) _searchRoutine.Stop();
    _fake.GetBody().SetBounds(_bot.body.MoveBounds());
    _searchRoutine = _bot.body.StartRoutine(Decide(force, isRoundStart, isTurnStart));
}

Routine BotHiding::Decide(bool force, bool isRoundStart, bool isTurnStart) {
    // A forced call counts as seen and skips the check. Otherwise a bot that is out of sight stays
    // where it is.
    bool seen = force;
    if (!force) co_await CheckSeen(false, seen);
    if (!seen) co_return;

    _fake.MoveTo(_bot.Position());
    Panic();
    _currentHidingState = BotHidingState::SearchingForCover;
    CoverSearch::Result found;
    co_await Search(isRoundStart, isTurnStart, found);
    // Starting the panic afresh also restarts its retry timer, so the next search is at least 3
    // seconds away.
    if (!found) co_return Panic();

    // Left running, the panic loop would soon replace the walk with another random run. The flag
    // must be cleared before StartMoving, which chooses the speed by it.
    _panicRoutine.Stop();
    _panic = false;
    _currentHidingState = BotHidingState::MovingToCover;
    StartMoving(_bot.hiding->isEnabled ? MoveToTarget(isTurnStart) : MoveTo(*found));
}

Routine BotHiding::CheckSeen(bool forgiving, bool& seen) {
    const std::function<void(bool)> note = [&seen](bool answer) { seen = answer; };
    if (_bot.SearchesByMasks()) {
        co_await _hidingVision.CanSeeTarget(_bot.body.MoveBounds(), _bot.Position().z, _fake.Spot().position.z, note, forgiving);
    } else {
        co_await _vision.CanSeeTarget(note, forgiving ? &_bot.body.Object() : nullptr, forgiving);
    }
}

Routine BotHiding::Search(bool isRoundStart, bool isTurnStart, CoverSearch::Result& found) {
    if (_bot.SearchesByMasks()) return _search.ByMasks(isRoundStart, isTurnStart, found);
    return _bot.hiding->isEnabled ? _search.Nearby(isTurnStart, found) : _search.Full(found);
}

void BotHiding::Panic() {
    _panic = true;
    _panicRoutine.Stop();
    _panicRoutine = _bot.body.StartRoutine(PanicRoutine());
}

Routine BotHiding::PanicRoutine() {
    float nextRetry = Time::Now() + PANIC_COVER_RETRY_DELAY;
    while (!_bot.body.RagdollActive()) {
        const Vec2 bounds = _bot.body.MoveBounds();
        // Each pass replaces the previous run, so the bot often turns before it gets to the drawn
        // point.
        StartMoving(MoveTo({{Random::Range(bounds.x, bounds.y), _bot.Position().y, _bot.Position().z}, PanicHeight, 0}));
        co_await Seconds{Random::Range(_bot.panic->runDurationMin, _bot.panic->runDurationMax)};
        // With the faster algorithm a new search stops the old one, so without the IsRunning check
        // a search longer than 3 seconds would be cut off and begun again each time.
        if (_bot.UseFasterAlgorithm() && !_searchRoutine.IsRunning() && Time::Now() >= nextRetry) {
            nextRetry = Time::Now() + PANIC_COVER_RETRY_DELAY;
            FindAndMoveToCover(false, false, false);
        }
    }
}

void BotHiding::StartMoving(Routine movement) {
    _bot.body.SetSpeedMultiplier(_panic ? _bot.Behaviour().PanicMoveSpeedMultiplier : _bot.Behaviour().MoveSpeedMultiplier);
    _moveRoutine.Stop();
    _moveRoutine = _bot.body.StartRoutine(std::move(movement));
}

Routine BotHiding::MoveTo(CoverData spot) {
    CoverWalk walk(_bot.body, WalkTolerance);
    while (!walk.Approach(spot)) {
        if (_bot.body.RagdollActive()) co_return;
        co_await NextFrame{};
    }
    // Panic runs come through here too, in the state SearchingForCover, and must not count as
    // having reached cover.
    if (_currentHidingState == BotHidingState::MovingToCover) _currentHidingState = BotHidingState::InCover;
}

Routine BotHiding::MoveToTarget(bool isTurnStart) {
    std::optional<CoverWalk> walk(std::in_place, _bot.body, FollowTolerance);
    // No check is due until the bot first arrives. Arriving at second 10, it checks at 13; if that
    // check lasts until 14, the next is due at 17.
    float nextCheck = Infinity;
    while (!_bot.body.RagdollActive()) {
        const bool inPlace = walk->Follow(_fake.Spot(), _bot.Behaviour().MoveSpeedMultiplier);
        if (inPlace && _currentHidingState != BotHidingState::InCover) {
            _currentHidingState = BotHidingState::InCover;
            nextCheck = Time::Now() + CoverReevaluationInterval;
        }
        if (inPlace && Time::Now() >= nextCheck) {
            co_await ReevaluateCover(isTurnStart);
            nextCheck = Time::Now() + CoverReevaluationInterval;
            // The check may have moved the fake body to another spot, so the approach starts over.
            walk.emplace(_bot.body, FollowTolerance);
        }
        co_await NextFrame{};
    }
}

Routine BotHiding::ReevaluateCover(bool isTurnStart) {
    bool seen = false;
    co_await CheckSeen(true, seen);
    if (!seen) co_return;

    // The search uses the fake body as its probe, so the old spot is noted for the case that
    // nothing better turns up.
    const CoverData before = _fake.Spot();
    const Ref<MovingRail> rail = _fake.Rail();
    const Vec3 sliderBefore = rail ? rail->Slider().Position() : Vec3(0);
    CoverSearch::Result found;
    co_await Search(false, isTurnStart, found);
    if (found) {
        // The fake body already stands at the new spot, and the loop in MoveToTarget walks there
        // without a new routine.
        _currentHidingState = BotHidingState::MovingToCover;
        co_return;
    }
    // The rail kept moving during the search. If its slider went from x 2 to 2.6, the old spot is
    // put back 0.6 further along, still behind the same cover.
    _fake.Take({before.position + (rail ? rail->Slider().Position() - sliderBefore : Vec3(0)), before.height, before.direction});
    _fake.Attach(rail.Get());
}

}  // namespace Kestrane
