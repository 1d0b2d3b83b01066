/*
 * Divides a number by the largest fitting power of a thousand and adds a letter, with separate
 * patterns for plain and shortened numbers.
 */
#include "Scripts/foundation/text/LargeNumbersFormater.h"

#include "Engine/core/Format.h"
#include "Engine/core/Log.h"
#include "Engine/core/Math.h"

namespace Kestrane {

std::string LargeNumbersFormater::FormatNumber(double number, std::string_view smallNumberFormat, std::string_view largeNumberFormat) {
    // The space fills index 0, so that group 1 is 'K'. The last letter serves group 8; from 1e27
    // on the number ends in '?'.
    constexpr std::string_view Suffixes = " KMBTQSON";
    // Zero has no logarithm, so it is dealt with first.
    if (number == 0) return ToString(0, smallNumberFormat);
    const int group = number > 0 ? FloorToInt(std::log10(number)) / 3 : 0;
    if (group == 0) return ToString(number, smallNumberFormat);

    const bool named = group > 0 && group < std::ssize(Suffixes);
    if (!named) Log::Warning("Out of suffixes, add more!");
    return ToString(number / std::pow(10.0, 3.0 * group), largeNumberFormat) + (named ? Suffixes[group] : '?');
}

}  // namespace Kestrane
