#include "Scripts/foundation/text/FormatHelper.h"

#include "Engine/core/Format.h"
#include "Engine/core/Math.h"

namespace Kestrane {

std::string FormatHelper::FormatNumber(int64_t value, int significantDigits) {
    static constexpr std::pair<double, char> Scales[] = {{1e12, 'T'}, {1e9, 'B'}, {1e6, 'M'}, {1e3, 'k'}};
    for (const auto& [threshold, suffix] : Scales) {
        const double scaled = double(value) / threshold;
        if (std::abs(scaled) < 1) continue;
        const int decimals = std::max(significantDigits - 1 - FloorToInt(std::log10(std::abs(scaled))), 0);
        return ToString(scaled, Format("F{0}", decimals)) + suffix;
    }
    return ToString(value);
}

std::string FormatHelper::Grouped(int64_t value) {
    std::string text = ToString(value, "#,0");
    std::ranges::replace(text, ',', ' ');
    return text;
}

}  // namespace Kestrane
