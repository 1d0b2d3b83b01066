/*
 * Turns a number of seconds into a short countdown text, choosing the format by the largest unit
 * that is not zero.
 */
#include "Scripts/foundation/helpers/CountdownTextFormat.h"

#include "Engine/core/Format.h"
#include "Engine/core/Math.h"

namespace Kestrane {

std::string CountdownTextFormat::FromRemainingSeconds(double seconds) {
    // Fractions are cut and negatives become 0: 3725.9 gives 3725 and so "1h 02m", -4 gives "0m
    // 00s".
    const TimeSpan left = TimeSpan::FromSeconds(std::max(FloorToInt(seconds), 0));
    if (left.Days() > 0) return Format("{0}d {1}h", left.Days(), left.Hours());
    if (left.Hours() > 0) return Format("{0}h {1:D2}m", left.Hours(), left.Minutes());
    return Format("{0}m {1:D2}s", left.Minutes(), left.Seconds());
}

}  // namespace Kestrane
