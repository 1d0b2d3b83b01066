#pragma once

#include <cstdint>
#include <string>

namespace Kestrane::FormatHelper {

/// Plain below 1000, then with a suffix: to two digits, 1500 is "1.5k" and 12345 is "12k". The decimal mark is the device language's
/// ("1,5k" in German), and so is the word for a thousand millions: "B" where it is a billion, "G" where a billion is a million millions.
std::string FormatNumber(int64_t value, int significantDigits);
/// Whether the device's language calls a thousand millions a billion.
bool IsShortScale();
/// In groups of three, set apart by spaces: "1 234 567".
std::string Grouped(int64_t value);

}  // namespace Kestrane::FormatHelper
