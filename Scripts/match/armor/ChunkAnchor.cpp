/*
 * Ties chunks near the collider on the same object to that collider. The chunks are collected on
 * creation, anchored on the first frame and released on request, with one list carrying them
 * between the steps.
 */
#include "Scripts/match/armor/ChunkAnchor.h"

namespace Kestrane {

// Before the first frame, on which props fall asleep and their chunks can no longer be found.
void ChunkAnchor::OnCreate() {
    const auto* anchor = GetComponent<Collider>();
    if (!anchor || _reach <= 0) return;
    const Bounds bounds = anchor->WorldBounds();
    // The box grows by the reach on both sides: with a reach of 0.5, a 2 m box becomes 3 m wide.
    // It is only a coarse filter; the distance is tested below.
    for (const Collider* candidate : Physics::OverlapBounds({bounds.center, bounds.size + 2 * _reach}, LayerMask::Everything())) {
        const Ref<ChunkNode> chunk = candidate->GetComponent<ChunkNode>();
        if (!chunk || std::ranges::count(_anchoredChunks, chunk) > 0) continue;
        if (candidate->IsWithin(anchor->ClosestPoint(candidate->WorldBounds().center), _reach)) _anchoredChunks.push_back(chunk);
    }
}

void ChunkAnchor::OnFirstFrame() {
    for (const auto& chunk : _anchoredChunks)
        if (chunk) chunk->AddAnchor(GetComponent<Collider>());
}

void ChunkAnchor::RemoveAnchors() {
    // The list is emptied before the loop, so a second call releases nothing.
    for (const auto& chunk : std::exchange(_anchoredChunks, {}))
        if (chunk) chunk->RemoveAnchor(GetComponent<Collider>());
}

}  // namespace Kestrane
