/*
 * Samples a preset's step response for plotting: an integrator at rest at 0 is fed a constant 1.
 */
#include "Scripts/foundation/motion/SecondOrderDynamics.h"

namespace Kestrane {

Curve DynamicPreset::PlotCurve() const {
    FloatSecondOrderDynamics dynamics(_f, _z, _r, 0);
    // By default 50 keys lie 0.02 seconds apart, the last at 0.98.
    const float step = _simulationDuration / float(_simulationSteps);
    std::vector<Curve::Key> keys;
    for (int i = 0; i < _simulationSteps; ++i) keys.push_back({float(i) * step, dynamics.Update(step, 1)});
    return Curve(std::move(keys));
}

}  // namespace Kestrane
