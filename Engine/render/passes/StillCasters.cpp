/*
 * Sorts each frame's shadow casters into still and moving ones and tracks which of them a kept
 * shadow map holds. Sort must run first each frame, as MapIsStale and Redraw work from the list
 * and counts it leaves behind. Redraw then makes the still, keepable casters the map's new
 * contents.
 */
#include "Engine/render/passes/StillCasters.h"

#include "Engine/render/EnabledList.h"
#include "Engine/render/Renderer.h"

namespace Kestrane {

std::span<const StillCasters::Caster> StillCasters::Sort(LayerMask layers, const Test& seen, const Test& keepable) {
    ++_frame;
    ++_framesSinceDrawn;
    _casters.clear();
    _keptSeen = 0;
    _restingOutside = false;
    for (Renderer* renderer : EnabledList<Renderer>::All()) {
        if (!layers.Contains(renderer->Object().Layer()) || !renderer->DrawsFor(DrawPurpose::Shadow)) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (!seen(bounds)) continue;

        const std::optional<uint64_t> shape = renderer->ShadowShape();
        Track& track = _tracks[renderer];
        // A caster without a shape, or one missed for a frame, starts counting again. One first
        // sorted in frame 10 and unchanged since is still from frame 40.
        const bool unchanged = shape && track.seenFrame + 1 == _frame && track.shape == *shape;
        track = {shape.value_or(0), _frame, unchanged ? track.stillFrames + 1 : 0};

        const auto kept = _kept.find(renderer);
        Caster& caster = _casters.emplace_back(renderer, bounds, track.stillFrames >= SettleFrames, keepable(bounds));
        caster.kept = shape && kept != _kept.end() && kept->second.shape == *shape;
        _keptSeen += caster.kept;
        _restingOutside |= caster.still && caster.keepable && !caster.kept;
    }
    std::erase_if(_tracks, [&](const auto& entry) { return entry.second.seenFrame != _frame; });
    return _casters;
}

// A held caster that moved, changed or vanished is missing from the count, which makes the map
// stale at once.
bool StillCasters::MapIsStale() const { return _keptSeen != _kept.size() || (_restingOutside && _framesSinceDrawn >= SettleFrames); }

std::optional<std::vector<Bounds>> StillCasters::Redraw() {
    std::unordered_map<const Renderer*, Kept> held = std::exchange(_kept, {});
    std::vector<Bounds> changed;
    for (Caster& caster : _casters) {
        const bool wasKept = caster.kept;
        caster.kept = caster.still && caster.keepable;
        if (!caster.kept) continue;
        _kept.emplace(caster.renderer, Kept{_tracks.at(caster.renderer).shape, caster.bounds});
        if (wasKept)
            held.erase(caster.renderer);
        else
            changed.push_back(caster.bounds);
    }
    // What is left has gone or changed, so the stored bounds are used and the renderer, which may
    // no longer exist, is not touched.
    for (const auto& [renderer, gone] : held) changed.push_back(gone.bounds);
    _keptSeen = _kept.size();
    _restingOutside = false;
    _framesSinceDrawn = 0;
    if (!std::exchange(_drawnWhole, true)) return std::nullopt;
    return changed;
}

void StillCasters::Forget() {
    _kept.clear();
    _framesSinceDrawn = SettleFrames;
    _drawnWhole = false;
}

}  // namespace Kestrane
