#pragma once

#include "Scripts/match/bots/BotStates.h"
#include "Scripts/match/bots/hiding/CoverSearch.h"

namespace Kestrane {

/// The bot on the player's turn: it runs about in panic while a search is on, walks to the spot that was found, and there keeps
/// checking that it is still out of sight.
class BotHiding {
public:
    static constexpr float PANIC_COVER_RETRY_DELAY = 3;    ///< Seconds.
    static constexpr float CoverReevaluationInterval = 3;  ///< Seconds.

    BotHiding(const BotContext& bot, AIVision& vision, BotHidingVision& hidingVision, Body& fakeBody);

    void Reset();
    void SetMovingCovers(const CoverList& covers);
    void FindAndMoveToCover(bool force, bool isRoundStart, bool isTurnStart);

    BotHidingState State() const { return _currentHidingState; }
    bool IsPanicking() const { return _panic; }

private:
    Routine Decide(bool force, bool isRoundStart, bool isTurnStart);
    Routine CheckSeen(bool forgiving, bool& seen);
    Routine Search(bool isRoundStart, bool isTurnStart, CoverSearch::Result& found);

    void Panic();
    Routine PanicRoutine();

    void StartMoving(Routine movement);
    Routine MoveTo(CoverData spot);
    Routine MoveToTarget(bool isTurnStart);
    Routine ReevaluateCover(bool isTurnStart);

    const BotContext& _bot;
    AIVision& _vision;
    BotHidingVision& _hidingVision;
    FakeBody _fake;
    CoverSearch _search;

    RoutineHandle _searchRoutine, _moveRoutine, _panicRoutine;
    BotHidingState _currentHidingState = BotHidingState::None;
    bool _panic = false;
};

}  // namespace Kestrane
