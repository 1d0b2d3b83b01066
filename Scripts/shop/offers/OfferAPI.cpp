/*
 * Fronts one OfferManager that is built on first use and kept in app-owned state, with static
 * calls that log and then forward to it. Initialize stores the game's info provider, listens for
 * the manager's readiness and starts it, handing it a way to run routines. Handlers registered
 * before readiness wait in an event and run once; later ones run immediately. The engine port
 * gives the same functions to code that knows only the interface.
 */
#include "Scripts/shop/offers/OfferAPI.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Engine/platform/Device.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Scenes.h"
#include "Scripts/foundation/sdk/QVKAnalytics.h"
#include "Scripts/shop/offers/OfferManager.h"
#include "Scripts/shop/offers/config/OfferFiles.h"

namespace Kestrane {
namespace {

/// Runs the engine's routines, on an object that outlives every scene.
class OfferRoutineRunner final : public Component {
public:
    void Run(Routine routine) { StartRoutine(std::move(routine)); }
};

// Also serves as the owner under which the focus and readiness handlers are subscribed, so those
// live as long as the state does.
struct OfferEngineState : Tracked {
    std::shared_ptr<IGameInfoProvider> gameInfoProvider;
    std::optional<OfferManager> manager;
    Ref<OfferRoutineRunner> runner;
    Event<> onReady;
    bool isInitialized = false, isReady = false;
};

OfferEngineState& State() { return AppOwned<OfferEngineState>(); }

OfferRoutineRunner& Runner() {
    OfferEngineState& state = State();
    // Made on first need, and made again if the reference no longer points to a live object.
    if (!state.runner) {
        SceneObject& holder = SceneObject::Create("OfferRoutineRunner", &Scenes::Persistent());
        state.runner = &holder.AddComponent<OfferRoutineRunner>();
    }
    return *state.runner;
}

OfferManager& Manager() {
    OfferEngineState& state = State();
    if (state.manager) return *state.manager;
    // The provider is read only here, so it must be stored before anything first asks for the
    // manager; otherwise QVKGameInfoProvider is used.
    state.manager.emplace(state.gameInfoProvider ? state.gameInfoProvider : std::make_shared<QVKGameInfoProvider>());
    Log::Info("OfferManager.Instance created.");
    // Reached once per manager, since an existing one returns above, so the handler isn't added
    // twice.
    Device::OnFocusChanged().Subscribe(&state, [](bool focused) {
        // Losing focus is ignored. On return, time may have passed, so the offers' status is
        // worked out afresh.
        if (!focused || !State().manager) return;
        Log::Info("OfferRoutineRunner.OnApplicationFocus: focus regained, recalculating offer status.");
        State().manager->RecalculateOfferStatus();
    });
    return *state.manager;
}

/// The manager, after logging what it is wanted for.
OfferManager& Call(std::string_view operation, std::string_view parameter = {}, std::string_view argument = {}) {
    // Without a parameter the line is "OfferAPI.GetShopOffers called."; with one it reads like
    // "OfferAPI.GetPopupById called for popupId: p1."
    Log::Info(Format(parameter.empty() ? "OfferAPI.{0} called." : "OfferAPI.{0} called for {1}: {2}.", operation, parameter, argument));
    return Manager();
}

void RunReadyHandler(const std::function<void()>& handler) {
    // A standard exception from one handler is logged here, so it doesn't keep the remaining
    // handlers from running.
    try {
        handler();
    } catch (const std::exception& error) {
        Log::Error(Format("OfferAPI.OnReady: a subscriber threw an exception. {0}", error.what()));
    }
}

void RaiseOnReady() {
    Log::Info("OfferAPI.RaiseOnReady: the offer system is ready.");
    // Set before the handlers run, so that one which calls OnReady again is served at once and not
    // added to the list about to be cleared.
    State().isReady = true;
    State().onReady();
    State().onReady.Clear();
}

// Binds the static functions to IOfferEngine without state of its own. UpdateConfiguration goes
// straight to the manager, and so isn't logged like the other calls.
class OfferEnginePort final : public IOfferEngine {
public:
    void Initialize() override { OfferAPI::Initialize(); }
    bool IsReady() const override { return OfferAPI::IsReady(); }
    void WhenReady(Owner owner, std::function<void()> handler) override { OfferAPI::OnReady(std::move(owner), std::move(handler)); }
    void ReportTransition(const std::string& location) override { OfferAPI::ReportTransition(location); }
    void TrackGameRound() override { OfferAPI::TrackGameRound(); }
    void UpdateConfiguration(const SectionTexts& texts) override { Manager().Configuration().UpdateConfiguration(texts); }
};

}  // namespace

void BindOfferEngine(Container& container) { container.BindNew<OfferEnginePort>().As<IOfferEngine>(); }

void OfferAPI::Initialize(std::shared_ptr<IGameInfoProvider> gameInfoProvider) {
    OfferEngineState& state = State();
    // A second call changes nothing, and the provider passed with it is dropped.
    if (state.isInitialized) return Log::Info("OfferAPI.Initialize called, already initialized.");
    // Taken before the move below, for the log to name the provider's type.
    const IGameInfoProvider* provider = gameInfoProvider.get();
    Log::Info(Format("OfferAPI.Initialize called. gameInfoProvider={0}.", provider ? TypeName(typeid(*provider)) : "default"));
    state.gameInfoProvider = std::move(gameInfoProvider);
    OfferManager& manager = Manager();
    // Subscribed before Initialize, so that a manager that becomes ready during that call is still
    // heard.
    manager.OnReady.Subscribe(&state, &RaiseOnReady);
    manager.Initialize([](Routine routine) { Runner().Run(std::move(routine)); });
    state.isInitialized = true;
}

bool OfferAPI::IsReady() { return State().isReady; }

void OfferAPI::OnReady(Owner owner, std::function<void()> handler) {
    if (IsReady()) {
        Log::Info("OfferAPI.OnReady: system is already ready, invoking the handler immediately.");
        // The handler runs inside this call, so the caller must have set up whatever it uses
        // beforehand. The owner matters only for a handler that has to wait.
        RunReadyHandler(handler);
    } else {
        State().onReady.Subscribe(std::move(owner), [handler = std::move(handler)] { RunReadyHandler(handler); });
    }
}

std::vector<Offer> OfferAPI::GetAllOffers() { return Call("GetAllOffers").GetAllOffers(); }

std::vector<OfferPopup> OfferAPI::GetPopupOffersForCurrentLocation() {
    return Call("GetPopupOffersForCurrentLocation").GetPopupOffersForCurrentLocation();
}

std::optional<OfferPopup> OfferAPI::GetPopupById(const std::string& popupId) {
    return Call("GetPopupById", "popupId", popupId).GetPopupById(popupId);
}

bool OfferAPI::IsPopupAvailable(const std::string& popupId) {
    return Call("IsPopupAvailable", "popupId", popupId).IsPopupAvailable(popupId);
}

std::vector<OfferHomeButton> OfferAPI::GetHomeScreenOffers() { return Call("GetHomeScreenOffers").GetHomeScreenOffers(); }

std::vector<OfferShopItem> OfferAPI::GetShopOffers() { return Call("GetShopOffers").GetShopOffers(); }

std::vector<OfferUiExtension> OfferAPI::GetUiExtensionsForScreen(const std::string& screenId,
                                                                 const std::vector<std::string>& screenParams) {
    // The screen parameters are passed on but don't appear in the log.
    return Call("GetUiExtensionsForScreen", "screenId", screenId).GetUiExtensionsForScreen(screenId, screenParams);
}

void OfferAPI::ReportTransition(const std::string& location) { Call("ReportTransition", "location", location).ReportTransition(location); }

void OfferAPI::TrackGameRound() { Call("TrackGameRound").TrackEvent(OfferEventManager::GameRound); }

void OfferAPI::RecordTransaction(const std::string& offerId) {
    // The manager's record comes first and the analytics event follows, as with popups and
    // extensions below.
    Call("RecordTransaction", "offerId", offerId).RecordTransaction(offerId);
    QVKAnalytics::LogEvent("recordTransaction", {{"offerId", offerId}});
}

void OfferAPI::RecordPopupShown(const OfferPopup& popup) {
    Call("RecordPopupShown", "popupId", popup.popup_id).RecordPopupShown(popup);
    QVKAnalytics::LogEvent("recordPopupShown", {{"popupId", popup.popup_id}});
}

void OfferAPI::RecordUiExtensionShown(const OfferUiExtension& extension) {
    Call("RecordUiExtensionShown", "extensionId", extension.extension_id).RecordUiExtensionShown(extension);
    QVKAnalytics::LogEvent("recordUiExtensionShown", {{"extensionId", extension.extension_id}});
}

}  // namespace Kestrane
