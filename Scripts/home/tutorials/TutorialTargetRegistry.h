#pragma once

#include "Engine/core/OrderedMap.h"
#include "Engine/scene/Component.h"

namespace Kestrane {

class Selectable;

/// Marks a control as the target of a tutorial step, or as something to lift beside another step's target. It is in the registry
/// while its object is active, so a step whose control is on a hidden page waits until the page shows.
class TutorialTargetMarker : public Component {
public:
    void Describe(Fields& fields) override;

    const std::string& TargetKey() const { return targetKey; }
    /// The control itself; this object's own when the template names none.
    Selectable* Target() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string targetKey;
    Ref<Selectable> target;
    bool isExtraHighlight = false;
    std::vector<std::string> extraHighlightStepIds;
};

/// Where the tutorial targets of the shown controls are found, by step identifier.
class TutorialTargetRegistry {
public:
    static Event<const std::string&, TutorialTargetMarker&>& OnRegistered();

    /// The key now names this marker, whatever it named before.
    static void Register(const std::string& key, TutorialTargetMarker& marker);
    /// Only while the key still names this marker.
    static void Unregister(const std::string& key, const TutorialTargetMarker& marker);
    static void RegisterExtra(const std::string& key, TutorialTargetMarker& marker);
    static void UnregisterExtra(const std::string& key, const TutorialTargetMarker& marker);

    static TutorialTargetMarker* TryGet(const std::string& key);
    /// The objects of the key's extra markers, in the order they registered.
    static std::vector<SceneObject*> GetExtraHighlights(const std::string& key);
};

}  // namespace Kestrane
