/*
 * Turns the moments of a match and of its tutorial into calls on the QVKAnalyticsHelper singleton
 * and keeps no state of its own.
 */
#include "Scripts/foundation/analytics/LegacyAnalytics.h"

#include "Scripts/foundation/ads/RateUsHelper.h"
#include "Scripts/foundation/analytics/QVKAnalyticsHelper.h"

namespace Kestrane {

// The mission event goes out before the battle's own event.
void LegacyAnalytics::LevelStarted() {
    QVKAnalyticsHelper::Instance()->MissionStarted();
    QVKAnalyticsHelper::Instance()->MiniLevelStarted();
}

void LegacyAnalytics::LevelCompleted() {
    QVKAnalyticsHelper::Instance()->MiniLevelCompleted();
    RateUsHelper::OfferAfterVictory();
}

void LegacyAnalytics::LevelFail() { QVKAnalyticsHelper::Instance()->MiniLevelFailed(); }

// Pass the stage counted from 0, because TutorialStep adds 1 to it.
void LegacyAnalytics::TutorialStageStart(int stage, std::string_view stepName) {
    QVKAnalyticsHelper::Instance()->TutorialStep(stage, stepName);
}

// Goes straight to SendEvent, so the shot number is its only parameter.
void LegacyAnalytics::TutorialShot(int shotCounter) {
    QVKAnalyticsHelper::Instance()->SendEvent("TUTORIAL_SHOT", {{"shoot_number", shotCounter}});
}

}  // namespace Kestrane
