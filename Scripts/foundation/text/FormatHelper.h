#pragma once

#include <cstdint>
#include <string>

namespace Kestrane::FormatHelper {

/// Plain below 1000, then with a suffix: to two digits, 1500 is "1.5k" and 12345 is "12k".
std::string FormatNumber(int64_t value, int significantDigits);
/// In groups of three, set apart by spaces: "1 234 567".
std::string Grouped(int64_t value);

}  // namespace Kestrane::FormatHelper
