#pragma once

#include <vector>

#include "Engine/scene/Assets.h"
#include "Scripts/foundation/menu_queue/MenuAction.h"

namespace Kestrane {

/// Which home-screen pop-ups may run on which occasion, and in what order.
struct MenuActionConfig : DataAsset {
    struct ContextSettings {
        bool enabled = false;
        int priority = 0;            ///< Higher runs first.
        bool alwaysEndsRun = false;  ///< Everything still waiting after this action is dropped.

        void Describe(Fields& fields) { fields("enabled", enabled)("priority", priority)("alwaysEndsRun", alwaysEndsRun); }
    };

    struct Entry {
        MenuActionId id = MenuActionId::Tutorial;
        int cost = 0;  ///< Taken from the run's budget when the action starts; 0 runs even when none is left.
        ContextSettings appStart, matchReturn, midSession;

        const ContextSettings& GetSettings(MenuContext context) const;
        void Describe(Fields& fields);
    };

    int appStartMaxActionLimit = 99;  ///< A run's budget, in units of `Entry::cost`.
    int matchReturnMaxActionLimit = 99;
    int midSessionMaxActionLimit = 99;
    bool waitForRemoteConfigAtAppStart = true;  ///< Makes the splash wait for the remote configuration and the offer system.
    float readyTimeoutSeconds = 10;             ///< How long the app-start run waits for providers, in unscaled time.
    std::vector<Entry> entries;

    int GetMaxActionLimit(MenuContext context) const;
    /// The first entry with that id, or null.
    const Entry* TryGetEntry(MenuActionId id) const;
    void Describe(Fields& fields) override;
};

}  // namespace Kestrane
