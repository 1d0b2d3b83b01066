#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "Engine/core/AppOwned.h"
#include "Engine/scene/Container.h"

namespace Kestrane {

/// The offer engine, as start-up and the match see it. It runs before any game scene, so it is bound in the application's container.
class IOfferEngine {
public:
    static constexpr size_t SectionCount = 5;
    /// Offers, pop-ups and triggers, shop, home buttons, UI extensions.
    using SectionTexts = std::array<std::optional<std::string>, SectionCount>;

    /// Empty when the game runs without offers.
    static Ref<IOfferEngine> Find() { return AppOwned<Container>().Find<IOfferEngine>(); }

    virtual void Initialize() = 0;
    virtual bool IsReady() const = 0;
    /// Calls the handler once, when the engine becomes ready or at once when it is. May come before `Initialize`.
    virtual void WhenReady(Owner owner, std::function<void()> handler) = 0;

    virtual void ReportTransition(const std::string& location) = 0;
    virtual void TrackGameRound() = 0;
    /// Replaces the sections whose text is given.
    virtual void UpdateConfiguration(const SectionTexts& texts) = 0;

protected:
    ~IOfferEngine() = default;
};

}  // namespace Kestrane
