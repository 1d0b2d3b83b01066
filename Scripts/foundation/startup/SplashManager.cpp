/*
 * Runs the splash as one coroutine that preloads the game scene, starts the SDK, fills the bar and
 * only then allows activation. The remote configuration arrives by event and sets a flag, which
 * FillBar polls every frame together with the offers and the load progress.
 */
#include "Scripts/foundation/startup/SplashManager.h"

#include "Engine/core/Format.h"
#include "Scripts/foundation/ports/IOfferEngine.h"
#include "Scripts/foundation/remote/RemoteConfigController.h"
#include "Scripts/foundation/startup/QvkBootstrap.h"

namespace Kestrane {
namespace {

void Note(std::string_view message) { Log::Info(Format("[Splash] {0:F3}s {1}", Time::RealNow(), message)); }

bool AreOffersReady() {
    const Ref<IOfferEngine> offers = IOfferEngine::Find();
    // Without an offer engine there is nothing to wait for, so it counts as ready.
    return !offers || offers->IsReady();
}

}  // namespace

void SplashManager::OnCreate() {
    Note("SplashManager created");
    // Subscribed before LoadGame starts the SDK, so a configuration applied during that setup is
    // noticed.
    RemoteConfigController::OnRemoteConfigApplied().Subscribe(this, [this] {
        _remoteConfigApplied = true;
        Note("Remote config applied");
    });
    _splashSceneName = Scenes::Active().Name();
    PlaySound(_sound);
    StartRoutine(LoadGame());
}

Routine SplashManager::LoadGame() {
    for (const auto& step : steps) step->SetActive(false);
    ShowSteps(0);
    // Lets the splash be drawn with its first segment before the loading work begins.
    co_await EndOfFrame{};

    Note("First frame drawn");
    _asyncLoad = Scenes::LoadAsync(GameSceneName, false);
    Note("Game scene preload started");

    Note("QVK setup start");
    QvkBootstrap::EnsureSetup();
    Note("QVK setup end");
    if (const Ref<IOfferEngine> offers = IOfferEngine::Find()) Guarded([&] { offers->ReportTransition("splash"); });

    co_await FillBar();
    _asyncLoad->AllowActivation();
    Note("Game scene activation allowed");
    co_await Until([this] { return _asyncLoad->IsDone(); });
    Note("Game scene activation done");
    Scenes::Unload(_splashSceneName);
}

Routine SplashManager::FillBar() {
    const bool wait = menuActionConfig->waitForRemoteConfigAtAppStart;
    Note(Format("Progress loop start (waitForRemoteConfig={0})", wait));
    for (bool loaded = false, configured = false;;) {
        // Activation is held back, so progress is scaled to the ready mark; the clamp makes a full
        // share exactly 1.
        const float loadShare = Clamp01(_asyncLoad->Progress() / SceneLoad::ReadyProgress);
        // The two flags add up: none gives 0, one gives 0.5, both give 1.
        const float configShare = wait ? (_remoteConfigApplied + AreOffersReady()) / 2.f : 1;
        // Each exchange latches its flag, so the note is logged once and a finished half stays
        // finished.
        if (loadShare == 1 && !std::exchange(loaded, true)) Note("Game scene preload ready (0.9)");
        if (configShare == 1 && !std::exchange(configured, true)) {
            Note(Format("Remote config wait done (waited={0}, applied={1}, offerApiReady={2})", wait, _remoteConfigApplied,
                        AreOffersReady()));
        }
        ShowSteps((loadShare + configShare) / 2);
        if (loaded && configured) break;
        co_await NextFrame{};
    }
    Note("Progress loop done, bar full");
    // Gives the full bar a frame on screen before activation.
    co_await EndOfFrame{};
}

void SplashManager::ShowSteps(float progress) {
    const int count = static_cast<int>(steps.size());
    // Ten segments at progress 0.55 give 5, and progress 0 still gives 1. The outer min keeps an
    // empty list at 0.
    const int target = std::min(std::max(FloorToInt(static_cast<float>(count) * progress), 1), count);
    // Segments are only ever added, so the bar never moves back.
    for (; _stepsShown < target; ++_stepsShown) steps[_stepsShown]->SetActive(true);
}

}  // namespace Kestrane
