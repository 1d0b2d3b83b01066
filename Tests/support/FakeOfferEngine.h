/*
 * Stands in for the offer engine: calls pile up in public members for a test to inspect, and
 * readiness changes only through BecomeReady.
 */
#pragma once

#include "Engine/core/Event.h"
#include "Scripts/foundation/ports/IOfferEngine.h"

namespace Kestrane {

/// Records what it is told, and is ready when the test says so.
class FakeOfferEngine final : public Tracked, public IOfferEngine {
public:
    int initializations = 0;
    int gameRounds = 0;
    std::vector<std::string> locations;
    std::vector<SectionTexts> updates;

    void BecomeReady() {
        // Set before the event fires, so a handler that asks IsReady already gets true.
        _ready = true;
        _onReady();
    }

    void Initialize() override { ++initializations; }
    bool IsReady() const override { return _ready; }
    void WhenReady(Owner owner, std::function<void()> handler) override {
        // Once ready, the handler runs inside this call and the owner goes unused.
        if (_ready) return handler();
        _onReady.Subscribe(std::move(owner), std::move(handler));
    }
    void ReportTransition(const std::string& location) override { locations.push_back(location); }
    void TrackGameRound() override { ++gameRounds; }
    void UpdateConfiguration(const SectionTexts& texts) override { updates.push_back(texts); }

private:
    bool _ready = false;
    Event<> _onReady;
};

}  // namespace Kestrane
