#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "Engine/core/Ref.h"

namespace Kestrane {

class MaskBuffer;
class RenderTarget;

/// Copies what the graphics processor drew to main memory without stalling the frame. The copy is taken when asked for, so the
/// source may be redrawn or destroyed at once; it arrives `Latency` frames later, in order, unless its owner is gone by then.
namespace Readback {

inline constexpr int Latency = 2;  ///< Frames. Fixed, so that a run repeats exactly.

/// Row 0 is at the bottom. Valid only during the callback.
template <class Value>
struct Result {
    bool failed = false;
    int width = 0;
    int height = 0;
    std::span<const Value> values;
};

using Pixels = Result<uint8_t>;  ///< One byte a pixel for a single-channel target, otherwise four.
using Words = Result<uint32_t>;

void Request(Owner owner, const RenderTarget& target, int mipLevel, std::function<void(const Pixels&)> onDone);
void Request(Owner owner, const MaskBuffer& mask, std::function<void(const Words&)> onDone);

/// Runs the callbacks that are due; called once a frame.
void Deliver();

}  // namespace Readback

}  // namespace Kestrane
