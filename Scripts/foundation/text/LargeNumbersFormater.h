#pragma once

#include <string>
#include <string_view>

namespace Kestrane::LargeNumbersFormater {

/// Shortens a number with a letter for its thousands: 1500 with the patterns "0" and "0.#" is "1.5K". Negative numbers stay in full.
std::string FormatNumber(double number, std::string_view smallNumberFormat, std::string_view largeNumberFormat);

}  // namespace Kestrane::LargeNumbersFormater
