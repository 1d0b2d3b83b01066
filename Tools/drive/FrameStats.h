#pragma once

#include <functional>
#include <vector>

#include "Engine/core/Json.h"

namespace Kestrane {

/// Measures frames. `work_ms` is the main thread's processor time up to the end of draw submission, which leaves out the software
/// rasteriser's threads and other programs; `draw_ms` is the part of it spent inside the draw calls, where a software driver shades
/// vertices and sets up triangles, and `own_ms` the rest; `frame_ms` is real time until the picture is finished, and `cpu_ms` the
/// processor time of all the process's threads, the rasteriser's among them, in that time, which other programs sway far less.
class FrameStats {
public:
    FrameStats();
    void Measure(const std::function<void()>& runFrame);
    /// The figures since the last call.
    Json Take();
    int FrameCount() const { return int(_frameMilliseconds.size()); }  ///< Measured and not yet taken.

private:
    std::vector<float> _workMilliseconds, _drawMilliseconds, _ownMilliseconds, _frameMilliseconds, _cpuMilliseconds;
    int _drawCalls = 0, _triangles = 0;
};

}  // namespace Kestrane
